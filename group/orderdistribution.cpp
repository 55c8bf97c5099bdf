/*
 * Tallies element orders in one pass, then reads the histogram back from small to large, keeping
 * divisors of OrdG that occur.
 */
#include "group/orderdistribution.h"

#include <algorithm>

namespace zyk {

std::vector<OrderCount> OrderDistribution(const BaseGroup &G) {
    int32_t lo = G.OrdG;
    int32_t hi = 2;
    std::vector<int32_t> histogram(static_cast<size_t>(G.OrdG) + 1, 0);
    for (int32_t k = 2; k <= G.OrdG; ++k) {
        const int32_t o = G.ElemOrd[static_cast<size_t>(k)];
        lo = std::min(lo, o);
        hi = std::max(hi, o);
        if (o >= 1 && o <= G.OrdG) ++histogram[static_cast<size_t>(o)];
    }
    std::vector<OrderCount> rows;
    for (int32_t d = std::max(lo, 1); d <= hi; ++d) {
        if (G.OrdG % d != 0) continue;
        // An empty group has OrdG 0, which every d divides; this bound keeps d = 1 and 2 outside
        // the one-slot histogram.
        const int32_t count = d <= G.OrdG ? histogram[static_cast<size_t>(d)] : 0;
        if (count != 0) rows.push_back({d, count});
    }
    return rows;
}

}  // namespace zyk
