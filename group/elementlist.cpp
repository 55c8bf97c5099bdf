/*
 * Derives lines, details and table rows on demand from the group it holds, storing no texts of its
 * own.
 */
#include "group/elementlist.h"

#include <algorithm>

namespace zyk {

int32_t ElementList::LineCount() const {
    if (!G_) return 0;
    // Orders 1 to 24 give 25 lines; order 30 gives 31.
    return (G_->OrdG <= 23 ? 24 : G_->OrdG) + 1;
}

std::string ElementList::Line(int32_t index) const {
    const int32_t k = index + 1;
    // The padding lines end here, as does a list without a group.
    if (k < 1 || k > ElementCount()) return std::string();
    const auto at = static_cast<size_t>(k);
    return "     " + std::to_string(k) + "       " + std::to_string(G_->ElemOrd[at]) + "        " + G_->ElemHPD[at];
}

ElementDetail ElementList::Detail(int32_t k) const {
    // k is not checked, and a group must be present.
    const auto at = static_cast<size_t>(k);
    return {k, G_->ElemOrd[at], G_->ElemInv[at], std::binary_search(G_->Zentrum.begin(), G_->Zentrum.end(), k),
            G_->ElemHPD[at]};
}

TextTable ElementList::Table() const {
    TextTable table;
    table.heads = {"Nr", "Ord", "Element"};
    const char *space = " \t\n\v\f\r";
    for (int32_t k = 1; k <= ElementCount(); ++k) {
        const ElementDetail e = Detail(k);
        const size_t first = e.cycles.find_first_not_of(space);
        // Trims both ends: "  ( 1 2 ) " becomes "( 1 2 )". A text of nothing but white space
        // becomes empty.
        const std::string cycles = first == std::string::npos
                                       ? std::string()
                                       : e.cycles.substr(first, e.cycles.find_last_not_of(space) + 1 - first);
        table.rows.push_back({std::to_string(e.number), std::to_string(e.order), cycles});
    }
    return table;
}

}  // namespace zyk
