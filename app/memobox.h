#pragma once
// Memo1 and Memo2: a read-only looking text box of output lines. An empty
// document cannot tell one empty line from none, so the box keeps track.
#include <QPlainTextEdit>
#include <QStringList>

class MemoBox : public QPlainTextEdit {
    Q_OBJECT
public:
    MemoBox(const QString &text, QWidget *parent);

    void ClearLines();
    // Appends the lines in one step; thousands of them do not freeze the window.
    void AddLines(const QStringList &lines);
    // The lines as written; none after ClearLines.
    QStringList Lines() const;

protected:
    // A copy by the keys or the context menu is confirmed like every other.
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void copySelection();

    bool hasLines_ = true;  // the design text counts as a line
};
