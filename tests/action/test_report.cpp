#include <gtest/gtest.h>

#include "acting.h"
#include "action/report.h"

using namespace zyk;
using namespace zyk::testing;

namespace {

// A subgroup's report counts with the subgroup's own classes: Burnside's
// average over H, not over G, gives H's number of orbits.
TEST(ActionReport, OfASubgroupCountsWithItsOwnClasses) {
    const auto S5 = Symmetric(5);
    const Subgroup all = WholeGroup(*S5);
    // The elements fixing 4 and 5: S(3) on 1..3.
    std::vector<int32_t> fixing;
    for (const int32_t g : all.elements)
        if (permOf(*S5, g)[4] == 4 && permOf(*S5, g)[5] == 5) fixing.push_back(g);
    const Subgroup H = SubgroupOf(*S5, fixing);
    const ActionReport r = AnalyseAction(*S5, H);
    EXPECT_EQ(r.order, 6);
    EXPECT_EQ(r.burnside.order, 6);
    EXPECT_EQ(r.burnside.orbits, 3);
    EXPECT_EQ(r.orbits.size(), 3u);
    EXPECT_EQ(r.fixedPoints, (std::vector<int32_t>{4, 5}));
    EXPECT_TRUE(r.blockSystems.empty());
    // Z(S(3)) times a1^2 for the two fixed points: with 2 colours 4 · 4 = 16.
    EXPECT_EQ(CountColourings(r.cycleIndex, 2), 16);
    EXPECT_EQ(ActionKindText(r), "nicht transitiv: 3 Bahnen, Fixpunkte 4, 5");
}

TEST(ActionReport, Texts) {
    const auto D4 = Dihedral(4);
    const ActionReport square = AnalyseAction(*D4, WholeGroup(*D4));
    EXPECT_EQ(ActionKindText(square), "transitiv, imprimitiv, nicht regulär; Rang 3, Subgrade 1, 1, 2");
    ASSERT_EQ(square.blockSystems.size(), 1u);
    // The identity's class first: one element fixing all four corners.
    const std::string burnside = BurnsideText(square.burnside);
    EXPECT_TRUE(burnside.starts_with("Anzahl der Bahnen = (1·4 + ")) << burnside;
    EXPECT_TRUE(burnside.ends_with(") / 8 = 1")) << burnside;
    const auto S4 = Symmetric(4);
    EXPECT_EQ(ActionKindText(AnalyseAction(*S4, WholeGroup(*S4))),
              "transitiv, 4-fach transitiv, primitiv, nicht regulär; Rang 2, Subgrade 1, 3");
    const auto C4 = Cyclic(4);
    EXPECT_EQ(ActionKindText(AnalyseAction(*C4, WholeGroup(*C4))),
              "transitiv, imprimitiv, regulär; Rang 4, Subgrade 1, 1, 1, 1");
    EXPECT_EQ(OrbitStabiliserText("G", 24, 4, 6), "|G| = |Bahn| · |Stabilisator|:  24 = 4 · 6");
}

}  // namespace
