#pragma once
// Operation tables of UG and of the factor group G/UG, and the FaG list.
#include <string>
#include <vector>

#include "group/workspace.h"
#include "platform/optable.h"
#include "subgroup/cosets.h"

namespace zyk {

// Products of UG's elements UGElem[1..OrdUG], in that order.
OperationTable BuildUGTable(const BaseGroup &G, const std::vector<int32_t> &UGElem, int32_t OrdUG, bool KommUG);

// The table of coset labels from the complete cosets of a normal UG (rows
// 1..OrdFaG of CosetTab); also writes each coset's order into column 0.
OperationTable BuildFaGTable(const BaseGroup &G, CosetTable &CosetTab, int32_t OrdFaG, int32_t OrdUG);

// The FaG list for Memo2: heading, separator and one line per coset.
std::vector<std::string> FaGListLines(const BaseGroup &G, const CosetTable &CosetTab, int32_t OrdFaG);

}  // namespace zyk
