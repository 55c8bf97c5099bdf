#include <QtTest>

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <deque>

#include "app/elementlistview.h"
#include "app/tform1.h"
#include "platform/qt/qtdialogs.h"
#include "support/fakes.h"
#include "tablewin/tform2.h"

namespace {

// Answers real modal dialogs as they open: text for an input box, or the
// caption of the button to press. A dialog it cannot answer is closed at
// once and fails the test; so does an answer left over at the end.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(std::deque<QString> answers) : answers_(std::move(answers)) {
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start(20);
    }
    ~DialogAnswerer() override {
        if (!failure_.isEmpty()) QTest::qFail(qPrintable(failure_), __FILE__, __LINE__);
        else if (!answers_.empty())
            QTest::qFail(qPrintable(QStringLiteral("no dialog took the answer \"%1\"").arg(answers_.front())), __FILE__,
                         __LINE__);
    }
    bool done() const { return answers_.empty() && failure_.isEmpty(); }
    QStringList seen;

private:
    void poll() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == last_) return;
        last_ = modal;
        // A new dialog object may reuse the address; forget it once it is gone.
        connect(modal, &QObject::destroyed, this, [this] { last_ = nullptr; });
        seen << modal->windowTitle();
        if (answers_.empty()) return fail(QStringLiteral("unexpected dialog \"%1\"").arg(modal->windowTitle()), modal);
        const QString answer = answers_.front();
        answers_.pop_front();
        if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            input->setTextValue(answer);
            input->accept();
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == answer) {
                    button->click();
                    return;
                }
            }
        }
        fail(QStringLiteral("no button \"%1\" in \"%2\"").arg(answer, modal->windowTitle()), modal);
    }
    void fail(const QString &why, QWidget *modal) {
        if (failure_.isEmpty()) failure_ = why;
        answers_.clear();
        if (auto *dialog = qobject_cast<QDialog *>(modal)) dialog->reject();
        else modal->close();
    }
    std::deque<QString> answers_;
    QString failure_;
    QTimer timer_;
    QWidget *last_ = nullptr;
};

}  // namespace

class tst_TForm1 : public QObject {
    Q_OBJECT
private slots:
    void startsWithOnlyTheTitle();
    void realDialogsReachTheTasks();
    void captionKeepsWhatWasTyped();
    void onlyChangesAndTheBackgroundDispatch();
    void itemSixClosesTheWindow();
    void elementListPagesAndClamp();
    void manyLinesArriveWhole();
    void tableWindowSizeRules_data();
    void tableWindowSizeRules();
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
};

void tst_TForm1::startsWithOnlyTheTitle() {
    TForm1 form;
    form.show();
    QTRY_COMPARE(form.LabelText(2), QStringLiteral("Permutations-Gruppen"));
    for (int i : {1, 3, 4, 5, 6, 7, 8, 9}) QCOMPARE(form.LabelText(i), QString());
    QCOMPARE(form.windowTitle(), QStringLiteral("PermakonForm1"));
    QCOMPARE(form.ItemIndex(), -1);
    QVERIFY(form.MemoLines(zyk::Memo::Memo1).isEmpty());
    QVERIFY(form.MemoLines(zyk::Memo::Memo2).isEmpty());
    QCOMPARE(form.Edit1Text(), QString());
    QCOMPARE(form.Items()->button(5)->text(), QStringLiteral("5.  Wiederholung der Teilaufgabe "));
    QCOMPARE(form.Items()->button(1)->text(), QString::fromUtf8("1.  Eingabe für GrundGruppe  G"));
}

// The program's own Qt dialogs, not the scripted seam: typed text and the
// "Ja"/"Nein" buttons reach the tasks.
void tst_TForm1::realDialogsReachTheTasks() {
    TForm1 form;
    form.show();
    QTRY_COMPARE(form.LabelText(2), QStringLiteral("Permutations-Gruppen"));
    {
        DialogAnswerer answerer({"3", "2", "(1 2)", "(1 2 3)"});
        form.SelectItem(1);
        QVERIFY(answerer.done());
        QCOMPARE(answerer.seen.first(), QStringLiteral("Permutations-Grad eingeben:"));
    }
    QCOMPARE(form.Workspace().G.OrdG, 6);
    QCOMPARE(form.windowTitle(), QStringLiteral("2"));
    {
        DialogAnswerer answerer({"&Ja", "2", "3", "&Nein"});
        form.SelectItem(4);
        QVERIFY(answerer.done());
        QCOMPARE(answerer.seen.first(), QStringLiteral("Information"));
    }
    QCOMPARE(form.MemoLines(zyk::Memo::Memo1).last(),
             QStringLiteral("  2  x  3  =   ( 1 2 )  x   ( 1 2 3 )  =   ( 1 3 )  =  6"));
    {
        DialogAnswerer answerer({"&Nein", "2", "abc", "OK"});
        form.ClickBackground();
        QVERIFY(answerer.done());
    }
    QCOMPARE(form.windowTitle(), QStringLiteral("abc"));
    QCOMPARE(form.MemoLines(zyk::Memo::Memo1).size(), 9);
    form.close();
}

// A number is read back from the caption. Qt's plain UTF-8 conversion drops
// a leading U+FEFF, which made "\ufeff2" pass as the degree 2.
void tst_TForm1::captionKeepsWhatWasTyped() {
    TForm1 form;
    form.show();
    QTRY_COMPARE(form.LabelText(2), QStringLiteral("Permutations-Gruppen"));
    const QString typed = QChar(0xFEFF) + QStringLiteral("2");
    {
        // Accepted, the degree would be followed by the count's input box.
        DialogAnswerer answerer({typed, "OK"});
        form.SelectItem(1);
        QVERIFY(answerer.done());
    }
    QCOMPARE(QByteArray::fromStdString(form.Caption()), typed.toUtf8());
    QCOMPARE(form.windowTitle(), typed);
    QVERIFY(form.MemoLines(zyk::Memo::Memo1).isEmpty());
    QVERIFY(!form.Workspace().G.Exists());
    form.close();
}

void tst_TForm1::onlyChangesAndTheBackgroundDispatch() {
    TForm1 form;
    zyk::testing::QueuedDialogs dialogs;
    form.SetDialogs(&dialogs);
    form.show();
    QTRY_COMPARE(form.LabelText(2), QStringLiteral("Permutations-Gruppen"));
    form.SelectItem(0);
    QCOMPARE(form.MemoLines(zyk::Memo::Memo1).size(), 61);
    QVERIFY(!form.Memo1Bold());

    auto mark = [&] { form.SetEdit1("mark"); };
    auto dispatched = [&] { return form.Edit1Text().isEmpty(); };

    mark();
    QTest::mouseClick(form.Items()->button(0), Qt::LeftButton);  // already selected
    QVERIFY(!dispatched());
    QTest::mouseClick(form.findChild<QLabel *>(QStringLiteral("Label2")), Qt::LeftButton);
    QVERIFY(!dispatched());
    QTest::mouseClick(form.PaintBox1(), Qt::LeftButton);
    QVERIFY(!dispatched());
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(150, 245));  // free background
    QVERIFY(dispatched());
    QCOMPARE(form.MemoLines(zyk::Memo::Memo1).size(), 61);

    mark();
    QTest::mouseClick(form.Items()->button(5), Qt::LeftButton);
    QVERIFY(dispatched());
    QVERIFY(form.MemoLines(zyk::Memo::Memo1).isEmpty());
    form.close();
}

void tst_TForm1::itemSixClosesTheWindow() {
    TForm1 form;
    form.show();
    QTRY_VERIFY(form.isVisible());
    form.SelectItem(6);
    QVERIFY(!form.isVisible());
}

void tst_TForm1::elementListPagesAndClamp() {
    TForm1 form;
    form.show();
    ElementListView *box = form.PaintBox1();
    QVERIFY(box->PageLines().isEmpty());  // nothing painted before the first fill
    const int n = box->LinesPerPage();
    QVERIFY(n >= 1);
    QCOMPARE(form.ScrollBar1()->pageStep(), n - 1);

    std::vector<std::string> lines;
    for (int k = 0; k <= 100; ++k) lines.push_back("line " + std::to_string(k));
    form.ScrollBar1()->setValue(3000);
    form.ShowElementList(lines);
    QCOMPARE(form.ScrollBar1()->value(), 0);
    QCOMPARE(form.ScrollBar1()->maximum(), 100);
    for (int p : {0, 10, 100 - n, 100 - n + 1, 100}) {
        form.ScrollBar1()->setValue(p);
        const QStringList page = box->PageLines();
        const int top = std::min(p, 100 - n);
        QCOMPARE(page.size(), std::min(n + 1, 101 - top));
        QCOMPARE(page.first(), QStringLiteral("line %1").arg(top));
    }
    // A shorter list replaces it and is shown from the top again.
    form.ShowElementList(std::vector<std::string>(25, "x"));
    QCOMPARE(form.ScrollBar1()->value(), 0);
    QCOMPARE(box->PageLines().size(), std::min(n + 1, 25));
    form.close();
}

void tst_TForm1::manyLinesArriveWhole() {
    TForm1 form;
    std::vector<std::string> lines;
    for (int i = 0; i < 5000; ++i) lines.push_back(i % 7 == 0 ? std::string() : "Zeile " + std::to_string(i));
    form.ClearMemo(zyk::Memo::Memo2);
    form.AddLine(zyk::Memo::Memo2, "");
    form.AddLines(zyk::Memo::Memo2, lines);
    const QStringList got = form.MemoLines(zyk::Memo::Memo2);
    QCOMPARE(got.size(), 5001);
    QCOMPARE(got.at(0), QString());
    QCOMPARE(got.at(2), QStringLiteral("Zeile 1"));
    QCOMPARE(got.last(), QStringLiteral("Zeile 4999"));
}

void tst_TForm1::tableWindowSizeRules_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("order");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("cells");
    QTest::newRow("UG 18") << "UG" << 18 << QSize(790, 769) << 18;
    QTest::newRow("UG 19") << "UG" << 19 << QSize(900, 780) << 19;
    QTest::newRow("FaG 18") << "FaG" << 18 << QSize(790, 769) << 18;
    QTest::newRow("FaG 19") << "FaG" << 19 << QSize(900, 768) << 19;
    QTest::newRow("UG 30") << "UG" << 30 << QSize(900, 780) << 25;
}

void tst_TForm1::tableWindowSizeRules() {
    QFETCH(QString, kind);
    QFETCH(int, order);
    QFETCH(QSize, size);
    QFETCH(int, cells);
    zyk::OperationTable table;
    table.kind = kind == "UG" ? zyk::OperationTable::Kind::UG : zyk::OperationTable::Kind::FaG;
    table.order = order;
    table.commutative = true;
    for (int i = 1; i <= order; ++i)
        for (int j = 1; j <= order; ++j) table.cells.push_back(static_cast<uint16_t>((i + j - 2) % order + 1));
    TForm2 form;
    form.SetTable(table);
    form.show();
    QCOMPARE(form.size(), size);
    if (kind == "UG" && order > 18) QCOMPARE(form.y(), 10);
    const auto painted = form.Cells();
    QCOMPARE(static_cast<int>(painted.size()), cells);
    QCOMPARE(painted[1][1], 3);
    QVERIFY(form.Edit1Text().endsWith(QStringLiteral("=  %1 ,      K").arg(order)));
    QVERIFY(form.Edit1Text().startsWith(kind == "UG" ? QStringLiteral("Operations-Tafel der Untergruppe UG")
                                                      : QStringLiteral("OperationsTafel der FaktorGruppe FaG")));
    if (order > 18) {
        // Moved or resized by the user, the window snaps back at the next paint.
        form.move(form.x(), 200);
        form.resize(500, 400);
        form.repaint();
        QTRY_COMPARE(form.size(), size);
        if (kind == "UG") QTRY_COMPARE(form.y(), 10);
    }
    form.Button1()->click();
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(tst_TForm1)
#include "tst_tform1.moc"
