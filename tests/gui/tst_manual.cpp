// "Hilfe → Handbuch …": a page for the tasks and one for every menu of the
// menu bar, beside the main window without blocking it, zoomed with it and on
// its own, printed whole; and the examples it tells the student to type are
// read as it says.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <map>
#include <variant>

#include "app/tform1.h"
#include "app/zoom.h"
#include "desk/desk.h"
#include "desk/manualwiring.h"
#include "library/foreign.h"
#include "library/groupfile.h"
#include "manualwin/manualpages.h"
#include "manualwin/manualwindow.h"
#include "tasks/dispatch.h"
#include "testkit/fakes.h"
#include "testkit/perms.h"

namespace {

// Parsing and reading back leaves the words a reader sees: tags vanish, entities are decoded and
// no-break spaces become ordinary ones. A phrase that is partly bold in the page therefore still
// matches as one string.
QString plain(const QString &html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// Hands out a reference into the container of ManualPages(), so that container has to outlive the
// call. An unknown title aborts the whole test program through qFatal, since there is no page to
// return and QVERIFY cannot be used in a function with a result.
const ManualPage &pageTitled(const QString &title) {
    for (const ManualPage &page : ManualPages())
        if (page.title == title) return page;
    qFatal("no page %s", qPrintable(title));
}

// The ampersand marks the keyboard mnemonic and is not part of the name, so it would spoil each
// comparison with a page title.
QString menuEntry(QAction *action) { return action->text().remove(QLatin1Char('&')); }

}  // namespace

class tst_Manual : public QObject {
    Q_OBJECT
private slots:
    void everyMenuHasItsPage() {
        Desk desk;
        TForm1 &form = desk.Form();
        QStringList menus, pages;
        for (QAction *menu : form.findChild<QMenuBar *>()->actions()) menus << menuEntry(menu);
        for (const ManualPage &page : ManualPages()) pages << page.title;
        // Compares the order as well as the names: the tasks page first, then the menus from left
        // to right. Adding, renaming or moving a menu without doing the same to its page fails
        // here.
        QCOMPARE(pages, QStringList{QStringLiteral("Teil-Aufgaben")} + menus);
        // Each page names the entries of its menu that the program has today.
        for (MainMenu which :
             {MainMenu::Datei, MainMenu::Gruppe, MainMenu::Struktur, MainMenu::Ansicht, MainMenu::Hilfe}) {
            const QMenu *menu = form.Menu(which);
            const QString text = plain(pageTitled(menu->title().remove(QLatin1Char('&'))).html);
            for (QAction *entry : menu->actions()) {
                // Submenus are passed over together with their entries; the loop does not descend
                // into them.
                if (entry->isSeparator() || entry->menu()) continue;
                // The ellipsis is cut off because a page may name an entry without it. The test is
                // for a substring, so it shows that the name occurs somewhere on the page, not
                // that it has a paragraph of its own.
                QVERIFY2(text.contains(menuEntry(entry).remove(QStringLiteral(" …"))),
                         qPrintable(menu->title() + ": " + entry->text()));
            }
        }
    }

    void opensBesideTheMainWindow() {
        Desk desk;
        TForm1 &form = desk.Form();
        zyk::testing::QueuedDialogs dialogs;
        form.SetDialogs(&dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QList<QAction *> hilfe = form.Menu(MainMenu::Hilfe)->actions();
        QStringList order;
        for (QAction *a : hilfe) order << menuEntry(a);
        // Pins the positions too, because the guide is opened through hilfe.at(1) below.
        QCOMPARE(order, (QStringList{QStringLiteral("Hinweise"), QStringLiteral("Handbuch …"),
                                     QStringLiteral("Über Zyklomat")}));
        // The window is made on first use, so before the entry is chosen the wiring has none to
        // give.
        QVERIFY(!desk.Manual().Window());
        hilfe.at(1)->trigger();
        ManualWindow *manual = desk.Manual().Window();
        QVERIFY(manual);
        QVERIFY(QTest::qWaitForWindowExposed(manual));
        QVERIFY(manual->isWindow());
        QVERIFY(!manual->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(manual->PageCount(), 6);
        // The main window goes on working while the guide is open.
        form.RunGroupWith(4, {"(1 2 3 4)", "(1 2)"});
        QCOMPARE(form.Workspace().G->OrdG, 24);
        QVERIFY(manual->isVisible());
        // A second choice of the entry raises the same window.
        manual->close();
        hilfe.at(1)->trigger();
        QCOMPARE(desk.Manual().Window(), manual);
        QVERIFY(manual->isVisible());
        auto *list = manual->findChild<QListWidget *>();
        // Item views take mouse events on their viewport, and visualItemRect gives viewport
        // coordinates, so the click goes there and not to the list itself. Row 3 is the fourth
        // page: Teil-Aufgaben, Datei, Gruppe, Struktur.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
        QCOMPARE(manual->CurrentPage(), 3);
        QVERIFY(manual->findChild<QTextBrowser *>()->toPlainText().startsWith(QStringLiteral("Struktur")));
        // Closing the main window ends the program, the open guide with it
        // (else the guard ends the event loop with 1).
        QTimer::singleShot(0, &form, [&form] { form.close(); });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QApplication::exit(1); });
        guard.start(5000);
        // Qt leaves the loop with 0 once the last window is closed. A guide still open would keep
        // it running until the guard fires after 5 seconds.
        QCOMPARE(QApplication::exec(), 0);
    }

    void zoomsWithTheWindowAndOnItsOwn() {
        Desk desk;
        TForm1 &form = desk.Form();
        ManualWindow *manual = desk.Manual().Open();
        auto *text = manual->findChild<QTextBrowser *>();
        // Taken before any zooming, as the measure for the factors below: 200 percent must give
        // exactly twice this size.
        const qreal normal = text->font().pointSizeF();
        manual->ShowPage(2);
        form.ViewZoom()->SetPercent(200);
        QCOMPARE(manual->Percent(), 200);
        QCOMPARE(text->font().pointSizeF(), 2 * normal);
        // Shortcuts are delivered only to the active window, so the key presses have to wait for
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(manual));
        QTest::keyClick(manual, Qt::Key_Plus, Qt::ControlModifier);
        // One step up from 200 adds 25. The key acts on the guide's own percentage, which started
        // from the one it took over from the main window.
        QCOMPARE(manual->Percent(), 225);
        QTest::keyClick(manual, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(text->font().pointSizeF(), normal);
        // Large and in a small window, the page scrolls.
        manual->SetPercent(300);
        manual->resize(500, 300);
        // The scroll range is worked out when the new layout is done, which may be after resize()
        // returns, so the condition is retried.
        QTRY_VERIFY(text->verticalScrollBar()->maximum() > 0);
    }

    void printsEveryPage() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("handbuch.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // Called on the class, without a window: printing does not depend on a guide being open or
        // on its zoom.
        ManualWindow::PrintTo(printer);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        // Six pages of text do not fit on one sheet.
        QVERIFY(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/") >= 2);
        const QString all = plain(ManualAsOneDocument());
        // Both sides go through plain(), so they are compared as visible text. The first 40
        // characters are enough to tell that a page was taken into the joined document.
        for (const ManualPage &page : ManualPages()) QVERIFY(all.contains(plain(page.html).trimmed().left(40)));
    }

    // The worked example of the tasks page, typed as the page says, gives
    // what the page says; the figures are S(4)'s, counted by hand.
    void tasksPageExampleHolds() {
        const QString page = plain(pageTitled(QStringLiteral("Teil-Aufgaben")).html);
        // Ties the run below to the page: if the page changes its example, this fails before the
        // figures are compared.
        for (const char *typed : {"( 1 2 )", "( 1 2 3 4 )", "( 1 2 ) ( 3 4 )", "( 1 3 ) ( 2 4 )", "( 1 3 4 )",
                                  "( 2 3 4 )", "24 / 4 = 6", "5050"})
            QVERIFY2(page.contains(QString::fromUtf8(typed)), typed);

        zyk::testing::Session s;
        zyk::testing::QueueGroupInput(s.dialogs, "4", {"( 1 2 )", "( 1 2 3 4 )"});
        zyk::RadioButtonClick(s.ctx, 1);
        const zyk::BaseGroup &G = *s.ws.G;
        QCOMPARE(G.OrdG, 24);
        QCOMPARE(QString::fromStdString(G.ElemHPD[1]).trimmed(), QStringLiteral("( 1 )"));
        QCOMPARE(QString::fromStdString(G.ElemHPD[2]).trimmed(), QStringLiteral("( 1 2 )"));
        std::map<int32_t, int> orders;
        // Elements are numbered from 1 to OrdG, so index 0 is left out.
        for (int32_t k = 1; k <= G.OrdG; ++k) ++orders[G.ElemOrd[static_cast<size_t>(k)]];
        // One identity; 9 of order 2, namely 6 transpositions and 3 double transpositions; 8
        // three-cycles; 6 four-cycles. Together 1 + 9 + 8 + 6 = 24.
        QCOMPARE(orders, (std::map<int32_t, int>{{1, 1}, {2, 9}, {3, 8}, {4, 6}}));

        // Answers are used up in the order the task asks: the number of generators, the generators
        // themselves, then the yes/no questions. The two generate the four-group of the identity
        // and the three double transpositions, normal in S(4) with index 24 / 4 = 6.
        s.dialogs.answer("2").answer("( 1 2 ) ( 3 4 )").answer("( 1 3 ) ( 2 4 )").yes().no().no();
        zyk::RadioButtonClick(s.ctx, 3);
        const auto has = [](const std::vector<std::string> &lines, const std::string &text) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const std::string &line) { return line.find(text) != std::string::npos; });
        };
        QVERIFY(has(s.view.memo1, "Ord(UG)  =  4"));
        QVERIFY(has(s.view.memo2, " UG ist Normalteiler in G"));
        QVERIFY(has(s.view.memo2, "Index = Ord(G/UG) = 6"));

        // The same two factors in both orders. Applied from left to right, ( 1 2 ) and then ( 1 2
        // 3 4 ) takes 1 to 3, 3 to 4, 4 to 1 and fixes 2, so it is ( 1 3 4 ); the other order
        // gives ( 2 3 4 ).
        s.dialogs.yes().answer("( 1 2 )").answer("( 1 2 3 4 )").yes();
        s.dialogs.yes().answer("( 1 2 3 4 )").answer("( 1 2 )").no();
        zyk::RadioButtonClick(s.ctx, 4);
        QVERIFY(has(s.view.memo1, "( 1 3 4 )"));
        QVERIFY(has(s.view.memo1, "( 2 3 4 )"));
        // An answer left over would mean that a question the script expects was not asked.
        QVERIFY(s.dialogs.answers.empty());
    }

    // What the pages tell the student to type is read as they say.
    void examplesAreRead() {
        // The dot has to match line breaks, as the example runs over several lines. The match is
        // greedy and reaches to the last closing tag, so the page may hold only one such block. It
        // is taken from the raw HTML, where entities are not decoded.
        const QRegularExpression pre(QStringLiteral("<pre>\\n?(.*)</pre>"),
                                     QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch file = pre.match(pageTitled(QStringLiteral("Datei")).html);
        QVERIFY(file.hasMatch());
        const auto parsed = zyk::ParseGroupFile(file.captured(1).toStdString());
        QVERIFY(std::holds_alternative<zyk::GroupText>(parsed));
        const zyk::GroupText &g = std::get<zyk::GroupText>(parsed);
        QCOMPARE(g.degree, 4);
        std::vector<zyk::testing::Perm> gens;
        for (const std::string &t : g.generators) gens.push_back(zyk::testing::fromCycles(t, g.degree));
        // The order is found by the test kit's own closure over the parsed generators, not by the
        // program's group code.
        QCOMPARE(zyk::testing::closure(gens, 4).size(), size_t{24});  // S(4), as the page says

        // The same literal is looked up here and parsed on the next line; the two have to be
        // changed together.
        QVERIFY(pageTitled(QStringLiteral("Gruppe")).html.contains(QStringLiteral("Group((1,2),(1,2,3))")));
        const auto gap = zyk::ParseGapGroup("Group((1,2),(1,2,3))");
        QVERIFY(std::holds_alternative<zyk::GroupText>(gap));
        // The text gives no degree, so it follows from the largest point named, 3.
        QCOMPARE(std::get<zyk::GroupText>(gap).degree, 3);
    }
};

QTEST_MAIN(tst_Manual)
#include "tst_manual.moc"
