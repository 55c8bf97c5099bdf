/*
 * Runs the program's tasks through RadioButtonClick as a user would and compares what they leave
 * in the window: item 0 shows hints, 1 reads and generates a group, 2 lists element orders, 3
 * builds a subgroup, 4 multiplies and divides, 6 closes. Replies are queued before the click and
 * taken in order, so a queue must mirror the sequence of boxes and questions. The workspace
 * carries the group G and the subgroup UG from one click to the next, so a test can enter a group
 * and then run another task on it. Later tests compare whole runs with each other instead of with
 * literals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "group/elementlist.h"
#include "tasks/dispatch.h"
#include "tasks/hints.h"
#include "testkit/fakes.h"
#include "testkit/text.h"

using namespace zyk;
using zyk::testing::b;
using zyk::testing::EnterGroup;
using zyk::testing::Session;

TEST(Dispatcher, EmptiesEverythingButTheListAndRunsNothingWithoutSelection) {
    Session s;
    s.view.memo1 = {"x"};
    s.view.memo2 = {"y"};
    s.view.edit1 = "z";
    for (int i = 1; i <= 9; ++i) s.view.labels[i] = "Label";
    s.view.elemList = {"keep"};
    s.view.caption = "title";
    // No selection still goes through the clearing that precedes a task. The element list and the
    // caption are outside it, and label 2 gets its fixed text rather than an empty one.
    RadioButtonClick(s.ctx, -1);
    EXPECT_TRUE(s.view.memo1.empty());
    EXPECT_TRUE(s.view.memo2.empty());
    EXPECT_EQ(s.view.edit1, "");
    EXPECT_EQ(s.view.labels[2], "Permutations-Gruppen");
    for (int i : {1, 3, 4, 5, 6, 7, 8, 9}) EXPECT_EQ(s.view.labels[i], "");
    EXPECT_EQ(s.view.elemList, std::vector<std::string>{"keep"});
    EXPECT_EQ(s.view.caption, "title");
    EXPECT_GT(s.ctx.CounterFreq, 0);
    RadioButtonClick(s.ctx, 5);
    EXPECT_FALSE(s.view.closed);
    RadioButtonClick(s.ctx, 6);
    EXPECT_TRUE(s.view.closed);
}

TEST(Hints, SixtyOneLinesRegularAndOnlyOnce) {
    Session s;
    RadioButtonClick(s.ctx, 0);
    // The second click must not append: the memo is emptied before the task fills it, so 61 lines
    // remain and not 122.
    RadioButtonClick(s.ctx, 0);
    ASSERT_EQ(s.view.memo1.size(), 61u);
    EXPECT_FALSE(s.view.memo1Bold);
    EXPECT_EQ(s.view.labels[1], "Programm-Hinweise");
    EXPECT_EQ(std::count(s.view.memo1.begin(), s.view.memo1.end(), std::string()), 14);
    EXPECT_EQ(s.view.memo1[7].find_first_not_of(' '), 57u);
    EXPECT_EQ(s.view.memo1[50], " 5. Operationen :   ");
    EXPECT_EQ(s.view.memo1[3],
              " 1. Die Gruppen-Elemente sind als Permutationen in der  \"Haupt-Produkt-Darstellung\"  HPD einzugeben,");
    EXPECT_EQ(s.view.memo1[0], "    Wenn die Ordnung der Grund-Gruppe größer als 1000 ist, dann erfolgt eine Warnung.");
}

TEST(InputGroup, EchoLinesOfTheFirstExample) {
    Session s;
    // b turns the raised dot into a blank, as the echo below shows, which makes the number of
    // blanks in a typed text visible.
    EnterGroup(s, "4", {b("(1·2)"), b("(1·2·3·4)")});
    const std::vector<std::string> echo = {
        "Permutations-Grad = 4",
        "Erzeugenden-Anzahl der Grundgruppe  = 2",
        std::string(80, '-'),
        "Erzeugende Permutationen  EPG[i]  der GrundGruppe :",
        "",
        "EPG[1]  =  (1 2)",
        "EPG[2]  =  (1 2 3 4)",
        "",
        "",
        "Permutationen (Menge der PFE(i) für i=1,2,...,PGrad):",
        "Perm(1)  =  { 2, 1, 3, 4 }",
        "Perm(2)  =  { 2, 3, 4, 1 }",
        "",
        "Permutationen(HPD) :",
        "EPG[1]  =  ( 1 2 )",
        "EPG[2]  =  ( 1 2 3 4 )",
    };
    // The echo is read from memo1History, since Memo1 itself no longer holds it once the header of
    // G is written.
    ASSERT_GE(s.view.memo1History.size(), echo.size());
    EXPECT_EQ(std::vector<std::string>(s.view.memo1History.begin(), s.view.memo1History.begin() + 16), echo);
    // Generation then replaces Memo1 with the header of G.
    EXPECT_EQ(s.view.caption, "2");
    EXPECT_TRUE(s.view.memo1Bold);
    ASSERT_EQ(s.view.memo1.size(), 5u);
    EXPECT_EQ(s.view.memo1[0], "GrundGruppe G :");
    EXPECT_EQ(s.view.memo1[2], "  PermGrad(G)   =   4 ,       NK ,      Ord(G)  =  24  ,       |Zentrum|  =  1");
    EXPECT_EQ(s.view.memo1[3], "  G    =    <  ( 1 2 ),  ( 1 2 3 4 ) >    =    <  2 , 3  >");
    EXPECT_EQ(s.ws.G->OrdG, 24);
    EXPECT_EQ(s.view.elementListFills, 1);
    // 24 elements and one empty closing line make 25 entries. Entry 0 belongs to element 1, so
    // entry 1 shows element 2.
    EXPECT_EQ(s.view.elemList.size(), 25u);
    EXPECT_EQ(s.view.elemList[1], "     2       2         ( 1 2 )");
    EXPECT_EQ(s.view.elemList[24], "");
    EXPECT_EQ(s.view.labels[5], "Zentrum  ZT(G) der GrundGruppe G");
    // Just the words are compared, as the measured times after the equals sign differ from run to
    // run.
    EXPECT_EQ(s.view.labels[7].rfind("Zeit für Vorbereitung  =  ", 0), 0u);
    EXPECT_EQ(s.view.labels[8].rfind("Zeit für OperationsTafel  =  ", 0), 0u);
    EXPECT_EQ(s.view.labels[9].rfind("Gesamt-Zeit  =  ", 0), 0u);
    EXPECT_EQ(s.view.memo2.back(), "ZT(G)  =  { 1 }");
}

// Conversion error right after the input: Memo1 still holds the echo.
TEST(InputGroup, EchoStaysWhenTheTaskEndsEarly) {
    Session s;
    // The degree with a leading blank is accepted and echoed as typed. The brackets without a
    // point fail in the conversion, when the echo is already written and no group exists yet.
    s.dialogs.answer(b("·5")).answer("1").answer(b("(·)"));
    RadioButtonClick(s.ctx, 1);
    ASSERT_EQ(s.dialogs.errors.size(), 1u);
    EXPECT_EQ(s.view.memo1[0], b("Permutations-Grad·=··5"));
    EXPECT_EQ(s.view.memo1.back(), "Permutationen (Menge der PFE(i) für i=1,2,...,PGrad):");
    EXPECT_FALSE(s.ws.G->Exists());
}

TEST(InputGroup, UnequalBracketsAskTheSameGeneratorAgain) {
    Session s;
    s.dialogs.answer("3").answer("1").answer(b("(1·2"));
    // An unmatched bracket repeats the same box instead of the whole input. No further answer is
    // queued, so the second box makes the fake throw OutOfAnswers, and that exception shows that
    // the box did come.
    EXPECT_THROW(RadioButtonClick(s.ctx, 1), zyk::testing::OutOfAnswers);
    EXPECT_EQ(s.view.edit1, b("·Falsche·Eingabe·EPG[1]··=··(1·2"));
    EXPECT_EQ(s.dialogs.inputCaptions.back(), "1-te Erzeugende eingeben:");
    EXPECT_EQ(std::count(s.dialogs.inputCaptions.begin(), s.dialogs.inputCaptions.end(), "1-te Erzeugende eingeben:"),
              2);
}

TEST(InputGroup, RejectedGeneratorRepeatsTheWholeInput) {
    Session s;
    // Point 2 stands in two cycles. This refusal starts over with the degree, so the queue has to
    // hold degree, count and generator a second time.
    s.dialogs.answer("3").answer("1").answer(b("(1·2)(2·3)"));
    s.dialogs.answer("3").answer("1").answer(b("(1·2·3)"));
    RadioButtonClick(s.ctx, 1);
    ASSERT_EQ(s.dialogs.messages.size(), 1u);
    EXPECT_NE(s.dialogs.messages[0].find("doppelt vorhanden"), std::string::npos);
    EXPECT_EQ(s.dialogs.messagePositions[0].x, 20);
    EXPECT_EQ(s.dialogs.messagePositions[0].y, 250);
    EXPECT_EQ(s.ws.G->OrdG, 3);
}

// Comma notation, as other systems write it, names the same permutation as
// blanks do; the memo keeps what was typed.
TEST(InputGroup, CommaNotationReadsAsBlanks) {
    Session blanks;
    EnterGroup(blanks, "12", {"(1 12)(3 10 11)", "(2 4 6)"});
    // A check on the setup: (1 12)(3 10 11) has order 6 and (2 4 6) has order 3 on other points,
    // hence 6 · 3 = 18. Comparing ElemHPD below then covers the numbering of the elements as well
    // as their number.
    ASSERT_EQ(blanks.ws.G->OrdG, 18);  // C6 x C3 on disjoint points
    for (const std::string typed : {"(1,12)(3,10,11)", "(1, 12)(3, 10, 11)", "( 1, 12 )( 3 ,10 , 11 )"}) {
        Session s;
        EnterGroup(s, "12", {typed, "(2,4,6)"});
        EXPECT_EQ(s.ws.G->ElemHPD, blanks.ws.G->ElemHPD) << typed;
        EXPECT_NE(std::find(s.view.memo1History.begin(), s.view.memo1History.end(), "EPG[1]  =  " + typed),
                  s.view.memo1History.end())
            << typed;
    }
}

// Text outside the brackets and a point named twice no longer pass as the
// identity: the message, then the whole input again, as for the other refusals.
TEST(InputGroup, TextOutsideAndPointsNamedTwiceAreRefused) {
    for (const char *typed : {"abc", "1 2 3", "4", "(1 1)", "(1 2)x"}) {
        SCOPED_TRACE(typed);
        Session s;
        s.dialogs.answer("3").answer("1").answer(typed);
        // The refusal starts again with the degree, so three more answers are needed. Order 3 at
        // the end shows that the group came from this second generator.
        s.dialogs.answer("3").answer("1").answer("(1 2 3)");
        RadioButtonClick(s.ctx, 1);
        ASSERT_EQ(s.dialogs.messages.size(), 1u);
        EXPECT_TRUE(s.dialogs.messages[0].find("außerhalb der Klammern") != std::string::npos ||
                    s.dialogs.messages[0].find("einen Punkt zweimal") != std::string::npos)
            << s.dialogs.messages[0];
        EXPECT_EQ(s.dialogs.messagePositions[0].x, 20);
        EXPECT_EQ(s.ws.G->OrdG, 3);
    }
    // The empty text and ( 1 ) remain valid spellings of the identity: order 1, no message and no
    // repeated input.
    for (const char *typed : {"", "( 1 )"}) {
        Session s;
        s.dialogs.answer("3").answer("1").answer(typed);
        RadioButtonClick(s.ctx, 1);
        EXPECT_TRUE(s.dialogs.messages.empty());
        EXPECT_EQ(s.ws.G->OrdG, 1);
    }
}

TEST(InputGroup, DegreeAndCountOutOfRangeAreAskedAgain) {
    Session s;
    // Three degrees and two counts are refused, which makes five messages, and each refusal
    // repeats just its own box. A count of 0 is allowed here, unlike in the subgroup task, and
    // gives the trivial group on three points.
    s.dialogs.answer("0").answer("100").answer("-3").answer("3");
    s.dialogs.answer("-1").answer("101").answer("0");
    RadioButtonClick(s.ctx, 1);
    EXPECT_EQ(s.dialogs.messages.size(), 5u);
    EXPECT_EQ(s.ws.G->PGrad, 3);
    EXPECT_EQ(s.ws.G->OrdG, 1);
    EXPECT_EQ(s.view.memo1[2], "  PermGrad(G)   =   3 ,       K ,      Ord(G)  =  1  ,       |Zentrum|  =  1");
}

TEST(InputGroup, CancelledGeneratorIsTheIdentity) {
    Session s;
    // Cancel in a generator box works like the empty text, whereas in the degree box it ends the
    // task with a conversion error, as there is no number to read.
    s.dialogs.answer("3").answer("1").cancel();
    RadioButtonClick(s.ctx, 1);
    EXPECT_EQ(s.ws.G->OrdG, 1);
    EXPECT_TRUE(s.dialogs.errors.empty());
}

TEST(InputGroup, CancelInTheDegreeBoxEndsWithTheConversionError) {
    Session s;
    s.dialogs.cancel();
    RadioButtonClick(s.ctx, 1);
    EXPECT_EQ(s.dialogs.errors.size(), 1u);
    EXPECT_EQ(s.view.caption, "");
}

// A stopped generation keeps the earlier group whole.
TEST(InputGroup, StoppedRunKeepsTheLastCompleteGroup) {
    Session s;
    EnterGroup(s, "3", {b("(1·2)"), b("(1·2·3)")});
    ASSERT_EQ(s.ws.G->OrdG, 6);
    // S(8) has 40320 elements, far past the 1000 from which the program warns. Yes to the warning
    // stops the run; no would go on.
    s.dialogs.answer("8").answer("2").answer("(1 2)").answer("(1 2 3 4 5 6 7 8)").yes();
    RadioButtonClick(s.ctx, 1);
    EXPECT_EQ(s.ws.G->OrdG, 6);
    EXPECT_EQ(s.ws.G->PGrad, 3);
    // The list was filled once, for S(3), and not again. Label 5 still says that the calculation
    // is running, because a stopped run does not get as far as the centre, whose heading takes
    // that place after a complete one.
    EXPECT_EQ(s.view.elementListFills, 1);
    EXPECT_EQ(s.view.labels[7], "");
    EXPECT_EQ(s.view.labels[5], "Berechnung  der  Grund-Gruppe   l ä u f t  !");
}

TEST(ShowOrders, DistributionRows) {
    struct Case {
        std::string degree;
        std::vector<std::string> gens;
        std::vector<std::string> rows;
    };
    const std::string f(15, ' ');
    // A row gives an element order and how many elements have it. The identity is left out, so the
    // trivial group has no rows and the counts plus one give the group order: 1 + 2 + 2 + 1 = 6
    // for the cyclic group, 7 + 2 + 2 + 1 = 12 for the dihedral one.
    const Case cases[] = {
        {"3", {}, {}},
        {"2", {"(1 2)"}, {f + "2" + f + "1"}},
        {"3", {"(1 2)", "(1 2 3)"}, {f + "2" + f + "3", f + "3" + f + "2"}},
        {"6", {"(1 2 3 4 5 6)"}, {f + "2" + f + "1", f + "3" + f + "2", f + "6" + f + "2"}},
        // The dihedral group of order 12 has orders 2 (7), 3 (2), 6 (2); order 4 is left out.
        {"6", {"(1 2 3 4 5 6)", "(1 6)(2 5)(3 4)"}, {f + "2" + f + "7", f + "3" + f + "2", f + "6" + f + "2"}},
    };
    for (const Case &c : cases) {
        Session s;
        EnterGroup(s, c.degree, c.gens);
        RadioButtonClick(s.ctx, 2);
        EXPECT_EQ(s.view.memo2, c.rows);
        EXPECT_EQ(s.view.labels[6], "           Ord       Anzahl");
        EXPECT_EQ(s.view.memo1.size(), 5u);
    }
}

TEST(Tasks, WithoutAGroupShowTheEmptyHeaderAndSaySo) {
    // These three tasks work on G and end after the header and one message. No answer is queued,
    // so a box opened here would run out of answers and throw.
    for (int item : {2, 3, 4}) {
        Session s;
        RadioButtonClick(s.ctx, item);
        ASSERT_EQ(s.view.memo1.size(), 5u) << item;
        EXPECT_EQ(s.view.memo1[1], "");
        EXPECT_EQ(s.view.memo1[2], "  PermGrad(G)   =   0 ,        ,      Ord(G)  =    ,       ");
        ASSERT_EQ(s.dialogs.messages.size(), 1u);
        EXPECT_NE(s.dialogs.messages[0].find("Teilaufgabe 1"), std::string::npos);
        EXPECT_TRUE(s.view.memo2.empty());
    }
}

TEST(Operations, ProductsAndBothDivisions) {
    Session s;
    EnterGroup(s, "3", {"(1 2)", "(1 2 3)"});
    // In each round yes or no picks product or division, then come the operands, and the last
    // reply says whether to go on. 0 and 9 are no elements of S(3): such a round ends with a
    // message, and after a refused first operand the second is not asked for.
    s.dialogs.yes().answer("2").answer("3").yes();
    s.dialogs.no().answer("2").answer("3").yes();
    s.dialogs.yes().answer("0").yes();
    s.dialogs.no().answer("4").answer("9").no();
    RadioButtonClick(s.ctx, 4);
    const auto &m = s.view.memo1;
    // Five header lines, four lines of heading, one product and two quotients; the two refused
    // rounds add nothing.
    ASSERT_EQ(m.size(), 5u + 4u + 3u);
    EXPECT_EQ(m[5], "");
    EXPECT_EQ(m[7], "Produkte und Divisionen in der Grund-Gruppe :");
    // The left factor acts first: 1 goes to 2 and on to 3, 3 goes to 1, and 2 comes back to
    // itself, hence ( 1 3 ), number 6.
    EXPECT_EQ(m[9], "  2  x  3  =   ( 1 2 )  x   ( 1 2 3 )  =   ( 1 3 )  =  6");
    // L/ gives the q with 3 · q = 2, which is 6, and /R the q with q · 3 = 2, which is 5. They
    // differ because S(3) does not commute.
    EXPECT_EQ(m[10], "  2  L/  3  =   ( 1 2 )  L/   ( 1 2 3 )  =   ( 1 3 )  =  6");
    EXPECT_EQ(m[11], "  2  /R  3  =   ( 1 2 )  /R   ( 1 2 3 )  =   ( 2 3 )  =  5");
    EXPECT_EQ(s.dialogs.messages.size(), 2u);
    EXPECT_EQ(s.view.caption, "9");
}

TEST(Operations, CommutativeGroupDividesOnlyOnce) {
    Session s;
    EnterGroup(s, "4", {"(1 2 3 4)"});
    // In a commutative group both divisions agree, so one line is written and Memo1 ends at 5 + 4
    // + 1 lines.
    s.dialogs.no().answer("2").answer("1").no();
    RadioButtonClick(s.ctx, 4);
    EXPECT_EQ(s.view.memo1.back(), "  2  L/  1  =   ( 1 2 3 4 )  L/  ( 1 )  =   ( 1 2 3 4 )  =  2");
    EXPECT_EQ(s.view.memo1.size(), 10u);
}

TEST(Operations, EmptyInputEndsTheTaskWithoutALine) {
    Session s;
    EnterGroup(s, "3", {"(1 2)"});
    // The empty text cannot be read as a number, and that ends the whole task: neither the second
    // factor nor the question about another round comes up, so one question is counted.
    s.dialogs.yes().answer("");
    RadioButtonClick(s.ctx, 4);
    EXPECT_EQ(s.view.memo1.size(), 9u);
    EXPECT_EQ(s.dialogs.errors.size(), 1u);
    EXPECT_EQ(s.dialogs.questions.size(), 1u);
}

// Where an element number is asked, the element's cycle text names it too:
// the element found is the one whose images are those typed (checked on
// the permutation rows, not on the texts), and a text that names no element
// of G is refused and asked again. Numbers behave as before.
TEST(ElementAnswers, CycleTextsNameTheirElementInTasksThreeAndFour) {
    Session s;
    EnterGroup(s, "4", {"(1 2)", "(1 2 3 4)"});  // S(4)
    const BaseGroup &G = *s.ws.G;
    struct Case {
        const char *typed;
        std::vector<int32_t> images;  // of the element meant, slots 1..4
    };
    // images lists where the points 1 to 4 go: (4 3 2 1) sends 1 to 4, 2 to 1, 3 to 2 and 4 to 3,
    // hence { 4, 1, 2, 3 }. A cycle may start at a different point, so ( 3 1 2 ) and (1 2 3) name
    // the same element.
    const Case cases[] = {
        {"(1 2 3)", {2, 3, 1, 4}},      {"(1,2,3)", {2, 3, 1, 4}}, {" ( 3 1 2 )", {2, 3, 1, 4}},
        {"(1, 2)(3, 4)", {2, 1, 4, 3}}, {"( 1 )", {1, 2, 3, 4}},   {"(4 3 2 1)", {4, 1, 2, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        s.dialogs.messages.clear();
        s.dialogs.yes().answer(c.typed).answer("1").no();
        RadioButtonClick(s.ctx, 4);
        EXPECT_TRUE(s.dialogs.messages.empty());
        // a x 1 = a: the product line ends with the element's number.
        const std::string &line = s.view.memo1.back();
        // The number behind the last blank is read back from the line, so the test needs no
        // knowledge of how S(4) is numbered.
        const int32_t k = std::stoi(line.substr(line.rfind(' ') + 1));
        ASSERT_TRUE(G.ValidElement(k));
        for (int32_t p = 1; p <= 4; ++p) EXPECT_EQ(G.ElemPerm.Row(k)[p], c.images[static_cast<size_t>(p - 1)]);
        EXPECT_EQ(line.rfind("  " + std::to_string(k) + "  x  1  =", 0), 0u) << line;
    }

    // Refused texts: the message, and the same box again.
    for (const char *typed : {"(1 5)", "(1 2", "(1 1)", "(1 2)x", "( )", "(1 0)"}) {
        SCOPED_TRACE(typed);
        s.dialogs.messages.clear();
        s.dialogs.inputCaptions.clear();
        // After the refusal the answer 2 fills the box of the first factor again and 1 that of the
        // second. An element number out of range behaves differently in this task: it ends the
        // round.
        s.dialogs.yes().answer(typed).answer("2").answer("1").no();
        RadioButtonClick(s.ctx, 4);
        ASSERT_EQ(s.dialogs.messages.size(), 1u);
        EXPECT_NE(s.dialogs.messages[0].find("Element-Nr. oder die Permutation neu eingeben"), std::string::npos);
        EXPECT_EQ(s.dialogs.inputCaptions,
                  (std::vector<std::string>{"1. Faktor eingeben :", "1. Faktor eingeben :", "2. Faktor eingeben :"}));
    }

    // A permutation of the degree that is not in G: in the cyclic group of order 4.
    Session c4;
    EnterGroup(c4, "4", {"(1 2 3 4)"});
    // ( 1 2 ) fits the degree, but this group holds just the powers of the 4-cycle. The box comes
    // again and takes the square of the generator, which is element 3.
    c4.dialogs.answer("1").answer("(1 2)").answer("(1 3)(2 4)").no().no();
    RadioButtonClick(c4.ctx, 3);
    ASSERT_EQ(c4.dialogs.messages.size(), 2u);  // "Achtung !" and the refusal
    EXPECT_NE(c4.dialogs.messages[1].find("kein Element der Grund-Gruppe G"), std::string::npos);
    const int32_t k = c4.view.memo1History.empty() ? 0 : 1;
    EXPECT_EQ(k, 1);
    EXPECT_NE(std::find_if(c4.view.memo1History.begin(), c4.view.memo1History.end(),
                           [](const std::string &l) { return l.rfind("EUG[1]  =  3  =   ( 1 3 ) ( 2 4 )", 0) == 0; }),
              c4.view.memo1History.end());
    EXPECT_EQ(c4.dialogs.errors.size(), 0u);

    // A number is still read strictly: anything else ends the task.
    Session n;
    EnterGroup(n, "3", {"(1 2)"});
    // Read as a number, this text has something left over behind the 1. The result is a conversion
    // error that ends the task, not a refusal that repeats the box.
    n.dialogs.yes().answer("1 2");
    RadioButtonClick(n.ctx, 4);
    EXPECT_EQ(n.dialogs.errors.size(), 1u);
}

namespace {

using zyk::testing::Answer;
using zyk::testing::Reply;

// A long answer somewhere in tasks 1, 3 and 4: the answers around it and its
// meaningful part, which padding stretches to any length.
struct LongAnswerCase {
    const char *where;
    int item;
    // before and after hold the replies on either side of the long answer, so that it lands in the
    // box under test and the task can still run to its end.
    std::vector<Answer> before;
    std::string core;
    std::string pad;  // one character
    size_t padAt;     // where in core the padding goes
    std::vector<Answer> after;

    // The length counts characters, not bytes: an umlaut takes two bytes in UTF-8 but counts once.
    // padAt, however, is a byte offset and must not fall inside such a character. With core (1 2),
    // padAt 2 and a length of 8, three blanks go in behind the 1. A length below that of core adds
    // nothing.
    std::string stretched(size_t characters) const {
        std::string padding;
        for (size_t n = CharacterCount(core); n < characters; ++n) padding += pad;
        return core.substr(0, padAt) + padding + core.substr(padAt);
    }
};

// What a session left behind, with every copy of the long answer written as
// its core, so that it compares with a session that got the core alone.
struct Outcome {
    // run fills these members by position, so their order must match its list. The comparison is
    // defaulted and covers each of them, so a member added here takes part at once.
    std::vector<std::string> memo1History, memo2, inputCaptions, messages, errors;
    std::string caption;
    int32_t OrdG = 0, PGrad = 0;
    std::vector<std::string> ElemHPD;
    bool operator==(const Outcome &) const = default;
};

// GoogleTest finds this function through the argument type when a comparison fails. Lines are cut
// to 80 bytes, since an answer at the limit would flood the output.
void PrintTo(const Outcome &o, std::ostream *out) {
    *out << "OrdG " << o.OrdG << ", PGrad " << o.PGrad << ", caption \"" << o.caption << "\"";
    for (const auto *lines : {&o.memo1History, &o.memo2, &o.inputCaptions, &o.messages, &o.errors}) {
        *out << "\n  [";
        for (const std::string &line : *lines) *out << " \"" << line.substr(0, 80) << "\"";
        *out << " ]";
    }
}

std::string replaceAll(std::string text, const std::string &from, const std::string &to) {
    // The search goes on behind the inserted text, so the loop ends even if to contains from. from
    // must not be empty, because an empty text is found at each position and the loop would not
    // end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

Outcome run(const LongAnswerCase &c, const std::vector<std::string> &answers) {
    Session s;
    // Tasks 3 and 4 need a group, so S(3) is entered first. The echo and the boxes of that input
    // are cleared, which leaves the traces of the task under test alone. Task 1 starts from an
    // empty workspace.
    if (c.item != 1) {
        EnterGroup(s, "3", {"(1 2)", "(1 2 3)"});
        s.view.memo1History.clear();
        s.dialogs.inputCaptions.clear();
    }
    for (const Answer &a : c.before) s.dialogs.answers.push_back(a);
    for (const std::string &a : answers) s.dialogs.answer(a);
    for (const Answer &a : c.after) s.dialogs.answers.push_back(a);
    EXPECT_NO_THROW(RadioButtonClick(s.ctx, c.item));
    // Together with the check above this pins the number of replies: too few make the fake throw,
    // and one left over is caught here.
    EXPECT_TRUE(s.dialogs.answers.empty());
    for (size_t i = 0; i < s.dialogs.messages.size(); ++i) {
        EXPECT_EQ(s.dialogs.messagePositions[i].x, kDialogX);
        EXPECT_EQ(s.dialogs.messagePositions[i].y, kDialogY);
    }
    Outcome o{s.view.memo1History, s.view.memo2, s.dialogs.inputCaptions, s.dialogs.messages, s.dialogs.errors,
              s.view.caption,      s.ws.G->OrdG, s.ws.G->PGrad,           s.ws.G->ElemHPD};
    // Memo lines, messages, errors and the caption can repeat what was typed, so each long answer
    // in them is put back to its core. The input captions hold the prompts and need no such step.
    for (const std::string &a : answers) {
        if (a == c.core) continue;
        for (auto *lines : {&o.memo1History, &o.memo2, &o.messages, &o.errors})
            for (std::string &line : *lines) line = replaceAll(line, a, c.core);
        o.caption = replaceAll(o.caption, a, c.core);
    }
    return o;
}

// The figure is written out, so this text does not follow a change of kMaxAnswerLength by itself.
const std::string kRefusal = "Die Eingabe ist zu lang !\rEine Eingabe darf höchstens 10000 Zeichen haben.";

// The core alone must take the task to the same end as its stretched form. An umlaut is no number,
// so the second case compares runs that stop with a conversion error, and nothing is queued after
// it.
const LongAnswerCase kLongAnswerCases[] = {
    {"task 1 degree", 1, {}, "3", " ", 0, {Answer{"1"}, Answer{"(1 2)"}}},
    {"task 1 degree in umlauts, counted as characters", 1, {}, "ä", "ä", 0, {}},
    {"task 1 count", 1, {Answer{"3"}}, "1", " ", 0, {Answer{"(1 2)"}}},
    // Blanks between the points: normalising leaves one, as in the core.
    {"task 1 generator", 1, {Answer{"3"}, Answer{"1"}}, "(1 2)", " ", 2, {}},
    {"task 3 count", 3, {}, "1", " ", 0, {Answer{"2"}, Reply::No, Reply::No}},
    {"task 3 element", 3, {Answer{"1"}}, "2", " ", 0, {Reply::No, Reply::No}},
    {"task 4 factor", 4, {Reply::Yes, Answer{"2"}}, "3", " ", 0, {Reply::No}},
};

}  // namespace

// At the limit an answer works as its short core does; one character more
// and it is refused at the dialog position and asked for again, leaving no
// trace but the message and the repeated box.
TEST(AnswerLimit, AtTheLimitAcceptedOneOverRefusedInEveryTask) {
    // A failed ASSERT leaves just this lambda and not the test, so the remaining cases are still
    // run.
    auto check = [](const LongAnswerCase &c) {
        const Outcome plain = run(c, {c.core});
        ASSERT_EQ(std::count(plain.messages.begin(), plain.messages.end(), kRefusal), 0);

        const std::string atLimit = c.stretched(kMaxAnswerLength);
        ASSERT_EQ(CharacterCount(atLimit), kMaxAnswerLength);
        EXPECT_EQ(run(c, {atLimit}), plain);

        // The core is queued behind the refused answer because the box comes again. Once the one
        // refusal and the one doubled caption are taken out, nothing else may differ from the
        // plain run.
        Outcome over = run(c, {c.stretched(kMaxAnswerLength + 1), c.core});
        ASSERT_EQ(std::count(over.messages.begin(), over.messages.end(), kRefusal), 1);
        over.messages.erase(std::find(over.messages.begin(), over.messages.end(), kRefusal));
        // The box of the refused answer comes twice in a row.
        const auto repeated = std::adjacent_find(over.inputCaptions.begin(), over.inputCaptions.end());
        ASSERT_NE(repeated, over.inputCaptions.end());
        over.inputCaptions.erase(repeated);
        EXPECT_EQ(over, plain);
    };
    for (const LongAnswerCase &c : kLongAnswerCases) {
        SCOPED_TRACE(c.where);
        check(c);
    }
}

// A window or worker that keeps G keeps it whole while task 1 makes the
// next one; the new G replaces the last UG, and a stopped run replaces
// nothing.
TEST(Workspace, SnapshotOutlivesTheNextGroup) {
    Session s;
    int groups = 0, subgroups = 0;
    // The hooks count announced changes. The stopped run further down must not raise the count of
    // groups, while the complete one after it must.
    s.ws.onGroupChanged = [&] { ++groups; };
    s.ws.onSubgroupChanged = [&] { ++subgroups; };
    EnterGroup(s, "3", {"(1 2)", "(1 2 3)"});
    ASSERT_EQ(groups, 1);
    // kept is an owner of G beside the workspace, and the list made from it is a further one, so
    // replacing s.ws.G must leave the object they see as it was.
    const std::shared_ptr<const BaseGroup> kept = s.ws.G;
    const ElementList list(kept);
    const std::string line = list.Line(1);

    // UG = <3> of order 3, kept as a value with its generators.
    s.dialogs.answer("1").answer("3").no().no();
    RadioButtonClick(s.ctx, 3);
    ASSERT_TRUE(s.ws.UG.has_value());
    EXPECT_EQ(subgroups, 1);
    EXPECT_EQ(s.ws.UG->G, kept);
    EXPECT_EQ(s.ws.UG->generators, (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(s.ws.UG->Order(), 3);
    EXPECT_EQ(s.ws.UG->elements[1], 1);
    // UG is { 1 , 3 , 4 }, and in a group of order 3 the cube of each element is the identity. The
    // product is taken from the kept group.
    for (int32_t e : std::vector<int32_t>(s.ws.UG->elements.begin() + 1, s.ws.UG->elements.end()))
        EXPECT_EQ(kept->MulTab(kept->MulTab(e, e), e), 1) << e;

    // S(8) stopped at the warning changes nothing.
    zyk::testing::QueueGroupInput(s.dialogs, "8", {"(1 2)", "(1 2 3 4 5 6 7 8)"});
    s.dialogs.yes();
    RadioButtonClick(s.ctx, 1);
    EXPECT_EQ(s.ws.G, kept);
    EXPECT_TRUE(s.ws.UG.has_value());
    EXPECT_EQ(groups, 1);

    EnterGroup(s, "4", {"(1 2)", "(1 2 3 4)"});
    EXPECT_EQ(groups, 2);
    EXPECT_NE(s.ws.G, kept);
    EXPECT_EQ(s.ws.G->OrdG, 24);
    EXPECT_FALSE(s.ws.UG.has_value());
    // The workspace held the old group twice, as s.ws.G and as the G inside UG. A count of 2 shows
    // that both have let go of it.
    EXPECT_EQ(kept.use_count(), 2);  // ours and the list's
    EXPECT_EQ(kept->OrdG, 6);
    EXPECT_EQ(list.Line(1), line);
    EXPECT_EQ(list.Detail(2).cycles, kept->ElemHPD[2]);
}

// Answers given in advance run a task as typing them does: the same window,
// questions, messages and tables; only their input boxes are not shown.
TEST(TypedAhead, SameAsTyping) {
    struct Case {
        const char *what;
        int item;
        std::deque<std::string> ahead;
        std::vector<zyk::testing::Answer> after;  // what the dialogs are asked for after them
        int boxesAfter;
    };
    using zyk::testing::Reply;
    // boxesAfter counts the input boxes shown once the prepared answers are used up; yes-no
    // questions do not count. (1 4) does not fit degree 3, so degree, count and generator come by
    // dialog, three boxes. Elements 2 and 3 generate S(4), so after yes a count and a generator
    // are typed, two boxes. 99 is past the order 24, and just the element box returns.
    const Case cases[] = {
        {"task 1, S(4)", 1, GroupAnswers(4, {"(1 2)", "(1 2 3 4)"}), {}, 0},
        {"task 1, refused and typed again", 1, GroupAnswers(3, {"(1 4)"}), {"3", "1", "(1 2 3)"}, 3},
        {"task 1, S(7) past the warning", 1, GroupAnswers(7, {"(1 2)", "(1 2 3 4 5 6 7)"}), {Reply::No}, 0},
        {"task 3, a normal UG", 3, SubgroupAnswers({13, 3}), {Reply::Yes, Reply::Yes, Reply::Yes}, 0},
        {"task 3, UG = G, then another", 3, SubgroupAnswers({2, 3}), {Reply::Yes, "1", "2", Reply::No, Reply::No}, 2},
        {"task 3, no element 99", 3, SubgroupAnswers({99}), {"2", Reply::No, Reply::No}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Session typed, ahead;
        for (Session *s : {&typed, &ahead}) {
            EnterGroup(*s, "4", {"(1 2)", "(1 3 4)"});
            s->dialogs.inputCaptions.clear();
        }
        // Both sessions get the same answers in the same order. They differ in the way of the
        // first part, which reaches typed through its dialogs and ahead through TypedAhead.
        for (const std::string &a : c.ahead) typed.dialogs.answer(a);
        for (const auto &a : c.after) {
            typed.dialogs.answers.push_back(a);
            ahead.dialogs.answers.push_back(a);
        }
        RadioButtonClick(typed.ctx, c.item);
        ahead.ctx.TypedAhead = c.ahead;
        RadioButtonClick(ahead.ctx, c.item);

        // The queues must be used up. If the UG of the fourth case were not normal, for instance,
        // its third yes would be left over and show here.
        EXPECT_TRUE(typed.dialogs.answers.empty());
        EXPECT_TRUE(ahead.dialogs.answers.empty());
        EXPECT_TRUE(ahead.ctx.TypedAhead.empty());
        EXPECT_EQ(ahead.view.memo1History, typed.view.memo1History);
        EXPECT_EQ(ahead.view.memo2, typed.view.memo2);
        // Labels 7 to 9 are measured times: only their words must agree.
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(ahead.view.labels[i].substr(0, i >= 7 ? ahead.view.labels[i].find('=') : std::string::npos),
                      typed.view.labels[i].substr(0, i >= 7 ? typed.view.labels[i].find('=') : std::string::npos))
                << i;
        EXPECT_EQ(ahead.view.caption, typed.view.caption);
        EXPECT_EQ(ahead.view.edit1, typed.view.edit1);
        EXPECT_EQ(ahead.view.elemList, typed.view.elemList);
        EXPECT_EQ(ahead.dialogs.questions, typed.dialogs.questions);
        EXPECT_EQ(ahead.dialogs.messages, typed.dialogs.messages);
        EXPECT_EQ(ahead.dialogs.errors, typed.dialogs.errors);
        EXPECT_EQ(ahead.dialogs.tableWindows, typed.dialogs.tableWindows);
        EXPECT_EQ(ahead.ws.G->OrdG, typed.ws.G->OrdG);
        EXPECT_EQ(ahead.ws.UG.has_value(), typed.ws.UG.has_value());
        if (ahead.ws.UG) {
            EXPECT_EQ(ahead.ws.UG->elements, typed.ws.UG->elements);
        }
        ASSERT_EQ(static_cast<int>(ahead.dialogs.inputCaptions.size()), c.boxesAfter);
        // Compared from the back, because the boxes of the typed session begin with those that the
        // prepared answers made unnecessary. The boxes still shown must match its last ones in
        // text and order.
        EXPECT_TRUE(std::equal(ahead.dialogs.inputCaptions.rbegin(), ahead.dialogs.inputCaptions.rend(),
                               typed.dialogs.inputCaptions.rbegin()));
    }
}
