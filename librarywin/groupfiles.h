#pragma once
// Group files on disk: read whole with a size limit checked first, written
// whole or not at all.
#include <QString>
#include <optional>

#include "library/groupfile.h"

enum class GroupFileProblem {
    None,
    Vanished,    // there is no such file (any more)
    Folder,      // the path names a folder
    Unreadable,  // the file exists but cannot be opened or read
    Content,     // the text is no valid group file; see content
};

struct GroupFileRead {
    GroupFileProblem problem = GroupFileProblem::None;
    zyk::GroupText group;  // when problem is None; the name as in the file
    zyk::GroupFileError content;
};

GroupFileRead ReadGroupFromFile(const QString &path);
// German, naming the file and, for a bad text, the line.
QString GroupFileReadText(const QString &path, const GroupFileRead &read);

// "" on success, else a German message; the file is then as it was.
QString WriteGroupToFile(const QString &path, const zyk::GroupText &group);
