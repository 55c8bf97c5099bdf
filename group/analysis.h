#pragma once
// Product table, orders, inverses, centre and the texts that describe G.
#include <string>
#include <vector>

#include "group/closure.h"
#include "group/workspace.h"

namespace zyk {

// Cycle texts of rows 1..OrdG (G.OrdG and G.ElemPerm must be set).
void BuildElementTexts(BaseGroup &G);

// Fills MulTab, ElemOrd, ElemInv, Zentrum, KommG and the texts of G.
void AnalyseGroup(BaseGroup &G, const ClosureResult &closure);

// What the centre report writes: Label5, Label6, the lines for Memo2 and
// the set text (the last of those lines).
struct CentreReport {
    std::string label5;
    std::string label6;
    std::vector<std::string> memo2;
    std::string nrSetText;
};
CentreReport ShowCentre(const BaseGroup &G);

}  // namespace zyk
