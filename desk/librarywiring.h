#pragma once
// The library, the group files and the clipboard texts in the main window's
// menus: groups that enter task 1 without typing.
#include <QObject>
#include <memory>
#include <string>

#include "librarywin/groupexchange.h"

class QSettings;
class TForm1;
class WindowAsker;

class LibraryWiring : public QObject {
public:
    // Adds the entries to "Datei" (before "Beenden") and "Gruppe"; settings
    // keeps the recent files and may be null.
    LibraryWiring(TForm1 &form, QSettings *settings);
    ~LibraryWiring() override;

    GroupExchange &Exchange() { return *exchange_; }

private:
    GroupExchange::Hooks hooks();

    TForm1 &form_;
    std::unique_ptr<WindowAsker> asker_;
    std::unique_ptr<GroupExchange> exchange_;
    std::string pending_;  // the name of the group task 1 is given now
    std::string name_;     // the name of G; empty for a typed G
};
