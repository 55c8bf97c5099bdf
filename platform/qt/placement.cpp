#include "platform/qt/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

const QString kPlacerName = QStringLiteral("FramePlacer");

// Asked of the window itself: the widget's own copy can lag behind the
// window manager's answer until the next move.
QMargins frameMargins(const QWidget *window) {
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

bool frameKnown(const QWidget *window) { return window->isVisible() && !frameMargins(window).isNull(); }

// Corrects the position once the frame is known, then leaves: a window the
// user moves afterwards stays where it is put.
class FramePlacer : public QObject {
public:
    FramePlacer(QWidget *window, QPoint topLeft) : QObject(window), window_(window), wanted_(topLeft) {
        setObjectName(kPlacerName);
        window->installEventFilter(this);
        // The window manager tells the frame by a property, which no widget
        // event follows; ask again for a while.
        retry_.setInterval(20);
        connect(&retry_, &QTimer::timeout, this, [this] {
            if (place() || ++tries_ > 100) finish();
        });
    }

    // True when done.
    bool place() {
        if (!frameKnown(window_)) return false;
        const QRect frame = FrameGeometry(window_);
        const QPoint target = KeptOnScreen(wanted_, frame.size(), window_->screen()->availableGeometry());
        if (frame.topLeft() != target) MoveFrame(window_, target);
        return true;
    }

    void finish() {
        retry_.stop();
        window_->removeEventFilter(this);
        deleteLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != window_) return false;
        switch (event->type()) {
        case QEvent::Show:
            if (place())
                finish();
            else
                retry_.start();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (place()) finish();
            break;
        default: break;
        }
        return false;
    }

private:
    QWidget *window_;
    QPoint wanted_;
    QTimer retry_;
    int tries_ = 0;
};

}  // namespace

QPoint KeptOnScreen(QPoint topLeft, QSize frameSize, const QRect &available) {
    const int x = std::max(std::min(topLeft.x(), available.right() + 1 - frameSize.width()), available.left());
    const int y = std::max(std::min(topLeft.y(), available.bottom() + 1 - frameSize.height()), available.top());
    return {x, y};
}

QRect FrameGeometry(const QWidget *window) { return window->geometry().marginsAdded(frameMargins(window)); }

void MoveFrame(QWidget *window, QPoint topLeft) {
    const QMargins margins = frameMargins(window);
    window->setGeometry(QRect(topLeft + QPoint(margins.left(), margins.top()), window->size()));
}

QSize FrameExtra(const QWidget *window) {
    // A common title bar and border, until the window manager tells.
    if (!frameKnown(window)) return {8, 32};
    return FrameGeometry(window).size() - window->size();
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
    if (window->isVisible() && placer->place()) {
        window->removeEventFilter(placer);
        delete placer;
    }
}

void PlaceBeside(const QWidget *anchor, QWidget *window) {
    const QRect main = FrameGeometry(anchor);
    const QScreen *screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    window->resize(window->size().boundedTo(available.size() - FrameExtra(window)));
    const QSize frame = window->size() + FrameExtra(window);
    QPoint topLeft(main.right() + 1, main.top());
    if (topLeft.x() + frame.width() > available.right() + 1) topLeft.setX(available.right() + 1 - frame.width());
    PlaceFrame(window, KeptOnScreen(topLeft, frame, available));
}
