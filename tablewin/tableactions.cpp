/*
 * Fills the context menu of the operation table's window and carries out what its entries ask for.
 * Copying, saving and printing go through run, which takes the shown table as a shared pointer and
 * gives it to a job of its own, so another table in the window does not disturb work already
 * begun. Title, font, colours and position are read from the window before the job starts and
 * captured by value. Results come back through callbacks, which fill the clipboard or emit saved
 * and printed. The two colour entries act on the block at once and are stored only while settings
 * are present.
 */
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
#include <QTemporaryFile>
#include <filesystem>
#include <memory>

#include "platform/qt/clipboardcopy.h"
#include "platform/qt/jobprogress.h"
#include "platform/qt/savefile.h"
#include "platform/qt/windowjob.h"
#include "tablewin/tableblock.h"
#include "tablewin/tableexport.h"
#include "tablewin/tform2.h"

namespace {

// Save picks the writer from the file's extension, so a pattern added here also needs a branch
// there; otherwise Save answers with its failure text.
const QString kFilters = QStringLiteral("CSV-Datei (*.csv);;LaTeX-Datei (*.tex);;PNG-Bild (*.png);;SVG-Grafik (*.svg)");

}  // namespace

TableActions::TableActions(TForm2 *form, TableBlock *block) : QObject(form), form_(form), block_(block) {
    // addAction only puts an entry into the menu list. This one is also added to the form below,
    // because a window shortcut needs an action that belongs to a widget; otherwise the copy key
    // would work only through the menu.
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
    // Going from one colour entry to the other toggles both, so colorsChosen runs for each of
    // them. It reads both check marks afresh, so the last call leaves the block with the final
    // choice.
    auto *choice = new QActionGroup(this);
    choice->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    choice->addAction(colors_);
    choice->addAction(classColors_);
    connect(colors_, &QAction::toggled, this, &TableActions::colorsChosen);
    connect(classColors_, &QAction::toggled, this, &TableActions::colorsChosen);
}

// Appending to menu_ makes the order of calls in the constructor the order of the menu. The object
// name is how an entry can be found with findChild.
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
    // The kind of colouring goes first because SetColorsByClass repaints only while colours are
    // on. Going from no colours to class colours then repaints once, in SetColors; the other way
    // round it would repaint twice.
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
        // If both keys are stored as true, the colours by class win, since the group allows only
        // one check mark.
        colors_->setChecked(!byClass && settings->value(ColorsKey(), false).toBool());
        // setChecked emits toggled only on a real change. When both entries end unchecked there
        // may have been no signal, so the block is brought into line by hand.
        if (!classColors_->isChecked() && !colors_->isChecked()) colorsChosen();
    }
    settings_ = settings;
}

bool AskBeforePrinting(QWidget *parent, int pages) {
    // A print of exactly 20 pages starts without a question; 21 pages ask.
    if (pages <= kPagesWithoutQuestion) return true;
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Operations-Tafel drucken"),
        QStringLiteral("Die Operations-Tafel wird %1 Seiten lang.\nSoll sie wirklich gedruckt werden ?").arg(pages),
        QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    // "Nein" is the default, so a hasty Enter starts no long print. Only a click on "Ja" gives
    // true; closing the box counts as no.
    box.setDefaultButton(box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole));
    box.exec();
    return box.clickedButton() == yes;
}

// One job per request: a copy does not cancel a save still running.
template <class Result>
void TableActions::run(const QString &label,
                       std::function<std::optional<Result>(const zyk::OperationTable &, JobControl &)> work,
                       std::function<void(Result)> done, std::function<void()> stopped) {
    // This pointer keeps the table alive for the job. Without a table neither done nor stopped is
    // called, so a caller that owes an answer has to check first, as Save does.
    std::shared_ptr<const zyk::OperationTable> table = block_->Table();
    if (!table) return;
    // The job becomes a child of this object, which is where Running looks for it. Both callbacks
    // are set before Request, so that no answer can arrive without a receiver.
    auto *job = new WindowJob<zyk::OperationTable, Result>(form_, std::move(work), this);
    ShowJobProgress(*job, form_, QStringLiteral("Zyklomat"), label);
    job->OnAnswer([job, done](auto answer) {
        done(std::move(answer.result));
        // The job is still inside the callback it has called, so it may only be deleted later,
        // from the event loop.
        job->deleteLater();
    });
    job->OnStop([job, stopped] {
        // The copies pass an empty function here, and calling that would throw.
        if (stopped) stopped();
        job->deleteLater();
    });
    job->Request(std::move(table));
}

int TableActions::Running() const {
    int running = 0;
    // A finished job stays a child until the event loop deletes it, so the jobs are asked for
    // their state and not merely counted.
    for (const JobBase *job : findChildren<JobBase *>(Qt::FindDirectChildrenOnly)) running += job->Running() ? 1 : 0;
    return running;
}

namespace {}  // namespace

void TableActions::CopyTable() {
    run<QString>(
        QStringLiteral("Die Operations-Tafel wird kopiert …"),
        [](const zyk::OperationTable &table, JobControl &control) -> std::optional<QString> {
            QString text = TableTabText(table, control.Progress());
            // Giving up here keeps a cancelled text away from the clipboard, which then holds what
            // it held before.
            if (control.Canceled()) return std::nullopt;
            return text;
        },
        [](QString text) { CopyToClipboard(text, QStringLiteral("Tabelle")); }, {});
}

void TableActions::CopyLatex() {
    // The title is read now because the worker must not touch the window.
    const QString title = form_->Title();
    run<QString>(
        QStringLiteral("Die Operations-Tafel wird kopiert …"),
        [title](const zyk::OperationTable &table, JobControl &control) -> std::optional<QString> {
            QString text = TableLatexText(table, title, control.Progress());
            if (control.Canceled()) return std::nullopt;
            return text;
        },
        [](QString text) { CopyToClipboard(text, QStringLiteral("Tabelle als LaTeX")); }, {});
}

void TableActions::Save(const QString &path) {
    const QString suffix = FileSuffix(path);
    // Captures the path by value, since a copy of this function goes into the stop callback and
    // outlives the call of Save.
    const auto failed = [path](const QString &why) {
        return QStringLiteral("Die Datei\n%1\nwurde nicht gespeichert: %2").arg(QDir::toNativeSeparators(path), why);
    };
    if (!block_->Table()) {
        emit saved(path, QString());
        return;
    }
    // An unknown extension is refused before any job exists, so saved is emitted before Save
    // returns.
    if (suffix != QLatin1String("csv") && suffix != QLatin1String("tex") && suffix != QLatin1String("png") &&
        suffix != QLatin1String("svg")) {
        emit saved(path, failed(QStringLiteral("Eine Operations-Tafel kann nur als .csv, .tex, .png oder .svg "
                                               "gespeichert werden.")));
        return;
    }
    // The picture is of the block as the window paints it now.
    BlockPicture picture{nullptr,
                         block_->Top(),
                         block_->Left(),
                         block_->Size(),
                         block_->Colors(),
                         form_->PaintBox1()->font(),
                         form_->palette().color(QPalette::Window),
                         form_->palette().color(QPalette::WindowText),
                         form_->Title(),
                         block_->ColorsByClass()};
    const QString title = form_->Title();
    // The file is written by the worker, through a temporary file that
    // replaces it only when complete; a cancel leaves it as it was.
    run<QString>(
        QStringLiteral("Die Operations-Tafel wird gespeichert …"),
        [path, suffix, title, picture, table = block_->Table()](const zyk::OperationTable &,
                                                                JobControl &control) -> std::optional<QString> {
            if (suffix == QLatin1String("png") || suffix == QLatin1String("svg")) {
                // The captured picture is const inside this function and was built without a
                // table, so the table is set in a copy.
                BlockPicture p = picture;
                p.table = table;
                if (suffix == QLatin1String("svg"))
                    return SaveAtomically(path, [&](QIODevice &file) { return WriteBlockSvg(file, p); });
                // The picture is drawn in full before SaveAtomically is called, which leaves only
                // the encoding to the write step.
                const QImage image = BlockImage(p);
                return SaveAtomically(path, [&](QIODevice &file) { return QImageWriter(&file, "png").write(image); });
            }
            const bool csv = suffix == QLatin1String("csv");
            const QByteArray bytes =
                (csv ? TableCsvText(*table, control.Progress()) : TableLatexText(*table, title, control.Progress()))
                    .toUtf8();
            if (control.Canceled()) return std::nullopt;
            // Cancelling is asked about once more just before the write. A short write counts as a
            // failure too: 900 of 1000 bytes give false.
            return SaveAtomically(
                path, [&](QIODevice &file) { return !control.Canceled() && file.write(bytes) == bytes.size(); });
        },
        [this, path](QString message) { emit saved(path, message); },
        [this, path, failed] { emit saved(path, failed(QStringLiteral("Das Speichern wurde abgebrochen."))); });
}

void TableActions::SaveAs() {
    if (!block_->Table()) return;
    const bool ug = block_->Table()->kind == zyk::OperationTable::Kind::UG;
    const QString path = AskSavePath(form_, QStringLiteral("Operations-Tafel speichern unter"),
                                     QDir::home().filePath(ug ? QStringLiteral("Operationstafel-UG.csv")
                                                              : QStringLiteral("Operationstafel-FaG.csv")),
                                     kFilters);
    if (path.isEmpty()) return;
    // Only this request's answer shows a message.
    auto *once = new QObject(this);
    // Connected before Save, because Save may answer before it returns, for example for a name
    // ending in .txt. Deleting the helper object ends the connection; answers for other paths
    // leave it waiting.
    connect(this, &TableActions::saved, once, [this, path, once](const QString &where, const QString &message) {
        if (where != path) return;
        once->deleteLater();
        if (!message.isEmpty()) QMessageBox::warning(form_, QStringLiteral("Zyklomat"), message);
    });
    Save(path);
}

namespace {

// A print into a file goes to a temporary file beside it, which takes the
// file's name only when every page is done: a cancelled or failed print
// leaves no file behind and an existing one as it was.
struct PrintInto {
    // Both names stay empty when the print goes to a printer and not into a file.
    QString target;
    QString temporary;
};

// Made by the worker that prints, so that a print cancelled before it began
// has made nothing.
std::optional<PrintInto> printIntoTemporary(QPrinter &printer) {
    const QString target = printer.outputFileName();
    if (target.isEmpty()) return PrintInto{};
    // The temporary file lies in the target's own folder, so the later rename stays on one file
    // system and need not copy.
    QTemporaryFile file(target + QStringLiteral(".XXXXXX"));
    // The file has to outlive this object, since the printer writes to it by name. From here on
    // putInPlace is responsible for renaming or removing it.
    file.setAutoRemove(false);
    if (!file.open()) return std::nullopt;
    PrintInto into{target, file.fileName()};
    // Closed before printing, so that only the printer has the file open while it writes.
    file.close();
    printer.setOutputFileName(into.temporary);
    return into;
}

// What the print's worker hands back when it could not make its temporary file.
constexpr int kUnwritableFolder = -2;

bool putInPlace(const PrintInto &into, bool complete) {
    // Without a temporary file there is nothing to move, and the outcome is that of the print
    // alone.
    if (into.temporary.isEmpty()) return complete;
    std::error_code error;
    if (complete)
        std::filesystem::rename(QFile::encodeName(into.temporary).toStdString(),
                                QFile::encodeName(into.target).toStdString(), error);
    // Also reached when the rename failed, so the temporary file does not stay beside the target.
    if (!complete || error) QFile::remove(into.temporary);
    return complete && !error;
}

}  // namespace

void TableActions::Print() {
    const std::shared_ptr<const zyk::OperationTable> table = block_->Table();
    if (!table) return;
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(form_->Title());
    QPrintDialog dialog(printer.get(), form_);
    dialog.setWindowTitle(QStringLiteral("Operations-Tafel drucken"));
    if (dialog.exec() != QDialog::Accepted) return;
    // Counted after the dialog, because the paper and orientation chosen there decide how many
    // pages the table takes.
    if (!AskBeforePrinting(form_, PrintPageCount(*printer, table->order))) return;
    PrintTo(std::move(printer));
}

void TableActions::PrintTo(std::shared_ptr<QPrinter> printer) {
    if (!block_->Table()) return;
    // Read before the job starts: printIntoTemporary gives the printer the temporary name, while
    // the message below has to show the name the user chose.
    const QString target = printer->outputFileName();
    const QString title = form_->Title();
    const bool colors = block_->Colors();
    const bool byClass = block_->ColorsByClass();
    const QFont font = form_->PaintBox1()->font();
    run<int>(
        QStringLiteral("Die Operations-Tafel wird gedruckt …"),
        [printer, title, colors, font, byClass](const zyk::OperationTable &t,
                                                JobControl &control) -> std::optional<int> {
            if (control.Canceled()) return std::nullopt;
            const std::optional<PrintInto> into = printIntoTemporary(*printer);
            if (!into) return kUnwritableFolder;
            // The count stands only if the file also got its name. With 3 pages printed and a
            // failed rename the worker returns 0, while a count of 0 or less is passed on as it
            // is.
            const int pages = PrintTable(*printer, t, title, colors, font, byClass, control.Progress());
            // The worker ends the print itself: nobody may wait for it.
            if (!putInPlace(*into, pages > 0 && !control.Canceled())) return pages > 0 ? 0 : pages;
            return pages;
        },
        [this, target](int pages) {
            if (pages == kUnwritableFolder) {
                QMessageBox::warning(form_, QStringLiteral("Zyklomat"),
                                     QStringLiteral("In den Ordner der Datei\n%1\nkann nicht geschrieben werden; es "
                                                    "wurde nichts gedruckt.")
                                         .arg(QDir::toNativeSeparators(target)));
                return;
            }
            // The message box blocks, so printed is emitted only after the user has closed it.
            if (pages == 0)
                QMessageBox::warning(
                    form_, QStringLiteral("Zyklomat"),
                    QStringLiteral("Der Drucker konnte nicht angesprochen werden; es wurde nichts gedruckt."));
            emit printed(pages);
        },
        [this] { emit printed(-1); });
}

void TableActions::ShowMenu(const QPoint &globalPos) {
    if (!block_->Table()) return;
    // Only a UG table knows the classes of its elements.
    classColors_->setEnabled(!block_->Table()->classes.empty());
    QMenu menu(form_);
    // The menu does not own the entries. They belong to this object and remain when the menu goes
    // out of scope.
    menu.addActions(menu_);
    menu.exec(globalPos);
}
