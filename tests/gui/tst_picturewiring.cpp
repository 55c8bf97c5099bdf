// The pictures of G in the main window: the table by cosets in the table
// window, the graph windows, their menu entries, and how they follow G and
// UG and the element list.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <set>

#include "app/elementlistview.h"
#include "app/tform1.h"
#include "desk/desk.h"
#include "desk/picturewiring.h"
#include "picturewin/picturewindow.h"
#include "platform/qt/elementcolors.h"
#include "subgroup/cosets.h"
#include "subgroup/optables.h"
#include "tablewin/tableblock.h"
#include "tablewin/tform2.h"
#include "testkit/fakes.h"

namespace {

using zyk::OperationTable;

QString withoutBlanks(const std::string &text) { return QString::fromStdString(text).remove(QLatin1Char(' ')); }

// The element of G with this cycle text, blanks aside.
int32_t element(const zyk::BaseGroup &G, const std::string &cycles) {
    for (int32_t k = 1; k <= G.OrdG; ++k)
        if (withoutBlanks(G.ElemHPD[static_cast<size_t>(k)]) == withoutBlanks(cycles)) return k;
    return 0;
}

struct Form {
    Desk desk;
    TForm1 &form = desk.Form();
    zyk::testing::QueuedDialogs dialogs;
    Form() {
        form.SetDialogs(&dialogs);
        // Shown first: the first activation runs the selected item once.
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        zyk::testing::QueueGroupInput(dialogs, "4", {"(1 2)", "(1 2 3 4)"});
        form.SelectItem(1);
    }
    const zyk::BaseGroup &G() const { return *form.Workspace().G; }
    // Task 3 with these generators, no normal test, no tables.
    void subgroup(const std::vector<std::string> &generators) {
        std::vector<int32_t> numbers;
        for (const std::string &g : generators) numbers.push_back(element(G(), g));
        dialogs.no().no();
        form.RunSubgroupWith(numbers);
    }
    void trigger(const char *action) { form.findChild<QAction *>(QString::fromLatin1(action))->trigger(); }
    PictureWiring &wiring() const { return desk.Pictures(); }
    // The table by cosets once its worker has delivered it.
    const OperationTable &table() const {
        [[maybe_unused]] const bool built = QTest::qWaitFor([this] { return !wiring().IsBuilding(); }, 20000);
        return *wiring().CosetTableWindow()->Block()->Table();
    }
};

// Left cosets by their definition: x and y lie in one when x⁻¹·y is in UG.
bool sameLeftCoset(const zyk::BaseGroup &G, const std::set<int32_t> &UG, int32_t x, int32_t y) {
    return UG.count(G.MulTab(G.ElemInv[static_cast<size_t>(x)], y)) == 1;
}

}  // namespace

class tst_PictureWiring : public QObject {
    Q_OBJECT
private slots:
    void menuOpensNonModalWindows();
    void normalSubgroupGivesOneColourBlocksFormingTheFactorTable_data();
    void normalSubgroupGivesOneColourBlocksFormingTheFactorTable();
    void nonNormalSubgroupScattersTheColours();
    void cellToolTipNamesEachCoset();
    void tableFollowsSubgroupAndGroup();
    void tableIsBuiltAwayFromTheWindowThreadAndCanBeStopped();
    void graphAndElementListMarkEachOther();
    void graphWindowsFitTheScreen();
};

void tst_PictureWiring::menuOpensNonModalWindows() {
    Form f;
    QMenu *structure = f.form.Menu(MainMenu::Struktur);
    QStringList texts;
    for (QAction *a : structure->actions()) texts << a->text();
    for (const char *text : {"Tafel von G nach Nebenklassen …", "Zyklengraph von G …", "Cayley-Graph von G …"})
        QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    f.trigger("actionNebenklassenTafel");
    f.trigger("actionZyklengraph");
    f.trigger("actionCayleyGraph");
    QVERIFY(f.wiring().CosetTableWindow()->isVisible());
    QVERIFY(!f.wiring().CosetTableWindow()->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(f.wiring().Latest(), f.wiring().CayleyGraphWindow());
    // Without UG the table window says how to get one.
    QVERIFY(f.wiring().CosetTableWindow()->Note()->text().contains(QStringLiteral("Teil-Aufgabe 3")));
    QCOMPARE(f.wiring().CycleGraphWindow()->group(), f.form.Workspace().G);
    QTRY_VERIFY(!f.wiring().CycleGraphWindow()->busy());
    QTRY_VERIFY(!f.wiring().CayleyGraphWindow()->busy());
}

void tst_PictureWiring::normalSubgroupGivesOneColourBlocksFormingTheFactorTable_data() {
    QTest::addColumn<QStringList>("generators");
    QTest::addColumn<int>("order");
    QTest::newRow("A(4)") << QStringList{"(1 2 3)", "(2 3 4)"} << 12;
    QTest::newRow("Kleinsche Vierergruppe") << QStringList{"(1 2)(3 4)", "(1 3)(2 4)"} << 4;
}

void tst_PictureWiring::normalSubgroupGivesOneColourBlocksFormingTheFactorTable() {
    QFETCH(QStringList, generators);
    QFETCH(int, order);
    Form f;
    std::vector<std::string> gens;
    for (const QString &g : generators) gens.push_back(g.toStdString());
    f.subgroup(gens);
    f.trigger("actionNebenklassenTafel");
    const OperationTable &t = f.table();
    const zyk::BaseGroup &G = f.G();
    QCOMPARE(t.order, 24);
    QCOMPARE(t.block, order);
    QVERIFY(QString::fromStdString(t.note).contains(QStringLiteral("UG ist Normalteiler")));
    // The heads are G once over; each block of heads is one left coset.
    const auto &UGElem = f.form.Workspace().UG->elements;
    const std::set<int32_t> UG(UGElem.begin() + 1, UGElem.end());
    QCOMPARE(std::set<int32_t>(t.heads.begin(), t.heads.end()).size(), size_t{24});
    for (int32_t i = 0; i < 24; ++i)
        QVERIFY(sameLeftCoset(G, UG, t.heads[static_cast<size_t>(i - i % order)], t.heads[static_cast<size_t>(i)]));
    // Every block one colour, and the blocks' cosets are the factor group's table.
    const int index = 24 / order;
    const auto cosets = zyk::BuildCosets(G, UGElem, order);
    QVERIFY(cosets.IsNormal);
    const OperationTable fag = zyk::BuildFaGTable(G, cosets.CosetTab, cosets.OrdFaG, order);
    QCOMPARE(fag.order, index);
    for (int I = 0; I < index; ++I)
        for (int J = 0; J < index; ++J) {
            const QColor want = ElementColor(fag(I + 1, J + 1));
            for (int a = 1; a <= order; ++a)
                for (int b = 1; b <= order; ++b) QCOMPARE(CellColor(t, t(I * order + a, J * order + b)), want);
        }
    // What the window paints: the block's colours and a visible note.
    TForm2 *window = f.wiring().CosetTableWindow();
    QVERIFY(window->Block()->Colors());
    QCOMPARE(window->Block()->Backgrounds()[0][0], ElementColor(1));
    QVERIFY(window->Note()->isVisible());
}

void tst_PictureWiring::nonNormalSubgroupScattersTheColours() {
    Form f;
    f.subgroup({"(1 2)"});
    f.trigger("actionNebenklassenTafel");
    const OperationTable &t = f.table();
    QCOMPARE(t.block, 2);
    QVERIFY(QString::fromStdString(t.note).contains(QStringLiteral("UG ist kein Normalteiler")));
    QVERIFY(f.wiring().CosetTableWindow()->Note()->text().contains(QStringLiteral("kein Normalteiler")));
    QVERIFY(f.wiring().CosetTableWindow()->Edit1Text().contains(QStringLiteral("Nebenklassen")));
    int scattered = 0;
    for (int I = 0; I < 12; ++I)
        for (int J = 0; J < 12; ++J) {
            std::set<int32_t> colours;
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) colours.insert(t.colorClass[static_cast<size_t>(t(I * 2 + a, J * 2 + b))]);
            if (colours.size() > 1) ++scattered;
        }
    QVERIFY(scattered > 0);
}

void tst_PictureWiring::cellToolTipNamesEachCoset() {
    Form f;
    f.subgroup({"(1 2)"});
    f.trigger("actionNebenklassenTafel");
    const OperationTable &t = f.table();
    const zyk::BaseGroup &G = f.G();
    const auto &order = *f.wiring().Order();
    const auto label = [&](int32_t x) {
        return order.labels[static_cast<size_t>(order.cosetOf[static_cast<size_t>(x)])];
    };
    // A cell off the first block: row 3, column 6.
    const int32_t a = t.heads[2], b = t.heads[5], product = G.MulTab(a, b);
    const QString tip = f.wiring().CosetTableWindow()->Block()->ToolTip(3, 6);
    const QStringList lines = tip.split(QLatin1Char('\n'));
    QVERIFY2(lines.size() >= 4, qPrintable(tip));
    QVERIFY(lines[0].startsWith(QStringLiteral("Zeile:  %1  =").arg(a)));
    QVERIFY(lines[0].endsWith(QStringLiteral("Nebenklasse %1·UG").arg(label(a))));
    QVERIFY(lines[1].startsWith(QStringLiteral("Spalte:  %1  =").arg(b)));
    QVERIFY(lines[1].endsWith(QStringLiteral("Nebenklasse %1·UG").arg(label(b))));
    QVERIFY(lines[2].contains(QStringLiteral("=  %1  =").arg(product)));
    QVERIFY(lines[2].endsWith(QStringLiteral("Nebenklasse %1·UG").arg(label(product))));
    QVERIFY(tip.contains(QStringLiteral("Linksnebenklassen r·UG")));
    // The product's coset by its definition: label⁻¹·product lies in UG.
    const auto &UGElem = f.form.Workspace().UG->elements;
    const std::set<int32_t> UG(UGElem.begin() + 1, UGElem.end());
    QVERIFY(sameLeftCoset(G, UG, label(product), product));
}

void tst_PictureWiring::tableFollowsSubgroupAndGroup() {
    Form f;
    f.subgroup({"(1 2)"});
    f.trigger("actionNebenklassenTafel");
    QCOMPARE(f.table().block, 2);
    f.subgroup({"(1 2 3)", "(2 3 4)"});
    QCOMPARE(f.table().block, 12);
    QCOMPARE(f.wiring().CosetTableWindow()->Block()->Cells().size(), size_t{24});
    zyk::testing::QueueGroupInput(f.dialogs, "3", {"(1 2)", "(1 2 3)"});
    f.form.SelectItem(1);
    QCOMPARE(f.table().order, 0);
    QVERIFY(!f.wiring().Order());
    QVERIFY(f.wiring().CosetTableWindow()->Note()->text().contains(QStringLiteral("Teil-Aufgabe 3")));
}

void tst_PictureWiring::tableIsBuiltAwayFromTheWindowThreadAndCanBeStopped() {
    Form f;
    f.subgroup({"(1 2)"});
    f.trigger("actionNebenklassenTafel");
    // The result comes through the event loop only; meanwhile the window says so.
    QVERIFY(f.wiring().IsBuilding());
    QVERIFY(f.wiring().CosetTableWindow()->Note()->text().contains(QStringLiteral("wird berechnet")));
    QCOMPARE(f.table().block, 2);

    // A new UG while a build runs: only the newest one is shown.
    f.subgroup({"(1 2 3)", "(2 3 4)"});
    QVERIFY(f.wiring().IsBuilding());
    f.subgroup({"(1 2)(3 4)", "(1 3)(2 4)"});
    QCOMPARE(f.table().block, 4);
    QCOMPARE(f.wiring().Order()->OrdUG, 4);

    // "Abbrechen" stops it at once, and nothing arrives later.
    f.subgroup({"(1 2)"});
    auto *progress = f.wiring().CosetTableWindow()->findChild<QProgressDialog *>();
    QVERIFY(progress);
    emit progress->canceled();
    QVERIFY(!f.wiring().IsBuilding());
    QTest::qWait(100);
    QVERIFY(!f.wiring().Order());
    QCOMPARE(f.table().order, 0);
    QVERIFY(f.wiring().CosetTableWindow()->Note()->text().contains(QStringLiteral("Abgebrochen")));
}

void tst_PictureWiring::graphAndElementListMarkEachOther() {
    Form f;
    f.trigger("actionZyklengraph");
    zyk::PictureWindow *cycles = f.wiring().CycleGraphWindow();
    QTRY_VERIFY(!cycles->busy());
    QVERIFY(!cycles->view()->picture().layout.nodes.empty());
    auto *list = f.form.findChild<ElementListView *>(QStringLiteral("PaintBox1"));
    emit cycles->elementChosen(20);
    QCOMPARE(list->Marked(), 20);
    // Element 20 stands on a page of its own; marking scrolls to it.
    QVERIFY(list->PageLines().join(QLatin1Char('\n')).contains(QString::fromStdString(f.G().ElemHPD[20]).trimmed()));
    list->ScrollBar()->setValue(0);
    const QPoint third(20, 10 + 2 * list->LineHeight() + list->LineHeight() / 2);
    QTest::mouseClick(list, Qt::LeftButton, {}, third);
    QCOMPARE(list->Marked(), 3);
    QCOMPARE(cycles->view()->highlighted(), QList<int>{2});
}

// Run on the small screens too: a window taller than the screen hides its
// legend below the screen's edge.
void tst_PictureWiring::graphWindowsFitTheScreen() {
    Form f;
    f.trigger("actionZyklengraph");
    f.trigger("actionCayleyGraph");
    const QSize available = f.form.screen()->availableGeometry().size();
    for (zyk::PictureWindow *w : {f.wiring().CycleGraphWindow(), f.wiring().CayleyGraphWindow()}) {
        QTRY_VERIFY(!w->busy());
        QVERIFY2(w->width() <= available.width() && w->height() <= available.height(),
                 qPrintable(QStringLiteral("%1: %2 x %3 on %4 x %5")
                                .arg(w->objectName())
                                .arg(w->width())
                                .arg(w->height())
                                .arg(available.width())
                                .arg(available.height())));
    }
}

QTEST_MAIN(tst_PictureWiring)
#include "tst_picturewiring.moc"
