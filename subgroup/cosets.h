#pragma once
// Cosets r·UG of a subgroup, labelled by their smallest new element, and the
// normal-subgroup test made coset by coset while they are built.
#include <cstdint>
#include <vector>

#include "group/workspace.h"

namespace zyk {

// Rows 1..OrdFaG, columns 0..OrdUG, in one flat array: the members of a
// coset from column 1 on, the label first; column 0 stays 0, so that members
// count from 1 as in UG's list. CosetTab[c][k] is member k of coset c.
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
