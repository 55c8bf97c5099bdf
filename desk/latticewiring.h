#pragma once
// The window of the subgroup classes in the program: its menu entry, the
// group it follows and the step from a class to task 3.
#include <QObject>
#include <QPointer>

class LatticeWindow;
class TForm1;

class LatticeWiring : public QObject {
public:
    // "Struktur" -> "Untergruppen von G …" (Strg+U); the window is made on first use.
    explicit LatticeWiring(TForm1 &form);

    // Shows the window as the menu entry does; it computes for the current G
    // unless it has done so already.
    LatticeWindow *Open();
    // The window once it was opened, else null.
    LatticeWindow *Window() const;

private:
    TForm1 &form_;
    QPointer<LatticeWindow> window_;
};
