#pragma once
// The operation-table window: paints the table of UG or of G/UG, whichever
// TableKind names, at most 25 x 25 cells.
#include <QDialog>
#include <vector>

#include "group/workspace.h"

class QLineEdit;
class QPushButton;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(const zyk::Workspace &ws, QWidget *parent = nullptr);

    QString Title() const;
    QString Edit1Text() const;
    std::vector<std::vector<int32_t>> Cells() const;
    QPushButton *Button1() const { return Button1_; }
    // Title line and, above order 18, the enlarged size.
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class TablePaintBox;
    QSize wantedSize() const;
    // Moved or resized away from the enlarged size (and, for UG, the top edge 10).
    bool offRules() const;

    const zyk::Workspace &ws_;
    QLineEdit *Edit1_;
    QPushButton *Button1_;
    TablePaintBox *PaintBox1_;
    QWidget *StatusBar1_;  // two thin strips along the bottom edge
    QWidget *StatusBar2_;
};
