#pragma once
// The element list's context menu: copy the list or save it as a file.
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class ElementListView;

class ElementListMenu : public QObject {
    Q_OBJECT
public:
    explicit ElementListMenu(ElementListView *view);

    // The element lines as shown, one per line.
    QString CopyText() const;
    void Copy() const;
    // .txt: the lines as shown; .csv: number, order and cycle text. "" when
    // saved, else the German message, and the file is then left as it was.
    QString SaveTo(const QString &path) const;
    // Asks for a file name, saves, and shows a failure.
    void SaveAs();

private:
    int elementCount() const;

    ElementListView *view_;
};
