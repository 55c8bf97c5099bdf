/*
 * Joins the action window to the main form in both directions. New groups and subgroups flow from
 * the form's signals into the window while it is visible, and what the user takes in the window
 * goes back as a run on the form. The window is made on the first Open and then kept, so its
 * connections are made once.
 */
#include "desk/actionwiring.h"

#include "actionwin/actionwindow.h"
#include "app/tform1.h"
#include "platform/qt/placement.h"

ActionWiring::ActionWiring(TForm1 &form) : form_(form) {
    form.AddMenuAction(
        MainMenu::Struktur, QStringLiteral("&Bahnen und Zählen …"), "actionBahnen", [this] { Open(); },
        QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(&form, &TForm1::groupChanged, this, [this](std::shared_ptr<const zyk::BaseGroup> G) {
        // G arrives here without a subgroup; the subgroup signal below passes UG's group together
        // with its members.
        if (window_ && window_->isVisible()) window_->SetGroup(std::move(G));
    });
    connect(&form, &TForm1::subgroupChanged, this, [this](const zyk::MadeSubgroup &UG) {
        if (window_ && window_->isVisible()) window_->SetGroup(UG.G, UG.Members());
    });
}

ActionWindow *ActionWiring::Open() {
    if (!window_) {
        // Starts without a group: a new window is not visible yet, so the check further down fills
        // it.
        window_ = new ActionWindow(nullptr, {}, &form_);
        window_->setObjectName(QStringLiteral("ActionWindow"));
        connect(window_, &ActionWindow::takeSubgroup, this,
                [this](const std::vector<int32_t> &generators) { form_.RunSubgroupWith(generators); });
        connect(window_, &ActionWindow::takeGroup, this,
                [this](int32_t degree, const std::vector<std::string> &generators) {
                    form_.RunGroupWith(degree, generators);
                });
        PlaceBeside(&form_, window_);
    }
    // A hidden window does not follow G; it catches up when it is opened.
    if (!window_->isVisible()) window_->SetGroup(form_.Workspace().G, form_.Workspace().UgMembers());
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}

ActionWindow *ActionWiring::Window() const { return window_; }
