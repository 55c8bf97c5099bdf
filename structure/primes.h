#pragma once
// The primes dividing a group order.
#include <cstdint>
#include <vector>

namespace zyk {

// Ascending, each once; none for m <= 1.
std::vector<int32_t> PrimeDivisors(int64_t m);

}  // namespace zyk
