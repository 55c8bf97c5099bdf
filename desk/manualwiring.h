#pragma once
// "Hilfe → Handbuch …": the guide to the menus and windows, made on first use.
#include <QObject>
#include <QPointer>

class ManualWindow;
class TForm1;

class ManualWiring : public QObject {
public:
    explicit ManualWiring(TForm1 &form);

    // Shows the guide (or raises it), at the main window's zoom.
    ManualWindow *Open();
    // The guide once it was opened, else null.
    ManualWindow *Window() const;

private:
    TForm1 &form_;
    QPointer<ManualWindow> window_;
};
