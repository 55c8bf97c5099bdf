#include "pictures/cosetorder.h"

#include "subgroup/cosets.h"

namespace zyk {

CosetOrder OrderByCosets(const BaseGroup &G, const std::vector<int32_t> &UGElem, int32_t OrdUG) {
    CosetOrder out;
    out.OrdUG = OrdUG;
    // The coset listing's construction gives the labels and the verdict; for a
    // subgroup that is not normal it stops early, so the rest is built here
    // the same way: the smallest element not yet placed starts the next coset.
    const CosetResult built = BuildCosets(G, UGElem, OrdUG);
    out.normal = built.IsNormal;
    out.index = built.OrdFaG;
    out.order.reserve(static_cast<size_t>(G.OrdG));
    out.cosetOf.assign(static_cast<size_t>(G.OrdG) + 1, 0);
    out.labels.assign(static_cast<size_t>(out.index) + 1, 0);
    auto place = [&](int32_t c, int32_t x) {
        out.order.push_back(x);
        out.cosetOf[static_cast<size_t>(x)] = c;
    };
    for (int32_t c = 1; c <= built.builtRows; ++c) {
        const int32_t *row = built.CosetTab[static_cast<size_t>(c)];
        out.labels[static_cast<size_t>(c)] = row[1];
        for (int32_t k = 1; k <= OrdUG; ++k) place(c, row[k]);
    }
    int32_t rep = 2;
    for (int32_t c = built.builtRows + 1; c <= out.index; ++c) {
        while (out.cosetOf[static_cast<size_t>(rep)] != 0) ++rep;
        out.labels[static_cast<size_t>(c)] = rep;
        for (int32_t k = 1; k <= OrdUG; ++k) place(c, G.MulTab(rep, UGElem[static_cast<size_t>(k)]));
    }
    return out;
}

}  // namespace zyk
