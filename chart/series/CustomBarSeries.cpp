// The bar kinds' settings, slot maths, stacking, canvas set-up, legend and clicks.
#include "chart/series/CustomBarSeries.h"

#include "chart/canvas/ChartPen.h"
#include "chart/canvas/TeeCanvas3D.h"
#include "chart/model/ChartAxis.h"
#include "chart/model/SeriesChart.h"
#include "chart/model/SeriesList.h"
#include "chart/model/SeriesMarks.h"
#include "chart/support/ChartExceptions.h"
#include "chart/support/HitTests.h"
#include "chart/support/Messages.h"
#include "platform/CanvasRounding.h"

#include <algorithm>

namespace chart {

// The brush is given a callback that repaints the series.
TCustomBarSeries::TCustomBarSeries() : barPen_(CreateChartPen()), barBrush_([this] { Repaint(); })
{
  Marks().SetVisible(true);
  Marks().SetArrowLength(20);
}

TCustomBarSeries::~TCustomBarSeries() = default;

void TCustomBarSeries::SetBarWidthPercent(int percent)
{
  // A width outside 1..100 throws and leaves the current width unchanged.
  if (percent < 1 || percent > 100) throw BarException(QString::fromLatin1(msg::BarWidthPercent));
  SetIntegerProperty(barWidthPercent_, percent);
}

void TCustomBarSeries::SetOffsetPercent(int percent)
{
  // An offset outside -100..100 throws and leaves the current offset unchanged.
  if (percent < -100 || percent > 100) throw BarException(QString::fromLatin1(msg::BarOffsetPercent));
  SetIntegerProperty(offsetPercent_, percent);
}

void TCustomBarSeries::SetBarStyle(TBarStyle style)
{
  if (barStyle_ == style) return;
  barStyle_ = style;
  Repaint();
}

bool TCustomBarSeries::IsBarSeries(const TChartSeries& other) const
{
  return dynamic_cast<const TCustomBarSeries*>(&other) != nullptr && SameClass(other);
}

void TCustomBarSeries::SetMultiBar(TMultiBar value)
{
  if (multiBar_ == value) return;
  multiBar_ = value;
  // The value is written straight into every bar series of the same class in the chart, without
  // their setters, so all of them share one layout.
  if (TSeriesChart* chart = ParentChart())
    for (TChartSeries* other : chart->SeriesList())
      if (IsBarSeries(*other)) static_cast<TCustomBarSeries*>(other)->multiBar_ = value;
  Repaint();
}

void TCustomBarSeries::SetSideMargins(bool on)
{
  SetBooleanProperty(sideMargins_, on);
  // Shared the same way as MultiBar, but no repaint follows here.
  if (TSeriesChart* chart = ParentChart())
    for (TChartSeries* other : chart->SeriesList())
      if (IsBarSeries(*other)) static_cast<TCustomBarSeries*>(other)->sideMargins_ = on;
}

void TCustomBarSeries::SetBarPen(const TChartPen& pen) { barPen_->Assign(pen); }

void TCustomBarSeries::SetBarBrush(const platform::TBrush& brush) { barBrush_.Assign(brush); }

void TCustomBarSeries::Assign(const TCustomBarSeries& source)
{
  // Copies every bar setting and the OnGetBarStyle handler, but no points.
  if (&source == this) return;
  barPen_->Assign(*source.barPen_);
  barBrush_.Assign(source.barBrush_);
  barWidthPercent_ = source.barWidthPercent_;
  offsetPercent_ = source.offsetPercent_;
  barStyle_ = source.barStyle_;
  multiBar_ = source.multiBar_;
  sideMargins_ = source.sideMargins_;
  useYOrigin_ = source.useYOrigin_;
  yOrigin_ = source.yOrigin_;
  autoBarSize_ = source.autoBarSize_;
  autoMarkPosition_ = source.autoMarkPosition_;
  dark3D_ = source.dark3D_;
  customBarSize_ = source.customBarSize_;
  OnGetBarStyle = source.OnGetBarStyle;
  Repaint();
}

void TCustomBarSeries::PrepareForGallery(bool isEnabled)
{
  TChartSeries::PrepareForGallery(isEnabled);
  // For the gallery, bars are 85% wide and not grouped.
  barWidthPercent_ = 85;
  multiBar_ = TMultiBar::mbNone;
}

const TChartAxis* TCustomBarSeries::SpacingAxis() const
{
  // Horizontal bars are spaced along the vertical axis, vertical bars along the horizontal one.
  return BarsHorizontal() ? ResolvedVertAxis() : ResolvedHorizAxis();
}

const TChartAxis* TCustomBarSeries::ValueAxis() const
{
  return BarsHorizontal() ? ResolvedHorizAxis() : ResolvedVertAxis();
}

int TCustomBarSeries::ValuePixel(double value) const
{
  return BarsHorizontal() ? XValueToPixel(value) : YValueToPixel(value);
}

int TCustomBarSeries::PositionPixel(int valueIndex) const
{
  return BarsHorizontal() ? YValueToPixel(YValueAt(valueIndex)) : XValueToPixel(XValueAt(valueIndex));
}

int TCustomBarSeries::SeriesOrder() const
{
  // A 1-based position among the active bar series of the same class that come before this one, so
  // the third of three gives 3; without a chart it is 1.
  int order = 1;
  if (TSeriesChart* chart = ParentChart())
    for (TChartSeries* other : chart->SeriesList()) {
      if (other == this) break;
      if (other->Active() && IsBarSeries(*other)) ++order;
    }
  return order;
}

int TCustomBarSeries::NumSideSeries() const
{
  TSeriesChart* chart = ParentChart();
  // Only side-by-side bars share a slot; the count is at least 1 so widths are never divided by 0.
  if (multiBar_ != TMultiBar::mbSide || chart == nullptr) return 1;
  int count = 0;
  for (TChartSeries* other : chart->SeriesList())
    if (other->Active() && IsBarSeries(*other)) ++count;
  return std::max(count, 1);
}

int TCustomBarSeries::CalcBarWidth() const
{
  if (customBarSize_ != 0) return customBarSize_;
  int points = Count();
  int shared = 1;
  TSeriesChart* chart = ParentChart();
  if (chart != nullptr && multiBar_ == TMultiBar::mbSide) {
    // Side by side, the point count is the largest among active bars of the same class, and the
    // width is split among all of them.
    points = 0;
    shared = 0;
    for (TChartSeries* other : chart->SeriesList())
      if (other->Active() && IsBarSeries(*other)) {
        points = std::max(points, other->Count());
        ++shared;
      }
    shared = std::max(shared, 1);
  }
  // A page size replaces the point count.
  if (chart != nullptr && chart->MaxPointsPerPage() > 0) points = chart->MaxPointsPerPage();
  const TChartAxis* axis = SpacingAxis();
  // No points or no spacing axis gives width 0.
  if (points <= 0 || axis == nullptr) return 0;
  int slot = 0;
  if (autoBarSize_) {
    // Auto size gives each axis unit a slot: a range 0..8 makes a span of 10, so 400 pixels give
    // slots of 40.
    const double span = axis->RangeMax() + 2 - axis->RangeMin();
    slot = span > 0 ? platform::SafeRound(axis->SizePixels() / span) : 0;
  } else {
    // Integer division: 400 pixels over 9 points plus one margin slot give 40.
    slot = axis->SizePixels() / (points + (sideMargins_ ? 1 : 0));
  }
  // For example, 85% of 40 is 34; split between 2 side series that is 17, raised to 18 below.
  int width = platform::SafeRound(barWidthPercent_ * 0.01 * slot) / shared;
  // An even width makes width / 2 exact when the bar is centred on its position.
  if (width > 0 && width % 2 != 0) ++width;
  return width;
}

int TCustomBarSeries::BarStartPixel(int valueIndex) const
{
  const int width = CalcBarWidth();
  // A 64-bit sum cannot overflow before the clamp.
  long long start = PositionPixel(valueIndex);
  if (multiBar_ == TMultiBar::mbSide) {
    const double k = NumSideSeries();
    const double s = SeriesOrder();
    // With k = 2 and width 18, vertical bars of order 1 start 18 pixels before the position and
    // order 2 at it, so the pair is centred; horizontal bars get 0 and -18, the order mirrored.
    const double shift = BarsHorizontal() ? (k * 0.5 - s) * width : (s - k * 0.5 - 1) * width;
    start += platform::SafeRound(shift);
  } else {
    start -= width / 2;
  }
  // The offset is a percent of the bar width, so 50% of 18 moves the bar 9 pixels.
  if (offsetPercent_ != 0) start += platform::SafeRound(offsetPercent_ * width * 0.01);
  return int(std::clamp<long long>(start, -platform::kMaxCoord, platform::kMaxCoord));
}

double TCustomBarSeries::StackBelow(int valueIndex) const
{
  // In 100% stacking the origin is scaled by the total PointOrigin gives with true, so 30 of 120
  // becomes 25; a zero total gives 0.
  const double below = PointOrigin(valueIndex, false);
  if (multiBar_ != TMultiBar::mbStacked100) return below;
  const double total = PointOrigin(valueIndex, true);
  return total == 0 ? 0 : below * 100 / total;
}

bool TCustomBarSeries::IsEmptyShare(int valueIndex) const
{
  // Such a point has no share: DrawValue skips it and Clicked never returns it.
  return multiBar_ == TMultiBar::mbStacked100 && PointOrigin(valueIndex, true) == 0;
}

int TCustomBarSeries::BarValuePixel(int valueIndex) const
{
  const double value = MandatoryValueList().GetValue(valueIndex);
  switch (multiBar_) {
  case TMultiBar::mbStacked:
    // Stacked bars end at their value plus the origin PointOrigin gives for them.
    return ValuePixel(value + PointOrigin(valueIndex, false));
  case TMultiBar::mbStacked100: {
    // A zero total has no shares: the bar lies at value 0.
    const double total = PointOrigin(valueIndex, true);
    // For example, value 20 over an origin of 40 with a total of 120 lies at (20 + 40) * 100 / 120
    // = 50.
    return ValuePixel(total == 0 ? 0 : (value + PointOrigin(valueIndex, false)) * 100 / total);
  }
  default:
    return ValuePixel(value);
  }
}

int TCustomBarSeries::BarOriginPixel(int valueIndex) const
{
  // Stacked bars start where StackBelow puts them, not at YOrigin or the axis.
  if (multiBar_ == TMultiBar::mbStacked || multiBar_ == TMultiBar::mbStacked100)
    return ValuePixel(StackBelow(valueIndex));
  if (useYOrigin_) return ValuePixel(yOrigin_);
  const TChartAxis* axis = ValueAxis();
  if (axis == nullptr) return 0;
  // Without a custom origin, horizontal bars grow from the value axis' start pixel and vertical
  // bars from its end pixel.
  return BarsHorizontal() ? axis->StartPixel() : axis->EndPixel();
}

double TCustomBarSeries::MaxBarValue(double inherited) const
{
  double result = inherited;
  if (multiBar_ == TMultiBar::mbStacked100) {
    // A 100% stack tops out at 100, whatever the values.
    result = 100;
  } else if (multiBar_ == TMultiBar::mbStacked) {
    // Stacked, the top is the largest value plus its origin, never below the inherited maximum.
    for (int i = 0; i < Count(); ++i)
      result = std::max(result, MandatoryValueList().GetValue(i) + PointOrigin(i, false));
  }
  // A custom origin in use widens the range to include it.
  return useYOrigin_ ? std::max(result, yOrigin_) : result;
}

double TCustomBarSeries::MinBarValue(double inherited) const
{
  if (multiBar_ == TMultiBar::mbStacked100) return 0;
  return useYOrigin_ ? std::min(inherited, yOrigin_) : inherited;
}

bool TCustomBarSeries::AnyValueBelowOrigin() const
{
  // Compared with YOrigin whether or not UseYOrigin is on.
  for (int i = 0; i < Count(); ++i)
    if (MandatoryValueList().GetValue(i) < yOrigin_) return true;
  return false;
}

bool TCustomBarSeries::AnyValueAboveOrigin() const
{
  for (int i = 0; i < Count(); ++i)
    if (MandatoryValueList().GetValue(i) > yOrigin_) return true;
  return false;
}

int TCustomBarSeries::CalcXPos(int valueIndex) const
{
  // Horizontal bars take X from the value end and Y from the slot start; vertical bars take them
  // the other way round.
  return BarsHorizontal() ? BarValuePixel(valueIndex) : BarStartPixel(valueIndex);
}

int TCustomBarSeries::CalcYPos(int valueIndex) const
{
  return BarsHorizontal() ? BarStartPixel(valueIndex) : BarValuePixel(valueIndex);
}

TBarStyle TCustomBarSeries::PointBarStyle(int valueIndex)
{
  TBarStyle style = barStyle_;
  if (OnGetBarStyle) OnGetBarStyle(*this, valueIndex, style);
  // The low 7 bits pick the style, and anything past bsRectGradient falls back to a rectangle.
  const int bits = int(style) & 0x7F;
  return bits <= int(TBarStyle::bsRectGradient) ? TBarStyle(bits) : TBarStyle::bsRectangle;
}

void TCustomBarSeries::DrawValue(int valueIndex)
{
  const TColor color = ValueColor(valueIndex);
  // A clNone colour, no chart, or an empty 100% share draws nothing.
  if (color == platform::clNone || ParentChart() == nullptr || IsEmptyShare(valueIndex)) return;
  barColor_ = color;
  const int value = BarValuePixel(valueIndex);
  const int origin = BarOriginPixel(valueIndex);
  // Value and origin pixels are passed ordered low to high, whichever way the bar points.
  DrawBar(valueIndex, std::min(value, origin), std::max(value, origin));
}

bool TCustomBarSeries::DrawValuesForward() const
{
  const TChartAxis* axis = SpacingAxis();
  // Values are drawn first to last unless the spacing axis is inverted.
  return axis == nullptr || !axis->Inverted();
}

bool TCustomBarSeries::DrawValueForward(int valueIndex) const
{
  const TChartAxis* axis = ValueAxis();
  const bool inverted = axis != nullptr && axis->Inverted();
  const bool stacked = multiBar_ == TMultiBar::mbStacked || multiBar_ == TMultiBar::mbStacked100;
  // A negative stacked value reverses the direction.
  if (stacked && MandatoryValueList().GetValue(valueIndex) < 0) return inverted;
  return !inverted;
}

void TCustomBarSeries::CalcZOrder()
{
  TSeriesChart* chart = ParentChart();
  if (multiBar_ != TMultiBar::mbNone && chart != nullptr && chart->View3D()) {
    // Side-by-side and stacked bars share the depth of the first of them.
    for (TChartSeries* other : chart->SeriesList()) {
      if (other == this) break;
      if (other->Active() && IsBarSeries(*other)) {
        // Taking the depth of the first earlier active bar and returning skips the base ordering,
        // so no new depth is used.
        SetZOrder(other->ZOrder());
        return;
      }
    }
  }
  TChartSeries::CalcZOrder();
}

void TCustomBarSeries::PrepareBarCanvas(TColor color)
{
  TTeeCanvas3D& canvas = ParentChart()->Canvas();
  canvas.ApplyChartPen(*barPen_);
  // A bitmap brush is copied as it is and the colour argument is not used.
  if (barBrush_.HasBitmap()) {
    canvas.Brush().Assign(barBrush_);
    return;
  }
  // A clDefault brush colour takes the chart's colour as the background behind a pattern.
  const TColor back = barBrush_.Color() == platform::clDefault ? ParentChart()->Color() : barBrush_.Color();
  canvas.Brush().SetColor(color);
  canvas.Brush().SetStyle(barBrush_.Style());
  if (barBrush_.Style() == platform::TBrushStyle::bsSolid) {
    // A solid fill needs no background; other styles get an opaque back colour behind the pattern.
    canvas.SetBackgroundMode(platform::TBkMode::bmTransparent);
    return;
  }
  canvas.SetBackgroundMode(platform::TBkMode::bmOpaque);
  canvas.SetBackgroundColor(back);
}

void TCustomBarSeries::DrawBarRectangle(int left, int top, int right, int bottom)
{
  TTeeCanvas3D& canvas = ParentChart()->Canvas();
  if (barBrush_.Style() == platform::TBrushStyle::bsSolid) {
    const TColor fill = canvas.Brush().Color();
    // A zero-width or zero-height bar is drawn as a line in the fill colour, with a cleared pen
    // made solid so the line shows.
    if (right == left || bottom == top) {
      if (canvas.Pen().Style() == platform::TPenStyle::psClear) canvas.Pen().SetStyle(platform::TPenStyle::psSolid);
      canvas.Pen().SetColor(fill);
      canvas.DrawLine(left, top, right, bottom);
      return;
    }
    const int penWidth = barPen_->Visible() ? canvas.Pen().Width() : 0;
    // A bar thinner than the visible pen is drawn as an outline in the fill colour, with no fill.
    if (right - left < penWidth || bottom - top < penWidth) {
      canvas.Pen().SetColor(fill);
      canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
    }
  }
  canvas.DrawRectangle(left, top, right, bottom);
}

bool TCustomBarSeries::IsPointInBar(int /*valueIndex*/, int /*x*/, int /*y*/) const { return false; }

int TCustomBarSeries::Clicked(int x, int y)
{
  TSeriesChart* chart = ParentChart();
  // The click is turned into chart coordinates at DepthStart before any test.
  if (chart != nullptr) chart->Canvas().ScreenToChart(x, y, DepthStart);
  const int inherited = TChartSeries::Clicked(x, y);
  // A hit found by the base class wins; without a chart or a visible point nothing more is
  // searched.
  if (inherited != -1 || chart == nullptr || FirstVisibleIndex() < 0) return inherited;
  const int width = CalcBarWidth();
  const bool horizontal = BarsHorizontal();
  const platform::TPoint at{x, y};
  const int across = horizontal ? y : x;
  const int along = horizontal ? x : y;
  // The visible range is capped at the last point.
  const int last = std::min(LastVisibleIndex(), Count() - 1);
  for (int i = FirstVisibleIndex(); i <= last; ++i) {
    if (ValueColor(i) == platform::clNone || IsEmptyShare(i)) continue;
    const int start = BarStartPixel(i);
    // Tested across the slot first: a point outside start..start + width cannot hit this bar.
    if (across < start || across > start + width) continue;
    const int value = BarValuePixel(i);
    const int origin = BarOriginPixel(i);
    const int s = std::min(value, origin);
    const int e = std::max(value, origin);
    bool inside = false;
    // Pyramid, inverted pyramid and ellipse bars are tested against their shapes; any other style
    // is tested as the full span from origin to value.
    switch (barStyle_) {
    case TBarStyle::bsPyramid:
      inside = horizontal ? IsInsideSideTriangle(at, start, start + width, s, e)
                          : IsInsideTriangle(at, start, start + width, e, s);
      break;
    case TBarStyle::bsInvPyramid:
      inside = horizontal ? IsInsideSideTriangle(at, start, start + width, e, s)
                          : IsInsideTriangle(at, start, start + width, s, e);
      break;
    case TBarStyle::bsEllipse:
      inside = IsInsideEllipse(at, horizontal ? platform::TRect{s, start, e, start + width}
                                              : platform::TRect{start, s, start + width, e});
      break;
    default:
      inside = along >= s && along <= e;
      break;
    }
    if (inside) return i;
  }
  return -1;
}

void TCustomBarSeries::PrepareLegendCanvas(int /*legendIndex*/, TColor& backColor, platform::TBrushStyle& brushStyle)
{
  TSeriesChart* chart = ParentChart();
  if (chart == nullptr) return;
  TTeeCanvas3D& canvas = chart->Canvas();
  // The legend uses the bar's pen and brush, with the chart colour for a clDefault brush colour.
  if (barBrush_.HasBitmap()) canvas.Brush().Assign(barBrush_);
  canvas.ApplyChartPen(*barPen_);
  brushStyle = barBrush_.Style();
  backColor = barBrush_.Color() == platform::clDefault ? chart->Color() : barBrush_.Color();
}

}  // namespace chart
