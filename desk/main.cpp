#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <QTimer>

#include "app/tform1.h"
#include "desk/desk.h"
#include "librarywin/groupexchange.h"
#include "platform/qt/progressbars.h"
#include "platform/qt/translations.h"

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zyklomat"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zyklomat.png")));
    InstallQtGerman(application);
    MakeProgressTextReadable();
    // The user's remembered choices; only the program itself uses them.
    QSettings settings(QStringLiteral("Zyklomat"), QStringLiteral("Zyklomat"));
    Desk desk(&settings);
    TForm1 &form = desk.Form();
    // The desk ends the program when the main window closes, not when the last window does.
    QApplication::setQuitOnLastWindowClosed(false);
    // Un-maximised, the window shows its whole layout where the screen allows.
    form.showMaximized();
    // "zyklomat DATEI.zyk": the file opens once the window has had its first
    // dispatch, which would otherwise empty it again.
    QTimer::singleShot(0, &form, [&form, &desk] {
        form.ActivateFirstTime();
        desk.Exchange().OpenFromArguments(QApplication::arguments());
    });
    return QApplication::exec();
}
