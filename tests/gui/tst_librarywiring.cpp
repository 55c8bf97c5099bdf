// The library, the group files and the clipboard texts in the main window:
// a group that comes without typing is G exactly as if it had been typed.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "app/tform1.h"
#include "desk/desk.h"
#include "library/namedgroups.h"
#include "librarywin/groupexchange.h"
#include "testkit/fakes.h"
#include "testkit/form1.h"

using zyk::Memo;
using zyk::testing::QueuedDialogs;

namespace {

// Separators appear as "-", so a single list comparison checks the entries, their order and the
// dividing line.
QStringList entryTexts(const QMenu *menu) {
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// The text must match exactly, with the "&" of the shortcut letter and the ellipsis. Without a
// match the result is null, and some callers use it unchecked.
QAction *entry(const QMenu *menu, const QString &text) {
    for (QAction *action : menu->actions())
        if (action->text() == text) return action;
    return nullptr;
}

// The order of the members matters: form and exchange point into desk, so desk must be built
// before them. The form keeps a pointer to dialogs, which is declared first and so is destroyed
// last, after the desk that may still use it. Answers are queued in dialogs before the action that
// asks for them.
struct Window {
    QueuedDialogs dialogs;
    Desk desk;
    TForm1 &form = desk.Form();
    GroupExchange *exchange = &desk.Exchange();
    Window() { form.SetDialogs(&dialogs); }
};

}  // namespace

// Groups enter by menu, command, file, clipboard or typing, and the tests compare what the main
// window then holds. Where two ways are compared, each gets a Window of its own, so nothing
// carries over from one to the other.
class tst_LibraryWiring : public QObject {
    Q_OBJECT
private slots:
    void menusHoldTheEntriesAndBeendenStaysLast();
    void libraryGroupShowsWhatTypingShows();
    void fileRoundTripKeepsNumbersAndName();
    void badFileLeavesGAsItWas();
    void typedGroupIsSavedWithoutTheOldName();
    void commaTextFromTheClipboardEntersTaskOne();
};

void tst_LibraryWiring::menusHoldTheEntriesAndBeendenStaysLast() {
    Window w;
    // The whole list is compared, so a new entry in this menu must be added here, and it may not
    // come after "&Beenden".
    QCOMPARE(entryTexts(w.form.Menu(MainMenu::Datei)),
             QStringList({QString::fromUtf8("Gruppe ö&ffnen …"), QString::fromUtf8("Gruppe &speichern unter …"),
                          QString::fromUtf8("&Zuletzt geöffnet"), "-", "&Beenden"}));
    QCOMPARE(entry(w.form.Menu(MainMenu::Datei), QString::fromUtf8("Gruppe ö&ffnen …"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(entry(w.form.Menu(MainMenu::Datei), QString::fromUtf8("Gruppe &speichern unter …"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_S));
    const QStringList gruppe = entryTexts(w.form.Menu(MainMenu::Gruppe));
    // Only the presence of these entries is checked; the menu may hold others, in any order.
    for (const char *text :
         {"&Bibliothek", "Als &GAP-Befehl kopieren", "Als &SymPy-Befehl kopieren", "Aus der &Zwischenablage …"})
        QVERIFY2(gruppe.contains(QString::fromUtf8(text)), text);
    QCOMPARE(w.form.Menu(MainMenu::Datei)->actions().size(), 5);
}

// D(5) from the library's menu, its n asked through the window's dialogs,
// against the same generators typed into task 1.
void tst_LibraryWiring::libraryGroupShowsWhatTypingShows() {
    Window chosen;
    QAction *bibliothek = entry(chosen.form.Menu(MainMenu::Gruppe), QStringLiteral("&Bibliothek"));
    QVERIFY(bibliothek && bibliothek->menu());
    QAction *dihedral = nullptr;
    // The family is found by the key in the action's data, which does not depend on the wording of
    // the entry.
    for (QAction *action : bibliothek->menu()->actions())
        if (action->data().toString() == QStringLiteral("D")) dihedral = action;
    QVERIFY(dihedral);
    // Queued first, because the question comes up while trigger() is running.
    chosen.dialogs.answer("5");
    dihedral->trigger();
    QCOMPARE(chosen.dialogs.inputCaptions.size(), size_t{1});  // only n; the rest as if typed
    QCOMPARE(chosen.form.Workspace().G->OrdG, 10);

    // Built directly, without a window, to learn the generators that the second window has to be
    // given.
    const zyk::LibraryResult d5 = zyk::BuildNamedGroup({zyk::Family::Dihedral, 5});
    QVERIFY(d5.ok());
    const std::vector<std::string> &generators = d5.group->group.generators;
    QCOMPARE(generators.size(), size_t{2});
    Window typed;
    // Task 1 asks for the degree, then the number of generators, then each generator. D(5) acts on
    // 5 points and has 2 generators, so the queue is "5", "2" and the two permutations.
    typed.dialogs.answer("5").answer("2");
    for (const std::string &g : generators) typed.dialogs.answer(g);
    typed.form.RunItem(1);
    // Both memos, the element list and the title must agree; equal orders alone would not show
    // that the elements are numbered alike.
    QCOMPARE(zyk::testing::MemoLines(chosen.form, Memo::Memo1), zyk::testing::MemoLines(typed.form, Memo::Memo1));
    QCOMPARE(zyk::testing::MemoLines(chosen.form, Memo::Memo2), zyk::testing::MemoLines(typed.form, Memo::Memo2));
    QCOMPARE(zyk::testing::ElemList(chosen.form), zyk::testing::ElemList(typed.form));
    QCOMPARE(chosen.form.windowTitle(), typed.form.windowTitle());
}

void tst_LibraryWiring::fileRoundTripKeepsNumbersAndName() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zyk"));
    Window saved;
    // The direct product of S(3) and C(2), of order 6 * 2 = 12.
    QVERIFY(saved.exchange->EnterLibraryCommand({"product", "S", "3", "C", "2"}));
    QCOMPARE(saved.form.Workspace().G->OrdG, 12);
    QVERIFY(saved.exchange->SaveTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.startsWith(QStringLiteral("# Zyklomat-Gruppe 1\nName: ")), qPrintable(text));

    Window opened;
    QVERIFY(opened.exchange->OpenPath(path));
    QVERIFY(opened.dialogs.messages.empty());
    // Compared as a whole, so the elements must also come in the same order, not merely form the
    // same group.
    QCOMPARE(opened.form.Workspace().G->ElemHPD, saved.form.Workspace().G->ElemHPD);
    // A successful opening enters the file in the recent list, with its absolute path.
    QCOMPARE(opened.exchange->Recent().Files(), QStringList{QFileInfo(path).absoluteFilePath()});
    // Saved again, the file is the same: the name came along.
    const QString again = dir.filePath(QStringLiteral("b.zyk"));
    QVERIFY(opened.exchange->SaveTo(again));
    QFile second(again);
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(second.readAll()), text);
}

void tst_LibraryWiring::badFileLeavesGAsItWas() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.zyk"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The third line names the point 4, but the degree is 3. The message has to point to that
    // line.
    file.write("# Zyklomat-Gruppe 1\nGrad: 3\n(1 2 4)\n");
    // Closing flushes the text to disk; OpenPath reads the file on its own and could otherwise
    // find it empty.
    file.close();
    Window w;
    QVERIFY(w.exchange->EnterLibraryCommand({"C", "4"}));
    // Kept to show that G is still the very same object after the failure, not an equal group
    // computed again.
    const auto before = w.form.Workspace().G;
    const QStringList memo = zyk::testing::MemoLines(w.form, Memo::Memo1);
    QVERIFY(!w.exchange->OpenPath(path));
    QCOMPARE(w.dialogs.messages.size(), size_t{1});
    QVERIFY2(QString::fromStdString(w.dialogs.messages[0]).contains(QStringLiteral("Zeile 3")),
             w.dialogs.messages[0].c_str());
    QCOMPARE(w.form.Workspace().G, before);
    QCOMPARE(zyk::testing::MemoLines(w.form, Memo::Memo1), memo);
}

void tst_LibraryWiring::typedGroupIsSavedWithoutTheOldName() {
    QTemporaryDir dir;
    Window w;
    // A library group comes first, so that there is a name that could wrongly stick to the next
    // group.
    QVERIFY(w.exchange->EnterLibraryCommand({"Q"}));
    // Degree 3, one generator, and the generator itself.
    w.dialogs.answer("3").answer("1").answer("(1 2 3)");
    w.form.RunItem(1);
    const QString path = dir.filePath(QStringLiteral("t.zyk"));
    QVERIFY(w.exchange->SaveTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file is compared: there is no "Name:" line between the header and the degree.
    QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("# Zyklomat-Gruppe 1\nGrad: 3\n(1 2 3)\n"));
}

// GAP's text with blanks after the commas, as GAP prints it.
void tst_LibraryWiring::commaTextFromTheClipboardEntersTaskOne() {
    Window w;
    // The text goes in through the exchange, with the assignment and the closing semicolon around
    // the group. The generators (1, 2) and (1, 2, 3, 4) give S(4), hence the order 24.
    w.exchange->SetClipboardText(QStringLiteral("G := Group((1, 2), (1, 2, 3, 4));"));
    QVERIFY(w.exchange->PasteGroup());
    QCOMPARE(w.form.Workspace().G->OrdG, 24);
    QVERIFY(w.exchange->CopyGap());
    // The copied command starts with the call itself, without the "G := " that the pasted text
    // had.
    QCOMPARE(w.exchange->ClipboardText().left(6), QStringLiteral("Group("));
}

QTEST_MAIN(tst_LibraryWiring)
#include "tst_librarywiring.moc"
