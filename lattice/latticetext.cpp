#include "lattice/latticetext.h"

#include "values/texttable.h"

#include <map>

namespace zyk {

namespace {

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

std::string dotString(const std::string &text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

const std::string &NamedLattice::Name(size_t index) const {
    static const std::string none;
    return index < names.size() ? names[index] : none;
}

std::string LatticeSummaryText(const SubgroupLattice &L) {
    const std::string start = L.complete ? "G hat " : "Bisher gefunden: ";
    return start + count(L.total, "Untergruppe", "Untergruppen") + " in " +
           count(static_cast<int64_t>(L.classes.size()), "Klasse", "Klassen") + ", davon " +
           count(L.NormalCount(), "Normalteiler", "Normalteiler") + ".";
}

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
        rows.push_back({std::to_string(i + 1), std::to_string(c.order), std::to_string(c.conjugates),
                        c.normal ? "ja" : "", c.maximal ? "ja" : "", N.Name(i), generatorText(c.generators, ", ")});
    }
    TextTable table;
    table.heads = rows.front();
    table.rows.assign(rows.begin() + 1, rows.end());
    table.columns = "rrrccll";
    switch (format) {
    case LatticeTableFormat::Tabs: return TabText(table);
    case LatticeTableFormat::Csv: return CsvText(table);
    case LatticeTableFormat::Latex: return LatexText(table);
    }
    return {};
}

std::string LatticeDot(const NamedLattice &N) {
    const auto &classes = N.lattice.classes;
    std::string out = "digraph Verband {\n  rankdir=BT;\n  node [shape=ellipse];\n  edge [arrowhead=none];\n";
    std::map<int32_t, std::vector<size_t>> byOrder;
    for (size_t i = 0; i < classes.size(); ++i) byOrder[classes[i].order].push_back(i);
    // An invisible anchor per order, chained upwards, gives each order a row of its own.
    std::string previous;
    for (const auto &[order, members] : byOrder) {
        const std::string anchor = "o" + std::to_string(order);
        out += "  { rank=same; " + anchor + " [style=invis, label=\"\"];";
        for (size_t i : members) out += " c" + std::to_string(i + 1) + ";";
        out += " }\n";
        if (!previous.empty()) out += "  " + previous + " -> " + anchor + " [style=invis];\n";
        previous = anchor;
    }
    for (size_t i = 0; i < classes.size(); ++i) {
        std::string label = std::to_string(i + 1);
        if (!N.Name(i).empty()) label += "\n" + N.Name(i);
        out += "  c" + std::to_string(i + 1) + " [label=" + dotString(label);
        if (classes[i].normal) out += ", shape=box";
        out += "];\n";
    }
    for (const auto &[lower, upper] : N.lattice.edges)
        out += "  c" + std::to_string(lower) + " -> c" + std::to_string(upper) + ";\n";
    return out + "}\n";
}

}  // namespace zyk
