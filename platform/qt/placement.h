#pragma once
// Window positions are given for the outer frame, title bar included, as
// a window manager draws it; Qt's move() can only place the client area
// until the frame is known.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

class QWidget;

// Shows-to-be or shown window: its frame's top left corner goes to
// topLeft (kept so that the title bar stays on the screen), now where the
// frame is known, else as soon as the window manager has framed it.
void PlaceFrame(QWidget *window, QPoint topLeft);

// topLeft moved the least so that a frame of frameSize lies inside
// available, or at least its top left corner does.
QPoint KeptOnScreen(QPoint topLeft, QSize frameSize, const QRect &available);

// The frame as the window system has it now; the client area while the
// window manager has not framed the window.
QRect FrameGeometry(const QWidget *window);
// Puts the frame's top left corner at topLeft, the size unchanged.
void MoveFrame(QWidget *window, QPoint topLeft);
// What the frame adds to the client size; a guess while it is not known.
QSize FrameExtra(const QWidget *window);

// A new window right of anchor if there is room, else at the screen's right
// edge; on a small or strongly scaled screen it gives up size, not reach.
void PlaceBeside(const QWidget *anchor, QWidget *window);

// A feature window of the main window: its own frame with every button,
// never modal, and kept above its owner. The X11 window managers keep only
// dialogs and tool windows above their owner (WM_TRANSIENT_FOR), not plain
// windows, so it is a dialog in type only.
inline constexpr Qt::WindowFlags kFeatureWindow = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                  Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
