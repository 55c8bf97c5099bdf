/*
 * Puts text on the clipboard and passes a German confirmation to callbacks held in one
 * process-wide list, which ListenToCopies fills and CopyToClipboard prunes.
 */
#include "platform/qt/clipboardcopy.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <vector>

namespace {

struct Listener {
    QPointer<QObject> owner;
    std::function<void(const QString &)> tell;
};

std::vector<Listener> &listeners() {
    static std::vector<Listener> all;
    return all;
}

}  // namespace

void CopyToClipboard(const QString &text, const QString &what) {
    QApplication::clipboard()->setText(text);
    const QString confirmation = what + QStringLiteral(" in die Zwischenablage kopiert");
    std::vector<Listener> &all = listeners();
    // Must come before the loop: a callback may use its owner, and the QPointer is null once that
    // is destroyed.
    std::erase_if(all, [](const Listener &l) { return l.owner.isNull(); });
    for (const Listener &l : all) l.tell(confirmation);
}

void ListenToCopies(QObject *owner, std::function<void(const QString &confirmation)> tell) {
    listeners().push_back({owner, std::move(tell)});
}
