/*
 * Answers the questions of the library and the group files with Qt's modal dialogs. Requests and
 * messages arrive with "\r" between lines, which is turned into "\n" for display. A cancelled
 * dialog becomes nothing or an empty path.
 */
#include "librarywin/libraryasker.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

const QString kTitle = QStringLiteral("Zyklomat");

}  // namespace

// "A\rB\rC" gives the title "A" and the label "B\nC"; without a "\r" the label is empty.
RequestParts SplitRequest(const QString &request) {
    const qsizetype end = request.indexOf(QLatin1Char('\r'));
    if (end < 0) return {request, QString()};
    QString label = request.mid(end + 1);
    label.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return {request.left(end), label};
}

QString GroupFileFilter() { return QStringLiteral("Zyklomat-Gruppen (*.zyk);;Alle Dateien (*)"); }

std::optional<QString> QtLibraryAsker::AskText(const QString &request) {
    bool ok = false;
    // The question stands in the title, as in every input box of the program,
    // and once more with its explanation as the label so that it is read in full.
    const RequestParts parts = SplitRequest(request);
    const QString label = parts.label.isEmpty() ? parts.title : parts.title + QLatin1Char('\n') + parts.label;
    const QString text = QInputDialog::getText(parent_, parts.title, label, QLineEdit::Normal, QString(), &ok);
    // `ok` tells Cancel from an empty text confirmed with OK, which is returned as such.
    if (!ok) return std::nullopt;
    return text;
}

std::optional<int> QtLibraryAsker::AskChoice(const QString &request, const QStringList &items) {
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent_, request, request, items, 0, false, &ok);
    if (!ok) return std::nullopt;
    // The dialog returns the text, not its position, so it is looked up again; of two equal items
    // the first index would be returned.
    const int index = static_cast<int>(items.indexOf(chosen));
    if (index < 0) return std::nullopt;
    return index;
}

void QtLibraryAsker::ShowMessage(const QString &text) {
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox::information(parent_, kTitle, shown);
}

QString QtLibraryAsker::AskOpenPath(const QString &folder) {
    return QFileDialog::getOpenFileName(parent_, QStringLiteral("Gruppe öffnen"), folder, GroupFileFilter());
}

QString QtLibraryAsker::AskSavePath(const QString &suggested) {
    QFileDialog dialog(parent_, QStringLiteral("Gruppe speichern unter"), suggested, GroupFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets ".zyk". This needs a dialog object, as the static
    // `getSaveFileName` has no such setting.
    dialog.setDefaultSuffix(QStringLiteral("zyk"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}
