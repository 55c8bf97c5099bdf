/*
 * Shows a laid-out graph in a scrollable, zoomable viewport and writes the same painting to PNG,
 * SVG or a printer. setPicture stores the value that painting, hit tests and tooltips read. Three
 * coordinate systems meet here: layout points, picture points (layout shifted by graphOffset, with
 * margin and legend around it) and viewport pixels, reached through zoom_ and origin(). Screen and
 * exports share paintPicture, so highlights and selection appear in exported files too, whereas
 * zoom and scroll position do not. A change of picture, zoom or viewport size must be followed by
 * updateScrollBars, because origin() reads the scroll bars.
 */
#include "graphview/graphview.h"

#include <QAction>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSvgGenerator>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/qt/savefile.h"

namespace zyk {

namespace {

// Margin and legend sizes are in picture units, so they grow and shrink with the zoom like the
// graph itself.
constexpr double kMargin = 16;
constexpr double kLegendGap = 14;
constexpr double kLegendLine = 20;
constexpr double kLegendSample = 44;
constexpr double kMinZoom = 0.05;
constexpr double kMaxZoom = 8;
constexpr double kZoomStep = 1.25;
// Longest side of an exported image in pixels; toImage lowers its scale to stay near this.
constexpr int kMaxImageSide = 16000;

const QColor kDefaultEdge(90, 90, 90);
const QColor kNodeBorder(60, 60, 60);
const QColor kHighlightFill(255, 213, 79);
const QColor kSelectedBorder(21, 101, 192);

QPointF qp(graph::Point p) { return {p.x, p.y}; }

// Clamped to at least 1 because Qt rejects a pixel size of zero or less, which a very flat node
// could otherwise produce.
QFont pixelFont(const QFont &base, double pixels) {
    QFont f = base;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return f;
}

// Fills a triangle from base, where the curve stops, to tip. The half width is 0.4 of the length,
// capped at 4.5: a length of 10 gives 4, a length of 20 gives 4.5.
void paintArrow(QPainter &p, QPointF base, QPointF tip, const QColor &color) {
    const QPointF d = tip - base;
    const double len = std::hypot(d.x(), d.y());
    // Base and tip practically coincide: there is no direction to draw, and the division below
    // would blow up.
    if (len < 0.01) return;
    // Unit vector at right angles to the arrow, used to spread the two base corners.
    const QPointF n(-d.y() / len, d.x() / len);
    const double half = std::min(len * 0.4, 4.5);
    const QPointF corners[3] = {tip, base + n * half, base - n * half};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(corners, 3);
    p.restore();
}

}  // namespace

GraphView::GraphView(QWidget *parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    // paintEvent draws only the picture and relies on the viewport having been filled with the
    // background beforehand.
    viewport()->setAutoFillBackground(true);
    viewport()->setMouseTracking(true);
    // Each action has the view as parent and is kept in actions_ in the order of the calls, which
    // is the order the context menu shows.
    auto add = [this](const QString &text, auto slot) {
        auto *a = new QAction(text, this);
        connect(a, &QAction::triggered, this, slot);
        actions_.append(a);
    };
    add(QStringLiteral("Als PNG speichern …"), &GraphView::askSavePng);
    add(QStringLiteral("Als SVG speichern …"), &GraphView::askSaveSvg);
    add(QStringLiteral("Drucken …"), &GraphView::askPrint);
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    actions_.append(separator);
    // The text after the tab is only displayed as a shortcut; the keys themselves are handled in
    // keyPressEvent.
    add(QStringLiteral("Vergrößern\tStrg++"), &GraphView::zoomIn);
    add(QStringLiteral("Verkleinern\tStrg+-"), &GraphView::zoomOut);
    // The lambda drops the signal's checked flag, which a direct connection would pass on as the
    // zoom limit.
    add(QStringLiteral("Ganz zeigen\tStrg+0"), [this] { zoomToFit(); });
}

// Highlights and selection are node indices of the old picture, so they are dropped. The zoom
// stays, and the scroll position stays as far as the new ranges allow.
void GraphView::setPicture(GraphPicture picture) {
    picture_ = std::move(picture);
    legendWidth_ = 0;
    const QFontMetricsF fm(pixelFont(font(), 12));
    for (const QString &line : picture_.legend)
        legendWidth_ = std::max(legendWidth_, kLegendSample + 10 + fm.horizontalAdvance(line));
    highlighted_.clear();
    selected_ = -1;
    updateScrollBars();
    viewport()->update();
}

// Indices are not checked here: painting only asks whether a node it draws is in the set, so one
// out of range marks nothing, though highlighted() still returns it.
void GraphView::setHighlighted(const QList<int> &nodes) {
    highlighted_ = QSet<int>(nodes.begin(), nodes.end());
    viewport()->update();
}

QList<int> GraphView::highlighted() const {
    QList<int> out = highlighted_.values();
    // QSet has no defined order; sorting makes the result predictable.
    std::sort(out.begin(), out.end());
    return out;
}

// An index outside the layout clears the selection. No signal is emitted; nodeClicked comes from
// the mouse handler alone.
void GraphView::setSelected(int node) {
    selected_ = node >= 0 && node < static_cast<int>(picture_.layout.nodes.size()) ? node : -1;
    viewport()->update();
}

double GraphView::legendHeight() const {
    return picture_.legend.isEmpty() ? 0 : kLegendGap + kLegendLine * static_cast<double>(picture_.legend.size());
}

// Legend lines are measured in the 12 pixel font that paintLegend uses, so the two must change
// together. A 200 by 100 layout with two short legend lines gives 232 by 186: 100 + (14 + 2 * 20)
// + 2 * 16 in height.
QSizeF GraphView::pictureSize() const {
    double width = picture_.layout.width;
    const QFontMetricsF fm(pixelFont(font(), 12));
    for (const QString &line : picture_.legend)
        width = std::max(width, kLegendSample + 10 + fm.horizontalAdvance(line));
    return {width + 2 * kMargin, picture_.layout.height + legendHeight() + 2 * kMargin};
}

// Decided per axis: a picture smaller than the viewport is centred, a larger one is shifted by its
// scroll bar. In a viewport 800 wide, a scaled width of 500 gives 150, while 1200 scrolled to 300
// gives -300.
QPointF GraphView::origin() const {
    const QSizeF scaled = pictureSize() * zoom_;
    const QSize vp = viewport()->size();
    const double x = scaled.width() < vp.width() ? (vp.width() - scaled.width()) / 2 : -horizontalScrollBar()->value();
    const double y =
        scaled.height() < vp.height() ? (vp.height() - scaled.height()) / 2 : -verticalScrollBar()->value();
    return {x, y};
}

// Exact inverse of the transform in paintEvent; hit tests are right only while the two agree.
QPointF GraphView::toPicture(QPointF viewportPos) const { return (viewportPos - origin()) / zoom_; }

QPointF GraphView::graphOffset() const {
    // A legend wider than the graph leaves the graph centred above it.
    return {kMargin + std::max(0.0, (pictureSize().width() - 2 * kMargin - picture_.layout.width) / 2), kMargin};
}

// Result is in picture coordinates at zoom 1. The index is not checked, so callers must pass a
// valid one.
QRectF GraphView::nodeRect(int node) const {
    const graph::NodeBox &b = picture_.layout.nodes[static_cast<size_t>(node)];
    const QPointF at = graphOffset();
    return {at.x() + b.center.x - b.width / 2, at.y() + b.center.y - b.height / 2, b.width, b.height};
}

// Expects a graph node for each layout node, since the shape is looked up by the same index.
int GraphView::nodeAt(QPoint viewportPos) const {
    const QPointF p = toPicture(viewportPos);
    // Last painted is on top: search backwards.
    for (int i = static_cast<int>(picture_.layout.nodes.size()) - 1; i >= 0; --i) {
        const QRectF r = nodeRect(i);
        if (!r.contains(p)) continue;
        if (picture_.graph.nodes[static_cast<size_t>(i)].shape == graph::Shape::Box) return i;
        // Distances are scaled so that the ellipse becomes a unit circle. In a 36 by 36 node, a
        // point 14.4 right of and 14.4 below the centre gives 0.64 + 0.64 = 1.28 and misses,
        // although it lies inside the rectangle.
        const double dx = (p.x() - r.center().x()) / (r.width() / 2);
        const double dy = (p.y() - r.center().y()) / (r.height() / 2);
        if (dx * dx + dy * dy <= 1) return i;
    }
    return -1;
}

QPoint GraphView::viewportPosOf(int node) const { return (origin() + nodeRect(node).center() * zoom_).toPoint(); }

void GraphView::ensureVisible(int node) {
    if (node < 0 || node >= static_cast<int>(picture_.layout.nodes.size())) return;
    // Scaled distance from the picture's top left corner, which is the same scale the scroll bars
    // count in.
    const QPointF c = nodeRect(node).center() * zoom_;
    const QSize vp = viewport()->size();
    // Keeps up to 60 pixels around the node's centre visible, less in a small viewport. At 900
    // with a page of 600 and a value of 100, 960 exceeds 700, so the bar moves to 360. The bar
    // clamps values outside its range, so a picture that fits does not move.
    auto bring = [](QScrollBar *bar, double at, int page) {
        const double margin = std::min(60.0, page / 3.0);
        if (at - margin < bar->value()) bar->setValue(static_cast<int>(at - margin));
        if (at + margin > bar->value() + page) bar->setValue(static_cast<int>(at + margin - page));
    };
    bring(horizontalScrollBar(), c.x(), vp.width());
    bring(verticalScrollBar(), c.y(), vp.height());
}

// A missing or invalid entry falls back to dark grey, so legend samples and edges of the same
// class match in any case.
QColor GraphView::classColor(int colorClass) const {
    if (colorClass >= 0 && colorClass < picture_.classColors.size() && picture_.classColors[colorClass].isValid())
        return picture_.classColors[colorClass];
    return kDefaultEdge;
}

// Paints in picture coordinates; the caller sets up zoom and position first. Edges come before
// nodes so that the nodes cover them.
void GraphView::paintPicture(QPainter &p) const {
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF offset = graphOffset();
    p.translate(offset);
    const auto &layout = picture_.layout;
    const auto &edges = picture_.graph.edges;
    for (size_t i = 0; i < layout.edges.size() && i < edges.size(); ++i) {
        const graph::EdgeCurve &c = layout.edges[i];
        // A curve needs a start and three more points; anything shorter is skipped along with its
        // arrowheads.
        if (c.points.size() < 4) continue;
        const QColor color = classColor(edges[i].colorClass);
        QPainterPath path(qp(c.points[0]));
        // Each piece takes three points and continues from the previous end: with 7 points, k is 1
        // and then 4.
        for (size_t k = 1; k + 2 < c.points.size(); k += 3)
            path.cubicTo(qp(c.points[k]), qp(c.points[k + 1]), qp(c.points[k + 2]));
        p.setPen(QPen(color, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        if (c.arrowAtEnd) paintArrow(p, qp(c.points.back()), qp(*c.arrowAtEnd), color);
        if (c.arrowAtStart) paintArrow(p, qp(c.points.front()), qp(*c.arrowAtStart), color);
    }
    for (size_t i = 0; i < layout.nodes.size() && i < picture_.graph.nodes.size(); ++i) {
        const int n = static_cast<int>(i);
        // nodeRect already contains the offset the painter was moved by, so it is taken out again.
        const QRectF r = nodeRect(n).translated(-offset);
        const graph::Node &node = picture_.graph.nodes[i];
        QColor fill = Qt::white;
        if (n < picture_.nodeFills.size() && picture_.nodeFills[n].isValid()) fill = picture_.nodeFills[n];
        // A highlight outranks the node's own fill, while the selection changes only the border,
        // so a node can show both.
        if (highlighted_.contains(n)) fill = kHighlightFill;
        p.setBrush(fill);
        p.setPen(n == selected_ ? QPen(kSelectedBorder, 3) : QPen(kNodeBorder, highlighted_.contains(n) ? 2 : 1));
        if (node.shape == graph::Shape::Box) {
            p.drawRect(r);
        } else {
            p.drawEllipse(r);
        }
        p.setPen(Qt::black);
        // Text shrinks with flat nodes: a height of 36 gives 12 pixels, a height of 16 gives 8.
        p.setFont(pixelFont(font(), std::min(12.0, r.height() * 0.5)));
        p.drawText(r, Qt::AlignCenter, QString::fromStdString(node.label));
    }
    p.translate(-offset);
    paintLegend(p);
}

void GraphView::paintLegend(QPainter &p) const {
    if (picture_.legend.isEmpty()) return;
    // Starts where pictureSize reserves the legend's room; both use the same margin, gap and line
    // height.
    double y = kMargin + picture_.layout.height + kLegendGap;
    p.setFont(pixelFont(font(), 12));
    // The position of a legend line is the edge class it describes.
    for (int c = 0; c < picture_.legend.size(); ++c) {
        const QColor color = classColor(c);
        const double mid = y + kLegendLine / 2;
        p.setPen(QPen(color, 2));
        p.drawLine(QPointF(kMargin, mid), QPointF(kMargin + kLegendSample - 8, mid));
        // A class whose edges are directed shows an arrowhead in its sample.
        bool directed = false;
        for (const graph::Edge &e : picture_.graph.edges)
            if (e.colorClass == c && e.directed) directed = true;
        if (directed)
            paintArrow(p, QPointF(kMargin + kLegendSample - 16, mid), QPointF(kMargin + kLegendSample - 6, mid), color);
        p.setPen(Qt::black);
        p.drawText(QRectF(kMargin + kLegendSample + 4, y, 4000, kLegendLine), Qt::AlignLeft | Qt::AlignVCenter,
                   picture_.legend[c]);
        y += kLegendLine;
    }
}

void GraphView::paintEvent(QPaintEvent *) {
    QPainter p(viewport());
    // Translate before scale, so that a picture point p lands at origin() + p * zoom_.
    p.translate(origin());
    p.scale(zoom_, zoom_);
    paintPicture(p);
}

void GraphView::render(QPainter &painter, const QRectF &target) const {
    const QSizeF size = pictureSize();
    if (size.isEmpty()) return;
    // The smaller ratio keeps the aspect. A 200 by 100 picture in a 400 by 400 target is doubled
    // and starts at (0, 100).
    const double s = std::min(target.width() / size.width(), target.height() / size.height());
    painter.save();
    painter.translate(target.center() - QPointF(size.width(), size.height()) * s / 2);
    painter.scale(s, s);
    paintPicture(painter);
    painter.restore();
}

QImage GraphView::toImage(double scale) const {
    const QSizeF size = pictureSize();
    const double side = std::max(size.width(), size.height()) * scale;
    // A longest side of 10000 at scale 2 would be 20000 pixels, so the scale drops to 1.6.
    if (side > kMaxImageSide) scale *= kMaxImageSide / side;
    QImage image(std::max(1, static_cast<int>(std::ceil(size.width() * scale))),
                 std::max(1, static_cast<int>(std::ceil(size.height() * scale))), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and paintPicture draws no background.
    image.fill(Qt::white);
    QPainter p(&image);
    render(p, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

QString GraphView::writePng(const QString &path) const {
    const QImage image = toImage();
    return SaveAtomically(path, [&image](QIODevice &file) { return image.save(&file, "PNG"); });
}

QString GraphView::writeSvg(const QString &path) const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QSizeF size = pictureSize();
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), size));
        svg.setTitle(picture_.title);
        QPainter p(&svg);
        paintPicture(p);
    }
    return SaveAtomically(path, [&buffer](QIODevice &file) { return file.write(buffer.data()) == buffer.size(); });
}

void GraphView::print(QPrinter &printer) const {
    // Set before the painter exists, since creating it starts the print job.
    printer.setDocName(picture_.title);
    QPainter p(&printer);
    // The target starts at (0, 0) because the painter's origin is by default the corner of the
    // printable area, not of the paper.
    render(p, QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()));
}

QString GraphView::suggestedName(const char *suffix) const {
    QString name = picture_.title.isEmpty() ? QStringLiteral("Graph") : picture_.title;
    // Each run of other characters becomes one underscore: "Plan A/B (2)" turns into
    // "Plan_A_B_(2)".
    name.replace(QRegularExpression(QStringLiteral("[^\\w()-]+")), QStringLiteral("_"));
    const QString dir = QSettings().value(QStringLiteral("graphview/lastDir"), QDir::homePath()).toString();
    return QDir(dir).filePath(name + QLatin1String(suffix));
}

void GraphView::askSavePng() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Als PNG speichern"), suggestedName(".png"),
                                                      QStringLiteral("PNG-Bild (*.png)"));
    if (path.isEmpty()) return;
    // Remembered before writing, so the folder is offered again even if saving fails.
    QSettings().setValue(QStringLiteral("graphview/lastDir"), QFileInfo(path).absolutePath());
    const QString message = writePng(path);
    if (!message.isEmpty()) QMessageBox::warning(this, QStringLiteral("Speichern"), message);
}

void GraphView::askSaveSvg() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Als SVG speichern"), suggestedName(".svg"),
                                                      QStringLiteral("SVG-Grafik (*.svg)"));
    if (path.isEmpty()) return;
    QSettings().setValue(QStringLiteral("graphview/lastDir"), QFileInfo(path).absolutePath());
    const QString message = writeSvg(path);
    if (!message.isEmpty()) QMessageBox::warning(this, QStringLiteral("Speichern"), message);
}

void GraphView::askPrint() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (dialog.exec() == QDialog::Accepted) print(printer);
}

void GraphView::setZoom(double zoom) {
    setZoomAround(zoom, QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
}

// Zooms while holding the picture point under anchor in place, as far as the scroll ranges allow;
// an axis that fits the viewport is centred instead.
void GraphView::setZoomAround(double zoom, QPointF anchor) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    // Compared after clamping, so zooming further at a limit neither repaints nor emits
    // zoomChanged.
    if (zoom == zoom_) return;
    // The picture point under the anchor stays under it.
    const QPointF fixed = toPicture(anchor);
    zoom_ = zoom;
    // The new ranges must be in place first, or the bars would clamp the values set below to the
    // old ones.
    updateScrollBars();
    // How far the point has drifted. Scrolled to 100 with the anchor at 200, the fixed point is
    // 300; at zoom 2 it lands 300 too far right, so the bar goes to 400.
    const QPointF moved = origin() + fixed * zoom_ - anchor;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + static_cast<int>(std::lround(moved.x())));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + static_cast<int>(std::lround(moved.y())));
    viewport()->update();
    emit zoomChanged(zoom_);
}

void GraphView::zoomIn() { setZoom(zoom_ * kZoomStep); }
void GraphView::zoomOut() { setZoom(zoom_ / kZoomStep); }

// Takes the tightest of the limit and both ratios: 1600 by 500 in an 800 by 600 viewport gives
// 0.5. setZoom still applies kMinZoom, so a huge picture may remain larger than the viewport.
void GraphView::zoomToFit(double most) {
    const QSizeF size = pictureSize();
    if (size.isEmpty()) return;
    const QSize vp = viewport()->size();
    setZoom(std::min({most, vp.width() / size.width(), vp.height() / size.height()}));
}

void GraphView::updateScrollBars() {
    const QSizeF scaled = pictureSize() * zoom_;
    const QSize vp = viewport()->size();
    // Rounded up so that the last partial pixel can be reached; a picture that fits gets the range
    // 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(scaled.width())) - vp.width()));
    verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(scaled.height())) - vp.height()));
    horizontalScrollBar()->setPageStep(vp.width());
    verticalScrollBar()->setPageStep(vp.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void GraphView::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// The deltas are not needed, since the repaint reads the new position from the bars through
// origin().
void GraphView::scrollContentsBy(int, int) { viewport()->update(); }

void GraphView::wheelEvent(QWheelEvent *event) {
    if (event->modifiers() & Qt::ControlModifier) {
        const int steps = event->angleDelta().y();
        // A usual wheel notch reports 120, which is one zoom step; finer devices zoom by
        // fractions, so 30 gives about 1.06. The point under the pointer stays put.
        if (steps != 0) setZoomAround(zoom_ * std::pow(kZoomStep, steps / 120.0), event->position());
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void GraphView::keyPressEvent(QKeyEvent *event) {
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Plus:
        // On layouts where plus is the shifted equals key, this lets Ctrl zoom in without Shift.
        case Qt::Key_Equal: zoomIn(); return;
        case Qt::Key_Minus: zoomOut(); return;
        case Qt::Key_0: zoomToFit(); return;
        default: break;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void GraphView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    const int node = nodeAt(event->position().toPoint());
    // A click beside the nodes leaves the selection as it is.
    if (node < 0) return;
    // Selected before the signal, so a receiver already sees the node in selected().
    setSelected(node);
    emit nodeClicked(node);
}

void GraphView::mouseDoubleClickEvent(QMouseEvent *event) {
    // The first press of a double click has already gone through mousePressEvent, so the node is
    // selected and nodeClicked was emitted before this.
    if (event->button() != Qt::LeftButton) return;
    const int node = nodeAt(event->position().toPoint());
    if (node >= 0) emit nodeDoubleClicked(node);
}

void GraphView::contextMenuEvent(QContextMenuEvent *event) {
    QMenu menu(this);
    // The menu only borrows the actions; they belong to the view and outlive it.
    menu.addActions(actions_);
    menu.exec(event->globalPos());
}

bool GraphView::viewportEvent(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int node = nodeAt(help->pos());
        // The order of the checks matters: node is -1 over empty space, and the tooltip list may
        // be shorter than the node list.
        const QString text = node >= 0 && node < picture_.toolTips.size() ? picture_.toolTips[node] : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            const QRectF r = nodeRect(node);
            // Node rectangle in viewport pixels; Qt hides the tooltip once the pointer leaves it,
            // so moving to another node can bring up that node's text.
            const QRectF onScreen(origin() + r.topLeft() * zoom_, r.size() * zoom_);
            QToolTip::showText(help->globalPos(), text, viewport(), onScreen.toAlignedRect());
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace zyk
