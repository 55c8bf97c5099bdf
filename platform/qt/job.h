#pragma once
// The one way long work leaves the window's thread. A job runs a function
// on a snapshot of its input that it keeps alive itself, reports progress,
// and hands back a result tagged with the snapshot it answers. Starting
// again or cancelling drops the run in progress without waiting for it: the
// worker finishes on its own (it owns what it reads) and its result is
// thrown away. A destructor never waits either.
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "values/progress.h"

// What the work sees of its job.
class JobControl {
public:
    virtual ~JobControl() = default;
    virtual void SetRange(int minimum, int maximum) = 0;
    virtual void SetValue(int value) = 0;
    virtual bool Canceled() const = 0;
    // The stop question alone, for the core's searches.
    std::function<bool()> Stop() const {
        return [this] { return Canceled(); };
    }
    // The stop question with the core's reports shown on the bar; a count
    // beyond int is scaled down to fit.
    zyk::Progress Progress() {
        return zyk::Progress(Stop(), [this](int64_t done, int64_t total) {
            const int64_t scale = std::max<int64_t>(1, total / 100000 + 1);
            SetRange(0, clamped(total / scale));
            SetValue(clamped(done / scale));
        });
    }

private:
    static int clamped(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, INT_MAX)); }
};

// What every job has in common; a template cannot declare signals.
class JobBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Drops the run in progress, if any; returns at once.
    virtual void Cancel() = 0;
    virtual bool Running() const = 0;

signals:
    // A run began (Start); the one before, if any, was dropped silently.
    void started();
    void rangeChanged(int minimum, int maximum);
    void valueChanged(int value);
    // The current run ended with a result; Take() hands it over.
    void delivered();
    // The current run ended without one (it was cancelled, or gave none).
    void ended();
};

template <class Input, class Result>
class Job : public JobBase {
public:
    // The work returns nothing when it stopped early or has no answer.
    using Work = std::function<std::optional<Result>(const Input &, JobControl &)>;
    struct Answer {
        std::shared_ptr<const Input> input;  // the snapshot the result answers
        Result result;
    };

    explicit Job(QObject *parent = nullptr) : JobBase(parent) {}
    ~Job() override { drop(); }
    Job(const Job &) = delete;
    Job &operator=(const Job &) = delete;

    // Drops any run in progress and starts work on input.
    void Start(std::shared_ptr<const Input> input, Work work) {
        drop();
        answer_.reset();
        input_ = input;
        emit started();
        auto *watcher = new QFutureWatcher<Answer>(this);
        watcher_ = watcher;
        connect(watcher, &QFutureWatcherBase::progressRangeChanged, this, &JobBase::rangeChanged);
        connect(watcher, &QFutureWatcherBase::progressValueChanged, this, &JobBase::valueChanged);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] { finished(watcher); });
        watcher->setFuture(QtConcurrent::run(
            [](QPromise<Answer> &promise, std::shared_ptr<const Input> in, Work run) {
                Control control(promise);
                std::optional<Result> result = run(*in, control);
                if (result && !promise.isCanceled()) promise.addResult(Answer{std::move(in), std::move(*result)});
            },
            std::move(input), std::move(work)));
    }

    // A dropped run ends: ended() comes at once.
    void Cancel() override {
        if (drop()) emit ended();
    }

    bool Running() const override { return watcher_ != nullptr; }
    // The snapshot the run in progress works on; null when none runs.
    const std::shared_ptr<const Input> &Working() const { return input_; }
    // The result delivered last, once; nothing after.
    std::optional<Answer> Take() { return std::exchange(answer_, std::nullopt); }

private:
    // Lets the run in progress go on alone; its result is never looked at.
    bool drop() {
        QFutureWatcher<Answer> *watcher = std::exchange(watcher_, nullptr);
        input_.reset();
        if (!watcher) return false;
        watcher->disconnect(this);
        watcher->cancel();
        if (watcher->isFinished()) {
            delete watcher;
        } else {
            // The watcher outlives neither the worker's end nor the job.
            connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
        }
        return true;
    }

    class Control : public JobControl {
    public:
        explicit Control(QPromise<Answer> &promise) : promise_(promise) {}
        void SetRange(int minimum, int maximum) override { promise_.setProgressRange(minimum, maximum); }
        void SetValue(int value) override { promise_.setProgressValue(value); }
        bool Canceled() const override { return promise_.isCanceled(); }

    private:
        QPromise<Answer> &promise_;
    };

    void finished(QFutureWatcher<Answer> *watcher) {
        if (watcher != watcher_) return;
        watcher_ = nullptr;
        input_.reset();
        watcher->deleteLater();
        QFuture<Answer> future = watcher->future();
        if (future.isCanceled() || future.resultCount() == 0) {
            emit ended();
            return;
        }
        answer_ = future.takeResult();
        emit delivered();
    }

    QFutureWatcher<Answer> *watcher_ = nullptr;
    std::shared_ptr<const Input> input_;
    std::optional<Answer> answer_;
};
