#pragma once
// Everything the action view shows about G, or a subgroup H of it, acting
// on the points, computed in one go; and its German lines.
#include <cstdint>
#include <string>
#include <vector>

#include "action/counting.h"
#include "action/orbits.h"

namespace zyk {

struct ActionReport {
    int32_t order = 0;  // |H|
    std::vector<Orbit> orbits;
    std::vector<int32_t> fixedPoints;
    ActionKind kind;
    std::vector<BlockSystem> blockSystems;  // empty unless H is transitive
    BurnsideTable burnside;                 // by the classes of H, in the structure window's order
    std::vector<Monomial> cycleIndex;
};

// A stopped analysis returns what it has; the caller throws that away.
ActionReport AnalyseAction(const BaseGroup &G, const Subgroup &H, const Progress &stop = {});

// "|G| = |Bahn| · |Stabilisator|:  24 = 4 · 6" for the group named `group` ("G", "UG").
std::string OrbitStabiliserText(const std::string &group, int64_t order, size_t orbit, size_t stabiliser);
// "transitiv, 4-fach transitiv, primitiv, nicht regulär; Rang 2, Subgrade 1, 3",
// "nicht transitiv: 3 Bahnen, Fixpunkte 6, 7".
std::string ActionKindText(const ActionReport &report);
// "Anzahl der Bahnen = (1·4 + 6·2 + …) / 24 = 1": Burnside's lemma written out.
std::string BurnsideText(const BurnsideTable &table);

}  // namespace zyk
