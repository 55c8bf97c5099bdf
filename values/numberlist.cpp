/*
 * Joins numbers with commas after cutting the list: {3, 7, 12} at limit 2 gives "3, 7, …", at
 * limit 3 or 0 all three.
 */
#include "values/numberlist.h"

#include <algorithm>

namespace zyk {

std::string NumberList(const std::vector<int32_t> &numbers, size_t limit) {
    const size_t shown = limit > 0 ? std::min(numbers.size(), limit) : numbers.size();
    std::string text;
    for (size_t i = 0; i < shown; ++i) {
        if (i) text += ", ";
        text += std::to_string(numbers[i]);
    }
    if (shown < numbers.size()) text += ", …";
    return text;
}

}  // namespace zyk
