#pragma once
// Numbers as the windows list them: "3, 7, 12".
#include <cstdint>
#include <string>
#include <vector>

namespace zyk {

// limit > 0: only the first limit numbers, then ", …".
std::string NumberList(const std::vector<int32_t> &numbers, size_t limit = 0);

}  // namespace zyk
