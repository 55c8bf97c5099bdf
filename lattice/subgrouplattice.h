#pragma once
// Every subgroup of G up to conjugacy, with the maximal-subgroup relation
// between the classes. Works on the product table alone.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "group/workspace.h"
#include "values/progress.h"

namespace zyk {

struct SubgroupClass {
    int32_t order = 0;
    int32_t conjugates = 0;  // subgroups in the class, |G : N_G(H)|
    bool normal = false;
    bool maximal = false;             // a proper subgroup with nothing between it and G
    std::vector<int32_t> generators;  // element numbers generating the representative ({1} for 1)
    std::vector<int32_t> members;     // the representative's element numbers, ascending
};

enum class LatticeStop {
    None,
    Cancelled,
    TooManyClasses,    // more classes than LatticeLimits::maxClasses
    TooManySubgroups,  // more subgroups than LatticeLimits::maxSubgroups
};

struct SubgroupLattice {
    bool complete = false;
    LatticeStop stop = LatticeStop::None;
    // Every class of at most this order is listed, even when the list is
    // incomplete; |G| when it is complete.
    int32_t knownUpToOrder = 0;
    int64_t total = 0;  // subgroups in the listed classes
    // Sorted by order, then by number of conjugates, then by the order of
    // discovery; class k of the numbering is classes[k - 1].
    std::vector<SubgroupClass> classes;
    // [lower, upper] in class numbers from 1: a subgroup of the lower class is
    // a maximal subgroup of some subgroup of the upper class. Sorted.
    std::vector<std::pair<int32_t, int32_t>> edges;

    int64_t NormalCount() const;
};

struct LatticeLimits {
    int32_t maxClasses = 50000;
    // Every subgroup found is kept as 16 bytes of a hash table.
    int64_t maxSubgroups = 10000000;
};

// G must be analysed (MulTab, ElemInv, ElemOrd). The stop is asked well
// within 0.2 s of work. After each class whose overgroups were searched,
// progress hears the farthest of three ways: classes searched of classes
// found, classes found of the limit, subgroups found of the limit. The
// classes found grow as the work goes on, so the share can shrink.
SubgroupLattice ComputeSubgroupLattice(const BaseGroup &G, const LatticeLimits &limits = {},
                                       const Progress &progress = {});

}  // namespace zyk
