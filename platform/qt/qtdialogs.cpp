#include "platform/qt/qtdialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

QString DialogText(const std::string &text) {
    QString result = QString::fromStdString(text);
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

std::string QtDialogs::InputBox(const std::string &caption, const std::string &prompt, const std::string &deflt) {
    QInputDialog box(owner_);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setLabelText(QString::fromStdString(prompt));
    box.setTextValue(QString::fromStdString(deflt));
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (box.exec() != QDialog::Accepted) return deflt;
    return box.textValue().toStdString();
}

bool QtDialogs::MessageDlgPos(const std::string &text, int x, int y) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), DialogText(text), QMessageBox::NoButton,
                    owner_);
    QPushButton *yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.move(x, y);
    box.exec();
    return box.clickedButton() == yes;
}

void QtDialogs::ShowMessagePos(const std::string &text, int x, int y) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zyklomat"), DialogText(text), QMessageBox::Ok, owner_);
    box.move(x, y);
    box.exec();
}

void QtDialogs::ShowError(const std::string &text) {
    QMessageBox::critical(owner_, QStringLiteral("Zyklomat"), DialogText(text));
}

void QtDialogs::ShowTableWindow(const zyk::OperationTable &table) {
    if (showTable_) showTable_(table);
}
