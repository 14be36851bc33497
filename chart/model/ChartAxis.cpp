/*
 * Holds the axis' setters, range logic and pixel setup. Most setters go through SetRepaint, which
 * stores a value and invalidates the chart only when the value differs. Range setters throw
 * AxisException on bad input, except while the chart is reading, so stored values can load in any
 * order. AdjustMaxMin fills the automatic ends from the chart's series and publishes the shown
 * range. CalcPixelRange turns the plot rectangle and the start and end percentages into pixels,
 * which AdjustRangeToRect uses to widen the value range for margins.
 */
#include "chart/model/ChartAxis.h"

#include "chart/model/ParentChart.h"
#include "chart/support/ChartExceptions.h"
#include "chart/support/ChartFont.h"
#include "chart/support/Messages.h"
#include "chart/support/Palette.h"
#include "platform/CanvasRounding.h"

#include <algorithm>

namespace chart {

namespace {
// IsAxisValuesFormatStored compares against this, so only a format that differs from it counts as
// stored.
constexpr const char* kDefaultAxisValuesFormat = "#,##0.###";
// The narrowest span SetMinMax allows, so Minimum and Maximum never coincide.
constexpr double kMinimumSpan = 1e-10;
}  // namespace

// The labels font and every pen get a callback that repaints this axis, so changes made through
// their accessors also invalidate the chart.
TCustomChartAxis::TCustomChartAxis(TParentChart* chart)
    : chart_(chart),
      labelsFont_(NewChartFont([this] { Repaint(); })),
      axisValuesFormat_(QString::fromLatin1(kDefaultAxisValuesFormat)),
      axisPen_([this] { Repaint(); }),
      grid_([this] { Repaint(); }),
      minorTicks_([this] { Repaint(); }),
      ticks_([this] { Repaint(); }),
      ticksInner_([this] { Repaint(); }),
      title_(chart)
{
}

TCustomChartAxis::~TCustomChartAxis() = default;

void TCustomChartAxis::Repaint() const
{
  // Without a chart, a change only updates the fields.
  if (chart_ != nullptr)
    chart_->Invalidate();
}

void TCustomChartAxis::SetAutomatic(bool on)
{
  SetRepaint(automatic_, on);
  // While reading, only automatic_ is set, so the separately stored end flags are not overwritten
  // by it.
  if (chart_ != nullptr && chart_->IsReading())
    return;
  automaticMinimum_ = on;
  automaticMaximum_ = on;
}

void TCustomChartAxis::SetAutomaticMinimum(bool on) { SetAutomaticEnd(automaticMinimum_, automaticMaximum_, on); }

void TCustomChartAxis::SetAutomaticMaximum(bool on) { SetAutomaticEnd(automaticMaximum_, automaticMinimum_, on); }

// Example: both ends on, then SetAutomaticMinimum(false) clears automatic_.
// SetAutomaticMinimum(true) sets it again only if the maximum is still automatic; otherwise
// automatic_ stays as it was.
void TCustomChartAxis::SetAutomaticEnd(bool& end, bool otherEnd, bool on)
{
  SetRepaint(end, on);
  if (!on)
    automatic_ = false;
  else if (otherEnd)
    automatic_ = true;
}

void TCustomChartAxis::SetMinimum(double value)
{
  const bool reading = chart_ != nullptr && chart_->IsReading();
  // The negated test also fails for NaN. While reading, the check is skipped because Maximum may
  // still hold its default 0. For example, loading Minimum 5 before Maximum 10 would otherwise
  // throw.
  if (!reading && !(value <= maximum_))  // not-a-number too
    throw AxisException(msg::AxisMinimum);
  SetRepaint(minimum_, value);
}

void TCustomChartAxis::SetMaximum(double value)
{
  const bool reading = chart_ != nullptr && chart_->IsReading();
  if (!reading && !(value >= minimum_))
    throw AxisException(msg::AxisMaximum);
  SetRepaint(maximum_, value);
}

void TCustomChartAxis::SetIncrement(double value)
{
  // Rejects negative values and NaN; zero is allowed.
  if (!(value >= 0))
    throw AxisException(msg::AxisIncrement);
  SetRepaint(increment_, value);
}

void TCustomChartAxis::SetLogarithmic(bool on)
{
  if (on) {
    if (IsDateTimeAxis())
      throw AxisException(msg::AxisDateTimeLog);
    // Refreshes rangeMin_ and rangeMax_ before the test, and also writes any automatic ends into
    // Minimum and Maximum. A range that touches 0 still passes.
    AdjustMaxMin();
    if (rangeMin_ < 0 || rangeMax_ < 0)
      throw AxisException(msg::AxisLogRange);
  }
  SetRepaint(logarithmic_, on);
}

void TCustomChartAxis::SetLogarithmicBase(int value)
{
  if (value < 2)
    throw AxisException(msg::AxisLogBase);
  SetRepaint(logarithmicBase_, value);
}

void TCustomChartAxis::SetInverted(bool on) { SetRepaint(inverted_, on); }

void TCustomChartAxis::SetMinMax(double a, double b)
{
  automatic_ = false;
  automaticMinimum_ = false;
  automaticMaximum_ = false;
  minimum_ = std::min(a, b);
  maximum_ = std::max(a, b);
  // Example: SetMinMax(7, 3) gives 3..7, and SetMinMax(5, 5) gives 5..5+1e-10.
  if (maximum_ - minimum_ < kMinimumSpan)
    maximum_ = minimum_ + kMinimumSpan;
  Repaint();
}

void TCustomChartAxis::SetLabels(bool on) { SetRepaint(labels_, on); }

void TCustomChartAxis::SetLabelsAngle(int angle)
{
  CheckAngle(angle, msg::AxisLabels);
  SetRepaint(labelsAngle_, angle);
}

void TCustomChartAxis::SetLabelsFont(const platform::TFont& font) { labelsFont_->Assign(font); }
void TCustomChartAxis::SetLabelsMultiLine(bool on) { SetRepaint(labelsMultiLine_, on); }
void TCustomChartAxis::SetLabelsOnAxis(bool on) { SetRepaint(labelsOnAxis_, on); }

void TCustomChartAxis::SetLabelsSeparation(int percent)
{
  if (percent < 0)
    throw AxisException(msg::LabelsSeparation);
  SetRepaint(labelsSeparation_, percent);
}

void TCustomChartAxis::SetLabelsSize(int pixels) { SetRepaint(labelsSize_, pixels); }
void TCustomChartAxis::SetLabelStyle(TAxisLabelStyle style) { SetRepaint(labelStyle_, style); }
void TCustomChartAxis::SetAxisValuesFormat(const QString& format) { SetRepaint(axisValuesFormat_, format); }
void TCustomChartAxis::SetDateTimeFormat(const QString& format) { SetRepaint(dateTimeFormat_, format); }
void TCustomChartAxis::SetExactDateTime(bool on) { SetRepaint(exactDateTime_, on); }
void TCustomChartAxis::SetRoundFirstLabel(bool on) { SetRepaint(roundFirstLabel_, on); }
bool TCustomChartAxis::IsLabelsFontStored() const { return !IsStandardFont(*labelsFont_); }

bool TCustomChartAxis::IsAxisValuesFormatStored() const
{
  return axisValuesFormat_ != QLatin1String(kDefaultAxisValuesFormat);
}

void TCustomChartAxis::SetMinorTickCount(int count) { SetRepaint(minorTickCount_, count); }
void TCustomChartAxis::SetMinorTickLength(int pixels) { SetRepaint(minorTickLength_, pixels); }
void TCustomChartAxis::SetTickInnerLength(int pixels) { SetRepaint(tickInnerLength_, pixels); }
void TCustomChartAxis::SetTickLength(int pixels) { SetRepaint(tickLength_, pixels); }
void TCustomChartAxis::SetTickOnLabelsOnly(bool on) { SetRepaint(tickOnLabelsOnly_, on); }
void TCustomChartAxis::SetTitleSize(int pixels) { SetRepaint(titleSize_, pixels); }
void TCustomChartAxis::SetVisible(bool on) { SetRepaint(visible_, on); }

void TCustomChartAxis::Assign(const TCustomChartAxis& source)
{
  // Assign never repaints. The place flags horizontal_ and otherSide_, the chart, and the computed
  // range and pixels are left untouched.
  if (&source == this)
    return;
  visible_ = source.visible_;
  labels_ = source.labels_;
  labelsAngle_ = source.labelsAngle_;
  labelsFont_->Assign(*source.labelsFont_);
  labelsSeparation_ = source.labelsSeparation_;
  labelsSize_ = source.labelsSize_;
  titleSize_ = source.titleSize_;
  labelStyle_ = source.labelStyle_;
  labelsOnAxis_ = source.labelsOnAxis_;
  ticks_.Assign(source.ticks_);
  minorTicks_.Assign(source.minorTicks_);
  ticksInner_.Assign(source.ticksInner_);
  grid_.Assign(source.grid_);
  axisPen_.Assign(source.axisPen_);
  tickLength_ = source.tickLength_;
  minorTickLength_ = source.minorTickLength_;
  minorTickCount_ = source.minorTickCount_;
  tickInnerLength_ = source.tickInnerLength_;
  axisValuesFormat_ = source.axisValuesFormat_;
  increment_ = source.increment_;
  maximum_ = source.maximum_;
  minimum_ = source.minimum_;
  automatic_ = source.automatic_;
  automaticMaximum_ = source.automaticMaximum_;
  automaticMinimum_ = source.automaticMinimum_;
  title_.Assign(source.title_);
  dateTimeFormat_ = source.dateTimeFormat_;
  logarithmic_ = source.logarithmic_;
  logarithmicBase_ = source.logarithmicBase_;
  inverted_ = source.inverted_;
  exactDateTime_ = source.exactDateTime_;
  roundFirstLabel_ = source.roundFirstLabel_;
  tickOnLabelsOnly_ = source.tickOnLabelsOnly_;
  isDepth_ = source.isDepth_;
  startPosition_ = source.startPosition_;
  endPosition_ = source.endPosition_;
  positionPercent_ = source.positionPercent_;
}

bool TCustomChartAxis::IsDateTimeAxis() const { return chart_ != nullptr && chart_->IsAxisDateTime(*this); }

void TCustomChartAxis::CalcAutoMinMax(double& min, double& max)
{
  if (chart_ == nullptr)
    return;
  // Only automatic ends are overwritten; a fixed end keeps the caller's value. AdjustMaxMin passes
  // minimum_ and maximum_, so the automatic values become the stored ones.
  if (automatic_ || automaticMaximum_)
    max = chart_->AxisMinMax(*this, false, horizontal_);
  if (automatic_ || automaticMinimum_)
    min = chart_->AxisMinMax(*this, true, horizontal_);
}

void TCustomChartAxis::AdjustMaxMin()
{
  CalcAutoMinMax(minimum_, maximum_);
  SetRange(minimum_, maximum_);
}

void TCustomChartAxis::SetRange(double min, double max)
{
  // No check is made here; a span of zero or below is stored as given.
  rangeMin_ = min;
  rangeMax_ = max;
  rangeSpan_ = max - min;
}

void TCustomChartAxis::SetPixelRange(int start, int end)
{
  startPixel_ = start;
  endPixel_ = end;
  // The difference and the sum are taken in long long, so extreme coordinates cannot overflow int
  // before clamping. Example: start 100 and end 500 give size 400 and centre 300.
  sizePixels_ = platform::ClampCoord(static_cast<long long>(end) - start);
  centerPixel_ = static_cast<int>((static_cast<long long>(start) + end) / 2);
}

void TCustomChartAxis::CalcPixelRange()
{
  if (chart_ == nullptr)
    return;
  const platform::TRect plot = chart_->ChartRect();
  const int start = horizontal_ ? plot.Left : plot.Top;
  const double length = horizontal_ ? plot.Width() : plot.Height();
  // Example: a plot with Left 50 and width 400, at positions 10 and 90, gives pixels 90 and 410.
  SetPixelRange(start + platform::SafeRound(length * 0.01 * startPosition_),
                start + platform::SafeRound(length * 0.01 * endPosition_));
}

void TCustomChartAxis::AdjustRangeToRect(const platform::TRect& rect)
{
  CalcPixelRange();
  const int oldStart = startPixel_;
  const int oldEnd = endPixel_;
  // Narrows the pixel range by rect's margins, so the values read at the old ends lie beyond the
  // current range, widening it.
  if (horizontal_)
    SetPixelRange(startPixel_ + rect.Left, endPixel_ - rect.Right);
  else
    SetPixelRange(startPixel_ + rect.Top, endPixel_ - rect.Bottom);
  // Must run while the narrowed pixel range is in place; the old pixel range is restored only
  // afterwards.
  double lo = ValueOfPos(oldStart);
  double hi = ValueOfPos(oldEnd);
  // Keeps lo below hi when the pixel-to-value mapping runs backwards.
  if (lo > hi)
    std::swap(lo, hi);
  SetRange(lo, hi);
  SetPixelRange(oldStart, oldEnd);
}

TChartDepthAxis::TChartDepthAxis(TParentChart* chart) : TCustomChartAxis(chart)
{
  SetIsDepth(true);
  SetOtherSide(true);
  // Hides the depth axis through the field setter, so construction triggers no repaint.
  SetVisibleField(false);
}

}  // namespace chart
