#include <unistd.h>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeDatabase>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>

#include "library/groupfile.h"
#include "library/namedgroups.h"
#include "librarywin/groupexchange.h"
#include "librarywin/groupfiles.h"
#include "librarywin/libraryasker.h"
#include "librarywin/recentfiles.h"

namespace {

// Answers from queues and remembers what it was asked and told. A null
// text, and running out of answers, count as a cancel.
class ScriptedAsker : public LibraryAsker {
public:
    // The three queues are used up from the front, one entry per dialog. Choices are positions in
    // the offered list, counted from 0.
    QStringList texts;
    std::deque<std::optional<int>> choices;
    std::deque<QString> paths;
    // Both lists keep the order of the calls, across all kinds of dialogs, so a test can also show
    // that nothing was asked or said.
    QStringList requests, messages;

    std::optional<QString> AskText(const QString &request) override {
        requests << request;
        // takeFirst needs a non-empty list, so running out is caught before it and turned into a
        // null string.
        const QString t = texts.isEmpty() ? QString() : texts.takeFirst();
        // Asks for null and not for empty: an answer of "" would reach the caller as typed text,
        // while a null string is a cancel.
        if (t.isNull()) return std::nullopt;
        return t;
    }
    std::optional<int> AskChoice(const QString &request, const QStringList &items) override {
        // The offered items are written behind the request as "[a|b|c]", so tests can check the
        // question and the list in one string.
        requests << request + QStringLiteral(" [") + items.join(QStringLiteral("|")) + QStringLiteral("]");
        if (choices.empty()) return std::nullopt;
        auto c = choices.front();
        choices.pop_front();
        return c;
    }
    void ShowMessage(const QString &text) override { messages << text; }
    QString AskOpenPath(const QString &folder) override {
        requests << QStringLiteral("open in ") + folder;
        return nextPath();
    }
    QString AskSavePath(const QString &suggested) override {
        requests << QStringLiteral("save as ") + suggested;
        return nextPath();
    }

private:
    // Both file dialogs share this queue. The null string returned when it is empty plays the
    // cancelled dialog.
    QString nextPath() {
        if (paths.empty()) return QString();
        QString p = paths.front();
        paths.pop_front();
        return p;
    }
};

// A window's side of the exchange: the groups it was asked to enter and a
// G it can be given.
struct Window {
    // The hooks capture this, so a Window must stay at its address for as long as an exchange uses
    // them. G is read when the hook is called, not when hooks() runs, so a test may set it later.
    std::vector<zyk::GroupText> entered;
    std::optional<zyk::GroupText> G;
    QString clipboard;

    GroupExchange::Hooks hooks() {
        // enterLargeGroup stays unset here; the test for large groups adds it.
        GroupExchange::Hooks h;
        h.enterGroup = [this](const zyk::GroupText &g) { entered.push_back(g); };
        h.currentGroup = [this] { return G; };
        h.readClipboard = [this] { return clipboard; };
        h.writeClipboard = [this](const QString &t) { clipboard = t; };
        return h;
    }
};

// Reads the group without looking for an error, so spec must be one the library builds.
zyk::GroupText libraryGroup(zyk::GroupSpec spec) { return zyk::BuildNamedGroup(spec).group->group; }

// Compares the full text, including the & of the mnemonic and the trailing ellipsis. The first
// match wins, and nullptr means that the menu has no such entry.
QAction *actionNamed(QMenu *menu, const QString &text) {
    for (QAction *a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

QByteArray fileBytes(const QString &path) {
    QFile f(path);
    // A file that cannot be opened gives an empty array, which then fails the comparison with the
    // expected bytes.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    // QVERIFY returns from this helper only; the failure is recorded, but the calling test runs
    // on. Opening for writing truncates an existing file, and the content is flushed and closed
    // when f goes out of scope.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data fills the table for the slot named before the suffix, which then runs once per row. Each
// test makes its own objects and temporary folder, so no state is carried from one to the next.
class tst_LibraryWin : public QObject {
    Q_OBJECT

private slots:
    void libraryMenuListsEveryFamilyAndTheProduct();
    void libraryEntryAsksItsParameter_data();
    void libraryEntryAsksItsParameter();
    void productAsksBothFactors();
    void scriptWordsEnterOrExplain();
    void savedFileOpensAsTheSameGroup();
    void badFilesLeaveGUnchanged_data();
    void badFilesLeaveGUnchanged();
    void unreadableFileIsExplained();
    void saveReplacesWholeOrNothing();
    void saveAndCopyWithoutGroupExplain();
    void fileDialogsAreAskedForAZykFile();
    void recentFilesKeepTheEightNewest();
    void recentMenuOpensAndForgetsVanishedFiles();
    void menuEntriesAndShortcuts();
    void clipboardCarriesGapAndSymPyTexts();
    void pasteReadsGapFromTheSystemClipboard();
    void commandLineOpensAFile();
    void desktopKnowsZykFiles();
    void largeGroupsGoToTheirOwnHook();
};

void tst_LibraryWin::libraryMenuListsEveryFamilyAndTheProduct() {
    ScriptedAsker asker;
    Window w;
    GroupExchange exchange(w.hooks(), asker, nullptr);
    QWidget parent;
    QMenu *menu = exchange.BuildLibraryMenu(&parent);
    QStringList texts;
    for (QAction *a : menu->actions())
        if (!a->isSeparator()) texts << a->text();
    // Pins the texts and their order. An ellipsis marks the entries that have something to ask;
    // the others enter their group at once. Separators were skipped above, so they may move
    // freely.
    QCOMPARE(texts, (QStringList{"Zyklische Gruppe C(n) …",
                                 "Diedergruppe D(n) …",
                                 "Kleinsche Vierergruppe V(4)",
                                 "Quaternionengruppe Q(8)",
                                 "Dizyklische Gruppe Dic(n) …",
                                 "Symmetrische Gruppe S(n) …",
                                 "Alternierende Gruppe A(n) …",
                                 "Drehgruppe des Tetraeders (4 Ecken)",
                                 "Drehgruppe des Würfels (6 Flächen)",
                                 "Drehgruppe des Dodekaeders (12 Flächen)",
                                 "S(4) auf den 6 Kanten des K4",
                                 "S(5) auf den 10 Kanten des K5",
                                 "Zauberwürfel (Rubik, 48 Flächen)",
                                 "Würfel 2×2×2 (24 Flächen)",
                                 "Gruppe des 15-Puzzles (15 Steine)",
                                 "Mathieu-Gruppe M(11)",
                                 "Mathieu-Gruppe M(12)",
                                 "Mathieu-Gruppe M(22)",
                                 "Mathieu-Gruppe M(23)",
                                 "Mathieu-Gruppe M(24)",
                                 "Projektive Gruppe PSL(2,p) …",
                                 "Kranzprodukt C(2)≀S(n) …",
                                 "Direktes Produkt zweier Gruppen …"}));
    // The comparison above has already shown that this entry exists, so the pointer can be used
    // directly.
    QVERIFY(actionNamed(menu, "Drehgruppe des Würfels (6 Flächen)")->toolTip().contains("Spielwürfel"));
}

void tst_LibraryWin::libraryEntryAsksItsParameter_data() {
    // One row is one click: the menu entry, the typed answers, the questions expected, the name of
    // the group entered and the message shown. An empty entered or message means that there was
    // none.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("answers");  // "" stands for Cancel
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("message");

    // Just the first line of the question; the test cuts the rest away before comparing.
    const QString d = "n für D(n) eingeben (3 bis 99):";
    // The blanks around 5 check that the answer is trimmed.
    QTest::newRow("D 5") << "Diedergruppe D(n) …" << QStringList{" 5 "} << QStringList{d} << "Diedergruppe D(5)"
                         << "";
    // A refusal is explained and the question comes back; here the student then cancels.
    QTest::newRow("D 2") << "Diedergruppe D(n) …" << QStringList{"2", ""} << QStringList{d, d} << ""
                         << "Für D(n) muss n zwischen 3 und 99 liegen !";
    // The refused 2 leaves its message, the question is asked a second time, and 5 is then
    // accepted. This makes two requests, one message and one group.
    QTest::newRow("D 2 then 5") << "Diedergruppe D(n) …" << QStringList{"2", "5"} << QStringList{d, d}
                                << "Diedergruppe D(5)"
                                << "Für D(n) muss n zwischen 3 und 99 liegen !";
    QTest::newRow("D fünf") << "Diedergruppe D(n) …" << QStringList{"fünf", ""} << QStringList{d, d} << ""
                            << "„fünf“ ist keine Zahl;\rfür D(n) muss n zwischen 3 und 99 liegen !";
    // Cancelling at the first question ends the entry silently, without a message or a second
    // question.
    QTest::newRow("cancel") << "Diedergruppe D(n) …" << QStringList{""} << QStringList{d} << ""
                            << "";
    // The question and the refusal name the same range.
    const QString dic = "n für Dic(n) eingeben (ab 2):";
    QTest::newRow("Dic 32") << "Dizyklische Gruppe Dic(n) …" << QStringList{"32", ""} << QStringList{dic, dic} << ""
                            << "Dic(32) bräuchte 128 Punkte;\rder Grad darf höchstens 99 sein.\rFür Dic(n) muss n "
                               "mindestens 2 sein und Dic(n) mit höchstens 99 Punkten auskommen !";
    // V(4) has no parameter, so the group is entered without any request.
    QTest::newRow("V") << "Kleinsche Vierergruppe V(4)" << QStringList{} << QStringList{}
                       << "Kleinsche Vierergruppe V(4)"
                       << "";
    QTest::newRow("cube") << "Drehgruppe des Würfels (6 Flächen)" << QStringList{} << QStringList{}
                          << "Drehgruppe des Würfels (6 Flächen)"
                          << "";
}

void tst_LibraryWin::libraryEntryAsksItsParameter() {
    QFETCH(QString, entry);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, requests);
    QFETCH(QString, entered);
    QFETCH(QString, message);
    ScriptedAsker asker;
    // The "" in a row is empty but not null and would count as typed text. Replacing it with a
    // null string makes the asker cancel.
    for (const QString &a : answers) asker.texts << (a.isEmpty() ? QString() : a);
    Window w;
    GroupExchange exchange(w.hooks(), asker, nullptr);
    QWidget parent;
    QAction *action = actionNamed(exchange.BuildLibraryMenu(&parent), entry);
    QVERIFY(action);
    action->trigger();
    QStringList titles;
    // Requests hold a title and further text; comparing the titles alone leaves the explanations
    // free to change.
    for (const QString &r : asker.requests) titles << SplitRequest(r).title;
    QCOMPARE(titles, requests);
    QCOMPARE(asker.messages, message.isEmpty() ? QStringList() : QStringList{message});
    if (entered.isEmpty()) {
        QVERIFY(w.entered.empty());
    } else {
        // Guards the access to element 0 and shows that one click enters one group, even after a
        // refused first answer.
        QCOMPARE(w.entered.size(), size_t{1});
        QCOMPARE(QString::fromStdString(w.entered[0].name), entered);
    }
}

void tst_LibraryWin::productAsksBothFactors() {
    ScriptedAsker asker;
    asker.choices = {5, 0};  // S(n), then C(n)
    asker.texts = {"3", "2"};
    Window w;
    GroupExchange exchange(w.hooks(), asker, nullptr);
    QWidget parent;
    actionNamed(exchange.BuildLibraryMenu(&parent), "Direktes Produkt zweier Gruppen …")->trigger();
    QCOMPARE(w.entered.size(), size_t{1});
    // The group put together from the dialogs must equal the one BuildProduct gives for S(3) and
    // C(2), in name, degree and generators.
    QCOMPARE(w.entered[0], zyk::BuildProduct({zyk::Family::Symmetric, 3}, {zyk::Family::Cyclic, 2}).group->group);
    // Two requests per factor: the choice of the family, then its n.
    QCOMPARE(asker.requests.size(), 4);
    // The families are offered here without the ellipsis that the menu shows.
    QVERIFY(
        asker.requests[0].startsWith("Erster Faktor des direkten Produkts (z. B. C(n) mit n = 2 für C(2) × S(3)): "
                                     "[Zyklische Gruppe C(n)|"));
    QCOMPARE(SplitRequest(asker.requests[1]).title, "n für S(n) eingeben (1 bis 99):");

    // Too many elements: the message, and nothing entered.
    asker.choices = {5, 5};
    // S(7) and S(3) are both allowed by themselves; their product is refused for 5040 * 6 = 30240
    // elements. The one group in the list is still the product from the first half.
    asker.texts = {"7", "3"};
    actionNamed(exchange.BuildLibraryMenu(&parent), "Direktes Produkt zweier Gruppen …")->trigger();
    QCOMPARE(w.entered.size(), size_t{1});
    QCOMPARE(asker.messages,
             QStringList{"Das Produkt S(7) × S(3) hätte 30240 Elemente;\rdie Ordnung darf höchstens 5050 sein !"});
}

void tst_LibraryWin::scriptWordsEnterOrExplain() {
    ScriptedAsker asker;
    Window w;
    GroupExchange exchange(w.hooks(), asker, nullptr);
    // The return value tells whether a group was entered. D 100 returns false, shows the library's
    // message and leaves the list at two groups.
    QVERIFY(exchange.EnterLibraryCommand({"product", "S", "3", "C", "2"}));
    QVERIFY(exchange.EnterLibraryCommand({"dodecahedron"}));
    QVERIFY(!exchange.EnterLibraryCommand({"D", "100"}));
    QCOMPARE(w.entered.size(), size_t{2});
    QCOMPARE(w.entered[1], libraryGroup({zyk::Family::Dodecahedron}));
    QCOMPARE(asker.messages, QStringList{"Für D(n) muss n zwischen 3 und 99 liegen !"});
}

void tst_LibraryWin::savedFileOpensAsTheSameGroup() {
    QTemporaryDir dir;
    ScriptedAsker asker;
    Window w;
    w.G = libraryGroup({zyk::Family::Dihedral, 5});
    GroupExchange exchange(w.hooks(), asker, nullptr);
    const QString path = dir.filePath("d5.zyk");
    QVERIFY(exchange.SaveTo(path));
    // Pins the file format byte for byte: the header line, the name, the degree, then one
    // generator per line, with a line feed after the last one too.
    QCOMPARE(fileBytes(path), QByteArray("# Zyklomat-Gruppe 1\nName: Diedergruppe D(5)\nGrad: 5\n(1 2 3 4 5)\n"
                                         "(2 5)(3 4)\n"));
    QVERIFY(exchange.OpenPath(path));
    QCOMPARE(w.entered.size(), size_t{1});
    QCOMPARE(w.entered[0], *w.G);
    // Without a name line the file's name stands in.
    writeBytes(dir.filePath("Übung 3.zyk"), "# Zyklomat-Gruppe 1\nGrad: 3\n(1, 2, 3)\n");
    QVERIFY(exchange.OpenPath(dir.filePath("Übung 3.zyk")));
    QCOMPARE(w.entered.back(), (zyk::GroupText{"Übung 3", 3, {"(1 2 3)"}}));
    QVERIFY(asker.messages.isEmpty());
}

void tst_LibraryWin::badFilesLeaveGUnchanged_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // null: nothing is written
    QTest::addColumn<QString>("message");   // after "Die Datei\r<path>\r"

    // The table makes no file for this row, so the path points to nothing.
    QTest::newRow("vanished") << "weg.zyk" << QByteArray() << "gibt es nicht (mehr) !";
    QTest::newRow("not a group")
        << "liste.zyk" << QByteArray("Milch\nBrot\n")
        << "ist keine lesbare Gruppe:\rZeile 1: Die Datei ist keine Zyklomat-Gruppe;\rihre erste Zeile muss "
           "„# Zyklomat-Gruppe 1“ lauten !";
    QTest::newRow("point above degree")
        << "g.zyk" << QByteArray("# Zyklomat-Gruppe 1\nGrad: 4\n(1 2)\n# sieben?\n(1 7)\n")
        << "ist keine lesbare Gruppe:\rZeile 5: Der Punkt 7 ist größer als der Grad 4 !";
    // The byte fc is a Latin-1 ü, and it cannot occur in UTF-8.
    QTest::newRow("not utf-8") << "g.zyk" << QByteArray("# Zyklomat-Gruppe 1\nName: Gr\xfcn\nGrad: 3\n")
                               << "ist keine lesbare Gruppe:\rZeile 2: Der Text ist kein UTF-8;\reine Gruppendatei "
                                  "muss als UTF-8 gespeichert sein !";
    // 1024 * 1024 + 1 = 1048577 bytes, one more than a full megabyte. The complaint is about the
    // size and not about the missing header, so the size is judged first.
    QTest::newRow("too large") << "g.zyk" << QByteArray(1024 * 1024 + 1, '#')
                               << "ist keine lesbare Gruppe:\rDie Datei ist zu groß (1048577 Bytes);\reine "
                                  "Gruppendatei darf höchstens 1 MB groß sein !";
}

void tst_LibraryWin::badFilesLeaveGUnchanged() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Null and empty differ here: a null array means that no file is written at all.
    if (!bytes.isNull()) writeBytes(path, bytes);
    ScriptedAsker asker;
    Window w;
    GroupExchange exchange(w.hooks(), asker, nullptr);
    QVERIFY(!exchange.OpenPath(path));
    QVERIFY(w.entered.empty());
    QCOMPARE(asker.messages, QStringList{"Die Datei\r" + QDir::toNativeSeparators(path) + "\r" + message});
    // A file that could not be read must not enter the list of recent files.
    QVERIFY(exchange.Recent().Files().isEmpty());
}

void tst_LibraryWin::unreadableFileIsExplained() {
    QTemporaryDir dir;
    ScriptedAsker asker;
    Window w;
    GroupExchange exchange(w.hooks(), asker, nullptr);
    // A folder has a message of its own, different from the one for missing read permission.
    QVERIFY(!exchange.OpenPath(dir.path()));
    QCOMPARE(asker.messages.last(),
             "Die Datei\r" + QDir::toNativeSeparators(dir.path()) + "\rist ein Ordner, keine Gruppendatei !");
    // For root the permission bits do not block reading, so the rest would fail without meaning
    // anything. The folder check above has run by then.
    if (geteuid() == 0) QSKIP("root reads every file");
    const QString path = dir.filePath("gesperrt.zyk");
    writeBytes(path, "# Zyklomat-Gruppe 1\nGrad: 2\n");
    // Leaves the owner the right to write but not to read, so the file exists and still cannot be
    // opened.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    QVERIFY(!exchange.OpenPath(path));
    QCOMPARE(asker.messages.last(), "Die Datei\r" + QDir::toNativeSeparators(path) +
                                        "\rkann nicht gelesen werden (fehlt die Berechtigung?) !");
    QVERIFY(w.entered.empty());
}

void tst_LibraryWin::saveReplacesWholeOrNothing() {
    QTemporaryDir dir;
    ScriptedAsker asker;
    Window w;
    w.G = libraryGroup({zyk::Family::Klein});
    GroupExchange exchange(w.hooks(), asker, nullptr);
    const QString path = dir.filePath("v4.zyk");
    // The old content is much longer than the new one. If saving wrote over it in place without
    // truncating, a tail of x would remain and the comparison below would fail.
    writeBytes(path, QByteArray(5000, 'x'));
    QVERIFY(exchange.SaveTo(path));
    QCOMPARE(fileBytes(path), QByteArray::fromStdString(zyk::FormatGroupFile(*w.G)));
    // No temporary file may be left beside the saved one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"v4.zyk"});

    // The parent folder does not exist. Saving must explain that and must not create the file.
    const QString missing = dir.filePath("fehlt/v4.zyk");
    QVERIFY(!exchange.SaveTo(missing));
    // Comparing the whole list also shows that the successful save before it gave no message.
    QCOMPARE(asker.messages,
             QStringList{"Die Gruppe konnte nicht in\r" + QDir::toNativeSeparators(missing) +
                         "\rgespeichert werden.\rDen Ordner " + QDir::toNativeSeparators(dir.filePath("fehlt")) +
                         " gibt es nicht.\rEine vorhandene Datei bleibt, wie sie war."});
    QVERIFY(!QFileInfo::exists(missing));
    // Only the save that worked is remembered, under its absolute path.
    QCOMPARE(exchange.Recent().Files(), QStringList{QFileInfo(path).absoluteFilePath()});
}

void tst_LibraryWin::saveAndCopyWithoutGroupExplain() {
    QTemporaryDir dir;
    ScriptedAsker asker;
    Window w;
    GroupExchange exchange(w.hooks(), asker, nullptr);
    // w.G is empty here. Each of the four calls must return false and leave one message.
    QVERIFY(!exchange.SaveTo(dir.filePath("g.zyk")));
    QVERIFY(!exchange.CopyGap());
    QVERIFY(!exchange.CopySymPy());
    QVERIFY(!exchange.SaveWithDialog());
    QCOMPARE(asker.messages.size(), 4);
    QVERIFY(asker.messages[0].startsWith("Es gibt noch keine Gruppe G:"));
    // Saving with the dialog looks for G first, so the student is not asked for a path that could
    // not be used.
    QVERIFY(asker.requests.isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath("g.zyk")));
    QVERIFY(w.clipboard.isEmpty());
}

void tst_LibraryWin::fileDialogsAreAskedForAZykFile() {
    QTemporaryDir dir;
    ScriptedAsker asker;
    Window w;
    w.G = libraryGroup({zyk::Family::Dihedral, 5});
    GroupExchange exchange(w.hooks(), asker, nullptr);
    // The answers in order: a path for saving, a cancelled open dialog, then the same path for
    // opening.
    asker.paths = {dir.filePath("a.zyk"), QString(), dir.filePath("a.zyk")};
    QVERIFY(exchange.SaveWithDialog());
    // With no file used so far, the suggestion is the home folder and the group's name with the
    // ending .zyk.
    QCOMPARE(asker.requests.last(), "save as " + QDir(QDir::homePath()).filePath("Diedergruppe D(5).zyk"));
    QVERIFY(!exchange.OpenWithDialog());  // cancelled
    // After the save, the open dialog starts in the folder of the saved file, even though that was
    // a different dialog.
    QCOMPARE(asker.requests.last(), "open in " + QFileInfo(dir.filePath("a.zyk")).absolutePath());
    QVERIFY(exchange.OpenWithDialog());
    QCOMPARE(w.entered.size(), size_t{1});
    QVERIFY(asker.messages.isEmpty());
}

void tst_LibraryWin::recentFilesKeepTheEightNewest() {
    QTemporaryDir dir;
    // A settings file inside the temporary folder keeps the test away from the user's own list.
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    RecentFiles recent(&settings);
    for (int i = 1; i <= 10; ++i) recent.Add(dir.filePath(QString("g%1.zyk").arg(i)));
    // After ten additions the list holds g10 down to g3. Adding g5 again moves it to the front
    // instead of storing it twice, so no other entry is lost and the order is 5, 10, 9, 8, 7, 6,
    // 4, 3.
    recent.Add(dir.filePath("g5.zyk"));
    QStringList expected;
    for (int i : {5, 10, 9, 8, 7, 6, 4, 3}) expected << dir.filePath(QString("g%1.zyk").arg(i));
    QCOMPARE(recent.Files(), expected);
    // A new start reads the same list back.
    QCOMPARE(RecentFiles(&settings).Files(), expected);

    QMenu menu;
    QStringList opened;
    // The callback receives the full path, while the menu shows just a number and the file name.
    recent.FillMenu(&menu, [&](const QString &p) { opened << p; });
    QCOMPARE(menu.actions().size(), 8);
    // The & makes the digit the key for this entry.
    QCOMPARE(menu.actions()[0]->text(), "&1  g5.zyk");
    QCOMPARE(menu.actions()[0]->toolTip(), QDir::toNativeSeparators(expected[0]));
    // Position 2 is the third newest file, g9, and its path must reach the callback.
    menu.actions()[2]->trigger();
    QCOMPARE(opened, QStringList{expected[2]});

    // Without settings the list starts empty. Filling the same menu again replaces its eight
    // entries with a single disabled line.
    RecentFiles none(nullptr);
    none.FillMenu(&menu, [](const QString &) {});
    QCOMPARE(menu.actions().size(), 1);
    QCOMPARE(menu.actions()[0]->text(), "(keine)");
    QVERIFY(!menu.actions()[0]->isEnabled());
}

void tst_LibraryWin::recentMenuOpensAndForgetsVanishedFiles() {
    QTemporaryDir dir;
    ScriptedAsker asker;
    Window w;
    GroupExchange exchange(w.hooks(), asker, nullptr);
    const QString kept = dir.filePath("bleibt.zyk"), gone = dir.filePath("geht.zyk");
    writeBytes(kept, "# Zyklomat-Gruppe 1\nGrad: 2\n(1 2)\n");
    writeBytes(gone, "# Zyklomat-Gruppe 1\nGrad: 2\n(1 2)\n");
    // Opened first, so it ends up behind the other file and becomes entry 1 of the menu.
    QVERIFY(exchange.OpenPath(gone));
    QVERIFY(exchange.OpenPath(kept));
    QFile::remove(gone);
    QMenu datei;
    exchange.AddFileMenuEntries(&datei);
    QMenu *recent = actionNamed(&datei, "&Zuletzt geöffnet")->menu();
    // The submenu is filled when it is about to be shown. The signal is sent by hand because the
    // test does not open the menu on the screen.
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().size(), 2);
    // Choosing the deleted file shows a message, enters nothing and drops the entry from the list,
    // so the count of groups stays at two.
    recent->actions()[1]->trigger();
    QCOMPARE(w.entered.size(), size_t{2});
    QVERIFY(asker.messages.last().endsWith("gibt es nicht (mehr) !"));
    QCOMPARE(exchange.Recent().Files(), QStringList{QFileInfo(kept).absoluteFilePath()});
    // The signal must be sent again before the actions are read, so that the menu follows the
    // shortened list.
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().size(), 1);
    recent->actions()[0]->trigger();
    QCOMPARE(w.entered.size(), size_t{3});
}

void tst_LibraryWin::menuEntriesAndShortcuts() {
    ScriptedAsker asker;
    Window w;
    w.G = libraryGroup({zyk::Family::Cyclic, 3});
    GroupExchange exchange(w.hooks(), asker, nullptr);
    QMenu datei, gruppe;
    exchange.AddFileMenuEntries(&datei);
    exchange.AddGroupMenuEntries(&gruppe);
    QCOMPARE(actionNamed(&datei, "Gruppe ö&ffnen …")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(actionNamed(&datei, "Gruppe &speichern unter …")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QVERIFY(actionNamed(&gruppe, "&Bibliothek")->menu());
    actionNamed(&gruppe, "Als &GAP-Befehl kopieren")->trigger();
    // GAP counts points from 1 as the program does; the SymPy text below counts from 0 and carries
    // the degree as size, so (1 2 3) becomes [0, 1, 2].
    QCOMPARE(w.clipboard, "Group((1,2,3))");
    actionNamed(&gruppe, "Als &SymPy-Befehl kopieren")->trigger();
    QCOMPARE(w.clipboard, "PermutationGroup([Permutation([[0, 1, 2]], size=3)])");
    // An assignment in front and a semicolon at the end are accepted. The text names no degree,
    // and the group gets 3, its largest point.
    w.clipboard = "G := Group((1,2),(1,2,3));";
    actionNamed(&gruppe, "Aus der &Zwischenablage …")->trigger();
    QCOMPARE(w.entered.size(), size_t{1});
    QCOMPARE(w.entered[0], (zyk::GroupText{"Gruppe aus der Zwischenablage", 3, {"(1 2)", "(1 2 3)"}}));
}

void tst_LibraryWin::clipboardCarriesGapAndSymPyTexts() {
    ScriptedAsker asker;
    Window w;
    w.G = libraryGroup({zyk::Family::Symmetric, 7});
    GroupExchange exchange(w.hooks(), asker, nullptr);
    QVERIFY(exchange.CopyGap());
    QCOMPARE(w.clipboard, "Group((1,2),(1,2,3,4,5,6,7))");
    // Read back, it is the same group.
    QVERIFY(exchange.PasteGroup());
    // The name is not compared, since a pasted group gets a name of its own.
    QCOMPARE(w.entered.back().generators, w.G->generators);
    QCOMPARE(w.entered.back().degree, 7);
    QVERIFY(exchange.CopySymPy());
    QCOMPARE(w.clipboard,
             "PermutationGroup([Permutation([[0, 1]], size=7), Permutation([[0, 1, 2, 3, 4, 5, 6]], size=7)])");
    // The clipboard now holds the SymPy text, which is not GAP notation and is refused at its
    // first character.
    QVERIFY(!exchange.PasteGroup());
    QCOMPARE(asker.messages.last(),
             "Die Zwischenablage enthält keine lesbare Gruppe:\rZeichen 1: Hier steht keine "
             "Gruppe in GAP-Schreibweise;\rerwartet wird etwa „Group((1,2),(1,2,3))“ !");
    // An empty clipboard has its own message. Neither failed paste may enter anything, so the
    // count stays at one.
    w.clipboard.clear();
    QVERIFY(!exchange.PasteGroup());
    QVERIFY(asker.messages.last().startsWith("Die Zwischenablage enthält keinen Text;"));
    QCOMPARE(w.entered.size(), size_t{1});
}

void tst_LibraryWin::pasteReadsGapFromTheSystemClipboard() {
    ScriptedAsker asker;
    Window w;
    GroupExchange::Hooks hooks = w.hooks();
    // With both clipboard hooks empty the exchange falls back to the system clipboard, which is
    // why the text is looked up there.
    hooks.readClipboard = nullptr;
    hooks.writeClipboard = nullptr;
    // Setting G after hooks() was called works because the hook reads it at the time of the call.
    w.G = libraryGroup({zyk::Family::Klein});
    GroupExchange exchange(hooks, asker, nullptr);
    QVERIFY(exchange.CopyGap());
    QCOMPARE(QGuiApplication::clipboard()->text(), "Group((1,2)(3,4),(1,3)(2,4))");
    QVERIFY(exchange.PasteGroup());
    QCOMPARE(w.entered.back().generators, w.G->generators);
}

void tst_LibraryWin::commandLineOpensAFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("start.zyk");
    writeBytes(path, "# Zyklomat-Gruppe 1\nName: Start\nGrad: 4\n(1 2 3 4)\n");
    ScriptedAsker asker;
    Window w;
    GroupExchange exchange(w.hooks(), asker, nullptr);
    // The first argument is the program's name and not a file, so there is nothing to open and the
    // result is false.
    QVERIFY(!exchange.OpenFromArguments({"zyklomat"}));
    // The option in front of the path is passed over.
    QVERIFY(exchange.OpenFromArguments({"zyklomat", "--verbose", path}));
    QCOMPARE(w.entered.back(), (zyk::GroupText{"Start", 4, {"(1 2 3 4)"}}));
}

// The test runs with XDG_DATA_HOME holding the installed mime package.
void tst_LibraryWin::desktopKnowsZykFiles() {
    QMimeDatabase db;
    // Decides by the ending alone, so no such file has to exist. The next check goes by the header
    // line of the content alone.
    QCOMPARE(db.mimeTypeForFile("Gruppe.zyk", QMimeDatabase::MatchExtension).name(), "text/x-zyklomat");
    QCOMPARE(db.mimeTypeForData(QByteArray("# Zyklomat-Gruppe 1\nGrad: 3\n")).name(), "text/x-zyklomat");
    // As a kind of text/plain, the files can also be opened by programs that handle plain text.
    QVERIFY(db.mimeTypeForName("text/x-zyklomat").inherits("text/plain"));
}

// Above 5050 elements a library group goes to enterLargeGroup where it is
// set, with its moves' names; without it, to task 1 as before.
void tst_LibraryWin::largeGroupsGoToTheirOwnHook() {
    ScriptedAsker asker;
    Window w;
    std::vector<zyk::LibraryGroup> large;
    GroupExchange::Hooks hooks = w.hooks();
    // Captures the list by reference, so large must be declared before the exchange that keeps the
    // hook.
    hooks.enterLargeGroup = [&large](const zyk::LibraryGroup &g) { large.push_back(g); };
    GroupExchange exchange(hooks, asker, nullptr);
    QVERIFY(exchange.EnterLibraryCommand({"rubik"}));
    // S(7) has 5040 elements and stays within the limit, so it takes the ordinary hook. S(8) has
    // 40320 and goes to the large one, as the cube group does.
    QVERIFY(exchange.EnterLibraryCommand({"S", "7"}));
    QVERIFY(exchange.EnterLibraryCommand({"S", "8"}));
    QCOMPARE(large.size(), size_t{2});
    // The order is compared as text because it does not fit a 64-bit integer; the signed maximum
    // is about 9.2 * 10^18.
    QCOMPARE(large[0].orderText, std::string("43252003274489856000"));
    QCOMPARE(large[0].generatorNames, (std::vector<std::string>{"F", "B", "L", "R", "U", "D"}));
    QCOMPARE(large[1].group, libraryGroup({zyk::Family::Symmetric, 8}));
    QCOMPARE(w.entered.size(), size_t{1});
    QCOMPARE(w.entered[0], libraryGroup({zyk::Family::Symmetric, 7}));

    Window plain;
    GroupExchange withoutHook(plain.hooks(), asker, nullptr);
    // M(11) has 7920 elements, more than the limit. Without the second hook it must arrive at
    // enterGroup and not be lost.
    QVERIFY(withoutHook.EnterLibraryCommand({"M11"}));
    QCOMPARE(plain.entered.size(), size_t{1});
}

// Supplies main() with the application object that the menus, widgets and the clipboard need.
QTEST_MAIN(tst_LibraryWin)
#include "tst_librarywin.moc"
