#include "tablewin/tform2.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "platform/qt/placement.h"
#include "platform/qt/qtfonts.h"
#include "tablewin/tableactions.h"
#include "tablewin/tableblock.h"
#include "tablewin/tablegeometry.h"
#include "values/kommtext.h"

namespace {
constexpr int kStatusBars = 12;  // the two strips along the bottom edge
constexpr int kCellArea = 40;    // the cells start this far below the top
constexpr int kNote = 40;        // the least room of a table's note under the cells
}  // namespace

// The cells: painted, and asked about by tooltip, wheel and right click.
class TForm2::TablePaintBox : public QWidget {
public:
    explicit TablePaintBox(TForm2 *form) : form_(form) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        // The cells are laid out at 100 %; the zoom scales them as a whole.
        painter.scale(form_->zoom_, form_->zoom_);
        form_->block_->Paint(painter);
    }

    bool event(QEvent *event) override {
        if (event->type() != QEvent::ToolTip) return QWidget::event(event);
        auto *help = static_cast<QHelpEvent *>(event);
        const QPoint cell = form_->block_->CellAt(form_->unzoomed(help->pos()));
        const QString text = form_->block_->ToolTip(cell.y(), cell.x());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this,
                               form_->zoomed(TableGeometry::CellRect(cell.y(), cell.x())));
        return true;
    }

    void wheelEvent(QWheelEvent *event) override {
        if (!form_->block_->Wheel(event->angleDelta(), event->modifiers())) event->ignore();
    }

    void contextMenuEvent(QContextMenuEvent *event) override { form_->actions_->ShowMenu(event->globalPos()); }

private:
    TForm2 *form_;
};

TForm2::TForm2(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setFont(PixelFont(11, true));
    setModal(true);
    resize(790, 769);

    // The cells scroll where the screen is too low for the whole table;
    // the title line and "Zurück" stay above them.
    CellArea_ = new QScrollArea(this);
    CellArea_->setFrameShape(QFrame::NoFrame);
    CellArea_->setFocusPolicy(Qt::NoFocus);
    CellArea_->setWidgetResizable(true);
    PaintBox1_ = new TablePaintBox(this);
    CellArea_->setWidget(PaintBox1_);
    // The cells keep the design font; the zoom scales their painting.
    PaintBox1_->setFont(PixelFont(11, true));

    Button1_ = new QPushButton(QStringLiteral("Zurück"), this);
    Button1_->setGeometry(608, 8, 59, 25);
    connect(Button1_, &QPushButton::clicked, this, [this] { done(10); });

    Edit1_ = new QLineEdit(QStringLiteral("Edit1"), this);
    Edit1_->setGeometry(40, 8, 505, 24);
    Edit1_->setFont(PixelFont(13, true));

    Note_ = new QLabel(this);
    Note_->setObjectName(QStringLiteral("Note"));
    Note_->setWordWrap(true);
    Note_->setIndent(8);
    Note_->hide();

    StatusBar1_ = new QFrame(this);
    StatusBar2_ = new QFrame(this);
    for (QWidget *strip : {StatusBar1_, StatusBar2_}) static_cast<QFrame *>(strip)->setFrameShape(QFrame::StyledPanel);

    setTabOrder(Button1_, Edit1_);

    block_ = new TableBlock(PaintBox1_, this);
    actions_ = new TableActions(this, block_);
}

QWidget *TForm2::PaintBox1() const { return PaintBox1_; }

void TForm2::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    placeCells();
    StatusBar1_->setGeometry(0, height() - 8, width(), 8);
    StatusBar2_->setGeometry(0, height() - 12, width(), 4);
    block_->PlaceStrip();
    keepRules();
}

bool TForm2::movable() const { return table_ && table_->order > TableBlock::kCells; }

void TForm2::placeCells() {
    // The status line of a movable block gets a room of its own, so that it
    // never covers the last row.
    const int strip = movable() ? block_->StripHeight() : 0;
    const int top = zoomed(kCellArea);
    // Every line of the note keeps its room: it wraps to more lines in a
    // narrow or zoomed window, and the cells give way (up to half the window).
    const int note = Note_->isVisibleTo(this) ? std::min(std::max(zoomed(kNote), Note_->heightForWidth(width()) + 4),
                                                         std::max(height() / 2, zoomed(kNote)))
                                              : 0;
    CellArea_->setGeometry(0, top, width(), std::max(height() - top - kStatusBars - strip - note, 0));
    Note_->setGeometry(0, height() - kStatusBars - note, width(), note);
    // The status line goes between the cells and the note, never over it.
    block_->SetStripBottom(kStatusBars + note);
    // A movable block reaches every cell by moving, with no scrolling
    // besides: it shows the rows and columns that fit whole.
    const Qt::ScrollBarPolicy bars = movable() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    CellArea_->setVerticalScrollBarPolicy(bars);
    CellArea_->setHorizontalScrollBarPolicy(bars);
    if (!movable()) {
        block_->SetInView(TableBlock::kCells, TableBlock::kCells);
        return;
    }
    const QSize room = CellArea_->size();
    const int lineHeight = PaintBox1_->fontMetrics().height();
    const int widest = PaintBox1_->fontMetrics().horizontalAdvance(QString::number(table_->order)) + 2;
    int rows = 0, columns = 0;
    while (rows < TableBlock::kCells &&
           (TableGeometry::CellCorner(rows + 1, 1).y() + lineHeight) * zoom_ <= room.height())
        ++rows;
    while (columns < TableBlock::kCells &&
           (TableGeometry::CellCorner(1, columns + 1).x() + widest) * zoom_ <= room.width())
        ++columns;
    block_->SetInView(rows, columns);
}

void TForm2::moveEvent(QMoveEvent *event) {
    QDialog::moveEvent(event);
    keepRules();
}

// A window resized or moved away from its rules returns to them once the
// event loop is free: a resize from inside a resize is not reliable.
void TForm2::keepRules() {
    if (isVisible() && table_ && offRules()) QTimer::singleShot(0, this, [this] { Button1Click(); });
}

void TForm2::contextMenuEvent(QContextMenuEvent *event) { actions_->ShowMenu(event->globalPos()); }

void TForm2::SetTable(std::shared_ptr<const zyk::OperationTable> table) {
    table_ = std::move(table);
    block_->SetTable(table_);
    Edit1_->setText(Title());
    Note_->setText(table_ ? QString::fromStdString(table_->note) : QString());
    Note_->setVisible(table_ && !table_->note.empty());
    placeCells();
    // The cells' extent: beyond it the cell area scrolls.
    const auto cells = Cells();
    int widest = 0;
    for (const auto &row : cells)
        for (int32_t v : row)
            widest = std::max(widest, PaintBox1_->fontMetrics().horizontalAdvance(QString::number(v)));
    const int n = static_cast<int>(cells.size());
    PaintBox1_->setMinimumSize(
        movable() ? QSize(0, 0) : zoomed(TableGeometry::CellsExtent(n, widest, PaintBox1_->fontMetrics().height())));
    placeCells();
    PaintBox1_->update();
}

void TForm2::ShowModal(std::shared_ptr<const zyk::OperationTable> table) {
    SetTable(std::move(table));
    exec();
    ClearTable();
}

void TForm2::ClearTable() {
    table_.reset();
    block_->SetTable(nullptr);
    placeCells();
    Edit1_->setText(QString());
    Note_->clear();
    Note_->hide();
}

bool TForm2::isUG() const { return table_ && table_->kind == zyk::OperationTable::Kind::UG; }
bool TForm2::enlarged() const { return table_ && table_->order > 18; }
bool TForm2::pinned() const { return isUG() && enlarged(); }

QString TForm2::Title() const {
    if (!table_) return QString();
    const QString komm = QString::fromStdString(zyk::KommText(table_->commutative));
    if (table_->kind == zyk::OperationTable::Kind::Cosets && table_->order == 0)
        return QStringLiteral("Tafel von G nach Nebenklassen von UG");
    if (table_->kind == zyk::OperationTable::Kind::Cosets)
        return QStringLiteral("Tafel von G nach Nebenklassen von UG ,     Ord(G)  =  %1 ,     Ord(UG)  =  %2")
            .arg(table_->order)
            .arg(table_->block);
    if (isUG())
        return QStringLiteral("Operations-Tafel der Untergruppe UG ,         Ord(UG)  =  %1 ,      %2")
            .arg(table_->order)
            .arg(komm);
    return QStringLiteral("OperationsTafel der FaktorGruppe FaG ,        Ord(FaG)  =  %1 ,      %2")
        .arg(table_->order)
        .arg(komm);
}

QString TForm2::Edit1Text() const { return Edit1_->text(); }

std::vector<std::vector<int32_t>> TForm2::Cells() const { return block_->Cells(); }

int TForm2::frameTop() const {
    const QRect available = screen()->availableGeometry();
    // The title bar must not leave the screen.
    return pinned() ? std::max(10, available.top()) : available.top();
}

QSize TForm2::wantedSize() const {
    QSize wanted = size();
    if (enlarged()) wanted = zoomed(isUG() ? QSize(900, 780) : QSize(900, 768));
    const QRect available = screen()->availableGeometry();
    const int room = available.bottom() + 1 - frameTop() - FrameExtra(this).height();
    wanted.setHeight(std::min(wanted.height(), room));
    return wanted;
}

bool TForm2::offRules() const {
    if (size() != wantedSize()) return true;
    return pinned() && FrameGeometry(this).top() != frameTop();
}

void TForm2::Button1Click() {
    Edit1_->setText(Title());
    const QSize wanted = wantedSize();
    if (size() != wanted) resize(wanted);
    const QRect frame = FrameGeometry(this);
    if (pinned()) {
        if (frame.top() != frameTop()) MoveFrame(this, QPoint(frame.left(), frameTop()));
        return;
    }
    // Grown or placed below the screen's edge, the window moves up just as far as needed.
    const QRect available = screen()->availableGeometry();
    if (frame.bottom() > available.bottom())
        MoveFrame(this, QPoint(frame.left(), std::max(available.top(), available.bottom() + 1 - frame.height())));
}

void TForm2::showEvent(QShowEvent *event) {
    Button1Click();
    // Until the window manager has framed the window, its frame is not known;
    // a frame that arrives without a move (so without a moveEvent) is checked
    // once more when the window manager has surely placed it.
    if (pinned()) {
        PlaceFrame(this, QPoint(FrameGeometry(this).left(), frameTop()));
        for (const int ms : {250, 1000}) QTimer::singleShot(ms, this, [this] { keepRules(); });
    }
    QDialog::showEvent(event);
}

int TForm2::zoomed(int value) const { return qRound(value * zoom_); }
QSize TForm2::zoomed(QSize size) const { return QSize(zoomed(size.width()), zoomed(size.height())); }
QRect TForm2::zoomed(const QRect &rect) const {
    return QRect(zoomed(rect.x()), zoomed(rect.y()), zoomed(rect.width()), zoomed(rect.height()));
}
QPoint TForm2::unzoomed(QPoint at) const { return QPoint(qRound(at.x() / zoom_), qRound(at.y() / zoom_)); }

void TForm2::SetZoom(double factor) {
    const bool designSize = size() == zoomed(QSize(790, 769));
    zoom_ = factor;
    setFont(PixelFont(zoomed(11), true));
    Edit1_->setFont(PixelFont(zoomed(13), true));
    Edit1_->setGeometry(zoomed(QRect(40, 8, 505, 24)));
    Button1_->setGeometry(zoomed(QRect(608, 8, 59, 25)));
    block_->SetStripHeight(zoomed(TableBlock::kStripHeight));
    // A window still at its design size keeps it; a table sets its size anew when shown.
    if (designSize) resize(zoomed(QSize(790, 769)));
    if (table_) SetTable(table_);
    placeCells();
    block_->PlaceStrip();
    PaintBox1_->update();
}

void TForm2::SetColors(bool on) { block_->SetColors(on); }

void TForm2::SetSettings(QSettings *settings) { actions_->SetSettings(settings); }
