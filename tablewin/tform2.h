#pragma once
// The operation-table window: paints the table of UG or of G/UG that it is
// handed, at most 25 x 25 cells.
#include <QDialog>
#include <memory>
#include <vector>

#include "values/optable.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class TableActions;
class TableBlock;
class QScrollArea;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    // The table to paint. The window keeps its share, and so does every
    // export, copy or print started on it, whatever the caller does meanwhile.
    void SetTable(std::shared_ptr<const zyk::OperationTable> table);
    void SetTable(zyk::OperationTable table) {
        SetTable(std::make_shared<const zyk::OperationTable>(std::move(table)));
    }
    const std::shared_ptr<const zyk::OperationTable> &Table() const { return table_; }
    // Lets go of the table.
    void ClearTable();
    // Shows table modally until "Zurück" or the close box.
    void ShowModal(std::shared_ptr<const zyk::OperationTable> table);

    QString Title() const;
    QString Edit1Text() const;
    // The table's note under the cells; hidden when it has none.
    QLabel *Note() const { return Note_; }
    // The painted block: min(order, 25) rows and columns from its top-left cell.
    std::vector<std::vector<int32_t>> Cells() const;
    QPushButton *Button1() const { return Button1_; }
    QWidget *PaintBox1() const;
    // The shown block and the context menu's actions.
    TableBlock *Block() const { return block_; }
    TableActions *Actions() const { return actions_; }
    // What the composing code may set without reaching into the parts: the
    // cells in their elements' colours (a window shown for their sake), and
    // where the colour choice is remembered between runs.
    void SetColors(bool on);
    void SetSettings(QSettings *settings);
    // Title line and, above order 18, the enlarged size.
    void Button1Click();
    // The main window's zoom: the window, its fonts and the cells scale together.
    void SetZoom(double factor);
    double ZoomFactor() const { return zoom_; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    class TablePaintBox;
    // The enlarged size above order 18, else the current one; no taller than the screen.
    QSize wantedSize() const;
    bool isUG() const;
    int zoomed(int value) const;
    QSize zoomed(QSize size) const;
    QRect zoomed(const QRect &rect) const;
    QPoint unzoomed(QPoint at) const;
    // Larger than one block: the block moves over it.
    bool movable() const;
    // The cell area, and how much of the block it shows in full.
    void placeCells();
    bool enlarged() const;
    // An enlarged UG window keeps its frame's top edge at 10.
    bool pinned() const;
    int frameTop() const;
    // Moved or resized away from the wanted size (and, when pinned, the top edge).
    bool offRules() const;
    void keepRules();

    std::shared_ptr<const zyk::OperationTable> table_;
    double zoom_ = 1.0;
    QLineEdit *Edit1_;
    QPushButton *Button1_;
    QScrollArea *CellArea_;
    TablePaintBox *PaintBox1_;
    QLabel *Note_;
    QWidget *StatusBar1_;  // two thin strips along the bottom edge
    QWidget *StatusBar2_;
    TableBlock *block_;
    TableActions *actions_;
};
