#include "desk/program.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/tform1.h"
#include "desk/desk.h"
#include "librarywin/groupexchange.h"
#include "platform/qt/progressbars.h"
#include "platform/qt/translations.h"

namespace {

// How long the end waits for workers that have been told to stop.
constexpr int kStopGraceMs = 300;

}  // namespace

int RunProgram(int &argc, char **argv, const std::function<void(Desk &)> &started) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zyklomat"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zyklomat.png")));
    InstallQtGerman(application);
    MakeProgressTextReadable();
    // The user's remembered choices; only the program itself uses them.
    QSettings settings(QStringLiteral("Zyklomat"), QStringLiteral("Zyklomat"));
    auto desk = std::make_unique<Desk>(&settings);
    TForm1 &form = desk->Form();
    // The desk ends the program when the main window closes, not when the last window does.
    QApplication::setQuitOnLastWindowClosed(false);
    // Un-maximised, the window shows its whole layout where the screen allows.
    form.showMaximized();
    // "zyklomat DATEI.zyk": the file opens once the window has had its first
    // dispatch, which would otherwise empty it again.
    QTimer::singleShot(0, &form, [&form, &desk, &started] {
        form.ActivateFirstTime();
        desk->Exchange().OpenFromArguments(QApplication::arguments());
        if (started) started(*desk);
    });
    const int status = QApplication::exec();
    // Every window goes, and with it every job: each worker is told to stop,
    // and a layout's Graphviz process is killed within its next look.
    desk.reset();
    // The application's end would wait for every worker of the global pool.
    // One that is deep in work it cannot leave must not keep the process:
    // nothing of it is wanted any more, and files are only ever replaced whole.
    if (!QThreadPool::globalInstance()->waitForDone(kStopGraceMs)) {
        settings.sync();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
