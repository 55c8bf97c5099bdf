#pragma once
// Tells whether the radio item being clicked now was reached by an arrow
// key: the group clicks the next item itself while it handles the key.
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QTimer>

class ArrowKeyWatch : public QObject {
public:
    explicit ArrowKeyWatch(QObject *parent) : QObject(parent) {}

    // Watches the keys that reach item.
    void Watch(QObject *item) { item->installEventFilter(this); }
    bool Arrowed() const { return arrowed_; }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) {
            // The click comes while this key is delivered; nothing later is an arrow's.
            arrowed_ = true;
            QTimer::singleShot(0, this, [this] { arrowed_ = false; });
        }
        return false;
    }

private:
    bool arrowed_ = false;
};
