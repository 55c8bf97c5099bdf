// Long work that owns what it reads: a job's answer is tagged with the
// snapshot it answers, cancelling and closing never wait for a worker, and
// an export finishes on the table it started on whatever the windows do.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>
#include <atomic>
#include <memory>

#include "actionwin/actionwindow.h"
#include "app/tform1.h"
#include "desk/actionwiring.h"
#include "desk/desk.h"
#include "desk/latticewiring.h"
#include "desk/manualwiring.h"
#include "desk/mapswiring.h"
#include "desk/picturewiring.h"
#include "desk/structurewiring.h"
#include "latticewin/latticewindow.h"
#include "manualwin/manualwindow.h"
#include "mapswin/mapswindow.h"
#include "picturewin/picturewindow.h"
#include "platform/qt/job.h"
#include "platform/qt/windowjob.h"
#include "structurewin/structurewindow.h"
#include "tablewin/tableactions.h"
#include "tablewin/tableblock.h"
#include "tablewin/tform2.h"
#include "testkit/fakes.h"
#include "testkit/groups.h"

namespace {

// Element numbers of the permutations of G that fix the points from `from` on.
std::vector<int32_t> fixing(const zyk::BaseGroup &G, int32_t from) {
    std::vector<int32_t> out{0};
    for (int32_t k = 1; k <= G.OrdG; ++k) {
        const auto *p = G.ElemPerm.Row(k);
        bool fixes = true;
        for (int32_t i = from; i <= G.PGrad; ++i) fixes = fixes && p[i] == i;
        if (fixes) out.push_back(k);
    }
    return out;
}

struct Gate {
    std::atomic<bool> started{false};
    std::atomic<bool> open{false};
    std::atomic<bool> done{false};
};

// Keeps every thread of the pool busy until the gate opens, so that work
// started meanwhile waits in the queue.
std::shared_ptr<Gate> fillThePool() {
    auto gate = std::make_shared<Gate>();
    auto busy = std::make_shared<std::atomic<int>>(0);
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    for (int i = 0; i < threads; ++i) {
        (void)QtConcurrent::run([gate, busy] {
            ++*busy;
            while (!gate->open) QThread::msleep(1);
        });
    }
    while (*busy < threads) QThread::msleep(1);
    return gate;
}

zyk::OperationTable filledTable(int32_t order) {
    zyk::OperationTable t;
    t.kind = zyk::OperationTable::Kind::UG;
    t.order = order;
    t.cells.assign(static_cast<size_t>(order) * static_cast<size_t>(order), 1);
    return t;
}

}  // namespace

class tst_Jobs : public QObject {
    Q_OBJECT
private slots:
    // Each answer carries its snapshot; a restart drops the earlier run's
    // answer even when that run ends last.
    void answersAreTaggedAndStaleOnesDropped() {
        Job<int, int> job;
        auto gate = std::make_shared<Gate>();
        QSignalSpy delivered(&job, &JobBase::delivered);
        const auto first = std::make_shared<const int>(1);
        job.Start(first, [gate](const int &n, JobControl &) -> std::optional<int> {
            gate->started = true;
            while (!gate->open) QThread::msleep(1);
            gate->done = true;
            return n * 10;
        });
        QVERIFY(QTest::qWaitFor([&] { return gate->started.load(); }, 5000));
        const auto second = std::make_shared<const int>(2);
        job.Start(second, [](const int &n, JobControl &) -> std::optional<int> { return n * 10; });
        QVERIFY(delivered.wait(5000));
        auto answer = job.Take();
        QVERIFY(answer);
        QCOMPARE(answer->input, second);
        QCOMPARE(answer->result, 20);
        gate->open = true;
        QVERIFY(QTest::qWaitFor([&] { return gate->done.load(); }, 5000));
        QTest::qWait(50);
        QCOMPARE(delivered.count(), 1);
        QVERIFY(!job.Take());
    }

    // Cancel and the destructor return while the worker still runs; the
    // worker keeps its input alive by itself.
    void cancelAndDestructionNeverWait() {
        auto gate = std::make_shared<Gate>();
        std::weak_ptr<const std::vector<int>> kept;
        {
            Job<std::vector<int>, int> job;
            QSignalSpy ended(&job, &JobBase::ended);
            auto input = std::make_shared<const std::vector<int>>(1000, 7);
            kept = input;
            job.Start(std::move(input), [gate](const std::vector<int> &v, JobControl &) -> std::optional<int> {
                gate->started = true;
                while (!gate->open) QThread::msleep(1);
                gate->done = true;
                return v.front();
            });
            QVERIFY(QTest::qWaitFor([&] { return gate->started.load(); }, 5000));
            job.Cancel();
            QCOMPARE(ended.count(), 1);
            QVERIFY(!job.Running());
            job.Start(std::make_shared<const std::vector<int>>(1, 1),
                      [gate](const std::vector<int> &, JobControl &) -> std::optional<int> {
                          while (!gate->open) QThread::msleep(1);
                          return 1;
                      });
        }
        // Both workers are still at work, and the first one's input still lives.
        QVERIFY(!gate->done);
        QVERIFY(!kept.expired());
        gate->open = true;
        QVERIFY(QTest::qWaitFor([&] { return gate->done.load() && kept.expired(); }, 5000));
        QThreadPool::globalInstance()->waitForDone();
    }

    // A window's job hands over only the answer to the request of now, says
    // "stopped" for a cancel but not for a request superseded by the next,
    // and is cancelled when its window closes.
    void windowJobKeepsThePolicy() {
        QWidget window;
        window.show();
        auto gate = std::make_shared<Gate>();
        WindowJob<int, int> job(&window, [gate](const int &n, JobControl &control) -> std::optional<int> {
            while (n == 1 && !gate->open && !control.Canceled()) QThread::msleep(1);
            return n * 10;
        });
        std::vector<int> answers;
        int stops = 0;
        job.OnAnswer([&](WindowJob<int, int>::Answer a) { answers.push_back(a.result); });
        job.OnStop([&] { ++stops; });
        job.Request(std::make_shared<const int>(1));
        job.Request(std::make_shared<const int>(2));
        QTRY_COMPARE_WITH_TIMEOUT(answers, std::vector<int>{20}, 5000);
        gate->open = true;
        QTest::qWait(50);
        QCOMPARE(answers, std::vector<int>{20});
        QCOMPARE(stops, 0);

        gate->open = false;
        job.Request(std::make_shared<const int>(1));
        QVERIFY(job.Running());
        job.Cancel();
        QCOMPARE(stops, 1);
        QVERIFY(!job.Running());

        job.Request(std::make_shared<const int>(1));
        window.close();
        QVERIFY(!job.Running());
        QCOMPARE(stops, 2);
        gate->open = true;
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(20);
        QCOMPARE(answers, std::vector<int>{20});
    }

    // A print cancelled while it still waits for a worker (both pool threads
    // busy) leaves no file at all: its temporary file is made by the worker.
    void printCancelledWhileQueuedLeavesNoFile_data() {
        QTest::addColumn<bool>("byClosing");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("window closed") << true;
    }
    void printCancelledWhileQueuedLeavesNoFile() {
        QFETCH(bool, byClosing);
        QTemporaryDir dir;
        TForm2 form;
        form.SetTable(filledTable(200));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(dir.filePath(QStringLiteral("tafel.pdf")));
        QSignalSpy printed(form.Actions(), &TableActions::printed);
        const std::shared_ptr<Gate> gate = fillThePool();
        form.Actions()->PrintTo(printer);
        QCOMPARE(form.Actions()->Running(), 1);
        if (byClosing) {
            form.close();
        } else {
            for (JobBase *job : form.Actions()->findChildren<JobBase *>()) job->Cancel();
        }
        QCOMPARE(form.Actions()->Running(), 0);
        QCOMPARE(printed.count(), 1);
        QCOMPARE(printed.at(0).at(0).toInt(), -1);
        gate->open = true;
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(20);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{});
    }

    // Closing a window ends the work it runs at once; nothing arrives later.
    void closingAWindowCancelsItsJobs() {
        const auto S7 = zyk::testing::Symmetric(7);
        StructureWindow structure;
        QSignalSpy computed(&structure, &StructureWindow::Computed);
        structure.show();
        structure.SetGroup(S7);
        QVERIFY(structure.IsComputing());
        structure.close();
        QVERIFY(!structure.IsComputing());

        TForm2 table;
        table.SetTable(filledTable(2000));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QSignalSpy saved(table.Actions(), &TableActions::saved);
        QTemporaryDir dir;
        table.Actions()->Save(dir.filePath(QStringLiteral("tafel.csv")));
        QCOMPARE(table.Actions()->Running(), 1);
        table.close();
        QCOMPARE(table.Actions()->Running(), 0);
        QCOMPARE(saved.count(), 1);
        QVERIFY(!saved.at(0).at(1).toString().isEmpty());

        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(20);
        QCOMPARE(computed.count(), 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{});
    }

    // A new UG is answered with G's figures as they were: the report of G is
    // the very same object, not computed again.
    void aNewSubgroupKeepsGsAnalysis() {
        const auto G = zyk::testing::Symmetric(5);
        StructureWindow window(G);
        QSignalSpy computed(&window, &StructureWindow::Computed);
        QVERIFY(computed.wait(30000));
        const std::shared_ptr<const zyk::StructureReport> first = window.Result()->report;
        QVERIFY(!window.Result()->ug);
        const std::vector<int32_t> S3 = fixing(*G, 4);
        window.SetSubgroup({S3.begin() + 1, S3.end()});
        QVERIFY(computed.wait(30000));
        QCOMPARE(window.Result()->report, first);
        QVERIFY(window.Result()->ug);
        QCOMPARE(window.Result()->ug->order, 6);
        // A new G is analysed afresh.
        window.SetGroup(zyk::testing::Symmetric(4));
        QVERIFY(computed.wait(30000));
        QVERIFY(window.Result()->report != first);
        QCOMPARE(window.Result()->report->order, 24);
    }

    // The coset table of S(7) is saved as CSV while a new UG replaces the
    // table in the window: the file is the table the save started on.
    void exportFinishesOnItsTableWhileUGChanges() {
        Desk desk;
        TForm1 &form = desk.Form();
        zyk::testing::QueuedDialogs dialogs;
        form.SetDialogs(&dialogs);
        const std::shared_ptr<const zyk::BaseGroup> G = zyk::testing::Symmetric(7);
        form.Workspace().SetGroup(G);
        form.Workspace().SetSubgroup(zyk::MadeSubgroup{G, fixing(*G, 6), {}});
        desk.Pictures().OpenCosetTable();
        QVERIFY(QTest::qWaitFor([&] { return !desk.Pictures().IsBuilding(); }, 60000));
        TForm2 *window = desk.Pictures().CosetTableWindow();
        const std::shared_ptr<const zyk::OperationTable> started = window->Table();
        QCOMPARE(started->order, 5040);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tafel.csv"));
        QSignalSpy saved(window->Actions(), &TableActions::saved);
        window->Actions()->Save(path);
        // A class of the subgroup window taken as UG, as a double click does.
        form.Workspace().SetSubgroup(zyk::MadeSubgroup{G, fixing(*G, 5), {}});
        QVERIFY(window->Table() != started);
        QVERIFY(saved.wait(120000));
        QCOMPARE(saved.first().at(1).toString(), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        int rows = 0;
        QByteArray first;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine();
            if (rows == 0) first = line.trimmed();
            ++rows;
        }
        QCOMPARE(rows, 5040);
        const QList<QByteArray> cells = first.split(';');
        QCOMPARE(cells.size(), 5040);
        for (int32_t j = 1; j <= 5040; j += 97) QCOMPARE(cells[j - 1].toInt(), (*started)(1, j));
        QVERIFY(QTest::qWaitFor([&] { return !desk.Pictures().IsBuilding(); }, 60000));
    }

    // Windows closed while their workers run go at once; nothing arrives later.
    void closedWindowsDoNotWaitForTheirWorkers() {
        const std::shared_ptr<const zyk::BaseGroup> G = zyk::testing::Symmetric(7);
        for (const char *which : {"structure", "subgroups", "cayley"}) {
            Desk desk;
            TForm1 &form = desk.Form();
            form.Workspace().SetGroup(G);
            QWidget *window = nullptr;
            if (QByteArray(which) == "structure") window = desk.Structure().Open();
            if (QByteArray(which) == "subgroups") window = desk.Lattice().Open();
            if (QByteArray(which) == "cayley") {
                desk.Pictures().OpenCayleyGraph();
                zyk::PictureWindow *picture = desk.Pictures().CayleyGraphWindow();
                picture->drawAnyway();
                QVERIFY(picture->busy());
                // Into the layout, which cannot be interrupted.
                QVERIFY(QTest::qWaitFor(
                    [&] {
                        auto *bar = picture->findChild<QProgressBar *>();
                        return bar && bar->value() >= 1;
                    },
                    30000));
                window = picture;
            }
            QVERIFY2(window, which);
            delete window;
            // Deleting did not wait: the layout, which cannot be interrupted, is still at it.
            if (QByteArray(which) == "cayley") QVERIFY(QThreadPool::globalInstance()->activeThreadCount() > 0);
            QTest::qWait(20);
        }
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(20);
    }

    // Three Gs in quick succession: the window shows the last one's figures, once.
    void onlyTheLastOfThreeGroupsIsShown() {
        StructureWindow window;
        QSignalSpy computed(&window, &StructureWindow::Computed);
        const auto S6 = zyk::testing::Symmetric(6), A6 = zyk::testing::Alternating(6), D9 = zyk::testing::Dihedral(9);
        window.SetGroup(S6);
        window.SetGroup(A6);
        window.SetGroup(D9);
        QVERIFY(computed.wait(30000));
        QCOMPARE(window.Result()->G, std::shared_ptr<const zyk::BaseGroup>(D9));
        QTest::qWait(300);
        QCOMPARE(computed.count(), 1);
        QCOMPARE(window.Result()->G, std::shared_ptr<const zyk::BaseGroup>(D9));
        QThreadPool::globalInstance()->waitForDone();
    }

    // Every feature window belongs to the main window and is of a type that
    // X11 window managers keep above its owner (WM_TRANSIENT_FOR is written
    // only for dialogs, tools and the like, not for plain windows), so a
    // click into the maximised main window does not bury it.
    void featureWindowsStayAboveTheMainWindow() {
        Desk desk;
        TForm1 &form = desk.Form();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Workspace().SetGroup(zyk::testing::Symmetric(4));
        desk.Pictures().OpenCosetTable();
        desk.Pictures().OpenCycleGraph();
        desk.Pictures().OpenCayleyGraph();
        const std::vector<std::pair<const char *, QWidget *>> windows{
            {"structure", desk.Structure().Open()},
            {"subgroups", desk.Lattice().Open()},
            {"maps", desk.Maps().Open()},
            {"actions", desk.Action().Open()},
            {"guide", desk.Manual().Open()},
            {"cosets", desk.Pictures().CosetTableWindow()},
            {"cycle graph", desk.Pictures().CycleGraphWindow()},
            {"Cayley graph", desk.Pictures().CayleyGraphWindow()},
        };
        for (const auto &[what, window] : windows) {
            QVERIFY2(window && window->isVisible(), what);
            QCOMPARE(window->parentWidget(), &form);
            QVERIFY2(window->windowHandle() && window->windowHandle()->transientParent() == form.windowHandle(), what);
            const Qt::WindowType type = window->windowHandle()->type();
            QVERIFY2(type == Qt::Dialog || type == Qt::Tool, what);
            QVERIFY2(!window->isModal(), what);
        }
    }

    // "Beenden" with the subgroup and coset windows open ends the event loop.
    void quittingEndsTheProgramWithEveryWindow() {
        QApplication::setQuitOnLastWindowClosed(false);
        Desk desk;
        TForm1 &form = desk.Form();
        form.show();
        form.Workspace().SetGroup(zyk::testing::Symmetric(5));
        desk.Lattice().Open();
        desk.Pictures().OpenCosetTable();
        QPointer<QWidget> lattice = desk.Lattice().Window();
        QTimer::singleShot(0, &form, [&form] { form.QuitAction()->trigger(); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool timedOut = false;
        connect(&watchdog, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        watchdog.start(20000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!timedOut);
        QVERIFY(lattice);  // the windows go with the desk
        QCOMPARE(lattice->parentWidget(), &form);
    }
};

QTEST_MAIN(tst_Jobs)
#include "tst_jobs.moc"
