#include "structure/sylow.h"

#include <algorithm>

#include "structure/decomposition.h"
#include "structure/naming.h"
#include "structure/primes.h"

namespace zyk {

namespace {

int32_t ord(const BaseGroup &G, int32_t x) { return G.ElemOrd[static_cast<size_t>(x)]; }

bool isPowerOf(int64_t n, int64_t p) {
    while (n % p == 0) n /= p;
    return n == 1;
}

// A Sylow p-subgroup: a p-group P grows by an element of p-power order
// that normalises it and lies outside; while p divides |N_H(P) : P| such
// an element exists (Cauchy in N_H(P)/P).
Subgroup sylow(const BaseGroup &G, const Subgroup &H, int32_t p, int32_t full) {
    Subgroup P = TrivialSubgroup(G);
    while (P.order() < full) {
        const Subgroup N = Normaliser(G, H, P);
        int32_t pick = 0;
        for (int32_t x : N.elements) {
            if (!P.contains(x) && isPowerOf(ord(G, x), p)) {
                pick = x;
                break;
            }
        }
        if (pick == 0) break;
        std::vector<int32_t> gens = P.generators;
        gens.push_back(pick);
        P = Generated(G, gens);
    }
    return P;
}

// A maximal normal subgroup of K, for K not soluble: among the normal
// subgroups met as normal closures of single classes and their joins, one
// that no other contains. A perfect K of our range has few of them.
Subgroup maximalNormal(const BaseGroup &G, const Subgroup &K) {
    std::vector<Subgroup> normals{TrivialSubgroup(G)};
    auto add = [&](Subgroup N) {
        if (N.order() == K.order()) return;
        for (const Subgroup &M : normals)
            if (M.order() == N.order() && M.members == N.members) return;
        normals.push_back(std::move(N));
    };
    for (const ConjugacyClass &c : ConjugacyClasses(G, K))
        if (c.rep != 1) add(NormalClosure(G, K, {c.rep}));
    for (size_t i = 0; i < normals.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            SubgroupBuilder b(G);
            for (int32_t g : normals[i].generators) b.add(g);
            for (int32_t g : normals[j].generators) b.add(g);
            add(b.take());
        }
    }
    return *std::max_element(normals.begin(), normals.end(),
                             [](const Subgroup &a, const Subgroup &b) { return a.order() < b.order(); });
}

// The name of the simple group K/M, proved on K itself when M is trivial and
// on the factor group otherwise; by its order when the proof was stopped.
std::string simpleFactorName(const BaseGroup &G, const Subgroup &K, const Subgroup &M, const Progress &stop) {
    std::string name;
    if (M.order() == 1) {
        name = NameGroup(G, K, nullptr, stop).shown();
    } else {
        std::vector<int32_t> cosetOf;
        const BaseGroup Q = FactorGroup(G, K, M, cosetOf);
        name = NameGroup(Q, WholeGroup(Q), nullptr, stop).shown();
    }
    return name.empty() ? SimpleGroupName(K.order() / M.order()) : name;
}

}  // namespace

std::vector<SylowSubgroup> SylowSubgroups(const BaseGroup &G, const Subgroup &H, const Progress &stop) {
    std::vector<SylowSubgroup> out;
    for (int32_t p : PrimeDivisors(H.order())) {
        if (stop.Stopped()) break;
        SylowSubgroup s;
        s.p = p;
        for (int32_t m = H.order(); m % p == 0; m /= p) s.order *= p;
        const Subgroup P = sylow(G, H, p, s.order);
        s.count = H.order() / Normaliser(G, H, P).order();
        s.members = P.elements;
        s.generators = P.generators;
        s.name = NameGroup(G, P, nullptr, stop).shown();
        out.push_back(std::move(s));
    }
    return out;
}

CompositionSeries ComposeSeries(const BaseGroup &G, const Subgroup &H, const Progress &stop) {
    CompositionSeries series;
    // The derived series cuts H into abelian layers down to its perfect
    // core; every subgroup between two layers is normal in the upper one.
    const std::vector<Subgroup> derived = DerivedSeries(G, H);
    for (size_t i = 0; i + 1 < derived.size(); ++i) {
        if (stop.Stopped()) return series;
        const Subgroup &upper = derived[i];
        // Up from the lower layer: add y^(k/p) for the first y outside,
        // y^k the first power inside, p a prime of k: one step of index p.
        std::vector<Subgroup> chain{derived[i + 1]};
        while (chain.back().order() < upper.order()) {
            const Subgroup &cur = chain.back();
            int32_t y = 0;
            for (int32_t x : upper.elements) {
                if (!cur.contains(x)) {
                    y = x;
                    break;
                }
            }
            int32_t k = 1;
            for (int32_t z = y; !cur.contains(z); z = Mul(G, z, y)) ++k;
            int32_t p = 2;
            while (k % p != 0) ++p;
            std::vector<int32_t> gens = cur.generators;
            gens.push_back(Power(G, y, k / p));
            chain.push_back(Generated(G, gens));
        }
        for (size_t j = chain.size() - 1; j > 0; --j) {
            series.terms.push_back(chain[j]);
            series.factors.push_back(SimpleGroupName(chain[j].order() / chain[j - 1].order()));
        }
    }
    const Subgroup &core = derived.back();
    if (core.order() == 1) {
        series.terms.push_back(core);
        return series;
    }
    // A perfect core: a maximal normal subgroup, and the series of that.
    const Subgroup M = maximalNormal(G, core);
    series.terms.push_back(core);
    series.factors.push_back(simpleFactorName(G, core, M, stop));
    CompositionSeries below = ComposeSeries(G, M, stop);
    series.terms.insert(series.terms.end(), below.terms.begin(), below.terms.end());
    series.factors.insert(series.factors.end(), below.factors.begin(), below.factors.end());
    return series;
}

}  // namespace zyk
