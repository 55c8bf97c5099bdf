#pragma once
// The pictures of G in the main window: "Struktur" opens the table by cosets,
// the cycle graph and the Cayley graph, each a non-modal window that follows
// G and UG; a node chosen in a graph is marked in the element list and back.
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include "group/workspace.h"
#include "pictures/cosetorder.h"
#include "platform/qt/windowjob.h"
#include "values/optable.h"

class QProgressDialog;
class TForm1;
class TForm2;

namespace zyk {
class PictureWindow;
}

class PictureWiring : public QObject {
    Q_OBJECT
public:
    // Adds the menu entries.
    explicit PictureWiring(TForm1 &form);
    ~PictureWiring() override;

    void OpenCosetTable();
    void OpenCycleGraph();
    void OpenCayleyGraph();

    // nullptr until first opened.
    TForm2 *CosetTableWindow() const;
    zyk::PictureWindow *CycleGraphWindow() const;
    zyk::PictureWindow *CayleyGraphWindow() const;
    // The picture window opened last, nullptr before.
    QWidget *Latest() const;
    // The order the table window shows; empty without UG and while it is built.
    const std::optional<zyk::CosetOrder> &Order() const { return order_; }
    // The table by cosets is being built away from the window's thread.
    bool IsBuilding() const { return building_.Running(); }

private:
    struct CosetTableBuild {
        std::shared_ptr<const zyk::OperationTable> table;
        zyk::CosetOrder order;
    };
    void refreshCosetTable();
    void showCosetTable(std::shared_ptr<const zyk::OperationTable> table);
    static std::optional<CosetTableBuild> build(const zyk::MadeSubgroup &ug, JobControl &control);
    void followGroup();
    void wireGraph(zyk::PictureWindow *window);
    void raise(QWidget *window);

    TForm1 &form_;
    QPointer<TForm2> cosetWindow_;
    QPointer<zyk::PictureWindow> cycleWindow_;
    QPointer<zyk::PictureWindow> cayleyWindow_;
    QPointer<QWidget> latest_;
    std::optional<zyk::CosetOrder> order_;
    WindowJob<zyk::MadeSubgroup, CosetTableBuild> building_;
    QPointer<QProgressDialog> progress_;
};
