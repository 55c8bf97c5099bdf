#include "desk/latticewiring.h"

#include <QAction>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "app/tform1.h"
#include "latticewin/latticewindow.h"
#include "structure/naming.h"

namespace {

std::string nameOf(const zyk::BaseGroup &G, const std::vector<int32_t> &members) {
    return zyk::NameGroup(G, zyk::SubgroupOf(G, members)).shown();
}

}  // namespace

LatticeWiring::LatticeWiring(TForm1 &form) : form_(form) {
    form.AddMenuAction(
        MainMenu::Struktur, QStringLiteral("Untergruppen von G \u2026"), "actionUntergruppen", [this] { Open(); },
        QKeySequence(Qt::CTRL | Qt::Key_U));
    // An open window follows G at once; a hidden one only stops its work and
    // computes again when it is opened.
    connect(&form, &TForm1::groupChanged, this, [this](std::shared_ptr<const zyk::BaseGroup> G) {
        if (window_) window_->SetGroup(window_->isVisible() ? std::move(G) : nullptr);
    });
}

LatticeWindow *LatticeWiring::Open() {
    if (!window_) {
        // A window of the main window: it stays above it and goes with it.
        window_ = new LatticeWindow(&form_);
        window_->setObjectName(QStringLiteral("LatticeWindow"));
        // Room for the picture, yet not more than most of the screen.
        if (const QScreen *screen = form_.screen()) {
            const QRect free = screen->availableGeometry();
            window_->resize(std::min(980, free.width() * 4 / 5), std::min(760, free.height() * 17 / 20));
        }
        window_->SetNamer(&nameOf);
        connect(window_, &LatticeWindow::takeSubgroup, &form_, [this](const std::vector<int32_t> &generators) {
            form_.raise();
            form_.activateWindow();
            form_.RunSubgroupWith(generators);
        });
    }
    // Closing the window ended its work: reopened, it starts again.
    if (window_->Group() != form_.Workspace().G || (!window_->IsComputing() && !window_->Result()))
        window_->SetGroup(form_.Workspace().G);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}
LatticeWindow *LatticeWiring::Window() const { return window_; }
