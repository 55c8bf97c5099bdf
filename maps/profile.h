#pragma once
// What an isomorphism must keep, per element and per group: the colour of
// an element sums up its order, its class size, how many p-th roots it has
// and the colours of its p-th powers, all kept by every isomorphism. Two
// groups are coloured together, so equal colours mean the same thing.
#include <cstdint>
#include <string>
#include <vector>

#include "group/workspace.h"
#include "structure/classes.h"

namespace zyk {

struct GroupProfile {
    const BaseGroup *group = nullptr;
    std::vector<ConjugacyClass> classes;
    std::vector<int32_t> classOf;  // slot x: index into classes; slot 0 unused
    std::vector<int32_t> colour;   // slot x: colour of x; slot 0 unused
    int32_t colourCount = 0;       // colours are 0..colourCount-1 (shared by a pair)
    bool abelian = false;
    int32_t centreOrder = 0;
};

// Profiles of G and H with one palette; H may be G (then one profile serves).
void ProfilePair(const BaseGroup &G, const BaseGroup &H, GroupProfile &pG, GroupProfile &pH);
GroupProfile ProfileOne(const BaseGroup &G);

// The first invariant in which G and H differ, in German; empty when all agree.
std::string FirstDifference(const GroupProfile &pG, const GroupProfile &pH);

}  // namespace zyk
