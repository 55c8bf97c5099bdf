// The window "Abbildungen" in the program: H chosen through the wiring, the
// window following G and H, homomorphisms typed into its inputs and judged
// against the subgroup of G × H the pairs generate, stale and cancelled
// jobs, and the kernel taken into task 3.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include "app/tform1.h"
#include "desk/desk.h"
#include "desk/mapswiring.h"
#include "mapswin/mapswindow.h"
#include "testkit/fakes.h"
#include "testkit/mapgroups.h"

namespace {

// Runs the event loop while waiting, so that answers from the workers can arrive. It also returns
// true at once when nothing is being computed, so callers still have to check that the answer they
// want is there.
bool waitDone(const MapsWindow &w) {
    return QTest::qWaitFor([&] { return !w.IsComputing(); }, 60000);
}

// Relies on the inputs being named image1, image2 and so on without a gap: the search stops at the
// first name not found. One input is expected per generator of G, in the same order.
QList<QLineEdit *> imageInputs(const MapsWindow &w) {
    QList<QLineEdit *> edits;
    for (int i = 1;; ++i) {
        auto *edit = w.findChild<QLineEdit *>(QStringLiteral("image%1").arg(i));
        if (!edit) return edits;
        edits << edit;
    }
}

// What the pairs (g_i, h_i) generate in G × H, read as a map where it is one.
struct DirectMap {
    // Cleared when some x is paired with two different y. The lists below then describe only the
    // last y seen for it and mean nothing.
    bool function = true;
    std::vector<int32_t> kernel, image;
};

// The assignment of images extends to a homomorphism exactly when the generated subgroup pairs
// every x with a single y. That gives an answer to compare with, without using the window's own
// result. The relation must list each pair once, as a repeated pair would count as a second value.
DirectMap directMap(const zyk::BaseGroup &G, const zyk::BaseGroup &H, const std::vector<int32_t> &images) {
    DirectMap d;
    std::map<int32_t, int32_t> phi;
    for (const auto &[x, y] : zyk::testing::GeneratedRelation(G, H, images)) {
        if (phi.count(x)) d.function = false;
        phi[x] = y;
    }
    std::set<int32_t> image;
    for (const auto &[x, y] : phi) {
        // Element 1 is the identity in this numbering, so the kernel is whatever is sent to 1. The
        // map is walked in ascending order of x, which leaves the kernel sorted, as the comparison
        // and the binary search further down need it.
        if (y == 1) d.kernel.push_back(x);
        image.insert(y);
    }
    d.image.assign(image.begin(), image.end());
    return d;
}

// H built as the menu builds it, waited for; true when H is new.
bool second(Desk &desk, int32_t degree, const std::vector<std::string> &generators) {
    const auto before = desk.Maps().Second();
    desk.Maps().SetSecond(degree, generators);
    if (!QTest::qWaitFor([&] { return !desk.Maps().Building(); }, 60000)) return false;
    return desk.Maps().Second() != before;
}

}  // namespace

// Each test builds its own Desk, so no G, H or window passes from one to the next. The usual order
// is G through RunGroupWith, then H through second(), then the window.
class tst_MapsWiring : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        // Workers let go by a closed window finish alone; none outlives the test.
        QThreadPool::globalInstance()->waitForDone();
    }

    void windowFollowsGAndH() {
        Desk desk;
        TForm1 &form = desk.Form();
        zyk::testing::QueuedDialogs dialogs;
        form.SetDialogs(&dialogs);
        auto *action = form.findChild<QAction *>(QStringLiteral("actionAbbildungen"));
        QVERIFY(action);
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        QVERIFY(form.Menu(MainMenu::Struktur)->actions().contains(action));

        form.RunGroupWith(4, {"(1 2)", "(1 2 3 4)"});
        // Nothing has triggered the action yet, so choosing H must itself bring up the window. One
        // generator is written with commas and one with spaces; both forms have to be read.
        QVERIFY(second(desk, 3, {"(1,2)", "(1 2 3)"}));
        MapsWindow *w = desk.Maps().Window();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->parentWidget(), &form);
        // A child of the main window in ownership, and so deleted with it, but a window of its own
        // on the screen.
        QVERIFY(w->windowFlags() & Qt::Window);
        // Compares pointers: the window has to work on the very group of the workspace and not on
        // an equal copy, because element numbers are exchanged between them.
        QCOMPARE(w->G(), form.Workspace().G);
        QCOMPARE(w->H()->OrdG, 6);
        QCOMPARE(imageInputs(*w).size(), 2);
        QCOMPARE(w->findChild<QPlainTextEdit *>(QStringLiteral("hList"))->blockCount(), 6);

        // A new G: new inputs, the old answers gone.
        QCOMPARE(w->SetImages({"1", "1"}), QString());
        QVERIFY(waitDone(*w));
        QVERIFY(w->Hom());
        form.RunGroupWith(5, {"(1 2 3 4 5)"});
        QCOMPARE(w->G(), form.Workspace().G);
        // The new G has a single generator, so only one input may be left of the two.
        QCOMPARE(imageInputs(*w).size(), 1);
        QVERIFY(!w->Hom());

        // H refused: the message of task 1, H stays.
        const auto H = desk.Maps().Second();
        // Point 4 lies outside degree 3. The message is counted to make sure the refusal is
        // reported once.
        QVERIFY(!second(desk, 3, {"(1 2 4)"}));
        QCOMPARE(dialogs.messages.size(), size_t{1});
        QCOMPARE(desk.Maps().Second(), H);
        QCOMPARE(w->H(), H);

        // H = G: the very same numbering.
        QVERIFY(desk.Maps().SetSecondSame());
        QCOMPARE(w->H(), form.Workspace().G);

        // Hidden, the window catches up when opened again.
        w->hide();
        form.RunGroupWith(3, {"(1 2 3)"});
        // A hidden window is not updated with each run. The action has to bring it up to date
        // before showing it, and must reuse it.
        QVERIFY(w->G() != form.Workspace().G);
        action->trigger();
        QCOMPARE(desk.Maps().Window(), w);
        QCOMPARE(w->G(), form.Workspace().G);
        QVERIFY(dialogs.answers.empty());
    }

    // The images stand in the order of the generators of G, one for each. The last column is the
    // expected verdict, given by hand.
    void typedHomomorphismsMatchTheDirectMap_data() {
        QTest::addColumn<int>("degreeG");
        QTest::addColumn<QStringList>("generatorsG");
        QTest::addColumn<int>("degreeH");
        QTest::addColumn<QStringList>("generatorsH");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<bool>("homomorphism");
        // S(4) onto S(3) by its action on the three ways to pair 1..4.
        QTest::newRow("S4 onto S3") << 4 << QStringList{"(1 2)", "(1 2 3 4)"} << 3 << QStringList{"(1 2)", "(1 2 3)"}
                                    << QStringList{"(2 3)", "(1 3)"} << true;
        // Both generators are odd, so both go to the element of order 2. The kernel is A(4) with
        // 12 elements.
        QTest::newRow("S4 sign") << 4 << QStringList{"(1 2)", "(1 2 3 4)"} << 2 << QStringList{"(1 2)"}
                                 << QStringList{"(1 2)", "(1 2)"} << true;
        // Transpositions to 1 leave the 4-cycle no image but 1.
        QTest::newRow("S4 not a map") << 4 << QStringList{"(1 2)", "(1 2 3 4)"} << 2 << QStringList{"(1 2)"}
                                      << QStringList{"1", "(1 2)"} << false;
        // An element of order 6 may go to one of order 3, since 3 divides 6; the kernel has 2
        // elements. The image is typed with commas.
        QTest::newRow("C6 onto C3") << 6 << QStringList{"(1 2 3 4 5 6)"} << 3 << QStringList{"(1 2 3)"}
                                    << QStringList{"(1,3,2)"} << true;
        // 4 does not divide 6: the sixth power of the generator is 1, while the sixth power of its
        // image is the square of a 4-cycle, which is not.
        QTest::newRow("C6 into C4") << 6 << QStringList{"(1 2 3 4 5 6)"} << 4 << QStringList{"(1 2 3 4)"}
                                    << QStringList{"(1 2 3 4)"} << false;
        // The images commute and have order 2, so every relation of D(4) holds. The image has 4
        // elements, and the kernel is the identity with the square of the 4-cycle.
        QTest::newRow("D4 onto C2xC2") << 4 << QStringList{"(1 2 3 4)", "(1 3)"} << 4 << QStringList{"(1 2)", "(3 4)"}
                                       << QStringList{"(1 2)", "(3 4)"} << true;
    }
    void typedHomomorphismsMatchTheDirectMap() {
        QFETCH(int, degreeG);
        QFETCH(QStringList, generatorsG);
        QFETCH(int, degreeH);
        QFETCH(QStringList, generatorsH);
        QFETCH(QStringList, images);
        QFETCH(bool, homomorphism);
        Desk desk;
        TForm1 &form = desk.Form();
        zyk::testing::QueuedDialogs dialogs;
        form.SetDialogs(&dialogs);
        auto strings = [](const QStringList &list) {
            std::vector<std::string> v;
            for (const QString &s : list) v.push_back(s.toStdString());
            return v;
        };
        form.RunGroupWith(degreeG, strings(generatorsG));
        QVERIFY(second(desk, degreeH, strings(generatorsH)));
        MapsWindow *w = desk.Maps().Window();
        const QList<QLineEdit *> inputs = imageInputs(*w);
        // Also protects the loop below, which uses one index for both lists.
        QCOMPARE(inputs.size(), images.size());
        for (int i = 0; i < inputs.size(); ++i) inputs[i]->setText(images[i]);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("check")), Qt::LeftButton);
        QVERIFY(waitDone(*w));
        QVERIFY(w->Hom());

        const zyk::BaseGroup &G = *w->G(), &H = *w->H();
        // Starts from the element numbers the window read from its inputs, so both sides judge the
        // same images.
        const DirectMap direct = directMap(G, H, w->Images());
        QCOMPARE(direct.function, homomorphism);
        const zyk::Homomorphism &hom = w->Hom()->hom;
        QCOMPARE(hom.wellDefined, homomorphism);
        auto *takeKernel = w->findChild<QPushButton *>(QStringLiteral("takeKernel"));
        QCOMPARE(takeKernel->isEnabled(), homomorphism);
        // Without a homomorphism there is no kernel or image to compare; what must be there is the
        // relation that fails.
        if (!homomorphism) {
            QVERIFY(!hom.failedRelation.empty());
            return;
        }
        QCOMPARE(hom.kernel, direct.kernel);
        QCOMPARE(hom.image, direct.image);
        QCOMPARE(hom.injective, direct.kernel.size() == 1);
        QCOMPARE(hom.surjective, static_cast<int32_t>(direct.image.size()) == H.OrdG);
        // The order of G is that of the kernel times that of the image, for example 24 = 4 · 6 for
        // S(4) onto S(3).
        QCOMPARE(static_cast<size_t>(G.OrdG), direct.kernel.size() * direct.image.size());

        // The theorem's tables: the same pattern of colours, cell by cell.
        auto *left = w->findChild<QTableWidget *>(QStringLiteral("quotientTable"));
        auto *right = w->findChild<QTableWidget *>(QStringLiteral("imageTable"));
        QCOMPARE(left->rowCount(), static_cast<int>(direct.image.size()));
        QCOMPARE(right->rowCount(), left->rowCount());
        // Equal colours at the same place in both tables show that multiplying cosets and
        // multiplying their images follow one pattern.
        for (int i = 0; i < left->rowCount(); ++i)
            for (int j = 0; j < left->columnCount(); ++j)
                QCOMPARE(left->item(i, j)->background().color(), right->item(i, j)->background().color());
        // And the left one is G/ker φ: the coset of r_i r_j, found on the permutations.
        const auto &reps = w->Hom()->hom.cosetImages;
        for (int i = 0; i < left->rowCount(); ++i)
            for (int j = 0; j < left->columnCount(); ++j) {
                const int32_t product =
                    zyk::testing::mulIn(G, reps[static_cast<size_t>(i)].first, reps[static_cast<size_t>(j)].first);
                const QString cell = left->item(i, j)->text();
                // The cell begins with the number of the coset's representative, and what comes
                // before the dot is that number. It need not be the product itself, only a member
                // of the same coset, hence the detour over the kernel.
                const int32_t rep = cell.left(cell.indexOf(QStringLiteral("·"))).toInt();
                // product and rep lie in one coset: rep^-1 · product is in the kernel.
                const int32_t quotient = zyk::testing::mulIn(G, G.ElemInv[static_cast<size_t>(rep)], product);
                QVERIFY(std::binary_search(direct.kernel.begin(), direct.kernel.end(), quotient));
            }
        QVERIFY(dialogs.answers.empty());
    }

    void imagesHCannotReadAreRefused() {
        Desk desk;
        TForm1 &form = desk.Form();
        zyk::testing::QueuedDialogs dialogs;
        form.SetDialogs(&dialogs);
        form.RunGroupWith(3, {"(1 2 3)"});
        QVERIFY(second(desk, 3, {"(1 2 3)"}));
        MapsWindow *w = desk.Maps().Window();
        // A cyclic group of order 3 has the elements 1 to 3, so there is no number 7.
        QVERIFY(w->SetImages({"7"}).contains(QStringLiteral("gibt es in H nicht")));
        QVERIFY(!w->SetImages({"(1 2)"}).isEmpty());  // not in H
        QVERIFY(!w->SetImages({""}).isEmpty());
        // A refused input must not start a job or leave an answer behind.
        QVERIFY(!w->IsComputing());
        QVERIFY(!w->Hom());
    }

    void isomorphismIsTakenIntoTheInputs() {
        Desk desk;
        TForm1 &form = desk.Form();
        zyk::testing::QueuedDialogs dialogs;
        form.SetDialogs(&dialogs);
        form.RunGroupWith(4, {"(1 2)", "(1 2 3 4)"});
        // The rotations of a cube on its faces.
        QVERIFY(second(desk, 6, {"(2 3 5 4)", "(1 3 6 4)"}));
        MapsWindow *w = desk.Maps().Window();
        w->TestIsomorphism();
        QVERIFY(waitDone(*w));
        QVERIFY(w->Isomorphism() && w->Isomorphism()->isomorphic);
        w->TakeIsomorphism();
        // Taking the isomorphism fills in the images and has them checked like typed ones, which
        // is a second job to wait for.
        QVERIFY(waitDone(*w));
        QVERIFY(w->Hom() && w->Hom()->hom.bijective());
        const DirectMap direct = directMap(*w->G(), *w->H(), w->Images());
        QVERIFY(direct.function);
        // A map defined on all 24 elements of G with 24 different images is a bijection.
        QCOMPARE(direct.image.size(), size_t{24});

        // Not isomorphic: a German reason, nothing to take.
        QVERIFY(second(desk, 4, {"(1 2 3 4)", "(1 2)(3 4)"}));  // D(4)
        w->TestIsomorphism();
        QVERIFY(waitDone(*w));
        QVERIFY(w->Isomorphism() && !w->Isomorphism()->isomorphic);
        QVERIFY(!w->Isomorphism()->reason.empty());
        QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("takeIsomorphism"))->isEnabled());
    }

    void staleIsomorphismAnswerIsDropped() {
        Desk desk;
        TForm1 &form = desk.Form();
        zyk::testing::QueuedDialogs dialogs;
        form.SetDialogs(&dialogs);
        form.RunGroupWith(4, {"(1 2)", "(1 2 3 4)"});
        QVERIFY(desk.Maps().SetSecondSame());
        MapsWindow *w = desk.Maps().Window();
        w->TestIsomorphism();
        // The event loop has not run since the job began, so its answer cannot have been delivered
        // yet.
        QVERIFY(w->IsComputing());
        // A new G while the search for the old one runs.
        form.RunGroupWith(4, {"(1 2 3 4)", "(1 3)"});
        // Waits for the pool and not for the window: the old worker must really have finished, or
        // its answer could not arrive and the check below would prove nothing.
        QVERIFY(QTest::qWaitFor([&] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }, 60000));
        // Gives the event loop time to deliver what the old worker posted, which is the moment at
        // which it has to be dropped.
        QTest::qWait(50);
        QVERIFY(!w->Isomorphism());  // S(4) ≅ S(4) is no answer for D(4) against S(4)
        w->TestIsomorphism();
        QVERIFY(waitDone(*w));
        // The new question gets its own answer: 8 elements against 24.
        QVERIFY(w->Isomorphism() && !w->Isomorphism()->isomorphic);
    }

    void closingWhileTheSearchRunsReturnsAtOnce() {
        // Held by pointer so that the desk can be destroyed inside the test while the workers are
        // still running.
        auto desk = std::make_unique<Desk>();
        TForm1 &form = desk->Form();
        zyk::testing::QueuedDialogs dialogs;
        form.SetDialogs(&dialogs);
        // The answer has to be queued before the run that asks for it; S(7) has 5040 elements.
        dialogs.no();  // go on past 1000 elements
        form.RunGroupWith(7, {"(1 2)", "(1 2 3 4 5 6 7)"});
        // A transposition and a 7-cycle generate S(7), as 7 is prime. The two groups are equal in
        // size but given by different generators, so there is a real search to interrupt.
        QVERIFY(second(*desk, 7, {"(1 5)", "(1 3 5 7 2 4 6)"}));
        MapsWindow *w = desk->Maps().Window();
        w->TestIsomorphism();
        w->CountAutomorphisms();
        QVERIFY(w->IsComputing());
        w->close();
        // The window stops counting its jobs as its own when it closes, whether or not the workers
        // have ended. cleanup() then waits for those.
        QVERIFY(!w->IsComputing());
        QVERIFY(!w->isVisible());
        // The program may end with the workers still busy: they own their groups.
        desk.reset();
    }

    void takenKernelRunsTask3() {
        Desk desk;
        TForm1 &form = desk.Form();
        zyk::testing::QueuedDialogs dialogs;
        form.SetDialogs(&dialogs);
        form.RunGroupWith(4, {"(1 2)", "(1 2 3 4)"});
        QVERIFY(second(desk, 3, {"(1 2)", "(1 2 3)"}));
        MapsWindow *w = desk.Maps().Window();
        QCOMPARE(w->SetImages({"(2 3)", "(1 3)"}), QString());
        QVERIFY(waitDone(*w));
        // Queued before the click, because the click runs task 3 through to its questions.
        dialogs.no().no();  // normal test, UG table
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("takeKernel")), Qt::LeftButton);
        QCOMPARE(form.ItemIndex(), 3);
        QVERIFY(form.Workspace().UG);
        // Index 0 of the list is not an element and is skipped. The order in which the subgroup
        // was generated differs from the window's ascending list, hence the sort.
        std::vector<int32_t> ug(form.Workspace().UG->elements.begin() + 1, form.Workspace().UG->elements.end());
        std::sort(ug.begin(), ug.end());
        QCOMPARE(ug, w->Hom()->hom.kernel);
        QCOMPARE(ug.size(), size_t{4});
        QVERIFY(dialogs.answers.empty());
    }

    void copiesAndSavesWhatItShows() {
        Desk desk;
        TForm1 &form = desk.Form();
        zyk::testing::QueuedDialogs dialogs;
        form.SetDialogs(&dialogs);
        form.RunGroupWith(4, {"(1 2)", "(1 2 3 4)"});
        QVERIFY(second(desk, 2, {"(1 2)"}));
        MapsWindow *w = desk.Maps().Window();
        // H has two elements, so number 2 is the one that is not the identity. Sending both odd
        // generators to it gives the sign, with A(4) as kernel.
        QCOMPARE(w->SetImages({"2", "2"}), QString());
        w->CountAutomorphisms();
        // Two jobs are under way here, the check of the images and the count; the table is
        // complete only after both.
        QVERIFY(waitDone(*w));
        w->CopyTable();
        const QString tab = QApplication::clipboard()->text();
        QVERIFY(tab.contains(QStringLiteral("|ker φ|\t12, ≅ A(4)")));
        QVERIFY(tab.contains(QStringLiteral("|Aut(G)|\t24")));
        w->CopyLatex();
        const QString latex = QApplication::clipboard()->text();
        QVERIFY(latex.contains(QStringLiteral("\\begin{tabular}")));
        // Every sign of the maps in math mode, none left raw.
        QVERIFY(latex.contains(QStringLiteral("$\\mapsto$")));
        QVERIFY(latex.contains(QStringLiteral("$\\varphi$")));
        QVERIFY(!latex.contains(QStringLiteral("↦")) && !latex.contains(QStringLiteral("φ")));
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("maps.csv"));
        // The ending of the name decides the format, and an empty string means success. Fields are
        // separated by semicolons here and by tabs on the clipboard.
        QCOMPARE(w->SaveTo(csv), QString());
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral("|Aut(G)|;24")));
        // A format the window does not write must be reported and must not leave a file behind.
        QVERIFY(!w->SaveTo(dir.filePath(QStringLiteral("maps.png"))).isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("maps.png"))));
    }
};

QTEST_MAIN(tst_MapsWiring)
#include "tst_mapswiring.moc"
