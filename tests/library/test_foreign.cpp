/*
 * Checks the exchange of permutation groups with other notations: writing GAP and SymPy text,
 * reading GAP text back, and rewriting cycles typed with commas into the blank-separated form.
 * Groups from the library go out as GAP text and back, and must keep their generators and the
 * numbering of their elements. Tables of accepted and refused GAP texts fix the result of the
 * reader, including the position and wording of its errors. The comma tests pass the rewritten
 * text on to the generator reader, since its acceptance there is what counts.
 */
#include <gtest/gtest.h>

#include "library/foreign.h"
#include "library/namedgroups.h"
#include "notation/commanotation.h"
#include "testkit/numbering.h"

using namespace zyk;
using namespace zyk::testing;

namespace {

// The degree is not written: (1 2) on 7 points is just (1,2). An empty list still gives one pair
// of empty brackets, and a generator that names a point twice, as (1 2)(2 3) does, yields no text.
TEST(GapText, WritesCommasAndTheIdentityAsEmptyBrackets) {
    EXPECT_EQ(GapGroupText({fromCycles("(1 2)", 7), fromCycles("(1 2 3 4 5 6 7)", 7)}), "Group((1,2),(1,2,3,4,5,6,7))");
    EXPECT_EQ(GapGroupText({fromCycles("(1 3)(2 4)", 4), identity(4)}), "Group((1,3)(2,4),())");
    EXPECT_EQ(GapGroupText(std::vector<Perm>{}), "Group(())");
    EXPECT_EQ(GapGroupText(GroupText{"", 5, {"(2 5)(3 4)"}}), "Group((2,5)(3,4))");
    EXPECT_FALSE(GapGroupText(GroupText{"", 3, {"(1 2)(2 3)"}}));
}

// Each point is lowered by one, so (1 3)(2 4) becomes [[0, 2], [1, 3]]. The size keeps fixed
// points at the end, which the cycles alone would lose; the identity is written as a full list of
// images, whose length gives the size.
TEST(SymPyText, CountsFromZeroWithTheSizeGiven) {
    EXPECT_EQ(SymPyGroupText({fromCycles("(1 2)", 7), fromCycles("(1 2 3 4 5 6 7)", 7)}, 7),
              "PermutationGroup([Permutation([[0, 1]], size=7), Permutation([[0, 1, 2, 3, 4, 5, 6]], size=7)])");
    EXPECT_EQ(SymPyGroupText({fromCycles("(1 3)(2 4)", 4), identity(4)}, 4),
              "PermutationGroup([Permutation([[0, 2], [1, 3]], size=4), Permutation([0, 1, 2, 3])])");
    EXPECT_EQ(SymPyGroupText(GroupText{"", 3, {}}).value(), "PermutationGroup([Permutation([0, 1, 2])])");
}

// Takes the smallest member of each family and one with the parameter capped at 7, which keeps the
// element lists short. Where both are the same number the group is simply checked twice.
// Parameters the builder refuses are skipped through ok().
std::vector<GroupText> libraryGroups() {
    std::vector<GroupText> groups;
    for (const FamilyInfo &f : Families())
        for (const int32_t n : {f.minN, std::min(f.maxN, 7)}) {
            const LibraryResult r = BuildNamedGroup({f.family, n});
            // A large group has no element list to compare.
            if (r.ok() && !r.group->large) groups.push_back(r.group->group);
        }
    const LibraryResult product = BuildProduct({Family::Dihedral, 4}, {Family::Cyclic, 1});
    groups.push_back(product.group->group);
    return groups;
}

// GAP only sees the points that move, so the degree read back is the largest
// of them; the points beyond it are fixed and the numbering is the same.
TEST(GapText, ReadBackGivesTheSameGroup) {
    // Compares first the generators and then the whole numbered element list, because equal
    // generators in a changed order could still number the elements differently.
    for (const GroupText &g : libraryGroups()) {
        const std::optional<std::string> gap = GapGroupText(g);
        ASSERT_TRUE(gap) << g.name;
        const auto r = ParseGapGroup(*gap);
        ASSERT_TRUE(std::holds_alternative<GroupText>(r)) << *gap << ": " << GapErrorText(std::get<GapError>(r));
        const GroupText &back = std::get<GroupText>(r);
        ASSERT_LE(back.degree, g.degree);
        ASSERT_EQ(back.generators.size(), g.generators.size());
        for (size_t i = 0; i < g.generators.size(); ++i) {
            Perm original = fromCycles(g.generators[i], g.degree);
            // Checked before the cut below, which would otherwise hide a moved point that got lost
            // in the GAP text.
            for (size_t p = static_cast<size_t>(back.degree) + 1; p < original.size(); ++p)
                EXPECT_EQ(original[p], static_cast<int32_t>(p)) << g.name;
            // A Perm is indexed by the points themselves and has an unused slot 0, so degree 5
            // takes six entries.
            original.resize(static_cast<size_t>(back.degree) + 1);
            EXPECT_EQ(fromCycles(back.generators[i], back.degree), original) << g.name;
        }
        std::vector<Perm> rows = numbering(g);
        // The rows were built on the larger degree of g; cut to the degree read back, they can be
        // compared entry by entry.
        for (Perm &p : rows) p.resize(static_cast<size_t>(back.degree) + 1);
        EXPECT_EQ(numbering(back), rows) << g.name;
    }
}

// The generators are expected in the blank notation, and the degree is the largest point moved, or
// 1 if none is.
struct GapCase {
    const char *text;
    int32_t degree;
    std::vector<std::string> generators;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the text instead of the
// raw bytes of the struct.
void PrintTo(const GapCase &c, std::ostream *os) { *os << c.text; }

class GapReads : public ::testing::TestWithParam<GapCase> {};

TEST_P(GapReads, AsGapWritesIt) {
    const GapCase &c = GetParam();
    const auto r = ParseGapGroup(c.text);
    // The streamed part is evaluated only when the assertion fails, and then the variant does hold
    // the error.
    ASSERT_TRUE(std::holds_alternative<GroupText>(r)) << GapErrorText(std::get<GapError>(r));
    EXPECT_EQ(std::get<GroupText>(r).degree, c.degree);
    EXPECT_EQ(std::get<GroupText>(r).generators, c.generators);
}

// Covers the optional assignment, semicolon, list brackets, blanks and line breaks. Cycles come
// back starting with their smallest point: (5,4,3) sends 3 to 5 and 5 to 4, hence (3 5 4). The
// identity reads as (1). A one-point cycle is dropped and does not raise the degree, so (1,2)(3)
// has degree 2.
INSTANTIATE_TEST_SUITE_P(
    Forms, GapReads,
    ::testing::Values(GapCase{"Group((1,2),(1,2,3))", 3, {"(1 2)", "(1 2 3)"}},
                      GapCase{"G := Group((1,2),(1,2,3));", 3, {"(1 2)", "(1 2 3)"}},
                      GapCase{"  g1:=Group( ( 1 , 2 ) ( 3 , 4 ) ,\n (5,4,3) ) ;  \n", 5, {"(1 2)(3 4)", "(3 5 4)"}},
                      GapCase{"Group([(1,2),(1,2,3,4,5,6,7)])", 7, {"(1 2)", "(1 2 3 4 5 6 7)"}},
                      GapCase{"Group((),(12,99))", 99, {"(1)", "(12 99)"}}, GapCase{"Group(())", 1, {"(1)"}},
                      GapCase{"Group((1,2)(3))", 2, {"(1 2)"}}));

// The name becomes the end of the test's name, where GoogleTest allows no brackets or commas, so
// the text itself cannot serve.
struct GapBad {
    const char *name;
    std::string text;
    GapErrorKind kind;
    int32_t position;
    std::string message;
};

void PrintTo(const GapBad &c, std::ostream *os) { *os << c.name; }

class GapRefuses : public ::testing::TestWithParam<GapBad> {};

TEST_P(GapRefuses, SayingWhereAndWhat) {
    const GapBad &c = GetParam();
    const auto r = ParseGapGroup(c.text);
    ASSERT_TRUE(std::holds_alternative<GapError>(r));
    const GapError &e = std::get<GapError>(r);
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.position, c.position);
    EXPECT_EQ(GapErrorText(e), c.message);
}

// One generator more than the 99 allowed. The first starts at character 7 and each further one 6
// characters later, so the hundredth starts at 7 + 99 * 6 = 601, the position the table expects.
std::string hundredGenerators() {
    std::string t = "Group(";
    for (int i = 0; i < 100; ++i) t += i == 0 ? "(1,2)" : ",(1,2)";
    return t + ")";
}

// Positions count from 1 and point at the start of what is refused: in Group((1,2),(1,100)) the
// number 100 begins at character 16. A text that ends too early is reported one past its end, so
// the 11 characters of Group((1,2) give 12.
INSTANTIATE_TEST_SUITE_P(
    Table, GapRefuses,
    ::testing::Values(
        GapBad{"Empty", "", GapErrorKind::NoGroup, 1,
               "Zeichen 1: Hier steht keine Gruppe in GAP-Schreibweise;\rerwartet wird etwa „Group((1,2),(1,2,3))“ !"},
        GapBad{"CycleOnly", "(1,2,3)", GapErrorKind::NoGroup, 1,
               "Zeichen 1: Hier steht keine Gruppe in GAP-Schreibweise;\rerwartet wird etwa „Group((1,2),(1,2,3))“ !"},
        GapBad{"Unclosed", "Group((1,2)", GapErrorKind::Unexpected, 12,
               "Zeichen 12: Der Text endet, bevor die Gruppe vollständig ist !"},
        GapBad{"Letter", "Group((1,ä))", GapErrorKind::Unexpected, 10,
               "Zeichen 10: „ä“ ist hier nicht lesbar;\rerwartet wird eine Gruppe wie „Group((1,2),(1,2,3))“ !"},
        GapBad{"Zero", "Group((0,1))", GapErrorKind::NotAPoint, 8,
               "Zeichen 8: Die Punkte beginnen bei 1, der Punkt 0 ist nicht möglich !"},
        GapBad{"Large", "Group((1,2),(1,100))", GapErrorKind::PointTooLarge, 16,
               "Zeichen 16: Der Punkt 100 ist größer als 99;\rder Grad darf höchstens 99 sein !"},
        GapBad{"Repeated", "Group((1,2)(2,3))", GapErrorKind::PointRepeated, 13,
               "Zeichen 13: Der Punkt 2 steht zweimal in einer Permutation !"},
        GapBad{"Trailing", "Group((1,2)); Size(G);", GapErrorKind::TrailingText, 15,
               "Zeichen 15: Hinter der Gruppe steht noch weiterer Text !"},
        GapBad{"BadName", "G x := Group((1,2))", GapErrorKind::Unexpected, 3,
               "Zeichen 3: „x“ ist hier nicht lesbar;\rerwartet wird eine Gruppe wie „Group((1,2),(1,2,3))“ !"},
        GapBad{"HundredGenerators", hundredGenerators(), GapErrorKind::TooManyGenerators, 601,
               "Zeichen 601: Mehr als 99 Erzeugende sind nicht möglich !"}),
    [](const auto &row) { return std::string(row.param.name); });

struct CommaCase {
    const char *typed;
    const char *rewritten;
};

void PrintTo(const CommaCase &c, std::ostream *os) { *os << c.typed; }

class CommaNotation : public ::testing::TestWithParam<CommaCase> {};

// The rewritten text must be read by task 1's reader as the blank form is.
TEST_P(CommaNotation, ReadsAsTheBlankNotation) {
    // The expected images come from the typed text, not the rewritten one, so a rewrite that
    // changed the permutation would show. Degree 12 is enough for the largest point in the table.
    const CommaCase &c = GetParam();
    const std::string text = RewriteCommaNotation(c.typed);
    EXPECT_EQ(text, c.rewritten);
    const GeneratorReading r = ReadGenerator(text, 12, 1);
    ASSERT_EQ(r.problem, GeneratorProblem::None);
    EXPECT_EQ(r.images, fromCycles(c.typed, 12));
}

// A comma and the blanks around it shrink to one blank, while blanks next to a bracket stay. Text
// without commas is unchanged, and the empty text still reads without a problem.
INSTANTIATE_TEST_SUITE_P(Table, CommaNotation,
                         ::testing::Values(CommaCase{"(1, 12)(3, 10, 11)", "(1 12)(3 10 11)"},
                                           CommaCase{"( 1, 12 )", "( 1 12 )"}, CommaCase{"(1,2,3)", "(1 2 3)"},
                                           CommaCase{"(1 ,2 , 3)(4,5)", "(1 2 3)(4 5)"},
                                           CommaCase{"(1 2 3)(4 5)", "(1 2 3)(4 5)"}, CommaCase{"", ""}));

TEST(CommaNotationRewrite, WhatTheReaderRefusedBeforeIsReadNow) {
    // Shows that the rewrite is needed: the reader by itself refuses the comma form.
    EXPECT_NE(ReadGenerator("( 1, 12 )", 12, 1).problem, GeneratorProblem::None);
    EXPECT_EQ(ReadGenerator(RewriteCommaNotation("( 1, 12 )"), 12, 1).problem, GeneratorProblem::None);
    // Outside brackets a comma is not the user's separator of points.
    EXPECT_EQ(RewriteCommaNotation("(1,2), (3,4)"), "(1 2), (3 4)");
}

}  // namespace
