#pragma once
// PaintBox1: draws the page of the element list that the scroll bar selects,
// names the element under the mouse, and offers its actions() on a right click.
#include <QStringList>
#include <QWidget>

#include "group/elementlist.h"

class QScrollBar;

class ElementListView : public QWidget {
    Q_OBJECT
public:
    ElementListView(QScrollBar *scrollBar, QWidget *parent);
    ~ElementListView() override;
    QScrollBar *ScrollBar() const { return scrollBar_; }

    // Replaces the list and shows it from line 0; from now on it is painted.
    void Fill(zyk::ElementList list);
    const zyk::ElementList &List() const { return list_; }
    // The pitch of the painted lines.
    int LineHeight() const;
    // n: the lines whose text stands wholly inside the box; paging, the
    // clamp and the scroll bar's page step all count these.
    int LinesPerPage() const;
    // The lines of the page at the scroll bar's position, as painted
    // (n + 1 of them, the last one cut off or below the box).
    QStringList PageLines() const;
    // How many lines of the current page are drawn in full; 0 before the first fill.
    int FullLines() const;
    // Every line of the list, as painted.
    QStringList Lines() const;
    QString LineText(int index) const;
    // The index in Lines() of line d of the page, and of the line at height y; -1 if none.
    int PageLineIndex(int d) const;
    int LineAt(int y) const;
    // Tooltip of line index of the whole list, of line d of the page; "" for a line without element.
    QString ToolTipOfLine(int index) const;
    QString ToolTipOfPageLine(int d) const;
    // The element of the line the context menu was last opened on; 0 if none.
    int32_t MenuElement() const { return menuElement_; }
    // The element shown marked (a node chosen in a picture), 0 for none.
    int Marked() const { return marked_; }

public slots:
    // Marks element (0: none) and scrolls its line into the page.
    void markElement(int element);

signals:
    // A left click on an element's line.
    void elementChosen(int element);

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int textHeight() const;
    int topLine() const;
    void updatePageStep();

    QScrollBar *scrollBar_;
    zyk::ElementList list_;
    bool bound_ = false;  // no paint handler until the first fill
    int32_t menuElement_ = 0;
    int listCount_ = -1;  // the last line's index; none before the first fill
    // The position the user chose; a range that shrinks for a moment while
    // the box and its font change together must not lose it.
    int chosenTop_ = 0;
    bool adjusting_ = false;
    QMetaObject::Connection focusWatch_;
    int marked_ = 0;
};
