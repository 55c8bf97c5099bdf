#include "app/latticewiring.h"

#include <QAction>

#include "app/tform1.h"
#include "latticewin/latticewindow.h"
#include "structure/naming.h"

namespace {

const char *const kWindowName = "LatticeWindow";

std::string nameOf(const zyk::BaseGroup &G, const std::vector<int32_t> &members) {
    return zyk::NameGroup(G, zyk::SubgroupOf(G, members)).shown();
}

}  // namespace

LatticeWindow *FindLatticeWindow(const TForm1 &form) {
    return form.findChild<LatticeWindow *>(QLatin1String(kWindowName), Qt::FindDirectChildrenOnly);
}

LatticeWindow *OpenLatticeWindow(TForm1 &form) {
    LatticeWindow *window = FindLatticeWindow(form);
    if (!window) {
        window = new LatticeWindow(&form);
        window->setObjectName(QLatin1String(kWindowName));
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
