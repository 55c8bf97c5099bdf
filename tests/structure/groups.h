#pragma once
// Groups for the structure tests, built as task 1 builds them, and their
// elements as plain permutations for the checks that bypass the table.
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "group/analysis.h"
#include "group/closure.h"
#include "notation/cycleformat.h"
#include "testkit/fakes.h"
#include "testkit/perms.h"

namespace zyk::testing {

struct Input {
    std::string label;
    int32_t degree;
    std::vector<Perm> gens;
};

// G as task 1 leaves it, with every element as a permutation beside it.
struct Built {
    BaseGroup G;
    std::vector<Perm> perm;  // slot k: element k
    std::map<Perm, int32_t> number;

    int32_t order() const { return G.OrdG; }
};

inline std::unique_ptr<Built> build(const Input &in) {
    auto b = std::make_unique<Built>();
    std::vector<std::vector<int32_t>> keys;
    for (const Perm &g : in.gens) keys.push_back(g);
    LimitLog limits;
    b->G.PGrad = in.degree;
    const ClosureResult closure = GenerateClosure(keys, in.degree, b->G.ElemPerm, limits.handler());
    b->G.OrdG = closure.ElemCount;
    BuildElementTexts(b->G);
    AnalyseGroup(b->G, closure);
    b->perm.resize(static_cast<size_t>(b->G.OrdG) + 1);
    for (int32_t k = 1; k <= b->G.OrdG; ++k) {
        Perm p{0};
        for (int32_t i = 1; i <= in.degree; ++i) p.push_back(b->G.ElemPerm.Row(k)[i]);
        b->number[p] = k;
        b->perm[static_cast<size_t>(k)] = std::move(p);
    }
    return b;
}

inline Input symmetric(int32_t n) {
    std::vector<int32_t> all(static_cast<size_t>(n));
    std::iota(all.begin(), all.end(), 1);
    return {"S(" + std::to_string(n) + ")", n, {cycles(n, {{1, 2}}), cycles(n, {all})}};
}

inline Input alternating(int32_t n) {
    Input in{"A(" + std::to_string(n) + ")", n, {}};
    for (int32_t k = 3; k <= n; ++k) in.gens.push_back(cycles(n, {{1, 2, k}}));
    return in;
}

// The symmetries of the regular n-gon on its corners.
inline Input polygon(int32_t n) {
    std::vector<int32_t> all(static_cast<size_t>(n));
    std::iota(all.begin(), all.end(), 1);
    Perm mirror = cycles(n, {});
    for (int32_t i = 1; i <= n; ++i) mirror[static_cast<size_t>(i)] = (n + 1 - i) % n + 1;
    return {"D(" + std::to_string(n) + ")", n, {cycles(n, {all}), mirror}};
}

// The order of <gens> by a plain closure, or 0 above cap.
inline size_t orderUpTo(int32_t degree, const std::vector<Perm> &gens, size_t cap) {
    std::set<Perm> seen{cycles(degree, {})};
    std::vector<Perm> queue{cycles(degree, {})};
    for (size_t head = 0; head < queue.size(); ++head) {
        for (const Perm &g : gens) {
            Perm next = then(queue[head], g);
            if (seen.insert(next).second) {
                if (seen.size() > cap) return 0;
                queue.push_back(next);
            }
        }
    }
    return seen.size();
}

// Random groups of degree 3..8 with 2..3 generators and at most `cap` elements.
inline std::vector<Input> randomGroups(size_t count, size_t cap, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<Input> out;
    while (out.size() < count) {
        const int32_t degree = 3 + static_cast<int32_t>(rng() % 6);
        Input in{"random " + std::to_string(out.size()), degree, {}};
        for (size_t g = 0, n = 2 + rng() % 2; g < n; ++g) in.gens.push_back(randomGenerator(degree, rng));
        if (orderUpTo(degree, in.gens, cap) != 0) out.push_back(in);
    }
    return out;
}

}  // namespace zyk::testing
