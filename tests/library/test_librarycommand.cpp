/*
 * Checks two ways a group travels as text. The command tests cut a typed line into words, hand
 * them to RunLibraryCommand and look at which alternative the returned variant holds, a
 * LibraryGroup or an error with its German message. The CurrentGroup tests build G from typed
 * generators, turn it into a GroupText, format and parse that as a file, and compare the element
 * numbering on both sides. The number reader is tested on its own in between.
 */
#include <gtest/gtest.h>

#include "group/analysis.h"
#include "library/currentgroup.h"
#include "library/groupfile.h"
#include "library/librarycommand.h"
#include "testkit/numbering.h"

using namespace zyk;
using namespace zyk::testing;

namespace {

// Runs of blanks give no empty words, so "" yields an empty vector. "C 12" is cut at end = 1 into
// "C", then from at = 2 to end = 4 into "12".
std::vector<std::string> split(const std::string &line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        // After the last blank find returns npos. Clamping it to the length lets at = end + 1 pass
        // the end and stop the loop; npos + 1 would wrap to 0 and start again.
        const size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

TEST(LibraryCommand, NamesTheGroupsOfTheLibrary) {
    struct Case {
        const char *words;
        const char *name;
        int32_t degree;
        int64_t order;
    };
    for (const Case &c :
         {Case{"C 12", "Zyklische Gruppe C(12)", 12, 12}, Case{"D 5", "Diedergruppe D(5)", 5, 10},
          Case{"V", "Kleinsche Vierergruppe V(4)", 4, 4}, Case{"Q", "Quaternionengruppe Q(8)", 8, 8},
          Case{"Dic 3", "Dizyklische Gruppe Dic(3)", 7, 12}, Case{"A 5", "Alternierende Gruppe A(5)", 5, 60},
          Case{"cube", "Drehgruppe des Würfels (6 Flächen)", 6, 24},
          Case{"K4edges", "S(4) auf den 6 Kanten des K4", 6, 24},
          Case{"K5edges", "S(5) auf den 10 Kanten des K5", 10, 120},
          Case{"product S 3 C 2", "Direktes Produkt S(3) × C(2)", 5, 12},
          Case{"product V Dic 3", "Direktes Produkt V(4) × Dic(3)", 11, 48}}) {
        const auto r = RunLibraryCommand(split(c.words));
        // The streamed text is evaluated only when the assertion fails. That matters because
        // std::get on the error alternative throws while the variant holds a group.
        ASSERT_TRUE(std::holds_alternative<LibraryGroup>(r))
            << c.words << ": " << LibraryCommandErrorText(std::get<LibraryCommandError>(r));
        const LibraryGroup &g = std::get<LibraryGroup>(r);
        EXPECT_EQ(g.group.name, c.name);
        EXPECT_EQ(g.group.degree, c.degree);
        EXPECT_EQ(g.order, c.order);
        // Counts the elements generated from the texts, so the order the library states is
        // compared with the group itself and not just with the table.
        EXPECT_EQ(static_cast<int64_t>(numbering(g.group).size()), c.order) << c.words;
    }
}

TEST(LibraryCommand, RefusesWhatItCannotRead) {
    struct Case {
        const char *words;
        LibraryCommandErrorKind kind;
        const char *message;
    };
    // "product S 3" runs out of words at the second factor, which is then reported as an unknown
    // empty name. "C -3" fails while the number is read, whereas "D 2" reads well and is refused
    // by the range. S(7) × S(3) is refused for 5040 * 6 = 30240 elements.
    for (const Case &c :
         {Case{"", LibraryCommandErrorKind::UnknownName,
               "„“ ist keine Gruppe der Bibliothek; bekannt sind C, D, V, Q, Dic, S, A, tetrahedron, cube, "
               "dodecahedron, K4edges, K5edges, rubik, pocket, puzzle15, M11, M12, M22, M23, M24, PSL2, wreath !"},
          Case{"Z 3", LibraryCommandErrorKind::UnknownName,
               "„Z“ ist keine Gruppe der Bibliothek; bekannt sind C, D, V, Q, Dic, S, A, tetrahedron, cube, "
               "dodecahedron, K4edges, K5edges, rubik, pocket, puzzle15, M11, M12, M22, M23, M24, PSL2, wreath !"},
          Case{"D", LibraryCommandErrorKind::MissingNumber, "Nach „D“ fehlt die Zahl n !"},
          Case{"product S 3", LibraryCommandErrorKind::UnknownName,
               "„“ ist keine Gruppe der Bibliothek; bekannt sind C, D, V, Q, Dic, S, A, tetrahedron, cube, "
               "dodecahedron, K4edges, K5edges, rubik, pocket, puzzle15, M11, M12, M22, M23, M24, PSL2, wreath !"},
          Case{"S drei", LibraryCommandErrorKind::NotANumber, "„drei“ ist keine Zahl für n !"},
          Case{"C -3", LibraryCommandErrorKind::NotANumber, "„-3“ ist keine Zahl für n !"},
          Case{"V 4", LibraryCommandErrorKind::ExtraWords, "„4“ ist zu viel !"},
          Case{"D 2", LibraryCommandErrorKind::Refused, "Für D(n) muss n zwischen 3 und 99 liegen !"},
          Case{"product S 7 S 3", LibraryCommandErrorKind::Refused,
               "Das Produkt S(7) × S(3) hätte 30240 Elemente;\rdie Ordnung darf höchstens 5050 sein !"}}) {
        const auto r = RunLibraryCommand(split(c.words));
        ASSERT_TRUE(std::holds_alternative<LibraryCommandError>(r)) << c.words;
        EXPECT_EQ(std::get<LibraryCommandError>(r).kind, c.kind) << c.words;
        EXPECT_EQ(LibraryCommandErrorText(std::get<LibraryCommandError>(r)), c.message);
    }
}

TEST(LibraryCommand, ReadsTheParameterAsTyped) {
    // Blanks around the number are dropped but blanks inside it are not accepted. 0 is a valid
    // reading here, although C(0) is refused later for its range.
    EXPECT_EQ(ReadParameter(" 12 "), 12);
    EXPECT_EQ(ReadParameter("0"), 0);
    EXPECT_FALSE(ReadParameter(""));
    EXPECT_FALSE(ReadParameter("1 2"));
    EXPECT_FALSE(ReadParameter("+5"));
    EXPECT_FALSE(ReadParameter("99999999999"));
}

// G as task 1 leaves it, built from typed generators of which some add nothing.
BaseGroup generated(int32_t degree, const std::vector<std::string> &typed) {
    BaseGroup G;
    G.PGrad = degree;
    std::vector<std::vector<int32_t>> keys;
    for (const std::string &t : typed) keys.push_back(fromCycles(t, degree));
    // Fills G.ElemPerm with the elements. Their count becomes G.OrdG before the element texts and
    // the analysis work on G.
    const ClosureResult c = GenerateClosure(keys, degree, G.ElemPerm, [](Limit) { return false; });
    G.OrdG = c.ElemCount;
    BuildElementTexts(G);
    AnalyseGroup(G, c);
    return G;
}

TEST(CurrentGroup, SavedAndReadBackNumbersTheElementsAsGDoes) {
    // (1) is the identity and (1 3 2) is the inverse of (1 2 3), so neither enlarges the group and
    // both are missing from the saved text. (1 2 3) and (4 5) give 6 elements, and (1 2) raises
    // that to 12.
    const BaseGroup G = generated(5, {"(1)", "(1 2 3)", "(1 3 2)", "(4 5)", "(1 2)"});
    const GroupText saved = CurrentGroupText(G, "G");
    EXPECT_EQ(saved.generators, (std::vector<std::string>{"(1 2 3)", "(4 5)", "(1 2)"}));
    const auto back = ParseGroupFile(FormatGroupFile(saved));
    ASSERT_TRUE(std::holds_alternative<GroupText>(back));
    const std::vector<Perm> rows = numbering(std::get<GroupText>(back));
    ASSERT_EQ(static_cast<int32_t>(rows.size()), G.OrdG);
    // Element k of G sits in row k - 1 of the numbering, while points count from 1 on both sides.
    // Comparing row by row demands the same order of elements, not just the same set.
    for (int32_t k = 1; k <= G.OrdG; ++k)
        for (int32_t p = 1; p <= 5; ++p)
            EXPECT_EQ(rows[static_cast<size_t>(k - 1)][static_cast<size_t>(p)], G.ElemPerm.Row(k)[p]) << k;
}

TEST(CurrentGroup, TrivialOrMissingGroupHasNoGenerators) {
    // The identity is dropped as a generator, which leaves an empty list, the same as for a
    // BaseGroup in which nothing was computed.
    EXPECT_TRUE(CurrentGroupText(generated(3, {"(1)"}), "").generators.empty());
    EXPECT_TRUE(CurrentGroupText(BaseGroup{}, "").generators.empty());
}

}  // namespace
