#pragma once
// The element list's context menu: copy the list or save it as a file.
#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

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
    // An entry for the element of the line the menu was opened on; disabled
    // on a line without element.
    QAction *AddElementAction(const QString &text, const char *objectName, std::function<void(int32_t element)> run);

private:
    int elementCount() const;

    ElementListView *view_;
};
