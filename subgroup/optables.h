#pragma once
// Operation tables of UG and of the factor group G/UG, and the FaG list.
#include <string>
#include <vector>

#include "group/workspace.h"
#include "subgroup/cosets.h"
#include "values/optable.h"

namespace zyk {

// Products of UG's elements UGElem[1..OrdUG], in that order.
OperationTable BuildUGTable(const BaseGroup &G, const std::vector<int32_t> &UGElem, int32_t OrdUG, bool KommUG);

// The table of coset labels from the complete cosets of a normal UG (rows
// 1..OrdFaG of CosetTab).
OperationTable BuildFaGTable(const BaseGroup &G, const CosetTable &CosetTab, int32_t OrdFaG, int32_t OrdUG);

// The order of each coset r·UG in G/UG, the smallest k with r^k in UG; coset
// c at [c], from 1. UG must be normal and its cosets complete.
std::vector<int32_t> CosetOrders(const BaseGroup &G, const CosetTable &CosetTab, int32_t OrdFaG, int32_t OrdUG);

// The FaG list for Memo2: heading, separator and one line per coset.
std::vector<std::string> FaGListLines(const BaseGroup &G, const CosetTable &CosetTab, int32_t OrdFaG, int32_t OrdUG);

}  // namespace zyk
