// Maps by images of generators, judged by the subgroup of G x H that the
// pairs (g_i, h_i) generate: a homomorphism exactly when that subgroup is
// the graph of a map, i.e. has |G| elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "maps/homomorphism.h"
#include "testkit/mapgroups.h"

namespace zyk {
namespace {

using namespace zyk::testing;

// Against the graph: the program's verdict, map, kernel and image; for a
// homomorphism every product of the table is kept.
void checkAgainstGraph(const BaseGroup &G, const BaseGroup &H, const std::vector<int32_t> &images) {
    const Homomorphism phi = CheckHomomorphism(G, H, images);
    const auto graph = GeneratedRelation(G, H, images);
    const bool isMap = static_cast<int32_t>(graph.size()) == G.OrdG;
    ASSERT_EQ(phi.wellDefined, isMap) << phi.failedRelation;
    if (!isMap) {
        EXPECT_FALSE(phi.failedRelation.empty());
        return;
    }
    EXPECT_TRUE(phi.failedRelation.empty());
    std::vector<int32_t> kernel;
    std::set<int32_t> image;
    for (const auto &[x, y] : graph) {
        EXPECT_EQ(phi.map[static_cast<size_t>(x)], y);
        if (y == 1) kernel.push_back(x);
        image.insert(y);
    }
    EXPECT_EQ(phi.kernel, kernel);
    EXPECT_EQ(phi.image, std::vector<int32_t>(image.begin(), image.end()));
    for (int32_t x = 1; x <= G.OrdG; ++x)
        for (int32_t y = 1; y <= G.OrdG; ++y)
            ASSERT_EQ(phi.map[static_cast<size_t>(mulIn(G, x, y))],
                      mulIn(H, phi.map[static_cast<size_t>(x)], phi.map[static_cast<size_t>(y)]));
    EXPECT_EQ(phi.injective, kernel.size() == 1);
    EXPECT_EQ(phi.surjective, static_cast<int32_t>(image.size()) == H.OrdG);
}

TEST(Homomorphism, AgreesWithTheGraphOnRandomImages) {
    const std::shared_ptr<BaseGroup> groups[] = {Symmetric(4), Dihedral(4), Quaternion(),  C4xC2(),
                                                 Cyclic(6),    S3xC2(),     Alternating4()};
    std::mt19937 rng(26);
    int wellDefined = 0;
    for (const auto &G : groups)
        for (const auto &H : groups) {
            for (int trial = 0; trial < 12; ++trial) {
                std::vector<int32_t> images;
                for (const int32_t g : G->GenRow) {
                    // Elements of dividing order half of the time, so that homomorphisms occur.
                    int32_t h = 1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(H->OrdG));
                    for (int tries = 0; tries < 40 && trial % 2 == 0 &&
                                        G->ElemOrd[static_cast<size_t>(g)] % H->ElemOrd[static_cast<size_t>(h)] != 0;
                         ++tries)
                        h = 1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(H->OrdG));
                    images.push_back(h);
                }
                checkAgainstGraph(*G, *H, images);
                wellDefined += CheckHomomorphism(*G, *H, images).wellDefined ? 1 : 0;
            }
        }
    EXPECT_GT(wellDefined, 40);  // the table above met homomorphisms, not only failures
}

TEST(Homomorphism, KnownMaps) {
    const auto S4 = Symmetric(4), C2 = Cyclic(2), C6 = Cyclic(6), C3 = Cyclic(3);
    // Sign: both generators of S(4), a 4-cycle and a transposition, are odd.
    const Homomorphism sign = CheckHomomorphism(*S4, *C2, {2, 2});
    ASSERT_TRUE(sign.wellDefined);
    ASSERT_EQ(sign.kernel.size(), 12U);
    for (const int32_t x : sign.kernel) EXPECT_TRUE(isEven(permOf(*S4, x)));
    EXPECT_TRUE(sign.surjective);
    EXPECT_FALSE(sign.injective);
    // C(6) -> C(3), generator to generator.
    const Homomorphism onto = CheckHomomorphism(*C6, *C3, {2});
    ASSERT_TRUE(onto.wellDefined);
    EXPECT_EQ(onto.kernel.size(), 2U);
    // The identity of S(4).
    const Homomorphism id = CheckHomomorphism(*S4, *S4, generatorsOf(*S4));
    ASSERT_TRUE(id.wellDefined);
    EXPECT_TRUE(id.bijective());
    for (int32_t x = 1; x <= S4->OrdG; ++x) EXPECT_EQ(id.map[static_cast<size_t>(x)], x);
}

TEST(Homomorphism, CosetBijectionOfTheFirstIsomorphismTheorem) {
    const auto S4 = Symmetric(4), S3 = Symmetric(3);
    // S(4) onto S(3) (kernel V(4)): (1 2 3 4) -> (1 2 3)... found by search among all pairs.
    bool found = false;
    for (int32_t u = 1; u <= S3->OrdG && !found; ++u)
        for (int32_t v = 1; v <= S3->OrdG && !found; ++v) {
            const Homomorphism phi = CheckHomomorphism(*S4, *S3, {u, v});
            if (!phi.wellDefined || !phi.surjective) continue;
            found = true;
            EXPECT_EQ(phi.kernel.size(), 4U);
            ASSERT_EQ(phi.cosetImages.size(), 6U);
            std::set<int32_t> images, covered;
            for (const auto &[r, h] : phi.cosetImages) {
                EXPECT_EQ(phi.map[static_cast<size_t>(r)], h);
                images.insert(h);
                // r is the smallest element of its coset r ker.
                for (const int32_t k : phi.kernel) {
                    EXPECT_LE(r, mulIn(*S4, r, k));
                    covered.insert(mulIn(*S4, r, k));
                }
            }
            EXPECT_EQ(images.size(), 6U);
            EXPECT_EQ(covered.size(), 24U);  // the cosets of the representatives cover G
        }
    EXPECT_TRUE(found);
}

TEST(Homomorphism, NamesAFailedRelation) {
    const auto C4 = Cyclic(4), C3 = Cyclic(3), S3 = Symmetric(3);
    const auto V4 = MakeGroup(4, {{{1, 2}}, {{3, 4}}});
    EXPECT_EQ(CheckHomomorphism(*C4, *C3, {2}).failedRelation, "a⁴ = 1 in G, aber φ(a)⁴ ≠ 1");
    // V(4) onto two transpositions of S(3) that do not commute.
    const int32_t t12 = numberOf(*S3, fromCycles("(1 2)", 3)), t23 = numberOf(*S3, fromCycles("(2 3)", 3));
    EXPECT_EQ(CheckHomomorphism(*V4, *S3, {t12, t23}).failedRelation, "ab = ba in G, aber φ(a)φ(b) ≠ φ(b)φ(a)");
    // S(3) -> C(3) with the 3-cycle kept and the transposition sent to 1:
    // orders and commuting pass, the first longer relation fails.
    const Homomorphism bad = CheckHomomorphism(*S3, *C3, {2, 1});
    EXPECT_FALSE(bad.wellDefined);
    // b a b⁻¹ = a⁻¹ in S(3), so a²b = ba; the images are c²·1 and 1·c.
    EXPECT_EQ(bad.failedRelation, "a²b = ba in G, aber φ(a)²φ(b) ≠ φ(b)φ(a)");
}

TEST(Homomorphism, WordsAreWrittenWithPowers) {
    EXPECT_EQ(WordText({1, 1, 2, -1}), "a²ba⁻¹");
    EXPECT_EQ(WordText({}), "1");
    EXPECT_EQ(WordText(std::vector<int32_t>(12, 3)), "c¹²");
    EXPECT_EQ(GeneratorLetter(27), "g27");
}

}  // namespace
}  // namespace zyk
