#pragma once
// The pictures of G in the main window: "Struktur" opens the table by cosets,
// the cycle graph and the Cayley graph, each a non-modal window that follows
// G and UG; a node chosen in a graph is marked in the element list and back.
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include "pictures/cosetorder.h"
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
    // Adds the menu entries; a child of form named "PictureWiring".
    explicit PictureWiring(TForm1 &form);
    ~PictureWiring() override;
    static PictureWiring *Of(const TForm1 &form);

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
    bool IsBuilding() const { return building_ != nullptr; }

private:
    struct CosetTableBuild {
        std::shared_ptr<const zyk::OperationTable> table;
        zyk::CosetOrder order;
    };
    void refreshCosetTable();
    void showCosetTable(std::shared_ptr<const zyk::OperationTable> table);
    void stopBuilding();
    void followGroup();
    void wireGraph(zyk::PictureWindow *window);
    void raise(QWidget *window);

    TForm1 &form_;
    QPointer<TForm2> cosetWindow_;
    QPointer<zyk::PictureWindow> cycleWindow_;
    QPointer<zyk::PictureWindow> cayleyWindow_;
    QPointer<QWidget> latest_;
    // The table window only points at its table: both live here.
    std::shared_ptr<const zyk::OperationTable> table_;
    std::optional<zyk::CosetOrder> order_;
    QFutureWatcher<CosetTableBuild> *building_ = nullptr;
    QPointer<QProgressDialog> progress_;
};

// Called once from the main window's constructor.
void WirePictures(TForm1 &form);
