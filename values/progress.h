#pragma once
// What a long computation is handed by whoever waits for it: a question it
// asks now and then ("stop?") and a place to say how far it got. Both may
// be absent: a default Progress never stops and hears nothing. A computation
// that was told to stop returns what it has, marked as incomplete where its
// result says so; it never throws for it.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace zyk {

class Progress {
public:
    using Stop = std::function<bool()>;
    // done of total steps; total may grow while the work finds more to do.
    using Report = std::function<void(int64_t done, int64_t total)>;

    Progress() = default;
    // A stop question alone, so that a plain lambda can be passed.
    template <class F>
    requires(std::is_invocable_r_v<bool, F &> && !std::is_same_v<std::decay_t<F>, Progress>) Progress(F stop)
        : stop_(std::move(stop)) {}  // NOLINT(google-explicit-constructor)
    Progress(Stop stop, Report report) : stop_(std::move(stop)), report_(std::move(report)) {}

    // Asked often enough that a stop takes effect within a fraction of a second.
    bool Stopped() const { return stop_ && stop_(); }
    void Tell(int64_t done, int64_t total) const {
        if (report_) report_(done, total);
    }
    bool CanStop() const { return static_cast<bool>(stop_); }
    bool Listens() const { return static_cast<bool>(report_); }
    // The same stop question without the reports, for a part whose steps
    // mean nothing to the one waiting.
    Progress StopOnly() const { return Progress(stop_, {}); }

private:
    Stop stop_;
    Report report_;
};

}  // namespace zyk
