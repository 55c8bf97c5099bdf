#pragma once
// What the table window's context menu offers: copy the table as a grid or
// as LaTeX, save it, print it, and colour its cells.
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "values/optable.h"

class JobControl;
class QAction;
class QPrinter;
class QSettings;
class QWidget;
class TableBlock;
class TForm2;

// A print longer than this many pages is asked about first.
inline constexpr int kPagesWithoutQuestion = 20;
// Says how many pages it will be and asks, beyond kPagesWithoutQuestion; true to print.
bool AskBeforePrinting(QWidget *parent, int pages);

class TableActions : public QObject {
    Q_OBJECT
public:
    TableActions(TForm2 *form, TableBlock *block);

    // Where the colour choice is kept between runs; read now and written at
    // every change. Without it the choice lasts as long as the window.
    void SetSettings(QSettings *settings);
    static QString ColorsKey() { return QStringLiteral("Operationstafel/Farben"); }
    static QString ClassColorsKey() { return QStringLiteral("Operationstafel/FarbenNachKlassen"); }

    // The context menu's entries in order, separators included.
    QList<QAction *> MenuActions() const { return menu_; }
    QAction *ColorsAction() const { return colors_; }
    QAction *ClassColorsAction() const { return classColors_; }

    // Each of these works on the table shown when it was asked for, in a job
    // of its own with a bar and "Abbrechen" when it lasts; the window may
    // show another table or close meanwhile.
    void CopyTable();
    void CopyLatex();
    // Saves by the file's extension (.csv, .tex, .png, .svg); saved() tells
    // how it went. A file is written whole or not at all.
    void Save(const QString &path);
    // Asks for a file name, saves, and shows a failure.
    void SaveAs();
    // Asks for the printer and, above 20 pages, whether to go on; then PrintTo.
    void Print();
    // Prints the table shown now on printer; into a file only when every
    // page is done, so a cancelled print leaves nothing behind.
    void PrintTo(std::shared_ptr<QPrinter> printer);
    // Copies, saves and prints still running.
    int Running() const;

signals:
    // message: "" when the file was written, else the German reason (the
    // file was then left as it was).
    void saved(const QString &path, const QString &message);
    // pages printed; 0: the printer failed; -1: cancelled, nothing is left.
    void printed(int pages);

public:
    // The context menu at a screen point, while there is a table.
    void ShowMenu(const QPoint &globalPos);

private:
    QAction *addAction(const QString &text, const char *name);
    void addSeparator();

    template <class Result>
    void run(const QString &label, std::function<std::optional<Result>(const zyk::OperationTable &, JobControl &)> work,
             std::function<void(Result)> done, std::function<void()> stopped);

    TForm2 *form_;
    TableBlock *block_;
    QSettings *settings_ = nullptr;
    QList<QAction *> menu_;
    QAction *colors_ = nullptr;
    QAction *classColors_ = nullptr;  // excludes colors_; both may be off
    void colorsChosen();
};
