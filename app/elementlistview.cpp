#include "app/elementlistview.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kMargin = 10;  // left margin and top of line 0
}

ElementListView::ElementListView(QScrollBar *scrollBar, QWidget *parent) : QWidget(parent), scrollBar_(scrollBar) {
    setAttribute(Qt::WA_NoMousePropagation);  // a click here is not a click on the background
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int top) {
        if (!adjusting_) chosenTop_ = top;
    });
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (old == scrollBar_ || now == scrollBar_) update();
    });
}

// The focus may move while the list is torn down, when this is no list any more.
ElementListView::~ElementListView() { disconnect(focusWatch_); }

int ElementListView::textHeight() const {
    // Ascent and descent each taken up: the text's whole height, which no
    // glyph passes.
    const QFontMetricsF metrics(font(), this);
    return std::max(static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent())), 1);
}

int ElementListView::LineHeight() const {
    // nearbyint rounds a half to the even neighbour.
    const double h = std::nearbyint(textHeight() * 1.3);
    return h < 1 ? 1 : static_cast<int>(h);
}

int ElementListView::LinesPerPage() const {
    // Line d's text covers kMargin + d*h up to kMargin + d*h + textHeight.
    const int room = height() - kMargin - textHeight();
    return room < 0 ? 0 : room / LineHeight() + 1;
}

void ElementListView::updatePageStep() {
    adjusting_ = true;
    scrollBar_->setPageStep(std::max(LinesPerPage() - 1, 0));
    // Positions past the start of the last page would all show that page.
    scrollBar_->setMaximum(std::max(listCount_ - LinesPerPage(), 0));
    scrollBar_->setValue(chosenTop_);
    adjusting_ = false;
}

void ElementListView::Fill(zyk::ElementList list) {
    {
        // Moving the range or position must not repaint a half-built list.
        const QSignalBlocker blocker(scrollBar_);
        list_ = std::move(list);
        marked_ = 0;
        listCount_ = list_.LineCount() - 1;
        chosenTop_ = 0;
        scrollBar_->setValue(0);
        updatePageStep();
    }
    bound_ = true;
    repaint();
}

int ElementListView::topLine() const {
    int top = scrollBar_->value();
    const int n = LinesPerPage();
    if (top + n > listCount_) top = listCount_ - n;
    return std::max(top, 0);
}

QStringList ElementListView::PageLines() const {
    QStringList page;
    if (!bound_) return page;
    const int top = topLine();
    for (int d = 0; d <= LinesPerPage() && top + d <= listCount_; ++d) page << LineText(top + d);
    return page;
}

QString ElementListView::LineText(int index) const { return QString::fromStdString(list_.Line(index)); }

QStringList ElementListView::Lines() const {
    QStringList lines;
    for (int i = 0; i <= listCount_; ++i) lines << LineText(i);
    return lines;
}

int ElementListView::PageLineIndex(int d) const {
    if (!bound_ || d < 0 || d > LinesPerPage()) return -1;
    const int index = topLine() + d;
    return index <= listCount_ ? index : -1;
}

int ElementListView::LineAt(int y) const { return y < 10 ? -1 : PageLineIndex((y - 10) / LineHeight()); }

QString ElementListView::ToolTipOfLine(int index) const {
    if (index < 0 || index >= list_.ElementCount()) return QString();
    const zyk::ElementDetail e = list_.Detail(index + 1);
    return QStringLiteral("Element Nr. %1\nOrdnung:  %2\nHPD:  %3\nInverses Element:  Nr. %4\n%5")
        .arg(e.number)
        .arg(e.order)
        .arg(QString::fromStdString(e.cycles).trimmed())
        .arg(e.inverse)
        .arg(e.inCentre ? QStringLiteral("liegt im Zentrum ZT(G)") : QStringLiteral("liegt nicht im Zentrum ZT(G)"));
}

QString ElementListView::ToolTipOfPageLine(int d) const { return ToolTipOfLine(PageLineIndex(d)); }

bool ElementListView::event(QEvent *event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const QString text = ToolTipOfLine(LineAt(help->pos().y()));
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, this);
    return true;
}

void ElementListView::contextMenuEvent(QContextMenuEvent *event) {
    const bool filled = list_.ElementCount() > 0;
    const int line = LineAt(event->pos().y());
    menuElement_ = line >= 0 && line < list_.ElementCount() ? line + 1 : 0;
    for (QAction *action : actions())
        action->setEnabled(filled && (menuElement_ > 0 || !action->property("onElement").toBool()));
    QMenu menu(this);
    menu.addActions(actions());
    menu.exec(event->globalPos());
    for (QAction *action : actions()) action->setEnabled(true);
}

int ElementListView::FullLines() const {
    if (!bound_) return 0;
    return std::min(LinesPerPage(), listCount_ + 1 - topLine());
}

void ElementListView::paintEvent(QPaintEvent *event) {
    if (!bound_) return;
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.setPen(palette().color(QPalette::WindowText));
    const int h = LineHeight();
    const QStringList page = PageLines();
    const int ascent = fontMetrics().ascent();
    const int top = topLine();
    for (int d = 0; d < page.size(); ++d) {
        if (marked_ > 0 && top + d == marked_ - 1)
            painter.fillRect(QRect(0, kMargin + d * h - 1, width(), h),
                             palette().color(QPalette::Highlight).lighter(170));
        painter.drawText(kMargin, kMargin + d * h + ascent, page.at(d));
    }
    if (scrollBar_->hasFocus()) {
        // The scroll bar draws no focus of its own; show where the keys go.
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void ElementListView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    updatePageStep();
}

void ElementListView::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) updatePageStep();
}

void ElementListView::mousePressEvent(QMouseEvent *event) {
    // A click on the list gives the keys to the scroll bar, which pages by them.
    scrollBar_->setFocus(Qt::MouseFocusReason);
    const int index = LineAt(static_cast<int>(event->position().y()));
    if (event->button() == Qt::LeftButton && index >= 0 && index < list_.ElementCount()) {
        markElement(index + 1);
        emit elementChosen(index + 1);
    }
    QWidget::mousePressEvent(event);
}

void ElementListView::markElement(int element) {
    marked_ = element >= 1 && element <= list_.ElementCount() ? element : 0;
    if (marked_ > 0) {
        const int line = marked_ - 1, top = topLine();
        if (line < top || line >= top + LinesPerPage()) scrollBar_->setValue(std::max(line - LinesPerPage() / 2, 0));
    }
    update();
}

void ElementListView::wheelEvent(QWheelEvent *event) {
    // The wheel over the list turns the list, as over its scroll bar.
    QCoreApplication::sendEvent(scrollBar_, event);
}
