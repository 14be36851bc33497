#include "chart/editor/ColorSwatch.h"

#include "chart/support/LibraryItems.h"
#include "platform/ExceptionBoundary.h"

#include <QMouseEvent>
#include <QPainter>

namespace chart {

TColorSwatch::TColorSwatch(QWidget* parent) : QWidget(parent)
{
  if (!platform::IsCursorRegistered(crTeeHand))
    RegisterTeeHandCursor();
  setCursor(platform::CursorFor(crTeeHand));
  setFixedSize(40, 22);
}

void TColorSwatch::SetColor(platform::TColor color)
{
  color_ = color;
  update();
}

void TColorSwatch::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(platform::ColorToQColor(color_));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TColorSwatch::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton || !OnClick)
    return;
  platform::Guard([this] { OnClick(); });
}

}  // namespace chart
