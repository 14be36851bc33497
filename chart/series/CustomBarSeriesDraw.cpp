// One bar in each of the seven styles, flat and in 3-D, for either orientation: a point is named by
// where it lies across the bar and along the value axis, and the orientation turns that into X and Y.
#include "chart/canvas/ChartPen.h"
#include "chart/canvas/TeeCanvas3D.h"
#include "chart/model/SeriesChart.h"
#include "chart/series/CustomBarSeries.h"

#include <algorithm>
#include <array>

namespace chart {

using platform::TPoint;

// Each corner is named as (across the bar, along the value axis), and the at lambda turns that
// into X and Y. It swaps the pair for horizontal bars, so every style below is written once for
// both orientations. Across the bar, the breadth runs from BarStartPixel to BarStartPixel plus
// BarWidth.
void TCustomBarSeries::DrawBar(int valueIndex, int startPos, int endPos)
{
  TSeriesChart* chart = ParentChart();
  TTeeCanvas3D& canvas = chart->Canvas();
  const TColor color = BarColor();
  PrepareBarCanvas(color);
  const bool horizontal = BarsHorizontal();
  const auto at = [horizontal](int across, int along) {
    return horizontal ? TPoint{along, across} : TPoint{across, along};
  };
  const int low = BarStartPixel(valueIndex);
  const int high = low + BarWidth();
  // The sum is taken in long long so two large pixels cannot overflow. For example, low 10 and
  // high 31 give mid 20.
  const int mid = int((static_cast<long long>(low) + high) / 2);
  const int width = high - low;
  // A pyramid stands on the bottom of a vertical bar and on the left of a horizontal one.
  const int base = horizontal ? startPos : endPos;
  const int tip = horizontal ? endPos : startPos;
  // The corners are opposite: first pairs the bar's start with startPos and last pairs its far
  // edge with endPos, so either may be the larger coordinate.
  const TPoint first = at(low, startPos);
  const TPoint last = at(high, endPos);
  const bool is3D = chart->View3D();
  const int front = DepthStart, back = DepthEnd;
  const TBarStyle style = PointBarStyle(valueIndex);
  switch (style) {
  case TBarStyle::bsRectangle:
  case TBarStyle::bsCilinder:
    // In flat drawing a cylinder looks like a plain rectangle, so both styles share one branch.
    if (!is3D)
      DrawBarRectangle(first.X, first.Y, last.X, last.Y);
    else if (style == TBarStyle::bsRectangle)
      canvas.Box3D(first.X, last.X, first.Y, last.Y, front, back, Dark3D());
    else
      canvas.Cylinder3D(!horizontal, first.X, first.Y, last.X, last.Y, front, back, Dark3D());
    break;
  case TBarStyle::bsPyramid:
    if (is3D)
      canvas.Pyramid3D(!horizontal, first.X, first.Y, last.X, last.Y, front, back, Dark3D());
    else
      canvas.DrawPolygon(std::array<TPoint, 3>{at(low, base), at(mid, tip), at(high, base)});
    break;
  case TBarStyle::bsInvPyramid:
    if (is3D) {
      // In 3-D the inverted pyramid swaps the value ends, so Pyramid3D narrows toward startPos
      // instead of endPos.
      const TPoint from = at(low, endPos), to = at(high, startPos);
      canvas.Pyramid3D(!horizontal, from.X, from.Y, to.X, to.Y, front, back, Dark3D());
    } else {
      // In the flat inverted pyramid the two base corners sit on tip and the apex lies on base at
      // mid.
      canvas.DrawPolygon(std::array<TPoint, 3>{at(low, tip), at(mid, base), at(high, tip)});
    }
    break;
  case TBarStyle::bsEllipse:
    if (is3D)
      canvas.Ellipse3D(first.X, first.Y, last.X, last.Y, DepthMiddle);
    else
      canvas.DrawEllipse(first.X, first.Y, last.X, last.Y);
    break;
  case TBarStyle::bsArrow:
    // The arrow runs along the bar's middle from base to tip and takes the bar width and half of
    // it; it is drawn this way both flat and in 3-D.
    canvas.Arrow3D(true, at(mid, base), at(mid, tip), width, width / 2, DepthMiddle);
    break;
  case TBarStyle::bsRectGradient: {
    const TGradientDirection direction =
        horizontal ? TGradientDirection::gdLeftRight : TGradientDirection::gdBottomTop;
    if (!is3D) {
      // The gradient runs from white to the bar colour. The outline is drawn afterwards with a
      // clear brush so it does not paint over the fill.
      canvas.GradientFill({first.X, first.Y, last.X, last.Y}, platform::clWhite, color, direction);
      if (BarPen().Visible()) {
        canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
        canvas.DrawRectangle(first.X, first.Y, last.X, last.Y);
      }
      break;
    }
    canvas.Box3D(first.X, last.X, first.Y, last.Y, front, back, Dark3D());
    // A non-orthogonal 3-D bar keeps only the box. The two front corners are converted to screen
    // points only when the view is orthogonal.
    if (!canvas.IsOrthogonal()) break;
    const TPoint a = canvas.ChartToScreen(first.X, first.Y, front);
    const TPoint b = canvas.ChartToScreen(last.X, last.Y, front);
    // The fill is inset by the pen width so the box's border stays visible. For example, with a
    // 2-pixel pen the rectangle shrinks by 2 on every side.
    const int pen = BarPen().Visible() ? BarPen().Width() : 0;
    canvas.GradientFill({a.X + pen, a.Y + pen, b.X - pen, b.Y - pen}, platform::clWhite, color, direction);
    break;
  }
  }
}

// Each margin is raised to the total and never lowered. For example, 3 side-by-side series with
// 20-pixel bars need 60 pixels, or 30 when SideMargins is off.
void TCustomBarSeries::WidenForSideSeries(int& before, int& after) const
{
  int total = NumSideSeries() * BarWidth();
  if (!SideMargins()) total /= 2;
  before = std::max(before, total);
  after = std::max(after, total);
}

}  // namespace chart
