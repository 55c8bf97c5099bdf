/*
 * Supplies the copy, save and per-element entries of the element list's context menu. The entries
 * are actions added to the view, which builds its menu from them in the order they were added.
 * Copying and saving as .txt share one text, while .csv is built from the list's table.
 */
#include "app/elementlistmenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMessageBox>
#include <QScrollBar>

#include "app/elementlistview.h"
#include "platform/qt/clipboardcopy.h"
#include "platform/qt/savefile.h"
#include "values/texttable.h"

ElementListMenu::ElementListMenu(ElementListView *view) : QObject(view), view_(view) {
    setObjectName(QStringLiteral("ListMenu"));
    auto *copy = new QAction(QStringLiteral("Kopieren"), this);
    copy->setObjectName(QStringLiteral("copyList"));
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut fires only while a widget carrying this action has the focus, so Ctrl+C
    // elsewhere in the window is not taken over.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &ElementListMenu::Copy);
    view->addAction(copy);
    // A click on the list gives the keys to its scroll bar: Ctrl+C works there too.
    view->ScrollBar()->addAction(copy);
    auto *save = new QAction(QStringLiteral("Speichern unter …"), this);
    save->setObjectName(QStringLiteral("saveList"));
    connect(save, &QAction::triggered, this, &ElementListMenu::SaveAs);
    view->addAction(save);
}

int ElementListMenu::elementCount() const { return view_->List().ElementCount(); }

QString ElementListMenu::CopyText() const {
    QString text;
    const int count = elementCount();
    // Line k shows element k + 1, so lines past the last element are left out. The last line gets
    // a line break too.
    for (int k = 0; k < count; ++k) text += view_->LineText(k) + QLatin1Char('\n');
    return text;
}

void ElementListMenu::Copy() const {
    if (elementCount() > 0) CopyToClipboard(CopyText(), QStringLiteral("Element-Liste"));
}

QString ElementListMenu::SaveTo(const QString &path) const {
    const QString suffix = FileSuffix(path);
    QString text;
    if (suffix == QLatin1String("txt")) {
        text = CopyText();
    } else if (suffix == QLatin1String("csv")) {
        text = QString::fromStdString(zyk::CsvText(view_->List().Table()));
    } else {
        // Returns before anything is written, so a file already at this path stays as it is.
        return QStringLiteral(
                   "Die Datei\n%1\nwurde nicht gespeichert: Die Element-Liste kann nur als .txt oder .csv "
                   "gespeichert werden.")
            .arg(QDir::toNativeSeparators(path));
    }
    return SaveText(path, text);
}

void ElementListMenu::SaveAs() {
    // SaveTo does not check for an empty list itself; here it ends before a file name is asked
    // for.
    if (elementCount() == 0) return;
    const QString path = AskSavePath(view_->window(), QStringLiteral("Element-Liste speichern unter"),
                                     QDir::home().filePath(QStringLiteral("Element-Liste.txt")),
                                     QStringLiteral("Textdatei (*.txt);;CSV-Datei (*.csv)"));
    if (path.isEmpty()) return;
    const QString message = SaveTo(path);
    if (!message.isEmpty()) QMessageBox::warning(view_->window(), QStringLiteral("Zyklomat"), message);
}

QAction *ElementListMenu::AddElementAction(const QString &text, const char *objectName,
                                           std::function<void(int32_t element)> run) {
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(objectName));
    // The view reads this property when the menu opens and disables the entry if the line has no
    // element.
    action->setProperty("onElement", true);
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
        // Elements count from 1 and 0 means none. The view enables its actions again once the menu
        // closes, so the enabled state alone does not prove that there is an element.
        if (view_->MenuElement() > 0) run(view_->MenuElement());
    });
    view_->addAction(action);
    return action;
}
