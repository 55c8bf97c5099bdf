#pragma once
// The structure of G as JSON, the shape the replay dump writes under
// "Structure" and "Centraliser".
#include <QJsonObject>
#include <cstdint>
#include <vector>

#include "structure/report.h"

// {"classes": [...], "classEquation", "exponent", the three series,
// "solvable", "nilpotent", "abelian", "cyclic", "abelianInvariants",
// "name" (or null), "otherNames", "decomposition" (the proof of the name as
// a tree of {"text", "kind", "members", "parts"}, a quotient's members null;
// null when unproved), "sylow", "compositionSeries", "compositionFactors",
// "UG" (null without a subgroup, else with its own "decomposition")}.
QJsonObject StructureJson(const zyk::StructureReport &r, const zyk::SubgroupReport *ug);
// Computes what it writes; `ug`: UG's element numbers, empty before task 3.
QJsonObject StructureJson(const zyk::BaseGroup &G, const std::vector<int32_t> &ug);
// {"element": k, "members": C_G(k) ascending}.
QJsonObject CentraliserJson(const zyk::BaseGroup &G, int32_t element);
