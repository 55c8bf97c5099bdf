#include "app/librarywiring.h"

#include <QAction>
#include <QMenu>
#include <QObject>
#include <memory>
#include <string>

#include "app/tform1.h"
#include "library/currentgroup.h"
#include "librarywin/groupexchange.h"
#include "librarywin/libraryasker.h"
#include "platform/dialogs.h"

namespace {

const char *const kWiringName = "LibraryWiring";

// Questions and messages go through the window's dialogs, so that a script
// answers them as it answers the tasks; the list choice and the file dialogs
// have no counterpart there and stay Qt's own.
class WindowAsker : public LibraryAsker {
public:
    explicit WindowAsker(TForm1 &form) : form_(form), qt_(&form) {}

    std::optional<QString> AskText(const QString &request) override {
        // Cancel answers the empty text, which the exchange takes as Cancel.
        // The question's first line is the box's title, its explanation the label.
        const RequestParts parts = SplitRequest(request);
        return QString::fromStdString(
            form_.CurrentDialogs().InputBox(parts.title.toStdString(), parts.label.toStdString(), {}));
    }
    std::optional<int> AskChoice(const QString &request, const QStringList &items) override {
        return qt_.AskChoice(request, items);
    }
    void ShowMessage(const QString &text) override {
        const QPoint at = form_.mapToGlobal(QPoint(150, 150));
        form_.CurrentDialogs().ShowMessagePos(text.toStdString(), at.x(), at.y());
    }
    QString AskOpenPath(const QString &folder) override { return qt_.AskOpenPath(folder); }
    QString AskSavePath(const QString &suggested) override { return qt_.AskSavePath(suggested); }

private:
    TForm1 &form_;
    QtLibraryAsker qt_;
};

// Owned by the window; remembers the name a group came with for as long as
// it is G, so that saving writes it back.
class LibraryWiring : public QObject {
public:
    LibraryWiring(TForm1 &form, QSettings *settings)
        : QObject(&form), form_(form), asker_(form), exchange_(hooks(), asker_, settings) {
        setObjectName(QString::fromLatin1(kWiringName));
        QObject::connect(&form, &TForm1::groupChanged, this, [this] { name_ = pending_; });
    }

    GroupExchange &Exchange() { return exchange_; }

private:
    GroupExchange::Hooks hooks() {
        GroupExchange::Hooks h;
        h.enterGroup = [this](const zyk::GroupText &g) {
            pending_ = g.name;
            form_.RunGroupWith(g.degree, g.generators);
            pending_.clear();
        };
        h.currentGroup = [this]() -> std::optional<zyk::GroupText> {
            const std::shared_ptr<const zyk::BaseGroup> G = form_.Workspace().G;
            if (!G || !G->Exists()) return std::nullopt;
            return zyk::CurrentGroupText(*G, name_);
        };
        return h;
    }

    TForm1 &form_;
    WindowAsker asker_;
    GroupExchange exchange_;
    std::string pending_;  // the name of the group task 1 is given now
    std::string name_;     // the name of G; empty for a typed G
};

}  // namespace

GroupExchange &WireLibrary(TForm1 &form, QSettings *settings) {
    if (GroupExchange *made = LibraryExchange(form)) return *made;
    auto *wiring = new LibraryWiring(form, settings);
    QMenu *datei = form.Menu(MainMenu::Datei);
    // "Beenden" stays the last entry, below a separator.
    QAction *beenden = form.findChild<QAction *>(QStringLiteral("actionBeenden"));
    if (beenden) datei->removeAction(beenden);
    wiring->Exchange().AddFileMenuEntries(datei);
    if (beenden) {
        datei->addSeparator();
        datei->addAction(beenden);
    }
    wiring->Exchange().AddGroupMenuEntries(form.Menu(MainMenu::Gruppe));
    return wiring->Exchange();
}

GroupExchange *LibraryExchange(const TForm1 &form) {
    auto *wiring = form.findChild<QObject *>(QString::fromLatin1(kWiringName), Qt::FindDirectChildrenOnly);
    auto *ours = dynamic_cast<LibraryWiring *>(wiring);
    return ours ? &ours->Exchange() : nullptr;
}
