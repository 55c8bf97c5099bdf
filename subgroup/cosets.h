#pragma once
// Cosets r·UG of a subgroup, labelled by their smallest new element, and the
// normal-subgroup test made coset by coset while they are built.
#include <cstdint>
#include <vector>

#include "group/workspace.h"

namespace zyk {

struct CosetResult {
    int32_t OrdFaG = 0;
    std::vector<std::vector<int32_t>> CosetTab;  // rows 1..OrdFaG, columns 0..OrdUG
    bool IsNormal = false;
    int32_t builtRows = 0;                       // rows filled before the test failed
};

CosetResult BuildCosets(const BaseGroup &G, const std::vector<int32_t> &UGElem, int32_t OrdUG);

}  // namespace zyk
