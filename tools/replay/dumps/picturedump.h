#pragma once
// The pictures of G as the replay driver's dump shows them.
#include <QJsonObject>

#include "pictures/cosetorder.h"
#include "pictures/cyclegraph.h"

namespace zyk {

// "CosetTable": {"order": [element numbers, row = column order], "normal": bool}
QJsonObject CosetTableDump(const CosetOrder &order);
// "CycleGraph": {"loops": [[g, g², …, 1], …]}
QJsonObject CycleGraphDump(const CycleGraph &cycles);
// "CayleyGraph": {"generators": [element numbers], "edges": [[x, x·g, generator index from 1], …]}
QJsonObject CayleyGraphDump(const CayleyGraph &cayley);

}  // namespace zyk
