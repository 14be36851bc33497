// Horizontal bars: marks beside the bars, margins for the bars and marks, samples.
#include "chart/series/HorizBarSeries.h"

#include "chart/canvas/ChartPen.h"
#include "chart/canvas/TeeCanvas3D.h"
#include "chart/model/ChartAxis.h"
#include "chart/model/SeriesChart.h"
#include "chart/model/SeriesMarks.h"
#include "chart/support/ChartExceptions.h"
#include "chart/support/Messages.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

namespace chart {

THorizBarSeries::THorizBarSeries()
{
  XValues().SetName(QStringLiteral("Bar"));
  // The X list holds the bar values, so it is left unordered and the points keep the order they
  // are added in.
  XValues().SetOrder(TChartListOrder::loNone);
}

void THorizBarSeries::FillSampleValues(int numValues)
{
  // The check comes before Clear, so a count of zero or less throws and the existing points stay.
  if (numValues <= 0) throw BarException(QString::fromLatin1(msg::SampleValuesCount));
  TRandomSource random = RandomSource();
  if (!random) {
    // When the series has no random source, a clock-seeded engine is made instead. The shared_ptr
    // keeps it alive inside the copied lambda, which answers 0 to n-1, or 0 for n of 0 or less.
    auto engine = std::make_shared<std::mt19937>(
        unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
    random = [engine](int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(*engine); };
  }
  Clear();
  const TChartAxis* axis = ResolvedVertAxis();
  double position = axis != nullptr ? axis->Minimum() : 0;
  double value = random(1000) + 1000;
  for (int i = 0; i < numValues; ++i, position += 1) {
    // With the default source, the walk starts at 1000 to 1999 and each step moves by -250 to 249:
    // a start of 1500 and a draw of 100 give 1350.
    value += random(500) - 250;
    AddXY(value, position);
  }
  NotifyLinked(TSeriesNotification::Refresh, -1);
}

void THorizBarSeries::DrawMark(int valueIndex, const QString& text, TSeriesMarkPosition& position)
{
  const int length = Marks().ArrowLength();
  // A bar growing to the left has its mark on its left.
  const bool growsLeft = BarValuePixel(valueIndex) < BarOriginPixel(valueIndex);
  // With an arrow length of 8 and a mark 20 wide, the label's left edge moves by -28+10 = -18 for
  // a bar growing left and by 8+10 = 18 otherwise.
  const int across = growsLeft ? -(length + position.Width) : length;
  position.TopLeft.X += across + position.Width / 2;
  position.ArrowEnd.X += growsLeft ? -length : length;
  const int half = BarWidth() / 2;
  position.ArrowStart.Y += half;
  position.ArrowEnd.Y += half;
  position.TopLeft.Y += half + position.Height / 2;
  TChartSeries::DrawMark(valueIndex, text, position);
}

void THorizBarSeries::CalcVerticalMargins(int& top, int& bottom) const
{
  TCustomBarSeries::CalcVerticalMargins(top, bottom);
  WidenForSideSeries(top, bottom);
}

int THorizBarSeries::MarkSize() const
{
  const int widest = MaxMarkWidth();
  return widest > 0 ? widest + 1 : 0;
}

void THorizBarSeries::CalcHorizMargins(int& left, int& right) const
{
  TCustomBarSeries::CalcHorizMargins(left, right);
  if (!Marks().Visible()) return;
  const TChartAxis* axis = ResolvedHorizAxis();
  const bool inverted = axis != nullptr && axis->Inverted();
  const int size = MarkSize();
  if (AnyValueBelowOrigin()) left = std::max(left, size);
  // On an inverted horizontal axis the far side is the left, so both checks may widen the left
  // margin.
  if (!UseYOrigin() || AnyValueAboveOrigin()) (inverted ? left : right) = std::max(inverted ? left : right, size);
}

}  // namespace chart
