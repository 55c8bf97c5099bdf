#pragma once
// The structure of G as texts: the cells of the class table, the rows of
// the invariants, and both as tab text, CSV and LaTeX.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "structure/report.h"

// "(3, 2, 2)"; the identity's empty type as "–".
QString CycleTypeText(const std::vector<int32_t> &type);
// "1, 4, 7"; with limit > 0 only the first `limit` numbers, then "…".
QString MembersText(const std::vector<int32_t> &members, int limit = 0);
// "24 ▷ 12 ▷ 4 ▷ 1".
QString SeriesText(const std::vector<int32_t> &orders);
// "D(6) ≅ S(3) × C(2)", or empty when no name is proved.
QString NameText(const zyk::GroupName &name);
// Said where no name is proved.
QString UnnamedText();
// "Zyklentyp wie Klasse 4" where classes share their cycle type, else empty.
QString CycleTypeNote(const zyk::ConjugacyClass &c);
// Number and cycle text, "5  ( 1 2 3 )".
QString ElementText(const zyk::BaseGroup &G, int32_t k);

QStringList ClassTableHeads();
// One cell of the class table (columns as ClassTableHeads); members
// shortened to `limit` (0: whole).
QString ClassCell(const zyk::BaseGroup &G, const zyk::StructureReport &r, size_t index, int column, int limit);
QStringList ClassRow(const zyk::BaseGroup &G, const zyk::StructureReport &r, size_t index, int limit);

using InvariantRows = std::vector<std::pair<QString, QString>>;
// Heading and value of each invariant; element lists shortened to `limit` (0: whole).
InvariantRows Invariants(const zyk::StructureReport &r, int limit);

// The class table, an empty line, then the invariants.
QString StructureTabText(const zyk::BaseGroup &G, const zyk::StructureReport &r);
QString StructureCsvText(const zyk::BaseGroup &G, const zyk::StructureReport &r);
QString StructureLatexText(const zyk::BaseGroup &G, const zyk::StructureReport &r);
