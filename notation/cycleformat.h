#pragma once
// Writing permutations as disjoint-cycle text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zyk {

// P holds images in slots 1..degree. Visited entries are made negative, so a
// caller that needs P again must refill it.
std::string FormatHPD(std::vector<int32_t> &P, int32_t degree);
// Same text for an image array held as bytes, left unchanged.
std::string FormatHPD(const uint8_t *images, int32_t degree);

}  // namespace zyk
