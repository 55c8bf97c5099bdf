#include "tablewin/tableactions.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>

#include "platform/qt/clipboardcopy.h"
#include "platform/qt/savefile.h"
#include "tablewin/progressrun.h"
#include "tablewin/tableblock.h"
#include "tablewin/tableexport.h"
#include "tablewin/tform2.h"

namespace {

const QString kFilters = QStringLiteral("CSV-Datei (*.csv);;LaTeX-Datei (*.tex);;PNG-Bild (*.png);;SVG-Grafik (*.svg)");

}  // namespace

TableActions::TableActions(TForm2 *form, TableBlock *block) : QObject(form), form_(form), block_(block) {
    QAction *copy = addAction(QStringLiteral("Tabelle kopieren"), "copyTable");
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    form->addAction(copy);
    connect(copy, &QAction::triggered, this, &TableActions::CopyTable);
    connect(addAction(QStringLiteral("Als LaTeX kopieren"), "copyLatex"), &QAction::triggered, this,
            &TableActions::CopyLatex);
    addSeparator();
    connect(addAction(QStringLiteral("Speichern unter …"), "saveTable"), &QAction::triggered, this,
            &TableActions::SaveAs);
    connect(addAction(QStringLiteral("Drucken …"), "printTable"), &QAction::triggered, this, &TableActions::Print);
    addSeparator();
    colors_ = addAction(QStringLiteral("Farben"), "colors");
    colors_->setCheckable(true);
    classColors_ = addAction(QStringLiteral("Farben nach Konjugiertenklassen"), "classColors");
    classColors_->setCheckable(true);
    auto *choice = new QActionGroup(this);
    choice->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    choice->addAction(colors_);
    choice->addAction(classColors_);
    connect(colors_, &QAction::toggled, this, &TableActions::colorsChosen);
    connect(classColors_, &QAction::toggled, this, &TableActions::colorsChosen);
}

QAction *TableActions::addAction(const QString &text, const char *name) {
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    menu_ << action;
    return action;
}

void TableActions::addSeparator() {
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    menu_ << separator;
}

void TableActions::colorsChosen() {
    block_->SetColorsByClass(classColors_->isChecked());
    block_->SetColors(colors_->isChecked() || classColors_->isChecked());
    if (!settings_) return;
    settings_->setValue(ColorsKey(), colors_->isChecked());
    settings_->setValue(ClassColorsKey(), classColors_->isChecked());
}

void TableActions::SetSettings(QSettings *settings) {
    settings_ = nullptr;  // reading back is no change to write
    if (settings) {
        const bool byClass = settings->value(ClassColorsKey(), false).toBool();
        classColors_->setChecked(byClass);
        colors_->setChecked(!byClass && settings->value(ColorsKey(), false).toBool());
        if (!classColors_->isChecked() && !colors_->isChecked()) colorsChosen();
    }
    settings_ = settings;
}

bool AskBeforePrinting(QWidget *parent, int pages) {
    if (pages <= kPagesWithoutQuestion) return true;
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Operations-Tafel drucken"),
        QStringLiteral("Die Operations-Tafel wird %1 Seiten lang.\nSoll sie wirklich gedruckt werden ?").arg(pages),
        QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    box.setDefaultButton(box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole));
    box.exec();
    return box.clickedButton() == yes;
}

void TableActions::CopyTable() const {
    const zyk::OperationTable *table = block_->Table();
    if (!table) return;
    const std::optional<QString> text =
        RunWithProgress<QString>(form_, QStringLiteral("Die Operations-Tafel wird kopiert …"),
                                 [table](const ExportProgress &progress) { return TableTabText(*table, progress); });
    if (text) CopyToClipboard(*text, QStringLiteral("Tabelle"));
}

void TableActions::CopyLatex() const {
    const zyk::OperationTable *table = block_->Table();
    if (!table) return;
    const QString title = form_->Title();
    const std::optional<QString> text = RunWithProgress<QString>(
        form_, QStringLiteral("Die Operations-Tafel wird kopiert …"),
        [table, title](const ExportProgress &progress) { return TableLatexText(*table, title, progress); });
    if (text) CopyToClipboard(*text, QStringLiteral("Tabelle als LaTeX"));
}

QString TableActions::SaveTo(const QString &path) const {
    const zyk::OperationTable *table = block_->Table();
    if (!table) return QString();
    const QString suffix = FileSuffix(path);
    if (suffix == QLatin1String("csv") || suffix == QLatin1String("tex")) {
        const bool csv = suffix == QLatin1String("csv");
        const QString title = form_->Title();
        const std::optional<QByteArray> bytes = RunWithProgress<QByteArray>(
            form_, QStringLiteral("Die Operations-Tafel wird gespeichert …"),
            [table, title, csv](const ExportProgress &progress) {
                return (csv ? TableCsvText(*table, progress) : TableLatexText(*table, title, progress)).toUtf8();
            });
        if (!bytes)
            return QStringLiteral("Die Datei\n%1\nwurde nicht gespeichert: Das Speichern wurde abgebrochen.")
                .arg(QDir::toNativeSeparators(path));
        return SaveAtomically(path, [&](QIODevice &file) { return file.write(*bytes) == bytes->size(); });
    }
    if (suffix == QLatin1String("png") || suffix == QLatin1String("svg")) {
        BlockPicture picture{table,
                             block_->Top(),
                             block_->Left(),
                             block_->Size(),
                             block_->Colors(),
                             form_->PaintBox1()->font(),
                             form_->palette().color(QPalette::Window),
                             form_->palette().color(QPalette::WindowText),
                             form_->Title(),
                             block_->ColorsByClass()};
        if (suffix == QLatin1String("svg"))
            return SaveAtomically(path, [&](QIODevice &file) { return WriteBlockSvg(file, picture); });
        const QImage image = BlockImage(picture);
        return SaveAtomically(path, [&](QIODevice &file) { return QImageWriter(&file, "png").write(image); });
    }
    return QStringLiteral(
               "Die Datei\n%1\nwurde nicht gespeichert: Eine Operations-Tafel kann nur als .csv, .tex, "
               ".png oder .svg gespeichert werden.")
        .arg(QDir::toNativeSeparators(path));
}

void TableActions::SaveAs() {
    if (!block_->Table()) return;
    const bool ug = block_->Table()->kind == zyk::OperationTable::Kind::UG;
    const QString path = AskSavePath(form_, QStringLiteral("Operations-Tafel speichern unter"),
                                     QDir::home().filePath(ug ? QStringLiteral("Operationstafel-UG.csv")
                                                              : QStringLiteral("Operationstafel-FaG.csv")),
                                     kFilters);
    if (path.isEmpty()) return;
    const QString message = SaveTo(path);
    if (!message.isEmpty()) QMessageBox::warning(form_, QStringLiteral("Zyklomat"), message);
}

void TableActions::Print() {
    const zyk::OperationTable *table = block_->Table();
    if (!table) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(form_->Title());
    QPrintDialog dialog(&printer, form_);
    dialog.setWindowTitle(QStringLiteral("Operations-Tafel drucken"));
    if (dialog.exec() != QDialog::Accepted) return;
    if (!AskBeforePrinting(form_, PrintPageCount(printer, table->order))) return;
    const QString title = form_->Title();
    const bool colors = block_->Colors();
    const bool byClass = block_->ColorsByClass();
    const QFont font = form_->PaintBox1()->font();
    const std::optional<int> pages =
        RunWithProgress<int>(form_, QStringLiteral("Die Operations-Tafel wird gedruckt …"),
                             [&printer, table, title, colors, font, byClass](const ExportProgress &progress) {
                                 return PrintTable(printer, *table, title, colors, font, byClass, progress);
                             });
    if (pages && *pages == 0)
        QMessageBox::warning(form_, QStringLiteral("Zyklomat"),
                             QStringLiteral("Der Drucker konnte nicht angesprochen werden; es wurde nichts gedruckt."));
}

void TableActions::ShowMenu(const QPoint &globalPos) {
    if (!block_->Table()) return;
    // Only a UG table knows the classes of its elements.
    classColors_->setEnabled(!block_->Table()->classes.empty());
    QMenu menu(form_);
    menu.addActions(menu_);
    menu.exec(globalPos);
}
