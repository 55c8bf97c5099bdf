#pragma once
// The library's questions asked through the main window's dialogs, for every
// feature that brings a group in.
#include <QPoint>
#include <QString>
#include <optional>

#include "app/tform1.h"
#include "librarywin/libraryasker.h"
#include "platform/dialogs.h"

// Questions and messages go through the window's dialogs, so that a script
// answers them as it answers the tasks; the list choice and the file dialogs
// have no counterpart there and stay Qt's own.
class WindowAsker : public LibraryAsker {
public:
    explicit WindowAsker(TForm1 &form) : form_(form), qt_(&form) {}

    std::optional<QString> AskText(const QString &request) override {
        // Cancel answers the empty text, which the exchange takes as Cancel.
        // The question's first line is the box's title, its explanation the label.
        const RequestParts parts = SplitRequest(request);
        return QString::fromStdString(
            form_.CurrentDialogs().InputBox(parts.title.toStdString(), parts.label.toStdString(), {}));
    }
    std::optional<int> AskChoice(const QString &request, const QStringList &items) override {
        return qt_.AskChoice(request, items);
    }
    void ShowMessage(const QString &text) override {
        const QPoint at = form_.mapToGlobal(QPoint(150, 150));
        form_.CurrentDialogs().ShowMessagePos(text.toStdString(), at.x(), at.y());
    }
    QString AskOpenPath(const QString &folder) override { return qt_.AskOpenPath(folder); }
    QString AskSavePath(const QString &suggested) override { return qt_.AskSavePath(suggested); }

private:
    TForm1 &form_;
    QtLibraryAsker qt_;
};
