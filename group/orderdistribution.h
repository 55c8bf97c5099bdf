#pragma once
// How many elements of G have each order.
#include <cstdint>
#include <vector>

#include "group/workspace.h"

namespace zyk {

struct OrderCount {
    int32_t order;
    int32_t count;
};

// The orders of the elements other than the identity, each divisor of Ord(G)
// between the smallest and the largest of them that some element has, ascending.
std::vector<OrderCount> OrderDistribution(const BaseGroup &G);

}  // namespace zyk
