// Character tables: published tables of small groups, and on random and
// library groups the facts every table must satisfy, checked against the
// permutations themselves (powers, conjugates, fixed points, orbits).
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <map>
#include <numeric>
#include <set>

#include "characters/facts.h"
#include "characters/presentation.h"
#include "structure/groups.h"
#include "testkit/librarygroups.h"

namespace {

using namespace zyk;
using namespace zyk::testing;
using Rows = std::vector<std::vector<std::string>>;

// Computes character tables and compares them with values written out by hand, with
// group-theoretic identities and with brute-force counts over permutations. A Built pairs the
// group, whose elements are numbered from 1, with the permutation behind each number, so a result
// given in element numbers can be recomputed by multiplying permutations. Inside a table, a
// character's values are indices into a shared list of distinct numbers, and ShowValues gives one
// text for each index. CheckTable holds the general checks and serves the random and the named
// groups; the remaining tests look at single functions such as ClassMatrix, NormalSubgroupsOf and
// DumpOf.
CharacterTable TableOf(const BaseGroup &G) {
    auto T = CharacterTableOf(G);
    EXPECT_TRUE(T.has_value());
    // EXPECT records the failure but does not stop the test, so a default table is returned here
    // instead of dereferencing an empty optional.
    return T ? std::move(*T) : CharacterTable{};
}

// The table's texts with the columns ordered by (element order, class
// size) and the rows sorted: what a printed table shows, whatever the
// numbering of the elements. Classes that agree in both are swapped by an
// automorphism in each group below, which only permutes the rows.
Rows Normalised(const CharacterTable &T) {
    std::vector<size_t> columns(T.data.classes.size());
    std::iota(columns.begin(), columns.end(), 0);
    // Only the index list is sorted, so the table itself stays as it was. Ties, such as the two
    // classes of 12 five-cycles in A(5), keep the order the table gave them.
    std::stable_sort(columns.begin(), columns.end(), [&T](size_t a, size_t b) {
        const auto &x = T.data.classes[a], &y = T.data.classes[b];
        // Pairs compare the order first and the size second. In S(4) this gives (1,1), (2,3),
        // (2,6), (3,8), (4,6), so double transpositions come before transpositions.
        return std::pair(x.order, x.size) < std::pair(y.order, y.size);
    });
    const ShownValues shown = ShowValues(T);
    Rows rows;
    for (const Irreducible &irr : T.irreducibles) {
        std::vector<std::string> row;
        // values[k] is not the number itself but its index in T.values, and shown.text runs
        // parallel to that list.
        for (size_t k : columns) row.push_back(shown.text[static_cast<size_t>(irr.values[k])]);
        rows.push_back(row);
    }
    // Rows are ordered as plain strings. The expected rows go through the same sort, so the order
    // in which a case lists them does not matter.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Both generators square to (1 3)(2 4)(5 7)(6 8), and conjugating the first by the second inverts
// it, which are the relations of the quaternion group. It acts regularly on its 8 elements.
Input Quaternion8() {
    return {"Q(8)", 8, {cycles(8, {{1, 2, 3, 4}, {5, 6, 7, 8}}), cycles(8, {{1, 5, 3, 7}, {2, 8, 4, 6}})}};
}
// Read point p as the residue p − 1 modulo 7. The first generator is then x ↦ x + 1 and the second
// x ↦ 2x, which has order 3 because 2³ = 8 ≡ 1.
Input Frobenius21() {
    return {"C(7):C(3)", 7, {cycles(7, {{1, 2, 3, 4, 5, 6, 7}}), cycles(7, {{2, 3, 5}, {4, 7, 6}})}};
}
// With point p read as p − 1 modulo 11, the generators are x ↦ x + 1 and x ↦ 3x. The powers of 3
// are 1, 3, 9, 5, 4, so the second has order 5.
Input Frobenius55() {
    return {"C(11):C(5)",
            11,
            {cycles(11, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}), cycles(11, {{2, 4, 10, 6, 5}, {3, 7, 8, 11, 9}})}};
}

TEST(CharacterTable, PublishedTables) {
    // The exponents 1, 2, 4 are the squares modulo 7 and 3, 5, 6 the non-squares. The two sums are
    // complex conjugates and add up to −1.
    const std::string z = "ζ₇ + ζ₇² + ζ₇⁴", zbar = "ζ₇³ + ζ₇⁵ + ζ₇⁶";
    // These two add up to 1 and multiply to −1. The minus in gbar is the typographic sign that the
    // shown texts use, not a hyphen, and the strings must match byte for byte.
    const std::string g = "(1 + √5)/2", gbar = "(1 − √5)/2";
    const struct {
        Input group;
        Rows table;                       // columns by (element order, class size)
        std::vector<int32_t> indicators;  // by degree, then as sorted
    } cases[] = {
        {symmetric(3), {{"1", "1", "1"}, {"1", "−1", "1"}, {"2", "0", "−1"}}, {1, 1, 1}},
        {symmetric(4),
         {{"1", "1", "1", "1", "1"},
          {"1", "1", "−1", "1", "−1"},
          {"2", "2", "0", "−1", "0"},
          {"3", "−1", "1", "0", "−1"},
          {"3", "−1", "−1", "0", "1"}},
         {1, 1, 1, 1, 1}},
        {alternating(4),
         {{"1", "1", "1", "1"}, {"1", "1", "ω", "ω̄"}, {"1", "1", "ω̄", "ω"}, {"3", "−1", "0", "0"}},
         {1, 0, 0, 1}},
        {alternating(5),
         {{"1", "1", "1", "1", "1"},
          {"3", "−1", "0", g, gbar},
          {"3", "−1", "0", gbar, g},
          {"4", "0", "1", "−1", "−1"},
          {"5", "1", "−1", "0", "0"}},
         {1, 1, 1, 1, 1}},
        {Quaternion8(),
         {{"1", "1", "1", "1", "1"},
          {"1", "1", "1", "−1", "−1"},
          {"1", "1", "−1", "1", "−1"},
          {"1", "1", "−1", "−1", "1"},
          {"2", "−2", "0", "0", "0"}},
         {1, 1, 1, 1, -1}},
        {polygon(4),
         {{"1", "1", "1", "1", "1"},
          {"1", "1", "1", "−1", "−1"},
          {"1", "1", "−1", "1", "−1"},
          {"1", "1", "−1", "−1", "1"},
          {"2", "−2", "0", "0", "0"}},
         {1, 1, 1, 1, 1}},
        {Frobenius21(),
         {{"1", "1", "1", "1", "1"},
          {"1", "ω", "ω̄", "1", "1"},
          {"1", "ω̄", "ω", "1", "1"},
          {"3", "0", "0", z, zbar},
          {"3", "0", "0", zbar, z}},
         {1, 0, 0, 0, 0}},
        {symmetric(5),
         {{"1", "1", "1", "1", "1", "1", "1"},
          {"1", "−1", "1", "1", "−1", "1", "−1"},
          {"4", "2", "0", "1", "0", "−1", "−1"},
          {"4", "−2", "0", "1", "0", "−1", "1"},
          {"5", "1", "1", "−1", "−1", "0", "1"},
          {"5", "−1", "1", "−1", "1", "0", "−1"},
          {"6", "0", "−2", "0", "0", "1", "0"}},
         {1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.group.label);
        const auto b = build(c.group);
        const CharacterTable T = TableOf(b->G);
        // A copy, because the cases are const and the row order has to follow the same string
        // comparison as in Normalised.
        Rows expected = c.table;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Normalised(T), expected);
        // χ₁ is the trivial character, and the degrees ascend.
        for (int32_t v : T.irreducibles[0].values) EXPECT_EQ(T.values[static_cast<size_t>(v)], Cyclotomic(1));
        for (size_t i = 1; i < T.irreducibles.size(); ++i)
            EXPECT_LE(T.irreducibles[i - 1].degree, T.irreducibles[i].degree);
        // Indicators are compared as well because tables alone cannot separate all cases: Q(8) and
        // polygon(4) expect the same rows, and only the indicator of the degree-2 character, −1
        // against 1, differs.
        std::vector<int32_t> indicators = Indicators(T), expectedIndicators = c.indicators;
        // Each indicator is paired with its degree and both lists are sorted, since characters of
        // equal degree may come in a different order. A(4) gives (1,0), (1,0), (1,1), (3,1) on
        // both sides.
        std::vector<std::pair<int32_t, int32_t>> got, want;
        for (size_t i = 0; i < indicators.size(); ++i) got.emplace_back(T.irreducibles[i].degree, indicators[i]);
        // The first cell of an expected row is the value at the identity, the only element of
        // order 1, so it can be read as the degree.
        for (size_t i = 0; i < expectedIndicators.size(); ++i)
            want.emplace_back(std::stoi(c.table[i][0]), expectedIndicators[i]);
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

TEST(CharacterTable, LongIrrationalitiesGetShortNamesAndALegend) {
    // C(11) ⋊ C(5): the degree-5 characters take the periods of length 5 of ζ₁₁.
    const auto b = build(Frobenius55());
    // There are 7 classes: the identity, two of 5 elements of order 11 and four of 11 elements of
    // order 5. The degrees are five times 1 and twice 5, and 5 + 50 = 55.
    const CharacterTable T = TableOf(b->G);
    const ShownValues shown = ShowValues(T);
    ASSERT_EQ(shown.legend.size(), 2u);
    // rfind with start position 0 can match only at the beginning, so this asks whether the legend
    // entry starts with the given text.
    EXPECT_EQ(shown.legend[0].rfind("A = ζ₁₁", 0), 0u) << shown.legend[0];
    EXPECT_EQ(shown.legend[1].rfind("A* = ζ₁₁", 0), 0u) << shown.legend[1];
    // A multiset keeps repeated cells, so count tells how often a short name is used in the whole
    // 7 × 7 table.
    std::multiset<std::string> cells;
    for (const Irreducible &irr : T.irreducibles)
        for (int32_t v : irr.values) cells.insert(shown.text[static_cast<size_t>(v)]);
    // Each of the two degree-5 characters takes A on one class of order-11 elements and A* on the
    // other, which makes two cells for each name.
    EXPECT_EQ(cells.count("A"), 2u);
    EXPECT_EQ(cells.count("A*"), 2u);
    const TextTable table = CharacterTextTable(T);
    // The legend travels with the table as extra rows at the end, one entry in the first cell of
    // its row.
    EXPECT_EQ(table.rows.back().front(), shown.legend.back());
    EXPECT_NE(LatexText(table).find("$\\zeta$$_{1}$$_{1}$"), std::string::npos);
}

// Σ over g of f(g) for a class function given on the classes.
std::complex<double> ClassSum(const CharacterTable &T, size_t i, size_t j) {
    std::complex<double> s = 0;
    for (size_t k = 0; k < T.data.classes.size(); ++k) {
        const Cyclotomic &x = T.Value(i, k), &y = T.Value(j, k);
        // The value is the same on a whole class, so one product weighted by the class size
        // replaces the sum over its elements. In S(3), with sizes 1, 3, 2, the trivial character
        // against itself gives 1 + 3 + 2 = 6 and against the sign 1 − 3 + 2 = 0.
        s += static_cast<double>(T.data.classes[k].size) * std::complex<double>(x.Re(), x.Im()) *
             std::conj(std::complex<double>(y.Re(), y.Im()));
    }
    return s;
}

// Goes back from a permutation to its element number, the inverse of indexing b.perm. Products are
// formed on permutations, while classes, kernels and subgroups list numbers, so results pass
// through here before they are compared.
int32_t ElementOf(const Built &b, const Perm &p) { return b.number.at(p); }

// The checks every table must pass, against the permutations.
void CheckTable(const Built &b) {
    const BaseGroup &G = b.G;
    const CharacterTable T = TableOf(G);
    const size_t r = T.data.classes.size();
    // This has to be an ASSERT: the loops below use the class count r to index the characters too.
    ASSERT_EQ(T.irreducibles.size(), r);
    EXPECT_TRUE(DegreesSquareToOrder(T)) << DegreeSquareSum(T);
    for (const Irreducible &irr : T.irreducibles) EXPECT_EQ(G.OrdG % irr.degree, 0);
    EXPECT_TRUE(RowsOrthogonal(T));
    EXPECT_TRUE(ColumnsOrthogonal(T));
    // All pairs of rows are summed over all classes, so the work grows with r³, which is 216,000
    // terms at the limit of 60.
    if (r <= 60) {  // the first relation once more in floating point
        for (size_t i = 0; i < r; ++i)
            for (size_t j = 0; j < r; ++j) EXPECT_LT(std::abs(ClassSum(T, i, j) - (i == j ? 1.0 * G.OrdG : 0.0)), 1e-6);
    }
    // The characters of degree 1 are those of G modulo its derived subgroup, so their number is
    // that quotient's order. For S(4) it is 24 / 12 = 2.
    EXPECT_EQ(LinearCount(T), G.OrdG / DerivedSubgroup(G, WholeGroup(G)).order());

    // Power maps: the p-th power of each representative, as a permutation.
    for (size_t i = 0; i < T.data.primes.size(); ++i)
        for (size_t k = 0; k < r; ++k) {
            const int32_t image =
                ElementOf(b, power(b.perm[static_cast<size_t>(T.data.classes[k].rep)], T.data.primes[i]));
            // powerMaps[i][k] names the class that holds the powers. The power of a representative
            // need not be the representative of that class, so membership is tested instead of
            // equality.
            const auto &target = T.data.classes[static_cast<size_t>(T.data.powerMaps[i][k])].members;
            EXPECT_TRUE(std::find(target.begin(), target.end(), image) != target.end());
        }

    // Kernels are normal subgroups: closed under products and conjugation.
    for (size_t chi = 0; chi < r; ++chi) {
        const std::vector<int32_t> kernel = KernelElements(T, chi);
        const std::set<int32_t> in(kernel.begin(), kernel.end());
        // By Lagrange's theorem the order of a subgroup divides the order of the group.
        EXPECT_EQ(G.OrdG % static_cast<int32_t>(kernel.size()), 0);
        for (int32_t x : kernel) {
            const Perm &px = b.perm[static_cast<size_t>(x)];
            // Conjugating by generators is enough: if each generator maps the finite kernel into
            // itself, so does each product of generators.
            for (int32_t g : G.GenRow) {
                const Perm &p = b.perm[static_cast<size_t>(g)];
                EXPECT_TRUE(in.contains(ElementOf(b, then(then(inverse(p), px), p))));
            }
            // Products are sampled to limit the work: each x is multiplied by no more than the
            // first four kernel elements.
            for (size_t y = 0; y < std::min<size_t>(kernel.size(), 4); ++y)
                EXPECT_TRUE(in.contains(ElementOf(b, then(px, b.perm[static_cast<size_t>(kernel[y])]))));
        }
    }

    // The centre: the elements commuting with every generator.
    std::vector<int32_t> centre;
    // Element numbers run from 1 to OrdG inclusive. An element that commutes with the generators
    // commutes with everything they produce, so the other elements need not be tried.
    for (int32_t x = 1; x <= G.OrdG; ++x) {
        bool central = true;
        for (int32_t g : G.GenRow)
            central = central && then(b.perm[static_cast<size_t>(x)], b.perm[static_cast<size_t>(g)]) ==
                                     then(b.perm[static_cast<size_t>(g)], b.perm[static_cast<size_t>(x)]);
        if (central) centre.push_back(x);
    }
    // The vectors are compared position by position, and centre was filled in ascending order, so
    // CentreFromTable has to deliver ascending numbers as well.
    EXPECT_EQ(CentreFromTable(T), centre);

    // Frobenius–Schur: Σ ν(χ)·χ(1) counts the solutions of g² = 1.
    int64_t roots = 0, counted = 0;
    // The identity counts as a solution too. Q(8) has 2 solutions, matching 4 · 1 − 2 = 2; S(3)
    // has 4, matching 1 + 1 + 2.
    for (int32_t x = 1; x <= G.OrdG; ++x)
        roots += then(b.perm[static_cast<size_t>(x)], b.perm[static_cast<size_t>(x)]) == identity(G.PGrad) ? 1 : 0;
    const std::vector<int32_t> indicators = Indicators(T);
    for (size_t chi = 0; chi < r; ++chi) counted += int64_t{indicators[chi]} * T.irreducibles[chi].degree;
    EXPECT_EQ(counted, roots);

    // The points: ⟨π, 1⟩ counts the orbits on points, ⟨π, π⟩ those on pairs.
    const auto pi = Decompose(T, PointCharacter(G, T));
    ASSERT_TRUE(pi.has_value());
    // Counts orbits on tuples of points by flood fill: a tuple not seen before opens a new orbit,
    // and all its images are marked. Following generators only is enough, because in a finite
    // group their inverses are powers of them.
    auto orbits = [&](int32_t arity) {
        std::set<std::vector<int32_t>> seen;
        int64_t count = 0;
        std::vector<int32_t> tuple(static_cast<size_t>(arity), 1);
        for (;;) {
            if (!seen.contains(tuple)) {
                ++count;
                std::vector<std::vector<int32_t>> queue{tuple};
                seen.insert(tuple);
                while (!queue.empty()) {
                    const auto t = queue.back();
                    queue.pop_back();
                    for (int32_t g : G.GenRow) {
                        auto u = t;
                        for (auto &p : u) p = b.perm[static_cast<size_t>(g)][static_cast<size_t>(p)];
                        // insert reports true only for a new tuple, so each tuple enters the queue
                        // once and the fill ends.
                        if (seen.insert(u).second) queue.push_back(u);
                    }
                }
            }
            // Steps to the next tuple like an odometer whose first digit turns fastest: digits at
            // PGrad go back to 1 and carry. With 3 points and arity 2 the order is (1,1), (2,1),
            // (3,1), (1,2) up to (3,3); when every digit wraps, the loop ends.
            size_t i = 0;
            while (i < tuple.size() && tuple[i] == G.PGrad) tuple[i++] = 1;
            if (i == tuple.size()) break;
            ++tuple[i];
        }
        return count;
    };
    // Index 0 is the trivial character. The group of order 1 on 3 points gives multiplicity 3 and
    // norm 9, matching 3 orbits on points and 9 on pairs.
    EXPECT_EQ(pi->multiplicities[0], orbits(1));
    EXPECT_EQ(pi->normSquared, orbits(2));

    // The cosets of U = ⟨last element⟩: the fixed cosets counted, and
    // ⟨π, π⟩ as the number of double cosets U x U.
    const int32_t u = G.OrdG;
    // Number 1 is the identity. In the trivial group u is 1 as well, the loop below does not run,
    // and U stays {1}.
    std::vector<int32_t> U{1};
    for (Perm p = b.perm[static_cast<size_t>(u)]; p != identity(G.PGrad); p = then(p, b.perm[static_cast<size_t>(u)]))
        U.push_back(ElementOf(b, p));
    std::sort(U.begin(), U.end());
    const std::set<int32_t> inU(U.begin(), U.end());
    const std::vector<int64_t> coset = CosetCharacter(T, U);
    for (size_t k = 0; k < r; ++k) {
        int64_t fixed = 0;
        const Perm &g = b.perm[static_cast<size_t>(T.data.classes[k].rep)];
        for (int32_t x = 1; x <= G.OrdG; ++x) {
            const Perm &px = b.perm[static_cast<size_t>(x)];
            fixed += inU.contains(ElementOf(b, then(then(px, g), inverse(px)))) ? 1 : 0;
        }
        // The coset Ux is fixed by g exactly when x g x⁻¹ lies in U. Running over all x meets each
        // fixed coset once for each of its |U| elements, hence the factor.
        EXPECT_EQ(coset[k] * static_cast<int64_t>(U.size()), fixed);
    }
    std::set<std::set<int32_t>> doubleCosets;
    for (int32_t x = 1; x <= G.OrdG; ++x) {
        std::set<int32_t> d;
        for (int32_t a : U)
            for (int32_t c : U)
                d.insert(ElementOf(b, then(then(b.perm[static_cast<size_t>(a)], b.perm[static_cast<size_t>(x)]),
                                           b.perm[static_cast<size_t>(c)])));
        // Every x of one double coset builds the same set d, so the outer set keeps one copy and
        // its size is the number of double cosets.
        doubleCosets.insert(d);
    }
    const auto piU = Decompose(T, coset);
    ASSERT_TRUE(piU.has_value());
    // The group permutes the cosets of U transitively, so the trivial character occurs exactly
    // once.
    EXPECT_EQ(piU->multiplicities[0], 1);
    EXPECT_EQ(piU->normSquared, static_cast<int64_t>(doubleCosets.size()));
}

TEST(CharacterTable, RandomGroups) {
    for (const Input &in : randomGroups(40, 400, 36)) {
        SCOPED_TRACE(in.label);
        // A failed ASSERT inside CheckTable returns from that function only, so the loop goes on
        // with the next group; the trace tells which group failed.
        CheckTable(*build(in));
    }
}

TEST(CharacterTable, NamedGroups) {
    // The first entry is the trivial group on 3 points. It has no generators, so loops over GenRow
    // do nothing and every point is its own orbit.
    const Input groups[] = {Input{"1", 3, {}}, symmetric(6),  alternating(6), polygon(9),
                            Frobenius55(),     Quaternion8(), alternating(7)};
    for (const Input &in : groups) {
        SCOPED_TRACE(in.label);
        CheckTable(*build(in));
    }
}

TEST(CharacterTable, ClassCoefficientsCountPairs) {
    for (const Input &in : {symmetric(4), alternating(5), Frobenius21()}) {
        const auto b = build(in);
        const ClassData data = ClassDataOf(b->G);
        const size_t r = data.classes.size();
        for (size_t j = 0; j < r; ++j) {
            // a[i][k] is the number of ways to write the representative of class k as a product of
            // an element of class j and one of class i. For transpositions times transpositions in
            // S(4) that is 6 for the identity, 2 for a double transposition and 3 for a 3-cycle,
            // and 6 + 3 · 2 + 8 · 3 = 36 pairs in all.
            const auto a = ClassMatrix(b->G, data, static_cast<int32_t>(j));
            for (size_t i = 0; i < r; ++i)
                for (size_t k = 0; k < r; ++k) {
                    const Perm &z = b->perm[static_cast<size_t>(data.classes[k].rep)];
                    int64_t pairs = 0;
                    for (int32_t x : data.classes[j].members)
                        for (int32_t y : data.classes[i].members)
                            pairs +=
                                then(b->perm[static_cast<size_t>(x)], b->perm[static_cast<size_t>(y)]) == z ? 1 : 0;
                    EXPECT_EQ(a[i][k], pairs);
                }
        }
    }
}

TEST(CharacterTable, NormalSubgroupsAreTheIntersectionsOfKernels) {
    // Against every union of classes that is a subgroup.
    for (const Input &in : {symmetric(4), polygon(6), Quaternion8(), alternating(5), Frobenius21()}) {
        SCOPED_TRACE(in.label);
        const auto b = build(in);
        const CharacterTable T = TableOf(b->G);
        const size_t r = T.data.classes.size();
        std::set<std::vector<int32_t>> brute;
        // Each bit picks a class. Starting at 1 and stepping by 2 keeps bit 0 set, so the
        // identity's class is in every union. S(4) with 5 classes gives 16 unions; r must stay
        // below 32 for the shift, and the number doubles with each class.
        for (uint32_t mask = 1; mask < (1U << r); mask += 2) {
            std::vector<int32_t> elements;
            for (size_t k = 0; k < r; ++k)
                if (mask >> k & 1U)
                    elements.insert(elements.end(), T.data.classes[k].members.begin(), T.data.classes[k].members.end());
            const std::set<int32_t> set(elements.begin(), elements.end());
            // In a finite group a non-empty set closed under products is already a subgroup, so
            // inverses need no test; as a union of classes it is also normal.
            bool closed = true;
            for (int32_t x : elements)
                for (int32_t y : elements)
                    closed = closed && set.contains(ElementOf(
                                           *b, then(b->perm[static_cast<size_t>(x)], b->perm[static_cast<size_t>(y)])));
            if (closed) brute.insert(std::vector<int32_t>(set.begin(), set.end()));
        }
        const NormalSubgroupsFromTable found = NormalSubgroupsOf(T);
        EXPECT_TRUE(found.complete);
        std::set<std::vector<int32_t>> fromTable;
        for (const NormalFromKernels &n : found.subgroups) {
            fromTable.insert(n.elements);
            // It is the intersection of the kernels named.
            std::set<int32_t> meet;
            // The intersection starts from the whole group, so G itself would come out for an
            // empty list of characters.
            for (int32_t x = 1; x <= b->G.OrdG; ++x) meet.insert(x);
            for (int32_t chi : n.characters) {
                const std::vector<int32_t> kernel = KernelElements(T, static_cast<size_t>(chi));
                std::set<int32_t> next;
                for (int32_t x : kernel)
                    if (meet.contains(x)) next.insert(x);
                meet = next;
            }
            EXPECT_EQ(std::vector<int32_t>(meet.begin(), meet.end()), n.elements);
        }
        // Equality of the sets checks both directions: no normal subgroup is missed and none is
        // invented. For S(4) there are four, of orders 1, 4, 12 and 24.
        EXPECT_EQ(fromTable, brute);
    }
}

TEST(CharacterTable, LibraryGroups) {
    for (const LibraryEntry &entry : LibraryGroups(12)) {
        // Only the group is built here, without a permutation map, so the checks are limited to
        // those that need the table and the group alone.
        const auto G = BuildLibraryGroup(entry.text);
        if (G->OrdG > 1000) continue;
        SCOPED_TRACE(entry.label);
        const CharacterTable T = TableOf(*G);
        // Unlike in CheckTable, this ASSERT stands in the test body, so a failure ends the test
        // and the remaining library groups are not visited.
        ASSERT_EQ(T.irreducibles.size(), T.data.classes.size());
        EXPECT_TRUE(DegreesSquareToOrder(T));
        EXPECT_TRUE(RowsOrthogonal(T));
        EXPECT_TRUE(ColumnsOrthogonal(T));
        for (const Irreducible &irr : T.irreducibles) EXPECT_EQ(G->OrdG % irr.degree, 0);
        EXPECT_EQ(LinearCount(T), G->OrdG / DerivedSubgroup(*G, WholeGroup(*G)).order());
    }
}

TEST(CharacterTable, DumpHoldsEveryField) {
    const auto b = build(symmetric(4));
    const CharacterTable T = TableOf(b->G);
    const CharactersDump d = DumpOf(b->G, T, {1, 2, 3, 4});  // ⟨(1 2 3 4)⟩ would be elements of order 4
    ASSERT_EQ(d.classes.size(), 5u);
    ASSERT_EQ(d.irreducibles.size(), 5u);
    EXPECT_EQ(d.linear, 2);
    EXPECT_EQ(d.classes[0].representative, 1);
    for (const auto &c : d.classes) {
        // One entry for each prime that divides 24; the size is asserted first because both
        // entries are read by index.
        ASSERT_EQ(c.powers.size(), 2u);  // 2 and 3
        EXPECT_EQ(c.powers[0].first, 2);
        EXPECT_EQ(c.powers[1].first, 3);
    }
    // S(4) on 4 points: π = χ₁ + the 3-dimensional character with χ(4-cycle) = −1.
    int64_t total = 0;
    // Multiplicity times degree, summed, is the value of π at the identity, which is the number of
    // points: 1 · 1 + 1 · 3 = 4.
    for (size_t i = 0; i < d.permutationCharacter.size(); ++i)
        total += d.permutationCharacter[i] * d.irreducibles[i].degree;
    EXPECT_EQ(total, 4);
    EXPECT_EQ(d.permutationCharacter[0], 1);
    // Degrees ascend, so the last character has degree 3. Both characters of that degree are
    // faithful, so the kernel is the identity alone, whichever comes last.
    EXPECT_EQ(d.irreducibles.back().kernel, std::vector<int32_t>{1});
    EXPECT_EQ(d.irreducibles[0].kernel.size(), 24u);
    EXPECT_EQ(d.irreducibles[0].values[3].text, "1");
    EXPECT_DOUBLE_EQ(d.irreducibles[0].values[3].re, 1.0);
}

}  // namespace
