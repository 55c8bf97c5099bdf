#include "app/tform1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/arrowkeywatch.h"
#include "app/elementlistmenu.h"
#include "app/elementlistview.h"
#include "app/memobox.h"
#include "app/zoom.h"
#include "platform/qt/nativetitle.h"
#include "platform/qt/placement.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/qtfonts.h"
#include "platform/qt/waitinggate.h"
#include "tablewin/tform2.h"
#include "tasks/dispatch.h"

namespace {

QString toQt(const std::string &text) { return QString::fromStdString(text); }

constexpr int kDesignMargin = 8;
constexpr int kEndItem = 6;

const char *const kItems[] = {
    "0.  Hinweise",
    "1.  Eingabe für GrundGruppe  G",
    "2.  ElementOrdnungen von  G",
    "3.  UnterGruppe   UG",
    "4.  Operationen",
    "5.  Wiederholung der Teilaufgabe ",
    "6.  Beenden",
};

}  // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    SetCaption("PermakonForm1");
    setFont(PixelFont(11, false));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    makeMenuBar();
    // The controls keep their design places on an area that scrolls where
    // the screen is smaller than the design.
    designArea_ = new QScrollArea(this);
    designArea_->setObjectName(QStringLiteral("DesignArea"));
    designArea_->setFrameShape(QFrame::NoFrame);
    designArea_->setFocusPolicy(Qt::NoFocus);
    designArea_->setWidgetResizable(true);
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->setMenuBar(menuBar_);
    fill->addWidget(designArea_);
    auto *area = new QWidget;
    designArea_->setWidget(area);

    makeRadioGroup(area);
    makeMemo1AndEdit1(area);
    makeLabels(area);
    makeElementList(area);
    makeMemo2(area);

    Edit1_->setText(QStringLiteral("Edit1"));

    chainTabOrder();

    // Room to the right of and below the lowest control, as on a maximised window.
    area->setMinimumSize(area->childrenRect().bottomRight().x() + kDesignMargin,
                         area->childrenRect().bottomRight().y() + kDesignMargin);
    FitRestoredGeometry();

    ws_.onGroupChanged = [this] { emit groupChanged(ws_.G); };
    ws_.onSubgroupChanged = [this] { emit subgroupChanged(*ws_.UG); };

    tableWindow_ = new TForm2(this);
    auto dialogs = std::make_unique<QtDialogs>(this, [this](zyk::OperationTable table) {
        if (decorate_) decorate_(table, *ws_.G);
        tableWindow_->ShowModal(std::make_shared<const zyk::OperationTable>(std::move(table)));
    });
    // While a question waits, the element list still scrolls and names its elements.
    auto *gate = new WaitingGate(this);
    gate->LetThrough(PaintBox1_);
    gate->LetThrough(ScrollBar1_);
    dialogs->SetGate(gate);
    zoom_ = new Zoom(area, this);
    zoom_->AddMenuEntries(*this);
    connect(zoom_, &Zoom::Changed, this, [this, qt = dialogs.get()](double factor) {
        qt->SetZoom(factor);
        tableWindow_->SetZoom(factor);
        // A restored window grows with its layout, as far as the screen allows.
        if (!isMaximized() && !isFullScreen()) resize(restoredSize());
    });
    ownDialogs_ = std::move(dialogs);
    dialogs_ = ownDialogs_.get();
}

void TForm1::makeRadioGroup(QWidget *area) {
    RadioGroup1_ = new QGroupBox(QStringLiteral("Teil-Aufgaben"), area);
    RadioGroup1_->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1_->setGeometry(40, 40, 225, 137);
    RadioGroup1_->setFont(PixelFont(11, true));
    RadioGroup1_->setAttribute(Qt::WA_NoMousePropagation);
    items_ = new QButtonGroup(this);
    items_->setObjectName(QStringLiteral("Items"));
    auto *arrows = new ArrowKeyWatch(items_);
    // Seven rows under the caption fill the 137 pixels of the box.
    const int rowHeight = 16;
    const int firstRow = 133 - 7 * rowHeight;
    int widest = 0;
    for (int i = 0; i < 7; ++i) {
        auto *item = new QRadioButton(QString::fromUtf8(kItems[i]), RadioGroup1_);
        item->setGeometry(8, firstRow + i * rowHeight, 214, rowHeight);
        widest = std::max(widest, item->sizeHint().width());
        items_->addButton(item, i);
        arrows->Watch(item);
    }
    // A substitute font may be wider than the one the box was drawn for;
    // the box may grow to the right up to Memo1.
    const int width = std::min(std::max(225, widest + 12), 244);
    RadioGroup1_->resize(width, 137);
    for (QAbstractButton *item : items_->buttons()) item->resize(width - 10, rowHeight);
    tabEntersAt(0);
    connect(items_, &QButtonGroup::idToggled, this, [this, arrows](int id, bool checked) {
        if (!checked) return;
        tabEntersAt(id);
        // Walking the items by the arrow keys must not end the program on the way.
        if (id == kEndItem && arrows->Arrowed()) return;
        RadioButtonClick();
    });
    // A click or Space on the end item still ends, also once it is selected.
    connect(items_, &QButtonGroup::idClicked, this, [this, arrows](int id) {
        if (id == kEndItem && !arrows->Arrowed() && isVisible()) RadioButtonClick();
    });
}

void TForm1::makeMemo1AndEdit1(QWidget *area) {
    Memo1_ = new MemoBox(QStringLiteral("Memo1"), area);
    Memo1_->setObjectName(QStringLiteral("Memo1"));
    Memo1_->setGeometry(288, 40, 697, 185);
    Memo1_->setFont(PixelFont(13, true));

    Edit1_ = new QLineEdit(area);
    Edit1_->setObjectName(QStringLiteral("Edit1"));
    Edit1_->setGeometry(288, 232, 729, 24);
    Edit1_->setFont(PixelFont(13, true));
    Edit1_->setReadOnly(true);
}

void TForm1::makeLabels(QWidget *area) {
    struct LabelSpec {
        int number, left, top, pixels;
        bool bold;
    };
    const LabelSpec specs[] = {
        {1, 312, 16, 16, true},  {2, 40, 8, 19, true},    {3, 472, 280, 11, true},
        {4, 472, 264, 13, true}, {5, 24, 264, 13, true},  {6, 24, 280, 11, true},
        {7, 16, 184, 11, false}, {8, 16, 200, 11, false}, {9, 16, 216, 11, false},
    };
    for (const LabelSpec &s : specs) {
        auto *label = new QLabel(QStringLiteral("Label%1").arg(s.number), area);
        label->setObjectName(QStringLiteral("Label%1").arg(s.number));
        label->setFont(PixelFont(s.pixels, s.bold));
        label->move(s.left, s.top);
        label->setAttribute(Qt::WA_NoMousePropagation);
        label->adjustSize();
        labels_[static_cast<size_t>(s.number)] = label;
    }
}

void TForm1::makeElementList(QWidget *area) {
    ScrollBar1_ = new QScrollBar(Qt::Vertical, area);
    ScrollBar1_->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1_->setGeometry(936, 296, 17, 417);
    // The range ends where the last page begins; none before the first list.
    ScrollBar1_->setRange(0, 0);
    ScrollBar1_->setPageStep(0);
    ScrollBar1_->setFocusPolicy(Qt::StrongFocus);

    PaintBox1_ = new ElementListView(ScrollBar1_, area);
    PaintBox1_->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1_->setGeometry(456, 296, 497 - 17, 417);  // the scroll bar covers its right edge
    PaintBox1_->setFont(PixelFont(11, false));
    connect(ScrollBar1_, &QScrollBar::valueChanged, PaintBox1_, qOverload<>(&QWidget::update));
    listMenu_ = new ElementListMenu(PaintBox1_);
}

void TForm1::makeMemo2(QWidget *area) {
    Memo2_ = new MemoBox(QStringLiteral("Memo2"), area);
    Memo2_->setObjectName(QStringLiteral("Memo2"));
    Memo2_->setGeometry(24, 296, 385, 417);
    Memo2_->setFont(PixelFont(11, false));
}

void TForm1::chainTabOrder() {
    setTabOrder(items_->button(0), Memo1_);
    setTabOrder(Memo1_, Edit1_);
    setTabOrder(Edit1_, ScrollBar1_);
    setTabOrder(ScrollBar1_, Memo2_);
    items_->button(0)->setFocus();
    // Where the window is too small for the design, the list the keys now
    // scroll is brought wholly into view.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now == ScrollBar1_) designArea_->ensureWidgetVisible(PaintBox1_, 0, 0);
    });
}

// The focus moves while the children are torn down; by then this is no
// TForm1 any more.
TForm1::~TForm1() { disconnect(focusWatch_); }

void TForm1::tabEntersAt(int id) {
    // Tab enters the group once, at its selected item (none yet: the first).
    for (QAbstractButton *item : items_->buttons())
        item->setFocusPolicy(items_->id(item) == id ? Qt::StrongFocus : Qt::ClickFocus);
}

void TForm1::FitRestoredGeometry() {
    // Un-maximised, the window shows its whole layout where the screen
    // allows, with its frame's corner at the design place, unless the
    // screen is too small to hold it there.
    resize(restoredSize());
    move(KeptOnScreen(QPoint(202, 133), size() + FrameExtra(this), screen()->availableGeometry()));
}

QSize TForm1::restoredSize() const {
    // The menu bar comes on top of the layout, as high as the window's layout makes it.
    const QSize area = designArea_->widget()->minimumSize();
    const int bar = std::max(menuBar_->sizeHint().height(), menuBar_->heightForWidth(area.width()));
    return (area + QSize(0, bar)).boundedTo(screen()->availableGeometry().size() - FrameExtra(this));
}

void TForm1::SetDialogs(zyk::Dialogs *dialogs) { dialogs_ = dialogs ? dialogs : ownDialogs_.get(); }

void TForm1::RadioButtonClick() {
    zyk::TaskContext ctx{*this, *dialogs_, ws_};
    ctx.TypedAhead = std::exchange(typedAhead_, {});
    zyk::RadioButtonClick(ctx, ItemIndex());
}

void TForm1::ActivateFirstTime() {
    if (activated_) return;
    activated_ = true;
    RadioButtonClick();
}

int TForm1::ItemIndex() const { return items_->checkedId(); }

void TForm1::SelectItem(int index) {
    if (QAbstractButton *item = items_->button(index)) item->setChecked(true);
}

void TForm1::ClickBackground() { RadioButtonClick(); }

void TForm1::RunGroupWith(int32_t degree, const std::vector<std::string> &generators) {
    typedAhead_ = zyk::GroupAnswers(degree, generators);
    RunItem(1);
}

void TForm1::RunSubgroupWith(const std::vector<int32_t> &generators) {
    typedAhead_ = zyk::SubgroupAnswers(generators);
    RunItem(3);
}

void TForm1::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (windowTitle().isEmpty()) ClearNativeTitle(this);
    // Without a window manager the window is never activated; the first
    // dispatch must still come once the window is on screen.
    if (!activated_) QTimer::singleShot(0, this, &TForm1::ActivateFirstTime);
}

void TForm1::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) ActivateFirstTime();
    // Un-maximised, the window takes the size of its whole layout once more:
    // before the first showing the menu bar's height was only estimated.
    if (event->type() == QEvent::WindowStateChange &&
        static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMaximized)
        QTimer::singleShot(0, this, [this] {
            if (windowState() == Qt::WindowNoState) resize(restoredSize());
        });
}

void TForm1::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        ClickBackground();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

MemoBox *TForm1::memo(zyk::Memo memo) const { return memo == zyk::Memo::Memo1 ? Memo1_ : Memo2_; }

void TForm1::ClearMemo(zyk::Memo which) { memo(which)->ClearLines(); }

void TForm1::AddLine(zyk::Memo which, const std::string &line) { memo(which)->AddLines({toQt(line)}); }

void TForm1::AddLines(zyk::Memo which, const std::vector<std::string> &lines) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string &line : lines) list << toQt(line);
    memo(which)->AddLines(list);
}

void TForm1::SetMemo1Bold(bool bold) {
    QFont font = Memo1_->font();
    font.setBold(bold);
    Memo1_->setFont(font);
}

void TForm1::SetLabel(zyk::Label which, const std::string &text) {
    QLabel *label = labels_.at(static_cast<size_t>(which));
    label->setText(toQt(text));
    label->adjustSize();
}

void TForm1::SetEdit1(const std::string &text) { Edit1_->setText(toQt(text)); }
// A leading U+FEFF, which the plain conversion drops, stays in the title.
void TForm1::SetCaption(const std::string &text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    setWindowTitle(decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))));
    if (text.empty()) ClearNativeTitle(this);
}

void TForm1::ShowElementList(const zyk::ElementList &list) {
    PaintBox1_->Fill(list);
    unsetCursor();
}

void TForm1::CloseWindow() { close(); }

void TForm1::closeEvent(QCloseEvent *event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit closed();
}
