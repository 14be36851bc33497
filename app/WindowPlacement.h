#pragma once
// Keeping a window wholly on a screen.

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

namespace app {

// A stored top-left corner brought within the range a window's geometry can hold (that of a widget's
// size), so that its right and bottom edges stay integers however far off the settings place it.
QPoint PlaceableCorner(int left, int top);

// The top-left corner for a window of this frame rectangle: on the screen holding its top-left corner (the
// nearest screen when none does), moved as little as needed for the whole frame to lie on that screen. A
// frame wider or taller than the screen starts at the screen's left or top edge.
QPoint PlaceOnScreens(const QRect& frame, const QList<QRect>& screens);

// The same over the available areas of the screens the application has.
QPoint PlaceOnScreens(const QRect& frame);

// Moves a top-level window so that its frame lies on its screen; while the window system has not told the
// frame, room is kept for a title bar and borders.
void KeepOnScreen(QWidget& window);

// Moves a shown top-level window onto its screen again at its first exposure, when the window system has
// framed it and the frame's size is known.
void KeepOnScreenWhenExposed(QWidget& window);

}  // namespace app
