/*
 * Builds the library's named groups and direct products and checks from the permutations
 * themselves that they are the groups their names promise. Most tests go through built(), which
 * reads the generator texts into permutations, and then count the closure or test the relations,
 * the geometry or the induced action. Requests outside the limits must come back as a
 * LibraryResult with an error kind, a value and a German message. The last tests compare the texts
 * of the parameter questions with what the library really builds.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <regex>
#include <string>

#include "library/generatorreader.h"
#include "library/namedgroups.h"
#include "testkit/perms.h"

using namespace zyk;
using namespace zyk::testing;

namespace {

// The permutations are indexed by point from 1 to degree, with slot 0 unused. Degree 0 with no
// generators stands for a group that could not be built.
struct Built {
    int32_t degree = 0;
    std::vector<Perm> gens;
};

// The library's group, its generators read back by the test's own reader;
// the program's reader must see the same permutations.
Built built(GroupSpec spec) {
    const LibraryResult r = BuildNamedGroup(spec);
    // An EXPECT and not an ASSERT, because gtest's ASSERT macros return without a value and so
    // cannot be used in a function that returns Built. The early return below keeps r.group from
    // being read after a failure.
    EXPECT_TRUE(r.ok()) << ShortName(spec) << ": " << LibraryErrorText(r.error);
    Built b;
    if (!r.ok()) return b;
    b.degree = r.group->group.degree;
    int32_t number = 0;
    for (const std::string &text : r.group->group.generators) {
        b.gens.push_back(fromCycles(text, b.degree));
        EXPECT_TRUE(isPermutation(b.gens.back())) << text;
        // The reader is given the generator's running number, counted from 1. It must report no
        // problem and give the same images as the test's own reader.
        const GeneratorReading typed = ReadGenerator(text, b.degree, ++number);
        EXPECT_EQ(typed.problem, GeneratorProblem::None) << text;
        EXPECT_EQ(typed.images, b.gens.back()) << text;
    }
    return b;
}

// Counts the elements by listing them all, independently of the order the library states. Time and
// memory grow with the order, so this suits groups of a few thousand elements.
int64_t groupOrder(const Built &b) { return static_cast<int64_t>(closure(b.gens, b.degree).size()); }

// 0 and 1 give 1. The largest value asked for here is 7! = 5040; int64_t would hold up to 20!.
int64_t factorial(int64_t n) { return n <= 1 ? 1 : n * factorial(n - 1); }

// Families without a parameter name just the family in spec; the number then keeps the default of
// GroupSpec.
struct OrderCase {
    GroupSpec spec;
    int32_t degree;
    int64_t order;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of OrderCase.
// Failures then show the group's short name instead of raw bytes.
void PrintTo(const OrderCase &c, std::ostream *os) { *os << ShortName(c.spec); }

class LibraryOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(LibraryOrder, HasTheDegreeAndOrderOfItsName) {
    const OrderCase c = GetParam();
    const LibraryResult r = BuildNamedGroup(c.spec);
    ASSERT_TRUE(r.ok());
    // The stated order and the counted closure are checked separately, so a wrong number cannot
    // hide behind correct generators or the other way round.
    EXPECT_EQ(r.group->order, c.order);
    const Built b = built(c.spec);
    EXPECT_EQ(b.degree, c.degree);
    EXPECT_EQ(groupOrder(b), c.order);
}

// The dicyclic degrees here add four times the power of 2 in n to the odd prime powers of n.
// Dic(3) needs 4 + 3 = 7 points, and Dic(1260) with 1260 = 4 * 9 * 5 * 7 needs 16 + 9 + 5 + 7 =
// 37. Dic(16) has no odd part and needs 4 * 16 = 64. A(2) has 2 points but just 2!/2 = 1 element.
INSTANTIATE_TEST_SUITE_P(
    Families, LibraryOrder,
    ::testing::Values(OrderCase{{Family::Cyclic, 1}, 1, 1}, OrderCase{{Family::Cyclic, 12}, 12, 12},
                      OrderCase{{Family::Cyclic, 99}, 99, 99}, OrderCase{{Family::Dihedral, 3}, 3, 6},
                      OrderCase{{Family::Dihedral, 4}, 4, 8}, OrderCase{{Family::Dihedral, 99}, 99, 198},
                      OrderCase{{Family::Klein}, 4, 4}, OrderCase{{Family::Quaternion}, 8, 8},
                      OrderCase{{Family::Dicyclic, 2}, 8, 8}, OrderCase{{Family::Dicyclic, 3}, 7, 12},
                      OrderCase{{Family::Dicyclic, 16}, 64, 64}, OrderCase{{Family::Dicyclic, 1260}, 37, 5040},
                      OrderCase{{Family::Symmetric, 1}, 1, 1}, OrderCase{{Family::Symmetric, 2}, 2, 2},
                      OrderCase{{Family::Symmetric, 7}, 7, 5040}, OrderCase{{Family::Alternating, 1}, 1, 1},
                      OrderCase{{Family::Alternating, 2}, 2, 1}, OrderCase{{Family::Alternating, 3}, 3, 3},
                      OrderCase{{Family::Alternating, 4}, 4, 12}, OrderCase{{Family::Alternating, 7}, 7, 2520},
                      OrderCase{{Family::Tetrahedron}, 4, 12}, OrderCase{{Family::Cube}, 6, 24},
                      OrderCase{{Family::Dodecahedron}, 12, 60}, OrderCase{{Family::EdgesK4}, 6, 24},
                      OrderCase{{Family::EdgesK5}, 10, 120}));

TEST(LibraryGroups, CyclicIsGeneratedByOneElementOfOrderN) {
    for (int32_t n = 1; n <= 99; ++n) {
        const Built b = built({Family::Cyclic, n});
        // Holds for n = 1 too: C(1) must still deliver one generator, the identity, whose order is
        // 1.
        ASSERT_EQ(b.gens.size(), 1u);
        EXPECT_EQ(orderOf(b.gens[0]), n);
    }
}

// r^n = s^2 = 1 and s r s = r^-1 with r of order n and s outside <r>: at
// most 2n elements satisfy this, and the closure must find exactly 2n.
TEST(LibraryGroups, DihedralHoldsItsRelations) {
    for (int32_t n = 3; n <= 99; ++n) {
        const Built b = built({Family::Dihedral, n});
        ASSERT_EQ(b.gens.size(), 2u);
        // The test relies on the order of the generators: the rotation comes first, the reflection
        // second.
        const Perm &r = b.gens[0], &s = b.gens[1];
        EXPECT_EQ(orderOf(r), n);
        EXPECT_EQ(orderOf(s), 2);
        // The product reads the same from both ends, so the check does not depend on which factor
        // then() applies first.
        EXPECT_EQ(then(then(s, r), s), inverse(r)) << n;
        EXPECT_EQ(groupOrder(b), 2 * n);
        // A symmetry of the n-gon keeps neighbouring corners neighbours.
        for (const Perm &g : b.gens)
            for (int32_t i = 1; i <= n; ++i) {
                // i % n + 1 is the next corner and leads from n back to 1. Neighbours differ by 1,
                // or by n - 1 across the seam: for n = 5, corners 5 and 1 differ by 4.
                const int32_t d = std::abs(g[static_cast<size_t>(i)] - g[static_cast<size_t>(i % n + 1)]);
                EXPECT_TRUE(d == 1 || d == n - 1) << n;
            }
    }
}

TEST(LibraryGroups, KleinHasThreeCommutingInvolutions) {
    const Built b = built({Family::Klein});
    ASSERT_EQ(b.gens.size(), 2u);
    EXPECT_EQ(then(b.gens[0], b.gens[1]), then(b.gens[1], b.gens[0]));
    // A group of order 4 is cyclic or Klein's. Finding order 2 for all three elements besides the
    // identity rules out C(4), which has elements of order 4.
    for (const Perm &g : closure(b.gens, 4))
        if (g != identity(4)) {
            EXPECT_EQ(orderOf(g), 2);
        }
    EXPECT_EQ(groupOrder(b), 4);
}

// a^2n = 1, x^2 = a^n, x^-1 a x = a^-1 allow at most 4n elements; with a of
// order 2n and x outside <a> there are 4n, so the group is Dic(n).
void expectDicyclic(const Built &b, int32_t n) {
    // A failed ASSERT in this helper leaves only the helper, and the calling test goes on. The
    // size must be checked before the two references are taken.
    ASSERT_EQ(b.gens.size(), 2u);
    const Perm &a = b.gens[0], &x = b.gens[1];
    EXPECT_EQ(orderOf(a), 2 * n);
    EXPECT_EQ(then(x, x), power(a, n));
    EXPECT_EQ(then(then(inverse(x), a), x), inverse(a));
    Perm ai = identity(b.degree);
    // ai runs through a^0 to a^(2n-1), gaining one factor a per step, which is all of <a> once the
    // order of a is 2n. If x were one of these, the relations alone would allow a smaller group.
    for (int32_t i = 0; i < 2 * n; ++i, ai = then(ai, a)) EXPECT_NE(ai, x) << "x = a^" << i;
}

TEST(LibraryGroups, QuaternionIsDicyclicOfOrderEightActingRegularly) {
    const Built b = built({Family::Quaternion});
    // With n = 2 the relations say that a has order 4 and x^2 = a^2, which describes the
    // quaternion group of order 8.
    expectDicyclic(b, 2);
    // Regular: no element but the identity fixes a point.
    for (const Perm &g : closure(b.gens, 8))
        if (g != identity(8)) {
            for (int32_t p = 1; p <= 8; ++p) EXPECT_NE(g[static_cast<size_t>(p)], p);
        }
}

TEST(LibraryGroups, EveryDicyclicGroupThatFitsHoldsItsRelations) {
    int32_t built_count = 0;
    // 1262 is the last n whose 4n elements stay within the limit of 5050: 4 * 1262 = 5048, while
    // 1263 would give 5052. Inside this range the number of points is therefore the one reason
    // left for a refusal.
    for (int32_t n = 2; n <= 1262; ++n) {
        const LibraryResult r = BuildNamedGroup({Family::Dicyclic, n});
        if (!r.ok()) {
            EXPECT_EQ(r.error.kind, LibraryErrorKind::DegreeTooLarge) << n;
            // For this kind of error the value is the number of points the group would need, such
            // as 101 for Dic(97), so it must lie above the limit of 99.
            EXPECT_GT(r.error.value, 99) << n;
            continue;
        }
        ++built_count;
        EXPECT_LE(r.group->group.degree, 99);
        expectDicyclic(built({Family::Dicyclic, n}), n);
    }
    // Without this count the test would also pass if every n were refused, since refused groups
    // skip the relation checks.
    EXPECT_GT(built_count, 100);
}

TEST(LibraryGroups, DicyclicClosureHasFourNElements) {
    // Counts the closure for a few n of different make-up, up to 4 * 1155 = 4620 elements. The
    // loop over all n above checks the relations alone, which costs far less per group.
    for (const int32_t n : {3, 4, 6, 12, 15, 24, 45, 105, 1155})
        EXPECT_EQ(groupOrder(built({Family::Dicyclic, n})), 4 * n) << n;
}

// In a generalised quaternion group every subgroup but 1 holds the one
// involution, so only the regular action is faithful: 4n points.
TEST(LibraryGroups, GeneralisedQuaternionGroupsPastDegree99AreRefused) {
    // The powers of 2 from 32 on need 4n points, which starts at 128. The last one that fits is n
    // = 16 with 64 points, checked after the loop.
    for (const int32_t n : {32, 64, 128, 256, 512, 1024}) {
        const LibraryResult r = BuildNamedGroup({Family::Dicyclic, n});
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error.kind, LibraryErrorKind::DegreeTooLarge);
        EXPECT_EQ(r.error.value, 4 * n);
    }
    EXPECT_EQ(DicyclicDegree(16), 64);
}

TEST(LibraryGroups, SymmetricAndAlternatingAreAllAndTheEvenPermutations) {
    for (int32_t n = 1; n <= 7; ++n) {
        const Built s = built({Family::Symmetric, n});
        EXPECT_EQ(groupOrder(s), factorial(n)) << n;
        const Built a = built({Family::Alternating, n});
        const std::set<Perm> all = closure(a.gens, a.degree);
        // The case n < 2 is needed because 1! / 2 is 0 in integers, yet A(1) has one element. For
        // n = 7 the count is 5040 / 2 = 2520. Having that many elements, all of them even, leaves
        // no group but A(n).
        EXPECT_EQ(static_cast<int64_t>(all.size()), n < 2 ? 1 : factorial(n) / 2) << n;
        for (const Perm &g : all) EXPECT_TRUE(isEven(g));
    }
}

using Vec = std::array<double, 3>;
using Mat = std::array<Vec, 3>;  // rows

// The determinant of the matrix with rows u, v, w. It is 0 when the three vectors lie in one plane
// through the origin, and its sign tells a rotation from a reflection.
double det(const Vec &u, const Vec &v, const Vec &w) {
    return u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) + u[2] * (v[0] * w[1] - v[1] * w[0]);
}

// The result is perpendicular to u and v. mapOf uses such products, divided by the determinant, as
// the rows of an inverse matrix.
Vec cross(const Vec &u, const Vec &v) {
    return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

Vec times(const Mat &m, const Vec &v) {
    // The braces set r to zero, which the sums below need as their start.
    Vec r{};
    for (size_t i = 0; i < 3; ++i)
        for (size_t k = 0; k < 3; ++k) r[i] += m[i][k] * v[k];
    return r;
}

// The linear map taking u, v, w to u2, v2, w2: M = [u2 v2 w2] [u v w]^-1,
// where the rows of the inverse are the cross products over the determinant.
Mat mapOf(const std::array<Vec, 3> &from, const std::array<Vec, 3> &to) {
    // The three source vectors must be linearly independent, otherwise this is 0 and the division
    // below gives no usable matrix.
    const double d = det(from[0], from[1], from[2]);
    const std::array<Vec, 3> inv{cross(from[1], from[2]), cross(from[2], from[0]), cross(from[0], from[1])};
    Mat m{};
    // Entry (i, j) sums coordinate i of each image times entry j of the matching inverse row. If
    // the source vectors are the unit axes, d is 1 and the inverse is the identity, so column j of
    // m is simply the image of axis j.
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            for (size_t k = 0; k < 3; ++k) m[i][j] += to[k][i] * inv[k][j] / d;
    return m;
}

// Each generator must move the given points as one rotation of space does:
// the linear map fixed by three of the points carries every point to its
// image and is orthogonal with determinant 1. With the published order of
// the rotation group the closure is then that whole group.
void expectRotationGroup(GroupSpec spec, const std::vector<Vec> &points, int64_t order) {
    const Built b = built(spec);
    // Point number k of the group is points[k - 1], so the order of the list is part of what is
    // tested. A different count would make the index arithmetic below meaningless.
    ASSERT_EQ(static_cast<size_t>(b.degree), points.size());
    // Three independent points fix the linear map. The search moves only the third index, so the
    // first two points must be independent and some later point must lie outside their plane. For
    // all three solids the start 0, 1, 2 already works; the cube's first three faces have
    // determinant 1.
    std::array<size_t, 3> basis{0, 1, 2};
    while (std::abs(det(points[basis[0]], points[basis[1]], points[basis[2]])) < 1e-6) ++basis[2];
    // Translates between the vector's positions from 0 and the permutation's points from 1, on the
    // way in and on the way out.
    auto imageOf = [&](const Perm &g, size_t p) { return points[static_cast<size_t>(g[p + 1] - 1)]; };
    for (const Perm &g : b.gens) {
        const Mat m = mapOf({points[basis[0]], points[basis[1]], points[basis[2]]},
                            {imageOf(g, basis[0]), imageOf(g, basis[1]), imageOf(g, basis[2])});
        // The three basis points fit by construction; the other points show whether the generator
        // really is one linear map. The tolerance 1e-9 absorbs rounding, for the dodecahedron also
        // that of the square root.
        for (size_t p = 0; p < points.size(); ++p) {
            const Vec moved = times(m, points[p]);
            for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(moved[i], imageOf(g, p)[i], 1e-9) << ShortName(spec) << p + 1;
        }
        // Compares the columns of m in pairs: a product of 1 with itself and 0 with the others
        // means that lengths and angles are kept.
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = 0; j < 3; ++j) {
                double dot = 0;
                for (size_t k = 0; k < 3; ++k) dot += m[k][i] * m[k][j];
                EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-9);
            }
        // An orthogonal map has determinant 1 or -1, and -1 would be a reflection or a turn
        // combined with one.
        EXPECT_NEAR(det(m[0], m[1], m[2]), 1.0, 1e-9);
    }
    EXPECT_EQ(groupOrder(b), order);
}

TEST(LibraryGroups, TetrahedronTurnsItsFourCorners) {
    // The sign of the determinant matters here, because reflections permute these corners as well.
    // Exchanging x and y swaps corners 2 and 3 and leaves 1 and 4 in place, yet it is no rotation.
    // The rotations alone number 12.
    expectRotationGroup({Family::Tetrahedron}, {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}}, 12);
}

TEST(LibraryGroups, CubeTurnsItsSixFacesNumberedLikeADie) {
    // Face k opposite face 7 - k.
    expectRotationGroup({Family::Cube}, {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}, 24);
}

TEST(LibraryGroups, DodecahedronTurnsItsTwelveFaces) {
    // The face centres point to the corners of the dual icosahedron; face k
    // is opposite face 13 - k.
    const double f = (1 + std::sqrt(5.0)) / 2;
    // Six directions of which no two are opposite; f is the golden ratio.
    std::vector<Vec> faces{{0, 1, f}, {0, -1, f}, {1, f, 0}, {-1, f, 0}, {f, 0, 1}, {-f, 0, 1}};
    // Appends the opposite directions in reverse order, with k running from 5 down to 0. Face 6
    // thus meets face 7 and face 1 meets face 12, which gives the sum 13. Testing before the
    // decrement ends the loop at 0 without wrapping the unsigned index.
    for (size_t k = 6; k-- > 0;) faces.push_back({-faces[k][0], -faces[k][1], -faces[k][2]});
    expectRotationGroup({Family::Dodecahedron}, faces, 60);
}

// The group is every relabelling of the corners, seen on the edges: the
// closure of the generators equals the set of all m! induced permutations.
TEST(LibraryGroups, EdgeGroupsRelabelTheCornersOfTheCompleteGraph) {
    for (const auto &[spec, m] : {std::pair{GroupSpec{Family::EdgesK4}, 4}, std::pair{GroupSpec{Family::EdgesK5}, 5}}) {
        // The position in this list plus 1 is the point that stands for the edge. K4 has 4 * 3 / 2
        // = 6 edges, K5 has 10.
        std::vector<std::pair<int32_t, int32_t>> edges;  // lexicographic
        for (int32_t a = 1; a <= m; ++a)
            for (int32_t b = a + 1; b <= m; ++b) edges.emplace_back(a, b);
        const Built b = built(spec);
        ASSERT_EQ(static_cast<size_t>(b.degree), edges.size());
        std::set<Perm> induced;
        Perm corners = identity(m);
        // Starting from the sorted corners, next_permutation visits all m! arrangements once. The
        // do-while form includes the identity, and begin() + 1 leaves the unused slot 0 out of the
        // permuting.
        do {
            Perm p = identity(b.degree);
            for (size_t e = 0; e < edges.size(); ++e) {
                std::pair<int32_t, int32_t> moved{corners[static_cast<size_t>(edges[e].first)],
                                                  corners[static_cast<size_t>(edges[e].second)]};
                // Edges are stored with the smaller corner first. Without this swap a turned edge
                // would not be found, and its point would come out as one past the last edge.
                if (moved.first > moved.second) std::swap(moved.first, moved.second);
                // If corners 1 and 2 of K4 change places, edge (1, 3), which is point 2, becomes
                // (2, 3), which is point 4.
                p[e + 1] = static_cast<int32_t>(std::find(edges.begin(), edges.end(), moved) - edges.begin()) + 1;
            }
            induced.insert(p);
        } while (std::next_permutation(corners.begin() + 1, corners.end()));
        // Comparing the sets themselves is stronger than comparing orders: the elements must be
        // the induced permutations in just this numbering of the edges.
        EXPECT_EQ(closure(b.gens, b.degree), induced) << ShortName(spec);
    }
}

TEST(LibraryGroups, ProductActsOnDisjointPoints) {
    // The degrees add up to 3 + 4 = 7 and the orders multiply to 6 * 4 = 24.
    const LibraryResult r = BuildProduct({Family::Symmetric, 3}, {Family::Cyclic, 4});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.group->group.name, "Direktes Produkt S(3) × C(4)");
    EXPECT_EQ(r.group->group.degree, 7);
    EXPECT_EQ(r.group->order, 24);
    std::vector<Perm> gens;
    for (const std::string &t : r.group->group.generators) gens.push_back(fromCycles(t, 7));
    // The first factor's generators, then the second's moved up by 3.
    ASSERT_EQ(gens.size(), 3u);
    EXPECT_EQ(gens[0], fromCycles("(1 2)", 7));
    EXPECT_EQ(gens[1], fromCycles("(1 2 3)", 7));
    EXPECT_EQ(gens[2], fromCycles("(4 5 6 7)", 7));
    EXPECT_EQ(closure(gens, 7).size(), 24u);
}

TEST(LibraryGroups, ProductOfTwoDicyclicGroupsIsTheDirectProduct) {
    // 8 + 7 = 15 points and 8 * 12 = 96 elements. Each factor brings two generators, so positions
    // 0 and 1 belong to the first and 2 and 3 to the second.
    const LibraryResult r = BuildProduct({Family::Quaternion}, {Family::Dicyclic, 3});
    ASSERT_TRUE(r.ok());
    const int32_t degree = r.group->group.degree;
    EXPECT_EQ(degree, 15);
    std::vector<Perm> gens;
    for (const std::string &t : r.group->group.generators) gens.push_back(fromCycles(t, degree));
    ASSERT_EQ(gens.size(), 4u);
    // Each factor's generators commute with the other's.
    for (size_t i = 0; i < 2; ++i)
        for (size_t j = 2; j < 4; ++j) EXPECT_EQ(then(gens[i], gens[j]), then(gens[j], gens[i]));
    EXPECT_EQ(closure(gens, degree).size(), 96u);
}

// An empty second asks for a single group, a filled one for a product. What value means depends on
// kind: the refused parameter, or the number of points or elements that would have been needed.
struct Refusal {
    const char *name;
    GroupSpec first;
    std::optional<GroupSpec> second;
    LibraryErrorKind kind;
    int64_t value;
    const char *message;
};

void PrintTo(const Refusal &c, std::ostream *os) { *os << c.name; }

class LibraryRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(LibraryRefuses, WithAMessageNamingTheRange) {
    const Refusal c = GetParam();
    const LibraryResult r = c.second ? BuildProduct(c.first, *c.second) : BuildNamedGroup(c.first);
    // The error fields are compared only after the refusal itself is certain.
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error.kind, c.kind);
    EXPECT_EQ(r.error.value, c.value);
    EXPECT_EQ(LibraryErrorText(r.error), c.message);
}

// The cases keep the limits apart. D(60) × C(40) has 120 * 40 = 4800 elements, which is allowed,
// but needs 100 points; S(7) × C(2) needs just 9 points but has 10080 elements. Dic(1263) is out
// of range for its 5052 elements, Dic(97) for its points. The lambda at the end names the tests,
// and gtest accepts just letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Ranges, LibraryRefuses,
    ::testing::Values(Refusal{"C0",
                              {Family::Cyclic, 0},
                              {},
                              LibraryErrorKind::ParameterOutOfRange,
                              0,
                              "Für C(n) muss n zwischen 1 und 99 liegen !"},
                      Refusal{"C100",
                              {Family::Cyclic, 100},
                              {},
                              LibraryErrorKind::ParameterOutOfRange,
                              100,
                              "Für C(n) muss n zwischen 1 und 99 liegen !"},
                      Refusal{"D2",
                              {Family::Dihedral, 2},
                              {},
                              LibraryErrorKind::ParameterOutOfRange,
                              2,
                              "Für D(n) muss n zwischen 3 und 99 liegen !"},
                      Refusal{"S100",
                              {Family::Symmetric, 100},
                              {},
                              LibraryErrorKind::ParameterOutOfRange,
                              100,
                              "Für S(n) muss n zwischen 1 und 99 liegen !"},
                      Refusal{"PSL2_9",
                              {Family::ProjectiveLinear, 9},
                              {},
                              LibraryErrorKind::NotPrime,
                              9,
                              "9 ist keine Primzahl;\rfür PSL(2,p) muss p eine Primzahl zwischen 2 und 97 sein !"},
                      Refusal{"A100",
                              {Family::Alternating, 100},
                              {},
                              LibraryErrorKind::ParameterOutOfRange,
                              100,
                              "Für A(n) muss n zwischen 1 und 99 liegen !"},
                      Refusal{"Dic1",
                              {Family::Dicyclic, 1},
                              {},
                              LibraryErrorKind::ParameterOutOfRange,
                              1,
                              "Für Dic(n) muss n mindestens 2 sein und Dic(n) mit höchstens 99 Punkten auskommen !"},
                      Refusal{"Dic1263",
                              {Family::Dicyclic, 1263},
                              {},
                              LibraryErrorKind::ParameterOutOfRange,
                              1263,
                              "Für Dic(n) muss n mindestens 2 sein und Dic(n) mit höchstens 99 Punkten auskommen !"},
                      Refusal{"Dic97",
                              {Family::Dicyclic, 97},
                              {},
                              LibraryErrorKind::DegreeTooLarge,
                              101,
                              "Dic(97) bräuchte 101 Punkte;\rder Grad darf höchstens 99 sein.\r"
                              "Für Dic(n) muss n mindestens 2 sein und Dic(n) mit höchstens 99 Punkten auskommen !"},
                      Refusal{"ProductFactor",
                              {Family::Cyclic, 3},
                              GroupSpec{Family::Dihedral, 1},
                              LibraryErrorKind::ParameterOutOfRange,
                              1,
                              "Für D(n) muss n zwischen 3 und 99 liegen !"},
                      Refusal{"ProductDegree",
                              {Family::Dihedral, 60},
                              GroupSpec{Family::Cyclic, 40},
                              LibraryErrorKind::DegreeTooLarge,
                              100,
                              "Das Produkt D(60) × C(40) bräuchte 100 Punkte;\rder Grad darf höchstens 99 sein !"},
                      Refusal{"ProductOrder",
                              {Family::Symmetric, 7},
                              GroupSpec{Family::Cyclic, 2},
                              LibraryErrorKind::OrderTooLarge,
                              10080,
                              "Das Produkt S(7) × C(2) hätte 10080 Elemente;\rdie Ordnung darf höchstens 5050 sein !"}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(LibraryGroups, ProductUpToTheLimitsIsBuilt) {
    // 2520 * 2 = 5040 elements on 7 + 92 = 99 points.
    const LibraryResult r = BuildProduct({Family::Alternating, 7}, {Family::Cyclic, 92});
    ASSERT_FALSE(r.ok());  // 2520 * 92 elements
    // Few points with an order close to the limit; the next case is its counterpart, with 50 + 49
    // = 99 points, the largest degree allowed, and 2450 elements.
    const LibraryResult fits = BuildProduct({Family::Alternating, 7}, {Family::Cyclic, 2});
    ASSERT_TRUE(fits.ok());
    EXPECT_EQ(fits.group->order, 5040);
    const LibraryResult wide = BuildProduct({Family::Cyclic, 50}, {Family::Cyclic, 49});
    ASSERT_TRUE(wide.ok());
    EXPECT_EQ(wide.group->group.degree, 99);
}

// The library's texts separate lines with a carriage return. If there is none, find gives npos and
// the whole text is returned.
std::string firstLine(const std::string &text) { return text.substr(0, text.find('\r')); }

// Every question ends in an example "n = k gibt X ... N Elementen/Symmetrien";
// the group built for k must be X and have N elements by its closure.
TEST(LibraryFamilies, QuestionsNameAnExampleThatHolds) {
    // The groups capture n, the short name and the number of elements. The name is matched lazily
    // so that a comma after it stays outside: a text with "n = 5 gibt D(5), die 10 Symmetrien"
    // would give 5, D(5) and 10.
    const std::regex example(R"(Beispiel: n = (\d+) gibt (\S+?),? (?:mit|die) (\d+) (?:Elementen|Symmetrien))");
    for (const FamilyInfo &info : Families()) {
        // Families without a parameter are entered directly, so there is no question to examine.
        if (!info.hasParameter) continue;
        const std::string q = ParameterQuestion(info.family);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(q, m, example)) << q;
        const GroupSpec spec{info.family, std::stoi(m[1].str())};
        EXPECT_EQ(ShortName(spec), m[2].str());
        EXPECT_EQ(groupOrder(built(spec)), std::stoll(m[3].str())) << q;
        // 1262 is the bound that the limit on the order sets for Dic(n). A question must not offer
        // it as a range, since many smaller n are refused for their points.
        EXPECT_EQ(q.find("1262"), std::string::npos) << q;
    }
    const std::string d = ParameterQuestion(Family::Dihedral);
    EXPECT_NE(d.find("Ordnung 2n"), std::string::npos) << d;
    EXPECT_NE(d.find("n Ecken"), std::string::npos) << d;
}

// What the Dic(n) question promises: every n from 2 to 31 is built, and the
// first that is not (32 needs 128 points) is refused for its points.
TEST(LibraryFamilies, DicyclicQuestionTellsTheTruthAboutItsRange) {
    const std::string q = ParameterQuestion(Family::Dicyclic);
    // The wording is pinned first, so that the loop below tests the promise which the student
    // actually reads.
    ASSERT_NE(q.find("Jedes n von 2 bis 31 geht"), std::string::npos) << q;
    ASSERT_NE(q.find("höchstens 99 Punkten"), std::string::npos) << q;
    for (int32_t n = 2; n <= 31; ++n) EXPECT_TRUE(BuildNamedGroup({Family::Dicyclic, n}).ok()) << n;
    const LibraryResult r = BuildNamedGroup({Family::Dicyclic, 32});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error.kind, LibraryErrorKind::DegreeTooLarge);
}

TEST(LibraryFamilies, KeysAndQuestions) {
    for (const char *key :
         {"C", "D", "V", "Q", "Dic", "S", "A", "tetrahedron", "cube", "dodecahedron", "K4edges", "K5edges"}) {
        // Goes from the key to the family and back, so two families that shared a key or were
        // mixed up would show.
        const std::optional<Family> f = FamilyByKey(key);
        ASSERT_TRUE(f) << key;
        EXPECT_EQ(InfoOf(*f).key, key);
    }
    // Keys are case-sensitive, and "product" is a word of the command language, not a family.
    EXPECT_FALSE(FamilyByKey("c"));
    EXPECT_FALSE(FamilyByKey("product"));
    EXPECT_EQ(firstLine(ParameterQuestion(Family::Dihedral)), "n für D(n) eingeben (3 bis 99):");
    EXPECT_EQ(firstLine(ParameterQuestion(Family::Dicyclic)), "n für Dic(n) eingeben (ab 2):");
    EXPECT_EQ(BuildNamedGroup({Family::Dihedral, 5}).group->group.name, "Diedergruppe D(5)");
    EXPECT_EQ(BuildNamedGroup({Family::Cube}).group->group.name, "Drehgruppe des Würfels (6 Flächen)");
}

}  // namespace
