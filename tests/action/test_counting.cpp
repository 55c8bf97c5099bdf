/*
 * Checks orbit counting against answers worked out a second way. A group goes through its
 * conjugacy classes into a table with a row for each class, from there into the cycle index, and
 * the index then yields the number of colourings, either with k colours or with a fixed count of
 * each. The other side of each comparison is an enumeration of colourings, a closed formula in
 * exact integers, or a number known from the literature. Enumeration costs k^n colourings times
 * the group order, so it stays with few points, while the formulas carry the 99-point cases.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>

#include "acting.h"
#include "action/counting.h"

using namespace zyk;
using namespace zyk::testing;

namespace {

// The classes are taken over the whole group, so the class sizes add up to the group order and the
// cycle index built from this table has coefficients with sum 1.
BurnsideTable burnsideOf(const BaseGroup &G) { return Burnside(G, ConjugacyClasses(G, WholeGroup(G))); }

// Orbits of G on the colourings of its points with k colours, by visiting
// them all: each orbit is counted at its least colouring.
int64_t bruteColourings(const BaseGroup &G, int32_t k, const std::vector<int32_t> &counts = {}) {
    const int32_t n = G.PGrad;
    // All elements are turned into permutations once, before the loop, because each wanted
    // colouring is compared with its image under them.
    const std::vector<Perm> elements = permsOf(G, WholeGroup(G).elements);
    // Slot 0 belongs to no point and stays 0 in both vectors, so it has no influence when two
    // colourings are compared. Colours run from 0 to k - 1.
    std::vector<int32_t> colouring(static_cast<size_t>(n) + 1, 0);
    int64_t orbits = 0;
    while (true) {
        bool wanted = true;
        if (!counts.empty()) {
            // The colour is used directly as an index here, so counts needs an entry for each of
            // the k colours, with 0 for one that is not used.
            std::vector<int32_t> have(counts.size(), 0);
            for (int32_t p = 1; p <= n; ++p) ++have[static_cast<size_t>(colouring[static_cast<size_t>(p)])];
            wanted = have == counts;
        }
        if (wanted) {
            // An orbit has exactly one lexicographically least colouring. Counting only colourings
            // that no element moves to a smaller one therefore counts each orbit once, with no
            // list of those already seen.
            bool least = true;
            for (const Perm &g : elements) {
                // The colouring moved by g: point g(p) gets p's colour.
                std::vector<int32_t> moved(colouring.size(), 0);
                for (int32_t p = 1; p <= n; ++p)
                    moved[static_cast<size_t>(g[static_cast<size_t>(p)])] = colouring[static_cast<size_t>(p)];
                if (moved < colouring) {
                    least = false;
                    break;
                }
            }
            if (least) ++orbits;
        }
        // Counts up like an odometer in base k with point n as the last digit: trailing digits k -
        // 1 go back to 0 and the next one to the left goes up. With k = 3, 1 0 2 2 becomes 1 1 0
        // 0.
        int32_t p = n;
        while (p >= 1 && colouring[static_cast<size_t>(p)] == k - 1) colouring[static_cast<size_t>(p--)] = 0;
        // No digit was left to raise, so the last colouring has been visited. With k = 1 this
        // happens after the first one, which leaves one orbit.
        if (p < 1) break;
        ++colouring[static_cast<size_t>(p)];
    }
    return orbits;
}

int32_t eulerPhi(int32_t n) {
    int32_t count = 0;
    // gcd(1, 1) is 1, so phi(1) comes out as 1 without a special case.
    for (int32_t i = 1; i <= n; ++i) count += std::gcd(i, n) == 1 ? 1 : 0;
    return count;
}

// The necklace formula: 1/n · sum over d | n of phi(d) k^(n/d).
mpz_class necklaces(int32_t n, int32_t k) {
    mpz_class sum = 0;
    for (int32_t d = 1; d <= n; ++d) {
        // A rotation of order d splits the n beads into n/d cycles, and there are phi(d) such
        // rotations. For n = 6 and k = 3 the sum is 729 + 27 + 2·9 + 2·3 = 780, and 780 / 6 = 130.
        if (n % d != 0) continue;
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), static_cast<unsigned long>(k), static_cast<unsigned long>(n / d));
        sum += eulerPhi(d) * power;
    }
    return sum / n;
}

// Bracelets: the necklaces and the reflections' fixed colourings, halved.
mpz_class bracelets(int32_t n, int32_t k) {
    mpz_class reflections;
    // The power is formed in GMP integers because 99^50, needed for the bracelets of 99 beads, is
    // far beyond 64 bits.
    auto pow = [k](int32_t e) {
        mpz_class r;
        mpz_ui_pow_ui(r.get_mpz_t(), static_cast<unsigned long>(k), static_cast<unsigned long>(e));
        return r;
    };
    // With n odd each reflection fixes one bead and swaps the rest, giving (n + 1)/2 cycles. With
    // n even half of them fix no bead and half fix two, so the mean of both powers is taken. For n
    // = 6 and k = 2 that is (8 + 16)/2 = 12, and with 14 necklaces (14 + 12)/2 = 13.
    if (n % 2 == 1)
        reflections = pow((n + 1) / 2);
    else
        reflections = (pow(n / 2) + pow(n / 2 + 1)) / 2;
    return (necklaces(n, k) + reflections) / 2;
}

TEST(Burnside, RowsFollowTheClassesAndTheirPermutations) {
    // The last group leaves points 6 and 7 alone and has the orbits {1,2,3}, {4,5}, {6} and {7},
    // so fixed points and intransitive groups are covered too.
    for (const auto &G :
         {Symmetric(5), Dihedral(6), Quaternion(), CubeFaces(), MakeGroup(7, {{{1, 2, 3}}, {{4, 5}}})}) {
        const std::vector<ConjugacyClass> classes = ConjugacyClasses(*G, WholeGroup(*G));
        const BurnsideTable table = Burnside(*G, classes);
        // Must hold before the loop, which reads both lists with the same index.
        ASSERT_EQ(table.rows.size(), classes.size());
        int64_t elements = 0, fixedByAll = 0;
        for (size_t i = 0; i < classes.size(); ++i) {
            const BurnsideRow &row = table.rows[i];
            EXPECT_EQ(row.rep, classes[i].rep);
            EXPECT_EQ(row.size, classes[i].size);
            elements += row.size;
            // Every member of the class has the row's cycle numbers.
            for (const int32_t g : classes[i].members) {
                const Perm p = permOf(*G, g);
                // Indexed by cycle length, from 1 to the degree; entry 0 stays 0. The row has to
                // use the same layout, since whole vectors are compared.
                std::vector<int32_t> cycles(static_cast<size_t>(G->PGrad) + 1, 0);
                std::vector<bool> seen(p.size(), false);
                for (size_t s = 1; s < p.size(); ++s) {
                    int32_t length = 0;
                    // Walks one cycle from s and marks its points. A start that an earlier walk
                    // has marked gives length 0 and is not counted again.
                    for (size_t q = s; !seen[q]; q = static_cast<size_t>(p[q])) {
                        seen[q] = true;
                        ++length;
                    }
                    if (length > 0) ++cycles[static_cast<size_t>(length)];
                }
                EXPECT_EQ(row.cycles, cycles);
                int32_t fixed = 0;
                for (size_t q = 1; q < p.size(); ++q) fixed += p[q] == static_cast<int32_t>(q) ? 1 : 0;
                EXPECT_EQ(row.fixed, fixed);
                // Added up over single elements, not classes, so that a row weighted with a wrong
                // class size shows up in fixedSum.
                fixedByAll += fixed;
            }
        }
        EXPECT_EQ(elements, G->OrdG);
        EXPECT_EQ(table.fixedSum, fixedByAll);
        // Burnside's lemma against the orbits found by closing the points under G.
        std::set<std::set<int32_t>> orbits;
        // Each point contributes its orbit as a set. Points of one orbit give equal sets, which
        // the outer set keeps once, so its size is the number of orbits.
        for (int32_t p = 1; p <= G->PGrad; ++p) {
            std::set<int32_t> orbit;
            for (int32_t g = 1; g <= G->OrdG; ++g) orbit.insert(permOf(*G, g)[static_cast<size_t>(p)]);
            orbits.insert(orbit);
        }
        EXPECT_EQ(table.orbits, static_cast<int64_t>(orbits.size()));
    }
}

TEST(CycleIndex, PublishedPolynomials) {
    // The six elements of S(3) are the identity, three transpositions and two 3-cycles, hence 1/6,
    // 3/6 and 2/6 in lowest terms.
    EXPECT_EQ(CycleIndexText(CycleIndex(burnsideOf(*Symmetric(3)))), "1/6 a1^3 + 1/2 a1 a2 + 1/3 a3");
    EXPECT_EQ(CycleIndexText(CycleIndex(burnsideOf(*Cyclic(4)))), "1/4 a1^4 + 1/4 a2^2 + 1/2 a4");
    // The 24 rotations by type: the identity, 3 half turns and 6 quarter turns about face axes, 6
    // half turns about edge axes and 8 turns about corners. The two kinds with coefficient 1/4
    // stay apart because their cycle types differ.
    EXPECT_EQ(CycleIndexText(CycleIndex(burnsideOf(*CubeFaces()))),
              "1/24 a1^6 + 1/8 a1^2 a2^2 + 1/4 a1^2 a4 + 1/4 a2^3 + 1/3 a3^2");
    EXPECT_EQ(CycleIndexLatex(CycleIndex(burnsideOf(*Symmetric(3)))),
              "\\frac{1}{6} a_{1}^{3} + \\frac{1}{2} a_{1} a_{2} + \\frac{1}{3} a_{3}");
    // The trivial group on two points.
    const std::vector<Monomial> trivial = CycleIndex(burnsideOf(*MakeGroup(2, {})));
    ASSERT_EQ(trivial.size(), 1u);
    EXPECT_EQ(trivial[0].coefficient, 1);
    // Entry e is the exponent of a(e + 1), and the vector reaches up to the degree even where the
    // exponents are 0. The text below leaves out a coefficient of 1.
    EXPECT_EQ(trivial[0].exponents, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(CycleIndexText(trivial), "a1^2");
}

TEST(CycleIndex, CoefficientsAddUpToOneAndTermsAreOrdered) {
    for (const auto &G : {Symmetric(6), Dihedral(9), Quaternion(), Alternating(7), CubeFaces()}) {
        const std::vector<Monomial> index = CycleIndex(burnsideOf(*G));
        // Rational arithmetic keeps the sum exact, so it can be compared with 1 without a
        // tolerance.
        mpq_class sum = 0;
        for (size_t i = 0; i < index.size(); ++i) {
            sum += index[i].coefficient;
            EXPECT_GT(index[i].coefficient, 0);
            int32_t points = 0;
            // The cycles of an element cover every point once, so lengths times exponents must
            // give the degree: a1 a2 in S(3) gives 1·1 + 2·1 = 3.
            for (size_t e = 0; e < index[i].exponents.size(); ++e)
                points += static_cast<int32_t>(e + 1) * index[i].exponents[e];
            EXPECT_EQ(points, G->PGrad);
            if (i > 0) {
                // Strictly descending also means that no two terms share a cycle type, so classes
                // of equal type must have been merged into one term.
                EXPECT_GT(index[i - 1].exponents, index[i].exponents);
            }
        }
        EXPECT_EQ(sum, 1);
        EXPECT_EQ(index.front().exponents.front(), G->PGrad);  // the identity's a1^n first
    }
}

TEST(Colourings, AgreeWithEnumeratingThem) {
    struct Case {
        const char *name;
        std::shared_ptr<BaseGroup> G;
        int32_t colours;
    };
    // The cases include a group with two orbits and a single colour, where the answer is 1. The
    // largest enumeration has 3^7 colourings.
    for (const Case &c :
         {Case{"C6", Cyclic(6), 2}, Case{"C6", Cyclic(6), 3}, Case{"D7", Dihedral(7), 3}, Case{"cube", CubeFaces(), 3},
          Case{"Q8", Quaternion(), 2}, Case{"A4", Alternating4(), 4},
          Case{"two orbits", MakeGroup(5, {{{1, 2, 3}}, {{4, 5}}}), 3}, Case{"one colour", Symmetric(4), 1}}) {
        const BurnsideTable table = burnsideOf(*c.G);
        EXPECT_EQ(CountColourings(CycleIndex(table), c.colours), bruteColourings(*c.G, c.colours))
            << c.name << " " << c.colours;
    }
}

TEST(Colourings, PublishedCounts) {
    struct Case {
        const char *name;
        std::shared_ptr<BaseGroup> G;
        int32_t colours;
        int64_t count;
    };
    for (const Case &c : {
             // By hand for this row: (2^8 + 2^4 + 2·2^2 + 4·2^1) / 8 = 288 / 8 = 36.
             Case{"binary necklaces of 8", Cyclic(8), 2, 36},
             Case{"binary necklaces of 12", Cyclic(12), 2, 352},
             Case{"necklaces of 6 in 3 colours", Cyclic(6), 3, 130},
             Case{"necklaces of 7 in 3 colours", Cyclic(7), 3, 315},
             Case{"binary bracelets of 6", Dihedral(6), 2, 13},
             Case{"binary bracelets of 8", Dihedral(8), 2, 30},
             Case{"binary bracelets of 12", Dihedral(12), 2, 224},
             Case{"bracelets of 7 in 3 colours", Dihedral(7), 3, 198},
             Case{"cube faces in 2 colours", CubeFaces(), 2, 10},
             Case{"cube faces in 3 colours", CubeFaces(), 3, 57},
         }) {
        EXPECT_EQ(CountColourings(CycleIndex(burnsideOf(*c.G)), c.colours), c.count) << c.name;
    }
}

TEST(Colourings, NinetyNineBeadsInNinetyNineColoursAreExact) {
    const mpz_class necklace = CountColourings(CycleIndex(burnsideOf(*Cyclic(99))), 99);
    EXPECT_EQ(necklace, necklaces(99, 99));
    // The leading term is 99^99 / 99 = 99^98, about 10^195.6, which has 196 decimal digits.
    EXPECT_EQ(necklace.get_str().size(), 196u);
    EXPECT_EQ(CountColourings(CycleIndex(burnsideOf(*Dihedral(99))), 99), bracelets(99, 99));
    // 99 is odd, so these even lengths are what brings the other branch of bracelets into the
    // comparison.
    for (const int32_t n : {6, 10, 12})
        for (const int32_t k : {2, 5, 99}) {
            EXPECT_EQ(CountColourings(CycleIndex(burnsideOf(*Cyclic(n))), k), necklaces(n, k)) << n << " " << k;
            EXPECT_EQ(CountColourings(CycleIndex(burnsideOf(*Dihedral(n))), k), bracelets(n, k)) << n << " " << k;
        }
}

TEST(Colourings, WithGivenCountsOfEachColour) {
    struct Case {
        const char *name;
        std::shared_ptr<BaseGroup> G;
        std::vector<int32_t> counts;
        int64_t published;  // -1: only against enumeration
    };
    for (const Case &c : {
             // The identity fixes 90 such colourings, each of the 3 half turns about a face axis 6
             // and each of the 6 about an edge axis 6, the other rotations none: (90 + 18 + 36) /
             // 24 = 6.
             Case{"cube, two faces of each of three colours", CubeFaces(), {2, 2, 2}, 6},
             Case{"cube, one face red", CubeFaces(), {1, 5}, 1},
             Case{"cube, two faces red", CubeFaces(), {2, 4}, 2},
             Case{"necklace, three black and three white", Cyclic(6), {3, 3}, 4},
             Case{"bracelet, three black and three white", Dihedral(6), {3, 3}, 3},
             Case{"D7, 2 + 2 + 3", Dihedral(7), {2, 2, 3}, -1},
             Case{"Q8, 4 + 2 + 1 + 1", Quaternion(), {4, 2, 1, 1}, -1},
             Case{"A5, 2 + 3", Alternating5(), {2, 3}, 1},
             Case{"S4, an unused colour", Symmetric(4), {2, 0, 2}, 1},
         }) {
        const WeightedCount r = CountWithWeights(CycleIndex(burnsideOf(*c.G)), c.counts);
        // The count is compared only once the weights are accepted, so an error ends the test
        // here.
        ASSERT_EQ(r.error, WeightsError::None) << c.name;
        const int32_t colours = static_cast<int32_t>(c.counts.size());
        EXPECT_EQ(r.count, bruteColourings(*c.G, colours, c.counts)) << c.name;
        if (c.published >= 0) {
            EXPECT_EQ(r.count, c.published) << c.name;
        }
    }
}

TEST(Colourings, WeightedCountsAddUpToTheCountWithKColours) {
    // Every colouring has some count of each colour: summing over all
    // compositions of n into k parts gives Z(G) at a_i = k.
    for (const auto &G : {CubeFaces(), Dihedral(9), Symmetric(5)}) {
        const std::vector<Monomial> index = CycleIndex(burnsideOf(*G));
        const int32_t n = G->PGrad;
        mpz_class sum = 0;
        // Runs through all ordered triples with sum n, zeros included; for the cube's 6 faces
        // there are 28. Leaving out the zeros would lose the colourings that use fewer than three
        // colours.
        for (int32_t a = 0; a <= n; ++a)
            for (int32_t b = 0; a + b <= n; ++b) sum += CountWithWeights(index, {a, b, n - a - b}).count;
        EXPECT_EQ(sum, CountColourings(index, 3));
    }
    // 99 points in 33 colours of 3 each stays exact and whole.
    const WeightedCount many = CountWithWeights(CycleIndex(burnsideOf(*Cyclic(99))), std::vector<int32_t>(33, 3));
    ASSERT_EQ(many.error, WeightsError::None);
    // Only the rotations by multiples of 33 steps (cycles of length 3) fix
    // such a colouring besides the identity: (99!/(3!)^33 + 2 · 33!) / 99.
    mpz_class all, thirds, six = 6;
    // The identity fixes 99!/(3!)^33 colourings. The two rotations of order 3 have 33 cycles of
    // length 3, so each colour fills exactly one cycle, in 33! ways.
    mpz_fac_ui(all.get_mpz_t(), 99);
    mpz_fac_ui(thirds.get_mpz_t(), 33);
    mpz_class sixes;
    mpz_pow_ui(sixes.get_mpz_t(), six.get_mpz_t(), 33);
    EXPECT_EQ(many.count, (all / sixes + 2 * thirds) / 99);
}

TEST(Colourings, RefusesCountsThatDoNotFit) {
    const std::vector<Monomial> index = CycleIndex(burnsideOf(*CubeFaces()));
    // The cube has 6 faces: these counts add up to 5, the next ones to 7.
    EXPECT_EQ(CountWithWeights(index, {2, 2, 1}).error, WeightsError::WrongSum);
    EXPECT_EQ(CountWithWeights(index, {2, 2, 3}).error, WeightsError::WrongSum);
    // 4 + 3 - 1 is 6, so the sum alone would let this through; it is the sign that has to be
    // refused.
    EXPECT_EQ(CountWithWeights(index, {4, 3, -1}).error, WeightsError::Negative);
}

TEST(Colourings, TextsShowTheSubstitution) {
    const BurnsideTable table = burnsideOf(*Cyclic(3));
    // The sum has a term for each class, so the two rotations of C(3) appear separately although
    // they share a cycle type: (8 + 2 + 2) / 3 = 4.
    EXPECT_EQ(ColouringText(table, 2), "Z(G) mit a_i = 2 für alle i: (1·2^3 + 1·2^1 + 1·2^1) / 3 = 4");
    const std::vector<int32_t> counts{2, 2, 2};
    EXPECT_EQ(WeightsText(counts, CountWithWeights(CycleIndex(burnsideOf(*CubeFaces())), counts)),
              "Z(G) mit a_i = x1^i + x2^i + x3^i: Koeffizient von x1^2 x2^2 x3^2 = 6");
    // Collected in a set, so the order of the rows does not matter here. The five classes of S(4)
    // have five different cycle types.
    std::set<std::string> types;
    for (const BurnsideRow &row : burnsideOf(*Symmetric(4)).rows) types.insert(CycleTypeText(row));
    EXPECT_EQ(types, (std::set<std::string>{"1^4", "1^2 2^1", "2^2", "1^1 3^1", "4^1"}));
}

}  // namespace
