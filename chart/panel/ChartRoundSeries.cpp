// The chart while round series are on it: no axes, walls or frame, no clipping, zoom or panning;
// what it showed before the first one came is given back once the last one has gone.
#include "chart/canvas/View3DOptions.h"
#include "chart/panel/CustomChart.h"

namespace chart {

void TCustomChart::BeginRoundSeries()
{
  if (!beforeRoundSeries_) {
    const TView3DOptions& view = View3DOptions();
    beforeRoundSeries_ = TBeforeRoundSeries{AxisVisible(),
                                            View3DWalls(),
                                            ClipPoints(),
                                            Frame().Visible(),
                                            backWall_->Brush().Style(),
                                            AllowZoom(),
                                            AllowPanning(),
                                            view.Orthogonal(),
                                            view.Rotation(),
                                            view.Elevation(),
                                            view.Perspective(),
                                            view.Tilt()};
  }
  SetClipPoints(false);
  SetAxisVisible(false);
  SetView3DWalls(false);
  Frame().SetVisible(false);
  backWall_->Brush().SetStyle(platform::TBrushStyle::bsClear);
  SetAllowZoom(false);
  SetAllowPanning(TPanningMode::pmNone);
}

void TCustomChart::EndRoundSeries()
{
  if (!beforeRoundSeries_) return;
  const TBeforeRoundSeries before = *beforeRoundSeries_;
  beforeRoundSeries_.reset();
  SetClipPoints(before.ClipPoints);
  SetAxisVisible(before.AxisVisible);
  SetView3DWalls(before.View3DWalls);
  Frame().SetVisible(before.FrameVisible);
  backWall_->Brush().SetStyle(before.BackWallBrush);
  SetAllowZoom(before.AllowZoom);
  SetAllowPanning(before.AllowPanning);
  TView3DOptions& view = View3DOptions();
  view.SetOrthogonal(before.Orthogonal);
  view.SetRotation(before.Rotation);
  view.SetElevation(before.Elevation);
  view.SetPerspective(before.Perspective);
  view.SetTilt(before.Tilt);
}

}  // namespace chart
