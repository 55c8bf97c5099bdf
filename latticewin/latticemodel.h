#pragma once
// The class table: one row per class shown, numbered as in the whole list.
#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "lattice/latticetext.h"

class LatticeTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Number, Order, Conjugates, Normal, Maximal, Name, Generators, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void SetLattice(std::shared_ptr<const zyk::NamedLattice> lattice);
    void SetOnlyNormal(bool onlyNormal);
    // Class number (from 1) of a row, 0 for none; row of a class number, -1 if hidden.
    int ClassAt(int row) const;
    int RowOf(int number) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void refill();

    std::shared_ptr<const zyk::NamedLattice> lattice_;
    bool onlyNormal_ = false;
    std::vector<int> rows_;  // class numbers
};
