#pragma once
// The conjugacy classes as rows for a QTableView; cells are written only
// when the view asks for them, so a group of 5040 classes opens at once.
#include <QAbstractTableModel>
#include <memory>

#include "structure/report.h"

class ClassTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Both null: an empty table.
    void SetReport(std::shared_ptr<const zyk::BaseGroup> G, std::shared_ptr<const zyk::StructureReport> report);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static constexpr int kColumns = 8;
    static constexpr int kMembersColumn = 6;
    static constexpr int kShownMembers = 12;  // more are shortened with "…"

private:
    std::shared_ptr<const zyk::BaseGroup> G_;
    std::shared_ptr<const zyk::StructureReport> report_;
};
