/*
 * Measures and words elapsed times; 65250 ms becomes 1 min, 5 sec, 250 ms.
 */
#include "group/duration.h"

#include <cmath>

namespace zyk {

std::string FormatDuration(int64_t ms) {
    const int64_t rest = ms % 1000;
    const int64_t s = ms / 1000;
    return std::to_string(s / 60) + " min ,   " + std::to_string(s % 60) + " sec ,   " + std::to_string(rest) + " ms";
}

int64_t PhaseMilliseconds(int64_t start, int64_t stop, int64_t frequency) {
    // Without a usable counter frequency the time is 0, which also avoids dividing by zero.
    if (frequency <= 0) return 0;
    const double ms = static_cast<double>((stop - start) * 1000) / static_cast<double>(frequency);
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int64_t>(std::nearbyint(ms));
}

}  // namespace zyk
