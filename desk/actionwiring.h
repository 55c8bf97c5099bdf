#pragma once
// The window "Bahnen und Zählen" at the main window: the menu entry,
// following G and UG, and taking a stabiliser as UG or an induced action as
// the new G.
#include <QObject>
#include <QPointer>

class ActionWindow;
class TForm1;

class ActionWiring : public QObject {
public:
    // Adds the entry to form's menu "Struktur".
    explicit ActionWiring(TForm1 &form);

    // Opens the window beside the main window (or raises it) with G and UG.
    ActionWindow *Open();
    // The window if it was ever opened, else null.
    ActionWindow *Window() const;

private:
    TForm1 &form_;
    QPointer<ActionWindow> window_;
};
