#pragma once
// Conjugacy classes of a subgroup H of G (G itself being the whole case),
// found as orbits under conjugation by the generators of H.
#include <cstdint>
#include <string>
#include <vector>

#include "structure/subgroups.h"

namespace zyk {

struct ConjugacyClass {
    int32_t rep = 1;               // its smallest element number
    std::vector<int32_t> members;  // ascending
    int32_t size = 1;
    int32_t order = 1;               // order of its elements
    int32_t centraliser = 1;         // |C_H(rep)| = |H| / size
    std::vector<int32_t> cycleType;  // lengths of the cycles of length >= 2, descending
    // Classes of H with this cycle type, and the number (from 1) of the next
    // one of them after this class, wrapping round (0 when it is alone).
    int32_t cycleTypeCount = 1;
    int32_t cycleTypePartner = 0;
};

// In the order of their smallest element numbers; the identity's class first.
std::vector<ConjugacyClass> ConjugacyClasses(const BaseGroup &G, const Subgroup &H);

std::vector<int32_t> CycleType(const BaseGroup &G, int32_t k);

// "24 = 1 + 3 + 6 + 6 + 8": the classes of size 1 (the centre) first, then
// the others, each group in the order given.
std::string ClassEquation(const std::vector<ConjugacyClass> &classes);

// Slot k holds the number (from 1) of element k's class, 0 for elements
// outside the classes; slot 0 unused. For colouring by class.
std::vector<int32_t> ClassNumbers(const BaseGroup &G, const std::vector<ConjugacyClass> &classes);

}  // namespace zyk
