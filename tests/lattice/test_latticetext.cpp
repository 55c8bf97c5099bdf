/*
 * Checks the German texts made from a computed subgroup lattice: the summary sentence, the
 * sentence saying why a list stops early, and the table as tab text, CSV and LaTeX. The tests
 * compute a lattice, format it and compare strings; for tables the output is first cut into rows.
 * The generators of nontrivial classes are not compared, so a different choice of generators does
 * not break a test.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "lattice/latticetext.h"
#include "testkit/groups.h"

using namespace zyk;
using namespace zyk::testing;

namespace {

// A line feed at the end of the text adds no empty last entry, so the size is the number of rows.
std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Starts with one empty cell, so n separators give n + 1 cells and empty cells survive. Quotes
// mean nothing here, so the CSV test compares whole rows instead.
std::vector<std::string> fields(const std::string &line, char separator) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == separator)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Names belong to classes by position: the first name goes to class 1.
NamedLattice named(const BaseGroup &G, std::vector<std::string> names = {}) {
    return NamedLattice{ComputeSubgroupLattice(G), std::move(names)};
}

TEST(LatticeText, SummaryCountsInSingularAndPlural) {
    EXPECT_EQ(LatticeSummaryText(ComputeSubgroupLattice(*Symmetric(1))),
              "G hat 1 Untergruppe in 1 Klasse, davon 1 Normalteiler.");
    EXPECT_EQ(LatticeSummaryText(ComputeSubgroupLattice(*Symmetric(4))),
              "G hat 30 Untergruppen in 11 Klassen, davon 4 Normalteiler.");
    EXPECT_EQ(LatticeStopText(ComputeSubgroupLattice(*Symmetric(4))), "");
}

TEST(LatticeText, IncompleteListSaysWhyAndHowFarItIsComplete) {
    LatticeLimits limits;
    limits.maxClasses = 100;
    // In an abelian group each subgroup is a class of its own, so the classes soon pass 100 and
    // the search stops early.
    const SubgroupLattice L = ComputeSubgroupLattice(*ElementaryAbelian2(6), limits);
    ASSERT_FALSE(L.complete);
    EXPECT_EQ(LatticeSummaryText(L).rfind("Bisher gefunden: ", 0), 0u);
    EXPECT_EQ(LatticeStopText(L, limits),
              "Die Liste ist unvollst\u00e4ndig: G hat mehr als 100 Klassen von Untergruppen. "
              "Vollst\u00e4ndig sind die Klassen bis zur Ordnung " +
                  std::to_string(L.knownUpToOrder) + ".");
}

TEST(LatticeText, TabTextHasOneRowPerShownClass) {
    const NamedLattice N = named(*Symmetric(4));
    const auto all = lines(LatticeTableText(N, LatticeTableFormat::Tabs, false));
    // The header and the 11 classes of S(4).
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all[0], "Nr.\tOrdnung\tAnzahl\tNormalteiler\tmaximal\tName\tErzeuger");
    EXPECT_EQ(fields(all[1], '\t'), (std::vector<std::string>{"1", "1", "1", "ja", "", "", "1"}));
    const auto top = fields(all[11], '\t');
    EXPECT_EQ(std::vector<std::string>(top.begin(), top.begin() + 5),
              (std::vector<std::string>{"11", "24", "1", "ja", ""}));
    const auto normal = lines(LatticeTableText(N, LatticeTableFormat::Tabs, true));
    ASSERT_EQ(normal.size(), 5u);
    std::set<std::string> orders;
    for (size_t i = 1; i < normal.size(); ++i) orders.insert(fields(normal[i], '\t')[1]);
    // Four rows and four different orders: each order occurs once, and the other classes of order
    // 4 are left out.
    EXPECT_EQ(orders, (std::set<std::string>{"1", "4", "12", "24"}));
}

// ";" between the cells, as German spreadsheets read them.
TEST(LatticeText, CsvQuotesFieldsWithSemicolonsAndQuotes) {
    const NamedLattice N = named(*Symmetric(3), {"1", "C2", "C3", "S3 \"klein\"; dihedral"});
    const auto rows = lines(LatticeTableText(N, LatticeTableFormat::Csv, false));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "Nr.;Ordnung;Anzahl;Normalteiler;maximal;Name;Erzeuger");
    // Class 2 of S(3): order 2, three conjugates, not normal (empty cell), maximal.
    EXPECT_EQ(rows[2].rfind("2;2;3;;ja;C2;", 0), 0u);
    const std::string &top = rows[4];
    EXPECT_EQ(top.rfind("4;6;1;ja;;\"S3 \"\"klein\"\"; dihedral\";", 0), 0u) << top;
}

TEST(LatticeText, LatexEscapesNames) {
    const NamedLattice N = named(*Symmetric(3), {"1", "C_2", "C_3", "C_3 \u22ca C_2 & 100%"});
    const auto rows = lines(LatticeTableText(N, LatticeTableFormat::Latex, false));
    // Two tabular lines, the header and four classes, so class 4 is in rows[5].
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows.front(), "\\begin{tabular}{rrrccll}");
    EXPECT_EQ(rows[1], "Nr. & Ordnung & Anzahl & Normalteiler & maximal & Name & Erzeuger \\\\ \\hline");
    EXPECT_NE(rows[5].find("C\\_3 $\\rtimes$ C\\_2 \\& 100\\%"), std::string::npos) << rows[5];
    EXPECT_EQ(rows.back(), "\\end{tabular}");
}

}  // namespace
