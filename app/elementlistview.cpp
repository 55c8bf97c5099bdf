#include "app/elementlistview.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

ElementListView::ElementListView(QScrollBar *scrollBar, QWidget *parent)
    : QWidget(parent), scrollBar_(scrollBar) {
    setAttribute(Qt::WA_NoMousePropagation);  // a click here is not a click on the background
}

int ElementListView::LineHeight() const {
    const double h = std::nearbyint(fontMetrics().height() * 1.3);
    return h < 1 ? 1 : static_cast<int>(h);  // a font without height must not divide by zero
}

int ElementListView::LinesPerPage() const { return height() / LineHeight(); }

void ElementListView::updatePageStep() {
    scrollBar_->setPageStep(std::max(LinesPerPage() - 1, 0));
}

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

void ElementListView::paintEvent(QPaintEvent *event) {
    if (!bound_) return;
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.setPen(palette().color(QPalette::WindowText));
    const int h = LineHeight();
    const QStringList page = PageLines();
    const int ascent = fontMetrics().ascent();
    for (int d = 0; d < page.size(); ++d) painter.drawText(10, 10 + d * h + ascent, page.at(d));
}

void ElementListView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    updatePageStep();
}
