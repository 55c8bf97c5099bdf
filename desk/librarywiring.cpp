/*
 * Connects the group exchange to the form: its entries go into two menus, and its hooks enter a
 * group into the form or read the current one from it. A group's name travels beside it through
 * pending_ and name_.
 */
#include "desk/librarywiring.h"

#include <QAction>
#include <QMenu>
#include <QObject>
#include <memory>
#include <string>

#include "app/tform1.h"
#include "desk/windowasker.h"
#include "library/currentgroup.h"
#include "librarywin/groupexchange.h"
#include "librarywin/libraryasker.h"
#include "platform/dialogs.h"

// exchange_ keeps to *asker_, so asker_ must come before it among the members.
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
        // Set before the run, because the groupChanged handler copies it into name_. Clearing it
        // afterwards leaves a G typed later without a name.
        pending_ = g.name;
        form_.RunGroupWith(g.degree, g.generators);
        pending_.clear();
    };
    h.currentGroup = [this]() -> std::optional<zyk::GroupText> {
        const std::shared_ptr<const zyk::BaseGroup> G = form_.Workspace().G;
        // Without an existing G there is no text to hand out.
        if (!G || !G->Exists()) return std::nullopt;
        return zyk::CurrentGroupText(*G, name_);
    };
    return h;
}
