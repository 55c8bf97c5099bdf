#include "desk/librarywiring.h"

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

LibraryWiring::LibraryWiring(TForm1 &form, QSettings *settings)
    : form_(form),
      asker_(std::make_unique<WindowAsker>(form)),
      exchange_(std::make_unique<GroupExchange>(hooks(), *asker_, settings)) {
    // The name a group came with lasts as long as it is G, so that saving writes it back.
    connect(&form, &TForm1::groupChanged, this, [this] { name_ = pending_; });
    QMenu *datei = form.Menu(MainMenu::Datei);
    // "Beenden" stays the last entry, below a separator.
    QAction *beenden = form.QuitAction();
    datei->removeAction(beenden);
    exchange_->AddFileMenuEntries(datei);
    datei->addSeparator();
    datei->addAction(beenden);
    exchange_->AddGroupMenuEntries(form.Menu(MainMenu::Gruppe));
}

LibraryWiring::~LibraryWiring() = default;

GroupExchange::Hooks LibraryWiring::hooks() {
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
