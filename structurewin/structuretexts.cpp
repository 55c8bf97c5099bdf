/*
 * Turns a structure report into German display texts. ClassCell writes one cell, ClassRow strings
 * the cells of a row together, and Invariants pairs headings with values; the table model and the
 * window call ClassCell and Invariants with a limit that shortens element lists. For export,
 * tables() builds both tables from the same functions with limit 0, and the three closing
 * functions differ just in the writer they hand the tables to.
 */
#include "structurewin/structuretexts.h"

#include <utility>

#include "values/numberlist.h"
#include "values/texttable.h"

namespace {

QString yesNo(bool b) { return b ? QStringLiteral("ja") : QStringLiteral("nein"); }

std::vector<std::string> cells(const QStringList &list) {
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(list.size()));
    for (const QString &c : list) out.push_back(c.toStdString());
    return out;
}

// The class table and the invariants, the two tables every export writes.
std::pair<zyk::TextTable, zyk::TextTable> tables(const zyk::BaseGroup &G, const zyk::StructureReport &r) {
    zyk::TextTable classes;
    classes.caption = "Konjugiertenklassen von G";
    // One letter for each of the eight headings, in their order; a column added to ClassTableHeads
    // and ClassCell needs its letter here too.
    classes.columns = "rlllrrll";
    classes.heads = cells(ClassTableHeads());
    for (size_t i = 0; i < r.classes.size(); ++i) classes.rows.push_back(cells(ClassRow(G, r, i, 0)));
    zyk::TextTable invariants;
    invariants.caption = "Invarianten von G";
    for (const auto &[head, value] : Invariants(r, 0))
        invariants.rows.push_back({head.toStdString(), value.toStdString()});
    return {classes, invariants};
}

}  // namespace

QString CycleTypeText(const std::vector<int32_t> &type) {
    if (type.empty()) return QStringLiteral("–");
    QStringList parts;
    for (int32_t n : type) parts << QString::number(n);
    return QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString MembersText(const std::vector<int32_t> &members, int limit) {
    // A negative limit becomes 0 here, because cast to size_t it would turn into a huge number.
    return QString::fromStdString(zyk::NumberList(members, limit > 0 ? static_cast<size_t>(limit) : 0));
}

QString SeriesText(const std::vector<int32_t> &orders) {
    QStringList parts;
    for (int32_t n : orders) parts << QString::number(n);
    return parts.join(QStringLiteral(" ▷ "));
}

QString NameText(const zyk::GroupName &name) { return QString::fromStdString(name.all()); }

QString UnnamedText() { return QString::fromStdString(zyk::UnnamedGroupText()); }

QString CycleTypeNote(const zyk::ConjugacyClass &c) {
    // cycleTypeCount includes the class itself: below 2 there is nothing to note, 2 names the one
    // partner, and 4 reads as 3 further classes with the partner as an example.
    if (c.cycleTypeCount < 2) return QString();
    if (c.cycleTypeCount == 2) return QStringLiteral("Zyklentyp wie Klasse %1").arg(c.cycleTypePartner);
    return QStringLiteral("Zyklentyp wie %1 weitere Klassen, z. B. Klasse %2")
        .arg(c.cycleTypeCount - 1)
        .arg(c.cycleTypePartner);
}

QString ElementText(const zyk::BaseGroup &G, int32_t k) {
    const auto index = static_cast<size_t>(k);
    // A negative k turns into a huge index and fails the bound just as a too large one does; the
    // cycle text is then empty while the number is still written.
    const QString cycles = index < G.ElemHPD.size() ? QString::fromStdString(G.ElemHPD[index]).trimmed() : QString();
    return QStringLiteral("%1  %2").arg(k).arg(cycles);
}

QStringList ClassTableHeads() {
    return {QStringLiteral("Nr."),      QStringLiteral("Vertreter"), QStringLiteral("Zyklentyp"),
            QStringLiteral("Ordnung"),  QStringLiteral("Größe"),     QStringLiteral("|C_G(g)|"),
            QStringLiteral("Elemente"), QStringLiteral("Hinweis")};
}

QString ClassCell(const zyk::BaseGroup &G, const zyk::StructureReport &r, size_t index, int column, int limit) {
    const zyk::ConjugacyClass &c = r.classes[index];
    // The case numbers follow the order of ClassTableHeads, and the members must stay at
    // ClassTableModel::kMembersColumn, where the tooltip hangs. index counts from 0 and is not
    // checked here; the class number shown is one higher.
    switch (column) {
    case 0: return QString::number(index + 1);
    case 1: return ElementText(G, c.rep);
    case 2: return CycleTypeText(c.cycleType);
    case 3: return QString::number(c.order);
    case 4: return QString::number(c.size);
    case 5: return QString::number(c.centraliser);
    case 6: return MembersText(c.members, limit);
    case 7: return CycleTypeNote(c);
    default: return QString();
    }
}

QStringList ClassRow(const zyk::BaseGroup &G, const zyk::StructureReport &r, size_t index, int limit) {
    QStringList cells;
    // The column count comes from the heading list, so rows and headings keep the same width.
    for (int column = 0; column < ClassTableHeads().size(); ++column) cells << ClassCell(G, r, index, column, limit);
    return cells;
}

InvariantRows Invariants(const zyk::StructureReport &r, int limit) {
    const QString name = NameText(r.name);
    QStringList factors;
    for (int32_t n : r.abelianInvariants) factors << QStringLiteral("C(%1)").arg(n);
    // |G/G′| = |G| / |G′|: for S(4) that is 24 / 12 = 2. The lower bound of 1 keeps an empty
    // element list from causing a division by zero.
    const int32_t quotient = r.order / static_cast<int32_t>(std::max<size_t>(r.derivedSubgroup.size(), 1));
    // StructureWindow::showResult leaves out the rows headed Name and Klassengleichung by
    // comparing these very texts, so a heading reworded here must be reworded there.
    return {
        {QStringLiteral("Name"), name.isEmpty() ? UnnamedText() : name},
        {QStringLiteral("Ordnung |G|"), QString::number(r.order)},
        {QStringLiteral("Exponent"), QString::number(r.exponent)},
        {QStringLiteral("Anzahl der Konjugiertenklassen"), QString::number(r.classes.size())},
        {QStringLiteral("Klassengleichung"), QString::fromStdString(r.classEquation)},
        {QStringLiteral("|Z(G)|"), QString::number(r.centre.size())},
        {QStringLiteral("Kommutatorgruppe G′"),
         QStringLiteral("Ordnung %1: %2").arg(r.derivedSubgroup.size()).arg(MembersText(r.derivedSubgroup, limit))},
        {QStringLiteral("G/G′"),
         factors.isEmpty() ? QStringLiteral("Ordnung 1 (G ist perfekt)")
                           : QStringLiteral("Ordnung %1 ≅ %2").arg(quotient).arg(factors.join(QStringLiteral(" × ")))},
        {QStringLiteral("Abgeleitete Reihe"), SeriesText(r.derivedSeries)},
        {QStringLiteral("auflösbar"), yesNo(r.solvable)},
        {QStringLiteral("Untere Zentralreihe"), SeriesText(r.lowerCentralSeries)},
        {QStringLiteral("Obere Zentralreihe"), SeriesText(r.upperCentralSeries)},
        {QStringLiteral("nilpotent"), yesNo(r.nilpotent)},
        {QStringLiteral("abelsch"), yesNo(r.abelian)},
        {QStringLiteral("zyklisch"), yesNo(r.cyclic)},
    };
}

QString StructureTabText(const zyk::BaseGroup &G, const zyk::StructureReport &r) {
    const auto [classes, invariants] = tables(G, r);
    return QString::fromStdString(zyk::TabText(classes) + "\n" + zyk::TabText(invariants));
}

QString StructureCsvText(const zyk::BaseGroup &G, const zyk::StructureReport &r) {
    const auto [classes, invariants] = tables(G, r);
    return QString::fromStdString(zyk::CsvText(classes) + "\n" + zyk::CsvText(invariants));
}

QString StructureLatexText(const zyk::BaseGroup &G, const zyk::StructureReport &r) {
    const auto [classes, invariants] = tables(G, r);
    return QString::fromStdString(zyk::LatexText(classes) + "\n" + zyk::LatexText(invariants));
}
