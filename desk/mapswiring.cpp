/*
 * Manages the second group H and the window that shows it beside G. Library, file, clipboard and
 * typed input all end in SetSecond, which builds H in a job; "H = G" needs no job. Both ways meet
 * in take, which either reports a refusal or stores H and opens the window. G itself is not stored
 * here but read from the form's workspace or received with its signal.
 */
#include "desk/mapswiring.h"

#include <QMenu>

#include "app/tform1.h"
#include "desk/windowasker.h"
#include "librarywin/groupexchange.h"
#include "mapswin/mapswindow.h"
#include "mapswin/seconddialog.h"
#include "platform/qt/jobprogress.h"
#include "platform/qt/placement.h"

MapsWiring::MapsWiring(TForm1 &form)
    : form_(form), asker_(std::make_unique<WindowAsker>(form)), build_(nullptr, &MapsWiring::build, this) {
    // The same exchange class as for G, with other hooks: a chosen group becomes H, and no current
    // group is offered.
    GroupExchange::Hooks hooks;
    hooks.enterGroup = [this](const zyk::GroupText &g) { SetSecond(g.degree, g.generators); };
    hooks.currentGroup = [] { return std::optional<zyk::GroupText>(); };
    // H's files are not G's recent files: no settings.
    exchange_ = std::make_unique<GroupExchange>(std::move(hooks), *asker_, nullptr);

    QMenu *gruppe = form.Menu(MainMenu::Gruppe);
    gruppe->addSeparator();
    QMenu *second = gruppe->addMenu(QStringLiteral("Zweite Gruppe &H"));
    second->setObjectName(QStringLiteral("menuSecondGroup"));
    QMenu *library = exchange_->BuildLibraryMenu(second);
    second->addMenu(library);
    second->addAction(QStringLiteral("Aus einer &Datei …"), this, [this] { exchange_->OpenWithDialog(); });
    second->addAction(QStringLiteral("&Eingeben …"), this, [this] { OpenTypedDialog(); });
    second->addAction(QStringLiteral("Aus der &Zwischenablage …"), this, [this] { exchange_->PasteGroup(); });
    second->addAction(QStringLiteral("H = &G"), this, [this] { SetSecondSame(); });

    form.AddMenuAction(
        MainMenu::Struktur, QStringLiteral("&Abbildungen …"), "actionAbbildungen", [this] { Open(); },
        QKeySequence(Qt::CTRL | Qt::Key_H));
    // Only the build of now delivers; a new one drops the one before.
    build_.OnAnswer([this](auto answer) { take(std::move(answer.result)); });
    // Only G changes here; the H chosen before stays and is passed along again.
    connect(&form, &TForm1::groupChanged, this, [this](std::shared_ptr<const zyk::BaseGroup> G) {
        if (window_ && window_->isVisible()) window_->SetGroups(std::move(G), H_);
    });
}

// Defined here, where the types behind the unique_ptr members are complete.
MapsWiring::~MapsWiring() = default;

bool MapsWiring::take(zyk::SecondGroup second) {
    // A refusal returns before H_ is touched, so the former H and the window stay as they are.
    if (!second.ok()) {
        const QPoint at = form_.mapToGlobal(QPoint(150, 150));
        form_.CurrentDialogs().ShowMessagePos(second.message, at.x(), at.y());
        return false;
    }
    H_ = std::move(second.group);
    // Open passes H_ on to the window, so H_ has to be stored first.
    Open();
    return true;
}

void MapsWiring::SetSecond(int32_t degree, const std::vector<std::string> &generators) {
    // The job gets its own constant copy of the input, so the caller's texts may go away while it
    // runs.
    build_.Request(std::make_shared<const SecondInput>(SecondInput{degree, generators}));
    ShowJobProgress(build_, &form_, QStringLiteral("Zweite Gruppe H"), QStringLiteral("H wird erzeugt …"));
}

// Static, so the job cannot reach the members of this object. BuildSecondGroup is not given the
// control; a cancel is therefore noticed only after it returns, and the finished group is dropped.
std::optional<zyk::SecondGroup> MapsWiring::build(const SecondInput &in, JobControl &control) {
    zyk::SecondGroup built = zyk::BuildSecondGroup(in.degree, in.generators);
    if (control.Canceled()) return std::nullopt;
    return built;
}

bool MapsWiring::SetSecondSame() {
    const std::shared_ptr<const zyk::BaseGroup> &G = form_.Workspace().G;
    if (!G || !G->Exists()) {
        const QPoint at = form_.mapToGlobal(QPoint(150, 150));
        form_.CurrentDialogs().ShowMessagePos("Noch keine Gruppe G: Bitte zuerst mit Aufgabe 1 eine Gruppe G erzeugen.",
                                              at.x(), at.y());
        return false;
    }
    // Goes through take as a built H does, so the window opens here too.
    return take(zyk::SameAsFirst(G));
}

SecondGroupDialog *MapsWiring::OpenTypedDialog() {
    // The dialog deletes itself on closing, which sets the QPointer to null; the next call then
    // makes a fresh one. While it is still open, the same dialog is used again.
    if (!dialog_) {
        dialog_ = new SecondGroupDialog(&form_);
        dialog_->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog_, &QDialog::accepted, this, [this] {
            if (dialog_) SetSecond(dialog_->Degree(), dialog_->Generators());
        });
    }
    dialog_->open();
    return dialog_;
}

MapsWindow *MapsWiring::Open() {
    if (!window_) {
        window_ = new MapsWindow(&form_);
        window_->setObjectName(QStringLiteral("MapsWindow"));
        connect(window_, &MapsWindow::kernelTaken, this,
                [this](const std::vector<int32_t> &generators) { form_.RunSubgroupWith(generators); });
        PlaceBeside(&form_, window_);
    }
    // A hidden window does not follow G; it catches up when it is opened.
    window_->SetGroups(form_.Workspace().G, H_);
    // The groups are handed over on every call, even to a visible window, so that take can show a
    // new H through Open.
    window_->show();
    window_->raise();
    window_->activateWindow();
    window_->FocusInputs();
    return window_;
}

MapsWindow *MapsWiring::Window() const { return window_; }
