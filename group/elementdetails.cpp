/*
 * Copies the analysed data of each element into one record per element, in number order.
 */
#include "group/elementdetails.h"

#include <algorithm>

namespace zyk {

std::vector<ElementDetail> BuildElementDetails(const BaseGroup &G) {
    std::vector<ElementDetail> details;
    details.reserve(static_cast<size_t>(G.OrdG));
    for (int32_t k = 1; k <= G.OrdG; ++k) {
        const auto at = static_cast<size_t>(k);
        // The binary search needs Zentrum in ascending order, as AnalyseGroup leaves it.
        details.push_back({k, G.ElemOrd[at], G.ElemInv[at], std::binary_search(G.Zentrum.begin(), G.Zentrum.end(), k),
                           G.ElemHPD[at]});
    }
    return details;
}

}  // namespace zyk
