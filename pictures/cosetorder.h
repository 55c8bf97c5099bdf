#pragma once
// G's elements ordered coset by coset, for the table that falls into blocks
// when UG is normal.
#include <cstdint>
#include <vector>

#include "group/workspace.h"

namespace zyk {

struct CosetOrder {
    // Element numbers of G, row = column order of the table: the cosets r·UG
    // in the order of their labels, inside a coset r·u in the order of UG's
    // element list. The first OrdUG entries are UG itself.
    std::vector<int32_t> order;
    std::vector<int32_t> cosetOf;  // 1-based over the elements: coset index 1..index
    std::vector<int32_t> labels;   // 1-based over the cosets: the representative
    int32_t OrdUG = 0;
    int32_t index = 0;  // number of cosets
    bool normal = false;
};

// UGElem is 1-based, UGElem[1] = 1, as the subgroup generation leaves it.
CosetOrder OrderByCosets(const BaseGroup &G, const std::vector<int32_t> &UGElem, int32_t OrdUG);

}  // namespace zyk
