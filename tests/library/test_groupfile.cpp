/*
 * Checks the text format in which a group is saved: a version line, an optional name, the degree,
 * then one generator per line. Reading and writing are tested separately on fixed texts, then
 * together on library groups, which must come back with the same numbering of their elements even
 * after a simulated edit by hand. A table of broken files fixes the kind, line and wording of each
 * error. The limits are tested from both sides: 99 generators and exactly one megabyte are read,
 * anything beyond is refused.
 */
#include <gtest/gtest.h>

#include "library/groupfile.h"
#include "library/namedgroups.h"
#include "testkit/numbering.h"

using namespace zyk;
using namespace zyk::testing;

namespace {

// For texts that must be readable. ASSERT macros need a function returning void, so an error is
// recorded with ADD_FAILURE and an empty group is returned; the caller runs on and its own
// comparisons may fail as well.
GroupText parsed(std::string_view text) {
    auto r = ParseGroupFile(text);
    if (const auto *e = std::get_if<GroupFileError>(&r)) {
        ADD_FAILURE() << GroupFileErrorText(*e);
        return {};
    }
    return std::get<GroupText>(r);
}

TEST(GroupFile, ReadsTheExampleOfAHandWrittenFile) {
    const GroupText g = parsed(
        "# Zyklomat-Gruppe 1\n"
        "Name: Diedergruppe D(5)\n"
        "Grad: 5\n"
        "(1 2 3 4 5)\n"
        "(2 5)(3 4)\n");
    EXPECT_EQ(g.name, "Diedergruppe D(5)");
    EXPECT_EQ(g.degree, 5);
    EXPECT_EQ(g.generators, (std::vector<std::string>{"(1 2 3 4 5)", "(2 5)(3 4)"}));
}

TEST(GroupFile, WritesTheSameLayout) {
    EXPECT_EQ(FormatGroupFile({"Diedergruppe D(5)", 5, {"(1 2 3 4 5)", "(2 5)(3 4)"}}),
              "# Zyklomat-Gruppe 1\nName: Diedergruppe D(5)\nGrad: 5\n(1 2 3 4 5)\n(2 5)(3 4)\n");
    // Without a name the Name line is left out altogether.
    EXPECT_EQ(FormatGroupFile({"", 3, {}}), "# Zyklomat-Gruppe 1\nGrad: 3\n");
    // A line break inside the name turns into a blank; otherwise the rest of the name would stand
    // on a line of its own, where the reader expects the degree.
    EXPECT_EQ(FormatGroupFile({"zwei\nZeilen", 2, {"(1 2)"}}),
              "# Zyklomat-Gruppe 1\nName: zwei Zeilen\nGrad: 2\n(1 2)\n");
}

// What a teacher's editor may add: a byte order mark, CR LF, comments,
// empty lines, blanks around the lines, commas between the points.
std::string handEdited(const GroupText &g) {
    std::string t = "\xEF\xBB\xBF# Zyklomat-Gruppe 1\r\n# von Hand\r\n\r\n";
    // The extra blanks before and after the name must be trimmed by the reader, as the round trip
    // compares the names exactly.
    if (!g.name.empty()) t += "Name:   " + g.name + "  \r\n";
    t += "Grad: " + std::to_string(g.degree) + "\r\n";
    for (const std::string &gen : g.generators) {
        std::string commas;
        // Blanks in a generator stand only between points, so (2 5)(3 4) becomes (2, 5)(3, 4).
        for (size_t i = 0; i < gen.size(); ++i) commas += gen[i] == ' ' ? std::string(", ") : std::string(1, gen[i]);
        t += "  " + commas + "\r\n# Kommentar\r\n";
    }
    return t;
}

TEST(GroupFile, RoundTripGivesTheSameGroupWithTheSameNumbers) {
    // One member per family, with the parameter kept small because every element is listed and
    // compared: 5 for the projective linear family, at most 6 for others with a parameter, and 0
    // for families without one.
    std::vector<GroupSpec> specs;
    for (const FamilyInfo &f : Families())
        specs.push_back({f.family, f.family == Family::ProjectiveLinear ? 5
                                   : f.hasParameter                     ? std::min(f.maxN, 6)
                                                                        : 0});
    specs.push_back({Family::Dicyclic, 15});
    for (const GroupSpec spec : specs) {
        const LibraryResult lib = BuildNamedGroup(spec);
        ASSERT_TRUE(lib.ok());
        // A large group has no element list to number.
        if (lib.group->large) continue;
        const GroupText &g = lib.group->group;
        const GroupText back = parsed(FormatGroupFile(g));
        EXPECT_EQ(back, g);
        // Of the edited file only name and degree are compared directly; its generators are
        // checked through the numbering below.
        const GroupText edited = parsed(handEdited(g));
        EXPECT_EQ(edited.name, g.name);
        EXPECT_EQ(edited.degree, g.degree);
        const std::vector<Perm> rows = numbering(g);
        // Makes sure the reference list is complete before the other two are compared with it.
        EXPECT_EQ(static_cast<int64_t>(rows.size()), lib.group->order) << g.name;
        EXPECT_EQ(numbering(back), rows) << g.name;
        EXPECT_EQ(numbering(edited), rows) << g.name;
    }
}

// A missing generator list is valid and differs from a missing degree, which is an error.
TEST(GroupFile, NoGeneratorsIsTheTrivialGroup) {
    const GroupText g = parsed("# Zyklomat-Gruppe 1\nGrad: 4\n");
    EXPECT_EQ(g.degree, 4);
    EXPECT_TRUE(g.generators.empty());
}

TEST(GroupFile, NinetyNineGeneratorsAreRead) {
    std::string t = "# Zyklomat-Gruppe 1\nGrad: 99\n";
    // The remainder wraps the last point round: i = 1 gives (1 2), i = 98 gives (98 99) and i = 99
    // gives (99 1), so no point exceeds the degree.
    for (int i = 1; i <= 99; ++i) t += '(' + std::to_string(i) + ' ' + std::to_string(i % 99 + 1) + ")\n";
    EXPECT_EQ(parsed(t).generators.size(), 99u);
}

// Lines count from 1, comments and empty lines included; 0 stands for an error that concerns the
// file as a whole.
struct BadFile {
    const char *name;
    std::string text;
    GroupFileErrorKind kind;
    int32_t line;
    std::string message;
};

void PrintTo(const BadFile &c, std::ostream *os) { *os << c.name; }

class GroupFileRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(GroupFileRefuses, NamingTheLineAndWhatIsWrong) {
    const BadFile &c = GetParam();
    const auto r = ParseGroupFile(c.text);
    ASSERT_TRUE(std::holds_alternative<GroupFileError>(r));
    // The message is compared apart from kind and line, so a change of wording alone fails only
    // the last check.
    const GroupFileError &e = std::get<GroupFileError>(r);
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.line, c.line);
    EXPECT_EQ(GroupFileErrorText(e), c.message);
}

const std::string kHead = "# Zyklomat-Gruppe 1\n";

std::string manyGenerators(int count) {
    std::string t = kHead + "Grad: 3\n";
    for (int i = 0; i < count; ++i) t += "(1 2)\n";
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Table, GroupFileRefuses,
    ::testing::Values(
        BadFile{"Empty", "", GroupFileErrorKind::NotAGroupFile, 1,
                "Zeile 1: Die Datei ist keine Zyklomat-Gruppe;\rihre erste Zeile muss „# Zyklomat-Gruppe 1“ lauten !"},
        BadFile{"OtherText", "Einkaufsliste\nMilch\n", GroupFileErrorKind::NotAGroupFile, 1,
                "Zeile 1: Die Datei ist keine Zyklomat-Gruppe;\rihre erste Zeile muss „# Zyklomat-Gruppe 1“ lauten !"},
        BadFile{"OtherVersion", "# Zyklomat-Gruppe 2\nGrad: 3\n", GroupFileErrorKind::UnknownVersion, 1,
                "Zeile 1: Die Datei hat das Format „# Zyklomat-Gruppe 2“;\rgelesen wird nur „# Zyklomat-Gruppe 1“ !"},
        BadFile{"NoDegree", kHead + "Name: G\n", GroupFileErrorKind::MissingDegree, 2,
                "Zeile 2: Die Datei endet, ohne den Grad zu nennen (etwa „Grad: 5“) !"},
        BadFile{"GeneratorBeforeDegree", kHead + "# erst der Grad\n(1 2)\nGrad: 2\n", GroupFileErrorKind::MissingDegree,
                3, "Zeile 3: „(1 2)“ steht, wo der Grad stehen muss (etwa „Grad: 5“) !"},
        BadFile{"DegreeZero", kHead + "Grad: 0\n", GroupFileErrorKind::BadDegree, 2,
                "Zeile 2: Der Grad „0“ ist keine Zahl von 1 bis 99 !"},
        BadFile{"DegreeTooLarge", kHead + "Grad: 100\n", GroupFileErrorKind::BadDegree, 2,
                "Zeile 2: Der Grad „100“ ist keine Zahl von 1 bis 99 !"},
        BadFile{"DegreeNoNumber", kHead + "Name: x\nGrad: fünf\n", GroupFileErrorKind::BadDegree, 3,
                "Zeile 3: Der Grad „fünf“ ist keine Zahl von 1 bis 99 !"},
        BadFile{"NotACycleText", kHead + "Grad: 3\n(1 2)\nGrad: 4\n", GroupFileErrorKind::NotAGenerator, 4,
                "Zeile 4: „Grad: 4“ ist keine Erzeugende in Zyklenschreibweise wie „(1 2 3)(4 5)“ !"},
        BadFile{"Unpaired", kHead + "Grad: 3\n(1 2\n", GroupFileErrorKind::UnpairedBrackets, 3,
                "Zeile 3: In „(1 2“ sind die Klammern nicht gepaart !"},
        BadFile{"NoNumber", kHead + "Grad: 3\n(a 2)\n", GroupFileErrorKind::NoNumber, 3,
                "Zeile 3: In „(a 2)“ beginnt ein Zyklus nicht mit einer Zahl !"},
        BadFile{"PointAboveDegree", kHead + "Grad: 5\n(1 2 3 4 5)\n(1 7)\n", GroupFileErrorKind::PointAboveDegree, 4,
                "Zeile 4: Der Punkt 7 ist größer als der Grad 5 !"},
        BadFile{"ThreeDigitPoint", kHead + "Grad: 5\n(1 100)\n", GroupFileErrorKind::PointAboveDegree, 3,
                "Zeile 3: Der Punkt 100 ist größer als der Grad 5 !"},
        BadFile{"Duplicate", kHead + "Grad: 3\n(1 2)\n(1 2)(2 3)\n", GroupFileErrorKind::GeneratorRefused, 4,
                "Zeile 4: Ein Element der 2-ten Permutation\r ist doppelt vorhanden  - also keine HPD !!"},
        BadFile{"PointZero", kHead + "Grad: 3\n(1 0 2)\n", GroupFileErrorKind::GeneratorRefused, 3,
                "Zeile 3: Die 1-te Permutation\r enthält den Punkt 0  - die Punkte beginnen bei 1 !!"},
        BadFile{"HundredGenerators", manyGenerators(100), GroupFileErrorKind::TooManyGenerators, 102,
                "Zeile 102: Mehr als 99 Erzeugende sind nicht möglich !"},
        BadFile{"NotUtf8", kHead + "Name: Gr\xFC\x6E\nGrad: 3\n", GroupFileErrorKind::NotUtf8, 2,
                "Zeile 2: Der Text ist kein UTF-8;\reine Gruppendatei muss als UTF-8 gespeichert sein !"},
        BadFile{"OverlongUtf8", kHead + "Grad: 3\n# \xC0\xAF\n", GroupFileErrorKind::NotUtf8, 3,
                "Zeile 3: Der Text ist kein UTF-8;\reine Gruppendatei muss als UTF-8 gespeichert sein !"},
        BadFile{"TooLarge", kHead + "Grad: 3\n#" + std::string(1024 * 1024, 'x') + "\n", GroupFileErrorKind::TooLarge,
                0, "Die Datei ist zu groß (1048606 Bytes);\reine Gruppendatei darf höchstens 1 MB groß sein !"}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(GroupFile, LongLinesAreShortenedInMessages) {
    // The final letter keeps the 200 blanks inside the line, where trimming its ends cannot remove
    // them. The bracket stays open, so the message has to quote the line.
    const auto r = ParseGroupFile(kHead + "Grad: 3\n(1 2" + std::string(200, ' ') + "ä\n");
    ASSERT_TRUE(std::holds_alternative<GroupFileError>(r));
    const std::string message = GroupFileErrorText(std::get<GroupFileError>(r));
    // Counted in bytes, and less than the quoted line alone would need.
    EXPECT_LT(message.size(), 120u);
    EXPECT_NE(message.find(" …“"), std::string::npos);
}

TEST(GroupFile, FileOfExactlyOneMegabyteIsRead) {
    std::string t = kHead + "Grad: 3\n(1 2)\n#";
    // The size is taken with the # already in place, so the filling brings the total to exactly
    // 1048576 bytes. The limit itself is therefore still allowed, and the last line needs no line
    // feed.
    t += std::string(1024 * 1024 - t.size(), 'x');
    EXPECT_EQ(parsed(t).generators.size(), 1u);
}

}  // namespace
