/*
 * Turns each entry of GenRow that is a valid element of G into a cycle text, by way of its images
 * in the element table.
 */
#include "library/currentgroup.h"

namespace zyk {

GroupText CurrentGroupText(const BaseGroup &G, std::string name) {
    GroupText g;
    g.name = std::move(name);
    g.degree = G.PGrad;
    // Name and degree are already set here, so they come back even without generators.
    if (!G.Exists()) return g;
    for (const int32_t k : G.GenRow) {
        if (!G.ValidElement(k)) continue;
        Images p = IdentityImages(G.PGrad);
        for (int32_t i = 1; i <= G.PGrad; ++i) p[static_cast<size_t>(i)] = G.ElemPerm.Row(k)[i];
        g.generators.push_back(CycleText(p));
    }
    return g;
}

}  // namespace zyk
