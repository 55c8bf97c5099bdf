#include "platform/qt/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The reason in German; Qt's own error strings are not translated here.
QString reason(const QString &path, bool opened) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists())
        return QStringLiteral("Den Ordner %1 gibt es nicht.").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir()) return QStringLiteral("%1 ist kein Ordner.").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!opened) return QStringLiteral("In diesen Ordner darf nicht geschrieben werden.");
    return QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten (ist der Datenträger voll?).");
}

}  // namespace

QString SaveAtomically(const QString &path, const std::function<bool(QIODevice &)> &write) {
    QSaveFile file(path);
    bool opened = file.open(QIODevice::WriteOnly);
    if (opened && write(file) && file.commit()) return QString();
    file.cancelWriting();
    return QStringLiteral("Die Datei\n%1\nkonnte nicht gespeichert werden.\n%2")
        .arg(QDir::toNativeSeparators(path), reason(path, opened));
}

QString FileSuffix(const QString &path) { return QFileInfo(path).suffix().toLower(); }
