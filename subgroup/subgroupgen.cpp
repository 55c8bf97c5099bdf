/*
 * Closes a set of generators under multiplication and counts the centre of the result. Generators
 * enter one by one: the powers of each multiply the list so far, and whatever is new multiplies
 * the list in the next round, until a round adds nothing. Lists count from 1, with a filler in
 * slot 0 and the identity as member 1.
 */
#include "subgroup/subgroupgen.h"

namespace zyk {

namespace {

bool generatorsCommute(const BaseGroup &G, const std::vector<int32_t> &EUG) {
    for (size_t i = 1; i < EUG.size(); ++i)
        for (size_t j = i + 1; j < EUG.size(); ++j)
            if (G.MulTab(EUG[i], EUG[j]) != G.MulTab(EUG[j], EUG[i])) return false;
    return true;
}

}  // namespace

SubgroupResult GenerateSubgroup(const BaseGroup &G, const std::vector<int32_t> &EUG) {
    SubgroupResult r;
    // Generators that commute pairwise give a commutative UG, so p·u alone is enough; otherwise
    // u·p is formed as well.
    r.KommUG = generatorsCommute(G, EUG);
    const bool bothSides = !r.KommUG;
    const int32_t half = G.OrdG / 2;
    r.UGList.assign(1, 0);
    r.UGList.push_back(1);
    std::vector<uint8_t> member(static_cast<size_t>(G.OrdG) + 1, 0);
    member[1] = 1;

    std::vector<int32_t> multipliers;  // 1-based; slot 1 is the identity and never used
    std::vector<int32_t> appended;
    auto add = [&](int32_t x) {
        if (member[static_cast<size_t>(x)]) return;
        member[static_cast<size_t>(x)] = 1;
        r.UGList.push_back(x);
        appended.push_back(x);
    };

    for (size_t i = 1; i < EUG.size(); ++i) {
        const int32_t g = EUG[i];
        const int32_t order = G.ElemOrd[static_cast<size_t>(g)];
        multipliers.assign(1, 0);
        multipliers.push_back(1);
        for (int32_t k = 2; k <= order; ++k) multipliers.push_back(G.MulTab(multipliers.back(), g));

        for (;;) {
            appended.clear();
            for (size_t a = 2; a < multipliers.size(); ++a) {
                const int32_t p = multipliers[a];
                // Fixed before the pass, because add() lengthens the list. What joins now becomes
                // a multiplier in the next round and meets the list then.
                const size_t bound = r.UGList.size() - 1;
                for (size_t b = 1; b <= bound; ++b) {
                    const int32_t u = r.UGList[b];
                    add(G.MulTab(p, u));
                    if (bothSides) add(G.MulTab(u, p));
                }
            }
            // A proper subgroup has at most half of G's elements: with OrdG = 6, four members
            // already mean UG = G. The list may then be shorter than G.
            if (static_cast<int32_t>(r.UGList.size() - 1) > half) {
                r.wholeGroup = true;
                break;
            }
            if (appended.empty()) break;
            multipliers.assign(1, 0);
            multipliers.push_back(1);
            multipliers.insert(multipliers.end(), appended.begin(), appended.end());
        }
    }
    r.OrdUG = static_cast<int32_t>(r.UGList.size() - 1);
    return r;
}

int32_t UGCentreOrder(const BaseGroup &G, const std::vector<int32_t> &UGElem, int32_t OrdUG,
                      const std::vector<int32_t> &EUG) {
    // The identity is counted here. An x that commutes with each generator commutes with all their
    // products, so the other members need no test.
    int32_t count = 1;
    for (int32_t e = 2; e <= OrdUG; ++e) {
        const int32_t x = UGElem[static_cast<size_t>(e)];
        bool central = true;
        for (size_t i = 1; i < EUG.size() && central; ++i) central = G.MulTab(x, EUG[i]) == G.MulTab(EUG[i], x);
        if (central) ++count;
    }
    return count;
}

}  // namespace zyk
