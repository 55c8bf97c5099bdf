#pragma once
// The window of the subgroup classes in the program: its menu entry, the
// group it follows and the step from a class to task 3.
class LatticeWindow;
class TForm1;

// "Struktur" -> "Untergruppen von G …" (Strg+U); the window is made on first use.
void WireLatticeWindow(TForm1 &form);
// Shows the window as the menu entry does; it computes for the current G
// unless it has done so already.
LatticeWindow *OpenLatticeWindow(TForm1 &form);
// The window once it was opened, else null.
LatticeWindow *FindLatticeWindow(const TForm1 &form);
