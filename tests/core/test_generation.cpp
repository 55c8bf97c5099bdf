/*
 * Checks the group closure, and the texts, orders, inverses, product table and centre derived from
 * it. Small groups are compared with literal expected values. The broad checks share one list of
 * generator sets, made once per process and split over shards: trueOrder says how many elements
 * there must be, and referenceClosure says which number each of them gets. Permutations and
 * element rows count from 1 with slot 0 as filler, and the product of x and y applies x first, a
 * convention that the product table and referenceClosure must share.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <random>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "group/analysis.h"
#include "group/closure.h"
#include "group/duration.h"
#include "group/elementlist.h"
#include "notation/cycleformat.h"
#include "testkit/fakes.h"
#include "testkit/groups.h"
#include "testkit/perms.h"
#include "values/texttable.h"

using namespace zyk;
using zyk::testing::LimitLog;

namespace {

using Perm = std::vector<int32_t>;  // slot 0 unused

// Takes the images of 1, 2, 3 and so on and puts the filler in front: {2, 1, 3} becomes {0, 2, 1,
// 3}.
Perm perm(std::initializer_list<int32_t> list) {
    Perm p{0};
    p.insert(p.end(), list);
    return p;
}

// Starts from the identity and sends each point of a cycle to the next one, the last back to the
// first, so points not listed stay fixed. cycles(3, {{1, 2}}) gives {0, 2, 1, 3}. The cycles must
// be disjoint, since a later one overwrites the images set by an earlier one.
Perm cycles(int32_t degree, std::vector<std::vector<int32_t>> cs) {
    Perm p(static_cast<size_t>(degree) + 1);
    std::iota(p.begin(), p.end(), 0);
    for (const auto &c : cs)
        for (size_t i = 0; i < c.size(); ++i) p[static_cast<size_t>(c[i])] = c[(i + 1) % c.size()];
    return p;
}

// Copies row k into the form used here, with 0 in slot 0, so that it can be compared directly with
// a Perm from perm or cycles.
Perm row(const PermTable &t, int32_t k) {
    Perm p{0};
    for (int32_t i = 1; i <= t.Degree(); ++i) p.push_back(t.Row(k)[i]);
    return p;
}

struct Built {
    BaseGroup G;
    ClosureResult closure;
};

// The order of the steps matters: the closure fills ElemPerm, its count becomes OrdG, and only
// then are the texts and the analysis made, as both are handed the group itself to work from.
Built build(int32_t degree, const std::vector<Perm> &gens) {
    LimitLog limits;
    Built b;
    b.G.PGrad = degree;
    b.closure = GenerateClosure(gens, degree, b.G.ElemPerm, limits.handler());
    b.G.OrdG = b.closure.ElemCount;
    BuildElementTexts(b.G);
    AnalyseGroup(b.G, b.closure);
    return b;
}

// The closure as the element numbers are defined: every candidate is looked
// for among rows SearchFrom..ElemCount only, and appended if not found there.
// With mended = false a stage ends as soon as one step appends nothing, which
// can miss elements; the mended closure goes on while either step has rows
// waiting. The fast closure must number exactly as the mended one.
std::vector<Perm> referenceClosure(int32_t degree, const std::vector<Perm> &gens, bool mended = true) {
    // Row 0 is an empty filler, so a row's index is its element number and the element count is
    // size() - 1.
    std::vector<Perm> rows{Perm{}};
    // The last row holding each permutation: a scan from row `from` finds
    // the permutation exactly when that row is at or after `from`.
    std::unordered_map<uint64_t, size_t> lastRow;
    // Packs the images, less one, into four bits each, so (2, 1, 3) becomes hexadecimal 102. This
    // tells permutations apart only up to degree 16, where the 64 bits are full; a larger degree
    // would make different permutations collide.
    auto key = [](const Perm &p) {
        uint64_t k = 0;
        for (size_t i = 1; i < p.size(); ++i) k = k << 4 | static_cast<uint64_t>(p[i] - 1);
        return k;
    };
    auto add = [&](const Perm &p) {
        rows.push_back(p);
        lastRow[key(p)] = rows.size() - 1;
    };
    add(cycles(degree, {}));
    auto tryAdd = [&](const Perm &cand, size_t from) {
        auto it = lastRow.find(key(cand));
        if (it != lastRow.end() && it->second >= from) return false;
        add(cand);
        return true;
    };
    // Applies row x first and row y second. With x = (1 2) and y = (1 2 3), point 1 goes to 2 and
    // then to 3, so the result is (1 3).
    auto then = [&](size_t x, size_t y) {
        Perm c(static_cast<size_t>(degree) + 1, 0);
        for (int32_t p = 1; p <= degree; ++p)
            c[static_cast<size_t>(p)] = rows[y][static_cast<size_t>(rows[x][static_cast<size_t>(p)])];
        return c;
    };
    // stage[m] is the last row once the m-th effective generator is worked in, and stage[0] is 0.
    // For (1 2) and (1 2 3) it ends as 0, 2, 6.
    std::vector<size_t> stage{0};
    for (const Perm &g : gens) {
        // A generator already present, the identity included, adds nothing and opens no stage.
        if (!tryAdd(g, 1)) continue;
        const size_t gi = rows.size() - 1;
        // Appends the powers of the generator, each being the generator followed by the row added
        // last, until one is already there. That is the identity or, from the second stage on,
        // possibly another element of the earlier group.
        while (tryAdd(then(gi, rows.size() - 1), 1)) {}
        stage.push_back(rows.size() - 1);
        const size_t m = stage.size() - 1;
        // The powers of the first generator are a complete group by themselves.
        if (m == 1) continue;
        // Rows 2 to a are the earlier group without the identity, and rows c to bEnd are the new
        // powers. Step one multiplies the new powers by waiting rows, step two multiplies the
        // earlier elements by waiting rows. For (1 2) and (1 2 3), a is 2 and the powers are rows
        // 3 and 4; step one appends (2 3) and (1 3) as rows 5 and 6, and step two finds nothing
        // new.
        const size_t a = stage[m - 1], bEnd = stage[m], c = a + 1;
        // The search may begin at c at first: a power outside a complete earlier group, multiplied
        // by an element of that group, stays outside it, so rows 1 to a cannot match.
        size_t s1lo = 2, s1hi = a, s2lo = c, s2hi = bEnd, from = c;
        while (s1lo <= s1hi || s2lo <= s2hi) {
            const size_t before1 = rows.size();
            for (size_t x = c; x <= bEnd; ++x)
                for (size_t y = s1lo; y <= s1hi; ++y) tryAdd(then(x, y), from);
            const size_t d = s1hi + 1, e = rows.size() - 1;
            from = c;
            if (!mended && rows.size() == before1) break;
            const size_t before2 = rows.size();
            for (size_t x = 2; x <= a; ++x)
                for (size_t y = s2lo; y <= s2hi; ++y) tryAdd(then(x, y), from);
            if (!mended && rows.size() == before2) break;
            // Each step is fed by the other: what step two has just appended waits for step one,
            // and what step one appended, rows d to e, waits for step two. The loop ends when both
            // ranges are empty, which shows as a lower bound above the upper one.
            s1lo = e + 1;
            s1hi = rows.size() - 1;
            s2lo = d;
            s2hi = e;
            from = 2;
        }
        stage[m] = rows.size() - 1;
    }
    return rows;
}

// The order of <gens> by a plain breadth-first closure, or 0 above cap.
// The permutations are kept as byte strings: every test process makes the
// whole case list, and a set of vectors made that take seconds.
size_t trueOrder(int32_t degree, const std::vector<Perm> &gens, size_t cap) {
    const auto n = static_cast<size_t>(degree);
    std::string first(n, '\0');
    // Positions count from 0 but the stored images count from 1, so a byte can index a generator
    // directly, past its unused slot 0.
    for (size_t p = 0; p < n; ++p) first[p] = static_cast<char>(p + 1);
    std::unordered_set<std::string> seen{first};
    std::vector<std::string> queue{first};
    for (size_t head = 0; head < queue.size(); ++head) {
        // Multiplying by the generators alone is enough, because in a finite group every inverse
        // is also a power.
        for (const Perm &g : gens) {
            std::string next(n, '\0');
            for (size_t p = 0; p < n; ++p)
                next[p] = static_cast<char>(g[static_cast<size_t>(static_cast<unsigned char>(queue[head][p]))]);
            if (seen.insert(next).second) {
                // Gives up on element cap + 1 instead of running through a huge group. With a cap
                // of 5040 the symmetric group of degree 7 is still counted, while degree 8, with
                // 40320 elements, yields 0.
                if (seen.size() > cap) return 0;
                queue.push_back(std::move(next));
            }
        }
    }
    return seen.size();
}

struct Case {
    int32_t degree;
    std::vector<Perm> gens;
};

// The two groups where the closure used to stop early.
std::vector<Case> earlyStopCases() {
    return {
        {11, {cycles(11, {{1, 5}, {2, 4}, {3, 10}, {7, 11}}), cycles(11, {{3, 11, 5}, {4, 7, 9}, {6, 8, 10}})}},
        {6, {cycles(6, {{1, 6, 5, 4, 2}}), cycles(6, {{1, 2, 6, 5}, {3, 4}})}},
    };
}

// The early-stop groups, then random groups of degree 3..9 with 2..4
// generators and at most 5040 elements.
std::vector<Case> makeClosureCases() {
    std::vector<Case> cases = earlyStopCases();
    // The fixed seed makes the list the same in each test process. The shards rely on that,
    // because they divide the cases by index alone.
    std::mt19937 rng(20261216);
    while (cases.size() < 2500) {
        const int32_t degree = 3 + static_cast<int32_t>(rng() % 7);
        const size_t count = 2 + rng() % 3;
        Case c{degree, {}};
        for (size_t g = 0; g < count; ++g) c.gens.push_back(zyk::testing::randomGenerator(degree, rng));
        // An order of 0 means above the cap, so such a draw is dropped and the loop draws again
        // until the list is full.
        if (trueOrder(degree, c.gens, 5040) != 0) cases.push_back(c);
    }
    return cases;
}

const std::vector<Case> &closureCases() {
    // Built on the first call and then shared, so the search for suitable groups runs once in a
    // process however many tests use it.
    static const std::vector<Case> cases = makeClosureCases();
    return cases;
}

// Takes the same steps in the same order as build, with degree and generators coming from a Case.
Built buildAnswering(const Case &c) {
    LimitLog limits;
    Built b;
    b.G.PGrad = c.degree;
    b.closure = GenerateClosure(c.gens, c.degree, b.G.ElemPerm, limits.handler());
    b.G.OrdG = b.closure.ElemCount;
    BuildElementTexts(b.G);
    AnalyseGroup(b.G, b.closure);
    return b;
}

}  // namespace

TEST(Closure, SymmetricGroupOfDegree3) {
    Built b = build(3, {cycles(3, {{1, 2}}), cycles(3, {{1, 2, 3}})});
    ASSERT_EQ(b.G.OrdG, 6);
    const char *expected[] = {"", "( 1 )", " ( 1 2 )", " ( 1 2 3 )", " ( 1 3 2 )", " ( 2 3 )", " ( 1 3 )"};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(b.G.ElemHPD[static_cast<size_t>(k)], expected[k]);
    EXPECT_EQ(b.G.GenRow, (std::vector<int32_t>{2, 3}));
    // Row i, column j is element i followed by element j. Row 2, column 3 is 6, as (1 2) followed
    // by (1 2 3) is (1 3); row 3, column 2 is 5, so the group does not commute.
    const int32_t table[6][6] = {{1, 2, 3, 4, 5, 6}, {2, 1, 6, 5, 4, 3}, {3, 5, 4, 1, 6, 2},
                                 {4, 6, 1, 3, 2, 5}, {5, 3, 2, 6, 1, 4}, {6, 4, 5, 2, 3, 1}};
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(b.G.MulTab(i, j), table[i - 1][j - 1]) << i << "," << j;
    EXPECT_EQ(b.G.ElemOrd, (std::vector<int32_t>{0, 1, 2, 3, 3, 2, 2}));
    EXPECT_EQ(b.G.ElemInv, (std::vector<int32_t>{0, 1, 2, 4, 3, 5, 6}));
    EXPECT_EQ(b.G.Zentrum, std::vector<int32_t>{1});
    EXPECT_FALSE(b.G.KommG);
    EXPECT_EQ(b.G.GenNrText, "<  2 , 3  >");
    EXPECT_EQ(b.G.GenHPDText, "<  ( 1 2 ),  ( 1 2 3 ) >");
    EXPECT_EQ(b.G.ZentrumText, "|Zentrum|  =  1");
}

TEST(Closure, SymmetricGroupOfDegree4MatchesTheWorkedNumbering) {
    Built b = build(4, {cycles(4, {{1, 2}}), cycles(4, {{1, 3, 4}})});
    // Each row lists the images of 1 to 4. Rows 3 and 4 are the powers of (1 3 4), rows 5 and 6
    // are those powers followed by (1 2), and row 7 is the first product with (1 2) in front.
    const int32_t expected[24][4] = {
        {1, 2, 3, 4}, {2, 1, 3, 4}, {3, 2, 4, 1}, {4, 2, 1, 3}, {3, 1, 4, 2}, {4, 1, 2, 3}, {2, 3, 4, 1}, {2, 4, 1, 3},
        {4, 3, 1, 2}, {1, 4, 3, 2}, {1, 3, 2, 4}, {3, 4, 2, 1}, {1, 3, 4, 2}, {1, 4, 2, 3}, {4, 3, 2, 1}, {2, 4, 3, 1},
        {2, 3, 1, 4}, {3, 4, 1, 2}, {4, 1, 3, 2}, {3, 1, 2, 4}, {2, 1, 4, 3}, {4, 2, 3, 1}, {3, 2, 1, 4}, {1, 2, 4, 3},
    };
    ASSERT_EQ(b.G.OrdG, 24);
    for (int k = 1; k <= 24; ++k) {
        const auto &e = expected[k - 1];
        EXPECT_EQ(row(b.G.ElemPerm, k), perm({e[0], e[1], e[2], e[3]})) << "element " << k;
    }
}

TEST(Closure, DegreeTenGroupStagesAndCentre) {
    Built b = build(10, {cycles(10, {{1, 2, 3, 4}, {5, 6, 7, 8}}), cycles(10, {{1, 5, 3, 7}, {2, 8, 4, 6}}),
                         cycles(10, {{9, 10}})});
    // Each entry is the last row of a stage, so each effective generator sits one row after the
    // previous entry: 2, 5 and 9. The last one commutes with the other two and doubles the group
    // from 8 to 16.
    EXPECT_EQ(b.closure.StageCount, (std::vector<int32_t>{0, 4, 8, 16}));
    EXPECT_EQ(b.G.GenRow, (std::vector<int32_t>{2, 5, 9}));
    EXPECT_EQ(b.G.Zentrum, (std::vector<int32_t>{1, 3, 9, 11}));
}

TEST(Closure, RedundantAndTrivialGenerators) {
    // The third generator is the product of the first two and thus already row 4, so it gets no
    // entry in GenRow.
    Built b = build(4, {cycles(4, {{1, 2}}), cycles(4, {{3, 4}}), cycles(4, {{1, 2}, {3, 4}})});
    EXPECT_EQ(b.G.OrdG, 4);
    EXPECT_EQ(b.G.GenRow, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(b.closure.GenCommute, 2);
    EXPECT_TRUE(b.G.KommG);

    // No generators at all and nothing but identities must both end in the group of one element.
    for (const auto &gens : {std::vector<Perm>{}, std::vector<Perm>{cycles(3, {}), cycles(3, {})}}) {
        Built t = build(3, gens);
        EXPECT_EQ(t.G.OrdG, 1);
        EXPECT_EQ(t.closure.EffGenCount, 0);
        EXPECT_EQ(t.G.MulTab(1, 1), 1);
        EXPECT_TRUE(t.G.KommG);
        EXPECT_EQ(t.G.GenNrText, "<    >");
        EXPECT_EQ(t.G.GenHPDText, "<  >");
        EXPECT_EQ(t.G.ElemHPD.size(), 25u);
    }
    Built one = build(1, {perm({1})});
    EXPECT_EQ(one.G.OrdG, 1);
}

TEST(Closure, CyclicGroupIsThePowersInOrder) {
    Built b = build(6, {cycles(6, {{1, 2, 3, 4, 5, 6}})});
    ASSERT_EQ(b.G.OrdG, 6);
    EXPECT_TRUE(b.G.KommG);
    EXPECT_EQ(b.G.ElemOrd, (std::vector<int32_t>{0, 1, 6, 3, 2, 3, 6}));
    // Element k is the power k - 1 of the generator, so for k from 2 to 6 the inverse of k is 8 -
    // k.
    EXPECT_EQ(b.G.ElemInv, (std::vector<int32_t>{0, 1, 6, 5, 4, 3, 2}));
    EXPECT_EQ(b.G.Zentrum.size(), 6u);
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(b.G.MulTab(2, k - 1), k);
    CentreReport r = ShowCentre(b.G);
    EXPECT_EQ(r.label6, "ZT(G)  =  G , da G kommutativ.");
    EXPECT_EQ(r.memo2, (std::vector<std::string>{"", "  Also :", "ZT(G)  =  { 1 , 2 , 3 , 4 , 5 , 6 }"}));
}

TEST(Closure, DihedralCentreReport) {
    Built b = build(4, {cycles(4, {{1, 2, 3, 4}}), cycles(4, {{1, 3}})});
    EXPECT_EQ(b.G.Zentrum, (std::vector<int32_t>{1, 3}));
    CentreReport r = ShowCentre(b.G);
    EXPECT_EQ(r.label6, "    i   O(i)   G-Nr    HPD(i)");
    ASSERT_EQ(r.memo2.size(), 5u);
    EXPECT_EQ(r.memo2[0], "      1     1        1         ( 1 )");
    EXPECT_EQ(r.memo2[1], "      2     2        3          ( 1 3 ) ( 2 4 )");
    EXPECT_EQ(r.memo2[4], "ZT(G)  =  { 1 , 3 }");
}

// The element count is the group's true order, the numbering is the mended
// literal closure's, and where the unmended closure was complete nothing moved.
// The random cases, too, exercise the mend: some of them the unmended
// closure gets short.
TEST(Closure, RandomCasesExerciseTheMend) {
    const std::vector<Case> &cases = closureCases();
    int short_ = 0;
    // Starts at 2 to pass over the two known early-stop groups, and ends at the third hit because
    // each case costs two closures.
    for (size_t i = 2; i < cases.size() && short_ < 3; ++i) {
        const size_t order = trueOrder(cases[i].degree, cases[i].gens, 5040);
        if (referenceClosure(cases[i].degree, cases[i].gens, false).size() - 1 < order) ++short_;
    }
    EXPECT_EQ(short_, 3);
}

// The slow checks over the case list are split into shards, which the test
// runner can run side by side; shard k takes the cases i with i % 4 == k.
constexpr int kShards = 4;
class ClosureShard : public ::testing::TestWithParam<int> {
protected:
    // The remainder puts each index in exactly one shard, so the shards together cover the list
    // without overlap.
    bool mine(size_t i) const { return static_cast<int>(i % kShards) == GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Shards, ClosureShard, ::testing::Range(0, kShards));

TEST_P(ClosureShard, GivesTheWholeGroupNumberedAsDefined) {
    const std::vector<Case> &cases = closureCases();
    for (size_t i = 0; i < cases.size(); ++i) {
        if (!mine(i)) continue;
        const Case &c = cases[i];
        const size_t order = trueOrder(c.degree, c.gens, 5040);
        SCOPED_TRACE("degree " + std::to_string(c.degree) + ", order " + std::to_string(order));
        LimitLog limits;
        PermTable table;
        const ClosureResult r = GenerateClosure(c.gens, c.degree, table, limits.handler());
        ASSERT_TRUE(r.complete);
        // The warning must come once and only above kWarnAbove, and it must not keep the closure
        // from completing.
        EXPECT_EQ(limits.seen.size(), order > static_cast<size_t>(kWarnAbove) ? 1u : 0u);
        ASSERT_EQ(static_cast<size_t>(r.ElemCount), order);

        const std::vector<Perm> reference = referenceClosure(c.degree, c.gens);
        ASSERT_EQ(reference.size() - 1, order);
        for (int32_t k = 1; k <= r.ElemCount; ++k) ASSERT_EQ(row(table, k), reference[static_cast<size_t>(k)]);

        const std::vector<Perm> unmended = referenceClosure(c.degree, c.gens, false);
        // Found elements keep their numbers; the missing ones come after them.
        for (size_t k = 1; k < unmended.size(); ++k) ASSERT_EQ(unmended[k], reference[k]);
    }
}

// No product, inverse or centre element ever reads as element 0.
TEST_P(ClosureShard, ProductTableHasNoHoles) {
    const std::vector<Case> &cases = closureCases();
    for (size_t i = 0; i < cases.size(); ++i) {
        if (!mine(i)) continue;
        const size_t order = trueOrder(cases[i].degree, cases[i].gens, 5040);
        // The table has as many entries as the square of the order, so of the groups above 720
        // elements only every twentieth case is checked. The two early-stop groups are kept
        // whatever their size.
        if (i >= 2 && order > 720 && i % 20 != 0) continue;
        SCOPED_TRACE("case " + std::to_string(i));
        Built b = buildAnswering(cases[i]);
        const int32_t n = b.G.OrdG;
        for (int32_t x = 1; x <= n; ++x) {
            const uint16_t *r = b.G.MulTab.Row(x);
            // Counts from slot 1 to slot n, as slot 0 of a row is not a product.
            ASSERT_EQ(std::count(r + 1, r + n + 1, 0), 0) << "row " << x;
            ASSERT_NE(b.G.ElemInv[static_cast<size_t>(x)], 0);
        }
    }
}

TEST_P(ClosureShard, GroupsTheEarlyStopMissedKeepTheirFirstNumbers) {
    const std::vector<Case> cases = earlyStopCases();
    // The counts are what the unmended closure finds and what the group really holds; three and
    // four elements were missed.
    const struct { size_t index, found, order; } expected[] = {{0, 657, 660}, {1, 356, 360}};
    for (const auto &e : expected) {
        if (!mine(e.index)) continue;
        const Case &c = cases[e.index];
        EXPECT_EQ(referenceClosure(c.degree, c.gens, false).size() - 1, e.found);
        Built b = buildAnswering(c);
        EXPECT_EQ(static_cast<size_t>(b.G.OrdG), e.order);
    }
    // A(6): every element order of the alternating group shows up.
    if (!mine(1)) return;
    Built a6 = buildAnswering(cases[1]);
    std::map<int32_t, int> orders;
    for (int32_t k = 1; k <= a6.G.OrdG; ++k) ++orders[a6.G.ElemOrd[static_cast<size_t>(k)]];
    // The counts add up to 1 + 45 + 80 + 90 + 144 = 360, so no element is left without an order.
    EXPECT_EQ(orders, (std::map<int32_t, int>{{1, 1}, {2, 45}, {3, 80}, {4, 90}, {5, 144}}));
}

// Table, orders, inverses and centre against their plain definitions.
TEST_P(ClosureShard, AnalysisAgreesWithTheDefinitions) {
    int checked = 0;
    for (const Case &c : closureCases()) {
        const size_t order = trueOrder(c.degree, c.gens, 200);
        // The order of the tests matters: only groups of at most 200 elements are counted, and
        // they are counted before the shard is asked. Each shard therefore numbers the groups
        // alike and takes its own part of the first 300.
        if (order == 0 || ++checked > 300 || !mine(static_cast<size_t>(checked))) continue;
        Built b = buildAnswering(c);
        const std::vector<Perm> &elems = referenceClosure(c.degree, c.gens);
        const int32_t n = b.G.OrdG;
        const int32_t degree = c.degree;
        for (int32_t i = 1; i <= n; ++i) {
            for (int32_t j = 1; j <= n; ++j) {
                Perm prod(static_cast<size_t>(degree) + 1, 0);
                for (int32_t p = 1; p <= degree; ++p)
                    prod[static_cast<size_t>(p)] =
                        elems[static_cast<size_t>(j)]
                             [static_cast<size_t>(elems[static_cast<size_t>(i)][static_cast<size_t>(p)])];
                ASSERT_EQ(elems[static_cast<size_t>(b.G.MulTab(i, j))], prod);
            }
            // Multiplies by i until the identity, element 1, comes up; the number of factors is
            // the order. The identity itself never enters the loop and has order 1.
            int32_t e = 1, x = i;
            while (x != 1) {
                x = b.G.MulTab(x, i);
                ++e;
            }
            EXPECT_EQ(b.G.ElemOrd[static_cast<size_t>(i)], e);
            EXPECT_EQ(b.G.MulTab(i, b.G.ElemInv[static_cast<size_t>(i)]), 1);
            bool central = true;
            for (int32_t j = 1; j <= n; ++j) central = central && b.G.MulTab(i, j) == b.G.MulTab(j, i);
            // Comparing the count with 1 also catches a central element that is listed twice.
            EXPECT_EQ(std::count(b.G.Zentrum.begin(), b.G.Zentrum.end(), i) == 1, central);
        }
        bool commutative = b.G.Zentrum.size() == static_cast<size_t>(n);
        EXPECT_EQ(b.G.KommG, commutative);
    }
    // Counts the small groups in the whole list, not just this shard's part, so a changed case
    // list cannot quietly leave the test with little to check.
    EXPECT_GT(checked, 100);
}

TEST(Closure, WarningAboveThousandAndCapacityStop) {
    const int32_t degree = 8;
    // A swap and a full cycle generate all 40320 permutations of 8 points, far more than the table
    // may hold.
    std::vector<Perm> s8{cycles(degree, {{1, 2}}), cycles(degree, {{1, 2, 3, 4, 5, 6, 7, 8}})};
    {
        LimitLog limits;
        PermTable table;
        ClosureResult r = GenerateClosure(s8, degree, table, limits.handler());
        EXPECT_FALSE(r.complete);
        EXPECT_EQ(r.ElemCount, kMaxElem);
        EXPECT_EQ(limits.seen, (std::vector<Limit>{Limit::Warning, Limit::Capacity}));
    }
    {
        LimitLog limits;
        limits.stopAtWarning = true;
        PermTable table;
        ClosureResult r = GenerateClosure(s8, degree, table, limits.handler());
        EXPECT_FALSE(r.complete);
        // The warning comes with the first element above the limit, which is already stored when
        // the handler stops the closure.
        EXPECT_EQ(r.ElemCount, kWarnAbove + 1);
        EXPECT_EQ(limits.seen, std::vector<Limit>{Limit::Warning});
    }
}

TEST(Closure, ExactlyThousandElementsRaiseNoWarning) {
    // 1000 = 8 * 5^3: C8 x C5 x C5 x C5 on 8 + 15 points.
    const int32_t degree = 23;
    std::vector<Perm> gens{cycles(degree, {{1, 2, 3, 4, 5, 6, 7, 8}}), cycles(degree, {{9, 10, 11, 12, 13}}),
                           cycles(degree, {{14, 15, 16, 17, 18}}), cycles(degree, {{19, 20, 21, 22, 23}})};
    // Degree 23 is too large for the four-bit key in referenceClosure, so only the count and the
    // absence of a warning are checked here.
    LimitLog limits;
    PermTable table;
    ClosureResult r = GenerateClosure(gens, degree, table, limits.handler());
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.ElemCount, 1000);
    EXPECT_TRUE(limits.seen.empty());
}

TEST(FormatDuration, MinutesSecondsRest) {
    // Minutes are the largest unit and run on past 59: 3723004 ms is 62 minutes, 3 seconds and 4
    // ms.
    const std::pair<int64_t, const char *> cases[] = {
        {0, "0 min ,   0 sec ,   0 ms"},        {999, "0 min ,   0 sec ,   999 ms"},
        {1000, "0 min ,   1 sec ,   0 ms"},     {60000, "1 min ,   0 sec ,   0 ms"},
        {3723004, "62 min ,   3 sec ,   4 ms"}, {125432, "2 min ,   5 sec ,   432 ms"},
    };
    for (const auto &[ms, text] : cases) EXPECT_EQ(FormatDuration(ms), text);
    EXPECT_EQ(PhaseMilliseconds(0, 2500, 1000000), 2);  // 2.5 goes to the even 2
    EXPECT_EQ(PhaseMilliseconds(0, 3500, 1000000), 4);
    // A clock frequency of 0 must give 0 instead of a division by zero.
    EXPECT_EQ(PhaseMilliseconds(0, 3500, 0), 0);
}

// The saved CSV read back cell by cell: every element of D10 (two-digit
// points) once, numbered in order, with the order of the permutation its
// cycle text stands for.
TEST(ElementListCsv, ReadsBackAsTheGroupWithItsOrders) {
    namespace kit = zyk::testing;
    const zyk::ElementList list(kit::Dihedral(10));
    const std::string csv = zyk::CsvText(list.Table());
    std::vector<std::string> lines;
    // Takes one line per line break, so text left after the last break fails the assertion instead
    // of passing as a line.
    for (size_t at = 0; at < csv.size();) {
        const size_t end = csv.find('\n', at);
        ASSERT_NE(end, std::string::npos) << "the last line ends with a line break";
        lines.push_back(csv.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "Nr;Ord;Element");
    std::set<Perm> seen;
    for (size_t k = 1; k < lines.size(); ++k) {
        const std::string &line = lines[k];
        const size_t a = line.find(';'), b = line.find(';', a + 1);
        ASSERT_NE(b, std::string::npos) << line;
        EXPECT_EQ(line.substr(0, a), std::to_string(k));
        const std::string cyclesText = line.substr(b + 1);
        EXPECT_FALSE(cyclesText.empty() || cyclesText.front() == ' ' || cyclesText.back() == ' ') << line;
        const Perm p = kit::fromCycles(cyclesText, 10);
        EXPECT_EQ(line.substr(a + 1, b - a - 1), std::to_string(kit::orderOf(p))) << line;
        seen.insert(p);
    }
    // There are 20 data lines, and the set must equal a group of 20 elements, so an element listed
    // twice would show up as a missing one.
    EXPECT_EQ(seen, kit::closure({cycles(10, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}),
                                  cycles(10, {{1, 10}, {2, 9}, {3, 8}, {4, 7}, {5, 6}})},
                                 10));
}
