#pragma once
// The window "Struktur von G": conjugacy classes, class equation,
// invariants and name of G, the centraliser of one element and what is
// known of the subgroup UG. It is handed G as an unchangeable snapshot and
// computes in a worker, so that opening never holds up the caller.
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/qt/windowjob.h"
#include "structure/report.h"

class ClassTableModel;
class QLabel;
class QLayout;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTableView;

// What the window asks about: one G and UG's element numbers (maybe none).
struct StructureRequest {
    std::shared_ptr<const zyk::BaseGroup> G;
    std::vector<int32_t> ug;
    // G's figures when they are known already: a new UG asks only for its own.
    std::shared_ptr<const zyk::StructureReport> known;
};

// What the worker hands back for one G (and UG).
struct StructureResult {
    std::shared_ptr<const zyk::BaseGroup> G;
    std::shared_ptr<const zyk::StructureReport> report;
    std::shared_ptr<const zyk::SubgroupReport> ug;  // null without UG
};

class StructureWindow : public QWidget {
    Q_OBJECT

public:
    // G null: the window says that task 1 comes first. ug: UG's element
    // numbers, empty before task 3.
    explicit StructureWindow(std::shared_ptr<const zyk::BaseGroup> G = nullptr, std::vector<int32_t> ug = {},
                             QWidget *parent = nullptr);
    ~StructureWindow() override;

    // What is shown now: null while computing, after a stop or without G.
    const StructureResult *Result() const { return shown_.report ? &shown_ : nullptr; }
    bool IsComputing() const;
    // Writes the class table and the invariants as .csv, .tex or .txt;
    // returns the German message of a failure, empty on success.
    QString SaveTo(const QString &path) const;

public slots:
    // A new G (or null), with UG's element numbers or none.
    void SetGroup(std::shared_ptr<const zyk::BaseGroup> G, std::vector<int32_t> ug = {});
    // Only UG changed (task 3 made a new one; empty: none).
    void SetSubgroup(std::vector<int32_t> ug);
    // Shows C_G(g) for element number `element` of the current G.
    void showCentraliser(int element);
    void CopyTable() const;
    void CopyLatex() const;
    void SaveAs();
    void Cancel();

signals:
    // The figures of the current G are shown.
    void Computed();
    // A part of the proof or a Sylow subgroup was clicked: it is to become UG.
    void takeSubgroup(std::vector<int32_t> generators);

private:
    // The window's parts, each built once by the constructor.
    void buildClassTable();
    QWidget *factsBox();
    QLayout *exportButtons();
    void start();
    void finished(StructureResult result);
    void stopped();
    void showResult();
    void showEmpty(const QString &note);
    void showUg();
    void showProof();
    void showSylow();
    void showComposition();
    void take(QListWidgetItem *item);

    std::shared_ptr<const zyk::BaseGroup> G_;
    std::vector<int32_t> ug_;
    StructureResult shown_;
    int pendingElement_ = 0;
    WindowJob<StructureRequest, StructureResult> job_;
    ProgressRow *progressRow_;
    QLabel *note_;
    QWidget *content_;
    QLabel *name_;
    QLabel *equation_;
    QTableView *table_;
    ClassTableModel *model_;
    QLabel *invariants_;
    QListWidget *proof_;
    QListWidget *sylow_;
    QLabel *composition_;
    QLabel *centraliserTitle_;
    QPlainTextEdit *centraliser_;
    QLabel *ugText_;
    QPushButton *copy_;
    QPushButton *copyLatex_;
    QPushButton *save_;
};
