// The reader: every form of the syntax gives the relators it stands for
// (compared as permutations on a group where they differ), and every wrong
// text its message, with the place.
#include <gtest/gtest.h>

#include "presentation/known.h"
#include "presentation/word.h"

namespace zyk::testing {
namespace {

// The ASCII spelling, with '*' between letters and '^' before exponents; the expected relators
// below are written in it.
std::vector<std::string> Plain(const Presentation &p) { return RelatorTexts(p); }

// Expected strings fix both the reading and the spelling. A chain of '=' ending in 1 makes each
// member a relator, while in a = b = a b each member is set against its right neighbour, giving
// a*b^-1 and b(ab)^-1 = a^-1. Results are freely reduced, so a^(ab) becomes (ab)^-1 a (ab) =
// b^-1*a*b, and words that reduce to nothing leave no relator.
TEST(Reader, Syntax) {
    struct Case {
        std::string text;
        // Without a list before the bar the generators come from the relators in sorted order, so
        // <| c^2, a^3> gives a, c. Longer names win: with r, s and rs declared, rs^2 is the square
        // of rs, while r s is a product of two.
        std::vector<std::string> generators, relators;
    } cases[] = {
        {"<a, b | a^4, b^2, (ab)^2>", {"a", "b"}, {"a^4", "b^2", "(a*b)^2"}},
        {"⟨a, b | a⁴, b², (ab)²⟩", {"a", "b"}, {"a^4", "b^2", "(a*b)^2"}},
        {"⟨a, b | a⁴ = b² = (ab)² = 1⟩", {"a", "b"}, {"a^4", "b^2", "(a*b)^2"}},
        {"<a,b|(a*b)^3, a^-1 b^-1>", {"a", "b"}, {"(a*b)^3", "a^-1*b^-1"}},
        {"<a, b | a^(-2), a⁻¹b>", {"a", "b"}, {"a^-2", "a^-1*b"}},
        {"<a, b | [a, b]>", {"a", "b"}, {"a^-1*b^-1*a*b"}},
        {"<a, b, c | [a, b, c]>", {"a", "b", "c"}, {"b^-1*a^-1*b*a*c^-1*a^-1*b^-1*a*b*c"}},
        {"<a, b | a^b>", {"a", "b"}, {"b^-1*a*b"}},
        {"<a, b | a^(ab)>", {"a", "b"}, {"b^-1*a*b"}},
        {"<a, b | a^2 = b^3>", {"a", "b"}, {"a^2*b^-3"}},
        {"<a, b | a = b = a b>", {"a", "b"}, {"a*b^-1", "a^-1"}},
        {"<a | a a^-1, 1, a^0>", {"a"}, {}},
        {"<a, b | >", {"a", "b"}, {}},
        {"<a, b>", {"a", "b"}, {}},
        {"< | >", {}, {}},
        {"<x1, x2 | x1x2x1^-1, x2^3>", {"x1", "x2"}, {"x1*x2*x1^-1", "x2^3"}},
        {"<r, s, rs | rs^2, r s>", {"r", "s", "rs"}, {"rs^2", "r*s"}},
        {"| a^2, b^3, (ab)^5", {"a", "b"}, {"a^2", "b^3", "(a*b)^5"}},
        {"<| c^2, a^3>", {"a", "c"}, {"c^2", "a^3"}},
        {"<a, b | a·b·a>", {"a", "b"}, {"a*b*a"}},
        {"<a, b | (a b^2)^-2>", {"a", "b"}, {"(b^-2*a^-1)^2"}},
    };
    for (const Case &c : cases) {
        const PresentationRead r = ReadPresentation(c.text);
        // A failed read ends the whole test, because the lines below dereference the presentation.
        ASSERT_TRUE(r.ok()) << c.text << ": " << PresentationMessage(r.error);
        EXPECT_EQ(r.presentation->generators, c.generators) << c.text;
        EXPECT_EQ(Plain(*r.presentation), c.relators) << c.text;
    }
}

// A plain text written back reads as the same relators.
TEST(Reader, PlainTextsReadBack) {
    for (const KnownGroup &k : KnownGroups()) {
        const Presentation p = Read(k.text);
        std::string text = "<";
        for (size_t i = 0; i < p.generators.size(); ++i) text += (i ? ", " : "") + p.generators[i];
        text += " | ";
        for (size_t i = 0; i < p.relators.size(); ++i) text += (i ? ", " : "") + Plain(p)[i];
        text += ">";
        const Presentation q = Read(text);
        // Words are compared here, not texts, so another spelling of the same word would still
        // pass.
        EXPECT_EQ(q.relators, p.relators) << text;
        // The second round trip goes through PresentationText, which writes angle brackets and
        // raised exponents instead of '<', '*' and '^'.
        const Presentation u = Read(PresentationText(p.generators, p.relators));
        EXPECT_EQ(u.relators, p.relators) << PresentationText(p.generators, p.relators);
    }
}

// Places count characters from 1, not bytes: in ⟨a, b | ä⟩ the ä is at 9, although the opening
// bracket alone fills three bytes in UTF-8. An unclosed bracket is reported at its opening, and a
// missing relator at the comma before the gap.
TEST(Reader, BadTexts) {
    struct Case {
        std::string text;
        PresentationFault fault;
        // Limits show in the places too. Of the 300 brackets after '|', the first 200 stand at 2
        // to 201, so the first one too deep is at 202. In ((a^1000)^1000)^1000 the inner power has
        // exactly 1000000 letters and is allowed, so the error falls on the outer word at 6.
        int32_t position;
        std::string message;
    } cases[] = {
        {"<a, b | a^2, c^3>", PresentationFault::UnknownLetter, 14,
         "Das Zeichen 'c' an Stelle 14 ist kein Erzeuger der Präsentation !"},
        {"<a, b | a^2, b%>", PresentationFault::Expected, 15, "An Stelle 15 steht '%'  - erwartet wird ',' oder '⟩' !"},
        {"<a, b | (ab^2, b^3>", PresentationFault::Unclosed, 9, "Die Klammer '(' an Stelle 9 wird nicht geschlossen !"},
        {"<a, b | ab)^2>", PresentationFault::UnmatchedClose, 11,
         "Die Klammer ')' an Stelle 11 schließt keine offene Klammer !"},
        {"<a, b | [a, b>", PresentationFault::Unclosed, 9, "Die Klammer '[' an Stelle 9 wird nicht geschlossen !"},
        {"<a, b | a^2, , b^3>", PresentationFault::EmptyRelator, 12,
         "An Stelle 12 fehlt ein Relator  - zwischen zwei Kommas muss ein Wort stehen !"},
        {"<a, b | a^2,>", PresentationFault::EmptyRelator, 12,
         "An Stelle 12 fehlt ein Relator  - zwischen zwei Kommas muss ein Wort stehen !"},
        {"<a | a^99999999999999999999>", PresentationFault::ExponentTooLarge, 8,
         "Der Exponent an Stelle 8 ist zu groß  - höchstens 1000000 !"},
        {"<a | ((a^1000)^1000)^1000>", PresentationFault::TooLong, 6,
         "Das Wort an Stelle 6 wird zu lang  - höchstens 1000000 Buchstaben !"},
        {"<a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z,A | A>", PresentationFault::TooManyGenerators, 54,
         "Der Erzeuger 'A' an Stelle 54 ist der 27-te  - höchstens 26 Erzeuger !"},
        // Capitals come first: 'z' is the 27th.
        {"| abcdefghijklmnopqrstuvwxyzA", PresentationFault::TooManyGenerators, 28,
         "Der Erzeuger 'z' an Stelle 28 ist der 27-te  - höchstens 26 Erzeuger !"},
        {"<a, a | a>", PresentationFault::NameTwice, 5, "Der Erzeuger 'a' an Stelle 5 ist schon genannt !"},
        {"<a, b | a^>", PresentationFault::Expected, 11,
         "An Stelle 11 steht '>'  - erwartet wird ein Exponent (ganze Zahl) oder ein Erzeuger nach '^' !"},
        {"<a, b | a^2", PresentationFault::Unclosed, 1, "Die Klammer '<' an Stelle 1 wird nicht geschlossen !"},
        {"<a, b | a^2> b", PresentationFault::Expected, 14,
         "An Stelle 14 steht 'b'  - erwartet wird nichts mehr nach '⟩' !"},
        {"<a, b | a = >", PresentationFault::Expected, 13,
         "An Stelle 13 steht '>'  - erwartet wird ein Wort nach '=' !"},
        {"<a, b | a*>", PresentationFault::Expected, 11,
         "An Stelle 11 steht '>'  - erwartet wird ein Erzeuger, '1', '(' oder '[' !"},
        {"⟨a, b | ä⟩", PresentationFault::Expected, 9,
         "An Stelle 9 steht 'ä'  - erwartet wird ein Erzeuger, '1', '(' oder '[' !"},
        {"<a, | a>", PresentationFault::Expected, 5,
         "An Stelle 5 steht '|'  - erwartet wird ein Erzeuger (ein Buchstabe) !"},
        {std::string(300, '(') + "a" + std::string(300, ')'), PresentationFault::Expected, 1,
         "An Stelle 1 steht '('  - erwartet wird ein Erzeuger oder '|' !"},
        {"|" + std::string(300, '(') + "a" + std::string(300, ')'), PresentationFault::TooDeep, 202,
         "Die Klammern an Stelle 202 sind zu tief verschachtelt  - höchstens 200 !"},
    };
    for (const Case &c : cases) {
        const PresentationRead r = ReadPresentation(c.text);
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.error.fault, c.fault) << c.text;
        EXPECT_EQ(r.error.position, c.position) << c.text;
        EXPECT_EQ(PresentationMessage(r.error), c.message) << c.text;
    }
}

// Words are read against a given list of names, with no bar and no brackets round the list. Blank
// text is a valid empty list, but nothing between two commas is an error.
TEST(Reader, SubgroupWords) {
    const std::vector<std::string> names{"a", "b"};
    const WordsRead good = ReadWords("a, b^2 a, [a,b]", names);
    ASSERT_TRUE(good.ok());
    // Three words, not four: the comma inside [a,b] belongs to the commutator.
    EXPECT_EQ(good.words->size(), 3u);
    EXPECT_TRUE(ReadWords("  ", names).words->empty());
    const WordsRead bad = ReadWords("a, c", names);
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error.fault, PresentationFault::UnknownLetter);
    EXPECT_EQ(bad.error.position, 4);
    EXPECT_EQ(ReadWords("a,,b", names).error.fault, PresentationFault::EmptyRelator);
}

// The four relators are one cyclic word in disguise: the second and fourth are conjugates of
// abab^-1, and the third is its inverse. The normal form must send them all to one representative,
// and the Unicode check pins which one.
TEST(Words, NormalFormIsOneForConjugatesAndInverses) {
    const Presentation p = Read("<a, b | abab^-1, b^-1abab^-1b, ba^-1b^-1a^-1, a^-1 (a b a b^-1) a>");
    for (const Word &r : p.relators) EXPECT_EQ(RelatorNormalForm(r), RelatorNormalForm(p.relators[0]));
    EXPECT_EQ(WordText(RelatorNormalForm(p.relators[0]), p.generators, WordStyle::Unicode), "abab⁻¹");
}

// Five inputs give four relators, since 1 is dropped. Each writer shows the twelve-letter word as
// the cube of a²b².
TEST(Words, Texts) {
    const Presentation p = Read("<a, b | a^4, (ab)^2, (a^2 b^2)^3, a^-3 b, 1>");
    const std::vector<Word> &r = p.relators;
    EXPECT_EQ(PresentationText(p.generators, r), "⟨a, b | a⁴, (ab)², (a²b²)³, a⁻³b⟩");
    EXPECT_EQ(PresentationLatex(p.generators, r),
              "\\langle a, b \\mid a^{4}, (ab)^{2}, (a^{2}b^{2})^{3}, a^{-3}b \\rangle");
    EXPECT_EQ(PresentationGap(p.generators, r),
              "F := FreeGroup(\"a\", \"b\");; a := F.1;; b := F.2;; G := F/[a^4, (a*b)^2, (a^2*b^2)^3, a^-3*b];");
    // Letters are counted with powers expanded: (a^2 b^2)^3 has 3 times 4, and a^-3 b has 3 + 1.
    EXPECT_EQ(TotalLength(r), 4 + 4 + 12 + 4);
}

}  // namespace
}  // namespace zyk::testing
