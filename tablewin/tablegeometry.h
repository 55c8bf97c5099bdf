#pragma once
// Where the cells of an operation table stand, the same in the window, in a
// picture of the block and on paper. Block rows and columns count from 1;
// row and column 0 are the margin above and left of them.
#include <QPoint>
#include <QRect>
#include <QSize>

struct TableGeometry {
    static constexpr int kColumn = 32;  // pitch of the columns
    static constexpr int kRow = 26;     // pitch of the rows
    static constexpr int kTop = 10;     // the numbers stand this far below their row's line

    // The number's top-left corner in block cell (i, j).
    static QPoint CellCorner(int i, int j) { return QPoint(kColumn * j, kTop + kRow * i); }
    // The square around the number that a colour fills.
    static QRect CellRect(int i, int j) { return QRect(kColumn * j - 4, kRow * i + 4, kColumn, kRow); }
    // A picture of size x size cells, the margins included.
    static QSize PictureSize(int size) { return QSize(kColumn * (size + 1), kRow * (size + 1) + 14); }
    // Room for n x n cells whose widest number is widest pixels wide, in a
    // font lineHeight pixels high.
    static QSize CellsExtent(int n, int widest, int lineHeight) {
        return QSize(kColumn * n + widest + 8, kTop + kRow * n + lineHeight + 8);
    }
    // Whole rows and columns within a height and a width.
    static int RowsWithin(double height) { return static_cast<int>(height / kRow); }
    static int ColumnsWithin(double width) { return static_cast<int>(width / kColumn); }
};
