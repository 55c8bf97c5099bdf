// The structure window at the main window, and the table colours by class.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/tform1.h"
#include "desk/desk.h"
#include "desk/structurewiring.h"
#include "groups.h"
#include "structurewin/structurewindow.h"
#include "subgroup/optables.h"
#include "tablewin/tableactions.h"
#include "tablewin/tableblock.h"
#include "tablewin/tablecolors.h"
#include "tablewin/tform2.h"

using namespace zyk::testing;

namespace {

std::shared_ptr<const zyk::BaseGroup> shared(const Input &in) {
    std::shared_ptr<Built> b = build(in);
    return std::shared_ptr<const zyk::BaseGroup>(b, &b->G);
}

// The figures of the current G, once the worker has them.
bool awaitFigures(StructureWindow *window) {
    return QTest::qWaitFor([&] { return !window->IsComputing() && window->Result(); }, 20000);
}

// A(4) as task 3 would leave it: the elements of the even permutations.
std::vector<int32_t> evenPermutations(const Built &b) {
    std::vector<int32_t> even{0};
    for (int32_t k = 1; k <= b.order(); ++k) {
        const Perm &p = b.perm[static_cast<size_t>(k)];
        int32_t inversions = 0;
        for (size_t i = 1; i < p.size(); ++i)
            for (size_t j = i + 1; j < p.size(); ++j) inversions += p[i] > p[j];
        if (inversions % 2 == 0) even.push_back(k);
    }
    return even;
}

}  // namespace

class tst_StructureWiring : public QObject {
    Q_OBJECT
private slots:
    void windowFollowsGAndUG();
    void tableCellsTakeTheColourOfTheirClass();
    void classColoursAreRemembered();
    void everyTextReachableOnTheScreen();
};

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

    form.Workspace().SetSubgroup(zyk::MadeSubgroup{S4, evenPermutations(*build(symmetric(4))), {}});
    QVERIFY(QTest::qWaitFor([&] { return window->Result() && window->Result()->ug; }, 20000));
    QCOMPARE(window->Result()->ug->order, 12);
    QCOMPARE(window->Result()->ug->conjugates, 1);  // normal

    // Closed, it does not follow; opened again, it shows the G of now.
    window->close();
    const auto D5 = shared(polygon(5));
    form.Workspace().SetGroup(D5);
    QVERIFY(!window->IsComputing());
    open->trigger();
    QCOMPARE(desk.Structure().Window(), window);
    QVERIFY(awaitFigures(window));
    QCOMPARE(window->Result()->G, D5);
    QVERIFY(!window->Result()->ug);
}

void tst_StructureWiring::tableCellsTakeTheColourOfTheirClass() {
    const std::unique_ptr<Built> b = build(symmetric(4));
    std::vector<int32_t> all(static_cast<size_t>(b->order()) + 1);
    std::iota(all.begin(), all.end(), 0);
    zyk::OperationTable table = zyk::BuildUGTable(b->G, all, b->order(), b->G.KommG);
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
        for (int32_t g = 1; g <= b->order(); ++g) {
            const Perm &p = b->perm[static_cast<size_t>(g)];
            if (then(then(inverse(p), b->perm[static_cast<size_t>(x)]), p) == b->perm[static_cast<size_t>(y)])
                return true;
        }
        return false;
    };
    std::map<int32_t, QColor> colourOf;
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = 0; j < cells[i].size(); ++j) colourOf[cells[i][j]] = colours[i][j];
    QCOMPARE(colourOf.size(), size_t{24});
    QCOMPARE(colourOf.at(1), QColor(Qt::white));
    std::set<QRgb> distinct;
    for (const auto &[x, cx] : colourOf) {
        distinct.insert(cx.rgb());
        for (const auto &[y, cy] : colourOf) QCOMPARE(cx == cy, conjugate(x, y));
    }
    QCOMPARE(distinct.size(), size_t{5});  // the partitions of 4

    // A FaG table knows no classes: the entry is off there.
    zyk::OperationTable fag = table;
    fag.kind = zyk::OperationTable::Kind::FaG;
    fag.classes.clear();
    AddClassNumbers(fag, b->G);
    QVERIFY(fag.classes.empty());
}

void tst_StructureWiring::classColoursAreRemembered() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zyklomat.ini"));
    const std::unique_ptr<Built> b = build(symmetric(3));
    std::vector<int32_t> all{0, 1, 2, 3, 4, 5, 6};
    zyk::OperationTable table = zyk::BuildUGTable(b->G, all, 6, false);
    AddClassNumbers(table, b->G);
    {
        QSettings settings(file, QSettings::IniFormat);
        TForm2 form;
        form.Actions()->SetSettings(&settings);
        form.SetTable(table);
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
    QVERIFY(QTest::qWaitFor([&] { return window->Result() && window->Result()->ug; }, 20000));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (const char *name : {"invariants", "ugSection"}) {
        auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
        QVERIFY(label && label->isVisible());
        QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(QStringLiteral("%1: %2 of %3 px shown")
                                    .arg(QString::fromLatin1(name))
                                    .arg(label->height())
                                    .arg(label->heightForWidth(label->width()))));
    }
}

QTEST_MAIN(tst_StructureWiring)
#include "tst_structurewiring.moc"
