/*
 * Splits G into the cosets r·UG and, as each one is filled, tests whether UG·r falls into it too.
 * Coset 1 is UG in its own order, which must begin with the identity so that r lands in column 1.
 * The first mismatch ends the work, and the rows after builtRows then stay 0.
 */
#include "subgroup/cosets.h"

namespace zyk {

CosetResult BuildCosets(const BaseGroup &G, const std::vector<int32_t> &UGElem, int32_t OrdUG) {
    CosetResult r;
    r.OrdFaG = G.OrdG / OrdUG;
    r.CosetTab.Assign(r.OrdFaG, OrdUG);
    // Which coset each element went to; 0 while it is in none yet.
    std::vector<int32_t> cosetOf(static_cast<size_t>(G.OrdG) + 1, 0);
    for (int32_t k = 1; k <= OrdUG; ++k) {
        r.CosetTab[1][static_cast<size_t>(k)] = UGElem[static_cast<size_t>(k)];
        cosetOf[static_cast<size_t>(UGElem[static_cast<size_t>(k)])] = 1;
    }
    r.IsNormal = true;
    r.builtRows = 1;
    const bool commutative = G.KommG;
    // Only moves forward, since every number below it already has a coset. With UG = {1, 2}, coset
    // 2 starts at 3.
    int32_t rep = 2;
    for (int32_t c = 2; c <= r.OrdFaG; ++c) {
        while (rep <= G.OrdG && cosetOf[static_cast<size_t>(rep)] != 0) ++rep;
        if (rep > G.OrdG) break;  // cannot happen for a subgroup
        int32_t *row = r.CosetTab[static_cast<size_t>(c)];
        for (int32_t k = 1; k <= OrdUG; ++k) {
            const int32_t x = G.MulTab(rep, UGElem[static_cast<size_t>(k)]);
            row[static_cast<size_t>(k)] = x;
            cosetOf[static_cast<size_t>(x)] = c;
        }
        r.builtRows = c;
        if (commutative) continue;
        // Testing r is enough for its whole coset: if UG·r lies in r·UG, then UG·ru lies in r·UG·u
        // = r·UG.
        for (int32_t k = 2; k <= OrdUG; ++k) {
            const int32_t y = G.MulTab(UGElem[static_cast<size_t>(k)], rep);
            if (cosetOf[static_cast<size_t>(y)] != c || y == rep) {
                r.IsNormal = false;
                return r;
            }
        }
    }
    return r;
}

}  // namespace zyk
