#pragma once
// H typed in one small dialog: its degree and its generators in cycle
// notation, one a line (or separated by ";"), commas allowed.
#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;
class QSpinBox;

class SecondGroupDialog : public QDialog {
    Q_OBJECT
public:
    explicit SecondGroupDialog(QWidget *parent = nullptr);

    int Degree() const;
    std::vector<std::string> Generators() const;
    void SetInput(int degree, const QString &generators);

private:
    QSpinBox *degree_;
    QPlainTextEdit *generators_;
};
