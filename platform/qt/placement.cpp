#include "platform/qt/placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

const QString kPlacerName = QStringLiteral("FramePlacer");

bool frameKnown(const QWidget *window) { return window->frameGeometry() != window->geometry(); }

// Corrects the position once the frame is known, then leaves: a window the
// user moves afterwards stays where it is put.
class FramePlacer : public QObject {
public:
    FramePlacer(QWidget *window, QPoint topLeft) : QObject(window), window_(window), wanted_(topLeft) {
        setObjectName(kPlacerName);
        window->installEventFilter(this);
    }

    // True when done.
    bool place() {
        if (!window_->isVisible() || !frameKnown(window_)) return false;
        const QRect frame = window_->frameGeometry();
        const QPoint target = KeptOnScreen(wanted_, frame.size(), window_->screen()->availableGeometry());
        if (frame.topLeft() != target) window_->move(target);
        return true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (watched == window_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && place()) {
            window_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *window_;
    QPoint wanted_;
};

}  // namespace

QPoint KeptOnScreen(QPoint topLeft, QSize frameSize, const QRect &available) {
    const int x = std::max(std::min(topLeft.x(), available.right() + 1 - frameSize.width()), available.left());
    const int y = std::max(std::min(topLeft.y(), available.bottom() + 1 - frameSize.height()), available.top());
    return {x, y};
}

QSize FrameExtra(const QWidget *window) {
    // A common title bar and border, until the window manager tells.
    if (!frameKnown(window)) return {8, 32};
    return window->frameGeometry().size() - window->size();
}

void PlaceFrame(QWidget *window, QPoint topLeft) {
    for (QObject *old : window->findChildren<QObject *>(kPlacerName, Qt::FindDirectChildrenOnly)) {
        window->removeEventFilter(old);
        delete old;
    }
    // Before the window exists Qt asks the window manager to put the frame
    // there; the placer mends it where that was not honoured.
    if (!window->isVisible()) window->move(topLeft);
    auto *placer = new FramePlacer(window, topLeft);
    if (placer->place()) {
        window->removeEventFilter(placer);
        delete placer;
    }
}
