#include "platform/qt/waitinggate.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

// parentWidget() crosses into popups and their owners, isAncestorOf() does not.
bool within(const QWidget *widget, const QWidget *outer) {
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w == outer) return true;
    return false;
}

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close: return true;
    default: return false;
    }
}

bool movesFocus(const QEvent *event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// What a student types into an answer: text, Backspace and Enter. Arrows and
// paging keys stay with the list they scroll.
bool typesAnswer(const QEvent *event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;
    default: return !key->text().isEmpty() && key->text().at(0).isPrint();
    }
}

}  // namespace

QString WaitingGate::DialogName() { return QStringLiteral("TaskDialog"); }

int WaitingGate::Wait(QDialog &dialog) {
    dialog.setObjectName(DialogName());
    dialog.setWindowModality(Qt::NonModal);
    waiting_ << &dialog;
    if (waiting_.size() == 1) qApp->installEventFilter(this);
    QEventLoop loop;
    connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    if (dialog.isVisible()) loop.exec(QEventLoop::DialogExec);
    waiting_.removeOne(&dialog);
    if (waiting_.isEmpty()) qApp->removeEventFilter(this);
    // The keys go back to the window that asked, as after a modal dialog.
    QWidget *owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (owner && owner->isVisible()) owner->activateWindow();
    return dialog.result();
}

bool WaitingGate::insideDialog(const QWidget *widget) const {
    // Only the newest question answers; an older one waits behind it.
    return !waiting_.isEmpty() && within(widget, waiting_.last());
}

bool WaitingGate::letThrough(const QWidget *widget) const {
    for (const QPointer<QWidget> &open : open_)
        if (open && within(widget, open)) return true;
    return false;
}

bool WaitingGate::eventFilter(QObject *watched, QEvent *event) {
    if (waiting_.isEmpty() || !isUserInput(event->type())) return false;
    // A window passes its input on to the widget it is for; that one is judged.
    if (watched->isWindowType()) return false;
    const QWidget *widget = qobject_cast<QWidget *>(watched);
    if (!widget) return true;  // shortcuts of actions: the window's menus and keys
    if (insideDialog(widget)) return false;
    if (typesAnswer(event) && handToAnswer(widget, static_cast<QKeyEvent *>(event))) return true;
    if (letThrough(widget))
        return event->type() == QEvent::ContextMenu || event->type() == QEvent::Close ||
               event->type() == QEvent::Drop || movesFocus(event);
    if (event->type() == QEvent::Close) event->ignore();
    return true;
}

bool WaitingGate::handToAnswer(const QWidget *widget, QKeyEvent *event) {
    QDialog *dialog = waiting_.last();
    const QWidget *owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!owner || widget->window() != owner) return false;
    auto *answer = dialog->findChild<QLineEdit *>();
    if (!answer || !answer->isVisible()) return false;
    // Typing after the list was scrolled answers the question instead of going
    // nowhere; the box takes the focus so that the next keys go straight there.
    dialog->activateWindow();
    answer->setFocus(Qt::OtherFocusReason);
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                   static_cast<quint16>(event->count()));
    QApplication::sendEvent(answer, &copy);
    return true;
}
