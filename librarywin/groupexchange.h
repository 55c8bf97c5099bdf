#pragma once
// Everything that brings a group in without typing it, or takes G out:
// the library, group files, recent files, GAP and SymPy texts on the
// clipboard. The window hands in what to do with a group and where G is.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "library/grouptext.h"
#include "library/namedgroups.h"
#include "librarywin/recentfiles.h"

class LibraryAsker;
class QMenu;
class QSettings;
class QWidget;

class GroupExchange {
public:
    struct Hooks {
        // Runs task 1 with this degree and these generator texts as if typed.
        std::function<void(const zyk::GroupText &)> enterGroup;
        // A library group above the element list's limit (LibraryGroup::large);
        // while empty it goes to enterGroup, where task 1 refuses it as today.
        std::function<void(const zyk::LibraryGroup &)> enterLargeGroup;
        // G's degree and generators and the name it came with; nothing while there is no G.
        std::function<std::optional<zyk::GroupText>()> currentGroup;
        // The clipboard; the system's when left empty.
        std::function<QString()> readClipboard;
        std::function<void(const QString &)> writeClipboard;
    };

    // settings keeps the recent files; may be null.
    GroupExchange(Hooks hooks, LibraryAsker &asker, QSettings *settings);

    // Gruppe → Bibliothek: asks n where the family has one.
    void ChooseFromLibrary(zyk::Family family);
    // Gruppe → Bibliothek → Direktes Produkt …: asks both factors.
    void ChooseProduct();
    // The words of the script verb "library": "D 5", "product S 3 C 2".
    bool EnterLibraryCommand(const QStringList &words);

    bool CopyGap();
    bool CopySymPy();
    // Gruppe → Aus der Zwischenablage …: a group in GAP's notation.
    bool PasteGroup();

    // Datei → Gruppe öffnen …
    bool OpenWithDialog();
    bool OpenPath(const QString &path);
    // The first argument after the program's name, when there is one.
    bool OpenFromArguments(const QStringList &arguments);
    // Datei → Gruppe speichern unter …
    bool SaveWithDialog();
    bool SaveTo(const QString &path);

    RecentFiles &Recent() { return recent_; }
    QString ClipboardText() const;
    void SetClipboardText(const QString &text, const QString &what = QString()) const;

    // The submenu "Bibliothek": one entry per family, then the product.
    QMenu *BuildLibraryMenu(QWidget *parent);
    // Appends to "Gruppe": Bibliothek, Als GAP-Befehl kopieren,
    // Als SymPy-Befehl kopieren, Aus der Zwischenablage …
    void AddGroupMenuEntries(QMenu *gruppe);
    // Appends to "Datei": Gruppe öffnen … (Strg+O), Gruppe speichern
    // unter … (Strg+S), Zuletzt geöffnet (filled each time it opens).
    void AddFileMenuEntries(QMenu *datei);

private:
    std::optional<zyk::GroupSpec> askSpec(zyk::Family family);
    std::optional<zyk::Family> askFamily(const QString &request);
    void enterOrExplain(const zyk::LibraryResult &result);
    void enter(const zyk::LibraryGroup &group);
    std::optional<zyk::GroupText> groupToExport();
    void message(const std::string &text) const;

    Hooks hooks_;
    LibraryAsker &asker_;
    RecentFiles recent_;
    QString lastFolder_;
};
