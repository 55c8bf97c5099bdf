#pragma once
// The library, the group files and the clipboard texts in the main window's
// menus: groups that enter task 1 without typing.
class GroupExchange;
class QSettings;
class TForm1;

// Adds the entries to "Datei" (before "Beenden") and "Gruppe"; settings keeps
// the recent files and may be null. The exchange lives as long as form.
GroupExchange &WireLibrary(TForm1 &form, QSettings *settings);
// What WireLibrary made for form; null before.
GroupExchange *LibraryExchange(const TForm1 &form);
