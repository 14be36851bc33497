// The bubble kind: circles sized by the radius list, the radius-widened vertical range and samples.
#include "chart/series/BubbleSeries.h"

#include "chart/model/SeriesMarks.h"
#include "chart/support/ChartExceptions.h"
#include "chart/support/Messages.h"
#include "platform/CanvasRounding.h"

#include <algorithm>

namespace chart {

// The radius is an extra value list named "Radius", stored beside X and Y. Each bubble gets its
// own colour, and the pointer's size is not editable because the radius sets it.
TBubbleSeries::TBubbleSeries() : radiusValues_(&CreateValueList(QStringLiteral("Radius")))
{
  SetColorEachPoint(true);
  Pointer().SetInflateMargins(false);
  Pointer().SetStyle(TSeriesPointerStyle::psCircle);
  Pointer().SetSizeEditable(false);
  Marks().Frame().SetVisible(false);
  Marks().SetTransparent(true);
}

void TBubbleSeries::SetRadiusValues(const TChartValueList& source) { AssignValueList(*radiusValues_, source); }

int TBubbleSeries::AddXYRadius(double x, double y, double radius, const QString& label, TColor color)
{
  // A negative index from AddXY is passed back unchanged with no radius staged. Otherwise the
  // staged radius is stored at that index by AddExtraValues.
  const int index = AddXY(x, y, label, color);
  if (index < 0) return index;
  radiusValues_->SetStagedValue(radius);
  AddExtraValues(index);
  return index;
}

void TBubbleSeries::Assign(const TCustomSeries& source)
{
  // Only another bubble series supplies Squared. Any other source leaves it unchanged before the
  // base copies the points.
  if (const auto* bubble = dynamic_cast<const TBubbleSeries*>(&source)) squared_ = bubble->squared_;
  TPointSeries::Assign(source);
}

bool TBubbleSeries::CanCopyFrom(const TChartSeries& source) const
{
  return &source != this && dynamic_cast<const TBubbleSeries*>(&source) != nullptr;
}

double TBubbleSeries::RadiusExtreme(bool upper) const
{
  double result = upper ? TPointSeries::MaxYValue() : TPointSeries::MinYValue();
  // Only indices present in both lists count, so a short radius list is never read past its end.
  // For example, Y 10 with radius 3 and Y 2 with radius 5 give a maximum of 13 and a minimum of
  // -3.
  const int count = std::min(Count(), radiusValues_->Count());
  for (int i = 0; i < count; ++i) {
    const double y = YValues().GetValue(i);
    const double r = radiusValues_->GetValue(i);
    result = upper ? std::max(result, y + r) : std::min(result, y - r);
  }
  return result;
}

void TBubbleSeries::DrawValue(int valueIndex)
{
  const double radius = radiusValues_->GetValue(valueIndex);
  // The radius, given in axis units, becomes pixels on the vertical scale. When squared_ is set,
  // the same pixel size is used across.
  const int v = YSizeToPixels(radius);
  Pointer().StoreHorizSize(squared_ ? v : XSizeToPixels(radius));
  Pointer().StoreVertSize(v);
  DrawPointer(CalcXPos(valueIndex), CalcYPos(valueIndex), ValueColor(valueIndex), valueIndex);
}

void TBubbleSeries::DrawLegendShape(int legendIndex, const platform::TRect& rect)
{
  // The smaller side of the legend rectangle gives a square, so the circle fits inside.
  const int size = std::min(rect.Right - rect.Left, rect.Bottom - rect.Top);
  Pointer().StoreHorizSize(size);
  Pointer().StoreVertSize(size);
  TPointSeries::DrawLegendShape(legendIndex, rect);
}

void TBubbleSeries::FillSampleValues(int numValues)
{
  if (numValues <= 0) throw ChartException(QString::fromLatin1(msg::SampleValuesCount));
  Clear();
  const TSampleBounds b = CalcSampleBounds(numValues);
  const int spanY = platform::SafeRound(b.RangeY);
  double x = b.StartX;
  for (int i = 0; i < numValues; ++i) {
    const double y = RandomInt(spanY);
    // If RangeY is 100 and RandomInt(15) gives 0, the radius is SafeRound(100 / 10) + 10 = 20.
    const double radius = platform::SafeRound(b.RangeY / (RandomInt(15) + 10)) + b.RangeY / 10;
    AddXYRadius(x, y, radius, {}, platform::clDefault);
    x += b.StepX;
  }
  // Linked series are notified once, after the whole fill.
  NotifyLinked(TSeriesNotification::Refresh, -1);
}

}  // namespace chart
