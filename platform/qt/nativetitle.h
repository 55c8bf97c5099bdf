#pragma once
// Qt never hands an empty title to the window system: it puts the
// application's name there instead. This clears the title bar for real.
class QWidget;

// Empties the native title of window if it has been created; does nothing
// where the window system is not X11.
void ClearNativeTitle(QWidget *window);
