#include "platform/qt/qtdialogs.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "platform/qt/placement.h"
#include "platform/qt/waitinggate.h"

QString DialogText(const std::string &text) {
    QString result = QString::fromStdString(text);
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

int TitleBarWidth(const QString &caption) {
    // Window managers draw titles bold, in about the size of the title font.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Icon, minimise, maximise and close buttons and the gaps between them.
    const int buttons = 6 * metrics.height() + 32;
    return metrics.horizontalAdvance(caption) + buttons;
}

int QtDialogs::wait(QDialog &dialog) { return gate_ ? gate_->Wait(dialog) : dialog.exec(); }

std::string QtDialogs::InputBox(const std::string &caption, const std::string &prompt, const std::string &deflt) {
    QInputDialog box(owner_);
    const QString title = QString::fromStdString(caption);
    box.setWindowTitle(title);
    box.setLabelText(QString::fromStdString(prompt));
    box.setTextValue(QString::fromStdString(deflt));
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Abbrechen"));
    // The request stands only in the title; the box must be wide enough to show it whole.
    int width = TitleBarWidth(title);
    if (owner_) width = std::min(width, owner_->screen()->availableGeometry().width() - FrameExtra(&box).width());
    // The dialog's layout would otherwise fix the width to its own hint.
    if (QLayout *layout = box.layout()) layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    box.setMinimumWidth(width);
    if (wait(box) != QDialog::Accepted) return deflt;
    return box.textValue().toStdString();
}

bool QtDialogs::MessageDlgPos(const std::string &text, int x, int y) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), DialogText(text), QMessageBox::NoButton,
                    owner_);
    QPushButton *yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    PlaceFrame(&box, QPoint(qRound(x * zoom_), qRound(y * zoom_)));
    wait(box);
    return box.clickedButton() == yes;
}

void QtDialogs::ShowMessagePos(const std::string &text, int x, int y) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zyklomat"), DialogText(text), QMessageBox::Ok, owner_);
    PlaceFrame(&box, QPoint(qRound(x * zoom_), qRound(y * zoom_)));
    wait(box);
}

void QtDialogs::ShowError(const std::string &text) {
    QMessageBox::critical(owner_, QStringLiteral("Zyklomat"), DialogText(text));
}

void QtDialogs::ShowTableWindow(zyk::OperationTable table) { showTable_(std::move(table)); }
