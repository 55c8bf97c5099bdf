#pragma once
// What the table window's context menu offers: copy the table as a grid or
// as LaTeX, save it, print it, and colour its cells.
#include <QList>
#include <QObject>
#include <QString>

class QAction;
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

    void CopyTable() const;
    void CopyLatex() const;
    // Saves by the file's extension (.csv, .tex, .png, .svg); "" when done,
    // else the German message, and the file is then left as it was.
    QString SaveTo(const QString &path) const;
    // Asks for a file name, saves, and shows a failure.
    void SaveAs();
    void Print();
    // The context menu at a screen point, while there is a table.
    void ShowMenu(const QPoint &globalPos);

private:
    QAction *addAction(const QString &text, const char *name);
    void addSeparator();

    TForm2 *form_;
    TableBlock *block_;
    QSettings *settings_ = nullptr;
    QList<QAction *> menu_;
    QAction *colors_ = nullptr;
    QAction *classColors_ = nullptr;  // excludes colors_; both may be off
    void colorsChosen();
};
