// The table window's and the element list's additions: tooltips, colours,
// the movable block, copying, saving and printing.
#include <QPointer>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolTip>
#include <functional>
#include <memory>

#include "app/elementlistmenu.h"
#include "app/elementlistview.h"
#include "app/tform1.h"
#include "platform/qt/elementcolors.h"
#include "platform/qt/savefile.h"
#include "subgroup/optables.h"
#include "tablewin/tableactions.h"
#include "tablewin/tableblock.h"
#include "tablewin/tableexport.h"
#include "tablewin/tablegeometry.h"
#include "tablewin/tform2.h"
#include "tasks/dispatch.h"
#include "testkit/dialoganswerer.h"
#include "testkit/fakes.h"
#include "testkit/form1.h"
#include "testkit/tablework.h"

namespace {

using zyk::OperationTable;
using zyk::testing::DesignArea;
using zyk::testing::Edit1Text;
using zyk::testing::ElemList;
using zyk::testing::ElemListPage;
using zyk::testing::Items;
using zyk::testing::LabelText;
using zyk::testing::ListMenu;
using zyk::testing::Memo1Bold;
using zyk::testing::MemoLines;
using zyk::testing::PaintBox1;
using zyk::testing::ScrollBar1;
using zyk::testing::Session;

// G from its degree and generators, through task 1.
std::unique_ptr<Session> group(const std::string &degree, const std::vector<std::string> &gens) {
    // The session sits on the heap so that callers own it, and with it the group in ws.G. A
    // reference into the group is good only while the returned pointer lives.
    auto s = std::make_unique<Session>();
    // Degree and generators are queued before the click, because the task takes its input from
    // these answers while RadioButtonClick runs.
    zyk::testing::QueueGroupInput(s->dialogs, degree, gens);
    zyk::RadioButtonClick(s->ctx, 1);
    return s;
}
// A transposition and an n-cycle of neighbouring points generate the full symmetric group, so the
// three helpers give orders 6, 24 and 120. Against a block of at most 25 x 25 cells, S4 just fits
// and S5 has to be moved.
std::unique_ptr<Session> S3() { return group("3", {"(1 2)", "(1 2 3)"}); }
std::unique_ptr<Session> S4() { return group("4", {"(1 2)", "(1 2 3 4)"}); }
std::unique_ptr<Session> S5() { return group("5", {"(1 2)", "(1 2 3 4 5)"}); }

// The table of all of G, as the UG table builder makes it.
OperationTable wholeTable(const zyk::BaseGroup &G) {
    // Elements count from 1, so the list gets one entry more than the order and index k holds
    // element k. For S3 it is 0, 1, ..., 6, and entry 0 is only a filler.
    std::vector<int32_t> all(static_cast<size_t>(G.OrdG) + 1);
    for (int32_t k = 0; k <= G.OrdG; ++k) all[static_cast<size_t>(k)] = k;
    return zyk::BuildUGTable(G, all, G.OrdG, G.KommG);
}

// Runs task 3 with the given generator numbers and yes to every question;
// the tables it shows, UG's first.
std::vector<OperationTable> task3Tables(Session &s, const std::vector<std::string> &generators) {
    // Tables of an earlier run would shift the positions that callers pick with at(0) and at(1).
    s.dialogs.tables.clear();
    // The number of generators is asked first, then each generator: {"21", "23"} queues "2", "21",
    // "23", followed by the three yes answers. The order must match the order of the questions.
    s.dialogs.answer(std::to_string(generators.size()));
    for (const std::string &g : generators) s.dialogs.answer(g);
    s.dialogs.yes().yes().yes();
    zyk::RadioButtonClick(s.ctx, 3);
    s.dialogs.answers.clear();  // no FaG question for a subgroup that is not normal
    // The tables are returned as a copy, because callers pass a temporary session that is gone at
    // the end of their statement.
    return s.dialogs.tables;
}

// Each call builds its group afresh. The temporary session lives until the end of the return
// statement, long enough for the table to be built from it. From task 3, at(0) is the table of UG
// and at(1) that of the factor group; in S3, generator 4 is ( 1 3 2 ), which generates A3.
OperationTable table(const std::string &name) {
    if (name == "S3") return wholeTable(*S3()->ws.G);
    if (name == "S3/A3") return task3Tables(*S3(), {"4"}).at(1);
    if (name == "S4/V4") return task3Tables(*S4(), {"21", "23"}).at(1);
    if (name == "A4") return task3Tables(*S4(), {"6", "8"}).at(0);
    if (name == "S4") return wholeTable(*S4()->ws.G);
    if (name == "S5") return wholeTable(*S5()->ws.G);
    // qFatal ends the program, so a misspelt name in a data row stops the run at once and the
    // function needs no return value here.
    qFatal("no table %s", name.c_str());
}

using Answerer = zyk::testing::DialogAnswerer;

// Sends a tooltip request to widget at pos and returns what it shows.
QString toolTipAt(QWidget *widget, const QPoint &pos) {
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    // A tooltip that is not visible counts as an empty text, which is how the data rows write
    // "nothing is shown here".
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

// i and j count from 1 within the visible block, not within the whole table. The pixel read lies
// one step inside the cell's top-left corner, off the edge and away from the number in the middle.
QColor backgroundOf(const QImage &image, int i, int j) {
    return image.pixelColor(TableGeometry::CellRect(i, j).topLeft() + QPoint(1, 1));
}

// The grid of a copied or saved table, cells[i][j] from 0.
QList<QStringList> gridOf(const QString &text, QChar separator) {
    QList<QStringList> rows;
    QStringList lines = text.split(QLatin1Char('\n'));
    // A text that ends in a line break splits into one empty piece too many: "1;2\n2;1\n" gives
    // three pieces but has two rows. A text without the final break keeps all its pieces.
    if (lines.last().isEmpty()) lines.removeLast();
    for (const QString &line : lines) rows << line.split(separator);
    return rows;
}

// The files of folder whose names begin with prefix, temporary ones included.
QStringList filesIn(const QString &folder, const QString &prefix = QString()) {
    // Hidden and System are set because a leftover whose name begins with a dot would otherwise go
    // unseen. With an empty prefix the pattern is "*" and the whole folder is listed.
    return QDir(folder).entryList({prefix + QLatin1Char('*')},
                                  QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

// QtTest calls the private slots by name: initTestCase once at the start, each x_data before its
// x, and x once per data row. The rows share no form or session; each test builds its own windows,
// tables and temporary folders.
class tst_Additions : public QObject {
    Q_OBJECT
private slots:
    // Whatever a test forgets, the user's own settings stay untouched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cellToolTips_data();
    void cellToolTips();
    void listToolTips_data();
    void listToolTips();
    void elementKeepsItsColour();
    void textStaysReadable_data();
    void textStaysReadable();
    void colourChoiceIsRemembered();
    void copiedTableIsTheWholeGrid_data();
    void copiedTableIsTheWholeGrid();
    void latexOfS3();
    void savedFilesHoldTheTable_data();
    void savedFilesHoldTheTable();
    void failedSaveLeavesNothing_data();
    void failedSaveLeavesNothing();
    void saveDialogAndMessageAreGerman();
    void nameWithoutExtensionTakesTheFilters_data();
    void nameWithoutExtensionTakesTheFilters();
    void keysMoveTheBlock_data();
    void keysMoveTheBlock();
    void wheelMovesTheBlock_data();
    void wheelMovesTheBlock();
    void pagesCoverTheTableOnce_data();
    void pagesCoverTheTableOnce();
    void printingSplitsALargeTable_data();
    void printingSplitsALargeTable();
    void printingAsksAboveTwentyPagesAndStops();
    void longExportShowsProgressAndCancels();
    void cancelledPrintLeavesNoFile_data();
    void cancelledPrintLeavesNoFile();
    void noteKeepsItsLines_data();
    void noteKeepsItsLines();
    void listCopyAndSave_data();
    void listCopyAndSave();
    // Runs after each data row and waits, while events are handled, until no top-level widget is
    // left. A window, menu or dialog that stays behind thus fails the row that left it instead of
    // taking focus or events from the next one.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
};

void tst_Additions::cellToolTips_data() {
    QTest::addColumn<QString>("table");
    // i and j are the position in the visible block. For a factor group this differs from the
    // coset's label, as the S4/V4 row shows.
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("j");
    QTest::addColumn<QString>("expected");
    // The row's element is applied first. With ( 1 2 ) and then ( 1 2 3 ), 1 goes to 2 and on to
    // 3, 2 goes to 1 and back to 2, and 3 goes to 1, which is ( 1 3 ), number 6.
    QTest::newRow("S3 2 x 3") << "S3" << 2 << 3
                              << "Zeile:  2  =  ( 1 2 )\nSpalte:  3  =  ( 1 2 3 )\nProdukt:  2 x 3  =  6  =  ( 1 3 )\n"
                                 "erst 2, dann 3 anwenden";
    // The same pair the other way round gives ( 2 3 ), number 5. The two rows together would show
    // it if row and column were swapped, which a commuting pair could not.
    QTest::newRow("S3 3 x 2") << "S3" << 3 << 2
                              << "Zeile:  3  =  ( 1 2 3 )\nSpalte:  2  =  ( 1 2 )\nProdukt:  3 x 2  =  5  =  ( 2 3 )\n"
                                 "erst 3, dann 2 anwenden";
    QTest::newRow("S3 identity") << "S3" << 1 << 1
                                 << "Zeile:  1  =  ( 1 )\nSpalte:  1  =  ( 1 )\nProdukt:  1 x 1  =  1  =  ( 1 )\n"
                                    "erst 1, dann 1 anwenden";
    // ( 1 2 ) lies outside A3, and the square of its coset is the subgroup itself, which is
    // labelled by its representative 1.
    QTest::newRow("S3/A3") << "S3/A3" << 2 << 2
                           << "Zeile:  Nebenklasse [2], Vertreter 2  =  ( 1 2 )\n"
                              "Spalte:  Nebenklasse [2], Vertreter 2  =  ( 1 2 )\n"
                              "Produkt:  [2] x [2]  =  Nebenklasse [1], Vertreter 1  =  ( 1 )\n"
                              "erst [2], dann [2] anwenden";
    // Row 4 and column 5 of the block carry the labels 6 and 9. ( 2 3 4 ) followed by ( 1 3 4 )
    // takes 1 to 3, 3 to 1, 2 to 4 and 4 to 2. That product lies in V4, so the coset is [1].
    QTest::newRow("S4/V4") << "S4/V4" << 4 << 5
                           << "Zeile:  Nebenklasse [6], Vertreter 6  =  ( 2 3 4 )\n"
                              "Spalte:  Nebenklasse [9], Vertreter 9  =  ( 1 3 4 )\n"
                              "Produkt:  [6] x [9]  =  Nebenklasse [1], Vertreter 1  =  ( 1 )\n"
                              "erst [6], dann [9] anwenden";
    // S3 has six rows, so a point in row 7 lies beyond the cells and must give no tooltip.
    QTest::newRow("outside the block") << "S3" << 7 << 1 << "";
}

void tst_Additions::cellToolTips() {
    QFETCH(QString, table);
    QFETCH(int, i);
    QFETCH(int, j);
    QFETCH(QString, expected);
    // The column variable made by QFETCH is also called table and hides the function, hence the
    // leading colons.
    const OperationTable t = ::table(table.toStdString());
    TForm2 form;
    form.SetTable(t);
    form.show();
    QCOMPARE(toolTipAt(PaintBox1(form), TableGeometry::CellRect(i, j).center()), expected);
    form.Button1()->click();
}

void tst_Additions::listToolTips_data() {
    QTest::addColumn<QString>("degree");
    QTest::addColumn<QStringList>("generators");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");
    const QStringList s3{"(1 2)", "(1 2 3)"};
    QTest::newRow("S3 identity") << "3" << s3 << 0
                                 << "Element Nr. 1\nOrdnung:  1\nHPD:  ( 1 )\nInverses Element:  Nr. 1\n"
                                    "liegt im Zentrum ZT(G)";
    // ( 1 2 3 ) and ( 1 3 2 ) are inverse to each other, which gives number 4 here, while a
    // transposition is its own inverse.
    QTest::newRow("S3 three-cycle") << "3" << s3 << 2
                                    << "Element Nr. 3\nOrdnung:  3\nHPD:  ( 1 2 3 )\nInverses Element:  Nr. 4\n"
                                       "liegt nicht im Zentrum ZT(G)";
    QTest::newRow("S3 transposition") << "3" << s3 << 5
                                      << "Element Nr. 6\nOrdnung:  2\nHPD:  ( 1 3 )\nInverses Element:  Nr. 6\n"
                                         "liegt nicht im Zentrum ZT(G)";
    // The cyclic group of order 3 is commutative, so its centre is the whole group. The same
    // three-cycle that lies outside the centre of S3 lies inside it here.
    QTest::newRow("C3 in its centre") << "3" << QStringList{"(1 2 3)"} << 1
                                      << "Element Nr. 2\nOrdnung:  3\nHPD:  ( 1 2 3 )\nInverses Element:  Nr. 3\n"
                                         "liegt im Zentrum ZT(G)";
    QTest::newRow("empty line") << "3" << s3 << 6 << "";
}

void tst_Additions::listToolTips() {
    QFETCH(QString, degree);
    QFETCH(QStringList, generators);
    QFETCH(int, line);
    QFETCH(QString, expected);
    TForm1 form;
    zyk::testing::QueuedDialogs dialogs;
    // The queued dialogs replace real ones and have to be set and filled before the form is
    // activated and item 1 is chosen, or the input would find no answers.
    form.SetDialogs(&dialogs);
    std::vector<std::string> gens;
    for (const QString &g : generators) gens.push_back(g.toStdString());
    zyk::testing::QueueGroupInput(dialogs, degree.toStdString(), gens);
    form.show();
    form.ActivateFirstTime();
    form.SelectItem(1);
    ElementListView *list = PaintBox1(form);
    QCOMPARE(toolTipAt(list, QPoint(20, 10 + line * list->LineHeight() + 2)), expected);
    form.close();
}

// The same element has the same colour in the table of A4 and in that of
// S4/V4, and again after a repaint.
void tst_Additions::elementKeepsItsColour() {
    const OperationTable a4 = table("A4"), fag = table("S4/V4");
    const int32_t element = 6;  // ( 2 3 4 ): in A4 and a coset label of S4/V4
    QList<QColor> seen;
    for (const OperationTable *t : {&a4, &fag}) {
        TForm2 form;
        form.SetTable(*t);
        // Colours are switched on through the action, as a user would do it, so the way from the
        // action to the painted block is tested too.
        form.Actions()->ColorsAction()->setChecked(true);
        form.show();
        int at = -1;
        // The element stands at a different position in each table, so it is looked up in row 1,
        // which holds the column heads. In S4/V4 that is column 4.
        for (int j = 1; j <= t->order; ++j)
            if ((*t)(1, j) == element) at = j;
        // Without a hit, at stays -1 and the pixels below would be read outside the table.
        QVERIFY(at > 0);
        for (int paint = 0; paint < 2; ++paint) {
            const QImage image = PaintBox1(form)->grab().toImage();
            // The element is read twice from each picture, as column head and as row head. Two
            // tables, two paints and two heads make eight colours to compare.
            seen << backgroundOf(image, 1, at) << backgroundOf(image, at, 1);
            // The identity keeps a white background even while colours are on.
            QCOMPARE(backgroundOf(image, 1, 1), QColor(Qt::white));
            PaintBox1(form)->update();
        }
        form.Button1()->click();
    }
    for (const QColor &c : seen) QCOMPARE(c, ElementColor(element));
    // Guards the comparison above: were element 6 white as well, equal colours would prove
    // nothing.
    QVERIFY(ElementColor(element) != QColor(Qt::white));
}

void tst_Additions::textStaysReadable_data() {
    QTest::addColumn<int>("element");
    // The numbers begin at 2, so that the neighbour below, element - 1, is still a valid element
    // number.
    for (int k : {2, 3, 7, 21, 25, 26, 27, 28, 100, 5040}) QTest::newRow(qPrintable(QString::number(k))) << k;
}

// Every colour is told apart from its neighbours' and carries its number
// with a contrast of at least 4.5 : 1.
void tst_Additions::textStaysReadable() {
    QFETCH(int, element);
    // Relative luminance as the web's contrast rules define it: each sRGB channel is made linear,
    // then weighted, with green counting most. A channel value of 0.5 becomes about 0.21, so
    // averaging the raw values would give wrong contrasts.
    auto luminance = [](const QColor &c) {
        auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const QColor background = ElementColor(element), text = TextColorOn(background);
    const double a = luminance(background), b = luminance(text);
    // The larger luminance goes on top, so the check holds for dark text on light ground and the
    // reverse. Black on white gives 1.05 / 0.05 = 21, the highest possible ratio.
    QVERIFY2((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 4.5, qPrintable(background.name()));
    QVERIFY(background != ElementColor(element - 1));
    QVERIFY(background != ElementColor(element + 1));
    // Asking again after the neighbours must give the same colour: it depends on the number alone
    // and not on the order of calls.
    QCOMPARE(ElementColor(element), background);
}

void tst_Additions::colourChoiceIsRemembered() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zyklomat.ini"));
    const OperationTable t = table("S3");
    {
        // The settings are declared before the form and so outlive it, since the form's actions
        // are given only a pointer to them. The end of the scope destroys them, which writes the
        // choice to the file for the next scope to read.
        QSettings settings(file, QSettings::IniFormat);
        TForm2 form;
        form.Actions()->SetSettings(&settings);
        form.SetTable(t);
        form.show();
        QVERIFY(!form.Block()->Colors());  // off by default
        // With colours off the block hands out no backgrounds at all rather than a grid of white
        // ones, so [0][1] may be read only once Colors() is true.
        QVERIFY(form.Block()->Backgrounds().empty());
        form.Actions()->ColorsAction()->setChecked(true);
        form.Button1()->click();
    }
    {
        QSettings settings(file, QSettings::IniFormat);
        // The value is checked in the file before a form is built on it, which tells a choice that
        // was not written from one that was not read.
        QCOMPARE(settings.value(TableActions::ColorsKey()).toBool(), true);
        TForm2 form;
        form.Actions()->SetSettings(&settings);
        form.SetTable(t);
        form.show();
        QVERIFY(form.Block()->Colors());
        // Backgrounds counts from 0 and the table from 1, so [0][1] belongs to t(1, 2). The
        // identity's cell is passed over, since it would be white.
        QCOMPARE(form.Block()->Backgrounds()[0][1], ElementColor(t(1, 2)));
        form.Actions()->ColorsAction()->setChecked(false);
        form.Button1()->click();
    }
    // The second change has to reach the file too, so that switching off is remembered just like
    // switching on.
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(TableActions::ColorsKey()).toBool(), false);
    // A window without settings neither reads nor keeps the choice.
    TForm2 plain;
    QVERIFY(!plain.Actions()->ColorsAction()->isChecked());
}

void tst_Additions::copiedTableIsTheWholeGrid_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+C") << "Ctrl+C";
    QTest::newRow("context menu") << "menu";
}

void tst_Additions::copiedTableIsTheWholeGrid() {
    QFETCH(QString, how);
    // S5 has 120 rows and the window shows 25 of them, so a copy of only the visible block would
    // be caught.
    const OperationTable t = table("S5");
    TForm2 form;
    form.SetTable(t);
    form.show();
    // Ctrl+C is a shortcut and reaches its action only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // An emptied clipboard keeps text from an earlier row from passing for this row's copy.
    QApplication::clipboard()->clear();
    if (how == "Ctrl+C") {
        QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    } else {
        QStringList entries;
        // The answerer has to stand ready before the event is sent, because the menu takes over
        // the event loop while it is open. A failed QVERIFY in here leaves only this function, not
        // the test, so the entries are compared outside.
        Answerer answerer({[&](QWidget *popup) {
            auto *menu = qobject_cast<QMenu *>(popup);
            QVERIFY(menu);
            // The entries are noted before one is triggered, with "-" for a separator, so that
            // grouping and order are compared as well as the wording.
            for (QAction *a : menu->actions()) entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
            for (QAction *a : menu->actions())
                if (a->text() == QStringLiteral("Tabelle kopieren")) a->trigger();
            // Triggering an action from code does not close the menu, so it is closed by hand.
            menu->close();
        }});
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50), PaintBox1(form)->mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(PaintBox1(form), &event);
        QCOMPARE(entries, (QStringList{"Tabelle kopieren", "Als LaTeX kopieren", "-", "Speichern unter …", "Drucken …",
                                       "-", "Farben", "Farben nach Konjugiertenklassen"}));
    }
    // Copying goes on in the background after the key or menu entry has returned. The clipboard
    // may be read only when that work is done.
    QVERIFY(zyk::testing::AwaitTableWork(*form.Actions()));
    const QList<QStringList> grid = gridOf(QApplication::clipboard()->text(), QLatin1Char('\t'));
    QCOMPARE(grid.size(), 120);
    for (int i = 0; i < 120; ++i) {
        QCOMPARE(grid[i].size(), 120);
        // The grid counts from 0 and the table from 1, so grid[0][0] is t(1, 1), the identity.
        for (int j = 0; j < 120; ++j) QCOMPARE(grid[i][j].toInt(), t(i + 1, j + 1));
    }
    form.Button1()->click();
}

void tst_Additions::latexOfS3() {
    const OperationTable t = table("S3");
    TForm2 form;
    form.SetTable(t);
    form.show();
    form.findChild<QAction *>(QStringLiteral("copyLatex"))->trigger();
    QVERIFY(zyk::testing::AwaitTableWork(*form.Actions()));
    // Row 1 and column 1 are the heads themselves, so the line goes under row 1 and the bar after
    // the first column, with no extra head added. Six columns make "c|" and five times "c". The
    // entry 6 in row 2, column 3 is the product 2 x 3 known from the tooltip test.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("% Operations-Tafel der Untergruppe UG ,         Ord(UG)  =  6 ,      NK\n"
                            "\\begin{tabular}{c|ccccc}\n"
                            "1 & 2 & 3 & 4 & 5 & 6 \\\\ \\hline\n"
                            "2 & 1 & 6 & 5 & 4 & 3 \\\\\n"
                            "3 & 5 & 4 & 1 & 6 & 2 \\\\\n"
                            "4 & 6 & 1 & 3 & 2 & 5 \\\\\n"
                            "5 & 3 & 2 & 6 & 1 & 4 \\\\\n"
                            "6 & 4 & 5 & 2 & 3 & 1 \\\\\n"
                            "\\end{tabular}\n"));
    form.Button1()->click();
}

void tst_Additions::savedFilesHoldTheTable_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("colors");
    QTest::newRow("csv") << "csv" << false;
    QTest::newRow("tex") << "tex" << false;
    QTest::newRow("png") << "png" << false;
    // Moved and coloured at once: the picture must show the block where it stands now, not the
    // table's first rows and columns.
    QTest::newRow("png coloured, moved") << "png" << true;
    QTest::newRow("svg") << "svg" << true;
}

void tst_Additions::savedFilesHoldTheTable() {
    QFETCH(QString, suffix);
    QFETCH(bool, colors);
    const OperationTable t = table("S5");
    TForm2 form;
    form.SetTable(t);
    form.Actions()->ColorsAction()->setChecked(colors);
    // With the top-left cell at row 30, column 40, the block ends at row 54, column 64, well
    // inside the 120.
    if (colors) form.Block()->MoveTo(30, 40);
    form.show();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tafel.") + suffix);
    // An empty string means the save succeeded; otherwise it would be the message for the user.
    QCOMPARE(zyk::testing::SaveTable(*form.Actions(), path), QString());
    // The folder was empty before, so this also proves that no temporary file was left beside the
    // saved one.
    QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("tafel.") + suffix});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (suffix == "csv") {
        const QList<QStringList> grid = gridOf(QString::fromUtf8(bytes), QLatin1Char(';'));
        QCOMPARE(grid.size(), 120);
        // value(j) gives an empty text where a row is too short. That converts to 0, which is no
        // element number, so the comparison fails instead of reading past the end.
        for (int i = 0; i < 120; ++i)
            for (int j = 0; j < 120; ++j) QCOMPARE(grid[i].value(j).toInt(), t(i + 1, j + 1));
    } else if (suffix == "tex") {
        // The saved file and the copied text have to agree to the letter. What the LaTeX looks
        // like is pinned down in latexOfS3.
        form.Actions()->CopyLatex();
        QVERIFY(zyk::testing::AwaitTableWork(*form.Actions()));
        QCOMPARE(QString::fromUtf8(bytes), QApplication::clipboard()->text());
    } else if (suffix == "png") {
        // The picture is the block as the window paints it.
        const QImage saved = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!saved.isNull());
        // The window's picture is cut to the size of the saved one, and both are brought to the
        // same pixel format. A difference in format alone would otherwise make equal pictures
        // unequal.
        const QImage painted =
            PaintBox1(form)->grab(QRect(QPoint(0, 0), saved.size())).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved, painted);
        // After the move, the block's first cell shows t(30, 40) in that element's colour. Without
        // colours the background is the window's own.
        QCOMPARE(backgroundOf(saved, 1, 1), colors ? ElementColor(t(30, 40)) : form.palette().color(QPalette::Window));
    } else {
        const QString svg = QString::fromUtf8(bytes);
        QVERIFY(svg.contains(QLatin1String("<svg")));
        // One text element per visible cell, 625 in all: the SVG holds the block and not the 14400
        // cells of the table.
        QCOMPARE(svg.count(QLatin1String("<text")), 25 * 25);
        QVERIFY(svg.contains(QStringLiteral("fill=\"%1\"").arg(ElementColor(form.Cells()[0][1]).name())));
    }
    form.Button1()->click();
}

void tst_Additions::failedSaveLeavesNothing_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only folder") << "read-only"
                                      << "In diesen Ordner darf nicht geschrieben werden.";
    // Not even root can create files in /proc, so this row still tests a refused folder where the
    // read-only row is skipped.
    QTest::newRow("no files allowed") << "/proc"
                                      << "In diesen Ordner darf nicht geschrieben werden.";
    QTest::newRow("missing folder") << "missing"
                                    << "gibt es nicht.";
    QTest::newRow("writing fails halfway") << "halfway"
                                           << "Beim Schreiben ist ein Fehler aufgetreten (ist der Datenträger voll?).";
}

void tst_Additions::failedSaveLeavesNothing() {
    QFETCH(QString, where);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString folder = dir.path();
    if (where == "read-only") {
        // Only the right to write is taken away. The folder can still be entered and listed, which
        // the check for leftovers needs.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        // Root may write whatever the permissions say, so for that user the case cannot be
        // produced.
        if (QFileInfo(folder).isWritable()) QSKIP("the folder stays writable for this user (root)");
    } else if (where == "/proc") {
        folder = QStringLiteral("/proc");
    } else if (where == "missing") {
        // The folder is named but not created, so the path leads nowhere.
        folder = dir.filePath(QStringLiteral("fehlt"));
    }
    // /proc is full of other entries, so leftovers are searched for by this name and not by
    // counting the folder's contents.
    const QString name = QStringLiteral("zyklomat-tafel");
    const QString path = QDir(folder).filePath(name + QStringLiteral(".csv"));
    QString message;
    if (where == "halfway") {
        // An old file stays as it was when the new one cannot be finished.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("alt\n");
        old.close();
        // The writer puts some bytes into the file and then returns false, which stands for a disk
        // that fills up midway. The new content must not reach the target.
        message = SaveAtomically(path, [](QIODevice &file) {
            file.write("1;2;3\n");
            return false;
        });
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("alt\n"));
        // Only the old file may carry the name, so the half-written one has to be gone as well.
        QCOMPARE(filesIn(folder, name), QStringList{name + QStringLiteral(".csv")});
    } else {
        const OperationTable t = table("S3");
        TForm2 form;
        form.SetTable(t);
        message = zyk::testing::SaveTable(*form.Actions(), path);
        QCOMPARE(filesIn(folder, name), QStringList());
    }
    // The message names the file in the platform's own spelling, with the reason as its last part.
    // The two checks pin down beginning and end separately because only the reason differs between
    // the rows.
    QVERIFY2(message.startsWith(QStringLiteral("Die Datei\n") + QDir::toNativeSeparators(path) +
                                QStringLiteral("\nkonnte nicht gespeichert werden.\n")),
             qPrintable(message));
    QVERIFY2(message.endsWith(reason), qPrintable(message));
    // The temporary folder needs its write permission back, or it could not be cleared away at the
    // end of the test.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The whole way a user goes: the menu entry, the German file dialog and the
// German message, for the table and for the element list.
void tst_Additions::saveDialogAndMessageAreGerman() {
    // The file dialogs are Qt's own, titled in German. Qt's file dialog
    // resolves a chosen path asynchronously, so the test cancels it; what a
    // save writes and what a failed one says are tested through SaveTo.
    QString dialogTitle;
    // The title is read before the dialog is rejected. Both forms share this function, as both
    // open a file dialog of the same class.
    auto cancel = [&](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        dialogTitle = files->windowTitle();
        files->reject();
    };
    const OperationTable t = table("S3");
    TForm2 form;
    form.SetTable(t);
    form.show();
    {
        // The dialog blocks trigger() until it is answered, so the answerer is set up first. The
        // inner scope ends it before the next dialog gets its own.
        Answerer answerer({cancel});
        form.findChild<QAction *>(QStringLiteral("saveTable"))->trigger();
    }
    QCOMPARE(dialogTitle, QStringLiteral("Operations-Tafel speichern unter"));
    form.Button1()->click();

    TForm1 main;
    zyk::testing::QueuedDialogs dialogs;
    main.SetDialogs(&dialogs);
    zyk::testing::QueueGroupInput(dialogs, "3", {"(1 2)", "(1 2 3)"});
    main.show();
    main.ActivateFirstTime();
    main.SelectItem(1);
    {
        Answerer answerer({cancel});
        main.findChild<QAction *>(QStringLiteral("saveList"))->trigger();
    }
    // Had no second dialog appeared, the title would still be that of the table's dialog and this
    // comparison would fail.
    QCOMPARE(dialogTitle, QStringLiteral("Element-Liste speichern unter"));
    main.close();
}

void tst_Additions::nameWithoutExtensionTakesTheFilters_data() {
    // typed is the path from the dialog, filter the entry chosen there, and saved the path that is
    // written in the end.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("saved");
    QTest::newRow("none typed") << "/tmp/tafel"
                                << "CSV-Datei (*.csv)"
                                << "/tmp/tafel.csv";
    // An extension that was typed wins over the filter: the file stays .tex although CSV is
    // chosen.
    QTest::newRow("one typed") << "/tmp/tafel.tex"
                               << "CSV-Datei (*.csv)"
                               << "/tmp/tafel.tex";
    QTest::newRow("blanks in the filter's name") << "/tmp/v"
                                                 << "Verband für Graphviz (*.dot)"
                                                 << "/tmp/v.dot";
    // Where a filter lists several patterns, the first one gives the extension.
    QTest::newRow("longer extension") << "/tmp/bild"
                                      << "Bild (*.jpeg *.jpg)"
                                      << "/tmp/bild.jpeg";
    // The dot in a.b belongs to the folder. Only a dot in the file's own name counts as an
    // extension.
    QTest::newRow("dot in the folder") << "/tmp/a.b/tafel"
                                       << "Textdatei (*.txt)"
                                       << "/tmp/a.b/tafel.txt";
    // The pattern "*" has no extension to give, so the name stays as typed.
    QTest::newRow("filter without extension") << "/tmp/tafel"
                                              << "Alle Dateien (*)"
                                              << "/tmp/tafel";
    // An empty path stands for a cancelled dialog and has to stay empty; adding the extension
    // would turn it into a file called ".csv".
    QTest::newRow("cancelled") << ""
                               << "CSV-Datei (*.csv)"
                               << "";
}

void tst_Additions::nameWithoutExtensionTakesTheFilters() {
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, saved);
    QCOMPARE(WithFilterSuffix(typed, filter), saved);
}

void tst_Additions::keysMoveTheBlock_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    using K = QList<QKeyCombination>;
    QTest::newRow("down") << "S5" << K{Qt::Key_Down} << 2 << 1;
    QTest::newRow("up at the top") << "S5" << K{Qt::Key_Up} << 1 << 1;
    QTest::newRow("right three times") << "S5" << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 1 << 4;
    // A page is 24 rows and not 25, so the last row of the old view becomes the first of the new
    // one.
    QTest::newRow("page down") << "S5" << K{Qt::Key_PageDown} << 25 << 1;
    // The steps are 25, 49, 73, 97, and the fifth leads further still, but the block stops at 96 =
    // 120 - 25 + 1, where its last row is row 120.
    QTest::newRow("page down to the end")
        << "S5" << K{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown} << 96
        << 1;
    // Alt turns the page step sideways: the same 24, but in columns.
    QTest::newRow("alt page down") << "S5" << K{Qt::ALT | Qt::Key_PageDown} << 1 << 25;
    // End alone moves only the columns; with Ctrl, as in the next row, the rows move as well.
    QTest::newRow("end") << "S5" << K{Qt::Key_End} << 1 << 96;
    QTest::newRow("ctrl end, then up") << "S5" << K{Qt::CTRL | Qt::Key_End, Qt::Key_Up} << 95 << 96;
    QTest::newRow("ctrl end, ctrl home") << "S5" << K{Qt::CTRL | Qt::Key_End, Qt::CTRL | Qt::Key_Home} << 1 << 1;
    // A table of order 24 is shown whole, so no key may move it, not even End.
    QTest::newRow("24 x 24 stays") << "S4" << K{Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End} << 1 << 1;
}

void tst_Additions::keysMoveTheBlock() {
    QFETCH(QString, table);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(int, top);
    QFETCH(int, left);
    const OperationTable t = ::table(table.toStdString());
    TForm2 form;
    form.SetTable(t);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QString title = Edit1Text(form);
    QLabel *strip = form.Block()->StatusStrip();
    QVERIFY(!strip->isVisible());  // the first view has no status line
    // The keys go to whichever widget has the focus. Without one, the next line would send them to
    // a null pointer.
    QVERIFY(QApplication::focusWidget());
    for (QKeyCombination key : keys) QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    QCOMPARE(form.Block()->Top(), top);
    QCOMPARE(form.Block()->Left(), left);
    const auto cells = form.Cells();
    // A table smaller than 25 shows only its own rows, so the block is 24 x 24 for S4.
    QCOMPARE(static_cast<int>(cells.size()), std::min(t.order, 25));
    QCOMPARE(cells[0][0], t(top, left));
    // The last cell is checked along with the first, to catch a block with the right corner but
    // the wrong extent. From top = 96 it reaches row 96 + 25 - 1 = 120.
    QCOMPARE(cells.back().back(), t(top + std::min(t.order, 25) - 1, left + std::min(t.order, 25) - 1));
    form.repaint();
    // The title must not change with the position, even after a repaint; the position is told in
    // the status line.
    QCOMPARE(Edit1Text(form), title);
    // The line is there exactly while the block stands away from the first cell. After Ctrl+End
    // and Ctrl+Home it has to be hidden again.
    QCOMPARE(strip->isVisible(), top != 1 || left != 1);
    if (strip->isVisible()) {
        // Row and column heads of the top-left cell: column 1 and row 1 hold them.
        QVERIFY2(strip->text().startsWith(QStringLiteral("Links oben: Zeile %1 (Element %2), Spalte %3 (Element %4)")
                                              .arg(top)
                                              .arg(t(top, 1))
                                              .arg(left)
                                              .arg(t(1, left))),
                 qPrintable(strip->text()));
        QVERIFY(strip->geometry().bottom() < form.height() - 12);
    }
    form.Button1()->click();
}

void tst_Additions::wheelMovesTheBlock_data() {
    QTest::addColumn<QList<QPoint>>("deltas");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    // The number of lines per notch is a setting of the desktop, so the expected position is
    // computed from it. With 3 lines, one notch leads from row 1 to row 4.
    const int lines = QApplication::wheelScrollLines();
    // Qt counts 120 units to a notch, and a negative value turns the wheel towards the user, which
    // moves the block down.
    QTest::newRow("one notch down") << QList<QPoint>{{0, -120}} << false << 1 + lines << 1;
    QTest::newRow("up at the top") << QList<QPoint>{{0, 120}} << false << 1 << 1;
    QTest::newRow("shift: sideways") << QList<QPoint>{{0, -120}} << true << 1 << 1 + lines;
    QTest::newRow("horizontal wheel") << QList<QPoint>{{-120, 0}} << false << 1 << 1 + lines;
    // Fine wheels send parts of a notch. With 3 lines, each half is worth 1.5, and the fractions
    // have to be carried over: cut off each time, they would give 2 lines instead of 3.
    QTest::newRow("two half notches") << QList<QPoint>{{0, -60}, {0, -60}} << false << 1 + lines << 1;
}

void tst_Additions::wheelMovesTheBlock() {
    QFETCH(QList<QPoint>, deltas);
    QFETCH(bool, shift);
    QFETCH(int, top);
    QFETCH(int, left);
    const OperationTable t = table("S5");
    TForm2 form;
    form.SetTable(t);
    form.show();
    QWidget *box = PaintBox1(form);
    const QPointF at(100, 100);
    for (const QPoint &delta : deltas) {
        // The pixel distance is left empty, so the block has to go by the angle, as with an
        // ordinary mouse wheel.
        QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), delta, Qt::NoButton,
                          shift ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    }
    QCOMPARE(form.Block()->Top(), top);
    QCOMPARE(form.Block()->Left(), left);
    QCOMPARE(form.Cells()[0][0], t(top, left));
    form.Button1()->click();
}

void tst_Additions::pagesCoverTheTableOnce_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("rowsPerPage");
    QTest::addColumn<int>("columnsPerPage");
    QTest::addColumn<int>("pages");
    // A table of order 1 has nothing but its head cell and still needs one page.
    QTest::newRow("order 1") << 1 << 38 << 22 << 1;
    QTest::newRow("fits exactly") << 22 << 22 << 22 << 1;
    // The heads are repeated on each page and take up one row and one column. Of 22 columns, 21
    // are left for the table, and the 22 columns beside the head of an order 23 table need two
    // pages.
    QTest::newRow("one column more") << 23 << 38 << 22 << 2;
    // 119 rows at 37 a page need 4 strips, 119 columns at 21 a page need 6, and 4 x 6 = 24 pages.
    QTest::newRow("order 120") << 120 << 38 << 22 << 24;
    // A page too small for head and cell together still takes one cell. Otherwise the split would
    // never get on; here it gives 4 x 4 = 16 pages.
    QTest::newRow("tiny pages") << 5 << 1 << 1 << 16;
}

// Every cell outside the heads is printed exactly once, and no page holds
// more than fits on it.
void tst_Additions::pagesCoverTheTableOnce() {
    QFETCH(int, order);
    QFETCH(int, rowsPerPage);
    QFETCH(int, columnsPerPage);
    QFETCH(int, pages);
    const std::vector<PrintPage> split = SplitIntoPages(order, rowsPerPage, columnsPerPage);
    QCOMPARE(static_cast<int>(split.size()), pages);
    std::vector<int> printed(static_cast<size_t>(order * order), 0);
    for (const PrintPage &p : split) {
        // The rows from firstRow to lastRow plus the repeated head make last - first + 2. The
        // lower bound of 2 allows for the tiny pages, which hold a head and one cell whatever
        // their size.
        QVERIFY(p.lastRow - p.firstRow + 2 <= std::max(rowsPerPage, 2));
        QVERIFY(p.lastColumn - p.firstColumn + 2 <= std::max(columnsPerPage, 2));
        for (int r = p.firstRow; r <= p.lastRow; ++r)
            for (int c = p.firstColumn; c <= p.lastColumn; ++c) ++printed[static_cast<size_t>((r - 1) * order + c - 1)];
    }
    // Counting starts at 2 because row 1 and column 1 are heads and come back on page after page.
    // Both a gap and an overlap between pages show up as a count other than 1.
    for (int r = 2; r <= order; ++r)
        for (int c = 2; c <= order; ++c) QCOMPARE(printed[static_cast<size_t>((r - 1) * order + c - 1)], 1);
}

void tst_Additions::printingSplitsALargeTable_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("severalPages");
    QTest::newRow("S3 on one page") << "S3" << false;
    QTest::newRow("S5 split") << "S5" << true;
}

// The pages that reach the paper are the pages of the split.
void tst_Additions::printingSplitsALargeTable() {
    QFETCH(QString, table);
    QFETCH(bool, severalPages);
    const OperationTable t = ::table(table.toStdString());
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("tafel.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    // PrintTable returns the number of pages it printed, which is compared below with what the
    // file really contains.
    const int pages = PrintTable(printer, t, QStringLiteral("Titel"), true, QFont());
    QCOMPARE(pages > 1, severalPages);
    QFile pdf(printer.outputFileName());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The line break in the search text matters: without it, the "/Type /Pages" entry of the PDF's
    // page tree would be counted as a page too.
    QCOMPARE(pdf.readAll().count("/Type /Page\n"), pages);
}

// Beyond 20 pages the user is told the count and asked; a print can be
// stopped between pages, and then nothing is left of it.
void tst_Additions::printingAsksAboveTwentyPagesAndStops() {
    {
        Answerer answerer({[](QWidget *open) {
            auto *box = qobject_cast<QMessageBox *>(open);
            QVERIFY(box && box->text().contains(QStringLiteral("21 Seiten")));
            Answerer::Answer(QStringLiteral("&Nein"))(open);
        }});
        // The answer "Nein" has to come back as false. 21 is the smallest count that leads to a
        // question.
        QVERIFY(!AskBeforePrinting(nullptr, 21));
    }
    QVERIFY(AskBeforePrinting(nullptr, 20));  // no question at all

    const OperationTable t = ::table("S5");
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("tafel.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    const int count = PrintPageCount(printer, t.order);
    // The print is stopped once three pages are done, so there must be a fourth page left to stop
    // before.
    QVERIFY(count > 3);
    std::vector<std::pair<int, int>> told;
    // The first function asks whether to stop, the second is told how far the print has come.
    // Progress has to be reported before the first stop question, since told.back() needs an
    // entry.
    const int printed = PrintTable(printer, t, QStringLiteral("Titel"), false, QFont(), false,
                                   zyk::Progress([&] { return told.back().first >= 3; },
                                                 [&](int64_t done, int64_t total) {
                                                     told.emplace_back(static_cast<int>(done), static_cast<int>(total));
                                                 }));
    // -1 stands for a stopped print, so it cannot be taken for a number of pages.
    QCOMPARE(printed, -1);
    // The reports are 0, 1, 2 and 3 pages done; the third page ends the print.
    QCOMPARE(told.size(), size_t{4});
    QCOMPARE(told.front(), std::make_pair(0, count));
    // Unstopped, the count asked for before is the count printed.
    printer.setOutputFileName(dir.filePath(QStringLiteral("ganz.pdf")));
    QCOMPARE(PrintTable(printer, t, QStringLiteral("Titel"), false, QFont()), count);
}

// Copying a large table shows a progress dialog that stops it: the
// clipboard keeps what it had, and the window answered meanwhile.
void tst_Additions::longExportShowsProgressAndCancels() {
    OperationTable t;
    t.kind = OperationTable::Kind::UG;
    t.order = 3000;
    // Nine million equal cells are no group's table, but they make the copy last long enough for
    // the progress dialog to appear. Only the size matters here.
    t.cells.assign(static_cast<size_t>(t.order) * static_cast<size_t>(t.order), 1234);
    TForm2 form;
    form.SetTable(t);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A known text on the clipboard shows afterwards whether the stopped copy touched it.
    QApplication::clipboard()->setText(QStringLiteral("vorher"));
    bool shown = false;
    QTimer poll;
    // The timer fires only while the event loop runs, so finding the dialog also shows that the
    // window stays responsive during the copy.
    connect(&poll, &QTimer::timeout, &form, [&] {
        for (QProgressDialog *progress : form.findChildren<QProgressDialog *>()) {
            // A progress dialog exists for a while before it becomes visible. Only a visible one
            // is something the user could cancel.
            if (!progress->isVisible()) continue;
            shown = true;
            QCOMPARE(progress->labelText(), QStringLiteral("Die Operations-Tafel wird kopiert …"));
            for (QPushButton *button : progress->findChildren<QPushButton *>())
                if (button->text() == QLatin1String("Abbrechen")) button->click();
        }
    });
    poll.start(20);
    form.Actions()->CopyTable();
    QVERIFY(zyk::testing::AwaitTableWork(*form.Actions()));
    poll.stop();
    QVERIFY2(shown, "no progress dialog while copying");
    // The button was clicked before the text was finished, so the old content must still be there.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("vorher"));
    form.Button1()->click();
}

// Clicks "Abbrechen" on the first progress dialog that form shows.
class ProgressCanceller : public QObject {
public:
    // The timer looks through form on each tick, so form has to outlive this object; the test
    // below declares it after the form for that reason.
    explicit ProgressCanceller(QWidget *form) {
        connect(&poll_, &QTimer::timeout, this, [this, form] {
            for (QProgressDialog *progress : form->findChildren<QProgressDialog *>()) {
                if (!progress->isVisible()) continue;
                for (QPushButton *button : progress->findChildren<QPushButton *>())
                    if (button->text() == QLatin1String("Abbrechen")) {
                        shown = true;
                        // The timer stops before the click, since handling the click may run
                        // events and a further tick would then press the button again.
                        poll_.stop();
                        button->click();
                    }
            }
        });
        poll_.start(20);
    }
    // Tells the test that a dialog really came up; without it, a print that never showed one could
    // not be told from a cancelled one.
    bool shown = false;

private:
    QTimer poll_;
};

void tst_Additions::cancelledPrintLeavesNoFile_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("new file") << false;
    QTest::newRow("file of that name") << true;
}

// A print into a file that is cancelled after some pages leaves no file,
// and a file of that name as it was.
void tst_Additions::cancelledPrintLeavesNoFile() {
    QFETCH(bool, existing);
    OperationTable t;
    t.kind = OperationTable::Kind::UG;
    t.order = 3000;
    t.cells.assign(static_cast<size_t>(t.order) * static_cast<size_t>(t.order), 1234);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tafel.pdf"));
    if (existing) {
        // The inner scope closes the file, so its three bytes are on disk before the print begins.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("alt");
    }
    TForm2 form;
    form.SetTable(t);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The printer is handed over as a shared pointer, so it lives as long as either the test or
    // the running print still holds it.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    // The spy is set up before the print starts and so cannot miss the signal.
    QSignalSpy printed(form.Actions(), &TableActions::printed);
    ProgressCanceller canceller(&form);
    form.Actions()->PrintTo(printer);
    QTRY_COMPARE_WITH_TIMEOUT(printed.count(), 1, 20000);
    QVERIFY2(canceller.shown, "no progress dialog while printing");
    // The signal carries the page count, and as with PrintTable, -1 stands for a cancelled print.
    QCOMPARE(printed.at(0).at(0).toInt(), -1);
    // The worker stops at its next page and removes its temporary file.
    const QStringList left{existing ? QStringList{QStringLiteral("tafel.pdf")} : QStringList{}};
    QTRY_COMPARE_WITH_TIMEOUT(QDir(dir.path()).entryList(QDir::Files), left, 20000);
    if (existing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The old content is compared, and not only the name: a print that wrote straight into the
        // file would have emptied it.
        QCOMPARE(old.readAll(), QByteArray("alt"));
    }
    form.Button1()->click();
}

void tst_Additions::noteKeepsItsLines_data() {
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
    QTest::newRow("300 %") << 3.0;
}

// The coset table's note below the cells: after the block was moved, the
// status line stands between cells and note and covers none of its lines.
void tst_Additions::noteKeepsItsLines() {
    QFETCH(double, zoom);
    OperationTable t = ::table("S5");
    // Two long lines that have to wrap, and wrap further as the zoom grows, so the note's height
    // cannot be a fixed number.
    t.note =
        "Zeilen und Spalten nach Linksnebenklassen r·UG geordnet (r·UG mit r·u in der Reihenfolge von UG), "
        "jede Zelle in der Farbe der Nebenklasse ihres Elements.\n"
        "UG ist Normalteiler: jeder Block hat eine Farbe, die Blöcke bilden die Tafel von G/UG.";
    TForm2 form;
    form.SetZoom(zoom);
    form.SetTable(t);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Ctrl+End leads to row 96, column 96, and page up then to row 72. The block stands away from
    // the start, so the status line has to be shown.
    for (QKeyCombination key : {QKeyCombination(Qt::CTRL | Qt::Key_End), QKeyCombination(Qt::Key_PageUp)})
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    QLabel *strip = form.Block()->StatusStrip();
    auto *note = form.findChild<QLabel *>(QStringLiteral("Note"));
    QVERIFY(note && note->isVisible());
    // Layout and visibility may settle only after some events, so the geometry is read once the
    // line is visible.
    QTRY_VERIFY(strip->isVisible());
    const QRect noteRect = note->geometry();
    QVERIFY2(!strip->geometry().intersects(noteRect), "the status line covers the note");
    // heightForWidth is the height the wrapped text needs at the label's present width. A lower
    // label would cut off its last line.
    QVERIFY2(noteRect.height() >= note->heightForWidth(noteRect.width()), "the note's last line is cut off");
    QVERIFY(noteRect.bottom() < form.height() - 12 + 1);
    const QWidget *cells = form.PaintBox1()->parentWidget()->parentWidget();  // the scroll area
    // Together with the check against the note, this fixes the order from top to bottom: cells,
    // then status line, then note.
    QVERIFY(cells->geometry().bottom() < strip->geometry().top());
    form.Button1()->click();
}

void tst_Additions::listCopyAndSave_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+C") << "Ctrl+C";
    QTest::newRow("context menu") << "menu";
}

void tst_Additions::listCopyAndSave() {
    QFETCH(QString, how);
    TForm1 form;
    zyk::testing::QueuedDialogs dialogs;
    form.SetDialogs(&dialogs);
    zyk::testing::QueueGroupInput(dialogs, "3", {"(1 2)", "(1 2 3)"});
    form.show();
    form.ActivateFirstTime();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.SelectItem(1);
    ElementListView *list = PaintBox1(form);
    QApplication::clipboard()->clear();
    if (how == "Ctrl+C") {
        // The click on the list gives the focus to its scroll bar, which receives the keys for
        // both.
        QTest::mouseClick(list, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), ScrollBar1(form));  // the list's keys
        QTest::keyClick(ScrollBar1(form), Qt::Key_C, Qt::ControlModifier);
    } else {
        QStringList entries;
        Answerer answerer({[&](QWidget *popup) {
            auto *menu = qobject_cast<QMenu *>(popup);
            QVERIFY(menu);
            for (QAction *a : menu->actions()) entries << a->text();
            // The first entry is the copy action; the comparison of the entries after the menu has
            // closed confirms it.
            menu->actions().first()->trigger();
            menu->close();
        }});
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(30, 30), list->mapToGlobal(QPoint(30, 30)));
        QApplication::sendEvent(list, &event);
        QCOMPARE(entries, (QStringList{"Kopieren", "Speichern unter …"}));
    }
    // The first six entries are the elements of S3, and only these may be copied.
    const QStringList lines = ElemList(form).mid(0, 6);
    // Each line ends in a line break, the last one included.
    QCOMPARE(QApplication::clipboard()->text(), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));

    QTemporaryDir dir;
    // The file's extension decides the format: .txt holds the lines as the list shows them, .csv a
    // table with a row of column names. An empty string again means success.
    QCOMPARE(ListMenu(form)->SaveTo(dir.filePath(QStringLiteral("liste.txt"))), QString());
    QCOMPARE(ListMenu(form)->SaveTo(dir.filePath(QStringLiteral("liste.csv"))), QString());
    QFile txt(dir.filePath(QStringLiteral("liste.txt"))), csv(dir.filePath(QStringLiteral("liste.csv")));
    QVERIFY(txt.open(QIODevice::ReadOnly) && csv.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(txt.readAll()), QApplication::clipboard()->text());
    // The columns are separated by semicolons as in the table's CSV file. The blanks inside an
    // element such as ( 1 2 3 ) belong to its text and are kept.
    QCOMPARE(QString::fromUtf8(csv.readAll()), QStringLiteral("Nr;Ord;Element\n1;1;( 1 )\n2;2;( 1 2 )\n3;3;( 1 2 3 )\n"
                                                              "4;3;( 1 3 2 )\n5;2;( 2 3 )\n6;2;( 1 3 )\n"));
    form.close();
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_Additions)
#include "tst_additions.moc"
