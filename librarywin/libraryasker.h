#pragma once
// How the library and the group files talk to the user. The program answers
// with Qt's dialogs; tests and scripts answer from a queue.
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

class LibraryAsker {
public:
    virtual ~LibraryAsker() = default;

    // An input box whose title is request's first line, the lines after it
    // ("\r" apart) explaining; nothing when cancelled.
    virtual std::optional<QString> AskText(const QString &request) = 0;
    // One of items, by index; nothing when cancelled.
    virtual std::optional<int> AskChoice(const QString &request, const QStringList &items) = 0;
    // A German message with OK; "\r" breaks lines as in the program's other messages.
    virtual void ShowMessage(const QString &text) = 0;
    // File dialogs; an empty path when cancelled.
    virtual QString AskOpenPath(const QString &folder) = 0;
    virtual QString AskSavePath(const QString &suggested) = 0;
};

// Modal dialogs over parent.
class QtLibraryAsker : public LibraryAsker {
public:
    explicit QtLibraryAsker(QWidget *parent) : parent_(parent) {}

    std::optional<QString> AskText(const QString &request) override;
    std::optional<int> AskChoice(const QString &request, const QStringList &items) override;
    void ShowMessage(const QString &text) override;
    QString AskOpenPath(const QString &folder) override;
    QString AskSavePath(const QString &suggested) override;

private:
    QWidget *parent_;
};

// A request's first line, and the lines after it joined by "\n".
struct RequestParts {
    QString title, label;
};
RequestParts SplitRequest(const QString &request);

// The filter of the file dialogs.
QString GroupFileFilter();
