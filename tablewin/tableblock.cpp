/*
 * Shows a movable block of an operation table and paints its cells, colours and dividing lines.
 * The position top_ and left_ counts from 1 and, together with the number of rows and columns in
 * view, decides what is seen. Keys, wheel and callers change it through MoveTo, which clamps it to
 * the table; changes that show end in afterChange, which updates the status strip, asks for a
 * repaint and emits Changed. Paint, Cells and Backgrounds take their rows and columns from the
 * same two helpers, so they agree on what is visible. PaintCells, CellColor and CellToolTip need
 * no block, only a table.
 */
#include "tablewin/tableblock.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "platform/qt/elementcolors.h"
#include "tablewin/tablegeometry.h"

namespace {

constexpr int kFar = 1 << 20;  // a move that the clamp turns into "to the edge"

bool isFaG(const zyk::OperationTable &t) { return t.kind == zyk::OperationTable::Kind::FaG; }
bool isCosets(const zyk::OperationTable &t) { return t.kind == zyk::OperationTable::Kind::Cosets; }

// "Nebenklasse 2·UG": the coset of an element by its label.
QString cosetOf(const zyk::OperationTable &t, int32_t value) {
    // colorClass is indexed by the element itself, not by its position: if colorClass[5] is 2,
    // element 5 gives "Nebenklasse 2·UG". A value outside the list gives an empty text.
    if (value < 0 || static_cast<size_t>(value) >= t.colorClass.size()) return QString();
    return QStringLiteral("Nebenklasse %1·UG").arg(t.colorClass[static_cast<size_t>(value)]);
}

// The head of row i (column i): the builder's, else row 1 and column 1
// hold them, since element 1 and label 1 stand first.
int32_t rowHead(const zyk::OperationTable &t, int32_t i) {
    // Rows count from 1 and heads from 0, hence i - 1. The caller must keep i between 1 and the
    // order, as nothing is checked here.
    return t.heads.size() == static_cast<size_t>(t.order) ? t.heads[static_cast<size_t>(i - 1)] : t(i, 1);
}
int32_t columnHead(const zyk::OperationTable &t, int32_t j) {
    return t.heads.size() == static_cast<size_t>(t.order) ? t.heads[static_cast<size_t>(j - 1)] : t(1, j);
}

QString cyclesOf(const zyk::OperationTable &t, int32_t value) {
    // headCycles runs parallel to heads, so the place where the value is found in heads also finds
    // its cycles. Lists of different length cannot be matched, and the text stays empty.
    if (t.headCycles.size() != t.heads.size()) return QString();
    const auto at = std::find(t.heads.begin(), t.heads.end(), value);
    if (at == t.heads.end()) return QString();
    return QString::fromStdString(t.headCycles[static_cast<size_t>(at - t.heads.begin())]).trimmed();
}

// "3  =  ( 1 2 )", or for a coset "Nebenklasse [3], Vertreter 3  =  ( 1 2 )".
QString described(const zyk::OperationTable &t, int32_t value) {
    QString text = isFaG(t) ? QStringLiteral("Nebenklasse [%1], Vertreter %1").arg(value) : QString::number(value);
    const QString cycles = cyclesOf(t, value);
    if (!cycles.isEmpty()) text += QStringLiteral("  =  ") + cycles;
    if (isCosets(t)) text += QStringLiteral(",   ") + cosetOf(t, value);
    return text;
}

QString named(const zyk::OperationTable &t, int32_t value) {
    return isFaG(t) ? QStringLiteral("[%1]").arg(value) : QString::number(value);
}

}  // namespace

void PaintCells(QPainter &painter, const zyk::OperationTable &table, const std::vector<int32_t> &rows,
                const std::vector<int32_t> &columns, bool colors, bool byClass) {
    const int ascent = painter.fontMetrics().ascent();
    const QPen plain = painter.pen();
    for (size_t a = 0; a < rows.size(); ++a) {
        for (size_t b = 0; b < columns.size(); ++b) {
            // Cells are placed by their position in the two lists, not by their table row. With
            // rows 36 to 60, row 36 is drawn in cell row 1.
            const int i = static_cast<int>(a + 1), j = static_cast<int>(b + 1);
            const int32_t value = table(rows[a], columns[b]);
            if (colors) {
                const QColor background = CellColor(table, value, byClass);
                // The background comes first, or it would cover the number. The pen then changes
                // with each cell, which is why the old one is put back after the loops.
                painter.fillRect(TableGeometry::CellRect(i, j), background);
                painter.setPen(TextColorOn(background));
            }
            const QPoint corner = TableGeometry::CellCorner(i, j);
            // drawText takes the baseline as its y, so the ascent is added to the cell's corner.
            painter.drawText(corner.x(), corner.y() + ascent, QString::number(value));
        }
    }
    painter.setPen(plain);
    // A block of 0 would divide by zero below, and empty lists have no last cell to draw to.
    if (table.block <= 0 || rows.empty() || columns.empty()) return;
    // A thin line where a new block of rows or columns begins.
    const int n = static_cast<int>(rows.size()), m = static_cast<int>(columns.size());
    const QRect first = TableGeometry::CellRect(1, 1), last = TableGeometry::CellRect(n, m);
    painter.setPen(QPen(plain.color(), 1));
    // With blocks of 4 the lines lie above rows 5, 9, 13. For rows 3 to 8 in view, row 5 stands at
    // a = 2 and gets its line at the top of cell row 3. The first row in view is skipped, so no
    // line runs along the upper edge.
    for (int a = 1; a < n; ++a)
        if (rows[static_cast<size_t>(a)] > 1 && (rows[static_cast<size_t>(a)] - 1) % table.block == 0) {
            const int y = TableGeometry::CellRect(a + 1, 1).top();
            painter.drawLine(first.left(), y, last.right(), y);
        }
    for (int b = 1; b < m; ++b)
        if (columns[static_cast<size_t>(b)] > 1 && (columns[static_cast<size_t>(b)] - 1) % table.block == 0) {
            const int x = TableGeometry::CellRect(1, b + 1).left();
            painter.drawLine(x, first.top(), x, last.bottom());
        }
    painter.setPen(plain);
}

QColor CellColor(const zyk::OperationTable &table, int32_t value, bool byClass) {
    // The classes come first, then the cosets, then the value itself. A table without classes
    // therefore falls back to the next colouring even when colours by class are chosen.
    if (byClass && value >= 0 && static_cast<size_t>(value) < table.classes.size())
        return ElementColor(table.classes[static_cast<size_t>(value)]);
    if (value >= 0 && static_cast<size_t>(value) < table.colorClass.size())
        return ElementColor(table.colorClass[static_cast<size_t>(value)]);
    return ElementColor(value);
}

QString CellToolTip(const zyk::OperationTable &t, int32_t row, int32_t column) {
    if (row < 1 || column < 1 || row > t.order || column > t.order) return QString();
    const int32_t a = rowHead(t, row), b = columnHead(t, column), product = t(row, column);
    // All five texts go into one arg call, which fills the places in a single pass, so nothing
    // inside an inserted text is taken for a place to fill.
    QString text = QStringLiteral("Zeile:  %1\nSpalte:  %2\nProdukt:  %3 x %4  =  %5\nerst %3, dann %4 anwenden")
                       .arg(described(t, a), described(t, b), named(t, a), named(t, b), described(t, product));
    if (isCosets(t)) text += QStringLiteral("\nZeilen und Spalten: Linksnebenklassen r·UG nacheinander");
    return text;
}

TableBlock::TableBlock(QWidget *paintBox, QWidget *form) : QObject(form), paintBox_(paintBox), form_(form) {
    strip_ = new QLabel(form);
    strip_->setObjectName(QStringLiteral("StatusStrip"));
    strip_->setFrameShape(QFrame::StyledPanel);
    strip_->setAutoFillBackground(true);
    strip_->setIndent(6);
    strip_->hide();

    // Window shortcuts: the keys reach the block whichever control has the
    // focus; they are active only while there is more than one block.
    addKey(QKeySequence(Qt::Key_Up), -1, 0);
    addKey(QKeySequence(Qt::Key_Down), 1, 0);
    addKey(QKeySequence(Qt::Key_Left), 0, -1);
    addKey(QKeySequence(Qt::Key_Right), 0, 1);
    addKey(QKeySequence(Qt::Key_PageUp), -1, 0, true);
    addKey(QKeySequence(Qt::Key_PageDown), 1, 0, true);
    addKey(QKeySequence(Qt::ALT | Qt::Key_PageUp), 0, -1, true);
    addKey(QKeySequence(Qt::ALT | Qt::Key_PageDown), 0, 1, true);
    addKey(QKeySequence(Qt::Key_Home), 0, -kFar);
    addKey(QKeySequence(Qt::Key_End), 0, kFar);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Home), -kFar, -kFar);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_End), kFar, kFar);
}

// With paged set, rows and columns are only directions. The step is worked out when the key is
// pressed: with 25 rows in view, Page Down goes from row 1 to row 25, and the former last row
// becomes the first. The step is at least 1, so a view of a single row still moves.
void TableBlock::addKey(const QKeySequence &keys, int rows, int columns, bool paged) {
    auto *action = new QAction(form_);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, rows, columns, paged] {
        // A page is what is in view, less the line kept for orientation.
        if (paged)
            MoveBy(rows * std::max(RowsInView() - 1, 1), columns * std::max(ColumnsInView() - 1, 1));
        else
            MoveBy(rows, columns);
    });
    form_->addAction(action);
    keys_.push_back(action);
}

void TableBlock::SetTable(std::shared_ptr<const zyk::OperationTable> table) {
    table_ = std::move(table);
    // Set directly and not through MoveTo, which would return early at an unchanged position and
    // leave the old table on the screen.
    top_ = left_ = 1;
    // A wheel movement begun on the old table must not carry over to the new one.
    wheelRest_ = QPoint();
    const bool movable = table_ && table_->order > kCells;
    for (QAction *key : keys_) key->setEnabled(movable);
    afterChange();
}

int TableBlock::Size() const { return table_ ? std::min(table_->order, kCells) : 0; }
// With order 60 and 25 rows in view the last top is 36, so that row 60 is the lowest one. A table
// that fits gives 1.
int TableBlock::lastTop() const { return table_ ? std::max(table_->order - RowsInView() + 1, 1) : 1; }
int TableBlock::lastLeft() const { return table_ ? std::max(table_->order - ColumnsInView() + 1, 1) : 1; }

void TableBlock::SetInView(int rows, int columns) {
    rows = std::clamp(rows, 1, kCells);
    columns = std::clamp(columns, 1, kCells);
    if (rows == rowsInView_ && columns == columnsInView_) return;
    rowsInView_ = rows;
    columnsInView_ = columns;
    // A larger view may leave the block past the table's end.
    const int top = top_, left = left_;
    // 0 is no valid position, so MoveTo cannot return early and afterChange runs even if the block
    // stays where it is; the status text depends on the view as well. With order 60 and top 51,
    // growing from 10 to 25 rows moves the top to 36.
    top_ = left_ = 0;
    MoveTo(top, left);
}

void TableBlock::MoveTo(int top, int left) {
    top = std::clamp(top, 1, lastTop());
    left = std::clamp(left, 1, lastLeft());
    // Listeners of Changed may call MoveTo again with the same position; the call ends here and
    // not in an endless round.
    if (top == top_ && left == left_) return;
    top_ = top;
    left_ = left;
    afterChange();
}

void TableBlock::SetColors(bool on) {
    if (on == colors_) return;
    colors_ = on;
    afterChange();
}

void TableBlock::SetColorsByClass(bool on) {
    if (on == byClass_) return;
    byClass_ = on;
    // While colours are off the choice changes nothing on the screen, so it is only remembered.
    if (colors_) afterChange();
}

void TableBlock::PlaceStrip() {
    // Worked out from the form's present size, so it has to run again after a resize.
    strip_->setGeometry(0, form_->height() - stripBottom_ - stripHeight_, form_->width(), stripHeight_);
}

void TableBlock::afterChange() {
    // The strip shows only away from the upper left corner, where row and column 1 no longer serve
    // as heads.
    const bool moved = top_ != 1 || left_ != 1;
    PlaceStrip();
    strip_->setText(StatusText());
    strip_->setVisible(moved);
    if (moved) strip_->raise();
    paintBox_->update();
    // Emitted last, so that listeners find position, text and strip already up to date.
    emit Changed();
}

// The block's rows from top_, as far as the table goes: near the end of a
// table larger than the view the block holds fewer than 25.
std::vector<int32_t> TableBlock::visibleRows() const {
    std::vector<int32_t> rows;
    // Without a table Size() is 0, and the loop ends before table_ is used. With order 60 and top
    // 51 it stops after ten rows.
    for (int a = 0; a < Size() && top_ + a <= table_->order; ++a) rows.push_back(top_ + a);
    return rows;
}

std::vector<int32_t> TableBlock::visibleColumns() const {
    std::vector<int32_t> columns;
    for (int b = 0; b < Size() && left_ + b <= table_->order; ++b) columns.push_back(left_ + b);
    return columns;
}

std::vector<std::vector<int32_t>> TableBlock::Cells() const {
    std::vector<std::vector<int32_t>> cells;
    if (!table_) return cells;
    for (int32_t r : visibleRows()) {
        std::vector<int32_t> row;
        for (int32_t c : visibleColumns()) row.push_back((*table_)(r, c));
        cells.push_back(std::move(row));
    }
    return cells;
}

std::vector<std::vector<QColor>> TableBlock::Backgrounds() const {
    std::vector<std::vector<QColor>> colors;
    // No colours and no table both give an empty list; otherwise the result has the same shape as
    // Cells.
    if (!colors_ || !table_) return colors;
    for (const auto &row : Cells()) {
        std::vector<QColor> out;
        for (int32_t value : row) out.push_back(CellColor(*table_, value, byClass_));
        colors.push_back(std::move(out));
    }
    return colors;
}

QString TableBlock::ToolTip(int i, int j) const {
    if (!table_ || i < 1 || j < 1 || i > Size() || j > Size()) return QString();
    // Near the end the block can reach past the table: with top 51 and order 60, cell row 11 would
    // be row 61.
    if (top_ + i - 1 > table_->order || left_ + j - 1 > table_->order) return QString();
    return CellToolTip(*table_, top_ + i - 1, left_ + j - 1);
}

QPoint TableBlock::CellAt(const QPoint &pos) const {
    // The result holds the column as x and the row as y. Cells count from 1, so the point (0, 0)
    // can only mean that none was hit.
    for (int i = 1; i <= Size(); ++i)
        for (int j = 1; j <= Size(); ++j)
            if (TableGeometry::CellRect(i, j).contains(pos)) return QPoint(j, i);
    return QPoint();
}

QString TableBlock::StatusText() const {
    if (!table_ || table_->order < 1) return QString();
    const QString what = isFaG(*table_) ? QStringLiteral("Nebenklasse") : QStringLiteral("Element");
    const auto head = [&](int32_t value) {
        return isFaG(*table_) ? QStringLiteral("%1 [%2]").arg(what).arg(value)
                              : QStringLiteral("%1 %2").arg(what).arg(value);
    };
    return QStringLiteral("Links oben: Zeile %1 (%2), Spalte %3 (%4)   -   Zeilen %1 bis %5, Spalten %3 bis %6 von %7")
        .arg(top_)
        .arg(head(rowHead(*table_, top_)))
        .arg(left_)
        .arg(head(columnHead(*table_, left_)))
        .arg(std::min(top_ + RowsInView() - 1, table_->order))
        .arg(std::min(left_ + ColumnsInView() - 1, table_->order))
        .arg(table_->order);
}

void TableBlock::Paint(QPainter &painter) const {
    if (table_) PaintCells(painter, *table_, visibleRows(), visibleColumns(), colors_, byClass_);
}

bool TableBlock::Wheel(QPoint delta, Qt::KeyboardModifiers modifiers) {
    if (!table_ || table_->order <= kCells) return false;
    // Shift turns a vertical turn into a sideways one. If the platform has already swapped the
    // axes, y is 0 and x is kept.
    if (modifiers & Qt::ShiftModifier) delta = QPoint(delta.y() != 0 ? delta.y() : delta.x(), 0);
    delta += wheelRest_;
    // One notch (120) moves as many lines as the platform scrolls.
    const int lines = QApplication::wheelScrollLines();
    const int columns = delta.x() / 120, rows = delta.y() / 120;
    // Fine wheels send less than a notch at a time. Three steps of 50 make 150: one notch moves
    // and 30 are kept. Division and remainder both keep the sign, so it works the same in the
    // other direction.
    wheelRest_ = QPoint(delta.x() % 120, delta.y() % 120);
    // A positive delta means turning away from the user, which moves towards row 1, hence the
    // minus signs.
    MoveBy(-rows * lines, -columns * lines);
    return true;
}
