// The window of the subgroup classes: the computation in the background,
// cancel and a new group, the table with its filter, the step to UG, the
// exports and the dump for the replay driver.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "graphview/graphview.h"
#include "latticewin/latticewindow.h"
#include "testkit/groups.h"

namespace {

using namespace zyk::testing;

// Pairs {1,2} to {9,10} are kept as blocks: the first generator swaps within a pair, the second
// moves the five pairs in a circle and the third exchanges the first two pairs. That gives 2^5 *
// 120 = 3840 elements, enough work for the tests that must catch a computation while it still
// runs.
std::shared_ptr<zyk::BaseGroup> wreathC2S5() {
    return MakeGroup(10, {{{1, 2}}, {{1, 3, 5, 7, 9}, {2, 4, 6, 8, 10}}, {{1, 3}, {2, 4}}});
}

// qWaitFor keeps the event loop turning while it polls, so queued signals and results from the
// background can reach the window; a blocking wait would hold them back. After 30 seconds it gives
// up and returns false, hence the QVERIFY around each call.
bool waitDone(LatticeWindow &w) {
    return QTest::qWaitFor([&] { return !w.IsComputing(); }, 30000);
}

}  // namespace

// Each test builds its own window, sets up limits, namer and spies where it needs them, calls
// SetGroup and then waits with waitDone before it reads results. Two countings meet here: class
// numbers, as in ChooseClass and the first table column, start at 1, while table rows, picture
// nodes and the entries of lattice.classes start at 0. Class number n is therefore classes[n - 1]
// and node n - 1, but a table row only matches while the filter is off.
class tst_LatticeWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function, when the windows on the stack are gone. A
    // top-level widget that outlives its test fails here instead of disturbing the next one.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void showsTheClassesOfS4() {
        LatticeWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Untergruppen von G"));
        QVERIFY(w.windowFlags() & Qt::Window);
        QSignalSpy done(&w, &LatticeWindow::computationFinished);
        w.SetGroup(Symmetric(4));
        // SetGroup returns before the lattice is known, so the state right after it is "computing"
        // and results may only be read after the wait.
        QVERIFY(w.IsComputing());
        QVERIFY(waitDone(w));
        QCOMPARE(done.count(), 1);
        QCOMPARE(w.SummaryText(), QStringLiteral("G hat 30 Untergruppen in 11 Klassen, davon 4 Normalteiler."));
        QCOMPARE(w.MessageText(), QString());
        // The window is never shown in this test, so isVisible() would be false in any case.
        // isVisibleTo asks whether the widget would appear if the window did.
        QVERIFY(!w.Progress()->isVisibleTo(&w));
        QVERIFY(!w.CancelButton()->isVisibleTo(&w));
        QAbstractItemModel *model = w.View()->model();
        QCOMPARE(model->rowCount(), 11);
        QCOMPARE(model->columnCount(), 7);
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Normalteiler"));
        // Row 10 is the last class, G itself: order 24, and normal in itself.
        QCOMPARE(model->index(10, 1).data().toInt(), 24);
        QCOMPARE(model->index(10, 3).data().toString(), QStringLiteral("ja"));

        // The model pointer fetched before stays in use, because the filter changes the rows of
        // this same model. Left are the trivial group, the Klein four-group, A(4) and S(4).
        w.OnlyNormalBox()->setChecked(true);
        QCOMPARE(model->rowCount(), 4);
        QList<int> orders;
        for (int r = 0; r < 4; ++r) orders << model->index(r, 1).data().toInt();
        QCOMPARE(orders, (QList<int>{1, 4, 12, 24}));
        // The numbers stay those of the whole list.
        QCOMPARE(model->index(3, 0).data().toInt(), 11);
    }

    void takesTheChosenClassAsUG() {
        LatticeWindow w;
        QSignalSpy take(&w, &LatticeWindow::takeSubgroup);
        QSignalSpy chosen(&w, &LatticeWindow::classChosen);
        w.SetGroup(Symmetric(4));
        QVERIFY(waitDone(w));
        QVERIFY(!w.TakeButton()->isEnabled());
        w.ChooseClass(8);
        QCOMPARE(w.SelectedClass(), 8);
        QCOMPARE(chosen.count(), 1);
        // takeFirst also removes the entry from the spy, so later counts start again from zero.
        QCOMPARE(chosen.takeFirst().at(0).toInt(), 8);
        QVERIFY(w.TakeButton()->isEnabled());
        w.TakeButton()->click();
        QCOMPARE(take.count(), 1);
        const auto gens = take.takeFirst().at(0).value<std::vector<int32_t>>();
        // The signal carries generators, not the class number; class 8 is entry 7.
        QCOMPARE(gens, w.Result()->lattice.classes[7].generators);

        // A double click takes the row's class, with the filter on as well.
        w.OnlyNormalBox()->setChecked(true);
        QCOMPARE(w.SelectedClass(), 0);  // class 8 is not normal, so it is no longer shown
        // Mouse events need a window with a real layout, otherwise visualRect gives no cell that
        // can be hit.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int row = 1;  // the Klein four-group, class number of the second normal row
        const QRect cell = w.View()->visualRect(w.View()->model()->index(row, 1));
        QTest::mouseClick(w.View()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(w.View()->viewport(), Qt::LeftButton, {}, cell.center());
        // The spy was emptied above, so this counts the click and the double click together: the
        // plain click must only select, and the double click must emit once.
        QCOMPARE(take.count(), 1);
        // With the filter on, row 1 is not classes[1]. The class has to be found through the
        // number in column 0.
        const int number = w.View()->model()->index(row, 0).data().toInt();
        QCOMPARE(take.takeFirst().at(0).value<std::vector<int32_t>>(),
                 w.Result()->lattice.classes[static_cast<size_t>(number - 1)].generators);
    }

    void cancelStopsTheComputation() {
        LatticeWindow w;
        QSignalSpy done(&w, &LatticeWindow::computationFinished);
        w.SetGroup(wreathC2S5());
        QVERIFY(w.Progress()->isVisibleTo(&w));
        QVERIFY(w.CancelButton()->isVisibleTo(&w));
        QCOMPARE(w.CancelButton()->text(), QStringLiteral("Abbrechen"));
        // No events are processed between SetGroup and this click, so the button is pressed while
        // the window still counts as computing.
        w.CancelButton()->click();
        QVERIFY(waitDone(w));
        // A cancelled computation reports its end as well, exactly once, but leaves neither a
        // partial result nor rows behind.
        QCOMPARE(done.count(), 1);
        QCOMPARE(w.SummaryText(), QStringLiteral("Die Berechnung wurde abgebrochen."));
        QCOMPARE(w.Result(), nullptr);
        QCOMPARE(w.View()->model()->rowCount(), 0);
    }

    void aNewGroupReplacesARunningComputation() {
        LatticeWindow w;
        QSignalSpy done(&w, &LatticeWindow::computationFinished);
        w.SetGroup(wreathC2S5());
        // Called while the first group is still being worked on. The summary must be that of S(3):
        // the trivial group, three conjugate subgroups of order 2, A(3) and S(3), so 6 subgroups
        // in 4 classes, 3 of them normal.
        w.SetGroup(Symmetric(3));
        QVERIFY(waitDone(w));
        QCOMPARE(w.SummaryText(), QStringLiteral("G hat 6 Untergruppen in 4 Klassen, davon 3 Normalteiler."));
        // Gives a late signal of the replaced computation time to arrive. One signal in total
        // means the first group never reports.
        QTest::qWait(50);
        QCOMPARE(done.count(), 1);
        // Taking the group away needs no wait: the window is idle and empty as soon as the call
        // returns.
        w.SetGroup(nullptr);
        QVERIFY(!w.IsComputing());
        QCOMPARE(w.SummaryText(), QStringLiteral("Es gibt noch keine Gruppe G."));
        QCOMPARE(w.View()->model()->rowCount(), 0);
    }

    void limitShowsWhatIsKnownAndWhy() {
        LatticeWindow w;
        zyk::LatticeLimits limits;
        limits.maxClasses = 500;
        w.SetLimits(limits);
        // In an abelian group each subgroup is its own class. C(2)^8 has 255 subgroups of order 2
        // and as many of index 2, which already exceeds 500, so the limit is sure to be reached.
        w.SetGroup(ElementaryAbelian2(8));
        QVERIFY(waitDone(w));
        QVERIFY(w.SummaryText().startsWith(QStringLiteral("Bisher gefunden: ")));
        QVERIFY2(
            w.MessageText().startsWith(QStringLiteral("Die Liste ist unvollst\u00e4ndig: G hat mehr als 500 Klassen")),
            qPrintable(w.MessageText()));
        QVERIFY(w.View()->model()->rowCount() > 0);
        // Unlike a cancel, reaching the limit keeps the result: the classes found so far stay in
        // the table, and complete tells that the list has a gap.
        QVERIFY(!w.Result()->lattice.complete);
    }

    void namesComeFromTheHook() {
        LatticeWindow w;
        // The hook gets the whole group and the member indices of one subgroup. An empty string
        // stands for "no name" and must leave the cell blank, as for the class of order 2 in row
        // 1.
        w.SetNamer([](const zyk::BaseGroup &G, const std::vector<int32_t> &members) -> std::string {
            if (members.size() == 1) return "1";
            if (static_cast<int32_t>(members.size()) == G.OrdG) return "S3";
            return "";
        });
        w.SetGroup(Symmetric(3));
        QVERIFY(waitDone(w));
        QAbstractItemModel *model = w.View()->model();
        QCOMPARE(model->index(0, 5).data().toString(), QStringLiteral("1"));
        QCOMPARE(model->index(1, 5).data().toString(), QString());
        QCOMPARE(model->index(3, 5).data().toString(), QStringLiteral("S3"));
    }

    void copiesAndSavesTheShownRows() {
        LatticeWindow w;
        w.SetGroup(Symmetric(4));
        QVERIFY(waitDone(w));
        w.OnlyNormalBox()->setChecked(true);
        w.CopyText();
        QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        // The header and the four normal classes: the copy follows the filter, not the whole list.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("Nr.\tOrdnung\tAnzahl\tNormalteiler\tmaximal\tName\tErzeuger"));
        w.CopyLatex();
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("\\begin{tabular}")));

        QTemporaryDir dir;
        // The file ending chooses the format. SaveTo returns the error message, so an empty string
        // means success.
        for (const char *name : {"u.csv", "u.txt", "u.tex", "u.dot"}) QCOMPARE(w.SaveTo(dir.filePath(name)), QString());
        QFile csv(dir.filePath("u.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        // Number, order, count and normal, then empty fields for maximal and name (no namer is set
        // here); the generators follow the last semicolon.
        QVERIFY(lines[4].startsWith(QStringLiteral("11;24;1;ja;;;")));
        QFile dot(dir.filePath("u.dot"));
        QVERIFY(dot.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(dot.readAll()), w.LatticeDotText());
        // An ending without a writer yields a message, and no empty file may be left on disk.
        QVERIFY(w.SaveTo(dir.filePath("u.pdf")).contains(QStringLiteral("nicht gespeichert")));
        QVERIFY(!QFile::exists(dir.filePath("u.pdf")));
    }

    void latticePageTakesThePicture() {
        LatticeWindow w;
        w.SetGroup(Symmetric(4));
        QVERIFY(waitDone(w));
        QVERIFY(qobject_cast<QVBoxLayout *>(w.LatticePage()->layout()));
        // The DOT text is the drawn graph: G's node with the label the picture shows.
        QVERIFY(w.LatticeDotText().contains(QStringLiteral("c11")));
        // The line break in the label is a real newline character inside the quotes, not a
        // backslash and an n.
        QVERIFY(w.LatticeDotText().contains(QStringLiteral("\"Nr. 11\n|H| = 24\"")));
    }

    void drawsTheLatticeAndFollowsTheTable() {
        LatticeWindow w;
        QSignalSpy taken(&w, &LatticeWindow::takeSubgroup);
        w.SetGroup(Symmetric(4));
        QVERIFY(waitDone(w));
        zyk::GraphView *view = w.LatticeView();
        QVERIFY(!view->isHidden());
        QCOMPARE(w.LatticeNoteText(), QString());
        QCOMPARE(view->picture().graph.nodes.size(), size_t{11});
        QCOMPARE(view->picture().layout.nodes.size(), size_t{11});
        QVERIFY(view->picture().toolTips[9].contains(QStringLiteral("Ordnung 12")));

        w.ChooseClass(10);
        // Class 10 is node 9: a choice made by number must reach the picture too.
        QCOMPARE(view->selected(), 9);
        QCOMPARE(view->highlighted(), QList<int>{9});
        // A click on a class the filter hides turns the filter off.
        w.OnlyNormalBox()->setChecked(true);
        // The view's signals are emitted directly in place of mouse clicks. Node 3 is class 4,
        // which is not normal and therefore filtered out at this moment.
        emit view->nodeClicked(3);
        QVERIFY(!w.OnlyNormalBox()->isChecked());
        QCOMPARE(w.SelectedClass(), 4);
        QCOMPARE(view->selected(), 3);
        emit view->nodeDoubleClicked(9);
        QCOMPARE(taken.count(), 1);
        QCOMPARE(taken[0][0].value<std::vector<int32_t>>(), w.Result()->lattice.classes[9].generators);

        QTemporaryDir dir;
        QCOMPARE(w.SaveTo(dir.filePath("v.png")), QString());
        QCOMPARE(w.SaveTo(dir.filePath("v.svg")), QString());
        QVERIFY(!QImage(dir.filePath("v.png")).isNull());
        QFile svg(dir.filePath("v.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("<svg"));
    }

    // A lattice too large to fit opens at its top, where G stands, not
    // scrolled to the middle.
    void largeLatticeOpensAtG() {
        LatticeWindow w;
        w.resize(520, 420);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The lattice page is brought to the front before the computation, so that the view has
        // its real size when the picture arrives.
        w.findChild<QTabWidget *>()->setCurrentWidget(w.LatticePage());
        w.SetGroup(Symmetric(5));
        QVERIFY(waitDone(w));
        zyk::GraphView *view = w.LatticeView();
        const auto &classes = w.Result()->lattice.classes;
        QCOMPARE(classes.back().order, 120);
        // G is the last class, hence the last node.
        const int top = static_cast<int>(classes.size()) - 1;
        // The opening zoom may be set after the computation has ended; the scroll position is only
        // meaningful once the zoom has left 1.0.
        QTRY_VERIFY(view->zoom() != 1.0);
        QVERIFY(view->verticalScrollBar()->maximum() > 0);  // it does not fit
        QVERIFY2(view->viewport()->rect().contains(view->viewportPosOf(top)),
                 qPrintable(
                     QStringLiteral("G at %1,%2").arg(view->viewportPosOf(top).x()).arg(view->viewportPosOf(top).y())));
        w.close();
    }

    void tooLargeALatticeIsNotDrawn() {
        LatticeWindow w;
        // C(2)^6 has 2825 subgroups, each its own class.
        w.SetGroup(ElementaryAbelian2(6));
        QVERIFY(waitDone(w));
        QCOMPARE(w.Result()->lattice.classes.size(), size_t{2825});
        // Only the picture is dropped at this size; the result still holds all 2825 classes.
        QVERIFY(w.LatticeView()->isHidden());
        QVERIFY2(w.LatticeNoteText().startsWith(QStringLiteral("Der Verband hat 2825 Klassen; ein Bild wird nur bis "
                                                               "zu 400 Klassen gezeichnet.")),
                 qPrintable(w.LatticeNoteText()));
        // With no picture, saving one must answer with a reason.
        QVERIFY(w.SaveTo(QDir::temp().filePath("zyk-none.png")).contains(QStringLiteral("kein Bild")));
    }
};

QTEST_MAIN(tst_LatticeWindow)
#include "tst_latticewindow.moc"
