/*
 * Ties a progress dialog to a job purely by signals: the job drives the bar, the button cancels
 * the job, and the job's end deletes the dialog.
 */
#include "platform/qt/jobprogress.h"

#include <QProgressDialog>

#include "platform/qt/job.h"

QProgressDialog *ShowJobProgress(JobBase &job, QWidget *parent, const QString &title, const QString &label) {
    // The range 0 to 0 shows a busy bar until the job reports a real one.
    auto *dialog = new QProgressDialog(label, QStringLiteral("Abbrechen"), 0, 0, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setWindowModality(Qt::NonModal);
    // Otherwise the dialog would reset and hide at its maximum while the run still goes on.
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    // Short work ends before anything shows.
    dialog->setMinimumDuration(300);
    QObject::connect(&job, &JobBase::rangeChanged, dialog, &QProgressDialog::setRange);
    QObject::connect(&job, &JobBase::valueChanged, dialog, &QProgressDialog::setValue);
    QObject::connect(dialog, &QProgressDialog::canceled, &job, [&job] { job.Cancel(); });
    QObject::connect(&job, &JobBase::delivered, dialog, &QObject::deleteLater);
    QObject::connect(&job, &JobBase::ended, dialog, &QObject::deleteLater);
    QObject::connect(&job, &QObject::destroyed, dialog, &QObject::deleteLater);
    dialog->setValue(0);
    return dialog;
}
