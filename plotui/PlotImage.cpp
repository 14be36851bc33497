/*
 * Sends each mouse event on the plot picture to the attached graph first, then to the base
 * control. A left press followed by a left release inside the control becomes OnClick, and a
 * double click becomes OnDblClick.
 */
#include "plotui/PlotImage.h"

#include "plot/graph/Graph.h"

#include <algorithm>

namespace plotui {

platform::TPoint TPlotImage::ClientToScreen(platform::TPoint p) const
{
  const QPoint at = mapToGlobal(QPoint(p.X, p.Y));
  return {at.x(), at.y()};
}

void TPlotImage::NewPicture()
{
  // The size is at least 1 by 1, so a collapsed widget still gets a picture.
  Picture.SetSize(std::max(width(), 1), std::max(height(), 1));
}

void TPlotImage::MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y)
{
  leftDown_ = button == platform::mbLeft;
  if (Graph)
    Graph->MouseDown(button, shift, x, y);
  TPictureControl::MouseDown(button, shift, x, y);
}

void TPlotImage::MouseMove(platform::TShiftState shift, int x, int y)
{
  if (Graph)
    Graph->MouseMove(shift, x, y);
  TPictureControl::MouseMove(shift, x, y);
}

void TPlotImage::MouseUp(platform::TMouseButton button, platform::TShiftState shift, int x, int y)
{
  if (Graph)
    Graph->MouseUp(button, shift, x, y);
  TPictureControl::MouseUp(button, shift, x, y);
  // A press released outside the control's rectangle gives no click, and neither does a right
  // release after a left press.
  const bool click = leftDown_ && button == platform::mbLeft && rect().contains(x, y);
  leftDown_ = false;
  if (click && OnClick)
    OnClick();
}

void TPlotImage::DblClick()
{
  if (OnDblClick)
    OnDblClick();
}

}  // namespace plotui
