// What task 1 and task 3 hand the windows besides their texts: the
// details of each element and the heads of the operation tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "tasks/dispatch.h"
#include "testkit/fakes.h"

using namespace zyk;
using zyk::testing::EnterGroup;
using zyk::testing::Session;

// Enters groups into a test session and compares what the view and the dialogs received with the
// group kept in the workspace. The parameterised cases give a degree and generators as a user
// would type them, and each element's details are then checked against the multiplication table.
// The second test plays a scripted dialog and reads the operation tables that were shown.
struct DetailCase {
    std::string degree;
    std::vector<std::string> gens;
};

class ElementDetails : public ::testing::TestWithParam<DetailCase> {};

TEST_P(ElementDetails, DescribeEveryElementOfG) {
    Session s;
    EnterGroup(s, GetParam().degree, GetParam().gens);
    const BaseGroup &G = *s.ws.G;
    ASSERT_EQ(s.view.elemDetails.size(), static_cast<size_t>(G.OrdG));
    for (int32_t k = 1; k <= G.OrdG; ++k) {
        // The details are a list from 0, while ElemHPD and ElemOrd are indexed by element number
        // from 1, hence k − 1 here only.
        const ElementDetail &d = s.view.elemDetails[static_cast<size_t>(k - 1)];
        EXPECT_EQ(d.number, k);
        EXPECT_EQ(d.cycles, G.ElemHPD[static_cast<size_t>(k)]);
        EXPECT_EQ(d.order, G.ElemOrd[static_cast<size_t>(k)]);
        EXPECT_EQ(G.MulTab(k, d.inverse), 1);
        EXPECT_EQ(G.MulTab(d.inverse, k), 1);
        bool commutes = true;
        // Tries every x, not just generators. For (1 2 3 4) and (1 3) only the identity and (1
        // 3)(2 4) pass.
        for (int32_t x = 1; x <= G.OrdG; ++x) commutes = commutes && G.MulTab(k, x) == G.MulTab(x, k);
        EXPECT_EQ(d.inCentre, commutes) << "element " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, ElementDetails,
                         ::testing::Values(DetailCase{"3", {"(1 2)", "(1 2 3)"}}, DetailCase{"4", {"(1 2 3 4)"}},
                                           DetailCase{"4", {"(1 2 3 4)", "(1 3)"}},
                                           DetailCase{"5", {"(1 2)", "(1 2 3 4 5)"}}, DetailCase{"1", {}}));

// Every cell is one of the heads, so each cell's cycle text can be named;
// the heads are row 1 and column 1, since the identity comes first.
TEST(TableHeads, NameEveryCellOfBothTables) {
    Session s;
    EnterGroup(s, "4", {"(1 2)", "(1 2 3 4)"});
    // The answers must be in place before the click, since the tables are read as soon as it
    // returns.
    s.dialogs.answer("2").answer("21").answer("23").yes().yes().yes();
    RadioButtonClick(s.ctx, 3);
    ASSERT_EQ(s.dialogs.tables.size(), 2u);
    for (const OperationTable &t : s.dialogs.tables) {
        // The lengths are asserted first because the loops below index both lists up to the order.
        ASSERT_EQ(t.heads.size(), static_cast<size_t>(t.order));
        ASSERT_EQ(t.headCycles.size(), t.heads.size());
        for (int32_t i = 1; i <= t.order; ++i) {
            EXPECT_EQ(t.heads[static_cast<size_t>(i - 1)], t(i, 1));
            EXPECT_EQ(t.heads[static_cast<size_t>(i - 1)], t(1, i));
            EXPECT_EQ(t.headCycles[static_cast<size_t>(i - 1)], s.ws.G->ElemHPD[static_cast<size_t>(t(i, 1))]);
            for (int32_t j = 1; j <= t.order; ++j)
                EXPECT_NE(std::find(t.heads.begin(), t.heads.end(), t(i, j)), t.heads.end());
        }
    }
    EXPECT_EQ(s.dialogs.tables[0].heads, (std::vector<int32_t>{1, 21, 23, 4}));
    EXPECT_EQ(s.dialogs.tables[1].heads, (std::vector<int32_t>{1, 2, 3, 6, 9, 12}));
}
