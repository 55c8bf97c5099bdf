/*
 * Saves files so that a failed write leaves the old contents in place, and explains failures in
 * German. SaveText goes through SaveAtomically, which wraps the bare reason from WriteAtomically
 * in a full message; for all three an empty string means success. AskSavePath gets the path from
 * the user and completes its suffix.
 */
#include "platform/qt/savefile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// The reason in German; Qt's own error strings are not translated here.
QString reason(const QString &path, bool opened) {
    // Looks at the path only after the failure; the first match wins, so the folder's own problems
    // come before opened is considered.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists())
        return QStringLiteral("Den Ordner %1 gibt es nicht.").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir()) return QStringLiteral("%1 ist kein Ordner.").arg(QDir::toNativeSeparators(folder.filePath()));
    if (QFileInfo(path).isDir()) return QStringLiteral("Unter diesem Namen steht ein Ordner.");
    if (!opened) return QStringLiteral("In diesen Ordner darf nicht geschrieben werden.");
    return QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten (ist der Datenträger voll?).");
}

}  // namespace

QString WriteAtomically(const QString &path, const std::function<bool(QIODevice &)> &write) {
    QSaveFile file(path);
    bool opened = file.open(QIODevice::WriteOnly);
    // The order matters: QSaveFile collects the data in a temporary file, and only commit() puts
    // it at path, so write must have succeeded first.
    if (opened && write(file) && file.commit()) return QString();
    file.cancelWriting();
    return reason(path, opened);
}

QString SaveAtomically(const QString &path, const std::function<bool(QIODevice &)> &write) {
    const QString why = WriteAtomically(path, write);
    if (why.isEmpty()) return QString();
    // Both texts go into one arg() call, so a "%2" inside the path is not replaced.
    return QStringLiteral("Die Datei\n%1\nkonnte nicht gespeichert werden.\n%2")
        .arg(QDir::toNativeSeparators(path), why);
}

QString FileSuffix(const QString &path) { return QFileInfo(path).suffix().toLower(); }

QString SaveText(const QString &path, const QString &text) {
    const QByteArray bytes = text.toUtf8();
    return SaveAtomically(path, [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); });
}

QString WithFilterSuffix(const QString &path, const QString &filter) {
    if (path.isEmpty() || !FileSuffix(path).isEmpty()) return path;
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    if (star < 0) return path;
    // For "Text (*.txt *.csv)" star is 6 and end 11, so the four characters ".txt" are appended.
    const qsizetype end = filter.indexOf(QRegularExpression(QStringLiteral("[ );]")), star);
    return path + filter.mid(star + 1, end < 0 ? -1 : end - star - 1);
}

QString AskSavePath(QWidget *parent, const QString &title, const QString &suggested, const QString &filters) {
    QString filter;
    const QString path = QFileDialog::getSaveFileName(parent, title, suggested, filters, &filter);
    return WithFilterSuffix(path, filter);
}
