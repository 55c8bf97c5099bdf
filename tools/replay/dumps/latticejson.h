#pragma once
// The subgroup classes as the replay driver's dump shows them.
#include <QJsonObject>

#include "lattice/latticetext.h"

// {"complete", "total", "classes": [{"order", "conjugates", "normal",
// "maximal", "name" (or null), "generators", "members"}] in the shown order,
// "edges": [[lower, upper], ...]} with classes numbered from 1.
QJsonObject SubgroupsJson(const zyk::NamedLattice &N);
