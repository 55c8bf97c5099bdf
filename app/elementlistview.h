#pragma once
// PaintBox1: draws the page of the element list that the scroll bar selects.
#include <QStringList>
#include <QWidget>

class QScrollBar;

class ElementListView : public QWidget {
    Q_OBJECT
public:
    ElementListView(QScrollBar *scrollBar, QWidget *parent);

    // Replaces the list and shows it from line 0; from now on it is painted.
    void Fill(QStringList lines);
    int LineHeight() const;
    int LinesPerPage() const;
    // The lines of the page at the scroll bar's position, as painted.
    QStringList PageLines() const;
    const QStringList &Lines() const { return lines_; }
    // The index in Lines() of line d of the page, and of the line at height y; -1 if none.
    int PageLineIndex(int d) const;
    int LineAt(int y) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int topLine() const;
    void updatePageStep();

    QScrollBar *scrollBar_;
    QStringList lines_;
    bool bound_ = false;  // no paint handler until the first fill
    int listCount_ = 0;
};
