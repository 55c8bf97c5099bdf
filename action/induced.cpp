#include "action/induced.h"

#include <algorithm>
#include <functional>

#include "action/orbits.h"
#include "notation/cycleformat.h"

namespace zyk {

namespace {

int64_t binomial(int64_t n, int64_t k) {
    if (k < 0 || k > n) return 0;
    int64_t b = 1;
    for (int64_t i = 1; i <= k; ++i) b = b * (n - k + i) / i;
    return b;
}

bool isIdentity(const BaseGroup &G, int32_t g) {
    for (int32_t p = 1; p <= G.PGrad; ++p)
        if (PointImage(G, g, p) != p) return false;
    return true;
}

// The generators whose images are handed on; the trivial group gets the
// identity, so that there is always one to type.
std::vector<int32_t> generatorsToShow(const BaseGroup &G) {
    if (G.GenRow.empty()) return {1};
    return G.GenRow;
}

// False when stopped.
bool finish(InducedAction &a, const BaseGroup &G, const std::function<std::vector<int32_t>(int32_t)> &permutation,
            const Progress &stop) {
    a.generators = generatorsToShow(G);
    for (const int32_t g : a.generators) {
        if (stop.Stopped()) return false;
        a.generatorImages.push_back(permutation(g));
        a.generatorTexts.push_back(PermutationText(a.generatorImages.back()));
    }
    a.imageOrder = a.kernel.empty() ? 0 : G.OrdG / static_cast<int64_t>(a.kernel.size());
    return !stop.Stopped();
}

}  // namespace

std::string PermutationText(const std::vector<int32_t> &images) {
    std::vector<int32_t> scratch = images;
    std::string text = FormatHPD(scratch, static_cast<int32_t>(images.size()) - 1);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

CosetAction ActionOnCosets(const BaseGroup &G, const std::vector<int32_t> &subgroup, const Progress &stop) {
    CosetAction a;
    // Labelled as task 3 labels them: each new coset by its smallest element.
    a.cosetOf.assign(static_cast<size_t>(G.OrdG) + 1, 0);
    a.labels.assign(1, 0);
    for (int32_t r = 1; r <= G.OrdG; ++r) {
        if (a.cosetOf[static_cast<size_t>(r)] != 0) continue;
        if (stop.Stopped()) return CosetAction{};
        a.labels.push_back(r);
        ++a.degree;
        for (const int32_t u : subgroup) a.cosetOf[static_cast<size_t>(G.MulTab(r, u))] = a.degree;
    }
    for (int32_t g = 1; g <= G.OrdG; ++g) {
        if (stop.Stopped()) return CosetAction{};
        const int32_t inv = G.ElemInv[static_cast<size_t>(g)];
        bool trivial = true;
        for (int32_t c = 1; c <= a.degree && trivial; ++c)
            trivial = a.cosetOf[static_cast<size_t>(G.MulTab(inv, a.labels[static_cast<size_t>(c)]))] == c;
        if (trivial) a.kernel.push_back(g);
    }
    if (!finish(
            a, G, [&](int32_t g) { return CosetPermutation(G, a, g); }, stop))
        return CosetAction{};
    return a;
}

CosetAction ActionOnCosets(const MadeSubgroup &UG) { return ActionOnCosets(*UG.G, UG.Members()); }

std::vector<int32_t> CosetPermutation(const BaseGroup &G, const CosetAction &action, int32_t g) {
    std::vector<int32_t> images(static_cast<size_t>(action.degree) + 1, 0);
    const int32_t inv = G.ElemInv[static_cast<size_t>(g)];
    for (int32_t c = 1; c <= action.degree; ++c)
        images[static_cast<size_t>(c)] =
            action.cosetOf[static_cast<size_t>(G.MulTab(inv, action.labels[static_cast<size_t>(c)]))];
    return images;
}

int32_t SubsetNumber(int32_t n, const std::vector<int32_t> &subset) {
    // Before the subsets starting at s come C(n, k) - C(n - s + 1, k) others;
    // the rest is the same count among the points after s.
    int64_t number = 1;
    int64_t size = static_cast<int64_t>(subset.size()), offset = 0, left = n;
    for (const int32_t s : subset) {
        const int64_t t = s - offset;
        number += binomial(left, size) - binomial(left - t + 1, size);
        left -= t;
        offset = s;
        --size;
    }
    return static_cast<int32_t>(number);
}

std::vector<int32_t> SubsetPermutation(const BaseGroup &G, const SubsetAction &action, int32_t g,
                                       const Progress &stop) {
    std::vector<int32_t> images(static_cast<size_t>(action.degree) + 1, 0);
    std::vector<int32_t> moved;
    for (size_t i = 0; i < action.subsets.size(); ++i) {
        // 156849 subsets for k = 3 on 99 points: ask now and then, not once per image.
        if (stop.CanStop() && i % 4096 == 0 && stop.Stopped()) return images;
        moved.clear();
        for (const int32_t s : action.subsets[i]) moved.push_back(PointImage(G, g, s));
        std::sort(moved.begin(), moved.end());
        images[i + 1] = SubsetNumber(G.PGrad, moved);
    }
    return images;
}

SubsetAction ActionOnSubsets(const BaseGroup &G, int32_t k, const Progress &stop) {
    SubsetAction a;
    const int32_t n = G.PGrad;
    if (k < 1 || k > 3 || k > n) return a;
    a.k = k;
    std::vector<int32_t> s(static_cast<size_t>(k));
    for (int32_t i = 0; i < k; ++i) s[static_cast<size_t>(i)] = i + 1;
    while (true) {
        if (stop.CanStop() && a.subsets.size() % 4096 == 0 && stop.Stopped()) return SubsetAction{};
        a.subsets.push_back(s);
        // The next subset: raise the last entry that can still rise.
        int32_t i = k - 1;
        while (i >= 0 && s[static_cast<size_t>(i)] == n - k + 1 + i) --i;
        if (i < 0) break;
        ++s[static_cast<size_t>(i)];
        for (int32_t j = i + 1; j < k; ++j) s[static_cast<size_t>(j)] = s[static_cast<size_t>(j - 1)] + 1;
    }
    a.degree = static_cast<int32_t>(a.subsets.size());
    // Fewer points than n in a subset: a point g moves, p to q, lies in some
    // subset without q, which g moves. So only the identity acts trivially,
    // unless k = n and there is a single subset.
    for (int32_t g = 1; g <= G.OrdG; ++g)
        if (k == n || isIdentity(G, g)) a.kernel.push_back(g);
    if (!finish(
            a, G, [&](int32_t g) { return SubsetPermutation(G, a, g, stop); }, stop))
        return SubsetAction{};
    return a;
}

}  // namespace zyk
