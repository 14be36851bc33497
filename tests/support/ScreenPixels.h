#pragma once
// What a plot window shows on the screen, read back as pixels: the control's picture and counts of
// the pixels of a colour or of a hue in it.

#include "platform/Color.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace testing_support {

// The pixels of the control as the screen shows them once pending paints have run.
inline QImage OnScreen(QWidget& control)
{
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
  QWidget& top = *control.window();
  const QPixmap shown = top.windowHandle()->screen()->grabWindow(top.winId());
  const QPoint at = control.mapTo(&top, QPoint(0, 0));
  return shown.toImage().copy(QRect(at, control.size())).convertToFormat(QImage::Format_RGB32);
}

// Pixels of one colour (a TColor) within the area.
inline int CountColour(const QImage& image, const QRect& area, platform::TColor color)
{
  const QRgb wanted = qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      n += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
  return n;
}

inline int CountColour(const QImage& image, platform::TColor color)
{
  return CountColour(image, image.rect(), color);
}

// Pixels of a hue (not grey, white or black): a surface's cells, as the walls, axes and the
// background gradient of a chart are all grey shades.
inline int TintedPixels(const QImage& image)
{
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
      const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
      n += hi - lo > 24;
    }
  return n;
}

}  // namespace testing_support
