#include "platform/qt/qtdialogs.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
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

int QtDialogs::wait(QDialog &dialog) {
    ZoomDialog(dialog, zoom_);
    return gate_ ? gate_->Wait(dialog) : dialog.exec();
}

void ZoomDialog(QDialog &dialog, double factor) {
    if (factor == 1.0) return;
    // A window does not inherit its owner's font; the dialog's layout grows with this one.
    QFont font = QApplication::font(&dialog);
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(qRound(font.pixelSize() * factor), 1));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    dialog.setFont(font);
    if (auto *box = qobject_cast<QMessageBox *>(&dialog); box && box->icon() != QMessageBox::NoIcon) {
        const int side = qRound(dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog) * factor);
        const QStyle::StandardPixmap kind =
            box->icon() == QMessageBox::Critical ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation;
        box->setIconPixmap(dialog.style()->standardIcon(kind, nullptr, &dialog).pixmap(side, side));
    }
    // A message box wraps its text at a width fixed in pixels; zoomed, its
    // lines keep their breaks as far as the box may grow (Qt caps a message
    // box at 1000 pixels, or the screen's width on a small screen).
    if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            const QFontMetrics metrics(font);
            int widest = 0;
            for (const QString &line : box->text().split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            const QScreen *screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
            const int screenWidth = screen->availableGeometry().width();
            const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
            int besides = 0;  // the box's margins and its icon
            if (const QLayout *layout = box->layout())
                besides += layout->contentsMargins().left() + layout->contentsMargins().right() + layout->spacing();
            if (const auto *icon = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
                icon && !icon->pixmap().isNull())
                besides += icon->sizeHint().width();
            const int room = std::min(boxLimit, screenWidth - FrameExtra(&dialog).width()) - besides - 16;
            label->setMinimumWidth(std::clamp(widest + 2, 0, std::max(room, 0)));
        }
    }
}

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
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zyklomat"), DialogText(text), QMessageBox::Ok, owner_);
    ZoomDialog(box, zoom_);
    box.exec();
}

void QtDialogs::ShowTableWindow(zyk::OperationTable table) { showTable_(std::move(table)); }
