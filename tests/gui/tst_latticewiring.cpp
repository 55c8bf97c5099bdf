// The window of the subgroup classes in the program: its menu entry, the
// group it follows (an open window at once, a hidden one when opened again)
// and a class taken into task 3.
#include <QAction>
#include <QMenu>
#include <QtTest>
#include <algorithm>

#include "app/tform1.h"
#include "desk/desk.h"
#include "desk/latticewiring.h"
#include "graphview/graphview.h"
#include "latticewin/latticewindow.h"
#include "testkit/fakes.h"

namespace {

bool waitDone(const LatticeWindow &w) {
    return QTest::qWaitFor([&] { return !w.IsComputing(); }, 30000);
}

size_t classCount(const LatticeWindow &w) { return w.Result() ? w.Result()->lattice.classes.size() : 0; }

}  // namespace

class tst_LatticeWiring : public QObject {
    Q_OBJECT
private slots:
    // The picture's nodes carry the names of their classes: in S(4) the one
    // subgroup of order 12 is A(4), the classes of order 4 are C(4) and two
    // of Klein four-groups (no element of order 4).
    void latticeNodesShowTheirNames() {
        Desk desk;
        TForm1 &form = desk.Form();
        form.RunGroupWith(4, {"(1 2 3 4)", "(1 2)"});
        LatticeWindow *w = desk.Lattice().Open();
        QVERIFY(waitDone(*w));
        const auto &classes = w->Result()->lattice.classes;
        QTRY_COMPARE(w->LatticeView()->picture().graph.nodes.size(), classes.size());
        const auto &G = *form.Workspace().G;
        int klein = 0;
        for (size_t i = 0; i < classes.size(); ++i) {
            const QStringList lines =
                QString::fromStdString(w->LatticeView()->picture().graph.nodes[i].label).split(QLatin1Char('\n'));
            QCOMPARE(lines.size(), 3);
            QCOMPARE(lines[1], QStringLiteral("|H| = %1").arg(classes[i].order));
            if (classes[i].order == 12) QCOMPARE(lines[2], QStringLiteral("A(4)"));
            if (classes[i].order != 4) continue;
            const bool cyclic = std::any_of(classes[i].members.begin(), classes[i].members.end(),
                                            [&G](int32_t k) { return G.ElemOrd[static_cast<size_t>(k)] == 4; });
            QCOMPARE(lines[2], cyclic ? QStringLiteral("C(4)") : QStringLiteral("C(2) \u00D7 C(2)"));
            klein += cyclic ? 0 : 1;
        }
        QCOMPARE(klein, 2);
    }
    void menuOpensTheWindowThatFollowsG() {
        Desk desk;
        TForm1 &form = desk.Form();
        zyk::testing::QueuedDialogs dialogs;
        form.SetDialogs(&dialogs);
        auto *action = form.findChild<QAction *>(QStringLiteral("actionUntergruppen"));
        QVERIFY(action);
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
        QVERIFY(form.Menu(MainMenu::Struktur)->actions().contains(action));
        QVERIFY(!desk.Lattice().Window());

        form.RunGroupWith(4, {"(1 2 3 4)", "(1 2)"});
        action->trigger();
        LatticeWindow *w = desk.Lattice().Window();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->parentWidget(), &form);  // held above the main window, going with it
        QVERIFY(waitDone(*w));
        QCOMPARE(classCount(*w), size_t{11});
        QCOMPARE(w->Result()->Name(9), std::string("A(4)"));

        // Open: a new G is computed at once.
        form.RunGroupWith(3, {"(1 2)", "(1 2 3)"});
        QCOMPARE(w->Group(), form.Workspace().G);
        QVERIFY(waitDone(*w));
        QCOMPARE(classCount(*w), size_t{4});

        // Hidden: the work stops and starts again when the window is opened.
        w->hide();
        form.RunGroupWith(4, {"(1 2 3 4)", "(1 3)"});
        QVERIFY(!w->IsComputing());
        QCOMPARE(classCount(*w), size_t{0});
        action->trigger();
        QCOMPARE(desk.Lattice().Window(), w);
        QVERIFY(waitDone(*w));
        QCOMPARE(classCount(*w), size_t{8});  // D(4)
        QVERIFY(dialogs.answers.empty());
    }

    void aTakenClassRunsTask3() {
        Desk desk;
        TForm1 &form = desk.Form();
        zyk::testing::QueuedDialogs dialogs;
        form.SetDialogs(&dialogs);
        form.RunGroupWith(4, {"(1 2)", "(1 3 4)"});
        LatticeWindow *w = desk.Lattice().Open();
        QVERIFY(waitDone(*w));
        dialogs.no().no();  // normal test, UG table
        w->TakeClass(10);
        QCOMPARE(form.ItemIndex(), 3);
        QVERIFY(form.Workspace().UG);
        QCOMPARE(form.Workspace().UG->Order(), 12);
        QCOMPARE(dialogs.questions.size(), size_t{2});
        QVERIFY(dialogs.answers.empty());
    }
};

QTEST_MAIN(tst_LatticeWiring)
#include "tst_latticewiring.moc"
