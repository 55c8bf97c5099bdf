#pragma once
// Groups built the way task 1 builds G, from generators in cycle form, for
// the tests of what is computed from a finished G.
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "group/analysis.h"
#include "group/closure.h"
#include "group/workspace.h"
#include "notation/cycleformat.h"

namespace zyk::testing {

using Cycles = std::vector<std::vector<int32_t>>;

inline std::vector<int32_t> CyclesToImages(int32_t degree, const Cycles &cs) {
    std::vector<int32_t> p(static_cast<size_t>(degree) + 1);
    std::iota(p.begin(), p.end(), 0);
    for (const auto &c : cs)
        for (size_t i = 0; i < c.size(); ++i) p[static_cast<size_t>(c[i])] = c[(i + 1) % c.size()];
    return p;
}

inline std::shared_ptr<BaseGroup> MakeGroup(int32_t degree, const std::vector<Cycles> &gens) {
    auto G = std::make_shared<BaseGroup>();
    G->PGrad = degree;
    G->Separator = std::string(80, '-');
    std::vector<std::vector<int32_t>> keys;
    for (const Cycles &g : gens) keys.push_back(CyclesToImages(degree, g));
    const ClosureResult closure =
        GenerateClosure(keys, degree, G->ElemPerm, [](Limit limit) { return limit == Limit::Capacity; });
    G->OrdG = closure.ElemCount;
    BuildElementTexts(*G);
    AnalyseGroup(*G, closure);
    return G;
}

inline Cycles FullCycle(int32_t n) {
    std::vector<int32_t> c(static_cast<size_t>(n));
    std::iota(c.begin(), c.end(), 1);
    return {c};
}

// The groups the pictures are judged by.
inline std::shared_ptr<BaseGroup> Cyclic(int32_t n) { return MakeGroup(n, {FullCycle(n)}); }
inline std::shared_ptr<BaseGroup> Dihedral(int32_t n) {
    Cycles flip;
    for (int32_t i = 1; i < n + 1 - i; ++i) flip.push_back({i, n + 1 - i});
    return MakeGroup(n, {FullCycle(n), flip});
}
inline std::shared_ptr<BaseGroup> Symmetric(int32_t n) {
    if (n < 2) return MakeGroup(2, {});
    return MakeGroup(n, {FullCycle(n), {{1, 2}}});
}
inline std::shared_ptr<BaseGroup> Alternating(int32_t n) {
    std::vector<Cycles> gens;
    for (int32_t k = 3; k <= n; ++k) gens.push_back({{1, 2, k}});
    return MakeGroup(n, gens);
}
inline std::shared_ptr<BaseGroup> Alternating4() { return MakeGroup(4, {{{1, 2, 3}}, {{2, 3, 4}}}); }
inline std::shared_ptr<BaseGroup> Alternating5() { return MakeGroup(5, {{{1, 2, 3, 4, 5}}, {{1, 2, 3}}}); }
// The quaternions acting on themselves: i and j as permutations of 8 points.
inline std::shared_ptr<BaseGroup> Quaternion() {
    return MakeGroup(8, {{{1, 2, 3, 4}, {5, 6, 7, 8}}, {{1, 5, 3, 7}, {2, 8, 4, 6}}});
}

// The elementary abelian group of order 2^rank on 2 * rank points.
inline std::shared_ptr<BaseGroup> ElementaryAbelian2(int32_t rank) {
    std::vector<Cycles> gens;
    for (int32_t k = 0; k < rank; ++k) gens.push_back({{2 * k + 1, 2 * k + 2}});
    return MakeGroup(2 * rank, gens);
}

}  // namespace zyk::testing
