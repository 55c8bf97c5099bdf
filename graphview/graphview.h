#pragma once
// A painted graph: handed a laid-out graph as a value, it paints nodes and
// edge curves, zooms and scrolls, shows a tooltip per node, reports clicks,
// marks nodes given from outside and exports itself as PNG, SVG or print.
#include <QAbstractScrollArea>
#include <QColor>
#include <QList>
#include <QSet>
#include <QStringList>

#include "graphlayout/graphlayout.h"

class QAction;
class QMenu;
class QPainter;
class QPrinter;

namespace zyk {

struct GraphPicture {
    graph::Graph graph;         // nodes (label, shape), edges (direction, class)
    graph::Layout layout;       // from graph::ComputeLayout(graph)
    QStringList toolTips;       // per node; a missing or empty text shows none
    QList<QColor> nodeFills;    // per node; missing or invalid: white
    QList<QColor> classColors;  // per edge class; missing: dark grey
    QStringList legend;         // per edge class: a legend line under the graph; empty: no legend
    QString title;              // the SVG's title and the print job's name
};

class GraphView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit GraphView(QWidget *parent = nullptr);

    // Nodes are named by their index in picture().graph.nodes.
    void setPicture(GraphPicture picture);
    const GraphPicture &picture() const { return picture_; }

    void setHighlighted(const QList<int> &nodes);
    QList<int> highlighted() const;
    // The node drawn as chosen (a click chooses it too); -1 for none.
    void setSelected(int node);
    int selected() const { return selected_; }

    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    // The zoom at which the whole picture fits the viewport, at most `most`.
    void zoomToFit(double most = 1.0);

    // Size of the whole picture at zoom 1: graph, margin and legend.
    QSizeF pictureSize() const;
    // The node under a viewport position, -1 if none.
    int nodeAt(QPoint viewportPos) const;
    QPoint viewportPosOf(int node) const;
    // Brings a node into view without changing the zoom.
    void ensureVisible(int node);

    // The whole picture into target, aspect kept, centred.
    void render(QPainter &painter, const QRectF &target) const;
    QImage toImage(double scale = 2.0) const;
    // The picture as a file, written whole or not at all: "" or a German
    // message for the user.
    QString writePng(const QString &path) const;
    QString writeSvg(const QString &path) const;
    bool savePng(const QString &path) const { return writePng(path).isEmpty(); }
    bool saveSvg(const QString &path) const { return writeSvg(path).isEmpty(); }
    void print(QPrinter &printer) const;

    // "Als PNG speichern …", "Als SVG speichern …", "Drucken …" (with their
    // dialogs), then the zoom actions; the context menu shows the same.
    QList<QAction *> pictureActions() const { return actions_; }

signals:
    void nodeClicked(int node);
    void nodeDoubleClicked(int node);
    void zoomChanged(double zoom);

public slots:
    void zoomIn();
    void zoomOut();
    void askSavePng();
    void askSaveSvg();
    void askPrint();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Where picture coordinates (points at zoom 1) land in the viewport.
    QPointF origin() const;
    QPointF toPicture(QPointF viewportPos) const;
    void setZoomAround(double zoom, QPointF viewportAnchor);
    void updateScrollBars();
    void paintPicture(QPainter &p) const;
    void paintLegend(QPainter &p) const;
    QPointF graphOffset() const;
    QRectF nodeRect(int node) const;
    QColor classColor(int colorClass) const;
    double legendHeight() const;
    QString suggestedName(const char *suffix) const;

    GraphPicture picture_;
    double legendWidth_ = 0;  // measured once per picture
    QSet<int> highlighted_;
    int selected_ = -1;
    double zoom_ = 1.0;
    QList<QAction *> actions_;
};

}  // namespace zyk
