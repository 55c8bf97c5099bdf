/*
 * Reads and writes group files and turns failures into German messages. Reading goes from cheap
 * checks on the path to the size, the bytes and finally the parser, and stops at the first
 * problem. The outcome travels in a `GroupFileRead`, which `GroupFileReadText` later puts into
 * words together with the path.
 */
#include "librarywin/groupfiles.h"

#include "platform/qt/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

QString fromUtf8(const std::string &text) { return QString::fromStdString(text); }

GroupFileRead problem(GroupFileProblem p) {
    GroupFileRead r;
    r.problem = p;
    return r;
}

}  // namespace

GroupFileRead ReadGroupFromFile(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists()) return problem(GroupFileProblem::Vanished);
    if (info.isDir()) return problem(GroupFileProblem::Folder);
    // A file that is too large is refused before a byte of it is read.
    if (info.size() > zyk::kGroupFileMaxBytes) {
        GroupFileRead r = problem(GroupFileProblem::Content);
        r.content.kind = zyk::GroupFileErrorKind::TooLarge;
        // The real size is carried along for the error text.
        r.content.value = info.size();
        return r;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The file can disappear between the first check and the opening, so its existence is
        // asked again to tell that case from a refused access.
        return problem(file.exists() ? GroupFileProblem::Unreadable : GroupFileProblem::Vanished);
    }
    // One byte more than allowed, so that a file grown meanwhile is caught.
    const QByteArray bytes = file.read(zyk::kGroupFileMaxBytes + 1);
    // `read` also returns bytes after a failure partway, so the error state is checked before a
    // cut-off text reaches the parser.
    if (file.error() != QFileDevice::NoError) return problem(GroupFileProblem::Unreadable);
    // The view borrows from `bytes`, which must stay alive while parsing.
    auto parsed = zyk::ParseGroupFile(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (auto *error = std::get_if<zyk::GroupFileError>(&parsed)) {
        GroupFileRead r = problem(GroupFileProblem::Content);
        r.content = std::move(*error);
        return r;
    }
    GroupFileRead r;
    r.group = std::move(std::get<zyk::GroupText>(parsed));
    return r;
}

QString GroupFileReadText(const QString &path, const GroupFileRead &read) {
    const QString head = QStringLiteral("Die Datei\r%1\r").arg(shown(path));
    switch (read.problem) {
    case GroupFileProblem::None: return QString();
    case GroupFileProblem::Vanished: return head + QStringLiteral("gibt es nicht (mehr) !");
    case GroupFileProblem::Folder: return head + QStringLiteral("ist ein Ordner, keine Gruppendatei !");
    case GroupFileProblem::Unreadable:
        return head + QStringLiteral("kann nicht gelesen werden (fehlt die Berechtigung?) !");
    case GroupFileProblem::Content:
        return head + QStringLiteral("ist keine lesbare Gruppe:\r") + fromUtf8(zyk::GroupFileErrorText(read.content));
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return QString();
}

QString WriteGroupToFile(const QString &path, const zyk::GroupText &group) {
    const std::string text = zyk::FormatGroupFile(group);
    // The callback reports success only when every byte was taken; a short write counts as a
    // failure. An empty reason means the file was written.
    const QString reason = WriteAtomically(path, [&text](QIODevice &file) {
        return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    });
    if (reason.isEmpty()) return QString();
    return QStringLiteral(
               "Die Gruppe konnte nicht in\r%1\rgespeichert werden.\r%2\rEine vorhandene Datei bleibt, wie sie war.")
        .arg(shown(path), reason);
}
