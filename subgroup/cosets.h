#pragma once
// Cosets r·UG of a subgroup, labelled by their smallest new element, and the
// normal-subgroup test made coset by coset while they are built.
#include <cstdint>
#include <vector>

#include "group/workspace.h"

namespace zyk {

// Rows 1..OrdFaG, columns 0..OrdUG, in one flat array: column 0 the coset's
// order in G/UG once the FaG table is built, then its members, the label
// first. CosetTab[c] is row c, so CosetTab[c][k] is entry k of coset c.
class CosetTable {
public:
    void Assign(int32_t OrdFaG, int32_t OrdUG) {
        width_ = static_cast<size_t>(OrdUG) + 1;
        data_.assign((static_cast<size_t>(OrdFaG) + 1) * width_, 0);
    }
    int32_t *operator[](size_t c) { return data_.data() + c * width_; }
    const int32_t *operator[](size_t c) const { return data_.data() + c * width_; }

private:
    std::vector<int32_t> data_;
    size_t width_ = 0;
};

struct CosetResult {
    int32_t OrdFaG = 0;
    CosetTable CosetTab;
    bool IsNormal = false;
    int32_t builtRows = 0;  // rows filled before the test failed
};

CosetResult BuildCosets(const BaseGroup &G, const std::vector<int32_t> &UGElem, int32_t OrdUG);

}  // namespace zyk
