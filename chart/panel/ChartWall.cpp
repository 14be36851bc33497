/*
 * Keeps one wall's look and asks the parent chart to redraw when a setter changes a value or when
 * the brush or pen fires the callback handed to it here, each of which calls Repaint.
 */
#include "chart/panel/ChartWall.h"

#include "chart/model/ParentChart.h"
#include "platform/ChangeTo.h"

namespace chart {

TChartWall::TChartWall(TParentChart* chart, platform::TColor defaultColor)
    : chart_(chart),
      defaultColor_(defaultColor),
      color_(defaultColor),
      brush_([this] { Repaint(); }),
      pen_([this] { Repaint(); })
{
  // The brush starts solid; a chart may restyle it afterwards, as TCustomChart does for its back
  // wall.
  brush_.SetStyle(platform::TBrushStyle::bsSolid);
}

void TChartWall::Repaint() const
{
  // A wall built without a chart never asks for a redraw.
  if (chart_ != nullptr)
    chart_->Invalidate();
}

void TChartWall::SetColor(platform::TColor color) { if (platform::ChangeTo(color_, color)) Repaint(); }

void TChartWall::SetDark3D(bool on) { if (platform::ChangeTo(dark3D_, on)) Repaint(); }

void TChartWall::SetSize(int pixels) { if (platform::ChangeTo(size_, pixels)) Repaint(); }

bool TChartWall::ShouldDarken() const
{
  return brush_.Style() != platform::TBrushStyle::bsClear && !brush_.HasBitmap() && dark3D_;
}

void TChartWall::Assign(const TChartWall& other)
{
  // Fields are copied directly, not through the setters, so copying does not itself call Repaint.
  brush_.Assign(other.brush_);
  color_ = other.color_;
  dark3D_ = other.dark3D_;
  pen_.Assign(other.pen_);
  size_ = other.size_;
}

}  // namespace chart
