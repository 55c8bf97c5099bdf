/*
 * Turns a completed closure into the tables and texts the group tasks read. BuildElementTexts has
 * to run first, because AnalyseGroup copies cycle texts out of ElemHPD. AnalyseGroup fills the
 * product table and then uses it to find the centre, while orders and inverses come straight from
 * the permutation rows. Row OrdG + 1 of ElemPerm is shared as a scratch row for lookups and is
 * never an element. ShowCentre only reads the finished group.
 */
#include "group/analysis.h"

#include <cassert>
#include <numeric>

#include "notation/cycleformat.h"

namespace zyk {

void BuildElementTexts(BaseGroup &G) {
    // Slot 0 stays unused, and there are at least 25 slots: a group of order 6 has texts in 1..6
    // and empty strings in 7..24.
    G.ElemHPD.assign(static_cast<size_t>(std::max(G.OrdG + 1, 25)), std::string());
    for (int32_t k = 1; k <= G.OrdG; ++k) G.ElemHPD[static_cast<size_t>(k)] = FormatHPD(G.ElemPerm.Row(k), G.PGrad);
}

namespace {

// Number of the element "x then y", found through the hash index.
int32_t lookupProduct(PermTable &perm, int32_t scratch, int32_t x, int32_t y, int32_t degree) {
    // scratch must be a row outside the element list, since its contents are overwritten by each
    // lookup.
    const uint8_t *px = perm.Row(x);
    const uint8_t *py = perm.Row(y);
    uint8_t *out = perm.Row(scratch);
    for (int32_t p = 1; p <= degree; ++p) out[p] = py[px[p]];
    const int32_t k = perm.Find(scratch);
    // The closure is complete, so every product is listed; a 0 here would
    // silently become "element 0" in every later task.
    assert(k != 0 && "product missing from the element list");
    return k;
}

// The order of a permutation is the least common multiple of its cycle lengths; cycles of length 2
// and 3 give 6. Fixed points have length 1 and change nothing.
int32_t cycleOrder(const uint8_t *images, int32_t degree) {
    bool seen[256] = {};
    int64_t order = 1;
    for (int32_t s = 1; s <= degree; ++s) {
        if (seen[s]) continue;
        int64_t length = 0;
        for (int32_t p = s; !seen[p]; p = images[p]) {
            seen[p] = true;
            ++length;
        }
        order = std::lcm(order, length);
    }
    return static_cast<int32_t>(order);
}

// Every row of the table is the row of a shorter word gathered through a
// generator's row: if k = w then g, then k then y = w then (g then y).
void fillProductTable(BaseGroup &G, const std::vector<int32_t> &gens) {
    const int32_t n = G.OrdG;
    const int32_t scratch = n + 1;
    PermTable &perm = G.ElemPerm;
    MulTable &tab = G.MulTab;
    tab.Allocate(n);
    uint16_t *row0 = tab.Row(0);
    // Row 0 and column 0 hold 0, so a product with "no element" is again 0.
    for (int32_t y = 0; y <= n; ++y) row0[y] = 0;
    uint16_t *row1 = tab.Row(1);
    row1[0] = 0;
    // Element 1 is the identity, so its row is just the column numbers.
    for (int32_t y = 1; y <= n; ++y) row1[y] = static_cast<uint16_t>(y);
    if (n == 1) return;

    std::vector<uint8_t> done(static_cast<size_t>(n) + 1, 0);
    done[1] = 1;
    // Generator rows are the only ones filled by hash lookups. They must exist before the
    // gathering loop below, which reads one of them for each remaining row.
    for (int32_t g : gens) {
        uint16_t *row = tab.Row(g);
        row[0] = 0;
        for (int32_t y = 1; y <= n; ++y) row[y] = static_cast<uint16_t>(lookupProduct(perm, scratch, g, y, G.PGrad));
        done[static_cast<size_t>(g)] = 1;
    }

    // Breadth-first over right multiplication by the generators.
    std::vector<int32_t> order{1};
    std::vector<int32_t> parent(static_cast<size_t>(n) + 1, 0);
    std::vector<int32_t> via(static_cast<size_t>(n) + 1, 0);
    std::vector<uint8_t> reached(static_cast<size_t>(n) + 1, 0);
    reached[1] = 1;
    order.reserve(static_cast<size_t>(n));
    for (size_t head = 0; head < order.size(); ++head) {
        const int32_t w = order[head];
        for (int32_t g : gens) {
            const int32_t k = lookupProduct(perm, scratch, w, g, G.PGrad);
            // The first word to reach k fixes its parent and generator; later words for the same
            // element are ignored.
            if (k == 0 || reached[static_cast<size_t>(k)]) continue;
            reached[static_cast<size_t>(k)] = 1;
            parent[static_cast<size_t>(k)] = w;
            via[static_cast<size_t>(k)] = g;
            order.push_back(k);
        }
    }
    // An element enters order after its parent, so the parent's row is already filled here.
    // Filling by ascending element number would not guarantee that.
    for (int32_t k : order) {
        if (done[static_cast<size_t>(k)]) continue;
        const uint16_t *rw = tab.Row(parent[static_cast<size_t>(k)]);
        const uint16_t *rg = tab.Row(via[static_cast<size_t>(k)]);
        uint16_t *row = tab.Row(k);
        row[0] = 0;
        // If g then y is element 5, then k then y is w then 5, which is rw[5]. No permutation is
        // composed here.
        for (int32_t y = 1; y <= n; ++y) row[y] = rw[rg[y]];
        done[static_cast<size_t>(k)] = 1;
    }
}

}  // namespace

void AnalyseGroup(BaseGroup &G, const ClosureResult &closure) {
    const int32_t n = G.OrdG;
    // Slot 0 of the closure's GenRow is a placeholder; the copy in G starts at index 0 with the
    // first effective generator.
    G.GenRow.assign(closure.GenRow.begin() + 1, closure.GenRow.end());
    fillProductTable(G, G.GenRow);

    G.ElemOrd.assign(static_cast<size_t>(n) + 1, 0);
    G.ElemInv.assign(static_cast<size_t>(n) + 1, 0);
    const int32_t scratch = n + 1;
    for (int32_t k = 1; k <= n; ++k) {
        const uint8_t *images = G.ElemPerm.Row(k);
        G.ElemOrd[static_cast<size_t>(k)] = cycleOrder(images, G.PGrad);
        uint8_t *inverse = G.ElemPerm.Row(scratch);
        // Swapping point and image inverts the permutation: images 2, 3, 1 give the inverse 3, 1,
        // 2.
        for (int32_t p = 1; p <= G.PGrad; ++p) inverse[images[p]] = static_cast<uint8_t>(p);
        G.ElemInv[static_cast<size_t>(k)] = G.ElemPerm.Find(scratch);
        assert(G.ElemInv[static_cast<size_t>(k)] != 0 && "inverse missing from the element list");
    }

    // Commuting with every generator is commuting with all of G.
    G.Zentrum.clear();
    for (int32_t i = 1; i <= n; ++i) {
        bool central = true;
        for (int32_t g : G.GenRow) {
            if (G.MulTab(i, g) != G.MulTab(g, i)) {
                central = false;
                break;
            }
        }
        // Numbers are added in ascending order, which the binary searches in Zentrum rely on. The
        // identity passes each test, so the first entry is 1.
        if (central) G.Zentrum.push_back(i);
    }

    // Generators 2 and 3 give "<  2 , 3  >".
    G.GenNrText = "<  ";
    G.GenHPDText = "< ";
    for (size_t s = 0; s < G.GenRow.size(); ++s) {
        if (s > 0) {
            G.GenNrText += " , ";
            G.GenHPDText += ", ";
        }
        G.GenNrText += std::to_string(G.GenRow[s]);
        G.GenHPDText += G.ElemHPD[static_cast<size_t>(G.GenRow[s])];
    }
    G.GenNrText += "  >";
    G.GenHPDText += " >";
    // GenCommute keeps its initial 2 with no generator or a single one, so such groups count as
    // commutative.
    G.KommG = closure.GenCommute == 2;
    G.OrdGText = std::to_string(n);
    G.ZentrumText = "|Zentrum|  =  " + std::to_string(G.Zentrum.size());
}

CentreReport ShowCentre(const BaseGroup &G) {
    CentreReport r;
    r.label5 = "Zentrum  ZT(G) der GrundGruppe G";
    // For a commutative group the table would repeat the whole element list, so only the set text
    // follows.
    if (G.KommG) {
        r.label6 = "ZT(G)  =  G , da G kommutativ.";
    } else {
        r.label6 = "    i   O(i)   G-Nr    HPD(i)";
        for (size_t s = 0; s < G.Zentrum.size(); ++s) {
            const int32_t c = G.Zentrum[s];
            r.memo2.push_back("      " + std::to_string(s + 1) + "     " +
                              std::to_string(G.ElemOrd[static_cast<size_t>(c)]) + "        " + std::to_string(c) +
                              "         " + G.ElemHPD[static_cast<size_t>(c)]);
        }
    }
    r.memo2.emplace_back();
    r.memo2.emplace_back("  Also :");
    r.nrSetText = "ZT(G)  =  { 1 ";
    // Starts at 1 because the identity is already in the opening text; a centre of 1 and 4 gives
    // "{ 1 , 4 }".
    for (size_t s = 1; s < G.Zentrum.size(); ++s) r.nrSetText += ", " + std::to_string(G.Zentrum[s]) + " ";
    r.nrSetText += "}";
    r.memo2.push_back(r.nrSetText);
    return r;
}

}  // namespace zyk
