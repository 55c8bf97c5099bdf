#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "group/analysis.h"
#include "group/closure.h"
#include "group/duration.h"
#include "notation/cycleformat.h"
#include "support/fakes.h"

using namespace zyk;
using zyk::testing::QueuedDialogs;

namespace {

using Perm = std::vector<int32_t>;  // slot 0 unused

Perm perm(std::initializer_list<int32_t> list) {
    Perm p{0};
    p.insert(p.end(), list);
    return p;
}

Perm cycles(int32_t degree, std::vector<std::vector<int32_t>> cs) {
    Perm p(static_cast<size_t>(degree) + 1);
    std::iota(p.begin(), p.end(), 0);
    for (const auto &c : cs)
        for (size_t i = 0; i < c.size(); ++i) p[static_cast<size_t>(c[i])] = c[(i + 1) % c.size()];
    return p;
}

std::vector<std::string> keys(int32_t degree, const std::vector<Perm> &gens) {
    std::vector<std::string> k{""};
    for (const Perm &g : gens) k.push_back(EncodeImageKey(g, degree));
    return k;
}

Perm row(const PermTable &t, int32_t k) {
    Perm p{0};
    for (int32_t i = 1; i <= t.Degree(); ++i) p.push_back(t.Row(k)[i]);
    return p;
}

struct Built {
    BaseGroup G;
    ClosureResult closure;
};

Built build(int32_t degree, const std::vector<Perm> &gens) {
    QueuedDialogs dialogs;
    Built b;
    b.G.PGrad = degree;
    b.closure = GenerateClosure(keys(degree, gens), degree, b.G.ElemPerm, dialogs);
    b.G.OrdG = b.closure.ElemCount;
    BuildElementTexts(b.G);
    AnalyseGroup(b.G, b.closure);
    return b;
}

// The closure exactly as the element numbers are defined: linear scans over
// rows SearchFrom..ElemCount. The fast closure must number the same way.
std::vector<Perm> referenceClosure(int32_t degree, const std::vector<Perm> &gens) {
    std::vector<Perm> rows{Perm{}, cycles(degree, {})};
    auto listed = [&](const Perm &cand, size_t from) {
        for (size_t k = from; k < rows.size(); ++k) {
            bool equal = true;
            for (int32_t p = 1; p <= degree - 1 && equal; ++p) equal = rows[k][static_cast<size_t>(p)] == cand[static_cast<size_t>(p)];
            if (equal) return true;
        }
        return false;
    };
    auto then = [&](size_t x, size_t y) {
        Perm c(static_cast<size_t>(degree) + 1, 0);
        for (int32_t p = 1; p <= degree; ++p) c[static_cast<size_t>(p)] = rows[y][static_cast<size_t>(rows[x][static_cast<size_t>(p)])];
        return c;
    };
    auto tryAdd = [&](const Perm &c, size_t from) {
        if (listed(c, from)) return false;
        rows.push_back(c);
        return true;
    };
    std::vector<size_t> stage{0};
    for (const Perm &g : gens) {
        if (!tryAdd(g, 1)) continue;
        const size_t gi = rows.size() - 1;
        while (tryAdd(then(gi, rows.size() - 1), 1)) {}
        stage.push_back(rows.size() - 1);
        const size_t m = stage.size() - 1;
        if (m == 1) continue;
        const size_t a = stage[m - 1], bEnd = stage[m], c = a + 1;
        size_t s1lo = 2, s1hi = a, s2lo = c, s2hi = bEnd, from = c;
        for (;;) {
            const size_t before1 = rows.size();
            for (size_t x = c; x <= bEnd; ++x)
                for (size_t y = s1lo; y <= s1hi; ++y) tryAdd(then(x, y), from);
            const size_t d = s1hi + 1, e = rows.size() - 1;
            from = c;
            if (rows.size() == before1) break;
            const size_t before2 = rows.size();
            for (size_t x = 2; x <= a; ++x)
                for (size_t y = s2lo; y <= s2hi; ++y) tryAdd(then(x, y), from);
            if (rows.size() == before2) break;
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

}  // namespace

TEST(Closure, SymmetricGroupOfDegree3) {
    Built b = build(3, {cycles(3, {{1, 2}}), cycles(3, {{1, 2, 3}})});
    ASSERT_EQ(b.G.OrdG, 6);
    const char *expected[] = {"", "( 1 )", " ( 1 2 )", " ( 1 2 3 )", " ( 1 3 2 )", " ( 2 3 )", " ( 1 3 )"};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(b.G.ElemHPD[static_cast<size_t>(k)], expected[k]);
    EXPECT_EQ(b.G.GenRow, (std::vector<int32_t>{2, 3}));
    const int32_t table[6][6] = {{1, 2, 3, 4, 5, 6}, {2, 1, 6, 5, 4, 3}, {3, 5, 4, 1, 6, 2},
                                 {4, 6, 1, 3, 2, 5}, {5, 3, 2, 6, 1, 4}, {6, 4, 5, 2, 3, 1}};
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(b.G.MulTab(i, j), table[i - 1][j - 1]) << i << "," << j;
    EXPECT_EQ(b.G.ElemOrd, (std::vector<int32_t>{0, 1, 2, 3, 3, 2, 2}));
    EXPECT_EQ(b.G.ElemInv, (std::vector<int32_t>{0, 1, 2, 4, 3, 5, 6}));
    EXPECT_EQ(b.G.Zentrum, std::vector<int32_t>{1});
    EXPECT_EQ(b.G.KommG, "NK");
    EXPECT_EQ(b.G.GenNrText, "<  2 , 3  >");
    EXPECT_EQ(b.G.GenHPDText, "<  ( 1 2 ),  ( 1 2 3 ) >");
    EXPECT_EQ(b.G.ZentrumText, "|Zentrum|  =  1");
}

TEST(Closure, SymmetricGroupOfDegree4MatchesTheWorkedNumbering) {
    Built b = build(4, {cycles(4, {{1, 2}}), cycles(4, {{1, 3, 4}})});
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
    EXPECT_EQ(b.closure.StageCount, (std::vector<int32_t>{0, 4, 8, 16}));
    EXPECT_EQ(b.G.GenRow, (std::vector<int32_t>{2, 5, 9}));
    EXPECT_EQ(b.G.Zentrum, (std::vector<int32_t>{1, 3, 9, 11}));
}

TEST(Closure, RedundantAndTrivialGenerators) {
    Built b = build(4, {cycles(4, {{1, 2}}), cycles(4, {{3, 4}}), cycles(4, {{1, 2}, {3, 4}})});
    EXPECT_EQ(b.G.OrdG, 4);
    EXPECT_EQ(b.G.GenRow, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(b.closure.GenCommute, 2);
    EXPECT_EQ(b.G.KommG, "K");

    for (const auto &gens : {std::vector<Perm>{}, std::vector<Perm>{cycles(3, {}), cycles(3, {})}}) {
        Built t = build(3, gens);
        EXPECT_EQ(t.G.OrdG, 1);
        EXPECT_EQ(t.closure.EffGenCount, 0);
        EXPECT_EQ(t.G.MulTab(1, 1), 1);
        EXPECT_EQ(t.G.KommG, "K");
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
    EXPECT_EQ(b.G.KommG, "K");
    EXPECT_EQ(b.G.ElemOrd, (std::vector<int32_t>{0, 1, 6, 3, 2, 3, 6}));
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

// Random small groups: the numbering equals the literal closure, and the
// table, orders, inverses and centre agree with plain definitions.
TEST(Closure, AgreesWithTheLiteralClosureOnRandomGroups) {
    std::mt19937 rng(7);
    for (int round = 0; round < 150; ++round) {
        const int32_t degree = 1 + static_cast<int32_t>(rng() % 6);  // S(7) would stop at the warning
        const int gens = static_cast<int>(rng() % 4);
        std::vector<Perm> gs;
        for (int g = 0; g < gens; ++g) {
            Perm p(static_cast<size_t>(degree) + 1);
            std::iota(p.begin(), p.end(), 0);
            std::shuffle(p.begin() + 1, p.end(), rng);
            // Small supports give many different subgroups, not only S(n).
            if (rng() % 2 == 0) {
                Perm q(static_cast<size_t>(degree) + 1);
                std::iota(q.begin(), q.end(), 0);
                const int32_t a = 1 + static_cast<int32_t>(rng() % degree), c = 1 + static_cast<int32_t>(rng() % degree);
                std::swap(q[static_cast<size_t>(a)], q[static_cast<size_t>(c)]);
                p = q;
            }
            gs.push_back(p);
        }
        SCOPED_TRACE("round " + std::to_string(round));
        const std::vector<Perm> reference = referenceClosure(degree, gs);
        Built b = build(degree, gs);
        ASSERT_EQ(b.G.OrdG, static_cast<int32_t>(reference.size() - 1));
        const int32_t n = b.G.OrdG;
        for (int32_t k = 1; k <= n; ++k) ASSERT_EQ(row(b.G.ElemPerm, k), reference[static_cast<size_t>(k)]);
        for (int32_t i = 1; i <= n; ++i) {
            for (int32_t j = 1; j <= n; ++j) {
                Perm prod(static_cast<size_t>(degree) + 1, 0);
                for (int32_t p = 1; p <= degree; ++p)
                    prod[static_cast<size_t>(p)] = reference[static_cast<size_t>(j)][static_cast<size_t>(reference[static_cast<size_t>(i)][static_cast<size_t>(p)])];
                ASSERT_EQ(reference[static_cast<size_t>(b.G.MulTab(i, j))], prod);
            }
            int32_t e = 1, x = i;
            while (x != 1) {
                x = b.G.MulTab(x, i);
                ++e;
            }
            EXPECT_EQ(b.G.ElemOrd[static_cast<size_t>(i)], e);
            EXPECT_EQ(b.G.MulTab(i, b.G.ElemInv[static_cast<size_t>(i)]), 1);
            bool central = true;
            for (int32_t j = 1; j <= n; ++j) central = central && b.G.MulTab(i, j) == b.G.MulTab(j, i);
            EXPECT_EQ(std::count(b.G.Zentrum.begin(), b.G.Zentrum.end(), i) == 1, central);
        }
        bool commutative = b.G.Zentrum.size() == static_cast<size_t>(n);
        EXPECT_EQ(b.G.KommG, commutative ? "K" : "NK");
    }
}

TEST(Closure, WarningAboveThousandAndCapacityStop) {
    const int32_t degree = 8;
    std::vector<Perm> s8{cycles(degree, {{1, 2}}), cycles(degree, {{1, 2, 3, 4, 5, 6, 7, 8}})};
    {
        QueuedDialogs dialogs;
        dialogs.no();
        PermTable table;
        ClosureResult r = GenerateClosure(keys(degree, s8), degree, table, dialogs);
        EXPECT_FALSE(r.complete);
        EXPECT_EQ(r.ElemCount, kMaxElem);
        ASSERT_EQ(dialogs.questions.size(), 1u);
        EXPECT_NE(dialogs.questions[0].find("mehr als 1000 Elemente"), std::string::npos);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{" Gruppen-Ordnung ist zu gross ! O(G) > 5051"});
    }
    {
        QueuedDialogs dialogs;
        dialogs.yes();
        PermTable table;
        ClosureResult r = GenerateClosure(keys(degree, s8), degree, table, dialogs);
        EXPECT_FALSE(r.complete);
        EXPECT_EQ(r.ElemCount, kWarnAbove + 1);
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

TEST(Closure, ExactlyThousandElementsRaiseNoWarning) {
    // C(8) x C(125) is out of reach of two digits; 1000 = 8 * 125 = 8 * 5 * 25.
    // A cyclic group of order 1000 needs cycles 8, 125: instead use 8 * 5^3 as
    // C8 x C5 x C5 x C5 on 8 + 15 points.
    const int32_t degree = 23;
    std::vector<Perm> gens{cycles(degree, {{1, 2, 3, 4, 5, 6, 7, 8}}), cycles(degree, {{9, 10, 11, 12, 13}}),
                           cycles(degree, {{14, 15, 16, 17, 18}}), cycles(degree, {{19, 20, 21, 22, 23}})};
    QueuedDialogs dialogs;
    PermTable table;
    ClosureResult r = GenerateClosure(keys(degree, gens), degree, table, dialogs);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.ElemCount, 1000);
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST(FormatDuration, MinutesSecondsRest) {
    const std::pair<int64_t, const char *> cases[] = {
        {0, "0 min ,   0 sec ,   0 ms"},         {999, "0 min ,   0 sec ,   999 ms"},
        {1000, "0 min ,   1 sec ,   0 ms"},      {60000, "1 min ,   0 sec ,   0 ms"},
        {3723004, "62 min ,   3 sec ,   4 ms"},  {125432, "2 min ,   5 sec ,   432 ms"},
    };
    for (const auto &[ms, text] : cases) EXPECT_EQ(FormatDuration(ms), text);
    EXPECT_EQ(PhaseMilliseconds(0, 2500, 1000000), 2);   // 2.5 goes to the even 2
    EXPECT_EQ(PhaseMilliseconds(0, 3500, 1000000), 4);
    EXPECT_EQ(PhaseMilliseconds(0, 3500, 0), 0);
}
