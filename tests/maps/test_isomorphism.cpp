// Isomorphism of two numbered groups: a map found is checked as a bijection
// that keeps the product table; pairs of equal order that are known to be
// different are told apart.
#include <gtest/gtest.h>

#include "maps/homomorphism.h"
#include "maps/isomorphism.h"
#include "testkit/mapgroups.h"

namespace zyk {
namespace {

using namespace zyk::testing;

void expectIsomorphism(const BaseGroup &G, const BaseGroup &H, const IsomorphismResult &r) {
    ASSERT_TRUE(r.isomorphic) << r.reason;
    ASSERT_EQ(r.map.size(), static_cast<size_t>(G.OrdG) + 1);
    std::set<int32_t> values(r.map.begin() + 1, r.map.end());
    EXPECT_EQ(values.size(), static_cast<size_t>(H.OrdG));
    EXPECT_TRUE(values.count(0) == 0);
    for (int32_t x = 1; x <= G.OrdG; ++x)
        for (int32_t y = 1; y <= G.OrdG; ++y)
            ASSERT_EQ(r.map[static_cast<size_t>(mulIn(G, x, y))],
                      mulIn(H, r.map[static_cast<size_t>(x)], r.map[static_cast<size_t>(y)]));
    // The images of G's own generators define the same map.
    const Homomorphism phi = CheckHomomorphism(G, H, r.images);
    ASSERT_TRUE(phi.wellDefined);
    EXPECT_TRUE(phi.bijective());
    EXPECT_EQ(phi.map, r.map);
}

TEST(Isomorphism, DifferentPresentationsOfOneGroup) {
    struct Case {
        const char *name;
        std::shared_ptr<BaseGroup> G, H;
    } cases[] = {
        {"S(4) and the cube's rotations", Symmetric(4), CubeRotations()},
        {"D(6) and S(3) x C(2)", Dihedral(6), S3xC2()},
        {"A(4) and PSL(2,3)", Alternating4(), Psl23()},
        {"C(6) and C(3) x C(2)", Cyclic(6), MakeGroup(5, {{{1, 2, 3}}, {{4, 5}}})},
        {"C(2)^4 renamed", ElementaryAbelian2(4), Relabelled(*ElementaryAbelian2(4), 3)},
        {"A(5) renamed", Alternating5(), Relabelled(*Alternating5(), 5)},
        {"C(4) x| C(4) renamed", C4semiC4(), Relabelled(*C4semiC4(), 7)},
        {"trivial", Cyclic(1), MakeGroup(3, {})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectIsomorphism(*c.G, *c.H, TestIsomorphism(*c.G, *c.H));
        expectIsomorphism(*c.H, *c.G, TestIsomorphism(*c.H, *c.G));
    }
}

TEST(Isomorphism, KnownDifferentGroupsOfEqualOrder) {
    struct Case {
        const char *name;
        std::shared_ptr<BaseGroup> G, H;
        const char *part;  // of the reason
    } cases[] = {
        {"C(4) x C(2) and Q(8)", C4xC2(), Quaternion(), "kommutativ"},
        {"D(4) and Q(8)", Dihedral(4), Quaternion(), "Ordnung 2"},
        {"C(21) and C(7) x| C(3)", Cyclic(21), Frobenius21(), "kommutativ"},
        {"A(4) and D(6)", Alternating4(), Dihedral(6), "Ordnung"},
        {"S(4) and C(2) x A(4)", Symmetric(4), MakeGroup(6, {{{1, 2, 3}}, {{2, 3, 4}}, {{5, 6}}}), "Ordnung"},
        // Equally many elements of each order (1, 3, 12), both not commutative.
        {"C(4) x| C(4) and C(2) x Q(8)", C4semiC4(),
         MakeGroup(10, {{{1, 2, 3, 4}, {5, 6, 7, 8}}, {{1, 5, 3, 7}, {2, 8, 4, 6}}, {{9, 10}}}), "G/G'"},
        {"orders 6 and 8", Cyclic(6), Cyclic(8), "|G| = 6, |H| = 8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const IsomorphismResult r = TestIsomorphism(*c.G, *c.H);
        EXPECT_FALSE(r.isomorphic);
        EXPECT_TRUE(r.complete);
        EXPECT_TRUE(r.images.empty());
        EXPECT_NE(r.reason.find(c.part), std::string::npos) << r.reason;
    }
}

// Two groups of order 256 that agree in every invariant the program
// compares; only the search over generator images tells them apart. The
// witness here: in the first every commutator has order at most 2, in the
// second some have order 4, counted on the permutations themselves.
TEST(Isomorphism, TheSearchAloneTellsApartGroupsOfEqualInvariants) {
    const std::vector<Cycles> a = {{{1, 7, 4, 6, 2, 8, 3, 5}, {9, 15, 11, 13, 10, 16, 12, 14}},
                                   {{1, 13, 8, 9, 3, 15, 5, 11, 2, 14, 7, 10, 4, 16, 6, 12}}};
    const std::vector<Cycles> b = {{{1, 11, 7, 15, 3, 9, 6, 13, 2, 12, 8, 16, 4, 10, 5, 14}},
                                   {{1, 7, 4, 6, 2, 8, 3, 5}, {9, 15, 11, 13, 10, 16, 12, 14}}};
    auto commutatorsOfOrder4 = [](const std::vector<Cycles> &gens) {
        std::vector<Perm> ps;
        for (const Cycles &g : gens) ps.push_back(cycles(16, g));
        const std::set<Perm> all = closure(ps, 16);
        EXPECT_EQ(all.size(), 256U);
        int64_t count = 0;
        for (const Perm &x : all)
            for (const Perm &y : all)
                if (orderOf(then(then(inverse(x), inverse(y)), then(x, y))) == 4) ++count;
        return count;
    };
    ASSERT_EQ(commutatorsOfOrder4(a), 0);
    ASSERT_GT(commutatorsOfOrder4(b), 0);

    const auto G = MakeGroup(16, a), H = MakeGroup(16, b);
    const IsomorphismResult r = TestIsomorphism(*G, *H);
    EXPECT_FALSE(r.isomorphic);
    EXPECT_TRUE(r.complete);
    EXPECT_NE(r.reason.find("Alle Invarianten stimmen überein"), std::string::npos) << r.reason;
    // Each is isomorphic to a renamed copy of itself: the search does find maps here.
    expectIsomorphism(*H, *Relabelled(*H, 9), TestIsomorphism(*H, *Relabelled(*H, 9)));
}

TEST(Isomorphism, StopsWhenAskedAndReportsProgress) {
    const auto G = Symmetric(5), H = Relabelled(*Symmetric(5), 11);
    const IsomorphismResult stopped = TestIsomorphism(*G, *H, [] { return true; });
    EXPECT_FALSE(stopped.isomorphic);
    EXPECT_FALSE(stopped.complete);
    EXPECT_FALSE(stopped.reason.empty());

    int64_t lastDone = -1, lastTotal = 0;
    bool ordered = true;
    const IsomorphismResult r = TestIsomorphism(*G, *H, Progress({}, [&](int64_t done, int64_t total) {
        ordered = ordered && done <= total && total > 0;
        lastDone = done;
        lastTotal = total;
    }));
    EXPECT_TRUE(r.isomorphic);
    EXPECT_TRUE(ordered);
    EXPECT_GE(lastDone, 0);
    EXPECT_GT(lastTotal, 0);
}

}  // namespace
}  // namespace zyk
