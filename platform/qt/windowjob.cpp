/*
 * Ties a job's signals to a window: closing the window cancels the job, and a progress row follows
 * its runs. A started run arms a single-shot timer that shows the row; delivery or ending stops
 * the timer and hides it, while range and value signals go straight to the bar.
 */
#include "platform/qt/windowjob.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

class CloseWatch : public QObject {
public:
    // Being the job's child, the watcher is deleted with the job, and Qt then drops its filter.
    CloseWatch(QWidget *window, JobBase *job) : QObject(job), job_(job) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        // A close the window refuses still ends its work: nothing here asks first.
        if (event->type() == QEvent::Close) job_->Cancel();
        return false;
    }

private:
    JobBase *job_;
};

}  // namespace

namespace jobpolicy {

void CancelOnClose(QWidget *window, JobBase *job) { new CloseWatch(window, job); }

}  // namespace jobpolicy

ProgressRow::ProgressRow(const QString &text, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("progressRow"));
    text_ = new QLabel(text);
    text_->setVisible(!text.isEmpty());
    bar_ = new QProgressBar;
    bar_->setObjectName(QStringLiteral("progress"));
    cancel_ = new QPushButton(QStringLiteral("Abbrechen"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    layout->addWidget(bar_, 1);
    layout->addWidget(cancel_);
    delay_ = new QTimer(this);
    delay_->setSingleShot(true);
    delay_->setInterval(150);
    connect(delay_, &QTimer::timeout, this, &QWidget::show);
    hide();
}

void ProgressRow::SetText(const QString &text) {
    text_->setText(text);
    text_->setVisible(!text.isEmpty());
}

void ProgressRow::SetDelay(int milliseconds) { delay_->setInterval(milliseconds); }

void ProgressRow::Follow(JobBase &job) {
    connect(&job, &JobBase::started, this, &ProgressRow::runStarted);
    connect(&job, &JobBase::delivered, this, &ProgressRow::runEnded);
    connect(&job, &JobBase::ended, this, &ProgressRow::runEnded);
    connect(&job, &JobBase::rangeChanged, bar_, &QProgressBar::setRange);
    connect(&job, &JobBase::valueChanged, bar_, &QProgressBar::setValue);
    // The connection lives as long as the row, which may outlast the job; the pointer is then null
    // and a click does nothing.
    QPointer<JobBase> followed(&job);
    connect(cancel_, &QPushButton::clicked, this, [followed] {
        if (followed) followed->Cancel();
    });
}

void ProgressRow::runStarted() {
    // A range of 0 to 0 shows a busy indicator until the job reports its own.
    bar_->setRange(0, 0);
    if (delay_->interval() == 0) {
        show();
        return;
    }
    delay_->start();
}

void ProgressRow::runEnded() {
    // A run that ends after 100 ms stops the default 150 ms timer before it fires, so the row
    // never appears.
    delay_->stop();
    hide();
}
