#pragma once
// What a widget shows on the screen, and a picture checked against it: its opaque pixels as they
// are, its clear ones showing the ground beneath.

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace chart::testing {

// The part of the screen the widget covers, in the widget's coordinates.
inline QImage ShownArea(QWidget& widget)
{
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QWidget& top = *widget.window();
  const QImage shot = top.windowHandle()->screen()->grabWindow(top.winId()).toImage();
  return shot.copy(QRect(widget.mapTo(&top, QPoint(0, 0)), widget.size())).convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the picture placed at origin the screen does not show: an opaque one in another
// colour, or a clear one in another colour than ground. Partly clear pixels are not counted.
inline int PictureMisses(const QImage& screen, const QImage& picture, QPoint origin, QRgb ground)
{
  int misses = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      const int alpha = qAlpha(pixel);
      if (alpha != 0 && alpha != 255) continue;
      const QRgb wanted = (alpha == 255 ? pixel : ground) & 0xFFFFFF;
      const QPoint at = origin + QPoint(x, y);
      misses += !screen.valid(at) || (screen.pixel(at) & 0xFFFFFF) != wanted;
    }
  return misses;
}

}  // namespace chart::testing
