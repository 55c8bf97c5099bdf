#include "desk/actionwiring.h"

#include <QGuiApplication>
#include <QScreen>

#include "actionwin/actionwindow.h"
#include "app/tform1.h"
#include "platform/qt/placement.h"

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
void placeBeside(TForm1 &form, ActionWindow *window) {
    const QRect main = FrameGeometry(&form);
    const QScreen *screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    window->resize(window->size().boundedTo(available.size() - FrameExtra(window)));
    const QSize frame = window->size() + FrameExtra(window);
    QPoint topLeft(main.right() + 1, main.top());
    if (topLeft.x() + frame.width() > available.right() + 1) topLeft.setX(available.right() + 1 - frame.width());
    PlaceFrame(window, KeptOnScreen(topLeft, frame, available));
}

}  // namespace

ActionWiring::ActionWiring(TForm1 &form) : form_(form) {
    form.AddMenuAction(
        MainMenu::Struktur, QStringLiteral("&Bahnen und Zählen …"), "actionBahnen", [this] { Open(); },
        QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(&form, &TForm1::groupChanged, this, [this](std::shared_ptr<const zyk::BaseGroup> G) {
        if (window_ && window_->isVisible()) window_->SetGroup(std::move(G));
    });
    connect(&form, &TForm1::subgroupChanged, this, [this](const zyk::MadeSubgroup &UG) {
        if (window_ && window_->isVisible()) window_->SetGroup(UG.G, members(UG));
    });
}

ActionWindow *ActionWiring::Open() {
    if (!window_) {
        window_ = new ActionWindow(nullptr, {}, &form_);
        window_->setObjectName(QStringLiteral("ActionWindow"));
        connect(window_, &ActionWindow::takeSubgroup, this,
                [this](const std::vector<int32_t> &generators) { form_.RunSubgroupWith(generators); });
        connect(window_, &ActionWindow::takeGroup, this,
                [this](int32_t degree, const std::vector<std::string> &generators) {
                    form_.RunGroupWith(degree, generators);
                });
        placeBeside(form_, window_);
    }
    // A hidden window does not follow G; it catches up when it is opened.
    if (!window_->isVisible()) window_->SetGroup(form_.Workspace().G, ugOf(form_));
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}

ActionWindow *ActionWiring::Window() const { return window_; }
