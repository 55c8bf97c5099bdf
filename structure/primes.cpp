/*
 * Trial division up to the square root, dividing each prime out completely before moving on.
 */
#include "structure/primes.h"

namespace zyk {

std::vector<int32_t> PrimeDivisors(int64_t m) {
    std::vector<int32_t> primes;
    for (int64_t p = 2; p * p <= m; ++p) {
        if (m % p != 0) continue;
        primes.push_back(static_cast<int32_t>(p));
        while (m % p == 0) m /= p;
    }
    // A remainder above 1 is itself prime: 12 gives 2, then leaves 3.
    if (m > 1) primes.push_back(static_cast<int32_t>(m));
    return primes;
}

}  // namespace zyk
