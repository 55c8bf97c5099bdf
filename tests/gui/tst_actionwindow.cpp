// The window "Bahnen und Zählen" through its widgets: it follows G and UG,
// drops a stale answer, closes during a job at once, counts as brute force
// and the published tables do, and its stabiliser becomes UG in task 3.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <set>

#include "actionwin/actionwindow.h"
#include "app/tform1.h"
#include "desk/actionwiring.h"
#include "desk/desk.h"
#include "testkit/fakes.h"
#include "testkit/groups.h"

namespace {

using namespace zyk::testing;

// Runs the event loop until the window is idle and holds a result, for at most 30 seconds. Both
// conditions are needed: an idle window may have no result yet, and a running job may still have
// an older one beside it. A timeout gives false, so callers wrap the call in QVERIFY.
bool waitDone(const ActionWindow &w) {
    return QTest::qWaitFor([&] { return !w.IsComputing() && w.Result(); }, 30000);
}

// The rotations of the cube on its faces 1..6 (opposite faces 1-6, 2-4, 3-5).
std::shared_ptr<zyk::BaseGroup> cube() { return MakeGroup(6, {{{2, 3, 4, 5}}, {{1, 2, 6, 4}}}); }

// Orbits of G on the colourings of its points with k colours, by listing
// every colouring and marking its images: nothing of the cycle index.
int64_t bruteForceOrbits(const zyk::BaseGroup &G, int32_t k) {
    // Points are numbered 1..n. The number of colourings is k^n, 3^6 = 729 for the cube with 3
    // colours, and the marker vector has one entry for each, so this suits small groups only.
    const int32_t n = G.PGrad;
    int64_t all = 1;
    for (int32_t i = 0; i < n; ++i) all *= k;
    std::vector<bool> seen(static_cast<size_t>(all), false);
    // Reads a colouring as a number in base k with point 1 as the leading digit; index 0 is
    // unused. With n = 3 and k = 2 the colours 1, 0, 1 give 5.
    auto code = [&](const std::vector<int32_t> &c) {
        int64_t x = 0;
        for (int32_t i = 1; i <= n; ++i) x = x * k + c[static_cast<size_t>(i)];
        return x;
    };
    int64_t orbits = 0;
    std::vector<int32_t> colouring(static_cast<size_t>(n) + 1, 0);
    for (int64_t x = 0; x < all; ++x) {
        int64_t rest = x;
        // Inverse of code: the last digit belongs to point n, so the digits are taken off from n
        // down to 1. The order must match code, or the marks would land on other colourings.
        for (int32_t i = n; i >= 1; --i) {
            colouring[static_cast<size_t>(i)] = static_cast<int32_t>(rest % k);
            rest /= k;
        }
        // A marked colouring is an image of an earlier one, so its orbit is already counted. Each
        // orbit is thus counted once, at its smallest number.
        if (seen[static_cast<size_t>(x)]) continue;
        ++orbits;
        // Goes through all elements of G, not just generators, so a single pass marks the complete
        // orbit and no search over images of images is needed.
        for (int32_t g = 1; g <= G.OrdG; ++g) {
            // The colour travels with the point: what p had, its image under g gets. As g permutes
            // 1..n, each of these entries is written exactly once.
            std::vector<int32_t> image(colouring.size(), 0);
            for (int32_t p = 1; p <= n; ++p)
                image[static_cast<size_t>(G.ElemPerm.Row(g)[p])] = colouring[static_cast<size_t>(p)];
            seen[static_cast<size_t>(code(image))] = true;
        }
    }
    return orbits;
}

}  // namespace

// Each test builds its own window and reads it through public getters or through widgets found by
// object name, so renaming a widget breaks the lookup. Answers from workers arrive through the
// event loop and have to be waited for; counting colourings answers within the call and is read
// straight away.
class tst_ActionWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test and every data row. It waits instead of checking once, so that windows
    // closed with a delay can go, and no window is carried over into the next test, where
    // closingDuringAJobDoesNotWait expects none.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void countsTheClassicExamples_data() {
        QTest::addColumn<std::shared_ptr<zyk::BaseGroup>>("G");
        QTest::addColumn<int>("colours");
        QTest::addColumn<QString>("count");
        // Published: the cube's faces, necklaces and bracelets with 6 beads.
        QTest::newRow("cube, 3 colours") << cube() << 3 << QStringLiteral("57");
        // By the cycle index: (64 + 3·16 + 6·8 + 6·8 + 8·4) / 24 = 240 / 24 = 10.
        QTest::newRow("cube, 2 colours") << cube() << 2 << QStringLiteral("10");
        // The rotations by 0, 3, 2 or 4, and 1 or 5 beads fix 64, 8, twice 4 and twice 2
        // colourings: 84 / 6 = 14.
        QTest::newRow("necklaces C(6), 2") << Cyclic(6) << 2 << QStringLiteral("14");
        // The six reflections join the rotations' 84: three fix 2^4 and three fix 2^3 colourings,
        // so (84 + 48 + 24) / 12 = 13.
        QTest::newRow("bracelets D(6), 2") << Dihedral(6) << 2 << QStringLiteral("13");
        // With an odd number of beads every reflection passes through one bead and leaves 3
        // cycles: (243 + 4·3 + 5·27) / 10 = 39.
        QTest::newRow("bracelets D(5), 3") << Dihedral(5) << 3 << QStringLiteral("39");
    }
    void countsTheClassicExamples() {
        QFETCH(std::shared_ptr<zyk::BaseGroup>, G);
        QFETCH(int, colours);
        QFETCH(QString, count);
        ActionWindow w(G);
        // The constructor has already started the computation for G; the widgets are used only
        // once it has answered.
        QVERIFY(waitDone(w));
        w.findChild<QSpinBox *>(QStringLiteral("colours"))->setValue(colours);
        w.findChild<QPushButton *>(QStringLiteral("countColours"))->click();
        QVERIFY(w.ShownColourings());
        QCOMPARE(QString::fromStdString(w.ShownColourings()->count), count);
        QVERIFY(w.CountText().endsWith(QStringLiteral("= ") + count));
        // Second check by a route that shares no formula with the window, so a wrong expected
        // figure in the table would show up too.
        QCOMPARE(w.ShownColourings()->count, std::to_string(bruteForceOrbits(*G, colours)));
    }

    void countsWithWeightsAndRefusesBadOnes() {
        ActionWindow w(cube());
        QVERIFY(waitDone(w));
        auto *weights = w.findChild<QLineEdit *>(QStringLiteral("weights"));
        auto *count = w.findChild<QPushButton *>(QStringLiteral("countWeights"));
        weights->setText(QStringLiteral("2,2,2"));  // two faces of each of three colours: 6 cubes
        count->click();
        QCOMPARE(w.ShownColourings()->count, std::string("6"));
        QCOMPARE(w.ShownColourings()->weights, (std::vector<int32_t>{2, 2, 2}));
        // 2 + 2 = 4 does not cover the six faces. The refusal names the sum that is required.
        weights->setText(QStringLiteral("2,2"));
        count->click();
        QVERIFY(w.CountText().contains(QStringLiteral("zusammen 6")));
        // The readable numbers add up to 6 here, so a parser that merely skipped the x would not
        // produce the expected refusal.
        weights->setText(QStringLiteral("2,x,4"));
        count->click();
        QVERIFY(w.CountText().contains(QStringLiteral("keine Liste")));
        QCOMPARE(w.ShownColourings()->count, std::string("6"));  // the last good count stays
    }

    void followsGAndUg() {
        ActionWindow w(Symmetric(4));
        QVERIFY(waitDone(w));
        QCOMPARE(w.Result()->report->orbits.size(), size_t{1});
        // S(4) takes any ordered 4 distinct points to any other such 4, hence the full degree of
        // transitivity.
        QCOMPARE(w.Result()->report->kind.transitivity, 4);
        auto *ugActs = w.findChild<QCheckBox *>(QStringLiteral("ugActs"));
        // Without a UG there is no second group that could act, so the box is locked.
        QVERIFY(!ugActs->isEnabled());

        // UG = the stabiliser of 4: its orbits are {1, 2, 3} and {4}.
        auto G = Symmetric(4);
        w.SetGroup(G);
        QVERIFY(waitDone(w));
        // Only starts a job; the point reads 4 once the answer is in, which is why the list is
        // fetched after the wait.
        w.ShowStabiliser(4);
        QTRY_COMPARE(w.StabiliserPoint(), 4);
        const std::vector<int32_t> stabiliser = w.Stabiliser();
        // Orbit length times stabiliser order is the group order: 24 / 4 = 6. The list holds
        // element numbers, which index the rows of ElemPerm.
        QCOMPARE(stabiliser.size(), size_t{6});
        for (int32_t g : stabiliser) QCOMPARE(G->ElemPerm.Row(g)[4], 4);
        w.SetSubgroup(stabiliser);
        QVERIFY(waitDone(w));
        QVERIFY(ugActs->isEnabled());
        // Ticking the box starts a new computation, now for UG's action. Without the wait after
        // it, the orbits read below could still be those of G.
        ugActs->setChecked(true);
        QVERIFY(waitDone(w));
        const auto &orbits = w.Result()->report->orbits;
        QCOMPARE(orbits.size(), size_t{2});
        QCOMPARE(orbits[0].points, (std::vector<int32_t>{1, 2, 3}));
        QCOMPARE(orbits[1].points, (std::vector<int32_t>{4}));

        // The cosets of S(3) in S(4): 4 of them, faithful, image S(4) again.
        w.findChild<QPushButton *>(QStringLiteral("cosetAction"))->click();
        QVERIFY(QTest::qWaitFor([&] { return w.ShownInduced().has_value(); }, 30000));
        // 24 / 6 = 4 cosets. The kernel consists of the elements that fix every coset; only the
        // identity does, and it has number 1.
        QCOMPARE(w.ShownInduced()->action.degree, 4);
        QCOMPARE(w.ShownInduced()->action.imageOrder, int64_t{24});
        QCOMPARE(w.ShownInduced()->action.kernel, (std::vector<int32_t>{1}));
    }

    void dropsTheAnswerForAnOldG() {
        ActionWindow w(Symmetric(6));
        // Connected while S(6) is still being computed, so an answer for either group would be
        // counted.
        QSignalSpy computed(&w, &ActionWindow::Computed);
        // If the first job were already finished, there would be no stale answer to drop and the
        // test would prove nothing.
        QVERIFY(w.IsComputing());
        auto C5 = Cyclic(5);
        w.SetGroup(C5);
        QVERIFY(waitDone(w));
        // Compares the pointers: the result must refer to the very group that was set, not just to
        // one with the same figures.
        QCOMPARE(w.Result()->G, std::shared_ptr<const zyk::BaseGroup>(C5));
        QCOMPARE(w.Result()->report->order, 5);
        QTest::qWait(200);  // S(6)'s worker, if it ever answers, must not replace C(5)'s figures
        QCOMPARE(computed.count(), 1);
        QCOMPARE(w.Result()->report->order, 5);
    }

    void closingDuringAJobDoesNotWait() {
        // On the heap, so that the window can be destroyed at a chosen moment, with its job under
        // way.
        auto *w = new ActionWindow(Symmetric(6));
        w->show();
        QVERIFY(w->IsComputing());
        delete w;  // the worker owns its snapshot and finishes alone
        // Checked without any waiting, since the destructor itself must have removed the window.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The coset and subset actions and the stabiliser run as jobs: a new G
    // or UG, "Abbrechen" or closing the window ends them at once, and no
    // answer of theirs arrives later. Started again, they answer.
    void interruptedJobsLeaveNothingStale_data() {
        // Three jobs times four interruptions give 12 rows. The words are also compared literally
        // in the test below, so a changed word has to be changed in both places.
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("interrupt");
        for (const char *job : {"cosets", "subsets", "stabiliser"})
            for (const char *interrupt : {"new G", "new UG", "Abbrechen", "close"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(job, interrupt)))
                    << QString::fromLatin1(job) << QString::fromLatin1(interrupt);
    }
    void interruptedJobsLeaveNothingStale() {
        QFETCH(QString, job);
        QFETCH(QString, interrupt);
        // UG holds the identity alone, so the coset action has all 720 elements of S(6) as points.
        // The unique_ptr frees the window even when a failed check leaves the test early.
        auto window = std::make_unique<ActionWindow>(Symmetric(6), std::vector<int32_t>{1});
        ActionWindow *w = window.get();
        w->show();
        QVERIFY(waitDone(*w));
        // Attached after the first report is in. Both spies stay at 0 unless a dropped job answers
        // after all.
        QSignalSpy induced(w, &ActionWindow::InducedComputed);
        QSignalSpy stabilised(w, &ActionWindow::StabiliserComputed);
        // Argument 0 asks for the cosets of UG, 3 for the subsets of three points. A failing
        // QVERIFY in here leaves only the lambda, though the test is still marked as failed.
        const auto start = [&] {
            if (job == QLatin1String("stabiliser"))
                w->ShowStabiliser(1);
            else
                QVERIFY(w->StartInduced(job == QLatin1String("cosets") ? 0 : 3));
            // The job has to be under way when start returns, or the interruption below would meet
            // nothing.
            QVERIFY(w->IsInducing() || w->IsStabilising());
        };
        start();
        auto *progress = w->findChild<QProgressDialog *>();
        QVERIFY(progress);
        QCOMPARE(progress->labelText().contains(QStringLiteral("berechnet")), true);

        auto G = Alternating(5);
        if (interrupt == QLatin1String("new G")) {
            // The new G gets its own UG {1}, so that the coset action can be started again later.
            w->SetGroup(G, {1});
        } else if (interrupt == QLatin1String("new UG")) {
            // The same UG as before: setting it again ends the job even though its elements have
            // not changed.
            w->SetSubgroup({1});
        } else if (interrupt == QLatin1String("Abbrechen")) {
            QPushButton *cancel = progress->findChild<QPushButton *>();
            QVERIFY(cancel && cancel->text() == QStringLiteral("Abbrechen"));
            cancel->click();
        } else {
            // Closing hides the window but does not destroy it; the unique_ptr still holds it for
            // the checks that follow.
            w->close();
        }
        // No event is processed in between: the interruption itself must have ended the job.
        QVERIFY(!w->IsInducing() && !w->IsStabilising());
        QTest::qWait(300);  // the dropped worker, if it ever answers, must not be shown
        QCOMPARE(induced.count(), 0);
        QCOMPARE(stabilised.count(), 0);
        QVERIFY(!w->ShownInduced());
        // 0 means that no stabiliser is shown; real points start at 1.
        QCOMPARE(w->StabiliserPoint(), 0);
        if (interrupt == QLatin1String("Abbrechen"))
            QVERIFY(w->findChild<QLabel *>(job == QLatin1String("stabiliser") ? QStringLiteral("stabiliserText")
                                                                              : QStringLiteral("inducedText"))
                        ->text()
                        .contains(QStringLiteral("abgebrochen")));
        if (interrupt == QLatin1String("close")) return;

        // A new G or UG has started the report again, and the restart should meet a finished one.
        // After "Abbrechen" the old report is still valid and the wait ends at once.
        QVERIFY(waitDone(*w));
        start();
        // Taken from the result because it is A(5) after "new G" and S(6) otherwise.
        const zyk::BaseGroup &now = *w->Result()->G;
        if (job == QLatin1String("stabiliser")) {
            QTRY_COMPARE(w->StabiliserPoint(), 1);
            // The stabiliser has 720 / 6 = 120 elements for S(6) and 60 / 5 = 12 for A(5).
            QCOMPARE(static_cast<int64_t>(w->Stabiliser().size()), now.OrdG / now.PGrad);  // transitive
        } else {
            QTRY_VERIFY(w->ShownInduced());
            const int64_t n = now.PGrad;
            // UG = {1} has as many cosets as G has elements, 720 or 60. The 3-subsets number 6·5·4
            // / 6 = 20 or 5·4·3 / 6 = 10.
            const int64_t expected = job == QLatin1String("cosets") ? now.OrdG : n * (n - 1) * (n - 2) / 6;
            QCOMPARE(int64_t{w->ShownInduced()->action.degree}, expected);
        }
    }

    // Every table of the window as tab text, CSV and LaTeX, on the cube:
    // each against what is known of the cube or follows from the permutations.
    void everyTableCopiesAndSaves() {
        const auto G = cube();
        ActionWindow w(G);
        QVERIFY(waitDone(w));
        // Four tables come with the report; the other three appear only after they have been asked
        // for.
        QCOMPARE(w.ShownTables(), (std::vector<ActionTable>{ActionTable::Orbits, ActionTable::Kind,
                                                            ActionTable::Burnside, ActionTable::CycleIndex}));
        QVERIFY(w.Table(ActionTable::Stabiliser).rows.empty());
        w.ShowStabiliser(1);
        QTRY_COMPARE(w.StabiliserPoint(), 1);
        // The stabiliser of face 1 becomes UG, so the coset action below has 24 / 4 = 6 points.
        w.SetSubgroup(w.Stabiliser());
        QVERIFY(waitDone(w));
        // Asked for again under the new UG. This job and the coset action run side by side, so
        // each gets its own wait below.
        w.ShowStabiliser(1);
        QVERIFY(w.CountColours(3));
        QVERIFY(w.StartInduced(0));
        QTRY_VERIFY(w.ShownInduced());
        QTRY_COMPARE(w.StabiliserPoint(), 1);
        QCOMPARE(w.ShownTables().size(), size_t{7});

        // Z = (a1^6 + 3 a1^2 a2^2 + 6 a1^2 a4 + 6 a2^3 + 8 a3^2) / 24.
        const QString index = w.TableText(ActionTable::CycleIndex, QStringLiteral("tex"));
        QVERIFY2(index.contains(QStringLiteral("Z(G) = (a1$^{6}$ + 3 a1$^{2}$ a2$^{2}$ + 6 a1$^{2}$ a4 + "
                                               "6 a2$^{3}$ + 8 a3$^{2}$) / 24")),
                 qPrintable(index));
        // The 8 turns about the corner axes move the faces in two 3-cycles; their share is 8 / 24
        // = 1/3.
        QVERIFY(index.contains(QStringLiteral("8 & a3$^{2}$ & 1/3 \\\\")));
        QVERIFY(index.startsWith(QStringLiteral("% Zyklenzeiger (G)\n\\begin{tabular}{rll}")));

        // A row per point; its transversal element carries the orbit's first point there.
        const QStringList orbits = w.TableText(ActionTable::Orbits, QStringLiteral("csv")).split(QLatin1Char('\n'));
        QCOMPARE(orbits.front(), QStringLiteral("Bahn;Länge;Punkt;Transversale (Nr.)"));
        std::set<int> points;
        // Skips the heading and takes the six rows of the single orbit.
        for (const QString &line : orbits.mid(1, 6)) {
            const QStringList cells = line.split(QLatin1Char(';'));
            QCOMPARE(cells.size(), 4);
            // Joined as text, not added: orbit "1" and length "6" give "16".
            QCOMPARE(cells[0] + cells[1], QStringLiteral("16"));
            // The element named in the last column must take face 1 to the point of its row.
            QCOMPARE(G->ElemPerm.Row(cells[3].toInt())[1], cells[2].toInt());
            points.insert(cells[2].toInt());
        }
        // A set drops repeats, so six entries mean that no point is missing or listed twice.
        QCOMPARE(points.size(), size_t{6});

        const QString kind = w.TableText(ActionTable::Kind, QStringLiteral("txt"));
        QVERIFY(kind.contains(QStringLiteral("Blöcke der Größe 2\t{1, 6} {2, 4} {3, 5}\n")));  // the axes
        // The stabiliser of face 1 leaves 1 and the opposite face 6 fixed and turns the other four
        // round: three orbits, of lengths 1, 1 and 4.
        QVERIFY(kind.contains(QStringLiteral("Rang\t3\n")));
        QVERIFY(kind.contains(QStringLiteral("Subgrade\t1, 1, 4\n")));
        QVERIFY(kind.contains(QStringLiteral("primitiv\tnein\n")));

        // The quarter turns about the axis through face 1: cyclic of order 4.
        const QString stabiliser = w.TableText(ActionTable::Stabiliser, QStringLiteral("txt"));
        QVERIFY(stabiliser.contains(QStringLiteral("Ordnung\t4\n")));
        QVERIFY(stabiliser.contains(QStringLiteral("C(4)")));
        QVERIFY(stabiliser.contains(QStringLiteral("24 = 6 · 4")));

        // G on the cosets of a face's stabiliser acts as on the faces: faithful, degree 6.
        const QString induced = w.TableText(ActionTable::Induced, QStringLiteral("tex"));
        QVERIFY(induced.contains(QStringLiteral("Grad & 6 \\\\")));
        QVERIFY(induced.contains(QStringLiteral("Kern (Nr.) & 1 \\\\")));
        QVERIFY(induced.contains(QStringLiteral("Ordnung des Bildes & 24 \\\\")));

        // Class size times fixed points, summed over the classes: 1·6 + 3·2 + 6·2 + 0 + 0 = 24.
        // Divided by the order 24, this is the number of orbits. Lines without four cells are
        // passed over.
        int fixedSum = 0;
        for (const QString &line :
             w.TableText(ActionTable::Burnside, QStringLiteral("csv")).split(QLatin1Char('\n')).mid(1)) {
            const QStringList cells = line.split(QLatin1Char(';'));
            if (cells.size() == 4) fixedSum += cells[1].toInt() * cells[3].toInt();
        }
        QCOMPARE(fixedSum, 24);  // one orbit
        // Powers are set as powers, cycle types and substitution alike.
        const QString burnside = w.TableText(ActionTable::Burnside, QStringLiteral("tex"));
        // A quarter turn fixes two faces and moves the other four in one cycle.
        QVERIFY(burnside.contains(QStringLiteral(" & 1$^{2}$ 4$^{1}$ & 2 \\\\")));
        QVERIFY(w.TableText(ActionTable::Burnside, QStringLiteral("txt")).contains(QStringLiteral("\t1² 2²\t2\n")));
        // A caret escaped as ordinary text would come out as this command, so its absence shows
        // that no power was left as a plain character.
        QVERIFY(!w.AllTablesText(QStringLiteral("tex")).contains(QStringLiteral("textasciicircum")));

        const QString colourings = w.TableText(ActionTable::Colourings, QStringLiteral("csv"));
        // From CountColours(3) above: (729 + 3·81 + 6·27 + 6·27 + 8·9) / 24 = 1368 / 24 = 57.
        QVERIFY(colourings.contains(QStringLiteral("Färbungen bis auf Symmetrie;57\n")));
        QVERIFY(colourings.contains(QStringLiteral("= 57")));  // the substitution ends in the count

        // The context menu copies its table; the buttons copy all of them.
        auto *copyIndex = w.findChild<QAction *>(QStringLiteral("cycleIndexCopyLatex"));
        QVERIFY(copyIndex);
        QVERIFY(w.findChild<QPlainTextEdit *>(QStringLiteral("cycleIndex"))->contextMenuPolicy() ==
                Qt::CustomContextMenu);
        // Triggered directly, so no menu has to be opened on the screen.
        copyIndex->trigger();
        QCOMPARE(QApplication::clipboard()->text(), index);
        w.findChild<QPushButton *>(QStringLiteral("copyTable"))->click();
        const QString all = QApplication::clipboard()->text();
        // The button copies in the tab text form: kind and stabiliser were fetched as "txt" and
        // must appear in it unchanged.
        QVERIFY(all.contains(kind) && all.contains(stabiliser) && all.contains(QStringLiteral("Bild von Nr.")));

        QTemporaryDir dir;
        const QString one = dir.filePath(QStringLiteral("Wirkung.tex"));
        // The file's ending selects the format, here the same text as "tex" gives. The returned
        // string is the message for the user when saving is refused.
        QCOMPARE(w.SaveTableTo(ActionTable::Kind, one), QString());
        QFile saved(one);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(saved.readAll()), w.TableText(ActionTable::Kind, QStringLiteral("tex")));
        const QString every = dir.filePath(QStringLiteral("alle.csv"));
        QCOMPARE(w.SaveTo(every), QString());
        QFile savedAll(every);
        QVERIFY(savedAll.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(savedAll.readAll()), w.AllTablesText(QStringLiteral("csv")));
        // An unknown ending is refused with a hint at a usable one, and no file may be left
        // behind.
        QVERIFY(
            w.SaveTableTo(ActionTable::Kind, dir.filePath(QStringLiteral("x.pdf"))).contains(QStringLiteral(".tex")));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.pdf"))));
    }

    // On every screen the window lies on the screen, and each of its
    // buttons is inside it or can be scrolled into view.
    void everyControlReachableOnTheScreen() {
        Desk desk;
        TForm1 &form = desk.Form();
        form.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A transposition and a 5-cycle generate all of S(5), a group of order 120.
        form.RunGroupWith(5, {"(1 2)", "(1 2 3 4 5)"});
        ActionWindow *w = desk.Action().Open();
        // Position and frame are settled by the window system only when the window is exposed;
        // measured earlier, the geometry could be wrong.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(waitDone(*w));
        const QRect screen = w->screen()->availableGeometry();
        // The frame counts as well, so the title bar has to be on the screen too. On failure the
        // message gives both sizes.
        QVERIFY2(screen.contains(w->frameGeometry()), qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                                                                     .arg(w->frameGeometry().width())
                                                                     .arg(w->frameGeometry().height())
                                                                     .arg(screen.width())
                                                                     .arg(screen.height())));
        auto *area = w->findChild<QScrollArea *>(QStringLiteral("columns"));
        QVERIFY(area);
        for (QPushButton *button : w->findChildren<QPushButton *>()) {
            // Buttons hidden within the window are left out; nobody can be expected to reach them.
            if (!button->isVisibleTo(w)) continue;
            // Only buttons inside the scroll area may be scrolled to. Any other must already lie
            // within the window.
            if (area->widget()->isAncestorOf(button)) area->ensureWidgetVisible(button, 0, 0);
            // The button's position is relative to its parent, so it is mapped to window
            // coordinates before the comparison.
            const QRect where(button->mapTo(w, QPoint(0, 0)), button->size());
            QVERIFY2(w->rect().contains(where), qPrintable(button->text()));
        }
    }

    void menuEntryFollowsGAndTheStabiliserBecomesUg() {
        Desk desk;
        TForm1 &form = desk.Form();
        QueuedDialogs dialogs;
        form.SetDialogs(&dialogs);
        auto *action = form.findChild<QAction *>(QStringLiteral("actionBahnen"));
        QVERIFY(action);
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        QVERIFY(form.Menu(MainMenu::Struktur)->actions().contains(action));

        form.RunGroupWith(4, {"(1 2 3 4)", "(1 2)"});
        action->trigger();
        ActionWindow *w = desk.Action().Window();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        // The main window is the parent and therefore also destroys this one.
        QCOMPARE(w->parentWidget(), &form);
        QVERIFY(waitDone(*w));
        QCOMPARE(w->Result()->report->order, 24);

        w->findChild<QSpinBox *>(QStringLiteral("point"))->setValue(4);
        w->findChild<QPushButton *>(QStringLiteral("showStabiliser"))->click();
        auto *take = w->findChild<QPushButton *>(QStringLiteral("takeStabiliser"));
        // The button is released only when the stabiliser has been computed, so waiting for it
        // also waits for the job.
        QTRY_VERIFY(take->isEnabled());
        // The answers are used up in the order of the questions and must be queued before the
        // click that raises them.
        dialogs.no().no();  // normal test, UG table
        take->click();
        QVERIFY(form.Workspace().UG);
        // UG is the stabiliser of 4 in S(4), of order 24 / 4 = 6.
        QCOMPARE(form.Workspace().UG->Order(), 6);
        // The window follows the new UG: the coset action is there to ask for.
        QVERIFY(waitDone(*w));
        QVERIFY(w->findChild<QPushButton *>(QStringLiteral("cosetAction"))->isEnabled());

        // The window stays open while the main window gets a cyclic group of order 5, and has to
        // pick it up unasked.
        form.RunGroupWith(5, {"(1 2 3 4 5)"});
        QVERIFY(waitDone(*w));
        QCOMPARE(w->Result()->report->order, 5);
        // Both must hold the same object, not equal copies, since element numbers are passed
        // between the two windows.
        QCOMPARE(w->Result()->G, form.Workspace().G);
    }
};

// Supplies main with a QApplication, which the widgets need, and runs the private slots. The moc
// file is included because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(tst_ActionWindow)
#include "tst_actionwindow.moc"
