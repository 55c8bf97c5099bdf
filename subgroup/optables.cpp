#include "subgroup/optables.h"

namespace zyk {

namespace {

// Heads in table order with their cycle texts; head(i) is the element of row i.
template <typename Head>
void fillHeads(OperationTable &t, const BaseGroup &G, Head head) {
    t.heads.reserve(static_cast<size_t>(t.order));
    t.headCycles.reserve(static_cast<size_t>(t.order));
    for (int32_t i = 1; i <= t.order; ++i) {
        t.heads.push_back(head(i));
        t.headCycles.push_back(G.ElemHPD[static_cast<size_t>(head(i))]);
    }
}

}  // namespace

OperationTable BuildUGTable(const BaseGroup &G, const std::vector<int32_t> &UGElem, int32_t OrdUG, bool KommUG) {
    OperationTable t;
    t.kind = OperationTable::Kind::UG;
    t.order = OrdUG;
    t.commutative = KommUG;
    t.cells.resize(static_cast<size_t>(OrdUG) * static_cast<size_t>(OrdUG));
    uint16_t *out = t.cells.data();
    for (int32_t i = 1; i <= OrdUG; ++i) {
        const uint16_t *products = G.MulTab.Row(UGElem[static_cast<size_t>(i)]);
        for (int32_t j = 1; j <= OrdUG; ++j) *out++ = products[UGElem[static_cast<size_t>(j)]];
    }
    fillHeads(t, G, [&](int32_t i) { return UGElem[static_cast<size_t>(i)]; });
    return t;
}

OperationTable BuildFaGTable(const BaseGroup &G, std::vector<std::vector<int32_t>> &cosets, int32_t n,
                             int32_t OrdUG) {
    auto rep = [&](int32_t c) { return cosets[static_cast<size_t>(c)][1]; };

    std::vector<uint16_t> labelOf(static_cast<size_t>(G.OrdG) + 1, 0);
    std::vector<int32_t> indexOfLabel(static_cast<size_t>(G.OrdG) + 1, 0);
    for (int32_t c = 1; c <= n; ++c) {
        indexOfLabel[static_cast<size_t>(rep(c))] = c;
        for (int32_t k = 1; k <= OrdUG; ++k)
            labelOf[static_cast<size_t>(cosets[static_cast<size_t>(c)][static_cast<size_t>(k)])] = static_cast<uint16_t>(rep(c));
    }

    OperationTable t;
    t.kind = OperationTable::Kind::FaG;
    t.order = n;
    t.cells.resize(static_cast<size_t>(n) * static_cast<size_t>(n));
    uint16_t *out = t.cells.data();
    for (int32_t i = 1; i <= n; ++i) {
        const uint16_t *products = G.MulTab.Row(rep(i));
        for (int32_t j = 1; j <= n; ++j) *out++ = labelOf[products[rep(j)]];
    }

    fillHeads(t, G, rep);

    bool symmetric = true;
    for (int32_t i = 1; i <= n && symmetric; ++i)
        for (int32_t j = i + 1; j <= n && symmetric; ++j) symmetric = t(i, j) == t(j, i);
    t.commutative = symmetric;

    cosets[1][0] = 1;
    for (int32_t i = 2; i <= n; ++i) {
        int32_t power = 1;
        int32_t cur = i;
        for (int32_t guard = 0; guard <= n; ++guard) {
            ++power;
            const int32_t v = t(i, cur);
            if (v == 1) {
                cosets[static_cast<size_t>(i)][0] = power;
                break;
            }
            cur = indexOfLabel[static_cast<size_t>(v)];
        }
    }
    return t;
}

std::vector<std::string> FaGListLines(const BaseGroup &G, const std::vector<std::vector<int32_t>> &cosets,
                                      int32_t n) {
    std::vector<std::string> lines{"", "", "   i        Ord( [i] )       HPD( [i] )", G.Separator};
    lines.reserve(static_cast<size_t>(n) + 4);
    for (int32_t c = 1; c <= n; ++c) {
        const int32_t rep = cosets[static_cast<size_t>(c)][1];
        // Appended piece by piece: GCC 12 warns falsely on a chain of + here.
        std::string line = "  ";
        line += std::to_string(rep);
        line += "         ";
        line += std::to_string(cosets[static_cast<size_t>(c)][0]);
        line += "               ";
        line += G.ElemHPD[static_cast<size_t>(rep)];
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace zyk
