#pragma once
// The part of an operation table that the window shows: a block of at most
// 25 x 25 cells whose top-left cell the user can move over a larger table,
// painted plain or in the colours of its elements.
#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "values/optable.h"

class QAction;
class QLabel;
class QPainter;
class QWidget;

// Paints table rows rows[a] x columns columns[b] at block cell (a + 1, b + 1),
// numbers in the painter's font and pen, or on their element's colour (byClass:
// the colour of their conjugacy class, where the table knows the classes).
void PaintCells(QPainter &painter, const zyk::OperationTable &table, const std::vector<int32_t> &rows,
                const std::vector<int32_t> &columns, bool colors, bool byClass = false);
// The background of a cell holding value when it is coloured: with byClass
// its conjugacy class's colour where the table knows the classes, else its
// colour class (the coset in the table by cosets), else the value's own.
QColor CellColor(const zyk::OperationTable &table, int32_t value, bool byClass = false);

// The tooltip of table cell (row, column), both from 1: the two factors and
// the product with their cycle texts, and which is applied first.
QString CellToolTip(const zyk::OperationTable &table, int32_t row, int32_t column);

class TableBlock : public QObject {
    Q_OBJECT
public:
    static constexpr int kCells = 25;
    static constexpr int kStripHeight = 22;  // the status line along the bottom edge, at 100 %

    // Moves with the keys while form is active; paints into paintBox.
    TableBlock(QWidget *paintBox, QWidget *form);

    // Shows table (or nothing) from its top-left block.
    void SetTable(std::shared_ptr<const zyk::OperationTable> table);
    const std::shared_ptr<const zyk::OperationTable> &Table() const { return table_; }

    int Top() const { return top_; }
    int Left() const { return left_; }
    // Rows and columns of the block: min(order, 25).
    int Size() const;
    // How many rows and columns of the block the window shows in full; the
    // block pages by one less (as the element list does) and may move on
    // until the table's last row and column stand among them.
    void SetInView(int rows, int columns);
    int RowsInView() const { return std::min(rowsInView_, Size()); }
    int ColumnsInView() const { return std::min(columnsInView_, Size()); }
    // Clamped so that the block stays inside the table.
    void MoveTo(int top, int left);
    void MoveBy(int rows, int columns) { MoveTo(top_ + rows, left_ + columns); }

    bool Colors() const { return colors_; }
    void SetColors(bool on);
    // With colours on: one colour per conjugacy class instead of per element.
    bool ColorsByClass() const { return byClass_; }
    void SetColorsByClass(bool on);

    // The block's numbers and, with colours on, backgrounds, [i - 1][j - 1].
    std::vector<std::vector<int32_t>> Cells() const;
    std::vector<std::vector<QColor>> Backgrounds() const;
    // Tooltip of block cell (i, j) from 1; "" outside the block.
    QString ToolTip(int i, int j) const;
    // Block cell under a paint-box point, (0, 0) if none.
    QPoint CellAt(const QPoint &pos) const;
    // What the status strip says while the block is moved.
    QString StatusText() const;
    QLabel *StatusStrip() const { return strip_; }
    void Paint(QPainter &painter) const;
    // Along the form's bottom edge, wherever that now is.
    void PlaceStrip();
    int StripHeight() const { return stripHeight_; }
    void SetStripHeight(int height) { stripHeight_ = height; }
    // How far above the form's bottom edge the status line ends.
    void SetStripBottom(int gap) {
        stripBottom_ = gap;
        PlaceStrip();
    }
    // Moves by a wheel turn (Shift: sideways); false outside a larger table,
    // where the wheel is left to whoever holds the box.
    bool Wheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers);

signals:
    void Changed();

private:
    std::vector<int32_t> visibleRows() const;
    std::vector<int32_t> visibleColumns() const;
    int lastTop() const;
    int lastLeft() const;
    // A move by rows and columns, in whole pages when paged.
    void addKey(const QKeySequence &keys, int rows, int columns, bool paged = false);
    void afterChange();

    QWidget *paintBox_;
    QWidget *form_;
    QLabel *strip_;
    std::vector<QAction *> keys_;
    std::shared_ptr<const zyk::OperationTable> table_;
    int top_ = 1;
    int left_ = 1;
    int stripHeight_ = kStripHeight;
    int stripBottom_ = 12;  // the two thin strips along the bottom edge
    int rowsInView_ = kCells;
    int columnsInView_ = kCells;
    bool colors_ = false;
    bool byClass_ = false;
    QPoint wheelRest_;  // wheel deltas below one step, kept for the next event
};
