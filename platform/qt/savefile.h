#pragma once
// Files the user saves: written whole or not at all.
#include <QString>
#include <functional>

class QIODevice;
class QWidget;

// Writes through a temporary file in the target's folder that replaces the
// target only when write returned true and everything reached the disk.
// Returns "" on success, else a German message for the user; the target is
// then untouched and no temporary file is left.
QString SaveAtomically(const QString &path, const std::function<bool(QIODevice &)> &write);
// The same write; "" on success, else only the German reason (for a
// message of the caller's own).
QString WriteAtomically(const QString &path, const std::function<bool(QIODevice &)> &write);

// The extension of path in lower case, without the dot.
QString FileSuffix(const QString &path);

// The text as UTF-8, written as by SaveAtomically.
QString SaveText(const QString &path, const QString &text);

// path as it is when it has an extension, else with the first one of the
// file-dialog filter "Name (*.ext …)".
QString WithFilterSuffix(const QString &path, const QString &filter);

// Asks where to save, starting at suggested; a name typed without extension
// takes the one of the chosen filter ("Name (*.ext)"). Empty when cancelled.
QString AskSavePath(QWidget *parent, const QString &title, const QString &suggested, const QString &filters);
