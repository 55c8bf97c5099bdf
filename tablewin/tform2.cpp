#include "tablewin/tform2.h"

#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "platform/qtfonts.h"
#include "subgroup/optables.h"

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
        const auto cells = form_->Cells();
        const int ascent = fontMetrics().ascent();
        for (size_t i = 0; i < cells.size(); ++i)
            for (size_t j = 0; j < cells[i].size(); ++j)
                painter.drawText(32 * static_cast<int>(j + 1), 10 + 26 * static_cast<int>(i + 1) + ascent,
                                 QString::number(cells[i][j]));
    }

private:
    TForm2 *form_;
};

TForm2::TForm2(const zyk::Workspace &ws, QWidget *parent) : QDialog(parent), ws_(ws) {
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
}

void TForm2::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    StatusBar1_->setGeometry(0, height() - 8, width(), 8);
    StatusBar2_->setGeometry(0, height() - 12, width(), 4);
}

QString TForm2::Title() const {
    if (ws_.TableKind == "UG")
        return QStringLiteral("Operations-Tafel der Untergruppe UG ,         Ord(UG)  =  %1 ,      %2")
            .arg(ws_.OrdUG)
            .arg(QString::fromStdString(ws_.KommUG));
    return QStringLiteral("OperationsTafel der FaktorGruppe FaG ,        Ord(FaG)  =  %1 ,      %2")
        .arg(ws_.OrdFaG)
        .arg(QString::fromStdString(ws_.KommFaG));
}

QString TForm2::Edit1Text() const { return Edit1_->text(); }

std::vector<std::vector<int32_t>> TForm2::Cells() const { return zyk::PaintedCells(ws_); }

QSize TForm2::wantedSize() const {
    if (ws_.TableKind == "UG") return ws_.OrdUG > 18 ? QSize(900, 780) : QSize();
    return ws_.OrdFaG > 18 ? QSize(900, 768) : QSize();
}

bool TForm2::offRules() const {
    const QSize wanted = wantedSize();
    if (!wanted.isValid()) return false;
    return size() != wanted || (ws_.TableKind == "UG" && y() != 10);
}

void TForm2::Button1Click() {
    Edit1_->setText(Title());
    const QSize wanted = wantedSize();
    if (!wanted.isValid()) return;
    if (size() != wanted) resize(wanted);
    if (ws_.TableKind == "UG" && y() != 10) move(x(), 10);
}

void TForm2::showEvent(QShowEvent *event) {
    Button1Click();
    QDialog::showEvent(event);
}
