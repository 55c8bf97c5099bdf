#pragma once
// One element of G as the element list describes it beyond its line.
#include <cstdint>
#include <string>

namespace zyk {

struct ElementDetail {
    int32_t number = 0;
    int32_t order = 0;
    int32_t inverse = 0;  // element number of the inverse
    bool inCentre = false;
    std::string cycles;  // cycle text
};

}  // namespace zyk
