/*
 * Gives a steady clock's raw ticks and their rate; a count difference divided by the frequency is
 * in seconds.
 */
#include "platform/stopwatch.h"

#include <chrono>

namespace zyk {

bool QueryPerformanceFrequency(int64_t &frequency) {
    using Period = std::chrono::steady_clock::period;
    frequency = Period::den / Period::num;
    return true;
}

bool QueryPerformanceCounter(int64_t &count) {
    count = std::chrono::steady_clock::now().time_since_epoch().count();
    return true;
}

}  // namespace zyk
