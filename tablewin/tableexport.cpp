/*
 * Turns an operation table into separated or LaTeX text, a picture, or printed pages. The text
 * functions build one string row by row, while picture and print hand lists of row and column
 * numbers to PaintCells and take their measures from TableGeometry. Printing first works out how
 * many cells fit the paper, splits the table by that, then draws page after page. Text and print
 * ask goOn before each row or page; a stop leaves partial text behind, or aborts the print.
 */
#include "tablewin/tableexport.h"

#include <QIODevice>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QSvgGenerator>
#include <algorithm>

#include "tablewin/tableblock.h"
#include "tablewin/tablegeometry.h"

namespace {

// Asked once per row: cheap next to the row, often enough to stop at once.
bool goOn(const zyk::Progress &progress, int32_t done, int32_t total) {
    progress.Tell(done, total);
    return !progress.Stopped();
}

// The last row ends in a newline too, and no separator follows a row's last cell. Order 0 gives an
// empty text.
QString grid(const zyk::OperationTable &t, QChar separator, const zyk::Progress &progress) {
    QString text;
    for (int32_t i = 1; i <= t.order; ++i) {
        // Passes the rows already finished, so order 3 tells 0, 1 and 2, never 3 of 3. A stop here
        // keeps whole rows only.
        if (!goOn(progress, i - 1, t.order)) return text;
        for (int32_t j = 1; j <= t.order; ++j) {
            if (j > 1) text += separator;
            text += QString::number(t(i, j));
        }
        text += QLatin1Char('\n');
    }
    return text;
}

// Both ends count. With last below first the list is empty, which the single page of a 1 x 1 table
// (2..1) relies on.
std::vector<int32_t> range(int32_t first, int32_t last) {
    std::vector<int32_t> out;
    for (int32_t k = first; k <= last; ++k) out.push_back(k);
    return out;
}

QSize blockSize(int32_t size) { return TableGeometry::PictureSize(size); }

void paintBlock(QPainter &painter, const BlockPicture &p) {
    // Must come before the cells, which it would cover. It reaches the margins as well, since a
    // new QImage holds undefined pixels until they are painted.
    painter.fillRect(QRect(QPoint(0, 0), blockSize(p.size)), p.background);
    painter.setFont(p.font);
    painter.setPen(p.text);
    // Near the end of the table a block can hold fewer rows than its size.
    PaintCells(painter, *p.table, range(p.top, std::min(p.top + p.size - 1, p.table->order)),
               range(p.left, std::min(p.left + p.size - 1, p.table->order)), p.colors, p.byClass);
}

}  // namespace

QString TableTabText(const zyk::OperationTable &table, const zyk::Progress &progress) {
    return grid(table, QLatin1Char('\t'), progress);
}
QString TableCsvText(const zyk::OperationTable &table, const zyk::Progress &progress) {
    return grid(table, QLatin1Char(';'), progress);
}

QString TableLatexText(const zyk::OperationTable &t, const QString &title, const zyk::Progress &progress) {
    QString text = QStringLiteral("% ") + title + QLatin1Char('\n');
    // The head column's own c stands in the format below, so this holds the others: order 3 gives
    // c|cc, order 1 just c. The max keeps order 0 from asking for a negative length.
    const QString rest(std::max(t.order - 1, 0), QLatin1Char('c'));
    text += QStringLiteral("\\begin{tabular}{c%1%2}\n").arg(t.order > 1 ? QStringLiteral("|") : QString(), rest);
    for (int32_t i = 1; i <= t.order; ++i) {
        if (!goOn(progress, i - 1, t.order)) return text;
        QStringList cells;
        for (int32_t j = 1; j <= t.order; ++j) cells << QString::number(t(i, j));
        text += cells.join(QStringLiteral(" & ")) + QStringLiteral(" \\\\");
        if (i == 1 && t.order > 1) text += QStringLiteral(" \\hline");
        text += QLatin1Char('\n');
    }
    return text + QStringLiteral("\\end{tabular}\n");
}

QImage BlockImage(const BlockPicture &picture) {
    QImage image(blockSize(picture.size), QImage::Format_RGB32);
    QPainter painter(&image);
    paintBlock(painter, picture);
    return image;
}

bool WriteBlockSvg(QIODevice &device, const BlockPicture &picture) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(blockSize(picture.size));
    // With the view box equal to the size, one painter unit is one picture pixel, as in
    // BlockImage. These settings have to be made before begin.
    svg.setViewBox(QRect(QPoint(0, 0), blockSize(picture.size)));
    svg.setTitle(picture.title);
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    paintBlock(painter, picture);
    return painter.end();
}

std::vector<PrintPage> SplitIntoPages(int32_t order, int32_t rowsPerPage, int32_t columnsPerPage) {
    // The heads take one row and one column of every page.
    const int32_t rows = std::max(rowsPerPage - 1, 1), columns = std::max(columnsPerPage - 1, 1);
    std::vector<PrintPage> pages;
    // The default page has empty ranges (2..1), so only the heads are printed: for order 1, its
    // single cell.
    if (order <= 1) return {PrintPage{}};
    // Order 30 with 26 rows and 21 columns a page steps by 25 and 20: rows 2..26 and 27..30,
    // columns 2..21 and 22..30, four pages. Steps of at least 1 let the loops end even on tiny
    // paper.
    for (int32_t r = 2; r <= order; r += rows)
        for (int32_t c = 2; c <= order; c += columns)
            pages.push_back({r, std::min(r + rows - 1, order), c, std::min(c + columns - 1, order)});
    return pages;
}

namespace {

// The page in screen pixels (96 per inch), so that it looks like the window.
struct PrintLayout {
    double scale = 1;
    double width = 0, height = 0;
    int32_t rowsPerPage = 1, columnsPerPage = 1;
    static constexpr int kTitleHeight = 30, kFooterHeight = 24;

    explicit PrintLayout(const QPrinter &printer) {
        // At 300 dpi this is 3.125 device pixels to one layout pixel.
        scale = printer.resolution() / 96.0;
        const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
        width = paper.width() / scale;
        height = paper.height() / scale;
        rowsPerPage = TableGeometry::RowsWithin(height - kTitleHeight - kFooterHeight);
        columnsPerPage = TableGeometry::ColumnsWithin(width);
    }
};

}  // namespace

// Uses the same layout and split as PrintTable, so both agree as long as the printer's page and
// resolution stay unchanged.
int PrintPageCount(const QPrinter &printer, int32_t order) {
    const PrintLayout layout(printer);
    return static_cast<int>(SplitIntoPages(order, layout.rowsPerPage, layout.columnsPerPage).size());
}

int PrintTable(QPrinter &printer, const zyk::OperationTable &table, const QString &title, bool colors,
               const QFont &font, bool byClass, const zyk::Progress &progress) {
    const PrintLayout layout(printer);
    const std::vector<PrintPage> pages = SplitIntoPages(table.order, layout.rowsPerPage, layout.columnsPerPage);
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    painter.scale(layout.scale, layout.scale);
    const double width = layout.width, height = layout.height;
    const int titleHeight = PrintLayout::kTitleHeight, footerHeight = PrintLayout::kFooterHeight;

    QFont titleFont = font;
    // A pixel size grows with the painter's scale; a point size would already follow the printer's
    // resolution and be enlarged twice.
    titleFont.setPixelSize(13);
    const int total = static_cast<int>(pages.size());
    for (size_t k = 0; k < pages.size(); ++k) {
        if (!goOn(progress, static_cast<int>(k), total)) {
            // Has to precede end, which would otherwise finish the job normally.
            printer.abort();
            painter.end();
            return -1;
        }
        // begin has already opened the first page.
        if (k > 0) printer.newPage();
        const PrintPage &page = pages[k];
        std::vector<int32_t> rows = range(page.firstRow, page.lastRow),
                             columns = range(page.firstColumn, page.lastColumn);
        // Page ranges start at 2 or later, so the head never appears twice: 27..30 becomes 1,
        // 27..30.
        rows.insert(rows.begin(), 1);
        columns.insert(columns.begin(), 1);

        painter.setPen(Qt::black);
        painter.setFont(titleFont);
        painter.drawText(QRectF(0, 0, width, titleHeight), Qt::AlignLeft | Qt::AlignTop, title);
        painter.setFont(font);
        painter.drawText(QRectF(0, height - footerHeight, width, footerHeight), Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Seite %1 von %2").arg(k + 1).arg(pages.size()));

        // Block cell (1, 1)'s square goes to the left edge, under the title.
        painter.save();
        const QRect firstSquare = TableGeometry::CellRect(1, 1);
        // The square starts at (28, 30), so with a title height of 30 this shifts by (-28, 0).
        painter.translate(-firstSquare.left(), titleHeight - firstSquare.top());
        PaintCells(painter, table, rows, columns, colors, byClass);
        if (rows.size() > 1 || columns.size() > 1) {
            const QRect first = TableGeometry::CellRect(1, 1),
                        lastCell =
                            TableGeometry::CellRect(static_cast<int>(rows.size()), static_cast<int>(columns.size()));
            painter.setPen(QPen(Qt::black, 1));
            // QRect's bottom and right lie one pixel inside the edge, hence the + 1: the rules run
            // at y = 56 and x = 60. Drawn after the cells, they are not covered by colours.
            painter.drawLine(first.left(), first.bottom() + 1, lastCell.right() + 1, first.bottom() + 1);
            painter.drawLine(first.right() + 1, first.top(), first.right() + 1, lastCell.bottom() + 1);
        }
        // Drops the shift, so that the next page's title and footer start from the paper's corner
        // again.
        painter.restore();
    }
    return painter.end() ? total : 0;
}
