// Vertical bars: marks above or below, margins for the bars and marks.
#include "chart/series/BarSeries.h"

#include "chart/canvas/ChartPen.h"
#include "chart/canvas/TeeCanvas3D.h"
#include "chart/model/ChartAxis.h"
#include "chart/model/SeriesChart.h"
#include "chart/model/SeriesMarks.h"

#include <algorithm>

namespace chart {

TBarSeries::TBarSeries()
{
  YValues().SetName(QStringLiteral("Bar"));
  YValues().SetOrder(TChartListOrder::loNone);
}

void TBarSeries::DrawMark(int valueIndex, const QString& text, TSeriesMarkPosition& position)
{
  // Integer halving moves the mark from the bar's left edge to its centre; a bar width of 21 gives
  // 10, so all three points shift 10 pixels right.
  const int half = BarWidth() / 2;
  position.TopLeft.X += half;
  position.ArrowStart.X += half;
  position.ArrowEnd.X += half;
  const int length = Marks().ArrowLength();
  // A bar growing downwards has its mark below it.
  const int by = BarOriginPixel(valueIndex) < BarValuePixel(valueIndex) ? length + position.Height : -length;
  // A downward bar moves the box by the arrow length plus its own height, so the box's top lands
  // below the arrow's end. An upward bar moves it up by the arrow length. ArrowStart.Y is left
  // alone, so the arrow still starts at the bar's end.
  position.TopLeft.Y += by;
  position.ArrowEnd.Y += by;
  TChartSeries::DrawMark(valueIndex, text, position);
}

void TBarSeries::CalcHorizMargins(int& left, int& right) const
{
  TCustomBarSeries::CalcHorizMargins(left, right);
  WidenForSideSeries(left, right);
}

int TBarSeries::MarkSize() const
{
  TSeriesChart* chart = ParentChart();
  if (chart == nullptr) return 0;
  TTeeCanvas3D& canvas = chart->Canvas();
  // The canvas font is saved and restored around the measurement, so asking for the size leaves
  // the canvas as it was.
  const platform::TFontData saved = canvas.Font().Data();
  canvas.AssignFont(Marks().Font());
  // With font height 12 and arrow length 8 this is 21. A visible frame of width 1 then adds 2,
  // giving 23.
  int size = canvas.FontHeight() + Marks().ArrowLength() + 1;
  canvas.Font().SetData(saved);
  if (Marks().Frame().Visible()) size += 2 * Marks().Frame().Width();
  return size;
}

void TBarSeries::CalcVerticalMargins(int& top, int& bottom) const
{
  TCustomBarSeries::CalcVerticalMargins(top, bottom);
  if (!Marks().Visible()) return;
  const TChartAxis* axis = ResolvedVertAxis();
  const bool inverted = axis != nullptr && axis->Inverted();
  const int size = MarkSize();
  // Values below the origin draw downward bars, so their marks need room at the bottom, or at the
  // top on an inverted axis. std::max only ever widens a margin.
  if (UseYOrigin() && AnyValueBelowOrigin()) (inverted ? top : bottom) = std::max(inverted ? top : bottom, size);
  // Bars without an origin, or any value above it, put marks at the top, or at the bottom on an
  // inverted axis.
  if (!UseYOrigin() || AnyValueAboveOrigin()) (inverted ? bottom : top) = std::max(inverted ? bottom : top, size);
}

}  // namespace chart
