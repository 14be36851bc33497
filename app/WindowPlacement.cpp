#include "app/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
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

// The screen holding the point, else the nearest; null when there is none.
const QRect* ScreenFor(QPoint corner, const QList<QRect>& screens)
{
  const QRect* chosen = nullptr;
  double best = std::numeric_limits<double>::max();
  for (const QRect& screen : screens) {
    if (const double d = DistanceToScreen(corner, screen); d < best) {
      best = d;
      chosen = &screen;
    }
  }
  return chosen;
}

// The first coordinate of a span of this length inside [first, first + room): moved in as little as needed,
// at the start when the span is longer than the room.
int KeepSpanInside(int start, int length, int first, int room)
{
  return std::max(first, std::min(start, first + room - length));
}

// The length left for a window's client when its frame takes margin of the room; at least 1.
int ClientRoom(int room, int margin) { return std::max(1, room - margin); }

QList<QRect> AvailableAreas()
{
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    areas << screen->availableGeometry();
  return areas;
}

// The margins of the window's frame as the window system reports them; before it reports them (a window
// manager frames a window after it is shown, and some never tell), room for a title bar and borders.
QMargins FrameMarginsOrRoomForThem(const QWidget& window)
{
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  if (frame != client)
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
  return {8, 40, 8, 8};
}

// Watching a window not shown yet: at its showing, waits for its exposure. Watching its handle: at the
// first exposure, keeps the window on its screen. Then goes.
class ExposureWatch : public QObject {
 public:
  ExposureWatch(QObject& watched, QWidget& window) : QObject(&watched), watched_(watched), window_(&window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (watched != &watched_)
      return false;
    if (event->type() == QEvent::Show && watched == window_.data()) {
      Done();
      KeepOnScreenWhenExposed(*window_);
    } else if (const auto* handle = qobject_cast<QWindow*>(watched);
               handle && event->type() == QEvent::Expose && handle->isExposed()) {
      Done();
      if (window_)
        KeepOnScreen(*window_);
    }
    return false;
  }

 private:
  void Done()
  {
    watched_.removeEventFilter(this);
    deleteLater();
  }

  QObject& watched_;
  QPointer<QWidget> window_;
};

}  // namespace

QPoint PlaceableCorner(int left, int top)
{
  return {std::clamp(left, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), std::clamp(top, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)};
}

QSize PlaceableSize(int width, int height, QSize fallback)
{
  return {width >= kLeastStoredSize.width() ? std::min(width, QWIDGETSIZE_MAX) : fallback.width(),
          height >= kLeastStoredSize.height() ? std::min(height, QWIDGETSIZE_MAX) : fallback.height()};
}

QRect PlaceOnScreens(QPoint corner, QSize size, const QMargins& frame, const QList<QRect>& screens)
{
  const QRect* screen = ScreenFor(corner, screens);
  if (!screen)
    return {corner, size};
  const int horizontal = frame.left() + frame.right();
  const int vertical = frame.top() + frame.bottom();
  const QSize client(std::min(size.width(), ClientRoom(screen->width(), horizontal)),
                     std::min(size.height(), ClientRoom(screen->height(), vertical)));
  return {QPoint(KeepSpanInside(corner.x(), client.width() + horizontal, screen->left(), screen->width()),
                 KeepSpanInside(corner.y(), client.height() + vertical, screen->top(), screen->height())),
          client};
}

void PlaceWindow(QWidget& window, QPoint corner, QSize size)
{
  const QMargins frame = FrameMarginsOrRoomForThem(window);
  const QList<QRect> screens = AvailableAreas();
  const QRect placed = PlaceOnScreens(corner, size, frame, screens);
  if (placed.size() != window.size())
    window.resize(placed.size());
  // A window that cannot be as small as the area asks (its least size) is placed as it came out.
  const QPoint moved = PlaceOnScreens(corner, window.size(), frame, screens).topLeft();
  if (moved != window.pos())
    window.move(moved);
}

void KeepOnScreen(QWidget& window) { PlaceWindow(window, window.pos(), window.size()); }

void KeepOnScreenWhenExposed(QWidget& window)
{
  QWindow* handle = window.windowHandle();
  if (!handle) {
    window.installEventFilter(new ExposureWatch(window, window));
    return;
  }
  if (handle->isExposed()) {
    KeepOnScreen(window);
    return;
  }
  handle->installEventFilter(new ExposureWatch(*handle, window));
}

}  // namespace app
