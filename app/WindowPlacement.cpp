#include "app/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

// Distance from a point to a rectangle, 0 inside it.
double DistanceToScreen(QPoint point, const QRect& rect)
{
  const double x = point.x();
  const double y = point.y();
  const double dx = std::max({rect.left() - x, 0.0, x - rect.right()});
  const double dy = std::max({rect.top() - y, 0.0, y - rect.bottom()});
  return std::hypot(dx, dy);
}

// The first coordinate of a span of this length inside [first, first + room): moved in as little as needed,
// at the start when the span is longer than the room.
int KeepSpanInside(int start, int length, int first, int room)
{
  return std::max(first, std::min(start, first + room - length));
}

// The window's frame as the window system reports it; before it reports one (a window manager frames a
// window after it is shown, and some never tell), the window with room for a title bar and borders.
QRect FrameOrRoomForIt(const QWidget& window)
{
  const QRect frame = window.frameGeometry();
  if (frame != window.geometry())
    return frame;
  constexpr QMargins kRoomForFrame(8, 40, 8, 8);
  return {window.pos(), window.size().grownBy(kRoomForFrame)};
}

// Waits for a window's first exposure, then keeps the widget on its screen and goes.
class ExposureWatch : public QObject {
 public:
  ExposureWatch(QWindow& handle, QWidget& window) : QObject(&handle), handle_(handle), window_(&window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (watched == &handle_ && event->type() == QEvent::Expose && handle_.isExposed()) {
      if (window_)
        KeepOnScreen(*window_);
      handle_.removeEventFilter(this);
      deleteLater();
    }
    return false;
  }

 private:
  QWindow& handle_;
  QPointer<QWidget> window_;
};

}  // namespace

QPoint PlaceableCorner(int left, int top)
{
  return {std::clamp(left, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), std::clamp(top, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)};
}

QPoint PlaceOnScreens(const QRect& frame, const QList<QRect>& screens)
{
  const QPoint corner = frame.topLeft();
  const QRect* chosen = nullptr;
  double best = std::numeric_limits<double>::max();
  for (const QRect& screen : screens) {
    if (const double d = DistanceToScreen(corner, screen); d < best) {
      best = d;
      chosen = &screen;
    }
  }
  if (!chosen)
    return corner;
  return {KeepSpanInside(corner.x(), frame.width(), chosen->left(), chosen->width()),
          KeepSpanInside(corner.y(), frame.height(), chosen->top(), chosen->height())};
}

QPoint PlaceOnScreens(const QRect& frame)
{
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    areas << screen->availableGeometry();
  return PlaceOnScreens(frame, areas);
}

void KeepOnScreen(QWidget& window)
{
  const QRect frame = FrameOrRoomForIt(window);
  if (const QPoint placed = PlaceOnScreens(frame); placed != frame.topLeft())
    window.move(placed);
}

void KeepOnScreenWhenExposed(QWidget& window)
{
  QWindow* handle = window.windowHandle();
  if (!handle)
    return;
  if (handle->isExposed()) {
    KeepOnScreen(window);
    return;
  }
  handle->installEventFilter(new ExposureWatch(*handle, window));
}

}  // namespace app
