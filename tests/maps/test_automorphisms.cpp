// Automorphism counts against published ones, the list of automorphisms
// checked as bijections that keep the product table, and the inner ones
// against conjugation of the permutations themselves.
#include <gtest/gtest.h>

#include "maps/automorphisms.h"
#include "maps/homomorphism.h"
#include "testkit/mapgroups.h"

namespace zyk {
namespace {

using namespace zyk::testing;

// Counts by trial the k in 1..n coprime to n. An automorphism of C(n) sends a generator to one of
// the phi(n) generators, so this is the expected order: n = 12 leaves 1, 5, 7, 11, hence 4, and n
// = 1 gives 1.
int64_t eulerPhi(int64_t n) {
    int64_t count = 0;
    for (int64_t k = 1; k <= n; ++k) count += std::gcd(k, n) == 1 ? 1 : 0;
    return count;
}

// |GL(k, 2)| = (2^k - 1)(2^k - 2)(2^k - 4)...(2^k - 2^(k-1)).
mpz_class glOrder(int32_t k) {
    // Kept in mpz_class throughout, since for k = 12 the product is far beyond 64 bits.
    mpz_class r = 1, top = 1;
    top <<= static_cast<mp_bitcnt_t>(k);
    for (int32_t i = 0; i < k; ++i) {
        mpz_class p = 1;
        p <<= static_cast<mp_bitcnt_t>(i);
        // The image of basis vector i may be anything outside the span of the earlier images,
        // which has 2^i elements. For k = 3 this gives 7 * 6 * 4 = 168.
        r *= top - p;
    }
    return r;
}

TEST(Automorphisms, CyclicGroupsHavePhiOfN) {
    for (const int32_t n : {1, 2, 3, 7, 12, 15, 16, 30}) {
        const auto G = Cyclic(n);
        const AutomorphismReport r = CountAutomorphisms(*G);
        EXPECT_TRUE(r.complete);
        EXPECT_EQ(r.order, eulerPhi(n)) << n;
        // Conjugation does nothing in a commutative group, so the identity is the only inner
        // automorphism.
        EXPECT_EQ(r.inner, 1);
    }
}

TEST(Automorphisms, ElementaryAbelianTwoGroupsHaveGL) {
    for (const int32_t k : {1, 2, 3, 5, 12}) {
        const auto G = ElementaryAbelian2(k);
        const AutomorphismReport r = CountAutomorphisms(*G);
        EXPECT_EQ(r.order, glOrder(k)) << k;
        EXPECT_EQ(r.outer, r.order);
    }
    // |GL(12, 2)|, about 6.4 * 10^42.
    EXPECT_EQ(CountAutomorphisms(*ElementaryAbelian2(12)).order.get_str(),
              "6441762292785762141878919881400879415296000");
}

TEST(Automorphisms, KnownCountsOfNonCommutativeGroups) {
    // inn is |G| divided by the order of the centre: D(4) and Q(8) have a centre of order 2, so 8
    // / 2 = 4, while the other rows have a trivial centre and inn = |G|.
    struct Case {
        const char *name;
        std::shared_ptr<BaseGroup> G;
        int64_t aut, inn;
    } cases[] = {
        {"S(3)", Symmetric(3), 6, 6},
        {"S(4)", Symmetric(4), 24, 24},
        {"S(5)", Symmetric(5), 120, 120},
        {"S(6)", Symmetric(6), 1440, 720},
        {"S(7)", Symmetric(7), 5040, 5040},
        {"A(4)", Alternating4(), 24, 12},
        {"A(5)", Alternating5(), 120, 60},
        {"D(4)", Dihedral(4), 8, 4},
        {"Q(8)", Quaternion(), 24, 4},
        {"D(5)", Dihedral(5), 20, 10},
        {"C(7) x| C(3)", Frobenius21(), 42, 21},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const AutomorphismReport r = CountAutomorphisms(*c.G);
        EXPECT_TRUE(r.complete) << r.reason;
        EXPECT_EQ(r.order, c.aut);
        EXPECT_EQ(r.inner, c.inn);
        // The division is exact in each row, e.g. 1440 / 720 = 2 for S(6) and 24 / 4 = 6 for Q(8).
        EXPECT_EQ(r.outer, c.aut / c.inn);
    }
}

// Two ways to count for commutative groups: the formula of the invariants
// and the search over generator images.
TEST(Automorphisms, CommutativeFormulaAgreesWithTheSearch) {
    const std::shared_ptr<BaseGroup> groups[] = {
        C4xC2(),
        MakeGroup(8, {{{1, 2, 3, 4}}, {{5, 6, 7, 8}}}),                  // C(4)^2: 96
        MakeGroup(12, {{{1, 2, 3}}, {{4, 5, 6, 7, 8, 9, 10, 11, 12}}}),  // C(3) x C(9)
        MakeGroup(8, {{{1, 2, 3, 4}}, {{5, 6}}, {{7, 8}}}),              // C(4) x C(2)^2
        MakeGroup(11, {{{1, 2}}, {{3, 4}}, {{5, 6, 7}}, {{8, 9, 10, 11}}}),
    };
    AutomorphismOptions bySearch;
    // Without this both counts below could come from the formula and the comparison would prove
    // nothing.
    bySearch.abelianByFormula = false;
    for (const auto &G : groups) {
        const AutomorphismReport formula = CountAutomorphisms(*G), search = CountAutomorphisms(*G, {}, bySearch);
        EXPECT_TRUE(search.complete);
        EXPECT_EQ(formula.order, search.order) << G->OrdG;
    }
    // A fixed value as well, because two agreeing methods could share an error. In C(4)^2 the
    // first generator has 12 images of order 4 and the second then 8, so 12 * 8 = 96.
    EXPECT_EQ(CountAutomorphisms(*groups[1]).order, 96);
}

TEST(Automorphisms, ListedAutomorphismsAreDistinctAndKeepTheTable) {
    for (const auto &G : {Dihedral(4), Quaternion(), Symmetric(3), C4xC2(), Alternating4()}) {
        const AutomorphismReport r = CountAutomorphisms(*G);
        // Must be fatal: front() below needs a non-empty list.
        ASSERT_EQ(mpz_class(static_cast<long>(r.list.size())), r.order);
        EXPECT_EQ(r.list.front(), generatorsOf(*G));  // the identity first
        // An automorphism is determined by its images of the generators, so distinct image vectors
        // mean distinct maps.
        std::set<std::vector<int32_t>> distinct(r.list.begin(), r.list.end());
        EXPECT_EQ(distinct.size(), r.list.size());
        for (const auto &images : r.list) {
            // Being well defined is not enough, as sending every generator to 1 also passes;
            // bijectivity is checked separately.
            const Homomorphism phi = CheckHomomorphism(*G, *G, images);
            ASSERT_TRUE(phi.wellDefined) << phi.failedRelation;
            EXPECT_TRUE(phi.bijective());
        }
    }
    // Above 1000 no list: S(7) has 5040.
    EXPECT_TRUE(CountAutomorphisms(*Symmetric(7)).list.empty());
}

TEST(Automorphisms, InnerAutomorphismIsConjugation) {
    const auto G = Symmetric(4);
    // Samples g = 1, 6, 11, 16, 21.
    for (int32_t g = 1; g <= G->OrdG; g += 5) {
        const std::vector<int32_t> map = InnerAutomorphism(*G, g);
        const Perm pg = permOf(*G, g);
        // Element numbers start at 1 and index the map directly. The side of the inverse matters:
        // swapping pg and its inverse changes the map whenever g² is not the identity.
        for (int32_t x = 1; x <= G->OrdG; ++x)
            EXPECT_EQ(map[static_cast<size_t>(x)], numberOf(*G, then(then(inverse(pg), permOf(*G, x)), pg)));
    }
}

TEST(Automorphisms, ALimitOrAStopLeavesTheCountIncomplete) {
    const auto G = Symmetric(5);
    // The callback asks for a stop at its first call.
    const AutomorphismReport stopped = CountAutomorphisms(*G, [] { return true; });
    EXPECT_FALSE(stopped.complete);
    EXPECT_FALSE(stopped.reason.empty());
    EXPECT_TRUE(stopped.list.empty());
    // Q(8) has six automorphisms up to inner ones; a tiny budget ends the search after the first.
    AutomorphismOptions tight;
    tight.budget = 1;
    const AutomorphismReport limited = CountAutomorphisms(*Quaternion(), {}, tight);
    EXPECT_FALSE(limited.complete);
    // The test depends on this German wording of the reason, so changing the message breaks it.
    EXPECT_NE(limited.reason.find("zu lange"), std::string::npos) << limited.reason;
    // A limited count must stay below the full 4 * 6 = 24.
    EXPECT_LT(limited.order, 24);
    EXPECT_TRUE(limited.list.empty());
}

}  // namespace
}  // namespace zyk
