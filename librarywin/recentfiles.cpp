/*
 * Keeps the paths of recently used group files, newest first, without duplicates added and with at
 * most `kMost` entries. The list is loaded once, and each change goes through `store`, which
 * updates memory and settings together.
 */
#include "librarywin/recentfiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

const QString kKey = QStringLiteral("groupFiles/recent");

}  // namespace

// Without settings the list starts empty and lasts only as long as the object.
RecentFiles::RecentFiles(QSettings *settings) : settings_(settings) {
    if (settings_) files_ = settings_->value(kKey).toStringList().mid(0, kMost);
}

QStringList RecentFiles::Files() const { return files_; }

void RecentFiles::Add(const QString &path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = files_;
    // Removing before prepending moves a known file to the front: adding B to A, B, C gives B, A,
    // C.
    files.removeAll(absolute);
    files.prepend(absolute);
    store(files.mid(0, kMost));
}

void RecentFiles::Remove(const QString &path) {
    QStringList files = files_;
    // Made absolute as in `Add`, or a relative path would match nothing.
    files.removeAll(QFileInfo(path).absoluteFilePath());
    store(files);
}

void RecentFiles::store(const QStringList &files) {
    files_ = files;
    if (settings_) settings_->setValue(kKey, files_);
}

void RecentFiles::FillMenu(QMenu *menu, const std::function<void(const QString &)> &open) const {
    menu->clear();
    menu->setToolTipsVisible(true);
    if (files_.isEmpty()) {
        menu->addAction(QStringLiteral("(keine)"))->setEnabled(false);
        return;
    }
    for (qsizetype i = 0; i < files_.size(); ++i) {
        const QString path = files_.at(i);
        QAction *action = menu->addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setData(path);
        // Path and callback are captured by value, since opening a file may reorder the list while
        // the menu still exists.
        QObject::connect(action, &QAction::triggered, menu, [open, path] { open(path); });
    }
}
