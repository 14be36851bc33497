/*
 * A small clickable colour swatch widget. The constructors register the hand cursor if needed and
 * fix the size. SetColor repaints only when the colour really changes. paintEvent draws the framed
 * fill, and a left-button release inside the widget runs OnClick through platform::Guard.
 */
#include "chart/editor/ColorSwatch.h"

#include "chart/support/LibraryItems.h"
#include "platform/ExceptionBoundary.h"

#include <QMouseEvent>
#include <QPainter>

namespace chart {

TColorSwatch::TColorSwatch(QWidget* parent) : QWidget(parent)
{
  // The hand cursor is registered only if it is not registered yet, so later swatches reuse it.
  if (!platform::IsCursorRegistered(crTeeHand))
    RegisterTeeHandCursor();
  setCursor(platform::CursorFor(crTeeHand));
  setFixedSize(40, 22);
}

TColorSwatch::TColorSwatch(QWidget* parent, const char* name) : TColorSwatch(parent)
{
  setObjectName(QString::fromLatin1(name));
  setFixedSize(26, 18);
}

void TColorSwatch::SetColor(platform::TColor color)
{
  if (color == color_)
    return;
  color_ = color;
  update();
}

void TColorSwatch::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(platform::ColorToQColor(isEnabled() ? color_ : platform::clGray));
  // The rectangle shrinks by one pixel at the right and bottom so the pen's frame is drawn inside
  // the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TColorSwatch::mouseReleaseEvent(QMouseEvent* event)
{
  QWidget::mouseReleaseEvent(event);
  if (!isEnabled() || event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
    return;
  // OnClick is copied before it runs, so the handler still runs whole even if it reassigns
  // OnClick.
  if (auto handler = OnClick)
    platform::Guard(handler);
}

}  // namespace chart
