#pragma once
// An operation table taken out of the window: as text for the clipboard,
// a spreadsheet or LaTeX, as a picture of the block as painted, on paper.
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "values/optable.h"
#include "values/progress.h"

class QIODevice;
class QPrinter;

// A long export tells its progress how far it is (done of total steps, rows
// or pages) and asks it whether to stop; what a stopped export made so far
// is of no use.

// Rows on lines, cells separated by tabs: pastes into a spreadsheet as a grid.
QString TableTabText(const zyk::OperationTable &table, const zyk::Progress &progress = {});
// The same grid with ";" between the cells.
QString TableCsvText(const zyk::OperationTable &table, const zyk::Progress &progress = {});
// A tabular whose first row and column, the heads, are set off by rules.
QString TableLatexText(const zyk::OperationTable &table, const QString &title, const zyk::Progress &progress = {});

// What a picture shows: table rows and columns from top and left, size x size
// cells at the window's places, on the window's background.
struct BlockPicture {
    std::shared_ptr<const zyk::OperationTable> table;
    int32_t top = 1;
    int32_t left = 1;
    int32_t size = 0;
    bool colors = false;
    QFont font;
    QColor background;
    QColor text;
    QString title;
    bool byClass = false;
};
QImage BlockImage(const BlockPicture &picture);
bool WriteBlockSvg(QIODevice &device, const BlockPicture &picture);

// One printed page: the head row and column and the table rows
// firstRow..lastRow and columns firstColumn..lastColumn (ranges within 2..order).
struct PrintPage {
    int32_t firstRow = 2;
    int32_t lastRow = 1;
    int32_t firstColumn = 2;
    int32_t lastColumn = 1;
};
// Pages across, then down; a page holds rowsPerPage rows and columnsPerPage
// columns with the heads counted.
std::vector<PrintPage> SplitIntoPages(int32_t order, int32_t rowsPerPage, int32_t columnsPerPage);
// How many pages the whole table takes on printer's paper.
int PrintPageCount(const QPrinter &printer, int32_t order);
// Prints the whole table; the number of pages, 0 if the printer could not be
// started, -1 when progress stopped it (the print is then aborted).
int PrintTable(QPrinter &printer, const zyk::OperationTable &table, const QString &title, bool colors,
               const QFont &font, bool byClass = false, const zyk::Progress &progress = {});
