#pragma once
// The window "Struktur von G" at the main window: the menu entry, the
// element list's "Zentralisator von …", and following G and UG.
#include <cstdint>

#include "values/optable.h"

namespace zyk {
struct BaseGroup;
}

class StructureWindow;
class TForm1;

// Adds the entries; once, from the main window's constructor.
void WireStructureWindow(TForm1 &form);
// Opens the window beside form (or raises it) with form's G and UG.
StructureWindow *OpenStructureWindow(TForm1 &form);
// Opens it and shows C_G(element).
void ShowCentraliser(TForm1 &form, int32_t element);
// A UG table of G learns the class of each element, for "Farben nach
// Konjugiertenklassen".
void AddClassNumbers(zyk::OperationTable &table, const zyk::BaseGroup &G);
// The window if it was ever opened, else null.
StructureWindow *FindStructureWindow(const TForm1 &form);
