#pragma once
// Files the user saves: written whole or not at all.
#include <QString>
#include <functional>

class QIODevice;

// Writes through a temporary file in the target's folder that replaces the
// target only when write returned true and everything reached the disk.
// Returns "" on success, else a German message for the user; the target is
// then untouched and no temporary file is left.
QString SaveAtomically(const QString &path, const std::function<bool(QIODevice &)> &write);

// The extension of path in lower case, without the dot.
QString FileSuffix(const QString &path);
