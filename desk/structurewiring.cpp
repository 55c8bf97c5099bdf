/*
 * Keeps one structure window in step with the main window's G and UG. Open() creates the window on
 * first use and hands it the current group while it is still hidden; from then on the two signal
 * handlers update it, but only while it is visible. A subgroup picked there travels back through
 * takeSubgroup to the main window, which computes it.
 */
#include "desk/structurewiring.h"

#include "app/elementlistmenu.h"
#include "app/tform1.h"
#include "platform/qt/placement.h"
#include "structure/classes.h"
#include "structurewin/structurewindow.h"

// Leaves the table untouched unless it is a UG table and G exists.
void AddClassNumbers(zyk::OperationTable &table, const zyk::BaseGroup &G) {
    if (table.kind != zyk::OperationTable::Kind::UG || !G.Exists()) return;
    table.classes = zyk::ClassNumbers(G, zyk::ConjugacyClasses(G, zyk::WholeGroup(G)));
}

StructureWiring::StructureWiring(TForm1 &form) : form_(form) {
    form.AddMenuAction(
        MainMenu::Struktur, QStringLiteral("Struktur von &G …"), "actionStruktur", [this] { Open(); },
        QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(&form, &TForm1::groupChanged, this, [this](std::shared_ptr<const zyk::BaseGroup> G) {
        if (window_ && window_->isVisible()) window_->SetGroup(std::move(G));
    });
    connect(&form, &TForm1::subgroupChanged, this, [this](const zyk::MadeSubgroup &UG) {
        if (window_ && window_->isVisible()) window_->SetGroup(UG.G, UG.Members());
    });
    form.ListMenu()->AddElementAction(QStringLiteral("Zentralisator von …"), "centraliser",
                                      [this](int32_t element) { ShowCentraliser(element); });
}

StructureWindow *StructureWiring::Open() {
    // The QPointer turns null if the window is destroyed, so the next call builds a new one.
    // Connecting only in this branch keeps repeated opens from running RunSubgroupWith several
    // times per request.
    if (!window_) {
        window_ = new StructureWindow(nullptr, {}, &form_);
        window_->setObjectName(QStringLiteral("StructureWindow"));
        PlaceBeside(&form_, window_);
        connect(window_, &StructureWindow::takeSubgroup, &form_, [this](const std::vector<int32_t> &generators) {
            form_.raise();
            form_.activateWindow();
            form_.RunSubgroupWith(generators);
        });
    }
    // A hidden window does not follow G; it catches up when it is opened.
    if (!window_->isVisible()) window_->SetGroup(form_.Workspace().G, form_.Workspace().UgMembers());
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}

// Open() comes first, so even a window that was hidden has the current G before the element is
// looked at.
void StructureWiring::ShowCentraliser(int32_t element) { Open()->showCentraliser(element); }
StructureWindow *StructureWiring::Window() const { return window_; }
