#pragma once
// "Hilfe → Handbuch …": the guide in its own window beside the main window.
class ManualWindow;
class TForm1;

// Adds the entry to "Hilfe" (before "Über Zyklomat").
void WireManual(TForm1 &form);
// Opens (or raises) the guide of form, made at the first call; it follows
// the window's zoom.
ManualWindow *OpenManual(TForm1 &form);
// The guide of form; null before it was first opened.
ManualWindow *FindManual(const TForm1 &form);
