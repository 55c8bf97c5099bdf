#pragma once
// Finding an element of G by its images.
#include <cstdint>
#include <vector>

#include "group/workspace.h"

namespace zyk {

// The number of the element of G whose images are image[1..PGrad], 0 if
// none; image must have PGrad + 1 slots.
int32_t ElementOf(const BaseGroup &G, const std::vector<int32_t> &image);

}  // namespace zyk
