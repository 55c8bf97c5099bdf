/*
 * Counts the automorphisms of a group and lists them when there are few. An abelian group is first
 * counted by a formula on its invariants; otherwise, or when a list is wanted, a search finds one
 * automorphism for each class modulo the inner ones. Multiplying by the number of inner
 * automorphisms gives the total, and composing each find with conjugations by coset
 * representatives of the centre gives the full list. An automorphism is stored as the images of
 * G.GenRow, which determine it.
 */
#include "maps/automorphisms.h"

#include <algorithm>
#include <map>

#include "maps/profile.h"
#include "structure/subgroups.h"

namespace zyk {

namespace {

// Both arguments must be non-negative, as they are cast to unsigned.
mpz_class power(int64_t base, int64_t exponent) {
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), static_cast<unsigned long>(base), static_cast<unsigned long>(exponent));
    return r;
}

// Left cosets of the centre, one element each: conjugation by them gives
// every inner automorphism once.
std::vector<int32_t> centreTransversal(const BaseGroup &G, const std::vector<int32_t> &centre) {
    std::vector<char> seen(static_cast<size_t>(G.OrdG) + 1, 0);
    std::vector<int32_t> t;
    for (int32_t x = 1; x <= G.OrdG; ++x) {
        if (seen[static_cast<size_t>(x)]) continue;
        t.push_back(x);
        // Marks the whole coset of x, so the next unmarked element starts a new one. The result
        // has |G| / |Z(G)| entries.
        for (const int32_t z : centre) seen[static_cast<size_t>(G.MulTab.Row(x)[z])] = 1;
    }
    return t;
}

std::vector<int32_t> generatorImages(const BaseGroup &G, const std::vector<int32_t> &map) {
    std::vector<int32_t> r;
    for (const int32_t g : G.GenRow) r.push_back(map[static_cast<size_t>(g)]);
    return r;
}

void sortList(std::vector<std::vector<int32_t>> &list, const std::vector<int32_t> &identity) {
    std::sort(list.begin(), list.end(), [&](const auto &a, const auto &b) {
        // The identity goes first even where its numbers are not the smallest; the rest is in
        // lexicographic order.
        if ((a == identity) != (b == identity)) return a == identity;
        return a < b;
    });
}

}  // namespace

// For one prime p and exponents e_1 <= ... <= e_n, with d_k the last and c_k
// the first place holding e_k (Hillar and Rhea, Automorphisms of finite
// abelian groups, 2007):
//   prod_k (p^d_k - p^(k-1)) * prod_j (p^e_j)^(n - d_j) * prod_i (p^(e_i - 1))^(n - c_i + 1).
mpz_class AbelianAutomorphismCount(const std::vector<int32_t> &primePowers) {
    std::map<int64_t, std::vector<int64_t>> exponents;
    for (const int32_t q : primePowers) {
        if (q <= 1) continue;
        // The smallest divisor above 1 is the prime, provided q is a prime power: 8 gives p = 2
        // and e = 3. Entries of 1 add nothing and were skipped.
        int64_t p = 2;
        while (q % p != 0) ++p;
        int64_t e = 0;
        for (int64_t v = q; v > 1; v /= p) ++e;
        exponents[p].push_back(e);
    }
    mpz_class total = 1;
    for (auto &[p, e] : exponents) {
        std::sort(e.begin(), e.end());
        const int64_t n = static_cast<int64_t>(e.size());
        // For C(2) × C(4) the exponents are 1, 2. Place 1 gives (2 - 1) · 2 · 1 = 2 and place 2
        // gives (4 - 2) · 1 · 2 = 4, so 8 automorphisms in all. Since k counts from 1, e[d] is the
        // entry after place d and e[c - 2] the one before place c.
        for (int64_t k = 1; k <= n; ++k) {
            const int64_t ek = e[static_cast<size_t>(k - 1)];
            int64_t d = k, c = k;
            while (d < n && e[static_cast<size_t>(d)] == ek) ++d;
            while (c > 1 && e[static_cast<size_t>(c - 2)] == ek) --c;
            total *= power(p, d) - power(p, k - 1);
            total *= power(p, ek * (n - d));
            total *= power(p, (ek - 1) * (n - c + 1));
        }
    }
    return total;
}

std::vector<int32_t> InnerAutomorphism(const BaseGroup &G, int32_t g) {
    std::vector<int32_t> r(static_cast<size_t>(G.OrdG) + 1, 0);
    for (int32_t x = 1; x <= G.OrdG; ++x) r[static_cast<size_t>(x)] = Conj(G, x, g);
    return r;
}

AutomorphismReport CountAutomorphisms(const BaseGroup &G, const Progress &progress,
                                      const AutomorphismOptions &options) {
    AutomorphismReport r;
    // Without a group the counts stay 0 although complete remains true.
    if (!G.Exists()) return r;
    const std::vector<int32_t> identity = generatorImages(G, [&] {
        std::vector<int32_t> id(static_cast<size_t>(G.OrdG) + 1);
        for (size_t x = 0; x < id.size(); ++x) id[x] = static_cast<int32_t>(x);
        return id;
    }());
    const std::vector<int32_t> centre = Centre(G, WholeGroup(G)).elements;
    r.inner = G.OrdG / static_cast<int32_t>(centre.size());
    const bool abelian = static_cast<int32_t>(centre.size()) == G.OrdG;

    if (abelian && options.abelianByFormula) {
        r.order = AbelianAutomorphismCount(AbelianInvariants(G, WholeGroup(G)));
        r.outer = r.order;
        // A small count goes on to the search, because the formula yields no maps for the list.
        if (r.order > options.listUpTo) return r;
    }
    // Each leaf is one automorphism up to inner ones, which act freely on
    // the automorphisms: |Aut| = leaves * |Inn|.
    GroupProfile pG = ProfileOne(G);
    MapSearch search(pG, pG, ChooseGenerators(pG));
    std::vector<std::vector<int32_t>> leaves;
    const int64_t keepUpTo = options.listUpTo;  // leaves kept for the list, each worth |Inn| automorphisms
    const MapSearch::End end = search.Run(
        [&](const std::vector<int32_t> &map) {
            // Keeps just enough leaves. With 24 inner automorphisms and a limit of 1000, up to 42
            // are stored; a total within the limit has at most 41, so none is missing from the
            // list, while memory stays bounded for large groups.
            if (static_cast<int64_t>(leaves.size()) * r.inner.get_si() < keepUpTo + 1) leaves.push_back(map);
            return true;
        },
        progress, options.budget);
    r.outer = search.leaves();
    r.order = r.outer * r.inner;
    // The list stays empty here, as the leaves found so far would give only part of it.
    if (end != MapSearch::End::Finished) {
        r.complete = false;
        r.reason = end == MapSearch::End::Stopped
                       ? "Die Zählung wurde abgebrochen; bis dahin " + r.order.get_str() + " Automorphismen."
                       : "Die Zählung wurde nach " + r.order.get_str() +
                             " Automorphismen beendet, weil sie sonst zu lange dauern würde; |Aut(G)| ist "
                             "mindestens so groß.";
        return r;
    }
    if (r.order > options.listUpTo) return r;
    const std::vector<int32_t> transversal = centreTransversal(G, centre);
    for (const std::vector<int32_t> &map : leaves) {
        for (const int32_t t : transversal) {
            std::vector<int32_t> images;
            // First the leaf, then conjugation by t. Different pairs give different automorphisms,
            // so no duplicates need removing: S(4) has one leaf and 24 representatives, hence 24
            // entries.
            for (const int32_t g : G.GenRow) images.push_back(Conj(G, map[static_cast<size_t>(g)], t));
            r.list.push_back(std::move(images));
        }
    }
    sortList(r.list, identity);
    return r;
}

}  // namespace zyk
