#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/text.h"
#include "tasks/dispatch.h"
#include "tasks/hints.h"

using namespace zyk;
using zyk::testing::b;
using zyk::testing::Session;

namespace {


void enterGroup(Session &s, const std::string &degree, const std::vector<std::string> &gens) {
    zyk::testing::QueueGroupInput(s.dialogs, degree, gens);
    RadioButtonClick(s.ctx, 1);
}

}  // namespace

TEST(Dispatcher, EmptiesEverythingButTheListAndRunsNothingWithoutSelection) {
    Session s;
    s.view.memo1 = {"x"};
    s.view.memo2 = {"y"};
    s.view.edit1 = "z";
    for (int i = 1; i <= 9; ++i) s.view.labels[i] = "Label";
    s.view.elemList = {"keep"};
    s.view.caption = "title";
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
    RadioButtonClick(s.ctx, 0);
    ASSERT_EQ(s.view.memo1.size(), 61u);
    EXPECT_FALSE(s.view.memo1Bold);
    EXPECT_EQ(s.view.labels[1], "Programm-Hinweise");
    EXPECT_EQ(std::count(s.view.memo1.begin(), s.view.memo1.end(), std::string()), 14);
    EXPECT_EQ(s.view.memo1[7].find_first_not_of(' '), 57u);
    EXPECT_EQ(s.view.memo1[50], " 5. Operationen :   ");
    EXPECT_EQ(s.view.memo1[3], " 1. Die Gruppen-Elemente sind als Permutationen in der  \"Haupt-Produkt-Darstellung\"  HPD einzugeben,");
    EXPECT_EQ(s.view.memo1[0], "    Wenn die Ordnung der Grund-Gruppe größer als 1000 ist, dann erfolgt eine Warnung.");
}

TEST(InputGroup, EchoLinesOfTheFirstExample) {
    Session s;
    enterGroup(s, "4", {b("(1·2)"), b("(1·2·3·4)")});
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
    ASSERT_GE(s.view.memo1History.size(), echo.size());
    EXPECT_EQ(std::vector<std::string>(s.view.memo1History.begin(), s.view.memo1History.begin() + 16), echo);
    // Generation then replaces Memo1 with the header of G.
    EXPECT_EQ(s.view.caption, "2");
    EXPECT_TRUE(s.view.memo1Bold);
    ASSERT_EQ(s.view.memo1.size(), 5u);
    EXPECT_EQ(s.view.memo1[0], "GrundGruppe G :");
    EXPECT_EQ(s.view.memo1[2], "  PermGrad(G)   =   4 ,       NK ,      Ord(G)  =  24  ,       |Zentrum|  =  1");
    EXPECT_EQ(s.view.memo1[3], "  G    =    <  ( 1 2 ),  ( 1 2 3 4 ) >    =    <  2 , 3  >");
    EXPECT_EQ(s.ws.G.OrdG, 24);
    EXPECT_EQ(s.view.elementListFills, 1);
    EXPECT_EQ(s.view.elemList.size(), 25u);
    EXPECT_EQ(s.view.elemList[1], "     2       2         ( 1 2 )");
    EXPECT_EQ(s.view.elemList[24], "");
    EXPECT_EQ(s.view.labels[5], "Zentrum  ZT(G) der GrundGruppe G");
    EXPECT_EQ(s.view.labels[7].rfind("Zeit für Vorbereitung  =  ", 0), 0u);
    EXPECT_EQ(s.view.labels[8].rfind("Zeit für OperationsTafel  =  ", 0), 0u);
    EXPECT_EQ(s.view.labels[9].rfind("Gesamt-Zeit  =  ", 0), 0u);
    EXPECT_EQ(s.view.memo2.back(), "ZT(G)  =  { 1 }");
}

// Conversion error right after the input: Memo1 still holds the echo.
TEST(InputGroup, EchoStaysWhenTheTaskEndsEarly) {
    Session s;
    s.dialogs.answer(b("·5")).answer("1").answer(b("(·)"));
    RadioButtonClick(s.ctx, 1);
    ASSERT_EQ(s.dialogs.errors.size(), 1u);
    EXPECT_EQ(s.view.memo1[0], b("Permutations-Grad·=··5"));
    EXPECT_EQ(s.view.memo1.back(), "Permutationen (Menge der PFE(i) für i=1,2,...,PGrad):");
    EXPECT_FALSE(s.ws.G.Exists());
}

TEST(InputGroup, UnequalBracketsAskTheSameGeneratorAgain) {
    Session s;
    s.dialogs.answer("3").answer("1").answer(b("(1·2"));
    EXPECT_THROW(RadioButtonClick(s.ctx, 1), zyk::testing::OutOfAnswers);
    EXPECT_EQ(s.view.edit1, b("·Falsche·Eingabe·EPG[1]··=··(1·2"));
    EXPECT_EQ(s.dialogs.inputCaptions.back(), "1-te Erzeugende eingeben:");
    EXPECT_EQ(std::count(s.dialogs.inputCaptions.begin(), s.dialogs.inputCaptions.end(), "1-te Erzeugende eingeben:"), 2);
}

TEST(InputGroup, RejectedGeneratorRepeatsTheWholeInput) {
    Session s;
    s.dialogs.answer("3").answer("1").answer(b("(1·2)(2·3)"));
    s.dialogs.answer("3").answer("1").answer(b("(1·2·3)"));
    RadioButtonClick(s.ctx, 1);
    ASSERT_EQ(s.dialogs.messages.size(), 1u);
    EXPECT_NE(s.dialogs.messages[0].find("doppelt vorhanden"), std::string::npos);
    EXPECT_EQ(s.dialogs.messagePositions[0].x, 20);
    EXPECT_EQ(s.dialogs.messagePositions[0].y, 250);
    EXPECT_EQ(s.ws.G.OrdG, 3);
}

TEST(InputGroup, DegreeAndCountOutOfRangeAreAskedAgain) {
    Session s;
    s.dialogs.answer("0").answer("100").answer("-3").answer("3");
    s.dialogs.answer("-1").answer("101").answer("0");
    RadioButtonClick(s.ctx, 1);
    EXPECT_EQ(s.dialogs.messages.size(), 5u);
    EXPECT_EQ(s.ws.G.PGrad, 3);
    EXPECT_EQ(s.ws.G.OrdG, 1);
    EXPECT_EQ(s.view.memo1[2], "  PermGrad(G)   =   3 ,       K ,      Ord(G)  =  1  ,       |Zentrum|  =  1");
}

TEST(InputGroup, CancelledGeneratorIsTheIdentity) {
    Session s;
    s.dialogs.answer("3").answer("1").cancel();
    RadioButtonClick(s.ctx, 1);
    EXPECT_EQ(s.ws.G.OrdG, 1);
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
    enterGroup(s, "3", {b("(1·2)"), b("(1·2·3)")});
    ASSERT_EQ(s.ws.G.OrdG, 6);
    s.dialogs.answer("8").answer("2").answer("(1 2)").answer("(1 2 3 4 5 6 7 8)").yes();
    RadioButtonClick(s.ctx, 1);
    EXPECT_EQ(s.ws.G.OrdG, 6);
    EXPECT_EQ(s.ws.G.PGrad, 3);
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
        enterGroup(s, c.degree, c.gens);
        RadioButtonClick(s.ctx, 2);
        EXPECT_EQ(s.view.memo2, c.rows);
        EXPECT_EQ(s.view.labels[6], "           Ord       Anzahl");
        EXPECT_EQ(s.view.memo1.size(), 5u);
    }
}

TEST(Tasks, WithoutAGroupShowTheEmptyHeaderAndSaySo) {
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
    enterGroup(s, "3", {"(1 2)", "(1 2 3)"});
    s.dialogs.yes().answer("2").answer("3").yes();
    s.dialogs.no().answer("2").answer("3").yes();
    s.dialogs.yes().answer("0").yes();
    s.dialogs.no().answer("4").answer("9").no();
    RadioButtonClick(s.ctx, 4);
    const auto &m = s.view.memo1;
    ASSERT_EQ(m.size(), 5u + 4u + 3u);
    EXPECT_EQ(m[5], "");
    EXPECT_EQ(m[7], "Produkte und Divisionen in der Grund-Gruppe :");
    EXPECT_EQ(m[9], "  2  x  3  =   ( 1 2 )  x   ( 1 2 3 )  =   ( 1 3 )  =  6");
    EXPECT_EQ(m[10], "  2  L/  3  =   ( 1 2 )  L/   ( 1 2 3 )  =   ( 1 3 )  =  6");
    EXPECT_EQ(m[11], "  2  /R  3  =   ( 1 2 )  /R   ( 1 2 3 )  =   ( 2 3 )  =  5");
    EXPECT_EQ(s.dialogs.messages.size(), 2u);
    EXPECT_EQ(s.view.caption, "9");
}

TEST(Operations, CommutativeGroupDividesOnlyOnce) {
    Session s;
    enterGroup(s, "4", {"(1 2 3 4)"});
    s.dialogs.no().answer("2").answer("1").no();
    RadioButtonClick(s.ctx, 4);
    EXPECT_EQ(s.view.memo1.back(), "  2  L/  1  =   ( 1 2 3 4 )  L/  ( 1 )  =   ( 1 2 3 4 )  =  2");
    EXPECT_EQ(s.view.memo1.size(), 10u);
}

TEST(Operations, EmptyInputEndsTheTaskWithoutALine) {
    Session s;
    enterGroup(s, "3", {"(1 2)"});
    s.dialogs.yes().answer("");
    RadioButtonClick(s.ctx, 4);
    EXPECT_EQ(s.view.memo1.size(), 9u);
    EXPECT_EQ(s.dialogs.errors.size(), 1u);
    EXPECT_EQ(s.dialogs.questions.size(), 1u);
}
