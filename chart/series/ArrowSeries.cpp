// The arrow kind: arrows from start to end points, both ends in the axis ranges, and samples.
#include "chart/series/ArrowSeries.h"

#include "chart/canvas/ChartPen.h"
#include "chart/canvas/TeeCanvas3D.h"
#include "chart/model/SeriesChart.h"
#include "chart/model/SeriesMarks.h"
#include "chart/support/ChartExceptions.h"
#include "chart/support/Messages.h"
#include "platform/CanvasRounding.h"

#include <algorithm>

namespace chart {

// The end points live in two extra value lists named EndX and EndY, kept alongside the start X and
// Y.
TArrowSeries::TArrowSeries()
    : endXValues_(&CreateValueList(QStringLiteral("EndX"))), endYValues_(&CreateValueList(QStringLiteral("EndY")))
{
  // Both start and end X are treated as date-time values.
  XValues().SetDateTime(true);
  endXValues_->SetDateTime(true);
  restrictToAxisRange_ = false;
  Pointer().SetInflateMargins(false);
  Marks().Frame().SetVisible(false);
  Marks().SetTransparent(true);
}

void TArrowSeries::SetEndXValues(const TChartValueList& source) { AssignValueList(*endXValues_, source); }

void TArrowSeries::SetEndYValues(const TChartValueList& source) { AssignValueList(*endYValues_, source); }

int TArrowSeries::AddFromTo(double x0, double y0, double x1, double y1, const QString& label, TColor color)
{
  const int index = AddXY(x0, y0, label, color);
  // A negative index means no point was added, so no end values are stored.
  if (index < 0) return index;
  // The end values are staged first and then committed at the new index by AddExtraValues; the
  // order matters.
  endXValues_->SetStagedValue(x1);
  endYValues_->SetStagedValue(y1);
  AddExtraValues(index);
  return index;
}

bool TArrowSeries::CanCopyFrom(const TChartSeries& source) const
{
  // A series cannot copy from itself, and it can copy only from another arrow series.
  return &source != this && dynamic_cast<const TArrowSeries*>(&source) != nullptr;
}

// The range covers both start and end points, so the axes fit whole arrows.
double TArrowSeries::MaxXValue() const { return std::max(XValues().MaxValue(), endXValues_->MaxValue()); }
double TArrowSeries::MaxYValue() const { return std::max(YValues().MaxValue(), endYValues_->MaxValue()); }
double TArrowSeries::MinXValue() const { return std::min(XValues().MinValue(), endXValues_->MinValue()); }
double TArrowSeries::MinYValue() const { return std::min(YValues().MinValue(), endYValues_->MinValue()); }

void TArrowSeries::PrepareForGallery(bool isEnabled)
{
  TPointSeries::PrepareForGallery(isEnabled);
  FillSampleValues(3);
  // Gallery samples show three arrows with 12-pixel heads, drawn in grey when the kind is
  // disabled.
  SetArrowWidth(12);
  SetArrowHeight(12);
  if (!isEnabled) SetSeriesColor(platform::clGray);
}

void TArrowSeries::DrawValue(int valueIndex)
{
  TSeriesChart* chart = ParentChart();
  if (chart == nullptr) return;
  const platform::TPoint from{CalcXPos(valueIndex), CalcYPos(valueIndex)};
  // The start uses the series' own positions, and the end is converted from the end value lists.
  const platform::TPoint to{XValueToPixel(endXValues_->GetValue(valueIndex)),
                            YValueToPixel(endYValues_->GetValue(valueIndex))};
  const TColor color = ValueColor(valueIndex);
  TTeeCanvas3D& canvas = chart->Canvas();
  // In 3D the pointer prepares the canvas; in 2D only the pointer's pen is applied, in the point's
  // colour.
  if (chart->View3D()) {
    Pointer().PrepareCanvas(color);
  } else {
    canvas.ApplyChartPen(Pointer().Pen());
    canvas.Pen().SetColor(color);
  }
  canvas.Arrow3D(chart->View3D(), from, to, ArrowWidth(), ArrowHeight(), DepthMiddle);
}

void TArrowSeries::FillSampleValues(int numValues)
{
  // A count of zero or less throws before anything is cleared.
  if (numValues <= 0) throw ChartException(QString::fromLatin1(msg::SampleValuesCount));
  Clear();
  const TSampleBounds b = CalcSampleBounds(numValues);
  // Both spans are rounded from the sample bounds. Each arrow starts at a random offset inside
  // them and ends at a further random offset from its start.
  const int spanX = platform::SafeRound(numValues * b.StepX);
  const int spanY = platform::SafeRound(b.RangeY);
  for (int i = 0; i < numValues; ++i) {
    const double x = b.StartX + RandomInt(spanX);
    const double y = b.MinY + RandomInt(spanY);
    const double x1 = x + RandomInt(spanX);
    const double y1 = y + RandomInt(spanY);
    AddFromTo(x, y, x1, y1, {}, platform::clDefault);
  }
  // Linked series are notified once, after all the points have been added.
  NotifyLinked(TSeriesNotification::Refresh, -1);
}

}  // namespace chart
