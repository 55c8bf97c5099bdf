#pragma once
// The element list's additions: a tooltip per line and a context menu that
// copies the list or saves it as a file.
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "platform/elementdetail.h"

class QAction;
class ElementListView;

class ElementListMenu : public QObject {
    Q_OBJECT
public:
    explicit ElementListMenu(ElementListView *view);

    void SetDetails(std::vector<zyk::ElementDetail> details) { details_ = std::move(details); }

    // Tooltip of line index of the whole list, of line d of the page; "" for a line without element.
    QString ToolTipOfLine(int index) const;
    QString ToolTipOfPageLine(int d) const;
    // The element lines as shown, one per line.
    QString CopyText() const;
    void Copy() const;
    // .txt: the lines as shown; .csv: number, order and cycle text. "" when
    // saved, else the German message, and the file is then left as it was.
    QString SaveTo(const QString &path) const;
    // Asks for a file name, saves, and shows a failure.
    void SaveAs();
    QList<QAction *> MenuActions() const { return menu_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int elementCount() const;

    ElementListView *view_;
    std::vector<zyk::ElementDetail> details_;
    QList<QAction *> menu_;
};
