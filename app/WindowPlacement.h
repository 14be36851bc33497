#pragma once
// Where a window that remembers its place opens: wholly on a screen's available area. Every stored
// place (the main window's corner, the plot windows' bounds) and every later keeping on screen goes
// through the one rule of PlaceOnScreens.

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace app {

// A stored top-left corner brought within the range a window's geometry can hold (that of a widget's
// size), so that its right and bottom edges stay integers however far off the settings place it.
QPoint PlaceableCorner(int left, int top);

// The least size a stored window size is taken at: a narrower or lower window has no room for its
// work (a plot window no plot area).
inline constexpr QSize kLeastStoredSize(200, 150);

// A stored size brought within the range a widget's size can hold; a width or height below the least
// stored size's (0 and less too) takes the fallback's.
QSize PlaceableSize(int width, int height, QSize fallback);

// The rule: a window of this client size inside a frame of these margins, its frame's top-left corner
// stored at corner, goes onto the screen holding the corner (the nearest screen when none does). Its size
// is cut to what the screen's area holds with the frame, then the corner moves as little as needed for the
// whole frame to lie on that screen. Returns the frame's corner and the client size; as given when no
// screen is known.
QRect PlaceOnScreens(QPoint corner, QSize size, const QMargins& frame, const QList<QRect>& screens);

// Gives a top-level window the place stored for it, brought onto the available areas of the application's
// screens by the rule; while the window system has not told the frame, room is kept for a title bar and
// borders.
void PlaceWindow(QWidget& window, QPoint corner, QSize size);

// Brings a top-level window onto its screen by the rule, from where it is.
void KeepOnScreen(QWidget& window);

// Brings a top-level window onto its screen again at its first exposure, when the window system has framed
// it and the frame's size is known; a window not shown yet is watched until it is.
void KeepOnScreenWhenExposed(QWidget& window);

}  // namespace app
