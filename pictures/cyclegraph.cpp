#include "pictures/cyclegraph.h"

#include <numeric>

namespace zyk {

CycleGraph BuildCycleGraph(const BaseGroup &G) {
    const size_t n = static_cast<size_t>(G.OrdG);
    // <h^k> is a proper subgroup of <h> exactly when gcd(k, ord h) > 1; such a
    // power generates no maximal cyclic subgroup. Every element is some
    // power of itself, so what stays unmarked generates a maximal one.
    std::vector<char> inside(n + 1, 0);
    for (int32_t h = 1; h <= G.OrdG; ++h) {
        const int32_t o = G.ElemOrd[static_cast<size_t>(h)];
        int32_t p = h;
        for (int32_t k = 1; k <= o; ++k) {
            if (std::gcd(k, o) > 1) inside[static_cast<size_t>(p)] = 1;
            p = G.MulTab(p, h);
        }
    }
    if (G.OrdG == 1) inside[1] = 0;  // the trivial group is its own maximal cyclic subgroup
    CycleGraph out;
    std::vector<char> listed(n + 1, 0);
    for (int32_t g = 1; g <= G.OrdG; ++g) {
        if (inside[static_cast<size_t>(g)] || listed[static_cast<size_t>(g)]) continue;
        // g is the smallest generator of its subgroup; the others are its
        // powers with exponents prime to the order.
        std::vector<int32_t> loop;
        const int32_t o = G.ElemOrd[static_cast<size_t>(g)];
        int32_t p = g;
        for (int32_t k = 1; k <= o; ++k) {
            loop.push_back(p);
            if (std::gcd(k, o) == 1) listed[static_cast<size_t>(p)] = 1;
            p = G.MulTab(p, g);
        }
        out.loops.push_back(std::move(loop));
    }
    return out;
}

CayleyGraph BuildCayleyGraph(const BaseGroup &G) {
    CayleyGraph out;
    for (size_t m = 0; m < G.GenRow.size(); ++m)
        if (G.ValidElement(G.GenRow[m])) out.generators.push_back(G.GenRow[m]);
    out.involution.assign(out.generators.size() + 1, false);
    for (size_t m = 0; m < out.generators.size(); ++m)
        out.involution[m + 1] = G.ElemOrd[static_cast<size_t>(out.generators[m])] == 2;
    out.arrows.reserve(static_cast<size_t>(G.OrdG) * out.generators.size());
    for (int32_t x = 1; x <= G.OrdG; ++x)
        for (size_t m = 0; m < out.generators.size(); ++m)
            out.arrows.push_back({x, G.MulTab(x, out.generators[m]), static_cast<int32_t>(m + 1)});
    return out;
}

}  // namespace zyk
