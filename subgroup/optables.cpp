#include "subgroup/optables.h"

#include <algorithm>
#include <cstring>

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

namespace {

// Whether t(i, j) = t(j, i) everywhere, compared tile by tile so that the
// column side stays in the cache.
bool symmetric(const OperationTable &t) {
    const int32_t n = t.order;
    const int32_t tile = 64;
    for (int32_t bi = 1; bi <= n; bi += tile) {
        const int32_t iEnd = std::min(bi + tile - 1, n);
        for (int32_t bj = bi; bj <= n; bj += tile) {
            const int32_t jEnd = std::min(bj + tile - 1, n);
            for (int32_t i = bi; i <= iEnd; ++i)
                for (int32_t j = std::max(bj, i + 1); j <= jEnd; ++j)
                    if (t(i, j) != t(j, i)) return false;
        }
    }
    return true;
}

}  // namespace

OperationTable BuildFaGTable(const BaseGroup &G, const CosetTable &cosets, int32_t n, int32_t OrdUG) {
    // The representatives side by side and the label of every element: a
    // cell is then two look-ups into one row of the product table.
    std::vector<int32_t> rep(static_cast<size_t>(n) + 1, 0);
    std::vector<uint16_t> labelOf(static_cast<size_t>(G.OrdG) + 1, 0);
    // For UG = {1}, the largest table, coset c is {c}: the rows are G's own.
    bool rowsOfG = OrdUG == 1;
    for (int32_t c = 1; c <= n; ++c) {
        const int32_t *members = cosets[static_cast<size_t>(c)];
        rowsOfG = rowsOfG && members[1] == c;
        rep[static_cast<size_t>(c)] = members[1];
        for (int32_t k = 1; k <= OrdUG; ++k)
            labelOf[static_cast<size_t>(members[k])] = static_cast<uint16_t>(members[1]);
    }

    OperationTable t;
    t.kind = OperationTable::Kind::FaG;
    t.order = n;
    t.cells.resize(static_cast<size_t>(n) * static_cast<size_t>(n));
    const int32_t *columnRep = rep.data() + 1;  // column j at j - 1, as in the cells
    const uint16_t *label = labelOf.data();
    for (int32_t i = 1; i <= n; ++i) {
        const uint16_t *products = G.MulTab.Row(rep[static_cast<size_t>(i)]);
        uint16_t *out = t.cells.data() + static_cast<size_t>(i - 1) * static_cast<size_t>(n);
        if (rowsOfG) {
            std::memcpy(out, products + 1, static_cast<size_t>(n) * sizeof(uint16_t));
            continue;
        }
        for (size_t j = 0; j < static_cast<size_t>(n); ++j) out[j] = label[products[columnRep[j]]];
    }

    fillHeads(t, G, [&](int32_t i) { return rep[static_cast<size_t>(i)]; });
    t.commutative = symmetric(t);

    return t;
}

std::vector<int32_t> CosetOrders(const BaseGroup &G, const CosetTable &cosets, int32_t n, int32_t OrdUG) {
    std::vector<uint8_t> inUG(static_cast<size_t>(G.OrdG) + 1, 0);
    for (int32_t k = 1; k <= OrdUG; ++k) inUG[static_cast<size_t>(cosets[1][k])] = 1;
    std::vector<int32_t> orders(static_cast<size_t>(n) + 1, 0);
    for (int32_t c = 1; c <= n; ++c) {
        const int32_t r = cosets[static_cast<size_t>(c)][1];
        int32_t x = r;
        for (int32_t k = 1; k <= G.OrdG; ++k) {
            if (inUG[static_cast<size_t>(x)]) {
                orders[static_cast<size_t>(c)] = k;
                break;
            }
            x = G.MulTab(r, x);  // powers of r commute; one row stays in the cache
        }
    }
    return orders;
}

std::vector<std::string> FaGListLines(const BaseGroup &G, const CosetTable &cosets, int32_t n, int32_t OrdUG) {
    const std::vector<int32_t> orders = CosetOrders(G, cosets, n, OrdUG);
    std::vector<std::string> lines{"", "", "   i        Ord( [i] )       HPD( [i] )", G.Separator};
    lines.reserve(static_cast<size_t>(n) + 4);
    for (int32_t c = 1; c <= n; ++c) {
        const int32_t rep = cosets[static_cast<size_t>(c)][1];
        // Appended piece by piece: GCC 12 warns falsely on a chain of + here.
        std::string line = "  ";
        line += std::to_string(rep);
        line += "         ";
        line += std::to_string(orders[static_cast<size_t>(c)]);
        line += "               ";
        line += G.ElemHPD[static_cast<size_t>(rep)];
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace zyk
