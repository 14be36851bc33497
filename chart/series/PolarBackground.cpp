// What a polar series draws behind its points: the outer ring, radial lines and angle labels,
// radius rings and the radius scales.
#include "chart/canvas/TeeCanvas3D.h"
#include "chart/model/ChartAxis.h"
#include "chart/model/SeriesChart.h"
#include "chart/series/CustomPolarSeries.h"
#include "platform/CanvasRecord.h"
#include "platform/CanvasRounding.h"

#include <cmath>
#include <numbers>

namespace chart {

namespace {

// Converts degrees to the radians that PolarToPixel takes.
constexpr double kDegree = std::numbers::pi / 180;
// Finer angle steps would draw more lines than pixels round any ring.
constexpr double kSmallestAngleStep = 0.1;

// Runs action for 360, 360 - step, ... down to 0; the steps are counted, not summed, so no
// angle drifts, and a step dividing 360 gives exact multiples of itself.
template <class F>
void ForEachAngleDown(double step, F action)
{
  // The small tolerance keeps a quotient that lands just under a whole number from losing a step:
  // step 30 gives count 12, so the loop below makes 13 calls.
  const long long count = static_cast<long long>(std::floor(360 / step + 1e-9));
  // Tests whether count steps reach exactly 360. Step 25 gives count 14 and 350, so it does not
  // divide, and the angles run 360, 335, ... down to 10 without reaching 0.
  const bool divides = std::fabs(count * step - 360) <= 1e-9 * 360;
  for (long long k = 0; k <= count; ++k) {
    // For a dividing step the first angle is exactly 360 and the rest are (count - k) * step. Step
    // 30 gives 360, 330, ..., 30, 0.
    if (divides)
      action(k == 0 ? 360.0 : double(count - k) * step);
    else
      action(360 - double(k) * step);
  }
}

}  // namespace

void TCustomPolarSeries::DoBeforeDrawValues()
{
  TCircledSeries::DoBeforeDrawValues();
  // With no parent chart there is no canvas, so only the base class's step runs.
  if (ParentChart() == nullptr) return;
  DrawBackground();
}

void TCustomPolarSeries::DrawBackground()
{
  TTeeCanvas3D& canvas = ParentChart()->Canvas();
  // A back colour left at clDefault gives a clear brush, so the outer ring is only outlined. Any
  // other colour fills it with EffectiveBackColor.
  if (CircleBackColor() == platform::clDefault) {
    canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
  } else {
    canvas.Brush().SetStyle(platform::TBrushStyle::bsSolid);
    canvas.Brush().SetColor(EffectiveBackColor());
  }
  canvas.ApplyChartPen(*circlePen_);
  // The outer ring takes the full half bounds and is drawn first, so the lines, rings and scales
  // that follow lie over its fill.
  DrawRing(BoundsWidth() / 2, BoundsHeight() / 2, DepthEnd);
  DrawRadialLines();
  DrawRadiusRings();
  DrawRadiusScales();
}

void TCustomPolarSeries::PrepareGridPen(const TChartPen& gridPen)
{
  TTeeCanvas3D& canvas = ParentChart()->Canvas();
  // The clear brush also makes DrawRing only outline the radius rings, because it fills sectors
  // only when the brush is not clear.
  canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
  canvas.SetBackgroundMode(platform::TBkMode::bmTransparent);
  canvas.ApplyChartPen(gridPen);
  ParentChart()->CheckPenWidth(canvas.Pen());
  // A grid pen left at clDefault draws in 0x808080.
  if (gridPen.Color() == platform::clDefault) canvas.Pen().SetColor(0x808080);
}

void TCustomPolarSeries::DrawRing(int halfWidth, int halfHeight, int z)
{
  TTeeCanvas3D& canvas = ParentChart()->Canvas();
  // Zero sides draws a true ellipse. Any other count draws a polygon with that many corners, the
  // first at angle 0.
  if (sideCount_ == 0) {
    canvas.Ellipse3D(CenterX() - halfWidth, CenterY() - halfHeight, CenterX() + halfWidth, CenterY() + halfHeight, z);
    return;
  }
  const double step = 2 * std::numbers::pi / sideCount_;
  const bool filled = canvas.Brush().Style() != platform::TBrushStyle::bsClear;
  // The loop runs k from 0 to sideCount_, so the last corner repeats angle 2π and closes the
  // polygon. The k = 0 pass draws a zero-length edge.
  platform::TPoint previous = PolarToPixel(0, halfWidth, halfHeight);
  canvas.MoveToPoint3D(previous.X, previous.Y, z);
  for (int k = 0; k <= sideCount_; ++k) {
    const platform::TPoint p = PolarToPixel(k * step, halfWidth, halfHeight);
    if (filled) {
      FillSector(previous, p, z);
      // Moving back to previous makes each edge start at the prior corner, whatever position
      // FillSector left behind.
      canvas.MoveToPoint3D(previous.X, previous.Y, z);
    }
    canvas.LineToPoint3D(p.X, p.Y, z);
    previous = p;
  }
}

void TCustomPolarSeries::DrawRadialLines()
{
  const TChartAxis* axis = ResolvedHorizAxis();
  if (axis == nullptr) return;
  const bool grid = axis->Grid().Visible();
  // Nothing is drawn unless the horizontal axis grid is visible or circle labels are on.
  if (!grid && !circleLabels_) return;
  // Clamping the step also keeps zero or negative steps out of ForEachAngleDown, which divides 360
  // by it. A step of 0 becomes 0.1, giving 3601 angles.
  const double step = std::max(AngleStep(), kSmallestAngleStep);
  PrepareGridPen(axis->Grid());
  TTeeCanvas3D& canvas = ParentChart()->Canvas();
  ForEachAngleDown(step, [&](double a) {
    if (circleLabels_) DrawAngleLabel(a);
    if (!grid) return;
    // Each radial line runs from the centre to the full radius at that angle.
    const platform::TPoint p = PolarToPixel(a * kDegree, RadiusX(), RadiusY());
    canvas.Line3D(CenterX(), CenterY(), p.X, p.Y, DepthEnd);
  });
}

void TCustomPolarSeries::DrawAngleLabel(double degrees)
{
  TTeeCanvas3D& canvas = ParentChart()->Canvas();
  canvas.AssignFont(*circleLabelsFont_);
  double a = degrees;
  // 360 is folded to 0 so that its text and placement match angle 0.
  if (a >= 360) a -= 360;
  double position = a;
  // Rotated labels are nudged 2 degrees ahead on the right half (a ≤ 90 or a ≥ 270) and 3 degrees
  // back elsewhere.
  if (circleLabelsRotated_) position = (a <= 90 || a >= 270) ? a + 2 : a - 3;
  platform::TPoint anchor = PolarToPixel(position * kDegree, RadiusX() + 2, RadiusY() + 2);
  const QString text = GetCircleLabel(a);
  // s is the label's screen angle after the series rotation, wrapped by at most one subtraction of
  // 360.
  double s = a + RotationAngle();
  if (s >= 360) s -= 360;
  if (circleLabelsRotated_) {
    unsigned align = platform::TA_LEFT;
    // Labels on the left half are turned a further 180 degrees and right-aligned so they read
    // upright and end at the anchor. For example, s = 120 becomes 300 with TA_RIGHT.
    if (s > 90 && s < 270) {
      align = platform::TA_RIGHT;
      s += 180;
    }
    canvas.SetTextAlignment(align | platform::TA_TOP);
    canvas.RotatedText3D(anchor.X, anchor.Y, DepthEnd, text, platform::SafeRound(s));
    return;
  }
  const int height = canvas.FontHeight();
  // Unrotated labels on the upper half (0 < s < 180) are lifted a full font height above the
  // anchor. Labels at exactly 0 or 180 are lifted half a height so they are centred.
  if (s > 0 && s < 180)
    anchor.Y -= height;
  else if (s == 0 || s == 180)
    anchor.Y -= height / 2;
  unsigned align = platform::TA_LEFT;
  if (s == 90 || s == 270)
    align = platform::TA_CENTER;
  else if (s > 90 && s < 270)
    align = platform::TA_RIGHT;
  // At exactly 0 or 180 the text is pushed outward by half the width of a "0".
  const int halfZero = canvas.TextWidthOf(QStringLiteral("0")) / 2;
  if (s == 0) anchor.X += halfZero;
  if (s == 180) anchor.X -= halfZero;
  canvas.SetTextAlignment(align | platform::TA_TOP);
  canvas.WriteText3D(anchor.X, anchor.Y, DepthEnd, text);
}

void TCustomPolarSeries::DrawRadiusRings()
{
  TChartAxis* axis = ResolvedVertAxis();
  if (axis == nullptr || !axis->Grid().Visible()) return;
  const double step = axis->CalcIncrement();
  // Written as !(step > 0) so that NaN is rejected along with zero and negative increments.
  if (!(step > 0)) return;
  const double minimum = axis->RangeMin();
  const double maximum = axis->RangeMax();
  const double range = maximum - minimum;
  double v = maximum / step;
  // No rings are drawn when max / step does not fit an int or the range spans 10000 steps or more.
  // This bounds the loops below and also rejects NaN.
  if (!(std::fabs(v) < 2147483647.0) || !(std::fabs(range / step) < 10000)) return;
  PrepareGridPen(axis->Grid());
  // With RoundFirstLabel set, the start is a whole multiple of the step: max 95 and step 20 give
  // trunc(4.75) * 20 = 80. Otherwise the start is the maximum itself.
  v = axis->RoundFirstLabel() ? std::trunc(v) * step : maximum;
  auto ring = [&](double value) {
    if (range == 0) return;
    // The ring radius is proportional to the value's share of the range. With min 0 and max 100,
    // the value 80 draws a ring at 0.8 of each radius.
    const double t = (value - minimum) / range;
    DrawRing(platform::SafeRound(t * RadiusX()), platform::SafeRound(t * RadiusY()), DepthEnd);
  };
  // With labels on the axis, rings at the maximum and minimum are included. Otherwise both ends
  // are skipped: max 100 and step 20 draw rings 80, 60, 40, 20.
  if (axis->LabelsOnAxis()) {
    while (v > maximum) v -= step;
    for (; v >= minimum; v -= step) ring(v);
    return;
  }
  while (v >= maximum) v -= step;
  for (; v > minimum; v -= step) ring(v);
}

void TCustomPolarSeries::DrawRadiusScales()
{
  TSeriesChart& chart = *ParentChart();
  TChartAxis& left = chart.LeftAxis();
  const double minimum = left.RangeMin();
  const double maximum = left.RangeMax();
  // The left axis range and increment are shared by every scale drawn with ownRange false, so all
  // of them show the same values.
  const double increment = left.Increment();
  // Labels beside the line by the tick size, the title beyond them.
  auto draw = [&](TChartAxis& axis, int posAxis, int outward, bool ownRange, int startPos, int endPos) {
    const int posLabels = posAxis + outward * axis.TickLength();
    const int posTitle = posLabels + outward * axis.SizeLabels();
    // Only the left axis uses its own range. The others are drawn over the left axis's minimum,
    // maximum and increment.
    if (ownRange)
      axis.CustomDraw(posLabels, posTitle, posAxis, false, startPos, endPos);
    else
      axis.CustomDrawMinMax(posLabels, posTitle, posAxis, false, minimum, maximum, increment, startPos, endPos);
  };
  auto drawInverted = [&](TChartAxis& axis, int posAxis, int outward, bool ownRange, int startPos, int endPos) {
    // The Inverted field is restored after drawing, so the axis's own setting is not changed by
    // this scale.
    const bool wasInverted = axis.Inverted();
    axis.SetInvertedField(true);
    draw(axis, posAxis, outward, ownRange, startPos, endPos);
    axis.SetInvertedField(wasInverted);
  };
  // The right axis scale runs from the centre up to the top of the radius, with its labels to the
  // right of the centre line.
  if (chart.RightAxis().Visible())
    draw(chart.RightAxis(), CenterX(), 1, false, CenterY() - RadiusY(), CenterY());
  // Series whose DrawsSideScales is false show only the right axis scale.
  if (!DrawsSideScales()) return;
  if (left.Visible()) drawInverted(left, CenterX(), -1, true, CenterY(), CenterY() + RadiusY());
  // The top axis lies along the left half of the horizontal centre line, inverted, with its labels
  // above.
  if (chart.TopAxis().Visible())
    drawInverted(chart.TopAxis(), CenterY(), -1, false, CenterX() - RadiusX(), CenterX());
  if (chart.BottomAxis().Visible())
    draw(chart.BottomAxis(), CenterY(), 1, false, CenterX(), CenterX() + RadiusX());
}

}  // namespace chart
