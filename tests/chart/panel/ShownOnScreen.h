#pragma once
// What a control shows on the screen once its pending paints are done.

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace chart::testing {

inline QImage Shown(QWidget& control)
{
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
  control.repaint();
  const QPixmap shown = control.windowHandle()->screen()->grabWindow(control.winId());
  return shown.toImage().copy(QRect(QPoint(0, 0), control.size())).convertToFormat(QImage::Format_RGB32);
}

}  // namespace chart::testing
