// The second group H: read and numbered as task 1 reads G, refused with
// task 1's messages.
#include <gtest/gtest.h>

#include "maps/secondgroup.h"
#include "testkit/groups.h"

namespace zyk {
namespace {

using testing::MakeGroup;

// Feeds degrees and cycle texts to BuildSecondGroup and checks either the numbered group or the
// refusal that comes back. An accepted group must agree element by element with one built by
// MakeGroup, and its numbering is what ReadElementOf later resolves texts against. SameAsFirst is
// the other way to get an H, without building anything.
TEST(SecondGroup, IsNumberedAsTask1NumbersG) {
    const SecondGroup H = BuildSecondGroup(5, {"(1, 2, 3, 4, 5)", "( 1 2 )"});
    ASSERT_TRUE(H.ok()) << H.message;
    const auto G = MakeGroup(5, {{{1, 2, 3, 4, 5}}, {{1, 2}}});
    // A 5-cycle and a transposition generate all of S(5), so 5! = 120. The order is settled first
    // because the loop indexes the texts of both groups with one k.
    ASSERT_EQ(H.group->OrdG, 120);
    for (int32_t k = 1; k <= G->OrdG; ++k)
        EXPECT_EQ(H.group->ElemHPD[static_cast<size_t>(k)], G->ElemHPD[static_cast<size_t>(k)]);
    EXPECT_EQ(H.group->GenRow, G->GenRow);
}

TEST(SecondGroup, RefusesWhatTask1Refuses) {
    struct Case {
        int32_t degree;
        std::vector<std::string> generators;
        int32_t generator;
        std::string part;
    } cases[] = {
        {0, {}, 0, "zwischen 1 und 99"},
        {100, {}, 0, "zwischen 1 und 99"},
        {5, {"(1 2 3)", "(1 2"}, 2, "Falsche Eingabe EPG[2]"},
        {5, {"(1 6)"}, 1, "größer als PGrad"},
        {5, {"(1 2 1)"}, 1, "HPD"},
        {5, {"(x 2)"}, 1, "'x' ist keine gültige ganze Zahl"},
        {5, {"(1 2) 3"}, 1, "außerhalb der Klammern"},
        // S(8) has 40320 elements.
        {8, {"(1 2 3 4 5 6 7 8)", "(1 2)"}, 0, "Gruppen-Ordnung ist zu gross"},
    };
    for (const Case &c : cases) {
        const SecondGroup H = BuildSecondGroup(c.degree, c.generators);
        EXPECT_FALSE(H.ok()) << c.part;
        // The position counts from 1, so "(1 2" as second text gives 2. It is 0 when no single
        // text is to blame, as with a bad degree or too large a group.
        EXPECT_EQ(H.generator, c.generator) << c.part;
        EXPECT_NE(H.message.find(c.part), std::string::npos) << H.message;
    }
}

TEST(SecondGroup, NoGeneratorsGiveTheTrivialGroup) {
    const SecondGroup H = BuildSecondGroup(3, {});
    ASSERT_TRUE(H.ok());
    EXPECT_EQ(H.group->OrdG, 1);
}

TEST(SecondGroup, SameAsFirstSharesG) {
    const std::shared_ptr<const BaseGroup> G = MakeGroup(3, {{{1, 2, 3}}});
    // Comparing the raw pointers makes an equal copy of G fail.
    EXPECT_EQ(SameAsFirst(G).group.get(), G.get());
}

TEST(SecondGroup, ElementsAreNamedByNumberOrCycleText) {
    const SecondGroup H = BuildSecondGroup(4, {"(1 2 3 4)"});
    ASSERT_TRUE(H.ok());
    const BaseGroup &X = *H.group;
    for (int32_t k = 1; k <= X.OrdG; ++k) {
        EXPECT_EQ(ReadElementOf(X, std::to_string(k)).element, k);
        EXPECT_EQ(ReadElementOf(X, X.ElemHPD[static_cast<size_t>(k)]).element, k) << X.ElemHPD[static_cast<size_t>(k)];
    }
    // Commas and blanks separate points alike. The element is the square of (1 2 3 4), hence in H.
    EXPECT_EQ(ReadElementOf(X, "(1,3)(2,4)").element, ReadElementOf(X, "( 1 3 )( 2 4 )").element);
    struct Refused {
        const char *text;
        const char *part;
    } refused[] = {{"5", "von 1 bis 4"},      {"0", "von 1 bis 4"},          {"(1 2)", "kein Element der Gruppe H"},
                   {"(1 2", "nicht gepaart"}, {"(1 9)", "größer als PGrad"}, {"zwei", "keine gültige ganze Zahl"}};
    for (const Refused &r : refused) {
        const ElementReading e = ReadElementOf(X, r.text);
        // Numbers start at 1, so 0 can stand for no element. The text (1 2) is well formed, but no
        // power of the 4-cycle.
        EXPECT_EQ(e.element, 0) << r.text;
        EXPECT_NE(e.message.find(r.part), std::string::npos) << r.text << ": " << e.message;
    }
}

}  // namespace
}  // namespace zyk
