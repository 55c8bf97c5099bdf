#include <QtTest>

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QToolTip>
#include <cmath>
#include <deque>

#include "app/elementlistview.h"
#include "app/statusnote.h"
#include "app/tform1.h"
#include "app/zoom.h"
#include "platform/qt/placement.h"
#include "platform/qt/progressbars.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/qtfonts.h"
#include "platform/qt/translations.h"
#include "tablewin/tableactions.h"
#include "tablewin/tableblock.h"
#include "tablewin/tablegeometry.h"
#include "tablewin/tform2.h"
#include "testkit/dialoganswerer.h"
#include "testkit/fakes.h"
#include "testkit/form1.h"

using zyk::testing::DesignArea;
using zyk::testing::DialogAnswerer;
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

namespace {
// "e" and the element's number, appended (GCC 12 misreads a literal put in front).
std::string elementText(int32_t k) {
    std::string text = "e";
    text += std::to_string(k);
    return text;
}
}  // namespace

class tst_TForm1 : public QObject {
    Q_OBJECT
private slots:
    void startsWithOnlyTheTitle();
    void realDialogsReachTheTasks();
    void captionKeepsWhatWasTyped();
    void onlyChangesAndTheBackgroundDispatch();
    void itemSixClosesTheWindow();
    void elementListPagesAndClamp();
    void manyLinesArriveWhole();
    void tableWindowSizeRules_data();
    void tableWindowSizeRules();
    void tabWalksTheControlsInOrder_data();
    void tabWalksTheControlsInOrder();
    void arrowsOnTheRadioGroupChangeTheTask();
    void listScrollsByKeysAndWheel_data();
    void listScrollsByKeysAndWheel();
    void listPagesCountLinesDrawnInFull_data();
    void listPagesCountLinesDrawnInFull();
    void framesStandAtTheGivenPositions_data();
    void framesStandAtTheGivenPositions();
    void inputBoxShowsItsWholeCaption_data();
    void inputBoxShowsItsWholeCaption();
    void restoredWindowShowsTheWholeLayout();
    void menuBarSitsAboveTheUnchangedDesign();
    void menuBarIsBlockedWhileATaskAsks();
    void menuEntriesRunTheirTasks();
    void windowsHearOfNewGroupsAndSubgroups();
    void featuresRunTasksAsIfTyped();
    void listScrollBarFocusShowsTheWholeList();
    void everyControlReachableOnSmallWindows_data();
    void everyControlReachableOnSmallWindows();
    void memoContextMenuIsGerman();
    void resultBoxesAreReadOnly();
    void scrollRangeEndsWhereTheLastPageBegins_data();
    void scrollRangeEndsWhereTheLastPageBegins();
    void arrowsOntoItemSixDoNotEnd();
    void listWorksWhileAQuestionWaits();
    void typingAfterScrollingAnswersTheQuestion();
    void zoomScalesDialogsAndRadioIndicators_data();
    void zoomScalesDialogsAndRadioIndicators();
    void everyCopyIsConfirmedInTheStatusLine();
    void progressTextIsReadableOverTheBar();
    void noQtWarningsInOrdinaryUse();
    void zoomScalesTheWholeDesk();
    void zoomIsRemembered();
    void tableBlockPagesByWhatIsInView_data();
    void tableBlockPagesByWhatIsInView();
    void tableWindowKeepsEveryCellReachable_data();
    void tableWindowKeepsEveryCellReachable();
    void initTestCase() { QVERIFY(InstallQtGerman(*qApp)); }
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
};

void tst_TForm1::startsWithOnlyTheTitle() {
    TForm1 form;
    form.show();
    QTRY_COMPARE(LabelText(form, 2), QStringLiteral("Permutations-Gruppen"));
    for (int i : {1, 3, 4, 5, 6, 7, 8, 9}) QCOMPARE(LabelText(form, i), QString());
    QCOMPARE(form.windowTitle(), QStringLiteral("PermakonForm1"));
    QCOMPARE(form.ItemIndex(), -1);
    QVERIFY(MemoLines(form, zyk::Memo::Memo1).isEmpty());
    QVERIFY(MemoLines(form, zyk::Memo::Memo2).isEmpty());
    QCOMPARE(Edit1Text(form), QString());
    QCOMPARE(Items(form)->button(5)->text(), QStringLiteral("5.  Wiederholung der Teilaufgabe "));
    QCOMPARE(Items(form)->button(1)->text(), QString::fromUtf8("1.  Eingabe für GrundGruppe  G"));
}

// The program's own Qt dialogs, not the scripted seam: typed text and the
// "Ja"/"Nein" buttons reach the tasks.
void tst_TForm1::realDialogsReachTheTasks() {
    TForm1 form;
    form.show();
    QTRY_COMPARE(LabelText(form, 2), QStringLiteral("Permutations-Gruppen"));
    {
        DialogAnswerer answerer({"3", "2", "(1 2)", "(1 2 3)"});
        form.SelectItem(1);
        QVERIFY(answerer.done());
        QCOMPARE(answerer.seen.first(), QStringLiteral("Permutations-Grad eingeben:"));
    }
    QCOMPARE(form.Workspace().G->OrdG, 6);
    QCOMPARE(form.windowTitle(), QStringLiteral("2"));
    {
        DialogAnswerer answerer({"&Ja", "2", "3", "&Nein"});
        form.SelectItem(4);
        QVERIFY(answerer.done());
        QCOMPARE(answerer.seen.first(), QStringLiteral("Information"));
    }
    QCOMPARE(MemoLines(form, zyk::Memo::Memo1).last(),
             QStringLiteral("  2  x  3  =   ( 1 2 )  x   ( 1 2 3 )  =   ( 1 3 )  =  6"));
    {
        DialogAnswerer answerer({"&Nein", "2", "abc", "OK"});
        form.ClickBackground();
        QVERIFY(answerer.done());
    }
    QCOMPARE(form.windowTitle(), QStringLiteral("abc"));
    QCOMPARE(MemoLines(form, zyk::Memo::Memo1).size(), 9);
    form.close();
}

// Qt's plain UTF-8 conversion drops a leading U+FEFF, which once made
// "\ufeff2" pass as the degree 2; the title keeps it as typed.
void tst_TForm1::captionKeepsWhatWasTyped() {
    TForm1 form;
    form.show();
    QTRY_COMPARE(LabelText(form, 2), QStringLiteral("Permutations-Gruppen"));
    const QString typed = QChar(0xFEFF) + QStringLiteral("2");
    {
        // Accepted, the degree would be followed by the count's input box.
        DialogAnswerer answerer({typed, "OK"});
        form.SelectItem(1);
        QVERIFY(answerer.done());
    }
    QCOMPARE(form.windowTitle(), typed);
    QVERIFY(MemoLines(form, zyk::Memo::Memo1).isEmpty());
    QVERIFY(!form.Workspace().G->Exists());
    form.close();
}

void tst_TForm1::onlyChangesAndTheBackgroundDispatch() {
    TForm1 form;
    zyk::testing::QueuedDialogs dialogs;
    form.SetDialogs(&dialogs);
    form.show();
    QTRY_COMPARE(LabelText(form, 2), QStringLiteral("Permutations-Gruppen"));
    form.SelectItem(0);
    QCOMPARE(MemoLines(form, zyk::Memo::Memo1).size(), 61);
    QVERIFY(!Memo1Bold(form));

    auto mark = [&] { form.SetEdit1("mark"); };
    auto dispatched = [&] { return Edit1Text(form).isEmpty(); };

    mark();
    QTest::mouseClick(Items(form)->button(0), Qt::LeftButton);  // already selected
    QVERIFY(!dispatched());
    QTest::mouseClick(form.findChild<QLabel *>(QStringLiteral("Label2")), Qt::LeftButton);
    QVERIFY(!dispatched());
    QTest::mouseClick(PaintBox1(form), Qt::LeftButton);
    QVERIFY(!dispatched());
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(150, 245));  // free background
    QVERIFY(dispatched());
    QCOMPARE(MemoLines(form, zyk::Memo::Memo1).size(), 61);

    mark();
    QTest::mouseClick(Items(form)->button(5), Qt::LeftButton);
    QVERIFY(dispatched());
    QVERIFY(MemoLines(form, zyk::Memo::Memo1).isEmpty());
    form.close();
}

void tst_TForm1::itemSixClosesTheWindow() {
    TForm1 form;
    form.show();
    QTRY_VERIFY(form.isVisible());
    form.SelectItem(6);
    QVERIFY(!form.isVisible());
}

void tst_TForm1::elementListPagesAndClamp() {
    TForm1 form;
    form.show();
    ElementListView *box = PaintBox1(form);
    QVERIFY(box->PageLines().isEmpty());  // nothing painted before the first fill
    const int n = box->LinesPerPage();
    QVERIFY(n >= 1);
    QCOMPARE(ScrollBar1(form)->pageStep(), n - 1);

    ScrollBar1(form)->setValue(3000);
    // Elements 1..100 on lines 0..99, then the empty line.
    form.ShowElementList(zyk::testing::ListOf(100, [](int32_t k) { return "line " + std::to_string(k - 1); }));
    QCOMPARE(ScrollBar1(form)->value(), 0);
    QCOMPARE(ScrollBar1(form)->maximum(), 100 - n);
    for (int p : {0, 10, 100 - n}) {
        ScrollBar1(form)->setValue(p);
        const QStringList page = box->PageLines();
        const int top = std::min(p, 100 - n);
        QCOMPARE(page.size(), std::min(n + 1, 101 - top));
        QVERIFY(page.first().endsWith(QStringLiteral(" line %1").arg(top)));
    }
    // A shorter list replaces it and is shown from the top again.
    form.ShowElementList(zyk::testing::ListOf(3, [](int32_t) { return "x"; }));
    QCOMPARE(ScrollBar1(form)->value(), 0);
    QCOMPARE(box->PageLines().size(), std::min(n + 1, 25));
    form.close();
}

void tst_TForm1::manyLinesArriveWhole() {
    TForm1 form;
    std::vector<std::string> lines;
    for (int i = 0; i < 5000; ++i) lines.push_back(i % 7 == 0 ? std::string() : "Zeile " + std::to_string(i));
    form.ClearMemo(zyk::Memo::Memo2);
    form.AddLine(zyk::Memo::Memo2, "");
    form.AddLines(zyk::Memo::Memo2, lines);
    const QStringList got = MemoLines(form, zyk::Memo::Memo2);
    QCOMPARE(got.size(), 5001);
    QCOMPARE(got.at(0), QString());
    QCOMPARE(got.at(2), QStringLiteral("Zeile 1"));
    QCOMPARE(got.last(), QStringLiteral("Zeile 4999"));
}

void tst_TForm1::tableWindowSizeRules_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("order");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("cells");
    QTest::newRow("UG 18") << "UG" << 18 << QSize(790, 769) << 18;
    QTest::newRow("UG 19") << "UG" << 19 << QSize(900, 780) << 19;
    QTest::newRow("FaG 18") << "FaG" << 18 << QSize(790, 769) << 18;
    QTest::newRow("FaG 19") << "FaG" << 19 << QSize(900, 768) << 19;
    QTest::newRow("UG 30") << "UG" << 30 << QSize(900, 780) << 25;
}

void tst_TForm1::tableWindowSizeRules() {
    QFETCH(QString, kind);
    QFETCH(int, order);
    QFETCH(QSize, size);
    QFETCH(int, cells);
    zyk::OperationTable table;
    table.kind = kind == "UG" ? zyk::OperationTable::Kind::UG : zyk::OperationTable::Kind::FaG;
    table.order = order;
    table.commutative = true;
    for (int i = 1; i <= order; ++i)
        for (int j = 1; j <= order; ++j) table.cells.push_back(static_cast<uint16_t>((i + j - 2) % order + 1));
    TForm2 form;
    form.SetTable(table);
    form.show();
    QCOMPARE(form.size(), size);
    if (kind == "UG" && order > 18) QCOMPARE(form.frameGeometry().top(), 10);
    const auto painted = form.Cells();
    QCOMPARE(static_cast<int>(painted.size()), cells);
    QCOMPARE(painted[1][1], 3);
    QVERIFY(form.Edit1Text().endsWith(QStringLiteral("=  %1 ,      K").arg(order)));
    QVERIFY(form.Edit1Text().startsWith(kind == "UG" ? QStringLiteral("Operations-Tafel der Untergruppe UG")
                                                     : QStringLiteral("OperationsTafel der FaktorGruppe FaG")));
    if (order > 18) {
        // Moved or resized by the user, the window snaps back at the next paint.
        form.move(form.x(), 200);
        form.resize(500, 400);
        form.repaint();
        QTRY_COMPARE(form.size(), size);
        if (kind == "UG") QTRY_COMPARE(form.y(), 10);
    }
    form.Button1()->click();
    QVERIFY(!form.isVisible());
}

namespace {

// The controls that Tab walks, by their names.
QWidget *control(TForm1 &form, const char *name) { return form.findChild<QWidget *>(QLatin1String(name)); }

// Rows of the image that hold ink (any pixel not white), grouped
// into runs: each run's first row.
QList<int> inkRunStarts(const QImage &image) {
    QList<int> starts;
    bool previous = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x) ink = image.pixel(x, y) != qRgb(255, 255, 255);
        if (ink && !previous) starts << y;
        previous = ink;
    }
    return starts;
}

int lowestInk(const QImage &image, int belowY) {
    int lowest = -1;
    for (int y = std::max(belowY, 0); y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) lowest = y;
    return lowest;
}

}  // namespace

void tst_TForm1::tabWalksTheControlsInOrder_data() {
    QTest::addColumn<int>("selected");
    QTest::newRow("no item selected") << -1;
    QTest::newRow("item 5 selected") << 5;
}

// Tab and Shift+Tab walk RadioGroup1, Memo1, Edit1, ScrollBar1, Memo2 and
// enter the radio group once, at its selected item; no memo takes a tab.
void tst_TForm1::tabWalksTheControlsInOrder() {
    QFETCH(int, selected);
    TForm1 form;
    zyk::testing::QueuedDialogs dialogs;
    form.SetDialogs(&dialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), Items(form)->button(0));  // the radio group has the focus at start
    if (selected >= 0) form.SelectItem(selected);
    QWidget *radio = Items(form)->button(std::max(selected, 0));
    const QList<QWidget *> order{radio, control(form, "Memo1"), control(form, "Edit1"), ScrollBar1(form),
                                 control(form, "Memo2")};
    const QString memo1 = MemoLines(form, zyk::Memo::Memo1).join('\n');
    order.last()->setFocus();
    for (int i = 0; i < 2 * order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order.at(i % order.size()));
    }
    for (int i = 2 * static_cast<int>(order.size()) - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), order.at(i % order.size()));
    }
    QCOMPARE(MemoLines(form, zyk::Memo::Memo1).join('\n'), memo1);
    QVERIFY(!MemoLines(form, zyk::Memo::Memo2).join('\n').contains('\t'));
    QCOMPARE(form.ItemIndex(), selected);
    form.close();
}

void tst_TForm1::arrowsOnTheRadioGroupChangeTheTask() {
    TForm1 form;
    zyk::testing::QueuedDialogs dialogs;
    form.SetDialogs(&dialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.SelectItem(5);
    Items(form)->button(5)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(form.ItemIndex(), 4);
    QCOMPARE(LabelText(form, 1), QStringLiteral("Werte für die Grund-Gruppe G"));  // task 4 ran
    QCOMPARE(dialogs.messages.size(), size_t{1});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(form.ItemIndex(), 5);
    QCOMPARE(LabelText(form, 1), QString());
    form.close();
}

namespace {
constexpr int kLastPage = 1 << 20;  // the position where the last page begins
}  // namespace

void tst_TForm1::listScrollsByKeysAndWheel_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");    // 0: the wheel instead
    QTest::addColumn<int>("wheel");  // angle delta of one turn
    QTest::addColumn<int>("lines");  // expected change in lines, or
    QTest::addColumn<int>("pages");  // in pages, or
    QTest::addColumn<int>("to");     // the expected position, where >= 0
    QTest::newRow("Down") << 10 << int(Qt::Key_Down) << 0 << 1 << 0 << -1;
    QTest::newRow("Up") << 10 << int(Qt::Key_Up) << 0 << -1 << 0 << -1;
    QTest::newRow("PageDown") << 10 << int(Qt::Key_PageDown) << 0 << 0 << 1 << -1;
    QTest::newRow("PageUp") << 50 << int(Qt::Key_PageUp) << 0 << 0 << -1 << -1;
    QTest::newRow("End") << 10 << int(Qt::Key_End) << 0 << 0 << 0 << kLastPage;
    QTest::newRow("Home") << 50 << int(Qt::Key_Home) << 0 << 0 << 0 << 0;
    QTest::newRow("wheel down") << 10 << 0 << -120 << QApplication::wheelScrollLines() << 0 << -1;
    QTest::newRow("wheel up") << 50 << 0 << 120 << -QApplication::wheelScrollLines() << 0 << -1;
}

// The list, once clicked, and its scroll bar scroll by the keys (a page
// is the scroll bar's page step) and by the wheel over the list.
void tst_TForm1::listScrollsByKeysAndWheel() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, wheel);
    QFETCH(int, lines);
    QFETCH(int, pages);
    QFETCH(int, to);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.ShowElementList(zyk::testing::ListOf(100, [](int32_t) { return "x"; }));
    QScrollBar *bar = ScrollBar1(form);
    QVERIFY(bar->pageStep() > 1);
    bar->setValue(start);
    ElementListView *box = PaintBox1(form);
    if (key) {
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(bar->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    } else {
        const QPointF at(box->width() / 2.0, box->height() / 2.0);
        QWheelEvent event(at, box->mapToGlobal(at), QPoint(), QPoint(0, wheel), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &event);
    }
    if (to == kLastPage) to = 100 - box->LinesPerPage();
    QCOMPARE(bar->value(), to >= 0 ? to : start + lines + pages * bar->pageStep());
    form.close();
}

void tst_TForm1::listPagesCountLinesDrawnInFull_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("boxHeight");
    QTest::addColumn<int>("h");  // the design figures, where the row is the design
    QTest::addColumn<int>("n");
    const bool plainScreen = qApp->primaryScreen()->devicePixelRatio() == 1.0;
    QTest::newRow("design font and box") << 11 << 417 << (plainScreen ? 17 : -1) << (plainScreen ? 24 : -1);
    for (int pixels : {8, 10, 12, 13, 16, 20, 27}) QTest::addRow("%d px", pixels) << pixels << 417 << -1 << -1;
    QTest::newRow("11 px, low box") << 11 << 120 << -1 << -1;
    QTest::newRow("20 px, low box") << 20 << 90 << -1 << -1;
}

// Whatever the font: the lines paging counts are the lines drawn in full,
// the painted pitch is the line height, and at the end of the range the
// last element stands wholly inside the box.
void tst_TForm1::listPagesCountLinesDrawnInFull() {
    QFETCH(int, pixels);
    QFETCH(int, boxHeight);
    QFETCH(int, h);
    QFETCH(int, n);
    TForm1 form;
    ElementListView *box = PaintBox1(form);
    box->setFont(PixelFont(pixels, false));
    box->resize(box->width(), boxHeight);
    form.show();
    form.ShowElementList(zyk::testing::ListOf(200, [](int32_t k) { return "XEg " + std::to_string(k); }));

    const int pitch = box->LineHeight();
    const int full = box->LinesPerPage();
    if (h > 0) QCOMPARE(pitch, h);
    if (n > 0) QCOMPARE(full, n);
    QVERIFY(full >= 1);
    QCOMPARE(ScrollBar1(form)->pageStep(), full - 1);
    QCOMPARE(box->FullLines(), full);
    // One line more would not fit.
    QVERIFY(10 + full * pitch + box->fontMetrics().height() > boxHeight);

    // At the end of the range the last element is the last line counted.
    ScrollBar1(form)->setValue(ScrollBar1(form)->maximum());
    const QStringList page = box->PageLines();
    QVERIFY(page.at(full - 1).endsWith(QStringLiteral(" XEg 200")));

    // The same page in a box with room to spare shows where the ink goes.
    QScrollBar spareBar(Qt::Vertical);
    ElementListView spare(&spareBar, nullptr);
    spare.setFont(box->font());
    spare.resize(box->width(), boxHeight + 4 * pitch);
    spare.Fill(zyk::testing::ListOf(full, [&](int32_t k) { return "XEg " + std::to_string(200 - full + k); }));
    // On a scaled screen the image has device pixels.
    const QImage image = spare.grab().toImage();
    const double dpr = image.devicePixelRatio();
    QVERIFY(lowestInk(image, 0) >= 0);
    QVERIFY2(lowestInk(image, static_cast<int>(std::ceil(boxHeight * dpr))) < 0,
             "the last element passes the box's lower edge");
    const QList<int> starts = inkRunStarts(image);
    QCOMPARE(starts.size(), full);
    for (int d = 1; d < starts.size(); ++d) QVERIFY(std::abs(starts.at(d) - starts.at(d - 1) - pitch * dpr) <= 1.0);
    form.close();
}

void tst_TForm1::framesStandAtTheGivenPositions_data() {
    QTest::addColumn<bool>("question");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("question at 22,194") << true << QPoint(22, 194);
    QTest::newRow("message at 22,194") << false << QPoint(22, 194);
    QTest::newRow("parser message at 20,250") << false << QPoint(20, 250);
    QTest::newRow("below the screen") << false << QPoint(22, 5000);
    QTest::newRow("left of the screen") << true << QPoint(-300, -40);
}

// The given position is the frame's, title bar included; a window that
// would leave the screen is moved back onto it.
void tst_TForm1::framesStandAtTheGivenPositions() {
    QFETCH(bool, question);
    QFETCH(QPoint, at);
    TForm1 owner;
    QtDialogs dialogs(&owner, [](const zyk::OperationTable &) {});
    {
        DialogAnswerer answerer({question ? QStringLiteral("&Nein") : QStringLiteral("OK")});
        if (question)
            QVERIFY(!dialogs.MessageDlgPos("Frage", at.x(), at.y()));
        else
            dialogs.ShowMessagePos("Mitteilung", at.x(), at.y());
        QVERIFY(answerer.done());
        const QRect frame = answerer.frames.first();
        QVERIFY(frame.top() < answerer.clients.first().top());  // the platform draws a title bar
        const QRect screen = owner.screen()->availableGeometry();
        QVERIFY(screen.contains(frame));
        if (screen.contains(QRect(at, frame.size())))
            QCOMPARE(frame.topLeft(), at);
        else
            QVERIFY(frame.left() == screen.left() || frame.top() == screen.top() || frame.bottom() == screen.bottom());
    }
}

void tst_TForm1::inputBoxShowsItsWholeCaption_data() {
    QTest::addColumn<QString>("caption");
    for (const char *caption : {"Permutations-Grad eingeben:", "Anzahl  der Erzeugenden eingeben:",
                                "1-te Erzeugende der UG eingeben:", "Divisor eingeben:", "1. Faktor eingeben :"})
        QTest::newRow(caption) << QString::fromUtf8(caption);
}

// Wide enough for the caption in a bold title font beside four title-bar
// buttons, and centred over the main window.
void tst_TForm1::inputBoxShowsItsWholeCaption() {
    QFETCH(QString, caption);
    TForm1 owner;
    owner.move(0, 0);  // room on the test screen for the box on either side
    owner.show();
    QtDialogs dialogs(&owner, [](const zyk::OperationTable &) {});
    DialogAnswerer answerer({"7"});
    QCOMPARE(dialogs.InputBox(caption.toStdString(), "", ""), std::string("7"));
    QVERIFY(answerer.done());
    QCOMPARE(answerer.seen.first(), caption);
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    const QFontMetrics metrics(title);
    const QRect frame = answerer.frames.first();
    QVERIFY2(frame.width() >= metrics.horizontalAdvance(caption) + 4 * metrics.height(),
             qPrintable(QStringLiteral("%1 px wide").arg(frame.width())));
    QVERIFY((frame.center() - owner.frameGeometry().center()).manhattanLength() <= 4);
    owner.close();
}

void tst_TForm1::menuBarSitsAboveTheUnchangedDesign() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *bar = form.findChild<QMenuBar *>(QStringLiteral("MenuBar"));
    QVERIFY(bar);
    QStringList titles, names;
    for (QAction *entry : bar->actions()) {
        titles << entry->text();
        names << entry->menu()->objectName();
    }
    QCOMPARE(titles, QStringList({"&Datei", "&Gruppe", "&Struktur", "&Ansicht", "&Hilfe"}));
    QCOMPARE(names, QStringList({"menuDatei", "menuGruppe", "menuStruktur", "menuAnsicht", "menuHilfe"}));
    QCOMPARE(form.Menu(MainMenu::Struktur), form.findChild<QMenu *>(QStringLiteral("menuStruktur")));
    QVERIFY(bar->height() > 0);
    QCOMPARE(bar->geometry().topLeft(), QPoint(0, 0));
    // Below it, every control stands at its design place on the design area.
    QScrollArea *area = DesignArea(form);
    // The design area fills the window below the bar.
    QCOMPARE(area->geometry(), QRect(0, bar->height(), form.width(), form.height() - bar->height()));
    const std::pair<const char *, QRect> places[] = {
        {"Memo1", QRect(288, 40, 697, 185)},      {"Edit1", QRect(288, 232, 729, 24)},
        {"Memo2", QRect(24, 296, 385, 417)},      {"ScrollBar1", QRect(936, 296, 17, 417)},
        {"PaintBox1", QRect(456, 296, 480, 417)},
    };
    for (const auto &[name, place] : places) QCOMPARE(control(form, name)->geometry(), place);
    QCOMPARE(control(form, "RadioGroup1")->pos(), QPoint(40, 40));
    QCOMPARE(control(form, "Label2")->pos(), QPoint(40, 8));
    form.close();
}

// A task's dialog blocks the menu bar with the rest of the window: neither
// a click on a menu nor its shortcut gets through until the dialog is done.
void tst_TForm1::menuBarIsBlockedWhileATaskAsks() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(LabelText(form, 2), QStringLiteral("Permutations-Gruppen"));
    auto *bar = form.findChild<QMenuBar *>(QStringLiteral("MenuBar"));
    QMenu *datei = form.Menu(MainMenu::Datei);
    bool checked = false;
    {
        DialogAnswerer answerer(
            {[&](QWidget *box) {
                 // Through the window system, as a user's click and keys come.
                 const QPoint at = bar->mapTo(&form, bar->actionGeometry(datei->menuAction()).center());
                 QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
                 QTest::keyClick(form.windowHandle(), Qt::Key_Q, Qt::ControlModifier);
                 QCoreApplication::processEvents();
                 checked = QApplication::activePopupWidget() == nullptr && form.isVisible() && box->isVisible();
                 DialogAnswerer::Answer(QStringLiteral("1"))(box);
             },
             DialogAnswerer::Answer(QStringLiteral("0"))});
        form.SelectItem(1);
        QVERIFY(answerer.done());
    }
    QVERIFY(checked);
    QVERIFY(form.isVisible());
    // With no dialog open, the same click opens the menu and the same
    // shortcut ends the program.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                      bar->mapTo(&form, bar->actionGeometry(datei->menuAction()).center()));
    QTRY_COMPARE(QApplication::activePopupWidget(), datei);
    datei->close();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!form.isVisible());
}

void tst_TForm1::menuEntriesRunTheirTasks() {
    TForm1 form;
    form.show();
    QTRY_COMPARE(LabelText(form, 2), QStringLiteral("Permutations-Gruppen"));
    form.findChild<QAction *>(QStringLiteral("actionHinweise"))->trigger();
    QCOMPARE(form.ItemIndex(), 0);
    QCOMPARE(LabelText(form, 1), QStringLiteral("Programm-Hinweise"));
    {
        QString title, text;
        DialogAnswerer answerer({[&](QWidget *box) {
            title = box->windowTitle();
            text = static_cast<QMessageBox *>(box)->text();
            static_cast<QDialog *>(box)->accept();
        }});
        form.findChild<QAction *>(QStringLiteral("actionUeber"))->trigger();
        QVERIFY(answerer.done());
        QCOMPARE(title, QString::fromUtf8("Über Zyklomat"));
        // The version of the build, not an empty place.
        QVERIFY2(QRegularExpression(QStringLiteral("^Zyklomat \\d+\\.\\d+")).match(text).hasMatch(), qPrintable(text));
    }
    // A feature's entry: one call, and it is there.
    int runs = 0;
    QAction *added = form.AddMenuAction(MainMenu::Struktur, QStringLiteral("Probe"), "actionProbe", [&] { ++runs; });
    QCOMPARE(form.Menu(MainMenu::Struktur)->actions().last(), added);  // after the entries wired in already
    added->trigger();
    QCOMPARE(runs, 1);
    QAction *quit = form.findChild<QAction *>(QStringLiteral("actionBeenden"));
    QCOMPARE(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->trigger();
    QVERIFY(!form.isVisible());
}

void tst_TForm1::windowsHearOfNewGroupsAndSubgroups() {
    TForm1 form;
    zyk::testing::QueuedDialogs dialogs;
    form.SetDialogs(&dialogs);
    std::vector<std::shared_ptr<const zyk::BaseGroup>> groups;
    std::vector<zyk::MadeSubgroup> subgroups;
    connect(&form, &TForm1::groupChanged, this, [&](std::shared_ptr<const zyk::BaseGroup> G) { groups.push_back(G); });
    connect(&form, &TForm1::subgroupChanged, this, [&](const zyk::MadeSubgroup &UG) { subgroups.push_back(UG); });
    zyk::testing::QueueGroupInput(dialogs, "3", {"(1 2)", "(1 2 3)"});
    form.SelectItem(1);
    QCOMPARE(groups.size(), size_t{1});
    QCOMPARE(groups[0], form.Workspace().G);
    dialogs.answer("1").answer("2").no().no();
    form.SelectItem(3);
    QCOMPARE(subgroups.size(), size_t{1});
    QCOMPARE(subgroups[0].G, groups[0]);
    QCOMPARE(subgroups[0].generators, (std::vector<int32_t>{0, 2}));
    zyk::testing::QueueGroupInput(dialogs, "2", {"(1 2)"});
    form.SelectItem(1);
    QCOMPARE(groups.size(), size_t{2});
    QVERIFY(!form.Workspace().UG);
    QCOMPARE(groups[0]->OrdG, 6);  // the first G, still whole
    QVERIFY(dialogs.answers.empty());
}

// With the real dialogs: the given answers open no input box, the questions
// after them come as usual.
void tst_TForm1::featuresRunTasksAsIfTyped() {
    TForm1 form;
    form.show();
    QTRY_COMPARE(LabelText(form, 2), QStringLiteral("Permutations-Gruppen"));
    {
        DialogAnswerer none(std::deque<QString>{});
        form.RunGroupWith(3, {"(1 2)", "(1 2 3)"});
    }
    QCOMPARE(form.ItemIndex(), 1);
    QCOMPARE(form.Workspace().G->OrdG, 6);
    QCOMPARE(LabelText(form, 5), QStringLiteral("Zentrum  ZT(G) der GrundGruppe G"));
    {
        DialogAnswerer answerer({"OK", "&Nein", "&Nein"});  // "Achtung !", normal test, UG table
        form.RunSubgroupWith({2});
        QVERIFY(answerer.done());
        QCOMPARE(answerer.seen.size(), 3);
    }
    QCOMPARE(form.ItemIndex(), 3);
    QVERIFY(form.Workspace().UG);
    QCOMPARE(form.Workspace().UG->generators, (std::vector<int32_t>{0, 2}));
    QCOMPARE(form.windowTitle(), QString());
    form.close();
}

// Un-maximised, the window shows the whole layout where the screen allows,
// with its frame's corner at the design place; on a screen too small for
// that, it stays on the screen.
void tst_TForm1::restoredWindowShowsTheWholeLayout() {
    TForm1 form;
    form.showMaximized();
    QTRY_COMPARE(form.frameGeometry(), form.screen()->availableGeometry());
    form.showNormal();
    QTRY_VERIFY(!form.isMaximized());
    // The menu bar comes on top of the design area.
    const int bar = form.findChild<QMenuBar *>(QStringLiteral("MenuBar"))->height();
    QCOMPARE(DesignArea(form)->geometry().top(), bar);
    const QRect screen = form.screen()->availableGeometry();
    const QSize layout = DesignArea(form)->widget()->minimumSize();
    QVERIFY(layout.width() >= 1017 && layout.height() >= 713);  // Edit1's and Memo2's far edges
    // Each side is the layout's, or as much as the screen holds beside the frame.
    QTRY_VERIFY(form.width() == layout.width() ||
                (form.width() < layout.width() && form.width() >= screen.width() - 40));
    QTRY_VERIFY(form.height() == layout.height() + bar ||
                (form.height() < layout.height() + bar && form.height() >= screen.height() - 80));
    const QRect frame = form.frameGeometry();
    if (screen.contains(QRect(QPoint(202, 133), frame.size()))) {
        QCOMPARE(frame.topLeft(), QPoint(202, 133));
    } else {
        QVERIFY(screen.contains(frame.topLeft()));
        QVERIFY(frame.right() <= screen.right() || frame.left() == screen.left());
        QVERIFY(frame.bottom() <= screen.bottom() || frame.top() == screen.top());
    }
    // Where the whole layout fits, nothing scrolls.
    if (form.size() == layout + QSize(0, bar)) QCOMPARE(DesignArea(form)->verticalScrollBar()->maximum(), 0);
    form.close();
}

void tst_TForm1::listScrollBarFocusShowsTheWholeList() {
    TForm1 form;
    form.resize(960, 520);  // a maximised window on a 960 x 540 screen
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QScrollArea *area = DesignArea(form);
    area->verticalScrollBar()->setValue(0);
    area->horizontalScrollBar()->setValue(0);
    ScrollBar1(form)->setFocus(Qt::MouseFocusReason);
    const QRect shown(PaintBox1(form)->mapTo(area->viewport(), QPoint()), PaintBox1(form)->size());
    QVERIFY(area->viewport()->rect().contains(shown));
    form.close();
}

void tst_TForm1::everyControlReachableOnSmallWindows_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << QSize(811, 488);
    QTest::newRow("1024x700 screen, maximised") << QSize(1024, 680);
    QTest::newRow("960x540 screen, maximised") << QSize(960, 520);
}

// The design area scrolls: each control can be brought wholly into view.
void tst_TForm1::everyControlReachableOnSmallWindows() {
    QFETCH(QSize, size);
    TForm1 form;
    form.resize(size);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<QWidget *> controls{
        control(form, "RadioGroup1"), control(form, "Memo1"), control(form, "Edit1"), PaintBox1(form), ScrollBar1(form),
        control(form, "Memo2")};
    for (QAbstractButton *item : Items(form)->buttons()) controls << item;
    QScrollArea *area = DesignArea(form);
    for (QWidget *c : controls) {
        // Scrolled as far as needed to bring its lower right corner into view.
        const QRect place(c->mapTo(area->widget(), QPoint()), c->size());
        area->horizontalScrollBar()->setValue(place.right() + 1 - area->viewport()->width());
        area->verticalScrollBar()->setValue(place.bottom() + 1 - area->viewport()->height());
        const QRect shown(c->mapTo(area->viewport(), QPoint()), c->size());
        QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(c->objectName()));
    }
    form.close();
}

void tst_TForm1::memoContextMenuIsGerman() {
    TForm1 form;
    auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    std::unique_ptr<QMenu> menu(memo->createStandardContextMenu());
    QStringList texts;
    for (QAction *action : menu->actions())
        if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
    // The results are read-only: nothing to undo, cut, paste or delete.
    QCOMPARE(texts, QStringList({"&Kopieren", "Alles auswählen"}));
}

// Typing changes none of the results; selecting and copying still work.
void tst_TForm1::resultBoxesAreReadOnly() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.AddLine(zyk::Memo::Memo1, "Ergebnis 1");
    form.AddLine(zyk::Memo::Memo2, "Ergebnis 2");
    form.SetEdit1("Meldung");
    const auto textOf = [](QWidget *box) {
        if (auto *edit = qobject_cast<QLineEdit *>(box)) return edit->text();
        return static_cast<QPlainTextEdit *>(box)->toPlainText();
    };
    for (const char *name : {"Memo1", "Memo2", "Edit1"}) {
        QWidget *box = control(form, name);
        const QString before = textOf(box);
        box->setFocus();
        QTest::keyClicks(box, "HALLO");
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(textOf(box), before);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), before);
    }
    QCOMPARE(Edit1Text(form), QStringLiteral("Meldung"));
    QCOMPARE(MemoLines(form, zyk::Memo::Memo1), QStringList({"Ergebnis 1"}));  // the first dispatch emptied it
    form.close();
}

void tst_TForm1::scrollRangeEndsWhereTheLastPageBegins_data() {
    QTest::addColumn<int>("elements");
    for (int order : {1, 23, 24, 25, 100, 5040}) QTest::addRow("%d elements", order) << order;
}

// Every position of the range shows another page, and the last one shows
// the last element in full; a list that fits has no range at all.
void tst_TForm1::scrollRangeEndsWhereTheLastPageBegins() {
    QFETCH(int, elements);
    TForm1 form;
    form.show();
    QCOMPARE(ScrollBar1(form)->maximum(), 0);  // nothing to scroll before the first list
    form.ShowElementList(zyk::testing::ListOf(elements, elementText));
    ElementListView *box = PaintBox1(form);
    const int n = box->LinesPerPage();
    const int listCount = std::max(24, elements);
    QScrollBar *bar = ScrollBar1(form);
    QCOMPARE(bar->maximum(), std::max(listCount - n, 0));
    if (qApp->primaryScreen()->devicePixelRatio() == 1.0 && elements <= 24) QCOMPARE(bar->maximum(), 0);
    QStringList previous;
    for (int p = std::max(bar->maximum() - 2, 0); p <= bar->maximum(); ++p) {
        bar->setValue(p);
        QVERIFY(box->PageLines() != previous);
        previous = box->PageLines();
    }
    if (elements >= n) QVERIFY(box->PageLines().at(n - 1).endsWith(QStringLiteral(" e%1").arg(elements)));
    // The page step and the range follow the box's height.
    box->resize(box->width(), box->height() / 2);
    QCOMPARE(bar->maximum(), std::max(listCount - box->LinesPerPage(), 0));
    form.close();
}

// Down from item 5 selects item 6 without ending; a click or Space on it ends.
void tst_TForm1::arrowsOntoItemSixDoNotEnd() {
    for (bool space : {true, false}) {
        TForm1 form;
        zyk::testing::QueuedDialogs dialogs;
        form.SetDialogs(&dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.SelectItem(5);
        Items(form)->button(5)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(form.ItemIndex(), 6);
        QApplication::processEvents();
        QVERIFY(form.isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(form.ItemIndex(), 5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QApplication::processEvents();
        QVERIFY(form.isVisible());
        if (space)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        else
            QTest::mouseClick(Items(form)->button(6), Qt::LeftButton, {}, QPoint(10, 8));  // on the text
        QVERIFY(!form.isVisible());
    }
}

// While task 1 asks for the degree, the list scrolls by the wheel, its
// scroll bar and the keys after a click on it, and names its elements;
// the radio group, the background, the memo and the close box stay blocked.
// The events go the way a window system delivers them, through the window.
void tst_TForm1::listWorksWhileAQuestionWaits() {
    TForm1 form;
    form.resize(1040, 740);  // every control in view, whatever the test screen
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(LabelText(form, 2), QStringLiteral("Permutations-Gruppen"));
    form.ShowElementList(zyk::testing::ListOf(200, elementText));
    QScrollBar *bar = ScrollBar1(form);
    ElementListView *box = PaintBox1(form);
    const QPoint inList = box->mapTo(&form, QPoint(box->width() / 2, 12));
    // On the item's text, where a click takes.
    const auto toForm = [&](QWidget *w) { return w->mapTo(&form, QPoint(10, w->height() / 2)); };

    int afterWheel = -1, afterKey = -1, afterBar = -1, itemAfterClick = -2;
    bool closedWhileWaiting = true;
    QString tip;
    QStringList memoAfter;
    DialogAnswerer answerer({[&](QWidget *open) {
                                 QWheelEvent wheel(inList, form.mapToGlobal(inList), QPoint(), QPoint(0, -120),
                                                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                                 QApplication::sendEvent(form.windowHandle(), &wheel);
                                 afterWheel = bar->value();
                                 QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, inList);
                                 QTest::keyClick(bar, Qt::Key_PageDown);
                                 afterKey = bar->value();
                                 // A click in the scroll bar's trough below the thumb pages on.
                                 QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                                                   bar->mapTo(&form, QPoint(bar->width() / 2, bar->height() - 30)));
                                 afterBar = bar->value();
                                 QHelpEvent help(QEvent::ToolTip, QPoint(20, 12), box->mapToGlobal(QPoint(20, 12)));
                                 QApplication::sendEvent(box, &help);
                                 tip = QToolTip::text();

                                 QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                                                   toForm(Items(form)->button(4)));
                                 itemAfterClick = form.ItemIndex();
                                 QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(150, 245));
                                 QTest::keyClick(control(form, "Memo1"), Qt::Key_Tab);
                                 memoAfter = MemoLines(form, zyk::Memo::Memo1);
                                 QCloseEvent close;
                                 QApplication::sendEvent(&form, &close);
                                 closedWhileWaiting = !close.isAccepted() ? false : true;
                                 static_cast<QDialog *>(open)->reject();
                             },
                             DialogAnswerer::Answer(QStringLiteral("OK"))});
    form.SelectItem(1);
    QVERIFY(answerer.done());
    QCOMPARE(afterWheel, QApplication::wheelScrollLines());
    QVERIFY(bar->hasFocus() || afterKey > afterWheel);
    QCOMPARE(afterKey, afterWheel + bar->pageStep());
    QVERIFY(afterBar > afterKey);
    QVERIFY2(tip.startsWith(QStringLiteral("Element Nr. %1").arg(afterBar + 1)), qPrintable(tip));
    QCOMPARE(itemAfterClick, 1);   // the radio group did not take the click
    QVERIFY(memoAfter.isEmpty());  // no second task emptied and refilled the window
    QVERIFY(!closedWhileWaiting);
    QVERIFY(form.isVisible());
    // Once the question is gone, the window takes every input again.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, toForm(Items(form)->button(5)));
    QCOMPARE(form.ItemIndex(), 5);
    form.close();
}

// The student scrolls the list while task 3 asks, then types the answer
// without clicking the box: the keys (with Backspace and Enter) answer it,
// whether the scroll bar or the list itself had the focus.
void tst_TForm1::typingAfterScrollingAnswersTheQuestion() {
    TForm1 form;
    form.resize(1040, 740);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(LabelText(form, 2), QStringLiteral("Permutations-Gruppen"));
    {
        DialogAnswerer none(std::deque<QString>{});
        form.RunGroupWith(5, {"(1 2)", "(1 2 3 4 5)"});
    }
    QCOMPARE(form.Workspace().G->OrdG, 120);
    QScrollBar *bar = ScrollBar1(form);
    ElementListView *box = PaintBox1(form);

    QStringList typedInto;  // the box's caption, when Enter answered it
    int scrolled = 0;
    const auto scrollThenType = [&](QWidget *typist, const QString &keys) {
        return [&, typist, keys](QWidget *open) {
            const int before = bar->value();
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                              bar->mapTo(&form, QPoint(bar->width() / 2, bar->height() - 30)));
            QTest::keyClick(bar, Qt::Key_PageDown);  // paging keys still scroll
            scrolled += bar->value() > before ? 1 : 0;
            QTest::keyClicks(typist, keys + QStringLiteral("x"));
            QTest::keyClick(typist, Qt::Key_Backspace);
            QTest::keyClick(typist, Qt::Key_Return);
            if (open->isVisible()) {
                static_cast<QDialog *>(open)->reject();
                return;
            }
            typedInto << open->windowTitle();
        };
    };
    {
        DialogAnswerer answerer({DialogAnswerer::Answer(QStringLiteral("OK")), scrollThenType(bar, QStringLiteral("1")),
                                 scrollThenType(box, QStringLiteral("(1,2,3)")),
                                 DialogAnswerer::Answer(QStringLiteral("&Nein")),
                                 DialogAnswerer::Answer(QStringLiteral("&Nein"))});
        form.SelectItem(3);
        QVERIFY(answerer.done());
    }
    QCOMPARE(scrolled, 2);
    QCOMPARE(typedInto, (QStringList{QStringLiteral("Anzahl der Erzeugenden von UG:"),
                                     QStringLiteral("1-te Erzeugende der UG eingeben:")}));
    QVERIFY(form.Workspace().UG);
    QCOMPARE(form.Workspace().UG->Order(), 3);
    const std::vector<int32_t> &generators = form.Workspace().UG->generators;
    QCOMPARE(generators.size(), size_t{2});
    QVERIFY(ElemList(form).at(generators[1] - 1).endsWith(QStringLiteral("( 1 2 3 )")));
    form.close();
}

void tst_TForm1::zoomScalesDialogsAndRadioIndicators_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
    QTest::newRow("300 %") << 300;
}

// The task dialogs' text and the radio buttons' circles grow with the zoom,
// measured against the application's own font and style.
void tst_TForm1::zoomScalesDialogsAndRadioIndicators() {
    QFETCH(int, percent);
    const double factor = percent / 100.0;
    const auto near = [factor](int measured, int designed) {
        return std::abs(measured - designed * factor) <= 1.0 + 0.05 * designed * factor;
    };
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(LabelText(form, 2), QStringLiteral("Permutations-Gruppen"));
    form.ViewZoom()->SetPercent(percent);

    const int indicator = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    for (QAbstractButton *radio : Items(form)->buttons()) {
        QStyleOptionButton option;
        option.initFrom(radio);
        const QRect circle = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        QVERIFY2(near(circle.width(), indicator), qPrintable(QString::number(circle.width())));
        QVERIFY(radio->rect().contains(circle));
    }

    const int pixels = QFontInfo(QApplication::font()).pixelSize();
    int messagePixels = 0, inputPixels = 0;
    bool linesKept = false;
    {
        // Task 3 before any G says so in a message.
        DialogAnswerer answerer({[&](QWidget *open) {
            const auto *label = open->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            messagePixels = QFontInfo(label->font()).pixelSize();
            // A line breaks only where the text breaks it, unless the box
            // stands at the width Qt allows a message box; and the text
            // stays inside the box.
            int widest = 0;
            for (const QString &line : label->text().split(QLatin1Char('\n')))
                widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
            const int screenWidth = open->screen()->availableGeometry().width();
            const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
            linesKept = (label->width() >= widest || open->width() >= boxLimit - 64) &&
                        open->rect().contains(label->geometry());
            static_cast<QDialog *>(open)->accept();
        }});
        form.SelectItem(3);
        QVERIFY(answerer.done());
    }
    {
        DialogAnswerer answerer({[&](QWidget *open) {
                                     inputPixels = QFontInfo(open->findChild<QLineEdit *>()->font()).pixelSize();
                                     DialogAnswerer::Answer(QStringLiteral("1"))(open);
                                 },
                                 DialogAnswerer::Answer(QStringLiteral("0"))});
        form.SelectItem(1);
        QVERIFY(answerer.done());
    }
    QVERIFY2(near(messagePixels, pixels), qPrintable(QString::number(messagePixels)));
    QVERIFY(linesKept);
    QVERIFY2(near(inputPixels, pixels), qPrintable(QString::number(inputPixels)));
    form.close();
}

// Each way of copying says in the main window what went to the clipboard,
// and the note goes again by itself.
void tst_TForm1::everyCopyIsConfirmedInTheStatusLine() {
    TForm1 form;
    StatusNote *note = ConfirmCopies(form);
    form.resize(1040, 740);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(LabelText(form, 2), QStringLiteral("Permutations-Gruppen"));
    {
        DialogAnswerer none(std::deque<QString>{});
        form.RunGroupWith(3, {"(1 2)", "(1 2 3)"});
    }
    QVERIFY(!note->isVisible());
    ListMenu(form)->Copy();
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Element-Liste in die Zwischenablage kopiert"));
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("( 1 2 3 )")));
    QVERIFY(form.rect().contains(note->geometry()));
    QCOMPARE(note->geometry().bottom(), form.rect().bottom());

    zyk::OperationTable table;
    table.kind = zyk::OperationTable::Kind::UG;
    table.order = 2;
    for (const uint16_t cell : std::initializer_list<uint16_t>{1, 2, 2, 1}) table.cells.push_back(cell);
    form.TableWindow()->SetTable(table);
    form.TableWindow()->Actions()->CopyTable();
    QTRY_COMPARE(note->text(), QStringLiteral("Tabelle in die Zwischenablage kopiert"));
    form.TableWindow()->Actions()->CopyLatex();
    QTRY_COMPARE(note->text(), QStringLiteral("Tabelle als LaTeX in die Zwischenablage kopiert"));
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\\begin")));
    // Strg+C in a result box, as a student copies a line of the output.
    auto *memo = static_cast<QPlainTextEdit *>(control(form, "Memo1"));
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(note->text(), QStringLiteral("Auswahl in die Zwischenablage kopiert"));
    QCOMPARE(QApplication::clipboard()->text(), memo->toPlainText());
    QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), StatusNote::kShownMs + 2000);
    form.close();
}

namespace {

// Relative luminance and contrast ratio as the WCAG define them.
double luminance(const QColor &c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(const QColor &a, const QColor &b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// The percent text stands over the filled and the empty part of the bar;
// on both it keeps the contrast that text needs (4.5 : 1), as painted.
void tst_TForm1::progressTextIsReadableOverTheBar() {
    MakeProgressTextReadable();
    QProgressBar bar;
    bar.setRange(0, 100);
    bar.setValue(50);
    bar.resize(300, 24);
    bar.ensurePolished();  // as on showing: the class's palette comes with the polish
    const QPalette p = bar.palette();
    QVERIFY2(contrast(p.color(QPalette::HighlightedText), p.color(QPalette::Highlight)) >= 4.5,
             qPrintable(p.color(QPalette::HighlightedText).name() + " on " + p.color(QPalette::Highlight).name()));
    QVERIFY(contrast(p.color(QPalette::Text), p.color(QPalette::Base)) >= 4.5);
    // The painted fill is that light colour, not the style's own.
    const QImage shot = bar.grab().toImage();
    const QColor filled = shot.pixelColor(bar.width() / 10, bar.height() / 2);
    QVERIFY2(contrast(p.color(QPalette::HighlightedText), filled) >= 4.5, qPrintable(filled.name()));
}

namespace {

QStringList warnings;

void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &text) {
    // What the test platform itself says about its limits is not the program's.
    if (type >= QtWarningMsg && !text.startsWith(QStringLiteral("This plugin does not support")) &&
        !text.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        warnings << text;
}

}  // namespace

// Task 1, task 3 with the tables of UG and G/UG (the latter larger than one
// block), zoom: Qt has nothing to warn about on the terminal.
void tst_TForm1::noQtWarningsInOrdinaryUse() {
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepWarning);
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(LabelText(form, 2), QStringLiteral("Permutations-Gruppen"));
        {
            DialogAnswerer none(std::deque<QString>{});
            form.RunGroupWith(5, {"(1 2)", "(1 2 3 4 5)"});
        }
        const auto back = [](QWidget *open) { static_cast<QDialog *>(open)->reject(); };
        for (int round = 0; round < 2; ++round) {
            DialogAnswerer answerer({DialogAnswerer::Answer(QStringLiteral("OK")),
                                     DialogAnswerer::Answer(QStringLiteral("&Ja")),
                                     DialogAnswerer::Answer(QStringLiteral("&Ja")), back,
                                     DialogAnswerer::Answer(QStringLiteral("&Ja")), back});
            form.RunSubgroupWith({1});
            QVERIFY(answerer.done());
            form.ViewZoom()->Larger();
        }
        form.close();
    }
    qInstallMessageHandler(before);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void tst_TForm1::tableWindowKeepsEveryCellReachable_data() {
    QTest::addColumn<bool>("ug");
    QTest::addColumn<int>("order");
    QTest::newRow("UG 12, design size") << true << 12;
    QTest::newRow("UG 25, top edge 10") << true << 25;
    QTest::newRow("FaG 40") << false << 40;
}

// However low the screen: the frame stays on it (an enlarged UG window at
// the top edge 10), "Zurück" stays in view and the cells scroll into view.
void tst_TForm1::tableWindowKeepsEveryCellReachable() {
    QFETCH(bool, ug);
    QFETCH(int, order);
    zyk::OperationTable table;
    table.kind = ug ? zyk::OperationTable::Kind::UG : zyk::OperationTable::Kind::FaG;
    table.order = order;
    for (int i = 1; i <= order; ++i)
        for (int j = 1; j <= order; ++j) table.cells.push_back(static_cast<uint16_t>(4000 + i + j));
    TForm2 form;
    form.SetTable(table);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->availableGeometry();
    // Its height fits the screen (its width of at most 900 fits any screen it is meant for).
    QTRY_VERIFY(FrameGeometry(&form).top() >= screen.top() && FrameGeometry(&form).bottom() <= screen.bottom());
    if (ug && order > 18) QCOMPARE(FrameGeometry(&form).top(), std::max(10, screen.top()));
    QVERIFY(form.rect().contains(form.Button1()->geometry()));

    auto *area = form.findChild<QScrollArea *>();
    QVERIFY(area);
    // The last painted cell, at the corner of row and column 25 (or order);
    // a block over a larger table moves there instead of scrolling.
    int rows = std::min(order, 25), columns = rows;
    if (order > 25) {
        QTest::keyClick(&form, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(form.Cells().back().back(), table(order, order));
        rows = form.Block()->RowsInView();
        columns = form.Block()->ColumnsInView();
    }
    const QFontMetrics metrics(area->widget()->font());
    const QRect cell(TableGeometry::CellCorner(rows, columns),
                     QSize(metrics.horizontalAdvance(QString::number(table(order, order))), metrics.height()));
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    const QRect shown = cell.translated(area->widget()->mapTo(area->viewport(), QPoint()));
    QVERIFY2(area->viewport()->rect().contains(shown), "the last cell cannot be scrolled into view");
    form.Button1()->click();
}

void tst_TForm1::tableBlockPagesByWhatIsInView_data() {
    QTest::addColumn<bool>("ug");
    QTest::addColumn<int>("order");
    QTest::newRow("UG 60") << true << 60;
    QTest::newRow("FaG 120") << false << 120;
}

// However low the window: the rows in view are those wholly inside the cell
// area, nothing covers them, a page moves by one less than them, and paging
// down from the top shows every row of the table in full once.
void tst_TForm1::tableBlockPagesByWhatIsInView() {
    QFETCH(bool, ug);
    QFETCH(int, order);
    zyk::OperationTable table;
    table.kind = ug ? zyk::OperationTable::Kind::UG : zyk::OperationTable::Kind::FaG;
    table.order = order;
    for (int i = 1; i <= order; ++i)
        for (int j = 1; j <= order; ++j) table.cells.push_back(static_cast<uint16_t>(i * 100 + j));
    TForm2 form;
    form.SetTable(table);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_VERIFY(FrameGeometry(&form).bottom() <= form.screen()->availableGeometry().bottom());
    QApplication::processEvents();
    TableBlock *block = form.Block();
    auto *area = form.findChild<QScrollArea *>();
    const int rows = block->RowsInView();
    QVERIFY(rows >= 1);
    // The rows in view fit whole, one more would not.
    const int lineHeight = area->widget()->fontMetrics().height();
    const QRect view(area->widget()->mapTo(&form, QPoint()), area->viewport()->size());
    const auto rowBottom = [&](int i) { return view.top() + TableGeometry::CellCorner(i, 1).y() + lineHeight; };
    QVERIFY(rowBottom(rows) <= view.bottom() + 1);
    if (rows < 25) QVERIFY(rowBottom(rows + 1) > view.bottom() + 1);
    if (form.screen()->availableGeometry().height() >= 1000) QCOMPARE(rows, 25);

    std::vector<bool> seen(static_cast<size_t>(order) + 1, false);
    int pages = 0;
    for (;;) {
        for (int r = block->Top(); r < block->Top() + rows && r <= order; ++r) seen[static_cast<size_t>(r)] = true;
        // The status line stands below the last row in view.
        if (block->StatusStrip()->isVisible()) QVERIFY(block->StatusStrip()->geometry().top() > rowBottom(rows));
        const int before = block->Top();
        QTest::keyClick(&form, Qt::Key_PageDown);
        if (block->Top() == before) break;
        QCOMPARE(block->Top() - before, std::min(rows - 1, order - rows + 1 - before));
        QVERIFY(++pages < 1000);
    }
    QCOMPARE(block->Top(), order - rows + 1);  // the last row is the last one in view
    QVERIFY(std::all_of(seen.begin() + 1, seen.end(), [](bool b) { return b; }));
    QCOMPARE(form.Cells().back().front(), table(std::min(block->Top() + 24, order), 1));
    form.Button1()->click();
}

// The zoom's steps: 25 % from 75 % to 300 %, by the menu's entries and their
// keys. Controls, fonts, the dialogs' places and the table window grow
// together, and 100 % is again exactly the design.
void tst_TForm1::zoomScalesTheWholeDesk() {
    TForm1 form;
    zyk::testing::QueuedDialogs queued;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Zoom *zoom = form.ViewZoom();
    QCOMPARE(zoom->Percent(), 100);
    QList<QWidget *> controls{
        control(form, "RadioGroup1"), control(form, "Memo1"), control(form, "Edit1"), PaintBox1(form), ScrollBar1(form),
        control(form, "Memo2"),       control(form, "Label4")};
    for (QAbstractButton *item : Items(form)->buttons()) controls << item;
    QList<QRect> design;
    QList<int> pixels;
    for (QWidget *c : controls) {
        design << c->geometry();
        pixels << c->font().pixelSize();
    }
    // The design figures themselves.
    QCOMPARE(control(form, "Memo1")->geometry(), QRect(288, 40, 697, 185));
    QCOMPARE(control(form, "Edit1")->geometry(), QRect(288, 232, 729, 24));
    QCOMPARE(ScrollBar1(form)->geometry(), QRect(936, 296, 17, 417));
    QCOMPARE(control(form, "Memo2")->geometry(), QRect(24, 296, 385, 417));
    QCOMPARE(control(form, "Memo1")->font().pixelSize(), 13);
    QCOMPARE(PaintBox1(form)->font().pixelSize(), 11);
    const QSize area = DesignArea(form)->widget()->minimumSize();

    auto *larger = form.findChild<QAction *>(QStringLiteral("actionGroesser"));
    auto *smaller = form.findChild<QAction *>(QStringLiteral("actionKleiner"));
    auto *normal = form.findChild<QAction *>(QStringLiteral("actionNormalgroesse"));
    QVERIFY(larger && smaller && normal);
    QCOMPARE(larger->parent(), &form);
    QVERIFY(form.Menu(MainMenu::Ansicht)->actions().contains(larger));
    QVERIFY(!normal->isEnabled());

    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(zoom->Percent(), 125);
    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(zoom->Percent(), 150);
    for (int i = 0; i < controls.size(); ++i) {
        const QRect d = design.at(i);
        QCOMPARE(controls.at(i)->pos(), QPoint(qRound(d.x() * 1.5), qRound(d.y() * 1.5)));
        if (!qobject_cast<QLabel *>(controls.at(i))) QCOMPARE(controls.at(i)->size(), d.size() * 1.5);
    }
    QCOMPARE(control(form, "Memo1")->font().pixelSize(), qRound(13 * 1.5));
    QCOMPARE(PaintBox1(form)->font().pixelSize(), qRound(11 * 1.5));
    QCOMPARE(DesignArea(form)->widget()->minimumSize(), area * 1.5);
    QCOMPARE(form.TableWindow()->ZoomFactor(), 1.5);
    // The element list pages by what it now shows.
    form.ShowElementList(zyk::testing::ListOf(200, elementText));
    QCOMPARE(ScrollBar1(form)->maximum(), 200 - PaintBox1(form)->LinesPerPage());
    {
        // A task's message stands at its place times the zoom.
        DialogAnswerer answerer({"OK"});
        form.SelectItem(2);  // no group yet: a message at 22, 194
        QVERIFY(answerer.done());
        const QRect frame = answerer.frames.first();
        if (form.screen()->availableGeometry().contains(QRect(QPoint(33, 291), frame.size())))
            QCOMPARE(frame.topLeft(), QPoint(33, 291));
    }

    for (int i = 0; i < 10; ++i) larger->trigger();
    QCOMPARE(zoom->Percent(), 300);
    QVERIFY(!larger->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&form));  // back from the message
    QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(zoom->Percent(), 100);
    for (int i = 0; i < 10; ++i) QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(zoom->Percent(), 75);
    QVERIFY(!smaller->isEnabled());
    normal->trigger();
    for (int i = 0; i < controls.size(); ++i) {
        // A label sizes itself to its text, which task 2 has set meanwhile.
        if (qobject_cast<QLabel *>(controls.at(i)))
            QCOMPARE(controls.at(i)->pos(), design.at(i).topLeft());
        else
            QCOMPARE(controls.at(i)->geometry(), design.at(i));
        QCOMPARE(controls.at(i)->font().pixelSize(), pixels.at(i));
    }
    QCOMPARE(DesignArea(form)->widget()->minimumSize(), area);
    QCOMPARE(form.TableWindow()->ZoomFactor(), 1.0);
    form.close();
}

// The percentage is kept where settings are given, and read at the next start.
void tst_TForm1::zoomIsRemembered() {
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("zyklomat.ini")), QSettings::IniFormat);
    {
        TForm1 form;
        form.ViewZoom()->SetSettings(&settings);
        QCOMPARE(form.ViewZoom()->Percent(), 100);
        form.ViewZoom()->Larger();
        QCOMPARE(settings.value(Zoom::SettingsKey()).toInt(), 125);
    }
    settings.setValue(Zoom::SettingsKey(), 260);  // a stray value is taken to a step
    TForm1 form;
    form.ViewZoom()->SetSettings(&settings);
    QCOMPARE(form.ViewZoom()->Percent(), 250);
    QCOMPARE(control(form, "Memo1")->geometry(), QRect(720, 100, qRound(697 * 2.5), qRound(185 * 2.5)));
}

QTEST_MAIN(tst_TForm1)
#include "tst_tform1.moc"
