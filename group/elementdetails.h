#pragma once
// The details of every element of an analysed G, for the element list.
#include <vector>

#include "group/workspace.h"
#include "platform/elementdetail.h"

namespace zyk {

// Element k at [k - 1], k = 1..OrdG.
std::vector<ElementDetail> BuildElementDetails(const BaseGroup &G);

}  // namespace zyk
