#include "app/latticewiring.h"

#include <QAction>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "app/tform1.h"
#include "latticewin/latticewindow.h"
#include "structure/naming.h"

namespace {

const char *const kHolderName = "LatticeWindowHolder";

// The window has no parent, so that it need not stay above the main window;
// it goes with the main window all the same.
class Holder : public QObject {
public:
    using QObject::QObject;
    std::unique_ptr<LatticeWindow> window;
};

Holder *holderOf(const TForm1 &form) {
    return dynamic_cast<Holder *>(form.findChild<QObject *>(QLatin1String(kHolderName), Qt::FindDirectChildrenOnly));
}

std::string nameOf(const zyk::BaseGroup &G, const std::vector<int32_t> &members) {
    return zyk::NameGroup(G, zyk::SubgroupOf(G, members)).shown();
}

}  // namespace

LatticeWindow *FindLatticeWindow(const TForm1 &form) {
    Holder *holder = holderOf(form);
    return holder ? holder->window.get() : nullptr;
}

LatticeWindow *OpenLatticeWindow(TForm1 &form) {
    LatticeWindow *window = FindLatticeWindow(form);
    if (!window) {
        auto *holder = new Holder(&form);
        holder->setObjectName(QLatin1String(kHolderName));
        holder->window = std::make_unique<LatticeWindow>();
        window = holder->window.get();
        window->setObjectName(QStringLiteral("LatticeWindow"));
        // Room for the picture, yet not more than most of the screen.
        if (const QScreen *screen = form.screen()) {
            const QRect free = screen->availableGeometry();
            window->resize(std::min(980, free.width() * 4 / 5), std::min(760, free.height() * 17 / 20));
        }
        window->SetNamer(&nameOf);
        QObject::connect(window, &LatticeWindow::takeSubgroup, &form, [&form](const std::vector<int32_t> &generators) {
            form.raise();
            form.activateWindow();
            form.RunSubgroupWith(generators);
        });
    }
    if (window->Group() != form.Workspace().G) window->SetGroup(form.Workspace().G);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void WireLatticeWindow(TForm1 &form) {
    form.AddMenuAction(
        MainMenu::Struktur, QStringLiteral("Untergruppen von G \u2026"), "actionUntergruppen",
        [&form] { OpenLatticeWindow(form); }, QKeySequence(Qt::CTRL | Qt::Key_U));
    // An open window follows G at once; a hidden one only stops its work and
    // computes again when it is opened.
    QObject::connect(&form, &TForm1::groupChanged, &form, [&form](std::shared_ptr<const zyk::BaseGroup> G) {
        LatticeWindow *window = FindLatticeWindow(form);
        if (!window) return;
        window->SetGroup(window->isVisible() ? std::move(G) : nullptr);
    });
}
