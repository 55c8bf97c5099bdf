/*
 * Feeds a Qt table view from a shared, read-only lattice, with an optional filter for normal
 * subgroups. Both setters rebuild rows_, the ascending class numbers now shown, inside a model
 * reset, because row positions change as a whole. Lookups between rows and classes go through
 * rows_, and cell values are read from the lattice on demand.
 */
#include "latticewin/latticemodel.h"

#include <algorithm>

void LatticeTableModel::SetLattice(std::shared_ptr<const zyk::NamedLattice> lattice) {
    beginResetModel();
    lattice_ = std::move(lattice);
    refill();
    endResetModel();
}

void LatticeTableModel::SetOnlyNormal(bool onlyNormal) {
    if (onlyNormal == onlyNormal_) return;
    beginResetModel();
    onlyNormal_ = onlyNormal;
    refill();
    endResetModel();
}

void LatticeTableModel::refill() {
    rows_.clear();
    if (!lattice_) return;
    const auto &classes = lattice_->lattice.classes;
    for (size_t i = 0; i < classes.size(); ++i)
        if (!onlyNormal_ || classes[i].normal) rows_.push_back(static_cast<int>(i) + 1);
}

int LatticeTableModel::ClassAt(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row)] : 0;
}

// Binary search works because refill pushes the numbers in ascending order. With rows_ = {1, 4,
// 9}, number 4 gives row 1, while 5 lands on 9 and gives -1.
int LatticeTableModel::RowOf(int number) const {
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), number);
    return it != rows_.end() && *it == number ? static_cast<int>(it - rows_.begin()) : -1;
}

int LatticeTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LatticeTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant LatticeTableModel::data(const QModelIndex &index, int role) const {
    const int number = ClassAt(index.row());
    // Without a lattice rows_ is empty, so each row ends here and lattice_ can be dereferenced
    // below.
    if (number == 0) return {};
    const zyk::SubgroupClass &c = lattice_->lattice.classes[static_cast<size_t>(number - 1)];
    if (role == Qt::TextAlignmentRole) {
        // Relies on Number, Order and Conjugates standing first in Column.
        const bool numeric = index.column() <= Conjugates;
        return QVariant::fromValue(
            Qt::Alignment(numeric ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case Number: return number;
    case Order: return c.order;
    case Conjugates: return c.conjugates;
    case Normal: return c.normal ? QStringLiteral("ja") : QString();
    case Maximal: return c.maximal ? QStringLiteral("ja") : QString();
    case Name: return QString::fromStdString(lattice_->Name(static_cast<size_t>(number - 1)));
    case Generators: {
        QStringList gens;
        for (int32_t g : c.generators) gens << QString::number(g);
        return gens.join(QStringLiteral(", "));
    }
    default: return {};
    }
}

QVariant LatticeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Indexed by Column: a new column needs its title at the same position, or the lookup reads
    // past the end.
    static const char *const titles[] = {"Nr.", "Ordnung", "Anzahl", "Normalteiler", "maximal", "Name", "Erzeuger"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(titles[section]) : QVariant();
}
