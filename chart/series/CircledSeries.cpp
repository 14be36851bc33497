/*
 * Implements the base of the round series: settings shared across the chart's circled series,
 * conversion between angles and pixels about a centre, switching the chart into and out of its
 * round-series state, and the layout of the circle before each drawing. DoBeforeDrawValues runs
 * that layout. It starts from PlotBounds, shrinks for marks, evens the rectangle through
 * AdjustCircleBounds, and narrows one direction to correct the pixel aspect when circled_ is set,
 * then ends with CalcRadius. The centre, radii and bounds it leaves are what PolarToPixel and
 * PixelToAngle read. SetParentChart, SetActive and the destructor call SetParentProperties, so the
 * chart's round state follows whether an active circled series is attached.
 */
#include "chart/series/CircledSeries.h"

#include "chart/canvas/TeeCanvas3D.h"
#include "chart/canvas/View3DOptions.h"
#include "chart/model/SeriesChart.h"
#include "chart/model/SeriesList.h"
#include "chart/model/SeriesMarks.h"
#include "chart/support/ChartExceptions.h"
#include "chart/support/Messages.h"
#include "platform/CanvasRounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace chart {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

// One direction of the circle: a custom radius sets the bounds; otherwise the radius shared with the
// other circled series (when given) or the own bounds set the radius.
void FitCircleRadius(int custom, const int* shared, int& bounds, int& radius)
{
  // A custom radius wins and sets the bounds: a custom 50 gives radius 50 and bounds 100.
  // Otherwise a shared radius sets the bounds, and the radius is half the bounds, so bounds of 200
  // give 100.
  if (custom != 0) {
    radius = custom;
    bounds = 2 * custom;
    return;
  }
  if (shared != nullptr) bounds = 2 * *shared;
  radius = bounds / 2;
}
}  // namespace

TCircledSeries::TCircledSeries()
{
  XValues().SetName(QStringLiteral("Angle"));
  restrictToAxisRange_ = false;
}

// On destruction the chart gets back its usual state, unless another active circled series is
// still on it.
TCircledSeries::~TCircledSeries() { SetParentProperties(true); }

bool TCircledSeries::IsInstanceOfClass(const TChartSeries& series) const
{
  return dynamic_cast<const TCircledSeries*>(&series) != nullptr;
}

template <class TField>
void TCircledSeries::ShareWithClass(TField TCircledSeries::*field, TField value)
{
  if (ParentChart() == nullptr) return;
  for (TChartSeries* series : ParentChart()->SeriesList()) {
    auto* other = dynamic_cast<TCircledSeries*>(series);
    // The other series is asked, so it takes the value when this series is an instance of its
    // class. The field is written directly, without going through the other series' setter. This
    // series matches itself too.
    if (other != nullptr && other->IsInstanceOfClass(*this)) other->*field = value;
  }
}

void TCircledSeries::SetCircled(bool on)
{
  SetBooleanProperty(circled_, on);
  ShareWithClass(&TCircledSeries::circled_, on);
}

void TCircledSeries::SetCustomXRadius(int pixels)
{
  SetIntegerProperty(customXRadius_, pixels);
  ShareWithClass(&TCircledSeries::customXRadius_, pixels);
}

void TCircledSeries::SetCustomYRadius(int pixels)
{
  SetIntegerProperty(customYRadius_, pixels);
  ShareWithClass(&TCircledSeries::customYRadius_, pixels);
}

void TCircledSeries::SetRotationAngle(int degrees)
{
  // The angle is stored modulo 360, so 370 becomes 10, and the radians follow the stored value, so
  // 90 gives pi/2.
  if (degrees < 0) throw PieException(FormatMessage(msg::AngleRange, {QString::fromLatin1(msg::Rotation)}));
  SetIntegerProperty(rotationAngle_, degrees % 360);
  rotationRadians_ = rotationAngle_ * std::numbers::pi / 180;
}

TColor TCircledSeries::EffectiveBackColor() const
{
  // The order is the circle's own colour, then the back wall colour, then the chart's colour. With
  // no chart and no own colour, clDefault is returned.
  if (circleBackColor_ != platform::clDefault) return circleBackColor_;
  if (ParentChart() == nullptr) return platform::clDefault;
  // A chart without walls has no back wall colour: its own colour serves.
  const TColor wall = ParentChart()->BackWallColor();
  return wall != platform::clDefault ? wall : ParentChart()->Color();
}

void TCircledSeries::PrepareLegendCanvas(int /*legendIndex*/, TColor& backColor, platform::TBrushStyle& /*brushStyle*/)
{
  backColor = EffectiveBackColor();
}

platform::TPoint TCircledSeries::PolarToPixel(double radians, double xRadius, double yRadius) const
{
  // Screen Y grows downward, so the sine term is subtracted, which makes angles grow
  // anticlockwise. For example, centre (100,100), radius 50 and angle pi/2 with no rotation give
  // (100,50). The sums are taken in 64 bits before clamping.
  const double a = radians + rotationRadians_;
  // Halves round to even, as the pixel conversions of the canvas do.
  return {platform::ClampCoord(static_cast<long long>(centerX_) + platform::SafeRound(std::cos(a) * xRadius)),
          platform::ClampCoord(static_cast<long long>(centerY_) - platform::SafeRound(std::sin(a) * yRadius))};
}

double TCircledSeries::PixelToAngle(int x, int y) const
{
  double angle = 0;
  // A point straight above or level with the centre gives pi/2, and one below gives 3 pi/2 after
  // wrapping. Dividing by the radii maps the ellipse onto a circle before atan2. A zero radius
  // leaves the angle 0.
  if (x == centerX_)
    angle = y <= centerY_ ? std::numbers::pi / 2 : -std::numbers::pi / 2;
  else if (radiusX_ != 0 && radiusY_ != 0)
    angle = std::atan2(double(centerY_ - y) / radiusY_, double(x - centerX_) / radiusX_);
  // Wrapping happens twice: first from atan2's range, then after the rotation is taken off.
  // Because the rotation is under 2 pi, one addition is enough; angle 0.5 with rotation 1 gives
  // about 5.78.
  if (angle < 0) angle += kTwoPi;
  angle -= rotationRadians_;
  if (angle < 0) angle += kTwoPi;
  return angle;
}

// The chart adapted to round series

void TCircledSeries::SetParentProperties(bool enableAxes)
{
  TSeriesChart* chart = ParentChart();
  // A chart that is being destroyed is left alone.
  if (chart == nullptr || chart->IsDestroying()) return;
  if (enableAxes) {
    // Another round series still shown keeps the chart as round series want it.
    const TChartSeriesList& list = chart->SeriesList();
    // This series is excluded because it may still be listed while it is being deactivated or
    // detached.
    if (std::none_of(list.begin(), list.end(), [this](const TChartSeries* s) {
          return s != this && s->Active() && dynamic_cast<const TCircledSeries*>(s) != nullptr;
        }))
      chart->EndRoundSeries();
    return;
  }
  chart->BeginRoundSeries();
  // A canvas that rotates freely keeps its own view; any other canvas gets the fixed round view.
  if (chart->Canvas().CanRotateFreely()) return;
  TView3DOptions* view = chart->View3DToSet();
  if (view == nullptr) return;
  view->SetOrthogonal(false);
  view->SetRotation(360);
  view->SetElevation(315);
  view->SetPerspective(0);
  view->SetTilt(0);
}

void TCircledSeries::SetParentChart(TSeriesChart* chart)
{
  // Detaching restores the old chart while ParentChart still names it, before the base switches
  // charts. Setting the same chart again changes nothing more.
  if (chart == nullptr) SetParentProperties(true);
  if (chart == ParentChart()) return;
  TChartSeries::SetParentChart(chart);
  if (ParentChart() != nullptr) SetParentProperties(false);
}

void TCircledSeries::SetActive(bool on)
{
  TChartSeries::SetActive(on);
  // Deactivating hands the chart back, while activating takes it for round series.
  SetParentProperties(!Active());
}

void TCircledSeries::Assign(const TChartSeries& source)
{
  const auto* other = dynamic_cast<const TCircledSeries*>(&source);
  // Other kinds and the series itself are ignored. The angle and radians are copied together, so
  // they stay in step.
  if (other == nullptr || other == this) return;
  circled_ = other->circled_;
  rotationAngle_ = other->rotationAngle_;
  rotationRadians_ = other->rotationRadians_;
  customXRadius_ = other->customXRadius_;
  customYRadius_ = other->customYRadius_;
  circleBackColor_ = other->circleBackColor_;
  Repaint();
}

// The circle's rectangle

platform::TRect TCircledSeries::PlotBounds() const
{
  return ParentChart() != nullptr ? ParentChart()->ChartRect() : platform::TRect{};
}

void TCircledSeries::SetCircleBounds(const platform::TRect& bounds)
{
  circleBounds_ = bounds;
  AdjustCircleBounds();
}

void TCircledSeries::AdjustCircleBounds()
{
  platform::TRect& r = circleBounds_;
  // Evening first keeps the centre on a whole pixel with equal radii on both sides. For example,
  // 201×150 becomes 200×150, and a width of 3 drops to 2 before being widened to 4.
  if (r.Width() % 2 != 0) --r.Right;
  if (r.Height() % 2 != 0) --r.Bottom;
  if (r.Width() < 4) r.Right = r.Left + 4;
  if (r.Height() < 4) r.Bottom = r.Top + 4;
  boundsWidth_ = r.Width();
  boundsHeight_ = r.Height();
  centerX_ = int((static_cast<long long>(r.Left) + r.Right) / 2);
  centerY_ = int((static_cast<long long>(r.Top) + r.Bottom) / 2);
}

void TCircledSeries::CalcRadius()
{
  int sharedX = 0, sharedY = 0;
  const bool shared = SharedRadii(sharedX, sharedY);
  FitCircleRadius(customXRadius_, shared ? &sharedX : nullptr, boundsWidth_, radiusX_);
  FitCircleRadius(customYRadius_, shared ? &sharedY : nullptr, boundsHeight_, radiusY_);
  // The rectangle is rebuilt around the centre from the radii, so a custom radius can make it
  // larger than the plot.
  circleBounds_ = {centerX_ - radiusX_, centerY_ - radiusY_, centerX_ + radiusX_, centerY_ + radiusY_};
}

double TCircledSeries::PixelAspect() const
{
  // The target's own resolutions across and down: a buffer or page shaped unlike the screen
  // keeps square pixels square. A page the chart is laid out on at another size (printing maps
  // the client's layout onto the page's rectangle) stretches each logical pixel by its mapping.
  const platform::TCanvas& device = ParentChart()->Canvas().ReferenceCanvas();
  const platform::TCanvasMapping& mapping = device.Mapping();
  const double across = device.DeviceCaps(platform::TDeviceCap::LogPixelsX) / mapping.ScaleX;
  const double down = device.DeviceCaps(platform::TDeviceCap::LogPixelsY) / mapping.ScaleY;
  // If either resolution is not positive, or the ratio is not finite, the ratio falls back to 1;
  // 96 across and 96 down also give 1.
  return across > 0 && down > 0 && std::isfinite(across / down) ? across / down : 1.0;
}

void TCircledSeries::DoBeforeDrawValues()
{
  TChartSeries::DoBeforeDrawValues();
  TSeriesChart* chart = ParentChart();
  if (chart == nullptr) return;
  SetCircleBounds(PlotBounds());
  if (Marks().Visible()) {
    TTeeCanvas3D& canvas = chart->Canvas();
    // Marks need the arrow length plus any frame on every side. The top and bottom also need the
    // font height, so arrow 8, no frame and height 13 move each by 21. The sides need the width of
    // "W" plus the widest mark.
    int m = Marks().ArrowLength();
    if (Marks().Frame().Visible()) m += 2 * Marks().Frame().Width();
    canvas.AssignFont(Marks().Font());
    const int h = canvas.FontHeight();
    const int w = canvas.TextWidthOf(QStringLiteral("W")) + chart->MaxMarksWidth() + m;
    circleBounds_.Top += m + h;
    circleBounds_.Bottom -= m + h;
    circleBounds_.Left += w;
    circleBounds_.Right -= w;
    AdjustCircleBounds();
  }
  if (circled_) {
    const double ratio = PixelAspect();
    CalcRadius();
    const int scaledY = platform::SafeRound(radiusY_ * ratio);
    // The longer direction is shrunk to match the other. At ratio 1, radii 150×100 give scaledY
    // 100, so d is 50 and the result is 100×100. At ratio 2, 100 scales to 200, which is not below
    // 150, so d is 100 - 75 = 25 and the top and bottom move in by 25.
    if (scaledY < radiusX_) {
      const int d = radiusX_ - scaledY;
      circleBounds_.Left += d;
      circleBounds_.Right -= d;
    } else {
      const int d = radiusY_ - platform::SafeRound(radiusX_ / ratio);
      circleBounds_.Top += d;
      circleBounds_.Bottom -= d;
    }
    AdjustCircleBounds();
  }
  // The final radii come from the corrected rectangle, unless custom or shared radii override it.
  CalcRadius();
}

}  // namespace chart
