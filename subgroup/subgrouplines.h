#pragma once
// The lines task 3 writes about UG and its cosets.
#include <cstdint>
#include <string>
#include <vector>

#include "group/workspace.h"

namespace zyk {

// "    i     O(e)        e         HPD(e)" for element e at position i of UG.
std::string UGElementLine(const BaseGroup &G, int32_t position, int32_t element);
// " [r] = { r , x , y }" for a coset row (columns 1..OrdUG).
std::string CosetLine(const int32_t *cosetRow, int32_t OrdUG);
// "  =  < a , b >" and "  =  < HPD(a) , HPD(b) >" for the typed generators EUG[1..].
std::string GeneratorNumbersText(const std::vector<int32_t> &EUG);
std::string GeneratorCyclesText(const BaseGroup &G, const std::vector<int32_t> &EUG);

}  // namespace zyk
