/*
 * Collects a degree and raw generator texts for a caller to read back. Only the degree's range is
 * enforced here: OK closes the dialog whatever the text holds, so parsing the cycles is left to
 * the caller.
 */
#include "mapswin/seconddialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

#include "group/workspace.h"

SecondGroupDialog::SecondGroupDialog(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Zweite Gruppe H eingeben"));
    degree_ = new QSpinBox;
    degree_->setObjectName(QStringLiteral("degree"));
    degree_->setRange(1, zyk::kMaxDegree);
    degree_->setValue(3);
    generators_ = new QPlainTextEdit;
    generators_->setObjectName(QStringLiteral("generators"));
    generators_->setPlaceholderText(QStringLiteral("(1 2 3)\n(1 2)"));
    // Tab moves on to the buttons instead of typing a tab character.
    generators_->setTabChangesFocus(true);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Grad:"), degree_);
    form->addRow(QStringLiteral("Erzeugende (eine je Zeile):"), generators_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Adding the form and buttons to this layout makes the dialog their parent, so it deletes
    // them.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

int SecondGroupDialog::Degree() const { return degree_->value(); }

std::vector<std::string> SecondGroupDialog::Generators() const {
    std::vector<std::string> gens;
    const QStringList parts =
        generators_->toPlainText().split(QRegularExpression(QStringLiteral("[;\\n]")), Qt::SkipEmptyParts);
    // SkipEmptyParts keeps parts made of blanks alone, hence the second test: "(1 2 3); ;(1 2)"
    // yields "(1 2 3)" and "(1 2)".
    for (const QString &part : parts)
        if (!part.trimmed().isEmpty()) gens.push_back(part.trimmed().toStdString());
    return gens;
}

// The spin box clamps a degree outside 1..kMaxDegree; the old text is replaced.
void SecondGroupDialog::SetInput(int degree, const QString &generators) {
    degree_->setValue(degree);
    generators_->setPlainText(generators);
}
