#pragma once
// How a window runs each kind of work it does (the structure of G, a
// layout, an export): it names the kind once as a WindowJob, hands it the
// work and what to do with an answer, and then only asks. The rules live
// here, not in the windows:
//   - Request() supersedes the request before it; an answer reaches the
//     window only when it answers the request of now (a stale one is
//     dropped inside the job, by its snapshot);
//   - Cancel() ends the request of now at once and never waits for the
//     worker; the window hears it through its OnStop;
//   - closing the window cancels every WindowJob it holds, and so does
//     destroying it;
//   - progress is shown one way: a ProgressRow that follows the job.
// Whatever a work makes (a temporary file, a printer's output) it makes and
// removes itself: a request cancelled before its worker began leaves nothing.
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "platform/qt/job.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace jobpolicy {
// Cancels job when window closes; lives as long as both.
void CancelOnClose(QWidget *window, JobBase *job);
}  // namespace jobpolicy

template <class Input, class Result>
class WindowJob : public Job<Input, Result> {
public:
    using Work = typename Job<Input, Result>::Work;
    using Answer = typename Job<Input, Result>::Answer;

    // window: whose closing cancels the job (it may be null for a job that
    // outlives no window). The job is a child of parent, or of window.
    WindowJob(QWidget *window, Work work, QObject *parent = nullptr)
        : Job<Input, Result>(parent ? parent : window), work_(std::move(work)) {
        if (window) jobpolicy::CancelOnClose(window, this);
        QObject::connect(this, &JobBase::delivered, this, [this] {
            std::optional<Answer> answer = this->Take();
            if (answer && answered_) answered_(std::move(*answer));
        });
        QObject::connect(this, &JobBase::ended, this, [this] {
            if (stopped_ && !dropping_) stopped_();
        });
    }

    // The answer to the request of now; never one to an earlier request.
    void OnAnswer(std::function<void(Answer)> answered) { answered_ = std::move(answered); }
    // The request of now ended without an answer: cancelled, closed, or the
    // work gave none. A request superseded by the next one is not stopped.
    void OnStop(std::function<void()> stopped) { stopped_ = std::move(stopped); }

    void Request(std::shared_ptr<const Input> input) { this->Start(std::move(input), work_); }
    // Ends the request of now without a word to OnStop: the window has moved
    // on (a new G it will not ask about) and says so itself.
    void Drop() {
        dropping_ = true;
        this->Cancel();
        dropping_ = false;
    }
    // The snapshot being worked on, to tell whether a request would repeat it.
    const std::shared_ptr<const Input> &Requested() const { return this->Working(); }

private:
    Work work_;
    std::function<void(Answer)> answered_;
    std::function<void()> stopped_;
    bool dropping_ = false;
};

// The one presentation of a job's progress inside a window: a line of text,
// the bar (object name "progress") and "Abbrechen" (object name "cancel").
// It shows itself a moment after a run starts, so that short work shows
// nothing, and hides when the run ends; "Abbrechen" cancels the job.
class ProgressRow : public QWidget {
    Q_OBJECT
public:
    explicit ProgressRow(const QString &text = QString(), QWidget *parent = nullptr);

    // The job whose runs the row shows; one job per row, for its lifetime.
    void Follow(JobBase &job);
    void SetText(const QString &text);
    // How long a run must last before the row shows; 150 ms unless set.
    void SetDelay(int milliseconds);

    QProgressBar *Bar() const { return bar_; }
    QPushButton *CancelButton() const { return cancel_; }

private:
    void runStarted();
    void runEnded();

    QLabel *text_;
    QProgressBar *bar_;
    QPushButton *cancel_;
    QTimer *delay_;
};
