// Isomorphism of two numbered groups: a map found is checked as a bijection
// that keeps the product table; pairs of equal order that are known to be
// different are told apart.
#include <gtest/gtest.h>

#include "maps/homomorphism.h"
#include "maps/isomorphism.h"
#include "tests/maps/mapgroups.h"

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

TEST(Isomorphism, StopsWhenAskedAndReportsProgress) {
    const auto G = Symmetric(5), H = Relabelled(*Symmetric(5), 11);
    const IsomorphismResult stopped = TestIsomorphism(*G, *H, [] { return true; });
    EXPECT_FALSE(stopped.isomorphic);
    EXPECT_FALSE(stopped.complete);
    EXPECT_FALSE(stopped.reason.empty());

    int64_t lastDone = -1, lastTotal = 0;
    bool ordered = true;
    const IsomorphismResult r = TestIsomorphism(*G, *H, {}, [&](int64_t done, int64_t total) {
        ordered = ordered && done <= total && total > 0;
        lastDone = done;
        lastTotal = total;
    });
    EXPECT_TRUE(r.isomorphic);
    EXPECT_TRUE(ordered);
    EXPECT_GE(lastDone, 0);
    EXPECT_GT(lastTotal, 0);
}

}  // namespace
}  // namespace zyk
