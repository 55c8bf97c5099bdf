#include "tablewin/tform2.h"

#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "group/kommtext.h"
#include "platform/qt/qtfonts.h"
#include "tablewin/tableactions.h"
#include "tablewin/tableblock.h"

class TForm2::TablePaintBox : public QWidget {
public:
    explicit TablePaintBox(TForm2 *form) : QWidget(form), form_(form) {}

protected:
    void paintEvent(QPaintEvent *) override {
        // The title and size are rewritten at every paint; a size change is
        // left to the event loop so that painting never resizes.
        if (form_->offRules()) QTimer::singleShot(0, form_, [f = form_] { f->Button1Click(); });
        form_->Edit1_->setText(form_->Title());
        QPainter painter(this);
        form_->block_->Paint(painter);
    }

private:
    TForm2 *form_;
};

TForm2::TForm2(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setFont(PixelFont(11, true));
    setModal(true);
    resize(790, 769);

    PaintBox1_ = new TablePaintBox(this);
    PaintBox1_->setGeometry(0, 40, 1017, 681);

    Button1_ = new QPushButton(QStringLiteral("Zurück"), this);
    Button1_->setGeometry(608, 8, 59, 25);
    connect(Button1_, &QPushButton::clicked, this, [this] { done(10); });

    Edit1_ = new QLineEdit(QStringLiteral("Edit1"), this);
    Edit1_->setGeometry(40, 8, 505, 24);
    Edit1_->setFont(PixelFont(13, true));

    StatusBar1_ = new QFrame(this);
    StatusBar2_ = new QFrame(this);
    for (QWidget *strip : {StatusBar1_, StatusBar2_}) static_cast<QFrame *>(strip)->setFrameShape(QFrame::StyledPanel);

    setTabOrder(Button1_, Edit1_);

    block_ = new TableBlock(PaintBox1_, this);
    actions_ = new TableActions(this, block_);
}

QWidget *TForm2::PaintBox1() const { return PaintBox1_; }

void TForm2::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    StatusBar1_->setGeometry(0, height() - 8, width(), 8);
    StatusBar2_->setGeometry(0, height() - 12, width(), 4);
}

void TForm2::SetTable(const zyk::OperationTable &table) {
    table_ = &table;
    block_->SetTable(table_);
    PaintBox1_->update();
}

void TForm2::ShowModal(const zyk::OperationTable &table) {
    SetTable(table);
    exec();
    ClearTable();
}

void TForm2::ClearTable() {
    table_ = nullptr;
    block_->SetTable(nullptr);
}

bool TForm2::isUG() const { return table_ && table_->kind == zyk::OperationTable::Kind::UG; }

QString TForm2::Title() const {
    if (!table_) return QString();
    const QString komm = QString::fromStdString(zyk::KommText(table_->commutative));
    if (isUG())
        return QStringLiteral("Operations-Tafel der Untergruppe UG ,         Ord(UG)  =  %1 ,      %2")
            .arg(table_->order)
            .arg(komm);
    return QStringLiteral("OperationsTafel der FaktorGruppe FaG ,        Ord(FaG)  =  %1 ,      %2")
        .arg(table_->order)
        .arg(komm);
}

QString TForm2::Edit1Text() const { return Edit1_->text(); }

std::vector<std::vector<int32_t>> TForm2::Cells() const { return block_->Cells(); }

QSize TForm2::wantedSize() const {
    if (!table_ || table_->order <= 18) return QSize();
    return isUG() ? QSize(900, 780) : QSize(900, 768);
}

bool TForm2::offRules() const {
    const QSize wanted = wantedSize();
    if (!wanted.isValid()) return false;
    return size() != wanted || (isUG() && y() != 10);
}

void TForm2::Button1Click() {
    Edit1_->setText(Title());
    const QSize wanted = wantedSize();
    if (!wanted.isValid()) return;
    if (size() != wanted) resize(wanted);
    if (isUG() && y() != 10) move(x(), 10);
}

void TForm2::showEvent(QShowEvent *event) {
    Button1Click();
    QDialog::showEvent(event);
}
