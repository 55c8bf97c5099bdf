#include "group/elementlist.h"

#include <algorithm>

namespace zyk {

int32_t ElementList::LineCount() const {
    if (!G_) return 0;
    return (G_->OrdG <= 23 ? 24 : G_->OrdG) + 1;
}

std::string ElementList::Line(int32_t index) const {
    const int32_t k = index + 1;
    if (k < 1 || k > ElementCount()) return std::string();
    const auto at = static_cast<size_t>(k);
    return "     " + std::to_string(k) + "       " + std::to_string(G_->ElemOrd[at]) + "        " + G_->ElemHPD[at];
}

ElementDetail ElementList::Detail(int32_t k) const {
    const auto at = static_cast<size_t>(k);
    return {k, G_->ElemOrd[at], G_->ElemInv[at], std::binary_search(G_->Zentrum.begin(), G_->Zentrum.end(), k),
            G_->ElemHPD[at]};
}

}  // namespace zyk
