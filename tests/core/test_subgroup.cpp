/*
 * Checks how subgroups UG of a permutation group are generated, split into cosets, tested for
 * normality and turned into operation tables. The SubgroupTask tests work from outside: a Session
 * queues the answers, RadioButtonClick with item 3 takes them in order, and memos, labels and
 * recorded tables are compared. The Subgroup tests call the steps directly, where order matters:
 * GenerateSubgroup gives UGList, a copy padded to the group order goes to BuildCosets, and a
 * normal result goes on to BuildFaGTable and CosetOrders. Element lists count from 1, slot 0 is a
 * placeholder, and element 1 is the identity.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "group/analysis.h"
#include "group/closure.h"
#include "notation/cycleformat.h"
#include "subgroup/cosets.h"
#include "subgroup/optables.h"
#include "subgroup/subgroupgen.h"
#include "tasks/dispatch.h"
#include "testkit/fakes.h"

using namespace zyk;
using zyk::testing::EnterGroup;
using zyk::testing::QueuedDialogs;
using zyk::testing::Session;

namespace {

// The subgroup as the element order is defined: linear scans of UGList.
std::vector<int32_t> referenceSubgroup(const BaseGroup &G, const std::vector<int32_t> &EUG, bool &marker) {
    // nk says that two generators fail to commute. Comparing the generators is enough: if they
    // commute pairwise, so do all their products, and the products from the other side further
    // down would bring nothing new.
    bool nk = false;
    for (size_t i = 1; i < EUG.size(); ++i)
        for (size_t j = i + 1; j < EUG.size(); ++j)
            if (G.MulTab(EUG[i], EUG[j]) != G.MulTab(EUG[j], EUG[i])) nk = true;
    std::vector<int32_t> list{0, 1};
    marker = false;
    auto in = [&](int32_t x) { return std::find(list.begin() + 1, list.end(), x) != list.end(); };
    for (size_t i = 1; i < EUG.size(); ++i) {
        const int32_t g = EUG[i];
        std::vector<int32_t> pow{0, 1};
        // Appends g, its square and so on up to the power before the identity, so an element of
        // order 4 gives three entries. For g = 1 nothing is appended and the first round below
        // ends at once.
        for (int32_t k = 2; k <= G.ElemOrd[static_cast<size_t>(g)]; ++k) pow.push_back(G.MulTab(pow.back(), g));
        for (;;) {
            std::vector<int32_t> fresh;
            for (size_t a = 2; a < pow.size(); ++a) {
                // bound is fixed before the inner loop, so elements found with this factor serve
                // as partners from the next factor on. Reading the size in the loop condition
                // would change the order of discovery, which the tests compare slot by slot. With
                // g = 7 in S(4), factor 7 adds 7; then bound is 2, and factor 18 adds 18·1 = 18
                // and 18·7 = 6, which gives 1, 7, 18, 6.
                const size_t bound = list.size() - 1;
                for (size_t bi = 1; bi <= bound; ++bi) {
                    int32_t x = G.MulTab(pow[a], list[bi]);
                    if (!in(x)) {
                        list.push_back(x);
                        fresh.push_back(x);
                    }
                    if (nk) {
                        int32_t y = G.MulTab(list[bi], pow[a]);
                        if (!in(y)) {
                            list.push_back(y);
                            fresh.push_back(y);
                        }
                    }
                }
            }
            // By Lagrange a proper subgroup has at most half of the elements, so one more than
            // half settles that UG is G. The break can leave list incomplete, and marker stays
            // true for the remaining generators.
            if (static_cast<int32_t>(list.size() - 1) > G.OrdG / 2) {
                marker = true;
                break;
            }
            if (fresh.empty()) break;
            // The next round multiplies with what this one found. A further round needs at least
            // one new element, so the group order bounds the number of rounds.
            pow = {0, 1};
            pow.insert(pow.end(), fresh.begin(), fresh.end());
        }
    }
    return list;
}

// The upper left block of a table, at most 25 x 25, as the window paints it.
std::vector<std::vector<int32_t>> block(const OperationTable &t) {
    std::vector<std::vector<int32_t>> cells;
    for (int32_t i = 1; i <= std::min(t.order, 25); ++i) {
        cells.emplace_back();
        for (int32_t j = 1; j <= std::min(t.order, 25); ++j) cells.back().push_back(t(i, j));
    }
    return cells;
}

}  // namespace

TEST(SubgroupTask, NormalSubgroupOfIndexTwoWithBothTables) {
    Session s;
    // With these generators S(3) is numbered 1 = ( 1 ), 2 = ( 1 2 ), 3 = ( 1 2 3 ), 4 = ( 1 3 2 ),
    // 5 = ( 2 3 ), 6 = ( 1 3 ). The other tests that enter S(3) this way rely on the same numbers.
    EnterGroup(s, "3", {"(1 2)", "(1 2 3)"});
    std::vector<std::string> captionsAtTables;
    // Notes the caption at the moment a table opens, which the final caption could not show: the
    // last coset line still stands there for the UG table and is gone for the FaG table.
    s.dialogs.onTable = [&](const OperationTable &t) {
        captionsAtTables.push_back(s.view.caption + "|" + (t.kind == OperationTable::Kind::UG ? "UG" : "FaG"));
    };
    // The replies are the number of generators, the generator, then yes to the normality test, to
    // the UG table and to the table of G/UG.
    s.dialogs.answer("1").answer("3").yes().yes().yes();
    RadioButtonClick(s.ctx, 3);

    EXPECT_EQ(s.dialogs.messages.size(), 1u);
    ASSERT_EQ(s.dialogs.tables.size(), 2u);
    EXPECT_EQ(s.dialogs.tables[0].order, 3);
    EXPECT_TRUE(s.dialogs.tables[0].commutative);
    EXPECT_EQ(block(s.dialogs.tables[0]), (std::vector<std::vector<int32_t>>{{1, 3, 4}, {3, 4, 1}, {4, 1, 3}}));
    EXPECT_EQ(s.view.labels[5], "UnterGruppe  UG  =  < 3 >   von G");
    // A coset row keeps the order of UGList: [2] is 2·1 = 2, 2·3 = 6, 2·4 = 5.
    const std::vector<std::string> memo2 = {
        "    1     1        1         ( 1 )",
        "    2     3        3          ( 1 2 3 )",
        "    3     3        4          ( 1 3 2 )",
        "",
        " UG ist Normalteiler in G",
        "",
        " FaktorGruppe  G/UG :   Index = Ord(G/UG) = 2",
        std::string(80, '-'),
        " NebenKlassen von G/UG:",
        " [1] = { 1 , 3 , 4 }",
        " [2] = { 2 , 6 , 5 }",
        "",
        "",
        "   i        Ord( [i] )       HPD( [i] )",
        std::string(80, '-'),
        "  1         1               ( 1 )",
        "  2         2                ( 1 2 )",
    };
    EXPECT_EQ(s.view.memo2, memo2);
    ASSERT_EQ(s.view.memo1.size(), 10u);
    EXPECT_EQ(s.view.memo1[8], "  PermGrad(G)   =   3 ,       K ,      Ord(UG)  =  3      |UGZentrum|  =  3");
    EXPECT_EQ(s.view.memo1[9], "  UnterGruppe  UG  =  < 3 >  =  <  ( 1 2 3 ) >");
    EXPECT_EQ(captionsAtTables, (std::vector<std::string>{" [2] = { 2 , 6 , 5 }|UG", "|FaG"}));
    EXPECT_EQ(s.view.caption, "");
    // The cells hold labels, that is the first element of a coset, not row numbers; here both
    // agree because [2] starts with 2.
    EXPECT_EQ(block(s.dialogs.tables[1]), (std::vector<std::vector<int32_t>>{{1, 2}, {2, 1}}));
    EXPECT_TRUE(s.dialogs.tables[1].commutative);
}

TEST(SubgroupTask, NotNormalAndNoToTheTest) {
    Session s;
    EnterGroup(s, "3", {"(1 2)", "(1 2 3)"});
    // < 2 > is not normal: 3·2 = 5 but 2·3 = 6, so the left and right cosets of 3 differ. The
    // question for the FaG table then falls away, and two replies are enough.
    s.dialogs.answer("1").answer("2").yes().no();
    RadioButtonClick(s.ctx, 3);
    EXPECT_EQ(s.view.memo2.back(), " UG ist  k e i n  Normalteiler");
    EXPECT_EQ(s.dialogs.questions.size(), 2u);

    Session t;
    EnterGroup(t, "3", {"(1 2)", "(1 2 3)"});
    t.dialogs.answer("1").answer("2").no().yes();
    RadioButtonClick(t.ctx, 3);
    EXPECT_EQ(t.view.memo2.size(), 2u);
    EXPECT_EQ(t.dialogs.tableWindows, 1);
    ASSERT_EQ(t.dialogs.tables.size(), 1u);
    EXPECT_EQ(t.dialogs.tables[0].kind, OperationTable::Kind::UG);
    EXPECT_EQ(block(t.dialogs.tables[0]), (std::vector<std::vector<int32_t>>{{1, 2}, {2, 1}}));
}

// The opening message keeps its three lines and adds one that must stay true:
// both cycle spellings it names are taken as generators.
TEST(SubgroupTask, OpeningMessageNamesTheCycleTextsThatAreAccepted) {
    for (const std::string answer : {"( 1 2 3 )", "(1,2,3)"}) {
        Session s;
        EnterGroup(s, "3", {"(1 2)", "(1 2 3)"});
        // Both texts mean a 3-cycle, which generates A(3). The three element lines checked below
        // therefore show that the text was understood, not merely let through.
        s.dialogs.answer("1").answer(answer).no().no();
        RadioButtonClick(s.ctx, 3);
        ASSERT_FALSE(s.dialogs.messages.empty());
        EXPECT_EQ(s.dialogs.messages[0],
                  "Achtung !\rVon nun an sind die Permutationen nur noch\rdurch ihr Element-Listen-Nr. einzugeben.\r"
                  "Zyklen-Texte wie ( 1 2 3 ) oder (1,2,3) werden auch angenommen.");
        EXPECT_EQ(s.dialogs.messages.size(), 1u) << answer;  // no refusal
        EXPECT_EQ(s.view.memo2.size(), 3u) << answer;        // UG = A(3)
    }
}

TEST(SubgroupTask, WholeGroupAsksForANewSubgroup) {
    Session s;
    EnterGroup(s, "3", {"(1 2)", "(1 2 3)"});
    // Elements 2 and 3 generate S(3), so UG = G is found and the question comes. Yes goes back to
    // the number of generators within the same run, where < 1 > leaves a single element line.
    s.dialogs.answer("2").answer("2").answer("3").yes();
    s.dialogs.answer("1").answer("1").no().no();
    RadioButtonClick(s.ctx, 3);
    EXPECT_EQ(s.dialogs.messages.size(), 1u);  // "Achtung !" only once
    EXPECT_EQ(s.dialogs.questions[0], "    UG  =  G \rSoll eine neue UG bestimmt werden ?");
    EXPECT_EQ(s.view.memo2, std::vector<std::string>{"    1     1        1         ( 1 )"});

    Session t;
    EnterGroup(t, "3", {"(1 2)", "(1 2 3)"});
    // Two finished runs come first, so that the third, which ends with UG = G and no new try, has
    // older lines and an older label that must not remain.
    t.dialogs.answer("1").answer("3").no().no();
    RadioButtonClick(t.ctx, 3);
    t.dialogs.answer("1").answer("4").no().no();
    RadioButtonClick(t.ctx, 3);
    t.dialogs.answer("2").answer("2").answer("3").no();
    RadioButtonClick(t.ctx, 3);
    EXPECT_EQ(t.view.caption, "UG=G");
    EXPECT_TRUE(t.view.memo2.empty());
    EXPECT_EQ(t.view.labels[5], "");
}

TEST(SubgroupTask, BadCountsAndNumbersAreAskedAgain) {
    Session s;
    EnterGroup(s, "3", {"(1 2)", "(1 2 3)"});
    // 0 and 101 are refused as counts, 7 and -1 as elements of a group of order 6. Four refusals
    // and the opening message make five, and each refusal repeats just its own box.
    s.dialogs.answer("0").answer("101").answer("1").answer("7").answer("-1").answer("2").no().no();
    RadioButtonClick(s.ctx, 3);
    EXPECT_EQ(s.dialogs.messages.size(), 5u);
    EXPECT_EQ(s.view.memo2.size(), 2u);  // UG = < 2 > has two elements
    s.dialogs.answer("1").answer("abc");
    RadioButtonClick(s.ctx, 3);
    EXPECT_EQ(s.dialogs.errors.size(), 1u);
    EXPECT_EQ(s.view.caption, "abc");
}

TEST(SubgroupTask, TrivialSubgroupGivesTheTableOfG) {
    Session s;
    EnterGroup(s, "3", {"(1 2)", "(1 2 3)"});
    s.dialogs.answer("1").answer("1").yes().no().yes();
    RadioButtonClick(s.ctx, 3);
    ASSERT_EQ(s.dialogs.tables.size(), 1u);
    const OperationTable &fag = s.dialogs.tables[0];
    EXPECT_EQ(fag.kind, OperationTable::Kind::FaG);
    ASSERT_EQ(fag.order, 6);
    // With UG = { 1 } a coset holds one element and its label is that element's number, so the
    // factor table must equal the table of G cell by cell.
    for (int32_t i = 1; i <= 6; ++i)
        for (int32_t j = 1; j <= 6; ++j) EXPECT_EQ(fag(i, j), s.ws.G->MulTab(i, j));
    EXPECT_FALSE(fag.commutative);
    // The FaG list gives each coset's order: here each element's own.
    for (int32_t i = 1; i <= 6; ++i) {
        // The coset orders start at index 17: before them stand one element line, six lines up to
        // the coset heading, six cosets, two blanks, the column heading and its rule.
        const std::string &line = s.view.memo2[static_cast<size_t>(16 + i)];
        const std::string start =
            "  " + std::to_string(i) + "         " + std::to_string(s.ws.G->ElemOrd[static_cast<size_t>(i)]) + " ";
        EXPECT_EQ(line.rfind(start, 0), 0u) << line;
    }
    EXPECT_EQ(s.view.memo2[0], "    1     1        1         ( 1 )");
    EXPECT_EQ(s.view.memo2[7], " [1] = { 1 }");
}

// Many random groups and subgroups: the order of discovery is that of the
// literal method, and the cosets, the verdict and the tables are sound.
TEST(Subgroup, PropertiesOnRandomGroups) {
    std::mt19937 rng(99);
    // In the third group, the quaternion group times a swap, each subgroup is normal although the
    // group does not commute, so a verdict drawn from commutativity alone would fail there.
    const std::vector<std::vector<std::string>> groups = {
        {"(1 2)", "(1 2 3 4)"},
        {"(1 2 3)", "(1 2 4)"},
        {"(1 2 3 4)(5 6 7 8)", "(1 5 3 7)(2 8 4 6)", "(9 10)"},
        {"(1 2 3 4 5)", "(1 2)"},
        {"(1 2 3)", "(4 5)", "(6 7 8 9)"},
        {"(1 2 3 4 5 6)", "(1 6)(2 5)(3 4)"},
    };
    const std::vector<std::string> degrees = {"4", "4", "10", "5", "9", "6"};
    for (size_t gi = 0; gi < groups.size(); ++gi) {
        Session s;
        EnterGroup(s, degrees[gi], groups[gi]);
        const BaseGroup &G = *s.ws.G;
        for (int round = 0; round < 40; ++round) {
            std::vector<int32_t> EUG{0};
            const int count = 1 + static_cast<int>(rng() % 3);
            // Generators are drawn with repetition and the identity is allowed, so duplicates and
            // generators that add nothing can come up.
            for (int i = 0; i < count; ++i)
                EUG.push_back(1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(G.OrdG)));
            bool marker = false;
            const std::vector<int32_t> reference = referenceSubgroup(G, EUG, marker);
            SubgroupResult r = GenerateSubgroup(G, EUG);
            ASSERT_EQ(r.wholeGroup, marker);
            // Compared before whole groups are skipped: the list must also match where generation
            // broke off past half of the elements.
            ASSERT_EQ(r.UGList, reference);
            if (marker) continue;

            const std::set<int32_t> members(r.UGList.begin() + 1, r.UGList.end());
            // A finite, non-empty set closed under the product is a subgroup, so inverses need no
            // check of their own.
            for (int32_t x : members)
                for (int32_t y : members) ASSERT_TRUE(members.count(G.MulTab(x, y)));
            ASSERT_EQ(G.OrdG % r.OrdUG, 0);

            std::vector<int32_t> UGElem = r.UGList;
            // BuildCosets gets a list with one slot for each element of G; the slots behind OrdUG
            // hold 0, which is no element number.
            UGElem.resize(static_cast<size_t>(G.OrdG) + 1, 0);
            CosetResult c = BuildCosets(G, UGElem, r.OrdUG);
            // The verdict is held against the definition, gU = Ug for each g. Sets are used
            // because the two cosets may list the same elements in different orders.
            bool normal = true;
            for (int32_t g = 1; g <= G.OrdG; ++g) {
                std::set<int32_t> left, right;
                for (int32_t u : members) {
                    left.insert(G.MulTab(g, u));
                    right.insert(G.MulTab(u, g));
                }
                normal = normal && left == right;
            }
            ASSERT_EQ(c.IsNormal, normal);
            if (!normal) continue;

            std::vector<int> seen(static_cast<size_t>(G.OrdG) + 1, 0);
            for (int32_t row = 1; row <= c.OrdFaG; ++row)
                for (int32_t k = 1; k <= r.OrdUG; ++k)
                    ++seen[static_cast<size_t>(c.CosetTab[static_cast<size_t>(row)][static_cast<size_t>(k)])];
            // A count of 1 in each slot means that the rows of CosetTab split G without gaps or
            // overlaps.
            ASSERT_EQ(std::count(seen.begin() + 1, seen.end(), 1), G.OrdG);

            const OperationTable fag = BuildFaGTable(G, c.CosetTab, c.OrdFaG, r.OrdUG);
            const std::vector<int32_t> orders = CosetOrders(G, c.CosetTab, c.OrdFaG, r.OrdUG);
            std::set<int32_t> labels;
            for (int32_t i = 1; i <= c.OrdFaG; ++i) labels.insert(c.CosetTab[static_cast<size_t>(i)][1]);
            for (int32_t i = 1; i <= c.OrdFaG; ++i) {
                ASSERT_EQ(c.OrdFaG % orders[static_cast<size_t>(i)], 0);
                std::set<int32_t> rowLabels;
                for (int32_t j = 1; j <= c.OrdFaG; ++j) rowLabels.insert(fag(i, j));
                // OrdFaG cells that yield all OrdFaG labels cannot repeat one, so comparing the
                // sets shows that each label stands once in the row.
                ASSERT_EQ(rowLabels, labels);  // a Latin square over the labels
            }
        }
    }
}

TEST(Subgroup, SmallCases) {
    Session s;
    EnterGroup(s, "4", {"(1 2)", "(1 3 4)"});  // S(4), numbered as in the worked example
    const BaseGroup &G = *s.ws.G;
    struct Case {
        std::vector<int32_t> EUG;  // 1-based
        std::vector<int32_t> expected;
        bool kommUG;
        bool whole;
    };
    // 7 = (1 2 3 4), 18 = its square (1 3)(2 4), 6 = its cube; 21 = (1 2)(3 4).
    const Case cases[] = {
        {{0, 7}, {0, 1, 7, 18, 6}, true, false},
        {{0, 1}, {0, 1}, true, false},
        {{0, 21, 18}, {0, 1, 21, 18, 15}, true, false},
        {{0, 18, 21}, {0, 1, 18, 21, 15}, true, false},
        {{0, 2, 3}, {}, false, true},
        {{0, 3, 2}, {}, false, true},
        {{0, 7, 7, 18}, {0, 1, 7, 18, 6}, true, false},
    };
    // 15 is ( 1 4 ) ( 2 3 ), the product of 18 and 21; swapping these two generators gives the
    // same subgroup in another order of discovery. In the last case the second 7 and the 18
    // already reached add nothing. An empty expected list belongs to UG = G and is not compared.
    for (const Case &c : cases) {
        SubgroupResult r = GenerateSubgroup(G, c.EUG);
        EXPECT_EQ(r.KommUG, c.kommUG);
        EXPECT_EQ(r.wholeGroup, c.whole);
        if (!c.whole) {
            EXPECT_EQ(r.UGList, c.expected);
        }
    }
}

TEST(Subgroup, EverySubgroupOfACommutativeGroupIsNormal) {
    Session s;
    EnterGroup(s, "7", {"(1 2 3 4)", "(5 6 7)"});
    const BaseGroup &G = *s.ws.G;
    ASSERT_TRUE(G.KommG);
    // The group is cyclic of order 12, as 4 and 3 have no common factor, so single generators
    // reach all its subgroups. The four elements that generate G itself are skipped.
    for (int32_t g = 1; g <= G.OrdG; ++g) {
        SubgroupResult r = GenerateSubgroup(G, {0, g});
        if (r.wholeGroup) continue;
        std::vector<int32_t> UGElem = r.UGList;
        UGElem.resize(static_cast<size_t>(G.OrdG) + 1, 0);
        CosetResult c = BuildCosets(G, UGElem, r.OrdUG);
        EXPECT_TRUE(c.IsNormal);
        EXPECT_EQ(c.builtRows, c.OrdFaG);
    }
}

// The FaG table against its definition on factor groups of more than 64
// cosets, the tile of the symmetry test: each cell the label of the coset
// holding the product of the two representatives, the flag set exactly when
// the table is symmetric, column 0 the smallest power of a coset that is UG.
TEST(Subgroup, FactorTableFollowsItsDefinition) {
    struct Case {
        std::string degree;
        std::vector<std::string> gens;
        std::vector<std::string> ugGenerators;  // cycle texts
        int32_t OrdFaG;
        bool commutative;
    };
    // The index follows from the orders: S(4) times a 19-cycle has 24 · 19 = 456 elements, and a
    // UG of order 4 leaves 114 cosets.
    const Case cases[] = {
        {"5", {"(1 2 3 4 5)", "(1 2)"}, {"( 1 )"}, 120, false},
        {"7", {"(1 2 3 4 5)", "(1 2)", "(6 7)"}, {" ( 6 7 )"}, 120, false},
        // Here products of representatives are often no representatives.
        {"23",
         {"(1 2)", "(1 2 3 4)", "(5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23)"},
         {" ( 1 2 ) ( 3 4 )", " ( 1 3 ) ( 2 4 )"},
         114,
         false},
        {"19", {"(1 2 3 4)", "(5 6 7 8 9)", "(10 11 12 13 14 15 16)", "(17 18 19)"}, {"( 1 )"}, 420, true},
        {"19", {"(1 2 3 4)", "(5 6 7 8 9)", "(10 11 12 13 14 15 16)", "(17 18 19)"}, {" ( 1 3 ) ( 2 4 )"}, 210, true},
    };
    for (const Case &cs : cases) {
        SCOPED_TRACE(cs.degree + cs.ugGenerators[0]);
        Session s;
        EnterGroup(s, cs.degree, cs.gens);
        const BaseGroup &G = *s.ws.G;
        std::vector<int32_t> EUG{0};
        for (const std::string &text : cs.ugGenerators) {
            // The texts are compared exactly, so those above carry the leading blank that ( 1 )
            // does not have. The search covers slots 1 to OrdG.
            const auto found = std::find(G.ElemHPD.begin() + 1, G.ElemHPD.begin() + G.OrdG + 1, text);
            ASSERT_NE(found, G.ElemHPD.begin() + G.OrdG + 1) << text;
            EUG.push_back(static_cast<int32_t>(found - G.ElemHPD.begin()));
        }
        const SubgroupResult r = GenerateSubgroup(G, EUG);
        std::vector<int32_t> UGElem = r.UGList;
        UGElem.resize(static_cast<size_t>(G.OrdG) + 1, 0);
        CosetResult c = BuildCosets(G, UGElem, r.OrdUG);
        ASSERT_TRUE(c.IsNormal);
        ASSERT_EQ(c.OrdFaG, cs.OrdFaG);

        const OperationTable fag = BuildFaGTable(G, c.CosetTab, c.OrdFaG, r.OrdUG);
        const std::vector<int32_t> orders = CosetOrders(G, c.CosetTab, c.OrdFaG, r.OrdUG);
        std::map<int32_t, int32_t> labelOf;
        for (int32_t k = 1; k <= c.OrdFaG; ++k)
            for (int32_t m = 1; m <= r.OrdUG; ++m)
                labelOf[c.CosetTab[static_cast<size_t>(k)][m]] = c.CosetTab[static_cast<size_t>(k)][1];
        const std::set<int32_t> ug(r.UGList.begin() + 1, r.UGList.end());
        bool symmetric = true;
        for (int32_t i = 1; i <= c.OrdFaG; ++i) {
            const int32_t ri = c.CosetTab[static_cast<size_t>(i)][1];
            for (int32_t j = 1; j <= c.OrdFaG; ++j) {
                const int32_t rj = c.CosetTab[static_cast<size_t>(j)][1];
                ASSERT_EQ(fag(i, j), labelOf.at(G.MulTab(ri, rj))) << i << ", " << j;
                symmetric = symmetric && fag(i, j) == fag(j, i);
            }
            int32_t order = 1;
            // Counting starts at ri itself, so a representative inside UG has order 1. Modulo ( 1
            // 3 ) ( 2 4 ) the cycle ( 1 2 3 4 ) has order 2, since its square lies in UG, though
            // its own order is 4. The loop ends because some power is the identity.
            for (int32_t power = ri; !ug.count(power); power = G.MulTab(power, ri)) ++order;
            EXPECT_EQ(orders[static_cast<size_t>(i)], order) << i;
        }
        EXPECT_EQ(symmetric, cs.commutative);
        EXPECT_EQ(fag.commutative, symmetric);
    }
}
