#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <QTimer>

#include "app/librarywiring.h"
#include "app/manualwiring.h"
#include "app/statusnote.h"
#include "app/tform1.h"
#include "app/zoom.h"
#include "librarywin/groupexchange.h"
#include "platform/qt/progressbars.h"
#include "platform/qt/translations.h"
#include "tablewin/tableactions.h"
#include "tablewin/tform2.h"

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zyklomat"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zyklomat.png")));
    InstallQtGerman(application);
    MakeProgressTextReadable();
    // The user's remembered choices; only the program itself uses them.
    QSettings settings(QStringLiteral("Zyklomat"), QStringLiteral("Zyklomat"));
    TForm1 Form1;
    Form1.TableWindow()->Actions()->SetSettings(&settings);
    GroupExchange &exchange = WireLibrary(Form1, &settings);
    WireManual(Form1);
    ConfirmCopies(Form1);
    Form1.ViewZoom()->SetSettings(&settings);
    // Un-maximised, the window shows its whole layout where the screen allows.
    Form1.showMaximized();
    // "zyklomat DATEI.zyk": the file opens once the window has had its first
    // dispatch, which would otherwise empty it again.
    QTimer::singleShot(0, &Form1, [&Form1, &exchange] {
        Form1.ActivateFirstTime();
        exchange.OpenFromArguments(QApplication::arguments());
    });
    return QApplication::exec();
}
