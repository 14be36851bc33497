/*
 * Converts between data values and pixels with linear coefficients (K*, B*) for the primary and
 * secondary axes. ComputeCoefficients builds them from a pixel rectangle and Range and Range2.
 * These ranges hold axis units, which are the log10 of the data on a logarithmic axis, so values
 * there pass through SafeLog10 first. ActiveOnX2 and ActiveOnY2 choose which axis pair the generic
 * conversions and range getters use, while IsXLog and the related tests go by ActiveLayer. Depth
 * helpers give each visible series its slot and pixel offset in a 3D view.
 */
#include "plot/graph/Graph.h"

#include "plot/graph/SeriesLayer.h"

#include "platform/CanvasRounding.h"

#include <climits>
#include <cmath>
#include <numbers>
#include <utility>

namespace plot {

namespace {

const long double kLn10 = std::log(10.0L);

// Round half to even; beyond the integer range (or not a number) +-2147483647.
int ScreenCoord(long double v)
{
  // The result lies in -INT_MAX..INT_MAX, so INT_MIN is never returned; within the range llrint
  // rounds half to even, 2.5 to 2 and 3.5 to 4.
  if (v > -2147483647.5L && v < 2147483647.5L)  // rounds within -INT_MAX..INT_MAX
    return static_cast<int>(std::llrint(v));
  return v > 0 ? INT_MAX : -INT_MAX;
}

// An interval of no length is widened by 1 each way.
void WidenIfEmpty(long double& low, long double& high)
{
  // Only an exact match is widened, for example 5..5 becomes 4..6.
  if (low != high)
    return;
  low -= 1;
  high += 1;
}

}  // namespace

double TGraph::SafeLog10(double v) const
{
  const double floor = MinimumLogValue;
  // The logarithm is taken in long double and divided by ln 10; 1000 gives 3 when the floor is
  // below it.
  const double x = v > floor ? v : floor;  // not-a-number fails the test and takes the floor
  return static_cast<double>(std::log(static_cast<long double>(x)) / kLn10);
}

// k * v + b in pixels, v taken as its logarithm on a logarithmic axis.
static int AxisToScreen(const TGraph& graph, const TAxis& axis, double k, double b, double v)
{
  // The logarithm comes before the linear map, so on a logarithmic axis the coefficients are in
  // log10 units.
  if (axis.Log)
    v = graph.SafeLog10(v);
  return ScreenCoord(static_cast<long double>(k) * v + b);
}

int TGraph::XToScreen(double x) const { return ActiveOnX2 ? X2ToScreen(x) : X1ToScreen(x); }
int TGraph::YToScreen(double y) const { return ActiveOnY2 ? Y2ToScreen(y) : Y1ToScreen(y); }
int TGraph::X1ToScreen(double x) const { return AxisToScreen(*this, *XAxis, KX, BX, x); }
int TGraph::Y1ToScreen(double y) const { return AxisToScreen(*this, *YAxis, KY, BY, y); }
int TGraph::X2ToScreen(double x) const { return AxisToScreen(*this, *XAxis2, KX2, BX2, x); }
int TGraph::Y2ToScreen(double y) const { return AxisToScreen(*this, *YAxis2, KY2, BY2, y); }

// These only invert the linear map, so on a logarithmic axis the result stays in log10 units.
double TGraph::ScreenToX(int p) const { return ActiveOnX2 ? ScreenToX2(p) : (p - BX) / KX; }
double TGraph::ScreenToY(int p) const { return ActiveOnY2 ? ScreenToY2(p) : (p - BY) / KY; }
double TGraph::ScreenToX2(int p) const { return (p - BX2) / KX2; }
double TGraph::ScreenToY2(int p) const { return (p - BY2) / KY2; }
// A distance has no offset, only the scale of the active X axis.
double TGraph::ScreenToXDistance(int d) const { return d / (ActiveOnX2 ? KX2 : KX); }

int TGraph::GetTextAngle(double angleDeg) const
{
  // It steps 1000 units along the angle from the lower corner of the active range, maps both
  // points, and measures the screen angle. d - e flips the downward pixel Y. With equal X and Y
  // scales, 45 gives 45. A direction with no horizontal pixel change gives 90, and a non-finite
  // result gives 0.
  const long double a = angleDeg * std::numbers::pi_v<long double> / 180;
  const double xMin = ActiveOnX2 ? Range2.Left : Range.Left;
  const double yMin = ActiveOnY2 ? Range2.Top : Range.Top;
  const double dx = static_cast<double>(std::cos(a) * 1000 + xMin);
  const double dy = static_cast<double>(std::sin(a) * 1000 + yMin);
  const int b = XToScreen(xMin);
  const int c = XToScreen(dx);
  const int d = YToScreen(yMin);
  const int e = YToScreen(dy);
  if (c == b)
    return 90;
  const long double angle = std::atan2(static_cast<long double>(d) - e, static_cast<long double>(c) - b) * 180 /
                            std::numbers::pi_v<long double>;
  return std::isfinite(angle) ? static_cast<int>(std::nearbyint(angle)) : 0;
}

void TGraph::SetPixelScale(const TPixelScale& scale)
{
  // Only the primary coefficients are set; the secondary ones stay as they were.
  BX = scale.BX;
  BY = scale.BY;
  KX = scale.KX;
  KY = scale.KY;
}

void TGraph::ComputeCoefficients(const platform::TRect& r)
{
  // A rectangle without width or height is widened by a pixel each way, a degenerate range by 1.
  long double l = r.Left, t = r.Top, right = r.Right, b = r.Bottom;
  WidenIfEmpty(l, right);
  WidenIfEmpty(t, b);
  // Example: pixels 0..100 and range 0..10 give kx = (0-100)/(0-10) = 10 and bx = 0, so x = 5 maps
  // to 50. Pixel rows 0..200 with Y range 0..10 give ky = -20 and by = 200, so y = 10 maps to row
  // 0.
  const auto set = [&](const TFloatRect& range, double& kx, double& bx, double& ky, double& by) {
    long double xMin = range.Left, xMax = range.Right, yMin = range.Top, yMax = range.Bottom;
    WidenIfEmpty(xMin, xMax);
    WidenIfEmpty(yMin, yMax);
    ky = static_cast<double>((t - b) / (yMax - yMin));
    by = static_cast<double>(b - ky * yMin);
    bx = static_cast<double>((right * xMin - l * xMax) / (xMin - xMax));
    kx = static_cast<double>((l - right) / (xMin - xMax));
  };
  set(Range, KX, BX, KY, BY);
  set(Range2, KX2, BX2, KY2, BY2);
}

TFloatRect TGraph::GetRange() const
{
  // Takes X from Range2 when ActiveOnX2 is set and Y from Range2 when ActiveOnY2 is set, each
  // independently.
  TFloatRect r = Range;
  if (ActiveOnX2) {
    r.Left = Range2.Left;
    r.Right = Range2.Right;
  }
  if (ActiveOnY2) {
    r.Top = Range2.Top;
    r.Bottom = Range2.Bottom;
  }
  return r;
}

TAxis& TGraph::XAxisInUse() const { return ActiveOnX2 ? static_cast<TAxis&>(*XAxis2) : *XAxis; }
TAxis& TGraph::YAxisInUse() const { return ActiveOnY2 ? static_cast<TAxis&>(*YAxis2) : *YAxis; }

TFloatRect TGraph::GetDrawRange() const
{
  TFloatRect r = GetRange();
  // An inverted axis stores its range high first, so the swap returns Left <= Right and Top <=
  // Bottom, which InRange and the clipping in the drawing code rely on.
  if (XAxisInUse().Inverted)
    std::swap(r.Left, r.Right);
  if (YAxisInUse().Inverted)
    std::swap(r.Top, r.Bottom);
  return r;
}

TFloatRect TGraph::GetWorldRange() const
{
  TFloatRect r = GetDrawRange();
  // Raises 10 to the axis values, turning the drawing range back into data units on logarithmic
  // axes.
  const auto power = [](double v) { return static_cast<double>(std::pow(10.0L, static_cast<long double>(v))); };
  if (XAxisInUse().Log) {
    r.Left = power(r.Left);
    r.Right = power(r.Right);
  }
  if (YAxisInUse().Log) {
    r.Top = power(r.Top);
    r.Bottom = power(r.Bottom);
  }
  return r;
}

void TGraph::SetRange(const TFloatRect& r)
{
  // Range2 is not touched here; callers that change it assign it before this call, so the nice
  // ranges and the plot rectangle see both.
  Range = r;
  XAxis->ApplyNiceRange();
  YAxis->ApplyNiceRange();
  XAxis2->ApplyNiceRange();
  YAxis2->ApplyNiceRange();
  CalculatePlotRect();
}

bool TGraph::IsXLog() const
{
  // Goes by the active layer's own axis flags, and falls back to the primary axis when no layer is
  // active.
  return ActiveLayer && ActiveLayer->GetOnX2() ? XAxis2->Log : XAxis->Log;
}
bool TGraph::IsYLog() const
{
  return ActiveLayer && ActiveLayer->GetOnY2() ? YAxis2->Log : YAxis->Log;
}
bool TGraph::IsXInverted() const
{
  return ActiveLayer && ActiveLayer->GetOnX2() ? XAxis2->Inverted : XAxis->Inverted;
}
bool TGraph::IsYInverted() const
{
  return ActiveLayer && ActiveLayer->GetOnY2() ? YAxis2->Inverted : YAxis->Inverted;
}

int TGraph::GetDepthCount() const
{
  // All bars share one depth slot, and each visible series of another style takes one. For
  // example, bars plus two line series give 3, or 2 with bsZOrdered.
  int count = GetBarSlotCount() > 0 ? 1 : 0;
  for (const auto& layer : Layers) {
    const TSeriesLayer* series = AsSeries(layer.get());
    if (series && series->GetVisible() && series->GetStyle() != kStyleBar)
      ++count;
  }
  return BarStyle == bsZOrdered ? count - 1 : count;
}

int TGraph::GetDepthIndex(const TLayer* layer) const
{
  const TSeriesLayer* target = AsSeries(layer);
  const bool targetIsBar = target && target->GetStyle() == kStyleBar;
  int count = 0;
  // Counts visible series from the end of the list. A visible matrix series met on the way returns
  // the full depth count. A bar target stops at the first visible bar, so all bars share one
  // index. A layer not found gives the number of visible series.
  for (auto it = Layers.rbegin(); it != Layers.rend(); ++it) {
    const TSeriesLayer* series = AsSeries(it->get());
    if (!series || !series->GetVisible())
      continue;
    if (series->GetStyle() == kStyleMatrix)
      return GetDepthCount();
    if (series == layer || (targetIsBar && series->GetStyle() == kStyleBar))
      return count;
    ++count;
  }
  return count;
}

int TGraph::GetDepthShift(int index, int count) const
{
  // Without a 3D view or with no slots there is no shift; otherwise, for example, Depth 20, index
  // 1 and count 4 give 5 pixels.
  if (count <= 0 || View3D <= 0)
    return 0;
  return platform::SafeRound(static_cast<long double>(index) * Depth / count);
}

}  // namespace plot
