/*
 * Feeds the conjugacy classes of a report to a Qt table view, one row per class. SetReport swaps
 * group and report under a model reset; afterwards the view asks for counts and cells, and data()
 * forms each text through ClassCell at that moment, so no text is cached here.
 */
#include "structurewin/classtablemodel.h"

#include "structurewin/structuretexts.h"

void ClassTableModel::SetReport(std::shared_ptr<const zyk::BaseGroup> G,
                                std::shared_ptr<const zyk::StructureReport> report) {
    // Both pointers change inside one reset, so an attached view is told to drop its old indexes
    // before the row count changes.
    beginResetModel();
    G_ = std::move(G);
    report_ = std::move(report);
    endResetModel();
}

int ClassTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() || !report_ ? 0 : static_cast<int>(report_->classes.size());
}

int ClassTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant ClassTableModel::data(const QModelIndex &index, int role) const {
    if (!report_ || !index.isValid()) return {};
    const auto row = static_cast<size_t>(index.row());
    if (role == Qt::DisplayRole) return ClassCell(*G_, *report_, row, index.column(), kShownMembers);
    if (role == Qt::ToolTipRole && index.column() == kMembersColumn) {
        // The whole class, twenty numbers a line.
        const std::vector<int32_t> &members = report_->classes[row].members;
        // 45 members give lines of 20, 20 and 5 numbers.
        QStringList lines;
        for (size_t i = 0; i < members.size(); i += 20) {
            const std::vector<int32_t> part(
                members.begin() + static_cast<std::ptrdiff_t>(i),
                members.begin() + static_cast<std::ptrdiff_t>(std::min(i + 20, members.size())));
            lines << MembersText(part);
        }
        return QStringLiteral("Klasse %1, %2 Elemente:\n").arg(row + 1).arg(members.size()) +
               lines.join(QStringLiteral(",\n"));
    }
    // Columns 0 and 2 to 5 are right-aligned; the representative, the members and the note keep
    // the default.
    if (role == Qt::TextAlignmentRole && index.column() != 1 && index.column() < kMembersColumn)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return ClassTableHeads().value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
