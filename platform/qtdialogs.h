#pragma once
// The dialogs of the program, built from Qt's own.
#include <QString>

#include "platform/dialogs.h"

class QWidget;
class TForm2;

class QtDialogs : public zyk::Dialogs {
public:
    explicit QtDialogs(QWidget *owner) : owner_(owner) {}
    void SetTableWindow(TForm2 *window) { table_ = window; }

    std::string InputBox(const std::string &caption, const std::string &prompt, const std::string &deflt) override;
    bool MessageDlgPos(const std::string &text, int x, int y) override;
    void ShowMessagePos(const std::string &text, int x, int y) override;
    void ShowError(const std::string &text) override;
    void ShowTableWindow() override;

private:
    QWidget *owner_;
    TForm2 *table_ = nullptr;
};

// "\r" breaks a dialog text into lines.
QString DialogText(const std::string &text);
