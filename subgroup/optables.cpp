#include "subgroup/optables.h"

#include <algorithm>

namespace zyk {

void BuildUGTable(Workspace &ws) {
    const BaseGroup &G = ws.G;
    const int32_t n = ws.OrdUG;
    ws.UGTable.Allocate(n);
    for (int32_t i = 0; i <= n; ++i) ws.UGTable.Row(0)[i] = 0;
    for (int32_t i = 1; i <= n; ++i) {
        uint16_t *row = ws.UGTable.Row(i);
        const uint16_t *products = G.MulTab.Row(ws.UGElem[static_cast<size_t>(i)]);
        row[0] = 0;
        for (int32_t j = 1; j <= n; ++j) row[j] = products[ws.UGElem[static_cast<size_t>(j)]];
    }
    ws.TableKind = "UG";
}

std::vector<std::string> BuildFaGTable(Workspace &ws) {
    const BaseGroup &G = ws.G;
    const int32_t n = ws.OrdFaG;
    auto &cosets = ws.CosetTab;
    auto rep = [&](int32_t c) { return cosets[static_cast<size_t>(c)][1]; };

    std::vector<uint16_t> labelOf(static_cast<size_t>(G.OrdG) + 1, 0);
    std::vector<int32_t> indexOfLabel(static_cast<size_t>(G.OrdG) + 1, 0);
    for (int32_t c = 1; c <= n; ++c) {
        indexOfLabel[static_cast<size_t>(rep(c))] = c;
        for (int32_t k = 1; k <= ws.OrdUG; ++k)
            labelOf[static_cast<size_t>(cosets[static_cast<size_t>(c)][static_cast<size_t>(k)])] = static_cast<uint16_t>(rep(c));
    }

    ws.FaGTable.Allocate(n);
    for (int32_t j = 0; j <= n; ++j) ws.FaGTable.Row(0)[j] = 0;
    for (int32_t i = 1; i <= n; ++i) {
        uint16_t *row = ws.FaGTable.Row(i);
        const uint16_t *products = G.MulTab.Row(rep(i));
        row[0] = 0;
        for (int32_t j = 1; j <= n; ++j) row[j] = labelOf[products[rep(j)]];
    }

    bool symmetric = true;
    for (int32_t i = 1; i <= n && symmetric; ++i)
        for (int32_t j = i + 1; j <= n && symmetric; ++j) symmetric = ws.FaGTable(i, j) == ws.FaGTable(j, i);
    ws.KommFaG = symmetric ? std::string("K") : std::string("NK");

    cosets[1][0] = 1;
    for (int32_t i = 2; i <= n; ++i) {
        int32_t power = 1;
        int32_t cur = i;
        for (int32_t guard = 0; guard <= n; ++guard) {
            ++power;
            const int32_t v = ws.FaGTable(i, cur);
            if (v == 1) {
                cosets[static_cast<size_t>(i)][0] = power;
                break;
            }
            cur = indexOfLabel[static_cast<size_t>(v)];
        }
    }

    std::vector<std::string> lines{"", "", "   i        Ord( [i] )       HPD( [i] )", G.Separator};
    lines.reserve(static_cast<size_t>(n) + 4);
    for (int32_t c = 1; c <= n; ++c) {
        // Appended piece by piece: GCC 12 warns falsely on a chain of + here.
        std::string line = "  ";
        line += std::to_string(rep(c));
        line += "         ";
        line += std::to_string(cosets[static_cast<size_t>(c)][0]);
        line += "               ";
        line += G.ElemHPD[static_cast<size_t>(rep(c))];
        lines.push_back(std::move(line));
    }
    ws.TableKind = "FaG";
    return lines;
}

std::vector<std::vector<int32_t>> PaintedCells(const Workspace &ws) {
    const bool ug = ws.TableKind == "UG";
    const MulTable &table = ug ? ws.UGTable : ws.FaGTable;
    const int32_t order = ug ? ws.OrdUG : ws.OrdFaG;
    // A table is only painted when it was built for the order shown.
    const int32_t n = std::min({order, table.Order(), 25});
    std::vector<std::vector<int32_t>> cells;
    for (int32_t i = 1; i <= n; ++i) {
        std::vector<int32_t> row;
        for (int32_t j = 1; j <= n; ++j) row.push_back(table(i, j));
        cells.push_back(std::move(row));
    }
    return cells;
}

}  // namespace zyk
