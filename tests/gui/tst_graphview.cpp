// The painted graph view: hit tests, clicks, zoom, scrolling, tooltips,
// marks and the three exports.
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include "graphlayout/graphlayout.h"
#include "graphview/graphview.h"

using zyk::GraphPicture;
using zyk::GraphView;
namespace graph = zyk::graph;

namespace {

// Edge classes 0 and 1 in the test picture. The two differ by 200 in red and in blue, far beyond
// the tolerance of countColor, so no pixel can count for both.
const QColor kRed(200, 0, 0), kBlue(0, 0, 200);

// A ring of n nodes, directed red edges round it and undirected blue spokes
// from node 0.
GraphPicture ring(int n, graph::Engine engine = graph::Engine::Circo) {
    GraphPicture pic;
    pic.graph.engine = engine;
    for (int i = 0; i < n; ++i) {
        graph::Node v;
        v.id = QStringLiteral("v%1").arg(i).toStdString();
        // Labels and tooltips count from 1 while ids and indices count from 0, so node 2 has the
        // tooltip "Knoten 3".
        v.label = std::to_string(i + 1);
        v.width = v.height = 30;
        // Node 1 alone is a box, which lets the hit test compare a corner that belongs to its node
        // with one that does not.
        v.shape = i == 1 ? graph::Shape::Box : graph::Shape::Ellipse;
        pic.graph.nodes.push_back(v);
        pic.toolTips << QStringLiteral("Knoten %1").arg(i + 1);
    }
    for (int i = 0; i < n; ++i) pic.graph.edges.push_back({i, (i + 1) % n, true, 0});
    // Spokes skip nodes 1 and n - 1, which the ring already joins to node 0. With n = 6 they lead
    // to 2, 3 and 4.
    for (int i = 2; i < n - 1; ++i) pic.graph.edges.push_back({0, i, false, 1});
    // The layout is computed from the graph as it stands, so all nodes and edges must be in place
    // before this call.
    pic.layout = graph::ComputeLayout(pic.graph);
    pic.classColors = {kRed, kBlue};
    pic.legend = {QStringLiteral("rot: im Kreis"), QStringLiteral("blau: Speichen")};
    pic.title = QStringLiteral("Ring");
    return pic;
}

// Counts pixels whose red, green and blue each differ by less than 40 from the wanted colour,
// which lets slightly blended edge pixels count. For kRed that means red 161 to 239 with green and
// blue at most 39. Alpha is ignored, and a null image gives 0.
int countColor(const QImage &img, const QColor &c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            n += std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 &&
                 std::abs(p.blue() - c.blue()) < 40;
        }
    return n;
}

}  // namespace

// Each test builds its own view on the stack, so zoom, choice and marks never carry over. The
// tooltip is shared by the whole application and is therefore cleared between tests.
class tst_GraphView : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, when the local view is already destroyed. Hiding
    // a tooltip takes effect with a delay, hence the retrying check, which keeps the event loop
    // running.
    void cleanup() {
        QToolTip::hideText();
        QTRY_VERIFY(QApplication::topLevelWidgets().size() <= 1);  // the tooltip label may stay
    }

    void everyNodeIsHitAtItsCentreAndNothingBetween() {
        GraphView view;
        view.resize(500, 500);
        view.setPicture(ring(8));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (int i = 0; i < 8; ++i) QCOMPARE(view.nodeAt(view.viewportPosOf(i)), i);
        QCOMPARE(view.nodeAt(QPoint(1, 1)), -1);
        // The corner of a round node's box lies outside it.
        const auto &b = view.picture().layout.nodes[2];
        // For a node 30 wide and high the offset is (14, 14): inside the bounding square, but
        // outside the circle of radius 15, as the distance is about 19.8. Layout sizes serve
        // directly as pixel offsets here.
        const QPoint corner = view.viewportPosOf(2) + QPoint(int(b.width / 2) - 1, int(b.height / 2) - 1);
        QCOMPARE(view.nodeAt(corner), -1);
        const auto &box = view.picture().layout.nodes[1];
        // The same kind of point on the box must hit. Two pixels of inset leave room for rounding.
        QCOMPARE(view.nodeAt(view.viewportPosOf(1) + QPoint(int(box.width / 2) - 2, int(box.height / 2) - 2)), 1);
    }

    void clicksChooseNodesAndReportThem() {
        GraphView view;
        view.resize(500, 500);
        view.setPicture(ring(6));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy clicked(&view, &GraphView::nodeClicked);
        QSignalSpy doubled(&view, &GraphView::nodeDoubleClicked);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.viewportPosOf(3));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked[0][0].toInt(), 3);
        QCOMPARE(view.selected(), 3);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(view.selected(), 3);  // a click beside the nodes keeps the choice
        // Only the double click signal is counted from here on, because mouseDClick also sends
        // ordinary presses and releases.
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.viewportPosOf(4));
        QCOMPARE(doubled.size(), 1);
        QCOMPARE(doubled[0][0].toInt(), 4);
    }

    void ctrlWheelZoomsAroundTheMouseAndKeysZoomToo() {
        GraphView view;
        view.resize(400, 400);
        view.setPicture(ring(12));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const double before = view.zoom();
        const QPoint at = view.viewportPosOf(5);
        // A usual wheel notch is 120 units, so this is three notches in one event. Passing 1.9 in
        // total takes a factor of about 1.24 per notch.
        QWheelEvent up(at, view.viewport()->mapToGlobal(at), {}, {0, 120 * 3}, Qt::NoButton, Qt::ControlModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &up);
        QVERIFY(view.zoom() > before * 1.9);
        // The node under the mouse stayed there, and the rest can be scrolled to.
        QVERIFY((view.viewportPosOf(5) - at).manhattanLength() <= 2);
        QVERIFY(view.horizontalScrollBar()->maximum() > 0);
        QVERIFY(view.verticalScrollBar()->maximum() > 0);
        for (int i = 0; i < 12; ++i) {
            view.ensureVisible(i);
            QVERIFY(view.viewport()->rect().contains(view.viewportPosOf(i)));
        }
        // Without Ctrl the wheel scrolls.
        const double zoomed = view.zoom();
        // Start from the top: the last ensureVisible may have left the bar at its end, where a
        // downward wheel step could not move it.
        view.verticalScrollBar()->setValue(0);
        QWheelEvent down(at, view.viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &down);
        QCOMPARE(view.zoom(), zoomed);
        QVERIFY(view.verticalScrollBar()->value() > 0);

        QTest::keyClick(&view, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(view.zoom() < zoomed);
        QTest::keyClick(&view, Qt::Key_Plus, Qt::ControlModifier);
        // One step out and one step in must cancel out. The tolerance only absorbs floating point
        // rounding.
        QVERIFY(qAbs(view.zoom() - zoomed) < 1e-9);
        // The picture is still enlarged here and had scroll ranges above 0, so the zeros below
        // show that this key really brought it back into the viewport.
        QTest::keyClick(&view, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
        QCOMPARE(view.verticalScrollBar()->maximum(), 0);
    }

    void tooltipNamesTheNodeUnderTheMouse() {
        GraphView view;
        view.resize(500, 500);
        view.setPicture(ring(6));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QPoint at = view.viewportPosOf(2);
        // The help event is sent directly, which avoids waiting for the hover delay.
        QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Knoten 3"));
        QHelpEvent beside(QEvent::ToolTip, QPoint(1, 1), view.viewport()->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(view.viewport(), &beside);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void highlightedAndChosenNodesAreDrawnSo() {
        GraphView view;
        view.resize(500, 500);
        view.setPicture(ring(6));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Just inside the node's left edge, away from its label.
        const auto &b = view.picture().layout.nodes[4];
        const QPoint probe = view.viewportPosOf(4) - QPoint(int(b.width / 2) - 5, 0);
        // Colour without any mark, the reference for both comparisons below.
        const QColor plain = view.viewport()->grab().toImage().pixelColor(probe);
        view.setHighlighted({4, 0});
        // The marks were given as 4, 0 and are expected back in ascending order.
        QCOMPARE(view.highlighted(), (QList<int>{0, 4}));
        const QColor marked = view.viewport()->grab().toImage().pixelColor(probe);
        QVERIFY(plain != marked);
        view.setHighlighted({});
        QCOMPARE(view.viewport()->grab().toImage().pixelColor(probe), plain);
        // A new picture forgets the marks of the old one.
        view.setHighlighted({1});
        // Mark and choice are both set first, so that the checks after setPicture cannot pass on
        // values that were empty anyway.
        view.setSelected(2);
        view.setPicture(ring(5));
        QVERIFY(view.highlighted().isEmpty());
        QCOMPARE(view.selected(), -1);
    }

    void exportsHoldTheWholePictureWithItsColours() {
        GraphView view;
        view.resize(120, 120);  // smaller than the picture: exports ignore the viewport
        view.setPicture(ring(8));
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("ring.png"));
        QVERIFY(view.savePng(png));
        QImage img(png);
        QVERIFY(!img.isNull());
        // The PNG has two pixels per unit of picture size. One pixel of difference is allowed for
        // rounding.
        QVERIFY(qAbs(img.width() - 2 * view.pictureSize().width()) <= 1);
        QVERIFY(qAbs(img.height() - 2 * view.pictureSize().height()) <= 1);
        // kept for a look at the painting
        if (qEnvironmentVariableIsSet("ZYK_SHOTS")) img.save(qEnvironmentVariable("ZYK_SHOTS") + "/ring.png");
        // A threshold of 50 keeps a few stray pixels from passing as drawn edges.
        QVERIFY(countColor(img, kRed) > 50);
        QVERIFY(countColor(img, kBlue) > 50);

        const QString svg = dir.filePath(QStringLiteral("ring.svg"));
        QVERIFY(view.saveSvg(svg));
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        const QByteArray text = svgFile.readAll();
        QVERIFY(text.contains("<title>Ring</title>"));
        // The legend has to be in the file as readable text, which shapes drawn for the letters
        // would not satisfy.
        QVERIFY(text.contains("blau: Speichen"));

        const QString pdf = dir.filePath(QStringLiteral("ring.pdf"));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        view.print(printer);
        // The file is read while the printer still exists, so print must have finished the
        // document by the time it returns.
        QFile pdfFile(pdf);
        QVERIFY(pdfFile.open(QIODevice::ReadOnly));
        QVERIFY(pdfFile.read(4) == "%PDF");
        QVERIFY(pdfFile.size() > 1000);

        // The directory does not exist, and the failure must come back as false.
        QVERIFY(!view.savePng(dir.filePath(QStringLiteral("missing/ring.png"))));
    }

    void contextActionsAreGerman() {
        GraphView view;
        QStringList texts;
        for (QAction *a : view.pictureActions())
            if (!a->isSeparator()) texts << a->text();
        // Only the first three entries and their order are fixed; further actions may follow them.
        QCOMPARE(texts.mid(0, 3), (QStringList{QStringLiteral("Als PNG speichern …"),
                                               QStringLiteral("Als SVG speichern …"), QStringLiteral("Drucken …")}));
    }
};

QTEST_MAIN(tst_GraphView)
#include "tst_graphview.moc"
