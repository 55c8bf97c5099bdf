#pragma once
// The window "Struktur von G" at the main window: the menu entry, the
// element list's "Zentralisator von …", and following G and UG.
#include <QObject>
#include <QPointer>
#include <cstdint>

#include "values/optable.h"

namespace zyk {
struct BaseGroup;
}

class StructureWindow;
class TForm1;

class StructureWiring : public QObject {
public:
    // Adds the entries to form's menus.
    explicit StructureWiring(TForm1 &form);

    // Opens the window beside the main window (or raises it) with G and UG.
    StructureWindow *Open();
    // Opens it and shows C_G(element).
    void ShowCentraliser(int32_t element);
    // The window if it was ever opened, else null.
    StructureWindow *Window() const;

private:
    TForm1 &form_;
    QPointer<StructureWindow> window_;
};

// A UG table of G learns the class of each element, for "Farben nach
// Konjugiertenklassen".
void AddClassNumbers(zyk::OperationTable &table, const zyk::BaseGroup &G);
