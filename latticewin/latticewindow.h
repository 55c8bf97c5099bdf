#pragma once
// "Untergruppen von G": the classes of subgroups of the group it is handed,
// computed away from the window's thread, as a table and (on its second
// page) as the lattice picture.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphlayout/graphlayout.h"
#include "group/workspace.h"
#include "lattice/latticetext.h"
#include "platform/qt/windowjob.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class LatticeTableModel;
namespace zyk {
class GraphView;
}

// What the worker hands back: the classes, the lattice as a graph with its
// DOT text and, up to zyk::kMaxDrawnClasses, the graph laid out.
struct LatticeAnswer {
    zyk::NamedLattice named;
    zyk::graph::Graph graph;
    std::string dot;  // graph as saved for Graphviz: the file is the picture
    zyk::graph::Layout layout;
    bool drawn = false;
};

// What the worker is asked: the classes of G, named by namer, within limits.
struct LatticeRequest {
    std::shared_ptr<const zyk::BaseGroup> G;
    std::function<std::string(const zyk::BaseGroup &G, const std::vector<int32_t> &members)> namer;
    zyk::LatticeLimits limits;
};

class LatticeWindow : public QWidget {
    Q_OBJECT
public:
    // Name of the subgroup with the given element numbers (ascending) where a
    // name is proven, else "". Runs on the worker thread.
    using Namer = decltype(LatticeRequest::namer);

    explicit LatticeWindow(QWidget *parent = nullptr);
    ~LatticeWindow() override;

    // Both take effect with the next group.
    void SetNamer(Namer namer) { namer_ = std::move(namer); }
    void SetLimits(const zyk::LatticeLimits &limits) { limits_ = limits; }

    // Cancels a running computation and starts one for G (none for null or an empty group).
    void SetGroup(std::shared_ptr<const zyk::BaseGroup> G);

    // The group last handed (null for none).
    const std::shared_ptr<const zyk::BaseGroup> &Group() const { return group_; }
    bool IsComputing() const { return job_.Running(); }
    // The last complete or limited answer; null while computing and after a cancel.
    const zyk::NamedLattice *Result() const { return result_.get(); }
    // The page the lattice picture goes into; its layout is a QVBoxLayout.
    QWidget *LatticePage() const { return latticePage_; }
    // The painted lattice; empty while there is no picture.
    zyk::GraphView *LatticeView() const { return graphView_; }
    // The line shown instead of the picture ("" while the picture shows).
    QString LatticeNoteText() const;
    QString LatticeDotText() const;
    QString SummaryText() const;
    QString MessageText() const;
    // The rows shown (the filter applies).
    QString TableText(zyk::LatticeTableFormat format) const;
    // Format by suffix: .txt, .csv, .tex for the table, .dot, .png, .svg for the lattice.
    // Returns "" or the German message why nothing was saved.
    QString SaveTo(const QString &path) const;
    // Class number (from 1) of the selected row, 0 for none.
    int SelectedClass() const;

    QTableView *View() const { return view_; }
    QCheckBox *OnlyNormalBox() const { return onlyNormal_; }
    QPushButton *TakeButton() const { return take_; }
    QPushButton *CancelButton() const { return progressRow_->CancelButton(); }
    QProgressBar *Progress() const { return progressRow_->Bar(); }

public slots:
    void Cancel();
    void ChooseClass(int number);
    // Emits takeSubgroup with class `number`'s generators.
    void TakeClass(int number);
    void CopyText();
    void CopyLatex();
    void SaveAs();
    void SaveDotAs();

signals:
    void takeSubgroup(std::vector<int32_t> generators);
    void classChosen(int number);
    void computationFinished();

private:
    void finished(std::optional<LatticeAnswer> answer);
    void showLattice();
    void showPicture();
    void fitPicture();
    void nodeClicked(int node);

    Namer namer_;
    zyk::LatticeLimits limits_;
    std::shared_ptr<const zyk::BaseGroup> group_;
    std::shared_ptr<const zyk::NamedLattice> result_;
    // The picture of result_, if it was drawn.
    std::shared_ptr<const LatticeAnswer> answer_;
    WindowJob<LatticeRequest, LatticeAnswer> job_;

    QLabel *summary_;
    QLabel *message_;
    ProgressRow *progressRow_;
    QCheckBox *onlyNormal_;
    QTabWidget *tabs_;
    QTableView *view_;
    LatticeTableModel *model_;
    QWidget *latticePage_;
    QLabel *latticeNote_;
    zyk::GraphView *graphView_;
    QWidget *pictureButtons_;
    bool fitPending_ = false;
    QPushButton *take_;
    QList<QPushButton *> exports_;
};
