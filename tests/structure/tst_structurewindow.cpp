/*
 * Drives a StructureWindow through its public calls and compares what its child widgets show,
 * looked up by object name, with figures known from group theory or recomputed from the
 * permutations. The window computes in the background and reports through the Computed signal, so
 * a test that reads figures first waits in waitComputed. The helpers build the group synchronously
 * and hand it over as a shared pointer, while the test keeps the permutations for its own
 * arithmetic. The expected texts are the German ones on screen.
 */
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "groups.h"
#include "structurewin/classtablemodel.h"
#include "structurewin/structuretexts.h"
#include "structurewin/structurewindow.h"

using namespace zyk::testing;

namespace {

// G as the window receives it, the permutations kept beside it.
struct Shared {
    // Gives the tests the permutation of an element number and the number of a permutation.
    std::shared_ptr<Built> built;
    std::shared_ptr<const zyk::BaseGroup> G;
};

Shared share(const Input &in) {
    std::shared_ptr<Built> b = build(in);
    // The aliasing constructor points at the member G but shares ownership of the whole Built, so
    // the group stays alive for as long as the window holds it, even after the Shared is gone.
    return {b, std::shared_ptr<const zyk::BaseGroup>(b, &b->G)};
}

// A label that is not found yields a text with its name, so the failing comparison says which one
// is missing instead of dereferencing null.
QString labelText(const StructureWindow &w, const char *name) {
    auto *label = w.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

// Returns at once when finished figures are there, because Computed would not come again for them.
// Otherwise it runs the event loop until the signal arrives and gives up with false after 20
// seconds.
bool waitComputed(StructureWindow &w) {
    if (w.Result() && !w.IsComputing()) return true;
    QSignalSpy spy(&w, &StructureWindow::Computed);
    return spy.wait(20000);
}

QAbstractItemModel *tableModel(const StructureWindow &w) { return w.findChild<QTableView *>("classTable")->model(); }

}  // namespace

class tst_StructureWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test. A window left open would disturb the next test, and the retry gives
    // deferred deletions time to happen in the event loop.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void withoutGroupSaysTaskOneComesFirst() {
        StructureWindow w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Struktur von G"));
        QVERIFY(labelText(w, "note").contains(QStringLiteral("Aufgabe 1")));
        QVERIFY(!w.findChild<QTableView *>("classTable")->isVisible());
        QVERIFY(!w.Result());
    }

    void opensWithoutComputingOnTheCallersThread() {
        const Shared g = share(symmetric(7));
        StructureWindow w(g.G);
        // The figures arrive through the event loop only.
        QVERIFY(!w.Result());
        QVERIFY(w.IsComputing());
        QVERIFY(waitComputed(w));
        // The classes of S(n) correspond to the partitions of n, and 7 has 15 of them.
        QCOMPARE(tableModel(w)->rowCount(), 15);
        QCOMPARE(labelText(w, "name"), QStringLiteral("G ≅ S(7)"));
    }

    void showsTheClassesOfS4() {
        const Shared g = share(symmetric(4));
        StructureWindow w(g.G);
        QVERIFY(waitComputed(w));
        QAbstractItemModel *m = tableModel(w);
        QCOMPARE(m->rowCount(), 5);
        QCOMPARE(m->headerData(5, Qt::Horizontal).toString(), QStringLiteral("|C_G(g)|"));
        // Row 0 is the class of the identity, which is element 1 and has a dash in place of a
        // cycle type.
        QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("1  ( 1 )"));
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("–"));
        int total = 0;
        // Column 4 holds the class sizes. They must add up to the group order: 1 + 3 + 6 + 6 + 8 =
        // 24.
        for (int row = 0; row < 5; ++row) total += m->index(row, 4).data().toInt();
        QCOMPARE(total, 24);
        QVERIFY(labelText(w, "classEquation").contains(QStringLiteral("24 = 1 + ")));
        QVERIFY(labelText(w, "classEquation").contains(QStringLiteral("|Z(G)| = 1")));
        QCOMPARE(labelText(w, "name"), QStringLiteral("G ≅ S(4)"));
        const QString inv = labelText(w, "invariants");
        // S(4) ▷ A(4) ▷ V(4) ▷ 1 reaches the trivial group, hence solvable. The lower central
        // series stays at A(4) with order 12 and never gets to 1, hence not nilpotent.
        QVERIFY2(inv.contains(QStringLiteral("Abgeleitete Reihe:  24 ▷ 12 ▷ 4 ▷ 1")), qPrintable(inv));
        QVERIFY(inv.contains(QStringLiteral("Untere Zentralreihe:  24 ▷ 12")));
        QVERIFY(inv.contains(QStringLiteral("G/G′:  Ordnung 2 ≅ C(2)")));
        QVERIFY(inv.contains(QStringLiteral("auflösbar:  ja")));
        QVERIFY(inv.contains(QStringLiteral("nilpotent:  nein")));
    }

    void longClassesAreShortenedButWholeInTheToolTip() {
        const Shared g = share(alternating(5));
        StructureWindow w(g.G);
        QVERIFY(waitComputed(w));
        QAbstractItemModel *m = tableModel(w);
        QCOMPARE(m->rowCount(), 5);
        int fives = 0;
        for (int row = 0; row < 5; ++row) {
            const auto &c = w.Result()->report->classes[static_cast<size_t>(row)];
            const QString cell = m->index(row, ClassTableModel::kMembersColumn).data().toString();
            const QString tip = m->index(row, ClassTableModel::kMembersColumn).data(Qt::ToolTipRole).toString();
            // The ellipsis has to appear exactly when the class has more members than the cell
            // shows, so a class of just kShownMembers elements is written out in full.
            QCOMPARE(cell.endsWith(QStringLiteral("…")), c.size > ClassTableModel::kShownMembers);
            // The word boundaries keep a number from being found inside a longer one, such as 1 in
            // 12.
            for (int32_t k : c.members) QVERIFY(tip.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(k))));
            if (m->index(row, 2).data().toString() == QStringLiteral("(5)")) {
                ++fives;
                // The 24 five-cycles of A(5) split into two classes of 12 with the same cycle
                // type, so both rows carry the remark in column 7. The other three types belong to
                // one class each and leave it empty.
                QVERIFY(m->index(row, 7).data().toString().startsWith(QStringLiteral("Zyklentyp wie Klasse ")));
            } else {
                QVERIFY(m->index(row, 7).data().toString().isEmpty());
            }
        }
        QCOMPARE(fives, 2);
        QCOMPARE(labelText(w, "name"), QStringLiteral("G ≅ A(5)"));
    }

    void centraliserOfAnElementAndOfAChosenRow() {
        const Shared g = share(symmetric(4));
        StructureWindow w(g.G);
        // Asked before the figures are there: shown when they come.
        w.showCentraliser(2);
        QVERIFY(waitComputed(w));
        auto *members = w.findChild<QPlainTextEdit *>("centraliserMembers");
        // Finds the centraliser by definition: the numbers x, in ascending order, whose
        // permutation commutes with that of k. Counting starts at 1, as element numbers do.
        auto expected = [&g](int32_t k) {
            QStringList numbers;
            const Perm &p = g.built->perm[static_cast<size_t>(k)];
            for (int32_t x = 1; x <= g.built->order(); ++x) {
                const Perm &q = g.built->perm[static_cast<size_t>(x)];
                if (then(p, q) == then(q, p)) numbers << QString::number(x);
            }
            return numbers;
        };
        QCOMPARE(members->toPlainText(), expected(2).join(QStringLiteral(", ")));
        QVERIFY(labelText(w, "centraliserTitle").contains(QStringLiteral("Ordnung %1").arg(expected(2).size())));
        for (int32_t k = 1; k <= 24; ++k) {
            w.showCentraliser(k);
            QCOMPARE(members->toPlainText(), expected(k).join(QStringLiteral(", ")));
        }
        auto *table = w.findChild<QTableView *>("classTable");
        // Choosing a row shows the centraliser of the representative of that class.
        table->setCurrentIndex(table->model()->index(3, 0));
        const int32_t rep = w.Result()->report->classes[3].rep;
        QCOMPARE(members->toPlainText(), expected(rep).join(QStringLiteral(", ")));
        // S(4) has elements 1 to 24, so 25 is the first number past the end and must give a
        // message.
        w.showCentraliser(25);
        QVERIFY(labelText(w, "centraliserTitle").contains(QStringLiteral("gibt es in G nicht")));
    }

    void subgroupSection() {
        const Shared g = share(symmetric(4));
        std::vector<int32_t> ug;
        // Element numbers depend on how the group was built, so the three elements of C(3) are
        // looked up by permutation rather than written as numbers.
        for (const Perm &p : {cycles(4, {}), cycles(4, {{1, 2, 3}}), cycles(4, {{1, 3, 2}})})
            ug.push_back(g.built->number.at(p));
        StructureWindow w(g.G);
        QVERIFY(waitComputed(w));
        QVERIFY(labelText(w, "ugSection").contains(QStringLiteral("Aufgabe 3")));
        w.SetSubgroup(ug);
        QVERIFY(waitComputed(w));
        const QString text = labelText(w, "ugSection");
        QVERIFY2(text.contains(QStringLiteral("UG ≅ C(3)")), qPrintable(text));
        // The normaliser of a C(3) in S(4) is an S(3) of order 6, and its centraliser is the C(3)
        // itself. The index 24 / 6 = 4 is the number of conjugates.
        QVERIFY(text.contains(QStringLiteral("Normalisator N_G(UG), Ordnung 6")));
        QVERIFY(text.contains(QStringLiteral("Zentralisator C_G(UG), Ordnung 3")));
        QVERIFY(text.contains(QStringLiteral("[G : N_G(UG)] = 4")));
    }

    void followsANewGroupAndCanBeStopped() {
        const Shared s4 = share(symmetric(4));
        const Shared a5 = share(alternating(5));
        StructureWindow w(s4.G);
        QVERIFY(waitComputed(w));
        w.SetGroup(a5.G);
        QVERIFY(!w.Result());  // the old figures are not shown for the new G
        QVERIFY(waitComputed(w));
        QCOMPARE(tableModel(w)->rowCount(), 5);
        QCOMPARE(w.Result()->G, a5.G);

        const Shared s7 = share(symmetric(7));
        // Attached after the figures of A(5) have arrived, so it can count only signals that
        // belong to S(7).
        QSignalSpy spy(&w, &StructureWindow::Computed);
        w.SetGroup(s7.G);
        w.Cancel();
        QVERIFY(!w.IsComputing());
        QVERIFY(labelText(w, "note").contains(QStringLiteral("abgebrochen")));
        // Runs the event loop for a while, so that a result still on its way from the cancelled
        // computation would show up in the spy.
        QTest::qWait(300);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!w.Result());

        w.SetGroup(nullptr);
        QVERIFY(labelText(w, "note").contains(QStringLiteral("Aufgabe 1")));
    }

    void copiesAndSaves() {
        const Shared g = share(symmetric(4));
        StructureWindow w(g.G);
        QVERIFY(waitComputed(w));
        w.CopyTable();
        const QString tab = QApplication::clipboard()->text();
        QVERIFY(tab.startsWith(QStringLiteral("Nr.\tVertreter\tZyklentyp\tOrdnung\tGröße\t|C_G(g)|\tElemente")));
        QCOMPARE(tab.count(QLatin1Char('\n')), 1 + 5 + 1 + 15);
        QVERIFY(tab.contains(QStringLiteral("Klassengleichung\t24 = 1 + ")));
        // Emptied so that the text compared below can only come from the key press, not from the
        // earlier CopyTable.
        QApplication::clipboard()->clear();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), tab);
        w.CopyLatex();
        const QString tex = QApplication::clipboard()->text();
        QVERIFY(tex.contains(QStringLiteral("\\begin{tabular}{rlllrrll}")));
        QVERIFY(tex.contains(QStringLiteral("24 $\\triangleright$ 12 $\\triangleright$ 4 $\\triangleright$ 1")));

        QTemporaryDir dir;
        for (const char *suffix : {"csv", "tex", "txt"}) {
            const QString path = dir.filePath(QStringLiteral("s4.") + QString::fromLatin1(suffix));
            // SaveTo picks the format by the suffix and returns an error text, which is empty on
            // success.
            QCOMPARE(w.SaveTo(path), QString());
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            QVERIFY(text.contains(QStringLiteral("24 = 1 + ")));
            if (QLatin1String(suffix) == QLatin1String("csv"))
                QVERIFY(text.startsWith(QStringLiteral("Nr.;Vertreter;")));
            if (QLatin1String(suffix) == QLatin1String("txt")) QCOMPARE(text, tab);
        }
        const QString png = dir.filePath(QStringLiteral("s4.png"));
        // An unsupported suffix is answered with the list of accepted ones, and no file may be
        // left behind.
        QVERIFY(w.SaveTo(png).contains(QStringLiteral(".csv, .tex oder .txt")));
        QVERIFY(!QFile::exists(png));
    }
};

QTEST_MAIN(tst_StructureWindow)
#include "tst_structurewindow.moc"
