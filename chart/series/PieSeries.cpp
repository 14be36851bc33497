// Pie settings, the explode list, the "Other" slice, legend items, samples, gallery and copies.
#include "chart/series/PieSeries.h"

#include "chart/canvas/ChartPen.h"
#include "chart/canvas/View3DOptions.h"
#include "chart/model/ChartAxis.h"
#include "chart/model/NotReadyScope.h"
#include "chart/model/SeriesChart.h"
#include "chart/model/SeriesMarks.h"
#include "chart/support/Messages.h"
#include "chart/support/Palette.h"

#include <cmath>
#include <utility>

namespace chart {

// The "Other" slice

TPieOtherSlice::TPieOtherSlice(std::function<void()> changed)
    : changed_(std::move(changed)), text_(QString::fromLatin1(msg::PieOther))
{
}

void TPieOtherSlice::SetStyle(TPieOtherStyle style)
{
  // Equal values return early, so the change callback, a repaint in the pie, runs only on a real
  // change.
  if (style == style_) return;
  style_ = style;
  if (changed_) changed_();
}

void TPieOtherSlice::SetText(const QString& text)
{
  if (text == text_) return;
  text_ = text;
  if (changed_) changed_();
}

void TPieOtherSlice::SetValue(double value)
{
  if (value == value_) return;
  value_ = value;
  if (changed_) changed_();
}

void TPieOtherSlice::Assign(const TPieOtherSlice& source)
{
  // The callback is not copied, so the target keeps reporting to its own series and no repaint
  // runs here.
  style_ = source.style_;
  text_ = source.text_;
  value_ = source.value_;
}

// The explode list

int TExplodedSlices::Percent(int index) const
{
  // Negative indexes and indexes past the stored ones read 0 rather than failing.
  return index >= 0 && index < Count() ? percents_[std::size_t(index)] : 0;
}

void TExplodedSlices::GrowTo(int count)
{
  // Never shrinks; new slots start at 0.
  if (count > Count()) percents_.resize(std::size_t(count), 0);
}

void TExplodedSlices::SetPercent(int index, int percent)
{
  // Negative indexes are ignored, which also covers a -1 that Locate answers for a missing value.
  if (index < 0) return;
  GrowTo(index + 1);
  int& stored = percents_[std::size_t(index)];
  if (stored == percent) return;
  stored = percent;
  if (changed_) changed_();
}

void TExplodedSlices::Exchange(int a, int b)
{
  if (a < 0 || b < 0) return;
  GrowTo(std::max(a, b) + 1);
  // Unlike SetPercent, a swap calls no change callback.
  std::swap(percents_[std::size_t(a)], percents_[std::size_t(b)]);
}

// The series

TPieSeries::TPieSeries()
    : piePen_(CreateChartPen()), otherSlice_([this] { Repaint(); }), exploded_([this] { Repaint(); })
{
  // X only numbers the slices and carries the merged and Other markers, so it has no name; Y holds
  // the slice sizes.
  XValues().SetName({});
  YValues().SetName(QStringLiteral("Pie"));
  Marks().SetVisible(true);
  Marks().SetArrowLength(8);
  SetColorEachPoint(true);
}

TPieSeries::~TPieSeries() = default;

void TPieSeries::SetPiePen(const TChartPen& pen) { piePen_->Assign(pen); }

void TPieSeries::SetOtherSlice(const TPieOtherSlice& other)
{
  otherSlice_.Assign(other);
  Repaint();
}

void TPieSeries::SetExplodeBiggest(int percent)
{
  SetIntegerProperty(explodeBiggest_, percent);
  // With no points the percentage is only stored; DrawAllValues gives it to the largest slice
  // again before each drawing.
  if (Count() > 0) exploded_.SetPercent(YValues().Locate(YValues().MaxValue()), percent);
}

bool TPieSeries::IsMergedSlice(int valueIndex) const { return XValues().GetValue(valueIndex) == kMergedX; }

bool TPieSeries::IsOtherSlice(int valueIndex) const { return XValues().GetValue(valueIndex) == kOtherSliceX; }

void TPieSeries::ClearLists()
{
  TCircledSeries::ClearLists();
  exploded_.Clear();
}

void TPieSeries::SwapValueIndex(int a, int b)
{
  TCircledSeries::SwapValueIndex(a, b);
  // Growing first keeps each explode percentage with its point even when the list is shorter than
  // the points.
  exploded_.GrowTo(Count());
  exploded_.Exchange(a, b);
}

int TPieSeries::CalcXPos(int valueIndex) const
{
  // The Other slice's X is a marker, not a position, so it is given 0.
  return IsOtherSlice(valueIndex) ? 0 : TCircledSeries::CalcXPos(valueIndex);
}

// A pie never widens the axes' automatic ranges: it answers their current ones.
double TPieSeries::MaxXValue() const { return ResolvedHorizAxis() != nullptr ? ResolvedHorizAxis()->Maximum() : 0; }
double TPieSeries::MinXValue() const { return ResolvedHorizAxis() != nullptr ? ResolvedHorizAxis()->Minimum() : 0; }
double TPieSeries::MaxYValue() const { return ResolvedVertAxis() != nullptr ? ResolvedVertAxis()->Maximum() : 0; }
double TPieSeries::MinYValue() const { return ResolvedVertAxis() != nullptr ? ResolvedVertAxis()->Minimum() : 0; }

// Before each drawing the "Other" slice of the last one goes, the X values are renumbered and
// the small points are merged anew.
void TPieSeries::DoBeforeDrawChart()
{
  const TNotReadyScope quiet(ParentChart());
  // Sorting comes before the renumbering, so the X values follow the sorted order.
  if (PieValues().Order() != TChartListOrder::loNone) PieValues().Sort();
  const int other = XValues().Locate(kOtherSliceX);
  // Removing the last Other point first keeps it from being counted in the total and merged again.
  if (other != -1) Delete(other);
  XValues().FillSequence();
  if (otherSlice_.Style() != TPieOtherStyle::poNone) MergeOtherSlice();
}

void TPieSeries::MergeOtherSlice()
{
  // A slice's size is its absolute value, so the threshold compares sizes; with a total of 0
  // no point has a share and none is merged.
  const bool byPercent = otherSlice_.Style() == TPieOtherStyle::poBelowPercent;
  const double total = PieValues().TotalAbs();
  if (byPercent && total == 0) return;
  double sum = 0;
  double drawnTotal = 0;
  bool merged = false;
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    const double value = PieValues().GetValue(i);
    // Non-finite values are neither merged nor counted in the drawn total.
    if (!std::isfinite(value)) continue;
    // With a total of 200, a value of -10 is a 5 percent slice and is merged under a threshold of
    // 6.
    const double size = byPercent ? std::fabs(value) * 100 / total : std::fabs(value);
    if (size < otherSlice_.Value()) {
      // The sum keeps signs, so merged values of 5 and -5 add to 0: the points are still marked
      // merged, but no Other slice is added.
      sum += value;
      merged = true;
      XValues().SetValue(i, kMergedX);
    } else {
      drawnTotal += std::fabs(value);
    }
  }
  if (!merged) return;
  // Values 100, 50, 3 and 2 below a value of 5 merge 3 and 2 into an Other slice of 5, and the
  // cached total becomes 150 + 5 = 155.
  if (sum != 0) AddXY(kOtherSliceX, sum, otherSlice_.Text(), platform::clDefault);
  // Percent marks count the merged points once, in the new slice.
  PieValues().SetCachedTotalAbs(drawnTotal + std::fabs(sum));
}

// Legend

int TPieSeries::CountLegendItems() const
{
  int count = 0;
  for (int i = 0; i < Count(); ++i)
    if (!IsMergedSlice(i)) ++count;
  return count;
}

int TPieSeries::LegendToValueIndex(int legendIndex) const
{
  // Counts down over the unmerged points: with point 1 merged, legend item 1 is point 2. An index
  // past the last unmerged point comes back unchanged.
  int k = legendIndex;
  for (int i = 0; i < Count(); ++i) {
    if (IsMergedSlice(i)) continue;
    if (k == 0) return i;
    --k;
  }
  return legendIndex;
}

TColor TPieSeries::LegendItemColor(int legendIndex) const
{
  return ValueColor(LegendToValueIndex(legendIndex));
}

void TPieSeries::PrepareLegendCanvas(int legendIndex, TColor& backColor, platform::TBrushStyle& brushStyle)
{
  TCircledSeries::PrepareLegendCanvas(legendIndex, backColor, brushStyle);
  // The pattern follows the point the legend item stands for, so merged points are skipped.
  if (usePatterns_) brushStyle = PatternBrushStyle(LegendToValueIndex(legendIndex));
}

// Samples and gallery

void TPieSeries::FillSampleValues(int numValues)
{
  static constexpr const char* kLabels[] = {"Cars", "Phones", "Tables", "Monitors",
                                            "Lamps", "Keyboards", "Bikes", "Chairs"};
  Clear();
  {
    const TNotReadyScope quiet(ParentChart());
    // The eight labels repeat from the ninth point on; the notification and the repaint wait until
    // the scope has closed.
    for (int i = 0; i < numValues; ++i) Add(RandomInt(1000) + 1, QString::fromLatin1(kLabels[i % 8]), platform::clDefault);
  }
  NotifyLinked(TSeriesNotification::Refresh, -1);
  Repaint();
}

void TPieSeries::SetPieView()
{
  // Without a chart or a view to set, the view is left as it is.
  if (ParentChart() == nullptr) return;
  TView3DOptions* view = ParentChart()->View3DToSet();
  if (view == nullptr) return;
  view->SetOrthogonal(false);
  view->SetRotation(0);
  view->SetElevation(305);
}

void TPieSeries::PrepareForGallery(bool isEnabled)
{
  TCircledSeries::PrepareForGallery(isEnabled);
  FillSampleValues(8);
  if (TSeriesChart* chart = ParentChart()) {
    chart->SetSeriesDepthPercent(75);
    // A flat chart gets a circled pie; a 3-D one does not.
    SetCircled(!chart->View3D());
  }
  SetPieView();
  SetColorEachPoint(isEnabled);
}

void TPieSeries::GalleryChanged3D(bool is3D)
{
  TCircledSeries::GalleryChanged3D(is3D);
  SetPieView();
}

// Pies share their circled settings among themselves, not with the other round kinds.
bool TPieSeries::IsInstanceOfClass(const TChartSeries& series) const
{
  return dynamic_cast<const TPieSeries*>(&series) != nullptr;
}

void TPieSeries::Assign(const TChartSeries& source)
{
  const auto* other = dynamic_cast<const TPieSeries*>(&source);
  // Copying from itself skips the pie fields, but the base copy and ColorEachPoint still run.
  if (other != nullptr && other != this) {
    dark3D_ = other->dark3D_;
    usePatterns_ = other->usePatterns_;
    piePen_->Assign(*other->piePen_);
    explodeBiggest_ = other->explodeBiggest_;
    otherSlice_.Assign(other->otherSlice_);
  }
  TCircledSeries::Assign(source);
  SetColorEachPoint(true);
}

}  // namespace chart
