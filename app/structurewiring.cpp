/*
 * Ties one reusable structure window to the main window. It is created on first opening and found
 * again by its object name among the form's direct children, so no pointer to it is kept here. A
 * menu action and an element list action open it, and two signal handlers pass a new G or UG on
 * while it is visible. A hidden window is left stale, and OpenStructureWindow reloads it from the
 * workspace before showing it.
 */
#include "app/structurewiring.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/elementlistmenu.h"
#include "app/tform1.h"
#include "platform/qt/placement.h"
#include "structure/classes.h"
#include "structurewin/structurewindow.h"

namespace {

// UG's element numbers; task 3's list starts at slot 1.
std::vector<int32_t> members(const zyk::MadeSubgroup &UG) {
    // Drops slot 0, so slots {0, 5, 7} give {5, 7}. The size test keeps begin() + 1 valid when the
    // vector is empty.
    return UG.elements.size() > 1 ? std::vector<int32_t>(UG.elements.begin() + 1, UG.elements.end())
                                  : std::vector<int32_t>{};
}

std::vector<int32_t> ugOf(const TForm1 &form) {
    const auto &UG = form.Workspace().UG;
    return UG ? members(*UG) : std::vector<int32_t>{};
}

// Right of the main window if there is room, else at the screen's right edge.
void placeBeside(TForm1 &form, StructureWindow *window) {
    const QRect main = FrameGeometry(&form);
    const QScreen *screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    // On a small or strongly scaled screen the window gives up size, not reach.
    window->resize(window->size().boundedTo(available.size() - FrameExtra(window)));
    // Measured again because the resize above may have shrunk the window.
    const QSize frame = window->size() + FrameExtra(window);
    QPoint topLeft(main.right() + 1, main.top());
    // QRect::right() is the last pixel inside, hence the + 1. With a screen 0..1919 and a frame
    // 400 wide, a start at 1600 would end at 2000, so x becomes 1520.
    if (topLeft.x() + frame.width() > available.right() + 1) topLeft.setX(available.right() + 1 - frame.width());
    PlaceFrame(window, KeptOnScreen(topLeft, frame, available));
}

}  // namespace

void AddClassNumbers(zyk::OperationTable &table, const zyk::BaseGroup &G) {
    // Other kinds of table, and a G that does not exist, leave the table as it was.
    if (table.kind != zyk::OperationTable::Kind::UG || !G.Exists()) return;
    table.classes = zyk::ClassNumbers(G, zyk::ConjugacyClasses(G, zyk::WholeGroup(G)));
}

StructureWindow *FindStructureWindow(const TForm1 &form) {
    return form.findChild<StructureWindow *>(QStringLiteral("StructureWindow"), Qt::FindDirectChildrenOnly);
}

StructureWindow *OpenStructureWindow(TForm1 &form) {
    StructureWindow *window = FindStructureWindow(form);
    if (!window) {
        window = new StructureWindow(nullptr, {}, &form);
        window->setObjectName(QStringLiteral("StructureWindow"));
        placeBeside(form, window);
    }
    // A hidden window does not follow G; it catches up when it is opened.
    if (!window->isVisible()) window->SetGroup(form.Workspace().G, ugOf(form));
    // Must follow the visibility test above: once shown, the window counts as up to date and would
    // keep its old group.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void ShowCentraliser(TForm1 &form, int32_t element) { OpenStructureWindow(form)->showCentraliser(element); }

void WireStructureWindow(TForm1 &form) {
    form.AddMenuAction(
        MainMenu::Struktur, QStringLiteral("Struktur von &G …"), "actionStruktur",
        [&form] { OpenStructureWindow(form); }, QKeySequence(Qt::CTRL | Qt::Key_K));
    // G goes alone, since the previous UG belonged to the old group.
    QObject::connect(&form, &TForm1::groupChanged, &form, [&form](std::shared_ptr<const zyk::BaseGroup> G) {
        StructureWindow *window = FindStructureWindow(form);
        if (window && window->isVisible()) window->SetGroup(std::move(G));
    });
    // Group and members come from the same UG, so the window gets a matching pair.
    QObject::connect(&form, &TForm1::subgroupChanged, &form, [&form](const zyk::MadeSubgroup &UG) {
        StructureWindow *window = FindStructureWindow(form);
        if (window && window->isVisible()) window->SetGroup(UG.G, members(UG));
    });
    if (auto *menu = form.findChild<ElementListMenu *>(QStringLiteral("ListMenu")))
        menu->AddElementAction(QStringLiteral("Zentralisator von …"), "centraliser",
                               [&form](int32_t element) { ShowCentraliser(form, element); });
}
