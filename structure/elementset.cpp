/*
 * Whole-word operations behind the element set, where element k is bit k % 64 of word k / 64.
 */
#include "structure/elementset.h"

#include <bit>

namespace zyk {

int32_t ElementSet::count() const {
    int32_t n = 0;
    for (uint64_t w : words_) n += std::popcount(w);
    return n;
}

bool ElementSet::meetsOnlyInIdentity(const ElementSet &other) const {
    if (words_.empty() || other.words_.empty()) return false;
    // Element 1 is bit 1, so the common part of word 0 must be exactly 2.
    if ((words_[0] & other.words_[0]) != uint64_t{2}) return false;
    for (size_t i = 1; i < words_.size() && i < other.words_.size(); ++i)
        if ((words_[i] & other.words_[i]) != 0) return false;
    return true;
}

std::vector<int32_t> ElementSet::members() const {
    std::vector<int32_t> out;
    for (size_t i = 0; i < words_.size(); ++i) {
        // Clearing the lowest set bit each round yields ascending numbers.
        for (uint64_t w = words_[i]; w != 0; w &= w - 1)
            out.push_back(static_cast<int32_t>(i * 64 + static_cast<size_t>(std::countr_zero(w))));
    }
    return out;
}

}  // namespace zyk
