/*
 * Implements the polar and radar series: class tests by dynamic_cast, random sample data, and the
 * radar layout. Before each chart drawing, a radar series turns to 90 degrees and takes as many
 * sides as the longest active series in the chart has points. It then rewrites its X values to
 * whole corner steps, which AngleStep and the background drawing use. GetCircleLabel finds a
 * corner's label by matching those exact angles.
 */
#include "chart/series/PolarSeries.h"

#include "chart/model/SeriesChart.h"
#include "chart/model/SeriesList.h"
#include "chart/support/ChartExceptions.h"
#include "chart/support/Messages.h"

#include <algorithm>

namespace chart {

bool TPolarSeries::IsInstanceOfClass(const TChartSeries& series) const
{
  return dynamic_cast<const TPolarSeries*>(&series) != nullptr;
}

void TPolarSeries::FillSampleValues(int numValues)
{
  // A count of zero or less throws before Clear, so the existing points stay.
  if (numValues <= 0) throw ChartException(QString::fromLatin1(msg::SampleValuesCount));
  Clear();
  for (int i = 1; i <= numValues; ++i) AddPolar(360.0 / numValues * i, RandomInt(1000) + 1);
  NotifyLinked(TSeriesNotification::Refresh, -1);
}

bool TRadarSeries::IsInstanceOfClass(const TChartSeries& series) const
{
  return dynamic_cast<const TRadarSeries*>(&series) != nullptr;
}

void TRadarSeries::DoBeforeDrawChart()
{
  SetRotationAngle(90);
  int sides = 0;
  if (ParentChart() != nullptr)
    for (const TChartSeries* series : ParentChart()->SeriesList())
      if (series->Active()) sides = std::max(sides, series->Count());
  SetSideCount(sides);
  // With no sides the X values are left as they were.
  if (sides <= 0) return;
  const double step = AngleStep();
  // Five sides give a step of 72, so the X values become 0, 72, 144, 216, 288.
  for (int b = 0; b < Count(); ++b) XValues().SetValue(b, step * b);
}

double TRadarSeries::AngleStep() const
{
  return SideCount() > 0 ? 360.0 / SideCount() : TCustomPolarSeries::AngleStep();
}

void TRadarSeries::FillSampleValues(int /*numValues*/)
{
  static constexpr const char* kLabels[] = {"Cars", "Phones", "Tables", "Monitors", "Lamps"};
  Clear();
  for (const char* label : kLabels) Add(RandomInt(1000), QString::fromLatin1(label));
  NotifyLinked(TSeriesNotification::Refresh, -1);
}

void TRadarSeries::PrepareForGallery(bool isEnabled)
{
  TCustomPolarSeries::PrepareForGallery(isEnabled);
  FillSampleValues(NumSampleValues());
}

QString TRadarSeries::GetCircleLabel(double degrees) const
{
  // Exact equality works here because DoBeforeDrawChart sets the X values to the same products of
  // step that the angle labels are drawn at.
  for (int i = 0; i < Count(); ++i)
    if (XValueAt(i) == degrees) return ValueLabel(i);
  return {};
}

}  // namespace chart
