/*
 * Turns generators written as cycles into complete groups for tests. BuildGroup does the work: it
 * converts the cycles to image arrays, generates the closure, then adds the element texts and the
 * analysis. The other builders only choose generators for a known family.
 */
#pragma once
// Groups built as task 1 builds them, from generators in cycle form.
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "group/analysis.h"
#include "group/closure.h"
#include "notation/cycleformat.h"

namespace zyk::testing {

using Cycles = std::vector<std::vector<int32_t>>;

inline std::vector<int32_t> CyclePerm(int32_t degree, const Cycles &cs) {
    std::vector<int32_t> p(static_cast<size_t>(degree) + 1);
    std::iota(p.begin(), p.end(), 0);
    // Writes images instead of multiplying, so the cycles of one generator must be disjoint. {1,
    // 2, 3} sets 1 to 2, 2 to 3 and 3 to 1.
    for (const auto &c : cs)
        for (size_t i = 0; i < c.size(); ++i) p[static_cast<size_t>(c[i])] = c[(i + 1) % c.size()];
    return p;
}

inline std::shared_ptr<BaseGroup> BuildGroup(int32_t degree, const std::vector<Cycles> &gens) {
    std::vector<std::vector<int32_t>> keys;
    for (const Cycles &g : gens) keys.push_back(CyclePerm(degree, g));
    auto G = std::make_shared<BaseGroup>();
    G->PGrad = degree;
    G->Separator = std::string(80, '-');
    const ClosureResult closure =
        GenerateClosure(keys, degree, G->ElemPerm, [](Limit limit) { return limit == Limit::Capacity; });
    // The order is stored before G goes on to the texts and the analysis.
    G->OrdG = closure.ElemCount;
    BuildElementTexts(*G);
    AnalyseGroup(*G, closure);
    return G;
}

inline std::shared_ptr<BaseGroup> Symmetric(int32_t n) {
    // The generator (1 2) needs two points, so smaller n gives the trivial group on 2 points.
    if (n < 2) return BuildGroup(2, {});
    std::vector<int32_t> all(static_cast<size_t>(n));
    std::iota(all.begin(), all.end(), 1);
    return BuildGroup(n, {{{1, 2}}, {all}});
}

inline std::shared_ptr<BaseGroup> Alternating(int32_t n) {
    std::vector<Cycles> gens;
    // The 3-cycles (1 2 k) generate A(n). Below 3 there are none, which leaves the trivial group.
    for (int32_t k = 3; k <= n; ++k) gens.push_back({{1, 2, k}});
    return BuildGroup(n, gens);
}

// The elementary abelian group of order 2^rank on 2 * rank points.
inline std::shared_ptr<BaseGroup> ElementaryAbelian2(int32_t rank) {
    std::vector<Cycles> gens;
    for (int32_t k = 0; k < rank; ++k) gens.push_back({{2 * k + 1, 2 * k + 2}});
    return BuildGroup(2 * rank, gens);
}

}  // namespace zyk::testing
