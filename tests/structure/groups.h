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
#include "support/fakes.h"

namespace zyk::testing {

using Perm = std::vector<int32_t>;  // slot 0 unused

inline Perm cycles(int32_t degree, const std::vector<std::vector<int32_t>> &cs) {
    Perm p(static_cast<size_t>(degree) + 1);
    std::iota(p.begin(), p.end(), 0);
    for (const auto &c : cs)
        for (size_t i = 0; i < c.size(); ++i) p[static_cast<size_t>(c[i])] = c[(i + 1) % c.size()];
    return p;
}

// "a then b".
inline Perm then(const Perm &a, const Perm &b) {
    Perm c(a.size());
    for (size_t p = 1; p < a.size(); ++p) c[p] = b[static_cast<size_t>(a[p])];
    return c;
}

inline Perm inverse(const Perm &a) {
    Perm c(a.size());
    for (size_t p = 1; p < a.size(); ++p) c[static_cast<size_t>(a[p])] = static_cast<int32_t>(p);
    return c;
}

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

// A random permutation from one of several families, so that random groups
// are not almost all symmetric or alternating.
inline Perm randomGenerator(int32_t degree, std::mt19937 &rng) {
    auto pick = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
    Perm p = cycles(degree, {});
    switch (pick(4)) {
    case 0: std::shuffle(p.begin() + 1, p.end(), rng); break;
    case 1: {
        const int32_t a = 1 + pick(degree), b = 1 + pick(degree), c = 1 + pick(degree);
        if (a != b && b != c && a != c && pick(2) == 0)
            p = cycles(degree, {{a, b, c}});
        else
            std::swap(p[static_cast<size_t>(a)], p[static_cast<size_t>(b)]);
        break;
    }
    case 2: {  // keeps the blocks {1..k}, {k+1..2k}, ...
        const int32_t k = 2 + pick(2);
        const int32_t blocks = degree / k;
        std::vector<int32_t> blockImage(static_cast<size_t>(blocks));
        std::iota(blockImage.begin(), blockImage.end(), 0);
        std::shuffle(blockImage.begin(), blockImage.end(), rng);
        for (int32_t b = 0; b < blocks; ++b) {
            std::vector<int32_t> inside(static_cast<size_t>(k));
            std::iota(inside.begin(), inside.end(), 0);
            std::shuffle(inside.begin(), inside.end(), rng);
            for (int32_t i = 0; i < k; ++i)
                p[static_cast<size_t>(b * k + i + 1)] =
                    blockImage[static_cast<size_t>(b)] * k + inside[static_cast<size_t>(i)] + 1;
        }
        break;
    }
    default: {  // moves only a few points
        const int32_t support = std::min(degree, 2 + pick(5));
        std::vector<int32_t> points(static_cast<size_t>(degree));
        std::iota(points.begin(), points.end(), 1);
        std::shuffle(points.begin(), points.end(), rng);
        points.resize(static_cast<size_t>(support));
        std::vector<int32_t> images = points;
        std::shuffle(images.begin(), images.end(), rng);
        for (size_t i = 0; i < points.size(); ++i) p[static_cast<size_t>(points[i])] = images[i];
        break;
    }
    }
    return p;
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
