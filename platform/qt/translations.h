#pragma once
// Qt's own texts (context menus, standard buttons) in German, whatever the
// user's locale.
class QCoreApplication;

// False when Qt's German translations are not installed.
bool InstallQtGerman(QCoreApplication &application);
