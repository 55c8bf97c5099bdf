/*
 * Puts a computed lattice into German sentences and an exportable table. The summary and the stop
 * text read the lattice alone, while the table also takes the names and leaves the final format to
 * the shared text table functions.
 */
#include "lattice/latticetext.h"

#include "values/texttable.h"

namespace zyk {

namespace {

// Only exactly 1 takes the singular, so 0 gives "0 Klassen".
std::string count(int64_t n, const char *one, const char *many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string generatorText(const std::vector<int32_t> &gens, const char *separator) {
    std::string text;
    for (size_t i = 0; i < gens.size(); ++i) {
        if (i > 0) text += separator;
        text += std::to_string(gens[i]);
    }
    return text;
}

}  // namespace

const std::string &NamedLattice::Name(size_t index) const {
    // Static because a reference to it is returned; names may therefore be shorter than the class
    // list.
    static const std::string none;
    return index < names.size() ? names[index] : none;
}

std::string LatticeSummaryText(const SubgroupLattice &L) {
    const std::string start = L.complete ? "G hat " : "Bisher gefunden: ";
    return start + count(L.total, "Untergruppe", "Untergruppen") + " in " +
           count(static_cast<int64_t>(L.classes.size()), "Klasse", "Klassen") + ", davon " +
           count(L.NormalCount(), "Normalteiler", "Normalteiler") + ".";
}

// The limits must be those the lattice was computed with, or the text names the wrong bound.
std::string LatticeStopText(const SubgroupLattice &L, const LatticeLimits &limits) {
    std::string why;
    switch (L.stop) {
    case LatticeStop::None: return "";
    case LatticeStop::Cancelled: why = "die Berechnung wurde abgebrochen."; break;
    case LatticeStop::TooManyClasses:
        why = "G hat mehr als " + std::to_string(limits.maxClasses) + " Klassen von Untergruppen.";
        break;
    case LatticeStop::TooManySubgroups:
        why = "G hat mehr als " + std::to_string(limits.maxSubgroups) + " Untergruppen.";
        break;
    }
    // Classes are extended in ascending order and an extension is always larger, so nothing up to
    // this order can still turn up.
    return "Die Liste ist unvollst\u00e4ndig: " + why + " Vollst\u00e4ndig sind die Klassen bis zur Ordnung " +
           std::to_string(L.knownUpToOrder) + ".";
}

std::string LatticeTableText(const NamedLattice &N, LatticeTableFormat format, bool onlyNormal) {
    static const std::vector<std::string> header{"Nr.",     "Ordnung", "Anzahl",  "Normalteiler",
                                                 "maximal", "Name",    "Erzeuger"};
    std::vector<std::vector<std::string>> rows{header};
    const auto &classes = N.lattice.classes;
    for (size_t i = 0; i < classes.size(); ++i) {
        const SubgroupClass &c = classes[i];
        if (onlyNormal && !c.normal) continue;
        // The number comes from the position in the whole list, so filtering leaves gaps: normal
        // classes 1 and 4 stay 1 and 4.
        rows.push_back({std::to_string(i + 1), std::to_string(c.order), std::to_string(c.conjugates),
                        c.normal ? "ja" : "", c.maximal ? "ja" : "", N.Name(i), generatorText(c.generators, ", ")});
    }
    TextTable table;
    table.heads = rows.front();
    // The header is always row 0, so begin() + 1 is valid even without classes.
    table.rows.assign(rows.begin() + 1, rows.end());
    // One letter for each of the seven heads; a new column needs one here too.
    table.columns = "rrrccll";
    switch (format) {
    case LatticeTableFormat::Tabs: return TabText(table);
    case LatticeTableFormat::Csv: return CsvText(table);
    case LatticeTableFormat::Latex: return LatexText(table);
    }
    return {};
}

}  // namespace zyk
