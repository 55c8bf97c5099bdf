#include "app/elementlistview.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kMargin = 10;  // left margin and top of line 0
}

ElementListView::ElementListView(QScrollBar *scrollBar, QWidget *parent) : QWidget(parent), scrollBar_(scrollBar) {
    setAttribute(Qt::WA_NoMousePropagation);  // a click here is not a click on the background
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (old == scrollBar_ || now == scrollBar_) update();
    });
}

// The focus may move while the list is torn down, when this is no list any more.
ElementListView::~ElementListView() { disconnect(focusWatch_); }

int ElementListView::textHeight() const {
    // Ascent and descent each taken up, as the original platform measures
    // them: the text's whole height, which no glyph passes.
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

void ElementListView::updatePageStep() { scrollBar_->setPageStep(std::max(LinesPerPage() - 1, 0)); }

void ElementListView::Fill(QStringList lines) {
    {
        // Moving the range or position must not repaint a half-built list.
        const QSignalBlocker blocker(scrollBar_);
        lines_ = std::move(lines);
        listCount_ = static_cast<int>(lines_.size()) - 1;
        scrollBar_->setMaximum(std::max(listCount_, 0));
        scrollBar_->setValue(0);
    }
    bound_ = true;
    updatePageStep();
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
    for (int d = 0; d <= LinesPerPage() && top + d < lines_.size(); ++d) page << lines_.at(top + d);
    return page;
}

int ElementListView::PageLineIndex(int d) const {
    if (!bound_ || d < 0 || d > LinesPerPage()) return -1;
    const int index = topLine() + d;
    return index < lines_.size() ? index : -1;
}

int ElementListView::LineAt(int y) const { return y < 10 ? -1 : PageLineIndex((y - 10) / LineHeight()); }

int ElementListView::FullLines() const {
    if (!bound_) return 0;
    return std::min(LinesPerPage(), static_cast<int>(lines_.size()) - topLine());
}

void ElementListView::paintEvent(QPaintEvent *event) {
    if (!bound_) return;
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.setPen(palette().color(QPalette::WindowText));
    const int h = LineHeight();
    const QStringList page = PageLines();
    const int ascent = fontMetrics().ascent();
    for (int d = 0; d < page.size(); ++d) painter.drawText(kMargin, kMargin + d * h + ascent, page.at(d));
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
    QWidget::mousePressEvent(event);
}

void ElementListView::wheelEvent(QWheelEvent *event) {
    // The wheel over the list turns the list, as over its scroll bar.
    QCoreApplication::sendEvent(scrollBar_, event);
}
