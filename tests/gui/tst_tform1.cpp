#include <QtTest>
#include <QApplication>

#include "app/tform1.h"

class tst_TForm1 : public QObject {
    Q_OBJECT
private slots:
    void startsWithOnlyTheTitle();
};

void tst_TForm1::startsWithOnlyTheTitle() {
    TForm1 form;
    form.show();
    form.ActivateFirstTime();
    QCOMPARE(form.LabelText(2), QStringLiteral("Permutations-Gruppen"));
    QCOMPARE(form.windowTitle(), QStringLiteral("PermakonForm1"));
    QCOMPARE(form.ItemIndex(), -1);
}

QTEST_MAIN(tst_TForm1)
#include "tst_tform1.moc"
