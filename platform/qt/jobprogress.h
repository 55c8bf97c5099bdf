#pragma once
// A bar with "Abbrechen" for a job that lasts: it does not block the window,
// shows itself only after a moment, and goes when the job ends.
#include <QString>

class JobBase;
class QProgressDialog;
class QWidget;

QProgressDialog *ShowJobProgress(JobBase &job, QWidget *parent, const QString &title, const QString &label);
