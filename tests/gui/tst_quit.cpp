// Quitting and "Abbrechen" stop the work, not only hide it: a Graphviz
// layout that runs for a minute (the cycle graph of S(7)) is killed, and the
// program ends without waiting for it. The quit is checked on the program's
// own run (RunProgram, as main() starts it) in a process of its own, which
// this test starts and watches from outside.
#include <unistd.h>
#include <QtTest>

#include <QAction>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "app/tform1.h"
#include "desk/actionwiring.h"
#include "desk/desk.h"
#include "desk/latticewiring.h"
#include "desk/manualwiring.h"
#include "desk/mapswiring.h"
#include "desk/picturewiring.h"
#include "desk/program.h"
#include "desk/structurewiring.h"
#include "picturewin/picturewindow.h"
#include "testkit/groups.h"
#include "testkit/processes.h"

namespace {

// Set in the program this test starts: what it does before it quits.
constexpr char kDriveVariable[] = "ZYKLOMAT_QUIT_DRIVE";

std::vector<pid_t> graphvizChildren(pid_t parent) {
    std::vector<pid_t> pids;
    for (const zyk::testing::ProcessEntry &e : zyk::testing::ChildrenOf(parent))
        if (e.name == "dot") pids.push_back(e.pid);
    return pids;
}

// The same clock in every process.
qint64 monotonicMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

zyk::PictureWindow *drawCycleGraphOfS7(Desk &desk) {
    desk.Form().Workspace().SetGroup(zyk::testing::Symmetric(7));
    desk.Pictures().OpenCycleGraph();
    zyk::PictureWindow *window = desk.Pictures().CycleGraphWindow();
    window->drawAnyway();
    return window;
}

// The program under test: "idle" quits at once, "layout" once Graphviz
// runs. It names the Graphviz processes it leaves behind it.
void drive(Desk &desk) {
    QAction *quit = desk.Form().QuitAction();
    const auto quitNow = [quit] {
        std::printf("quitting %lld", static_cast<long long>(monotonicMs()));
        for (pid_t pid : graphvizChildren(getpid())) std::printf(" %d", static_cast<int>(pid));
        std::printf("\n");
        std::fflush(stdout);
        quit->trigger();
    };
    if (qgetenv(kDriveVariable) == "idle") {
        quitNow();
        return;
    }
    if (qgetenv(kDriveVariable) == "windows") {
        // Every window on S(7) at work, none of them waited for.
        desk.Form().Workspace().SetGroup(zyk::testing::Symmetric(7));
        desk.Structure().Open();
        desk.Lattice().Open();
        desk.Action().Open();
        desk.Maps().Open();
        desk.Manual().Open();
        drawCycleGraphOfS7(desk);
        desk.Pictures().OpenCayleyGraph();
        desk.Pictures().CayleyGraphWindow()->drawAnyway();
        QTimer::singleShot(1500, &desk.Form(), quitNow);
        return;
    }
    drawCycleGraphOfS7(desk);
    auto *poll = new QTimer(&desk.Form());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, quitNow] {
        if (graphvizChildren(getpid()).empty()) return;
        poll->stop();
        quitNow();
    });
    poll->start(20);
}

}  // namespace

class tst_Quit : public QObject {
    Q_OBJECT
private slots:
    void cancelKillsTheLayout() {
        Desk desk;
        zyk::PictureWindow *window = drawCycleGraphOfS7(desk);
        std::vector<pid_t> running;
        QTRY_VERIFY_WITH_TIMEOUT(!(running = graphvizChildren(getpid())).empty(), 60000);
        QPushButton *cancel = nullptr;
        for (QPushButton *b : window->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Abbrechen") && b->isVisible()) cancel = b;
        QVERIFY(cancel);
        cancel->click();
        QVERIFY(!window->busy());
        // Seconds are a correctness bound: the layout alone would run for a minute.
        QTRY_VERIFY_WITH_TIMEOUT(graphvizChildren(getpid()).empty(), 3000);
        for (pid_t pid : running) QVERIFY2(!zyk::testing::ProcessExists(pid), "Graphviz left running or a zombie");
        QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, 3000);
    }

    void quitEndsTheProgramAndItsGraphviz_data() {
        QTest::addColumn<QByteArray>("drive");
        QTest::newRow("nothing open") << QByteArray("idle");
        QTest::newRow("cycle graph of S(7) being laid out") << QByteArray("layout");
        QTest::newRow("every window at work on S(7)") << QByteArray("windows");
    }

    void quitEndsTheProgramAndItsGraphviz() {
        QFETCH(QByteArray, drive);
        QTemporaryDir settings;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kDriveVariable), QString::fromLatin1(drive));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());  // the user's choices stay untouched
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        qint64 ended = 0;
        connect(&program, &QProcess::finished, this, [&ended] { ended = monotonicMs(); });
        program.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(program.waitForStarted());
        // The line says when the program quit and which Graphviz processes ran then.
        QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine() || program.state() == QProcess::NotRunning, 90000);
        const QList<QByteArray> said = program.readLine().trimmed().split(' ');
        QCOMPARE(said.value(0), QByteArray("quitting"));
        const qint64 quit = said.value(1).toLongLong();
        std::vector<pid_t> running;
        for (qsizetype i = 2; i < said.size(); ++i) running.push_back(static_cast<pid_t>(said[i].toInt()));
        if (drive == "layout") QVERIFY(!running.empty());
        // A few seconds is a correctness bound: waiting for the layout took a minute.
        QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 5000);
        QTRY_VERIFY(ended != 0);
        qInfo("ended %lld ms after the quit", static_cast<long long>(ended - quit));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // Adopted once the program has ended: gone, or a zombie left to whoever adopted it.
        for (pid_t child : running) {
            QTRY_VERIFY_WITH_TIMEOUT(!zyk::testing::ProcessRunning(child), 3000);
        }
    }
};

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsSet(kDriveVariable)) {
        int r = RunProgram(argc, argv, drive);
        fprintf(stderr, "EXP app-gone %lld\n", (long long)monotonicMs());
        return r;
    }
    QApplication application(argc, argv);
    tst_Quit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quit.moc"
