#pragma once
// A long export runs away from the window's thread while a progress dialog
// with "Abbrechen" shows how far it got; the windows keep repainting, and
// the window the dialog belongs to takes no input meanwhile, so that what
// the work reads stays where it is.
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <functional>
#include <optional>

#include "tablewin/tableexport.h"

// The work's result; nothing when the user cancelled.
template <class T>
std::optional<T> RunWithProgress(QWidget *parent, const QString &label, std::function<T(const ExportProgress &)> work) {
    QProgressDialog dialog(label, QStringLiteral("Abbrechen"), 0, 0, parent);
    dialog.setWindowTitle(QStringLiteral("Zyklomat"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    // Short work ends before anything shows.
    dialog.setMinimumDuration(300);
    QFutureWatcher<T> watcher;
    QObject::connect(&watcher, &QFutureWatcher<T>::progressRangeChanged, &dialog, &QProgressDialog::setRange);
    QObject::connect(&watcher, &QFutureWatcher<T>::progressValueChanged, &dialog, &QProgressDialog::setValue);
    QObject::connect(&dialog, &QProgressDialog::canceled, &watcher, &QFutureWatcher<T>::cancel);
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<T>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(
        [](QPromise<T> &promise, const std::function<T(const ExportProgress &)> &run) {
            T result = run([&promise](int done, int total) {
                if (done == 0) promise.setProgressRange(0, total);
                promise.setProgressValue(done);
                return !promise.isCanceled();
            });
            if (!promise.isCanceled()) promise.addResult(std::move(result));
        },
        work));
    // The dialog shows itself once the work takes longer than a moment.
    dialog.setValue(0);
    if (!watcher.isFinished()) loop.exec();
    watcher.waitForFinished();
    if (watcher.isCanceled() || watcher.future().resultCount() == 0) return std::nullopt;
    return watcher.result();
}
