#pragma once
// The dialogs of the program, built from Qt's own.
#include <QString>
#include <functional>

#include "platform/dialogs.h"

class QDialog;
class QWidget;
class WaitingGate;

class QtDialogs : public zyk::Dialogs {
public:
    using TableWindow = std::function<void(zyk::OperationTable)>;

    // showTable shows an operation table modally.
    QtDialogs(QWidget *owner, TableWindow showTable) : owner_(owner), showTable_(std::move(showTable)) {}

    std::string InputBox(const std::string &caption, const std::string &prompt, const std::string &deflt) override;
    bool MessageDlgPos(const std::string &text, int x, int y) override;
    void ShowMessagePos(const std::string &text, int x, int y) override;
    void ShowError(const std::string &text) override;
    void ShowTableWindow(zyk::OperationTable table) override;
    // Questions and messages then wait through gate instead of modally.
    void SetGate(WaitingGate *gate) { gate_ = gate; }
    // The window's zoom factor: the dialogs' places, fonts and sizes grow with it.
    void SetZoom(double factor) { zoom_ = factor; }

private:
    int wait(QDialog &dialog);

    QWidget *owner_;
    WaitingGate *gate_ = nullptr;
    double zoom_ = 1.0;
    TableWindow showTable_;
};

// The dialog's font (and a message box's icon) at factor times their size.
void ZoomDialog(QDialog &dialog, double factor);
// "\r" breaks a dialog text into lines.
QString DialogText(const std::string &text);
// How wide a window must be for a window manager to show caption whole in
// its title bar, next to the bar's buttons.
int TitleBarWidth(const QString &caption);
