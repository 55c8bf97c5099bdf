// The structure window at the main window, and the table colours by class.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "app/tform1.h"
#include "desk/desk.h"
#include "desk/structurewiring.h"
#include "groups.h"
#include "platform/qt/elementcolors.h"
#include "structurewin/structurewindow.h"
#include "subgroup/optables.h"
#include "tablewin/tableactions.h"
#include "tablewin/tableblock.h"
#include "tablewin/tform2.h"

using namespace zyk::testing;

namespace {

// The pointer returned owns the whole Built and points at its G, so everything built with the
// group lives as long as anyone holds it.
std::shared_ptr<const zyk::BaseGroup> shared(const Input &in) {
    std::shared_ptr<Built> b = build(in);
    return std::shared_ptr<const zyk::BaseGroup>(b, &b->G);
}

// The figures of the current G, once the worker has them.
bool awaitFigures(StructureWindow *window) {
    // Both conditions are needed: a window without a group is idle but has no Result. Events are
    // processed while waiting, for at most 20 seconds.
    return QTest::qWaitFor([&] { return !window->IsComputing() && window->Result(); }, 20000);
}

// A(4) as task 3 would leave it: the elements of the even permutations.
std::vector<int32_t> evenPermutations(const Built &b) {
    // Slot 0 is a filler, so the element numbers start at index 1.
    std::vector<int32_t> even{0};
    for (int32_t k = 1; k <= b.order(); ++k) {
        const Perm &p = b.perm[static_cast<size_t>(k)];
        int32_t inversions = 0;
        // Counts the pairs that stand in the wrong order; an even count means an even permutation.
        // For (1 2 3) the images are 2, 3, 1 with the pairs (2,1) and (3,1), so it is kept. For (1
        // 2) only (2,1) is out of order, so it is dropped.
        for (size_t i = 1; i < p.size(); ++i)
            for (size_t j = i + 1; j < p.size(); ++j) inversions += p[i] > p[j];
        if (inversions % 2 == 0) even.push_back(k);
    }
    return even;
}

}  // namespace

// The tests with a Desk change G or UG at the main form and watch the structure window react, or
// click in the structure window and watch UG change in the workspace. The two colour tests need
// only a TForm2 with a table that already carries class numbers.
class tst_StructureWiring : public QObject {
    Q_OBJECT
private slots:
    void windowFollowsGAndUG();
    void tableCellsTakeTheColourOfTheirClass();
    void classColoursAreRemembered();
    void everyTextReachableOnTheScreen();
    void proofAndNewTabsReachableOnTheScreen();
    void aClickedPartBecomesUG();
};

// Follows one window through its states: opened without G, given G, given UG, closed during a
// change of G, and opened again.
void tst_StructureWiring::windowFollowsGAndUG() {
    Desk desk;
    TForm1 &form = desk.Form();
    form.show();
    QAction *open = form.findChild<QAction *>(QStringLiteral("actionStruktur"));
    QVERIFY(open);
    QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    QVERIFY(form.Menu(MainMenu::Struktur)->actions().contains(open));
    open->trigger();
    StructureWindow *window = desk.Structure().Window();
    QVERIFY(window && window->isVisible());
    QVERIFY(!window->Result() && !window->IsComputing());  // no G yet

    const auto S4 = shared(symmetric(4));
    form.Workspace().SetGroup(S4);
    QVERIFY(awaitFigures(window));
    QCOMPARE(window->Result()->G, S4);
    QCOMPARE(window->Result()->report->classes.size(), size_t{5});
    QVERIFY(!window->Result()->ug);

    // The subgroup names the same S4 object the workspace holds, while its numbers come from a
    // second build of S(4). This relies on equal input giving equal numbering.
    form.Workspace().SetSubgroup(zyk::MadeSubgroup{S4, evenPermutations(*build(symmetric(4))), {}});
    // Waits for the subgroup's figures explicitly, since awaitFigures is content with a Result
    // that has none.
    QVERIFY(QTest::qWaitFor([&] { return window->Result() && window->Result()->ug; }, 20000));
    QCOMPARE(window->Result()->ug->order, 12);
    // A(4) has index 2 in S(4), so it is normal and its only conjugate is itself.
    QCOMPARE(window->Result()->ug->conjugates, 1);  // normal

    // Closed, it does not follow; opened again, it shows the G of now.
    window->close();
    const auto D5 = shared(polygon(5));
    form.Workspace().SetGroup(D5);
    QVERIFY(!window->IsComputing());
    open->trigger();
    // Opening again brings back the same window object rather than a second one.
    QCOMPARE(desk.Structure().Window(), window);
    QVERIFY(awaitFigures(window));
    QCOMPARE(window->Result()->G, D5);
    // The subgroup belonged to S(4) and must not survive the change to another group.
    QVERIFY(!window->Result()->ug);
}

// Checks the colouring against conjugacy worked out on the permutations, so that the class numbers
// are not tested against themselves.
void tst_StructureWiring::tableCellsTakeTheColourOfTheirClass() {
    const std::unique_ptr<Built> b = build(symmetric(4));
    std::vector<int32_t> all(static_cast<size_t>(b->order()) + 1);
    // Holds 0 to 24, with slot 0 as filler, so the subgroup handed to BuildUGTable is all of G and
    // the table shows each element.
    std::iota(all.begin(), all.end(), 0);
    zyk::OperationTable table = zyk::BuildUGTable(b->G, all, b->order(), b->G.KommG);
    // Has to come before SetTable, because the form can colour by class only if the table it is
    // given carries the class numbers.
    AddClassNumbers(table, b->G);
    TForm2 form;
    form.SetTable(table);
    form.show();
    form.Actions()->ClassColorsAction()->setChecked(true);
    QVERIFY(!form.Actions()->ColorsAction()->isChecked());
    const auto cells = form.Block()->Cells();
    const auto colours = form.Block()->Backgrounds();
    QCOMPARE(colours.size(), size_t{24});

    // Conjugate on the permutations themselves: some g with g⁻¹ x g = y.
    auto conjugate = [&](int32_t x, int32_t y) {
        // Tries each g in turn. As then(a, b) applies a first, the nested calls read from left to
        // right as g⁻¹, x, g.
        for (int32_t g = 1; g <= b->order(); ++g) {
            const Perm &p = b->perm[static_cast<size_t>(g)];
            if (then(then(inverse(p), b->perm[static_cast<size_t>(x)]), p) == b->perm[static_cast<size_t>(y)])
                return true;
        }
        return false;
    };
    std::map<int32_t, QColor> colourOf;
    // Cells and backgrounds share their indices. The 576 cells of the 24 by 24 table shrink to one
    // entry per element.
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = 0; j < cells[i].size(); ++j) colourOf[cells[i][j]] = colours[i][j];
    QCOMPARE(colourOf.size(), size_t{24});
    QCOMPARE(colourOf.at(1), QColor(Qt::white));
    std::set<QRgb> distinct;
    for (const auto &[x, cx] : colourOf) {
        distinct.insert(cx.rgb());
        // Tests both directions for each pair: conjugate elements share a colour, and elements of
        // different classes must not.
        for (const auto &[y, cy] : colourOf) QCOMPARE(cx == cy, conjugate(x, y));
    }
    QCOMPARE(distinct.size(), size_t{5});  // the partitions of 4

    // A FaG table knows no classes: the entry is off there.
    zyk::OperationTable fag = table;
    fag.kind = zyk::OperationTable::Kind::FaG;
    // The copy still holds the class numbers of the first table. Emptied here, it can only be
    // filled again by the call under test.
    fag.classes.clear();
    AddClassNumbers(fag, b->G);
    QVERIFY(fag.classes.empty());
}

// Uses one settings file in three stages: written by a first form, read and changed by a second,
// and read once more at the end.
void tst_StructureWiring::classColoursAreRemembered() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zyklomat.ini"));
    const std::unique_ptr<Built> b = build(symmetric(3));
    std::vector<int32_t> all{0, 1, 2, 3, 4, 5, 6};
    zyk::OperationTable table = zyk::BuildUGTable(b->G, all, 6, false);
    AddClassNumbers(table, b->G);
    {
        // QSettings writes pending changes when it is destroyed, so the block must end before the
        // file is read again. Declared before the form, it also outlives the form that holds its
        // address.
        QSettings settings(file, QSettings::IniFormat);
        TForm2 form;
        form.Actions()->SetSettings(&settings);
        form.SetTable(table);
        // Plain colours go on first, so that turning on the class colours has something to switch
        // off. The stored values below must reflect that too.
        form.Actions()->ColorsAction()->setChecked(true);
        form.Actions()->ClassColorsAction()->setChecked(true);
        QVERIFY(!form.Actions()->ColorsAction()->isChecked());  // one or the other
    }
    {
        QSettings settings(file, QSettings::IniFormat);
        QCOMPARE(settings.value(TableActions::ClassColorsKey()).toBool(), true);
        QCOMPARE(settings.value(TableActions::ColorsKey()).toBool(), false);
        TForm2 form;
        form.Actions()->SetSettings(&settings);
        form.SetTable(table);
        QVERIFY(form.Actions()->ClassColorsAction()->isChecked());
        // Colors() tells whether the block is coloured at all, ColorsByClass() which scheme
        // applies. Turning off the class colours therefore leaves no colours, not the plain ones.
        QVERIFY(form.Block()->Colors() && form.Block()->ColorsByClass());
        form.Actions()->ClassColorsAction()->setChecked(false);
        QVERIFY(!form.Block()->Colors());
    }
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(TableActions::ClassColorsKey()).toBool(), false);
}

// Run on the small screens too: a text that outgrows its pane scrolls, it
// never loses its last lines.
void tst_StructureWiring::everyTextReachableOnTheScreen() {
    Desk desk;
    TForm1 &form = desk.Form();
    form.show();
    form.findChild<QAction *>(QStringLiteral("actionStruktur"))->trigger();
    StructureWindow *window = desk.Structure().Window();
    QVERIFY(window);
    const auto S4 = shared(symmetric(4));
    form.Workspace().SetGroup(S4);
    form.Workspace().SetSubgroup(zyk::MadeSubgroup{S4, evenPermutations(*build(symmetric(4))), {}});
    // The labels are measured only once the subgroup's figures are in, when their texts have
    // reached full length.
    QVERIFY(QTest::qWaitFor([&] { return window->Result() && window->Result()->ug; }, 20000));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (const char *name : {"invariants", "ugSection"}) {
        auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
        QVERIFY(label && label->isVisible());
        // For a wrapped text heightForWidth gives the height needed at the present width; a
        // smaller label would cut off lines. The retry lets the layout settle first.
        QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(QStringLiteral("%1: %2 of %3 px shown")
                                    .arg(QString::fromLatin1(name))
                                    .arg(label->height())
                                    .arg(label->heightForWidth(label->width()))));
    }
}

// On a small or strongly scaled screen the proof, the Sylow subgroups and
// the composition series stay within reach: the window on the screen, every
// shown widget inside it, each tab selectable and its last line scrolled to.
void tst_StructureWiring::proofAndNewTabsReachableOnTheScreen() {
    Desk desk;
    TForm1 &form = desk.Form();
    // Answers questions from a queue, where a real dialog would wait for a user and block the
    // test.
    zyk::testing::QueuedDialogs dialogs;
    form.SetDialogs(&dialogs);
    // (C(3) × C(3)) ⋊ C(4): a proof of several lines, two primes.
    form.RunGroupWith(9, {"(1 2 3)(4 5 6)(7 8 9)", "(1 4 7)(2 5 8)(3 6 9)", "(2 4 3 7)(5 6 9 8)"});
    StructureWindow *window = desk.Structure().Open();
    QVERIFY(awaitFigures(window));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The available geometry leaves out areas taken by panels or a task bar.
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(screen.contains(window->geometry()), qPrintable(QStringLiteral("window %1,%2 %3x%4 on %5x%6")
                                                                 .arg(window->x())
                                                                 .arg(window->y())
                                                                 .arg(window->width())
                                                                 .arg(window->height())
                                                                 .arg(screen.width())
                                                                 .arg(screen.height())));

    auto insideWindow = [window](const QWidget *w) {
        // Brings the widget's rectangle into window coordinates, as its own position is relative
        // to its parent. The whole rectangle must fit, not just a part.
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        return window->rect().contains(r);
    };
    // The last line of a list can be scrolled into its viewport.
    auto lastLineReachable = [](QListWidget *list) {
        // An empty list has no last line to reach and counts as a failure.
        if (list->count() == 0) return false;
        QListWidgetItem *last = list->item(list->count() - 1);
        list->scrollToItem(last, QAbstractItemView::PositionAtBottom);
        const QRect r = list->visualItemRect(last);
        // The line must have a height, overlap the viewport and end no more than one pixel below
        // its lower edge.
        return r.height() > 0 && list->viewport()->rect().intersects(r) &&
               r.bottom() <= list->viewport()->rect().bottom() + 1;
    };

    auto *proof = window->findChild<QListWidget *>(QStringLiteral("proof"));
    QVERIFY(proof && proof->isVisible());
    QVERIFY(proof->count() >= 3);
    QVERIFY(insideWindow(proof));
    QVERIFY(proof->viewport()->height() >= proof->visualItemRect(proof->item(0)).height());
    QVERIFY(lastLineReachable(proof));

    auto *facts = window->findChild<QTabWidget *>(QStringLiteral("facts"));
    QVERIFY(facts && facts->isVisible());
    for (const QString &title : {QStringLiteral("Sylow-Untergruppen"), QStringLiteral("Kompositionsreihe")}) {
        // Tabs are found by their title, so their order does not matter here; -1 remains if none
        // matches.
        int index = -1;
        for (int i = 0; i < facts->count(); ++i)
            if (facts->tabText(i) == title) index = i;
        QVERIFY2(index >= 0, qPrintable(title));
        facts->setCurrentIndex(index);
        QTabBar *bar = facts->tabBar();
        bar->setCurrentIndex(index);  // scrolls the tab into view where the bar has arrows
        QTRY_VERIFY2(bar->rect().intersects(bar->tabRect(index)), qPrintable(title));
        QWidget *page = facts->currentWidget();
        QTRY_VERIFY(page->isVisible() && page->height() > 0);
        QVERIFY2(insideWindow(page), qPrintable(title));
        // The Sylow page is itself a list, while the composition series is a label inside a scroll
        // area, so each needs its own check of the end.
        if (auto *sylow = qobject_cast<QListWidget *>(page)) {
            QCOMPARE(sylow->count() >= 2, true);  // p = 2 and p = 3
            QVERIFY(lastLineReachable(sylow));
        } else {
            auto *area = qobject_cast<QScrollArea *>(page);
            QVERIFY(area);
            auto *label = window->findChild<QLabel *>(QStringLiteral("compositionSeries"));
            QVERIFY(label && !label->text().isEmpty());
            // All of the text is laid out, and scrolling reaches its end.
            QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
            // The scroll range must cover what does not fit: a label of 300 px in a viewport of
            // 120 px needs a maximum of at least 180. If the label fits, the right side is not
            // positive and the check holds.
            QVERIFY(area->verticalScrollBar()->maximum() >= label->height() - area->viewport()->height());
        }
    }
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow()) continue;
        // Only what the window itself lays out; the inside of a scrolled
        // pane may lie beyond its viewport by design.
        bool scrolled = false;
        // Looks for a scroll area among the ancestors below the window. The scroll area itself is
        // still checked, unless it lies in another one.
        for (const QWidget *up = w->parentWidget(); up && up != window; up = up->parentWidget())
            scrolled = scrolled || qobject_cast<const QAbstractScrollArea *>(up) != nullptr;
        if (!scrolled)
            QVERIFY2(insideWindow(w), qPrintable(w->objectName() + QLatin1Char(' ') + w->metaObject()->className()));
    }
}

// A click on a line of the proof or on a Sylow subgroup runs task 3 with
// exactly that subgroup.
void tst_StructureWiring::aClickedPartBecomesUG() {
    Desk desk;
    TForm1 &form = desk.Form();
    zyk::testing::QueuedDialogs dialogs;
    form.SetDialogs(&dialogs);
    // (C(3) × C(3)) ⋊ C(4): a proof with parts.
    form.RunGroupWith(9, {"(1 2 3)(4 5 6)(7 8 9)", "(1 4 7)(2 5 8)(3 6 9)", "(2 4 3 7)(5 6 9 8)"});
    StructureWindow *window = desk.Structure().Open();
    QVERIFY(awaitFigures(window));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto ugMembers = [&] {
        // Skips the filler in slot 0 and sorts, so that the comparison depends on the elements and
        // not on the order in which task 3 lists them.
        std::vector<int32_t> m(form.Workspace().UG->elements.begin() + 1, form.Workspace().UG->elements.end());
        std::sort(m.begin(), m.end());
        return m;
    };
    auto click = [&](QListWidget *list, int row) {
        list->window()->activateWindow();
        // Scrolled into view first, since the click goes to viewport coordinates and a row outside
        // the viewport could not be hit.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };

    // Every line but the first names a proper subgroup.
    const zyk::Decomposition tree = window->Result()->report->decomposition;  // a copy: UG brings new figures
    // Holds pointers into the copied tree, which therefore has to stay alive and unchanged until
    // the loop is done.
    std::vector<const zyk::Decomposition *> nodes;
    // Visits a node before its parts, from first to last. The list shows its lines in the same
    // order, so row n belongs to nodes[n].
    std::function<void(const zyk::Decomposition &)> walk = [&](const zyk::Decomposition &d) {
        nodes.push_back(&d);
        for (const auto &part : d.parts) walk(part);
    };
    walk(tree);
    auto *proof = window->findChild<QListWidget *>(QStringLiteral("proof"));
    QVERIFY(proof);
    QCOMPARE(proof->count(), static_cast<int>(nodes.size()));
    int taken = 0;
    for (int row = 1; row < proof->count(); ++row) {
        const zyk::Decomposition &node = *nodes[static_cast<size_t>(row)];
        // A quotient is not a subgroup of G, so there is no UG to expect from its line.
        if (node.quotient) continue;
        // Both answers must be queued before the click, because the run it starts asks for them.
        dialogs.no().no();  // normal test, UG table
        click(proof, row);
        QTRY_VERIFY(form.Workspace().UG && form.Workspace().UG->Order() == static_cast<int32_t>(node.members.size()));
        QCOMPARE(ugMembers(), node.members);
        ++taken;
        // A closed window does not follow the workspace, so waiting for its figures would only run
        // into the timeout.
        if (window->isVisible()) QVERIFY(awaitFigures(window));
    }
    // Guards against a proof whose lines were all skipped, which would pass without testing
    // anything.
    QVERIFY(taken >= 1);

    // The Sylow 2-subgroup, a C(4).
    window->findChild<QTabWidget *>(QStringLiteral("facts"))->setCurrentIndex(1);
    auto *sylow = window->findChild<QListWidget *>(QStringLiteral("sylow"));
    QVERIFY(sylow && sylow->isVisible());
    dialogs.no().no();
    // The group has order 36 = 4 · 9, and the first row belongs to p = 2, hence a subgroup of
    // order 4.
    click(sylow, 0);
    QTRY_VERIFY(form.Workspace().UG && form.Workspace().UG->Order() == 4);
    QCOMPARE(ugMembers(), window->Result()->report->sylow.front().members);
    // No answer may be left over: each click used up exactly the two queued for it, or the counts
    // would not come out even.
    QVERIFY(dialogs.answers.empty());
}

QTEST_MAIN(tst_StructureWiring)
#include "tst_structurewiring.moc"
