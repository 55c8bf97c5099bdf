#include "app/memobox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextCursor>
#include <memory>

#include "platform/qt/clipboardcopy.h"

MemoBox::MemoBox(const QString &text, QWidget *parent) : QPlainTextEdit(text, parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box; nothing types into the results, but they can be
    // selected and copied, by the mouse and by the keys.
    setTabChangesFocus(true);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void MemoBox::ClearLines() {
    clear();
    hasLines_ = false;
}

void MemoBox::AddLines(const QStringList &lines) {
    if (lines.isEmpty()) return;
    const QString text = lines.join(QLatin1Char('\n'));
    // An empty document holds no line at all or one empty line; append
    // would fill that first line instead of adding one.
    if (!hasLines_)
        setPlainText(text);
    else if (document()->isEmpty())
        setPlainText(QLatin1Char('\n') + text);
    else
        appendPlainText(text);
    hasLines_ = true;
}

QStringList MemoBox::Lines() const {
    if (!hasLines_) return {};
    return toPlainText().split(QLatin1Char('\n'));
}

void MemoBox::copySelection() {
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) return;
    // The selection separates lines by U+2029; a clipboard wants newlines.
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    CopyToClipboard(text, QStringLiteral("Auswahl"));
}

void MemoBox::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MemoBox::contextMenuEvent(QContextMenuEvent *event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    for (QAction *action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-copy")) continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, &MemoBox::copySelection);
    }
    menu->exec(event->globalPos());
}
