#pragma once
#include <cstdint>
#include <string>

namespace zyk {

// "m min ,   s sec ,   r ms"; minutes are not carried into hours.
std::string FormatDuration(int64_t ms);

// Milliseconds between two counter readings, to the nearest (half to even).
int64_t PhaseMilliseconds(int64_t start, int64_t stop, int64_t frequency);

}  // namespace zyk
