#pragma once
// High-resolution counter on a monotonic clock, read in ticks.
#include <cstdint>

namespace zyk {

bool QueryPerformanceFrequency(int64_t &frequency);
bool QueryPerformanceCounter(int64_t &count);

}  // namespace zyk
