#include "desk/structurewiring.h"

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
    const QSize frame = window->size() + FrameExtra(window);
    QPoint topLeft(main.right() + 1, main.top());
    if (topLeft.x() + frame.width() > available.right() + 1) topLeft.setX(available.right() + 1 - frame.width());
    PlaceFrame(window, KeptOnScreen(topLeft, frame, available));
}

}  // namespace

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
        if (window_ && window_->isVisible()) window_->SetGroup(UG.G, members(UG));
    });
    form.ListMenu()->AddElementAction(QStringLiteral("Zentralisator von …"), "centraliser",
                                      [this](int32_t element) { ShowCentraliser(element); });
}

StructureWindow *StructureWiring::Open() {
    if (!window_) {
        window_ = new StructureWindow(nullptr, {}, &form_);
        window_->setObjectName(QStringLiteral("StructureWindow"));
        placeBeside(form_, window_);
        connect(window_, &StructureWindow::takeSubgroup, &form_, [this](const std::vector<int32_t> &generators) {
            form_.raise();
            form_.activateWindow();
            form_.RunSubgroupWith(generators);
        });
    }
    // A hidden window does not follow G; it catches up when it is opened.
    if (!window_->isVisible()) window_->SetGroup(form_.Workspace().G, ugOf(form_));
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}

void StructureWiring::ShowCentraliser(int32_t element) { Open()->showCentraliser(element); }
StructureWindow *StructureWiring::Window() const { return window_; }
