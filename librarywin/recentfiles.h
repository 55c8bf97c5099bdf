#pragma once
// The group files opened last, newest first, kept in the user's settings.
#include <QString>
#include <QStringList>
#include <functional>

class QMenu;
class QSettings;

class RecentFiles {
public:
    static constexpr int kMost = 8;

    // settings may be null: the list then lives as long as this object.
    explicit RecentFiles(QSettings *settings);

    QStringList Files() const;
    // To the front, once, as an absolute path; the oldest beyond eight go.
    void Add(const QString &path);
    void Remove(const QString &path);

    // Empties menu and lists the files ("1  name.zyk", the full path as tip);
    // a disabled "(keine)" when there are none.
    void FillMenu(QMenu *menu, const std::function<void(const QString &)> &open) const;

private:
    void store(const QStringList &files);

    QSettings *settings_;
    QStringList files_;
};
