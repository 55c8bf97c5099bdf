#pragma once
// A group as task 1 takes it: a degree and generators written as cycle texts,
// plus the name it is shown under. Image arrays follow the program's layout:
// slot 0 unused, slot p holds the image of point p.
#include <cstdint>
#include <string>
#include <vector>

#include "group/workspace.h"

namespace zyk {

// The program's limits, defined once with the element table.
inline constexpr int32_t kLibraryMaxDegree = kMaxDegree;
inline constexpr int64_t kLibraryMaxOrder = kMaxElem - 1;
inline constexpr int32_t kLibraryMaxGenerators = 99;

using Images = std::vector<int32_t>;

struct GroupText {
    std::string name;  // may be empty
    int32_t degree = 0;
    std::vector<std::string> generators;

    bool operator==(const GroupText &) const = default;
};

Images IdentityImages(int32_t degree);

// "(1 2 3)(4 5)": cycles by their smallest point, that point first; the
// identity as "(1)". This is the form the cycle reader takes as typed.
std::string CycleText(const Images &images);

}  // namespace zyk
