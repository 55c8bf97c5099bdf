// The cycle graph and Cayley graph windows: what they show for a group,
// the notices, the worker with its cancel, choosing and marking elements,
// saving; and the dump objects of the three pictures.
#include <QJsonArray>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "pictures/cosetorder.h"
#include "pictures/cyclegraph.h"
#include "picturewin/picturejobs.h"
#include "picturewin/picturewindow.h"
#include "subgroup/subgroupgen.h"
#include "testkit/groups.h"

using namespace zyk;

namespace {

// Finds a button by its visible text, hidden ones included, so callers check isVisible()
// themselves. Gives null when there is none.
QPushButton *button(QWidget *w, const QString &text) {
    for (QPushButton *b : w->findChildren<QPushButton *>())
        if (b->text() == text) return b;
    return nullptr;
}

// Shows G and waits for the picture.
bool showAndWait(PictureWindow &w, std::shared_ptr<const BaseGroup> G) {
    // The spy has to exist before the group is set. wait() counts only signals that come after it
    // starts, so the picture must arrive through the event loop; false means that none came within
    // 30 seconds.
    QSignalSpy ready(&w, &PictureWindow::pictureReady);
    w.show();
    w.setGroup(std::move(G));
    return ready.wait(30000);
}

}  // namespace

class tst_PictureWindows : public QObject {
    Q_OBJECT

private slots:
    // The windows are top-level widgets, so one left over from a test would show up here. The
    // condition is retried, which gives pending deletions time to run.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().size() <= 1); }

    void withoutAGroupTheWindowsAskForTaskOne() {
        std::unique_ptr<PictureWindow> cycle(NewCycleGraphWindow());
        std::unique_ptr<PictureWindow> cayley(NewCayleyGraphWindow());
        QCOMPARE(cycle->windowTitle(), QStringLiteral("Zyklengraph von G"));
        QCOMPARE(cayley->windowTitle(), QStringLiteral("Cayley-Graph von G"));
        for (PictureWindow *w : {cycle.get(), cayley.get()}) {
            QVERIFY(w->notice().contains(QStringLiteral("Teil-Aufgabe 1")));
            QVERIFY(!w->busy());
            QVERIFY(w->view()->picture().layout.nodes.empty());
            // With nothing drawn, saving has to report failure and not write an empty picture.
            QVERIFY(!w->savePicture(QStringLiteral("/tmp/never.png")));
        }
    }

    void cycleGraphShowsEveryElementAndReportsChoices() {
        const auto G = testing::Symmetric(4);
        std::unique_ptr<PictureWindow> w(NewCycleGraphWindow());
        QVERIFY(showAndWait(*w, G));
        const GraphPicture &pic = w->view()->picture();
        QCOMPARE(pic.graph.nodes.size(), size_t(24));
        // One edge per step round each loop; a loop of two is one edge.
        size_t edges = 0;
        // A loop of three elements has three edges, the last leading back to the start. With two
        // elements the way there and the way back are the same line.
        for (const auto &loop : BuildCycleGraph(*G).loops) edges += loop.size() == 2 ? 1 : loop.size();
        QCOMPARE(pic.graph.edges.size(), edges);
        // Nodes count from 0 and elements from 1, so node 6 is element 7. The same shift applies
        // to the choice and the marks below.
        QCOMPARE(pic.graph.nodes[6].label, std::string("7"));
        QVERIFY(pic.toolTips[6].contains(QString::fromStdString(G->ElemHPD[7]).trimmed()));
        QVERIFY(!w->notice().contains(QStringLiteral("kaum")));

        QSignalSpy chosen(w.get(), &PictureWindow::elementChosen);
        // The click goes to the viewport at the node's position there, since that is where the
        // view receives its mouse events.
        QTest::mouseClick(w->view()->viewport(), Qt::LeftButton, {}, w->view()->viewportPosOf(6));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].toInt(), 7);
        w->markElement(12);
        QCOMPARE(w->view()->highlighted(), QList<int>{11});
        w->markElement(99);  // no such element: the mark stays
        QCOMPARE(w->view()->highlighted(), QList<int>{11});
    }

    void cayleyGraphHasOneColourAndLegendLinePerGenerator() {
        const auto G = testing::Symmetric(4);  // from ( 1 2 3 4 ) and ( 1 2 )
        std::unique_ptr<PictureWindow> w(NewCayleyGraphWindow());
        QVERIFY(showAndWait(*w, G));
        const GraphPicture &pic = w->view()->picture();
        QCOMPARE(pic.legend.size(), 2);
        QVERIFY(pic.legend[0].contains(QStringLiteral("( 1 2 3 4 )")));
        QVERIFY(pic.legend[1].contains(QStringLiteral("( 1 2 )")));
        QVERIFY(pic.legend[1].contains(QStringLiteral("Ordnung 2")));
        QVERIFY(pic.classColors[0] != pic.classColors[1]);
        int directed = 0, undirected = 0;
        for (const auto &e : pic.graph.edges) {
            // The colour class is the number of the generator: 0 for the 4-cycle, whose edges have
            // a direction, and 1 for the transposition, whose edges have none.
            QVERIFY(e.colorClass == (e.directed ? 0 : 1));
            (e.directed ? directed : undirected)++;
        }
        QCOMPARE(directed, 24);    // x -> x·g for the 4-cycle
        // A generator of order 2 leads from x to x·g and back again, so the 24 steps fall together
        // in pairs: 24 / 2 = 12.
        QCOMPARE(undirected, 12);  // one line per pair {x, x·(1 2)}
    }

    void largeGroupWaitsForTheUserAndCancelStopsAtOnce() {
        const auto G = testing::Symmetric(6);  // 720 elements
        std::unique_ptr<PictureWindow> w(NewCayleyGraphWindow());
        w->show();
        w->setGroup(G);
        QVERIFY(w->notice().contains(QStringLiteral("720")));
        QVERIFY(w->notice().contains(QStringLiteral("kaum noch zu lesen")));
        // Setting a group of this size only puts up the notice; no worker starts until the user
        // asks for it.
        QVERIFY(!w->busy());
        QPushButton *anyway = button(w.get(), QStringLiteral("Trotzdem zeichnen"));
        QVERIFY(anyway && anyway->isVisible());

        QSignalSpy ready(w.get(), &PictureWindow::pictureReady);
        QTest::mouseClick(anyway, Qt::LeftButton);
        QVERIFY(w->busy());
        QVERIFY(w->findChild<QProgressBar *>()->isVisible());
        QPushButton *cancel = button(w.get(), QStringLiteral("Abbrechen"));
        QVERIFY(cancel && cancel->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
        // Checked without returning to the event loop: cancelling takes effect in the window at
        // once, even if the worker needs longer to stop.
        QVERIFY(!w->busy());
        QCOMPARE(w->notice(), QStringLiteral("Abgebrochen."));
        QVERIFY(!w->findChild<QProgressBar *>()->isVisible());
        // What the worker still finishes is not shown.
        QVERIFY(!ready.wait(4000));
        QVERIFY(w->view()->picture().layout.nodes.empty());
    }

    void aNewGroupReplacesTheOneBeingDrawn() {
        std::unique_ptr<PictureWindow> w(NewCycleGraphWindow());
        w->show();
        w->setGroup(testing::Symmetric(5));
        // 120 elements are drawn without asking, so the first job is running when the second group
        // comes.
        QVERIFY(w->busy());
        QVERIFY(showAndWait(*w, testing::Quaternion()));
        // If the picture of the first group were still delivered, it would end the wait first and
        // there would be 120 nodes instead of 8.
        QCOMPARE(w->view()->picture().graph.nodes.size(), size_t(8));
        // A null group takes the picture away at once, with no worker to wait for.
        w->setGroup(nullptr);
        QVERIFY(w->view()->picture().layout.nodes.empty());
    }

    void savePictureWritesSvgOrPngByTheName() {
        std::unique_ptr<PictureWindow> w(NewCycleGraphWindow());
        QVERIFY(showAndWait(*w, testing::Quaternion()));
        QTemporaryDir dir;
        const QString svg = dir.filePath(QStringLiteral("q8.svg")), png = dir.filePath(QStringLiteral("q8.png"));
        QVERIFY(w->savePicture(svg));
        QVERIFY(w->savePicture(png));
        QFile s(svg);
        QVERIFY(s.open(QIODevice::ReadOnly));
        QVERIFY(s.readAll().contains("<svg"));
        // QImage is null for a file it cannot decode, so this shows that the PNG can be read and
        // not merely that it exists.
        QVERIFY(!QImage(png).isNull());
    }
};

QTEST_MAIN(tst_PictureWindows)
#include "tst_picturewin.moc"
