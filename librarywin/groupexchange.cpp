/*
 * Moves groups into and out of the window: library choices, script commands, clipboard texts and
 * group files all end in a hook of `hooks_`, while copying and saving start from `groupToExport`.
 * Questions, refusals and file dialogs go through `asker_`, so the code opens no dialog itself.
 * The bool results tell whether the step was carried out, not whether the window accepted the
 * group. `recent_` and `lastFolder_` are shared by opening and saving: a success updates both, and
 * a failed open can only drop a dead entry from the list.
 */
#include "librarywin/groupexchange.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>

#include "library/foreign.h"
#include "library/librarycommand.h"
#include "librarywin/groupfiles.h"
#include "librarywin/libraryasker.h"
#include "platform/qt/clipboardcopy.h"

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

const QString kNoGroup = QStringLiteral(
    "Es gibt noch keine Gruppe G:\rbitte zuerst eine Gruppe eingeben, öffnen "
    "oder aus der Bibliothek wählen !");

// The ellipsis marks the entries that ask for n before anything is built.
QString menuText(const zyk::FamilyInfo &info) {
    return qs(info.title) + (info.hasParameter ? QStringLiteral(" …") : QString());
}

}  // namespace

// The asker is kept by reference and the settings pointer is handed on to `recent_`, so the asker
// must outlive this object.
GroupExchange::GroupExchange(Hooks hooks, LibraryAsker &asker, QSettings *settings)
    : hooks_(std::move(hooks)), asker_(asker), recent_(settings) {}

void GroupExchange::message(const std::string &text) const { asker_.ShowMessage(QString::fromStdString(text)); }

// Nothing means the user cancelled. A family without a parameter is answered at once with n = 0
// and no question.
std::optional<zyk::GroupSpec> GroupExchange::askSpec(zyk::Family family) {
    const zyk::FamilyInfo &info = zyk::InfoOf(family);
    if (!info.hasParameter) return zyk::GroupSpec{family, 0};
    // A text that is no number is explained and asked for again, as the
    // tasks do; only Cancel ends the question.
    for (;;) {
        const std::optional<QString> typed = asker_.AskText(QString::fromStdString(zyk::ParameterQuestion(family)));
        // An input box that answers Cancel with the empty text is taken at its word.
        if (!typed || typed->trimmed().isEmpty()) return std::nullopt;
        // Only readability as a number is settled here. A number outside the family's range is
        // passed on, and the builder refuses it with its own explanation.
        if (const std::optional<int32_t> n = zyk::ReadParameter(typed->toStdString()))
            return zyk::GroupSpec{family, *n};
        // The three texts go in through one `arg` call, which replaces in a single pass, so a
        // typed "%2" is shown as typed instead of being filled in.
        asker_.ShowMessage(QStringLiteral("„%1“ ist keine Zahl;\rfür %2 %3 !")
                               .arg(*typed, QString::fromStdString(zyk::ShortName({family, -1})),
                                    QString::fromStdString(zyk::ParameterRule(family))));
    }
}

// The titles are offered in the order of `Families()`, so the index that comes back also picks the
// family.
std::optional<zyk::Family> GroupExchange::askFamily(const QString &request) {
    QStringList items;
    for (const zyk::FamilyInfo &info : zyk::Families()) items << qs(info.title);
    const std::optional<int> chosen = asker_.AskChoice(request, items);
    // The index is checked because an asker need not be a dialog; an answer outside the list
    // counts as a cancel.
    if (!chosen || *chosen < 0 || *chosen >= items.size()) return std::nullopt;
    return zyk::Families()[static_cast<size_t>(*chosen)].family;
}

// `result.group` is only filled when `ok()` holds, so the refusal has to be dealt with before it
// is dereferenced.
void GroupExchange::enterOrExplain(const zyk::LibraryResult &result) {
    if (!result.ok()) {
        message(zyk::LibraryErrorText(result.error));
        return;
    }
    enter(*result.group);
}

// The large hook receives the whole library group. The ordinary one gets only the degree and
// generator texts, without order or generator names. `enterGroup` is called untested and must
// therefore be set.
void GroupExchange::enter(const zyk::LibraryGroup &group) {
    if (group.large && hooks_.enterLargeGroup)
        hooks_.enterLargeGroup(group);
    else
        hooks_.enterGroup(group.group);
}

void GroupExchange::ChooseFromLibrary(zyk::Family family) {
    // A refused n is explained and the question comes back, until a group is
    // entered or the student cancels.
    while (const std::optional<zyk::GroupSpec> spec = askSpec(family)) {
        const zyk::LibraryResult result = zyk::BuildNamedGroup(*spec);
        enterOrExplain(result);
        // Without a parameter the same refusal would come back each time and `askSpec` would never
        // report a cancel, so the loop has to end here after one try.
        if (result.ok() || !zyk::InfoOf(family).hasParameter) return;
    }
}

// Cancelling any of the up to four questions drops the whole product. Unlike `ChooseFromLibrary`,
// a refusal is shown once and the questions do not come back. C(2) × S(3) needs 2 + 3 = 5 points
// and has 2 · 6 = 12 elements.
void GroupExchange::ChooseProduct() {
    const std::optional<zyk::Family> first =
        askFamily(QStringLiteral("Erster Faktor des direkten Produkts (z. B. C(n) mit n = 2 für C(2) × S(3)):"));
    if (!first) return;
    const std::optional<zyk::GroupSpec> a = askSpec(*first);
    if (!a) return;
    const std::optional<zyk::Family> second =
        askFamily(QStringLiteral("Zweiter Faktor des direkten Produkts (z. B. S(n) mit n = 3 für C(2) × S(3)):"));
    if (!second) return;
    const std::optional<zyk::GroupSpec> b = askSpec(*second);
    if (!b) return;
    enterOrExplain(zyk::BuildProduct(*a, *b));
}

// False means the words were refused and the reason shown; true means a group was handed to a
// hook.
bool GroupExchange::EnterLibraryCommand(const QStringList &words) {
    std::vector<std::string> w;
    for (const QString &word : words) w.push_back(word.toStdString());
    auto result = zyk::RunLibraryCommand(w);
    if (auto *error = std::get_if<zyk::LibraryCommandError>(&result)) {
        message(zyk::LibraryCommandErrorText(*error));
        return false;
    }
    enter(std::get<zyk::LibraryGroup>(result));
    return true;
}

// A missing hook, no G and a degree below 1 are treated alike: the user is told to enter a group
// first, and the callers just stop.
std::optional<zyk::GroupText> GroupExchange::groupToExport() {
    std::optional<zyk::GroupText> g = hooks_.currentGroup ? hooks_.currentGroup() : std::nullopt;
    if (g && g->degree >= 1) return g;
    asker_.ShowMessage(kNoGroup);
    return std::nullopt;
}

// A hook, when set, replaces the system clipboard entirely, so reading and writing should be
// redirected together.
QString GroupExchange::ClipboardText() const {
    if (hooks_.readClipboard) return hooks_.readClipboard();
    return QGuiApplication::clipboard()->text();
}

// `what` names the copied text for `CopyToClipboard`; it plays no part when a hook takes the text
// or when it is empty.
void GroupExchange::SetClipboardText(const QString &text, const QString &what) const {
    if (hooks_.writeClipboard)
        hooks_.writeClipboard(text);
    else if (!what.isEmpty())
        CopyToClipboard(text, what);
    else
        QGuiApplication::clipboard()->setText(text);
}

bool GroupExchange::CopyGap() {
    const std::optional<zyk::GroupText> g = groupToExport();
    if (!g) return false;
    const std::optional<std::string> text = zyk::GapGroupText(*g);
    // The clipboard keeps its old content when no text could be made from G.
    if (!text) return false;
    SetClipboardText(QString::fromStdString(*text), QStringLiteral("GAP-Befehl"));
    return true;
}

bool GroupExchange::CopySymPy() {
    const std::optional<zyk::GroupText> g = groupToExport();
    if (!g) return false;
    const std::optional<std::string> text = zyk::SymPyGroupText(*g);
    if (!text) return false;
    SetClipboardText(QString::fromStdString(*text), QStringLiteral("SymPy-Befehl"));
    return true;
}

// The current group stays untouched unless the text parses, because the hook is called last. A
// pasted group has no path, so neither the recent files nor the last folder change.
bool GroupExchange::PasteGroup() {
    const QString text = ClipboardText();
    if (text.trimmed().isEmpty()) {
        asker_.ShowMessage(
            QStringLiteral("Die Zwischenablage enthält keinen Text;\rerwartet wird eine Gruppe wie "
                           "„Group((1,2),(1,2,3))“ !"));
        return false;
    }
    auto read = zyk::ParseGapGroup(text.toStdString());
    if (auto *error = std::get_if<zyk::GapError>(&read)) {
        asker_.ShowMessage(QStringLiteral("Die Zwischenablage enthält keine lesbare Gruppe:\r") +
                           QString::fromStdString(zyk::GapErrorText(*error)));
        return false;
    }
    zyk::GroupText g = std::get<zyk::GroupText>(read);
    // This label replaces whatever name the parser left.
    g.name = "Gruppe aus der Zwischenablage";
    hooks_.enterGroup(g);
    return true;
}

bool GroupExchange::OpenWithDialog() {
    // The folder last used in this session comes first, then that of the newest recent file, then
    // the home folder.
    const QString folder = !lastFolder_.isEmpty()       ? lastFolder_
                           : !recent_.Files().isEmpty() ? QFileInfo(recent_.Files().constFirst()).absolutePath()
                                                        : QDir::homePath();
    const QString path = asker_.AskOpenPath(folder);
    if (path.isEmpty()) return false;
    return OpenPath(path);
}

bool GroupExchange::OpenPath(const QString &path) {
    const GroupFileRead read = ReadGroupFromFile(path);
    if (read.problem != GroupFileProblem::None) {
        // Only paths that no longer lead to a file leave the list. An unreadable or malformed file
        // stays, since it may open again later.
        if (read.problem == GroupFileProblem::Vanished || read.problem == GroupFileProblem::Folder)
            recent_.Remove(path);
        asker_.ShowMessage(GroupFileReadText(path, read));
        return false;
    }
    zyk::GroupText g = read.group;
    // Only the last suffix is cut off: "a.b.zyk" gives the name "a.b".
    if (g.name.empty()) g.name = QFileInfo(path).completeBaseName().toStdString();
    // List and folder are updated before the group is entered, so the file is remembered even if
    // the window then turns the group down.
    recent_.Add(path);
    lastFolder_ = QFileInfo(path).absolutePath();
    hooks_.enterGroup(g);
    return true;
}

// Index 0 is the program's name and arguments starting with "-" are skipped as options. The first
// remaining one is opened and the rest ignored, whether or not it succeeds.
bool GroupExchange::OpenFromArguments(const QStringList &arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments.at(i).startsWith(QLatin1Char('-'))) return OpenPath(arguments.at(i));
    return false;
}

bool GroupExchange::SaveWithDialog() {
    const std::optional<zyk::GroupText> g = groupToExport();
    if (!g) return false;
    const QString folder = lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_;
    QString base = QString::fromStdString(g->name).trimmed();
    // These characters are not allowed in Windows file names, and a slash would also act as a
    // folder separator: "A/B" becomes "A_B", while "D(5)" stays as it is.
    base.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    if (base.isEmpty()) base = QStringLiteral("Gruppe");
    const QString path = asker_.AskSavePath(QDir(folder).filePath(base + QStringLiteral(".zyk")));
    if (path.isEmpty()) return false;
    // `SaveTo` fetches G anew, so what is written is the group current after the dialog has
    // closed.
    return SaveTo(path);
}

bool GroupExchange::SaveTo(const QString &path) {
    const std::optional<zyk::GroupText> g = groupToExport();
    if (!g) return false;
    const QString error = WriteGroupToFile(path, *g);
    if (!error.isEmpty()) {
        asker_.ShowMessage(error);
        return false;
    }
    recent_.Add(path);
    lastFolder_ = QFileInfo(path).absolutePath();
    return true;
}

// The actions belong to the menu, but their handlers capture `this`, so this object must live as
// long as the menu can be used. The same holds for the two functions below.
QMenu *GroupExchange::BuildLibraryMenu(QWidget *parent) {
    auto *menu = new QMenu(QStringLiteral("&Bibliothek"), parent);
    menu->setToolTipsVisible(true);
    for (const zyk::FamilyInfo &info : zyk::Families()) {
        QAction *action = menu->addAction(menuText(info));
        action->setToolTip(qs(info.notes));
        action->setData(qs(info.key));
        const zyk::Family family = info.family;
        QObject::connect(action, &QAction::triggered, menu, [this, family] { ChooseFromLibrary(family); });
    }
    menu->addSeparator();
    QAction *product = menu->addAction(QStringLiteral("Direktes Produkt zweier Gruppen …"));
    product->setToolTip(QStringLiteral("die zweite Gruppe auf den Punkten hinter denen der ersten"));
    product->setData(QStringLiteral("product"));
    QObject::connect(product, &QAction::triggered, menu, [this] { ChooseProduct(); });
    return menu;
}

void GroupExchange::AddGroupMenuEntries(QMenu *gruppe) {
    gruppe->addMenu(BuildLibraryMenu(gruppe));
    QAction *gap = gruppe->addAction(QStringLiteral("Als &GAP-Befehl kopieren"));
    QObject::connect(gap, &QAction::triggered, gruppe, [this] { CopyGap(); });
    QAction *sympy = gruppe->addAction(QStringLiteral("Als &SymPy-Befehl kopieren"));
    QObject::connect(sympy, &QAction::triggered, gruppe, [this] { CopySymPy(); });
    QAction *paste = gruppe->addAction(QStringLiteral("Aus der &Zwischenablage …"));
    QObject::connect(paste, &QAction::triggered, gruppe, [this] { PasteGroup(); });
}

void GroupExchange::AddFileMenuEntries(QMenu *datei) {
    QAction *open = datei->addAction(QStringLiteral("Gruppe ö&ffnen …"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QObject::connect(open, &QAction::triggered, datei, [this] { OpenWithDialog(); });
    QAction *save = datei->addAction(QStringLiteral("Gruppe &speichern unter …"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QObject::connect(save, &QAction::triggered, datei, [this] { SaveWithDialog(); });
    QMenu *recent = datei->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    // Filling on each opening picks up files opened or saved since; `FillMenu` clears the old
    // entries first.
    QObject::connect(recent, &QMenu::aboutToShow, recent,
                     [this, recent] { recent_.FillMenu(recent, [this](const QString &path) { OpenPath(path); }); });
    // Filled once now, so that the entries exist before the first opening.
    recent_.FillMenu(recent, [this](const QString &path) { OpenPath(path); });
}
