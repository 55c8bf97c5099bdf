#pragma once
// Operation tables of UG and of the factor group G/UG, and the FaG list.
#include <string>
#include <vector>

#include "group/workspace.h"

namespace zyk {

// UGTable from ws.UGElem / ws.OrdUG; TableKind becomes "UG".
void BuildUGTable(Workspace &ws);

// FaGTable, KommFaG and the coset orders in CosetTab column 0 from the
// complete cosets of a normal UG; TableKind becomes "FaG". Returns the FaG
// list for Memo2 (heading, separator and one line per coset).
std::vector<std::string> BuildFaGTable(Workspace &ws);

// The cells the table window paints: the upper left block of at most 25 x 25.
std::vector<std::vector<int32_t>> PaintedCells(const Workspace &ws);

}  // namespace zyk
