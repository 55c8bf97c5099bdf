#include "app/elementlistmenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QToolTip>

#include "app/elementlistview.h"
#include "platform/qt/savefile.h"

ElementListMenu::ElementListMenu(ElementListView *view) : QObject(view), view_(view) {
    auto *copy = new QAction(QStringLiteral("Kopieren"), this);
    copy->setObjectName(QStringLiteral("copyList"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &ElementListMenu::Copy);
    view->addAction(copy);
    // A click on the list gives the keys to its scroll bar: Ctrl+C works there too.
    view->ScrollBar()->addAction(copy);
    auto *save = new QAction(QStringLiteral("Speichern unter …"), this);
    save->setObjectName(QStringLiteral("saveList"));
    connect(save, &QAction::triggered, this, &ElementListMenu::SaveAs);
    menu_ << copy << save;
    view->installEventFilter(this);
}

int ElementListMenu::elementCount() const {
    // Element lines are never empty; the empty ones only fill the page.
    const QStringList &lines = view_->Lines();
    int count = 0;
    while (count < lines.size() && !lines.at(count).isEmpty()) ++count;
    return count;
}

QString ElementListMenu::ToolTipOfLine(int index) const {
    if (index < 0 || index >= elementCount() || static_cast<size_t>(index) >= details_.size()) return QString();
    const zyk::ElementDetail &e = details_[static_cast<size_t>(index)];
    return QStringLiteral("Element Nr. %1\nOrdnung:  %2\nHPD:  %3\nInverses Element:  Nr. %4\n%5")
        .arg(e.number)
        .arg(e.order)
        .arg(QString::fromStdString(e.cycles).trimmed())
        .arg(e.inverse)
        .arg(e.inCentre ? QStringLiteral("liegt im Zentrum ZT(G)") : QStringLiteral("liegt nicht im Zentrum ZT(G)"));
}

QString ElementListMenu::ToolTipOfPageLine(int d) const { return ToolTipOfLine(view_->PageLineIndex(d)); }

QString ElementListMenu::CopyText() const {
    QString text;
    const int count = elementCount();
    for (int k = 0; k < count; ++k) text += view_->Lines().at(k) + QLatin1Char('\n');
    return text;
}

void ElementListMenu::Copy() const {
    if (elementCount() > 0) QApplication::clipboard()->setText(CopyText());
}

QString ElementListMenu::SaveTo(const QString &path) const {
    const QString suffix = FileSuffix(path);
    QString text;
    if (suffix == QLatin1String("txt")) {
        text = CopyText();
    } else if (suffix == QLatin1String("csv")) {
        text = QStringLiteral("Nr;Ord;Element\n");
        const size_t count = std::min(static_cast<size_t>(elementCount()), details_.size());
        for (size_t k = 0; k < count; ++k)
            text += QStringLiteral("%1;%2;%3\n")
                        .arg(details_[k].number)
                        .arg(details_[k].order)
                        .arg(QString::fromStdString(details_[k].cycles).trimmed());
    } else {
        return QStringLiteral(
                   "Die Datei\n%1\nwurde nicht gespeichert: Die Element-Liste kann nur als .txt oder .csv "
                   "gespeichert werden.")
            .arg(QDir::toNativeSeparators(path));
    }
    const QByteArray bytes = text.toUtf8();
    return SaveAtomically(path, [&](QIODevice &file) { return file.write(bytes) == bytes.size(); });
}

void ElementListMenu::SaveAs() {
    if (elementCount() == 0) return;
    QString filter;
    QString path = QFileDialog::getSaveFileName(view_->window(), QStringLiteral("Element-Liste speichern unter"),
                                                QDir::home().filePath(QStringLiteral("Element-Liste.txt")),
                                                QStringLiteral("Textdatei (*.txt);;CSV-Datei (*.csv)"), &filter);
    if (path.isEmpty()) return;
    // A name typed without extension takes the one of the chosen file type.
    if (FileSuffix(path).isEmpty())
        path += filter.contains(QLatin1String("*.csv")) ? QStringLiteral(".csv") : QStringLiteral(".txt");
    const QString message = SaveTo(path);
    if (!message.isEmpty()) QMessageBox::warning(view_->window(), QStringLiteral("Zyklomat"), message);
}

bool ElementListMenu::eventFilter(QObject *, QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = ToolTipOfLine(view_->LineAt(help->pos().y()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, view_);
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        const bool filled = elementCount() > 0;
        for (QAction *action : menu_) action->setEnabled(filled);
        QMenu menu(view_);
        menu.addActions(menu_);
        menu.exec(static_cast<QContextMenuEvent *>(event)->globalPos());
        for (QAction *action : menu_) action->setEnabled(true);
        return true;
    }
    return false;
}
