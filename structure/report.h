#pragma once
// Everything the structure view shows about a subgroup H of G (G itself
// being the whole case), computed from the product table in one go.
#include <cstdint>
#include <string>
#include <vector>

#include "structure/classes.h"
#include "structure/decomposition.h"
#include "structure/naming.h"
#include "structure/subgroups.h"
#include "structure/sylow.h"

namespace zyk {

struct StructureReport {
    int32_t order = 0;
    std::vector<ConjugacyClass> classes;
    std::string classEquation;
    std::vector<int32_t> centre;  // ascending
    int32_t exponent = 1;
    std::vector<int32_t> derivedSubgroup;  // H', ascending
    // Orders from the largest term to the smallest, as the series functions give them.
    std::vector<int32_t> derivedSeries;
    std::vector<int32_t> lowerCentralSeries;
    std::vector<int32_t> upperCentralSeries;
    bool solvable = true;
    bool nilpotent = true;
    bool abelian = true;
    bool cyclic = true;
    std::vector<int32_t> abelianInvariants;  // of H/H', ascending
    GroupName name;
    Decomposition decomposition;  // the proof of name.shown()
    std::vector<SylowSubgroup> sylow;
    CompositionSeries composition;
};

// A stopped analysis returns what it has; the caller throws that away.
StructureReport AnalyseStructure(const BaseGroup &G, const Subgroup &H, const Progress &stop = {});
inline StructureReport AnalyseStructure(const BaseGroup &G, const Progress &stop = {}) {
    return AnalyseStructure(G, WholeGroup(G), stop);
}

// What is shown about a subgroup U of G beside G's own structure.
struct SubgroupReport {
    int32_t order = 0;
    std::vector<int32_t> normaliser;   // N_G(U), ascending
    std::vector<int32_t> centraliser;  // C_G(U), ascending
    int32_t conjugates = 1;            // [G : N_G(U)]
    GroupName name;
    Decomposition decomposition;  // the proof of name.shown()
};

// `elements`: the element numbers of U, in any order.
SubgroupReport AnalyseSubgroup(const BaseGroup &G, const std::vector<int32_t> &elements, const Progress &stop = {});

}  // namespace zyk
