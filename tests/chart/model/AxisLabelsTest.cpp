/*
 * Checks how a chart axis turns values into label text and label sizes: number and date formats,
 * the chart's label event, multi-line breaking, the label style chosen from the series, the
 * widest-label measure for each style, and how pixel margins widen the range. Each test builds a
 * TAxisTestChart, hangs a TChartAxis or TChartDepthAxis on it, sets the chart's flags and then
 * reads the axis. Expected sizes are measured on the chart's own canvas after the axis's labels
 * font is assigned to it, so they hold for any font metrics.
 */
#include "chart/model/ChartAxis.h"

#include "chart/canvas/TeeCanvas3D.h"
#include "chart/support/TextLines.h"
#include "tests/chart/model/AxisTestChart.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>

namespace chart {
namespace axis_labels_test {

using testing::PlaceAxis;
using testing::TAxisTestChart;

TEST(AxisLabels, NumbersAndDatesByTheAxisFormats)
{
  TAxisTestChart chart;
  TChartAxis axis(&chart);
  PlaceAxis(axis, 0, 2000);
  // The default format gives three decimals with thousands separators; ToLocalNumberFormat maps
  // the expected text to the system locale's separators.
  EXPECT_EQ(axis.LabelValue(1234.5678), ToLocalNumberFormat("1,234.568"));
  EXPECT_EQ(axis.LabelValue(1e12), ToLocalNumberFormat("1,000,000,000,000"));
  axis.SetAxisValuesFormat("0.0");
  EXPECT_EQ(axis.LabelValue(-3.14), ToLocalNumberFormat("-3.1"));

  // The chart's date-time flag takes effect on the axis only after UpdateIsDateTime runs, so both
  // steps come before any date label.
  chart.DateTime = true;
  axis.UpdateIsDateTime();
  const double march5 = 45356.5;  // 5 March 2024, noon
  // Negative date values get an empty label, both at -1 and at -0.5 below.
  EXPECT_EQ(axis.LabelValue(-1), "");
  EXPECT_EQ(axis.LabelValue(march5), QLocale::system().toString(QDate(2024, 3, 5), QLocale::ShortFormat));
  // A span of half a day switches the automatic format from the date to the time of day.
  PlaceAxis(axis, march5, march5 + 0.5);  // within a day: the time
  EXPECT_EQ(axis.LabelValue(march5), QLocale::system().toString(QTime(12, 0), QLocale::ShortFormat));
  // Here mm is the month and nn the minutes, so noon on 5 March reads as day, month, year, hour
  // and minute.
  axis.SetDateTimeFormat("dd/mm/yyyy hh:nn");
  EXPECT_EQ(axis.LabelValue(march5), "05/03/2024 12:00");
  EXPECT_EQ(axis.LabelValue(-0.5), "");

  // The chart's label event sees every value label.
  chart.OnLabel = [](QString& text) { text = "<" + text + ">"; };
  // The event runs after formatting, so it wraps the already formatted date.
  EXPECT_EQ(axis.LabelValue(march5), "<05/03/2024 12:00>");
}

TEST(AxisLabels, MultiLineLabelsBreakAtBlanksAndMeasureTheirLines)
{
  TAxisTestChart chart;
  TChartAxis axis(&chart);
  // The quoted kg is literal text in the format, joined to the number by a blank.
  axis.SetAxisValuesFormat("0 'kg'");
  EXPECT_EQ(axis.LabelValue(5), "5 kg");
  axis.SetLabelsMultiLine(true);
  // With multi-line labels the blank becomes a carriage return, splitting the label into two
  // lines.
  EXPECT_EQ(axis.LabelValue(5), "5\rkg");
  TTeeCanvas& canvas = chart.Canvas();
  canvas.Font().Assign(axis.LabelsFont());
  // Unturned, the vertical size is the line count times the font height and the horizontal size is
  // the widest line.
  EXPECT_EQ(axis.VertLabelSize(5), 2 * canvas.FontHeight());
  EXPECT_EQ(axis.HorizLabelSize(5), std::max(canvas.TextWidthOf("5"), canvas.TextWidthOf("kg")));
  axis.SetLabelsAngle(90);  // turned: the lines stack along a horizontal axis
  EXPECT_EQ(axis.HorizLabelSize(5), 2 * canvas.FontHeight());
  EXPECT_EQ(axis.VertLabelSize(5), std::max(canvas.TextWidthOf("5"), canvas.TextWidthOf("kg")));
}

TEST(AxisLabels, AutomaticStyleFollowsTheSeries)
{
  using enum TAxisLabelStyle;
  struct TCase {
    bool Depth;
    bool Series;
    bool PointLabels;
    bool DepthValues;
    TAxisLabelStyle Style;
  };
  // With no series the side axis shows no labels, a series gives values and point labels turn them
  // to text. The depth axis shows text from depth values alone or from a series without depth
  // values, and values only when both are present.
  const TCase cases[] = {
      {false, false, false, false, talNone},  {false, true, false, false, talValue},
      {false, true, true, false, talText},    {true, false, false, true, talText},
      {true, true, false, false, talText},    {true, true, false, true, talValue},
  };
  TAxisTestChart chart;
  TChartAxis side(&chart);
  TChartDepthAxis depth(&chart);
  for (const auto& c : cases) {
    chart.SeriesOnAxis = c.Series;
    chart.PointLabels = c.PointLabels;
    chart.DepthValues = c.DepthValues;
    // Both axes are read through the shared base class, so every row calls the same method.
    const TCustomChartAxis& axis = c.Depth ? static_cast<TCustomChartAxis&>(depth) : side;
    EXPECT_EQ(axis.CalcLabelStyle(), c.Style) << c.Depth << c.Series << c.PointLabels << c.DepthValues;
  }
  // Once set explicitly, the style no longer follows the series.
  side.SetLabelStyle(talMark);  // a style set is kept
  EXPECT_EQ(side.CalcLabelStyle(), talMark);
}

TEST(AxisLabels, WidestLabelByStyle)
{
  TAxisTestChart chart;
  // These chart widths are returned unchanged for the mark and text styles.
  chart.MarksWidth = 41;
  chart.TextWidth = 57;
  TChartAxis axis(&chart);
  axis.SetHorizontal(true);
  PlaceAxis(axis, 0, 1234.5678);
  TTeeCanvas& canvas = chart.Canvas();
  canvas.Font().Assign(axis.LabelsFont());
  const int blank = canvas.TextWidthOf(" ");

  // Rounded to the step, the ends are whole steps; else the range ends themselves. The chart's
  // label event counts for the step but not for the measure.
  const auto tail = [](QString& text) { text += " with a long tail"; };
  chart.OnLabel = tail;
  // The step is taken while the event is installed, as MaxLabelsWidth takes it; the event is then
  // removed so the expected widths measure the plain text.
  const double step = axis.CalcIncrement();
  chart.OnLabel = nullptr;
  const int rounded = std::max(canvas.TextWidthOf(axis.LabelValue(0)),
                               canvas.TextWidthOf(axis.LabelValue(std::trunc(1234.5678 / step) * step)));
  chart.OnLabel = tail;
  // The widest end label gets one blank's width added as spacing.
  EXPECT_EQ(axis.MaxLabelsWidth(), rounded + blank);
  axis.SetRoundFirstLabel(false);
  // Without rounding the maximum itself is labelled, with three decimals in the default format.
  EXPECT_EQ(axis.MaxLabelsWidth(), canvas.TextWidthOf(ToLocalNumberFormat("1,234.568")) + blank);

  axis.SetLabelStyle(TAxisLabelStyle::talMark);
  EXPECT_EQ(axis.MaxLabelsWidth(), 41);
  axis.SetLabelStyle(TAxisLabelStyle::talText);
  EXPECT_EQ(axis.MaxLabelsWidth(), 57);
  axis.SetLabelStyle(TAxisLabelStyle::talNone);
  EXPECT_EQ(axis.MaxLabelsWidth(), 0);
}

TEST(AxisLabels, SeriesMarginsWidenTheRange)
{
  // 0..100 kept 40 pixels (horizontal) or 30 pixels (vertical) from each plot edge.
  TAxisTestChart chart;
  chart.Plot = {0, 0, 400, 300};
  TChartAxis axis(&chart);
  axis.SetHorizontal(true);
  axis.SetRange(0, 100);
  // The rect's left and right members act as pixel margins here: 100 units over the 320 remaining
  // pixels make each 40-pixel margin 12.5 units.
  axis.AdjustRangeToRect({40, 0, 40, 0});
  EXPECT_DOUBLE_EQ(axis.RangeMin(), -12.5);
  EXPECT_DOUBLE_EQ(axis.RangeMax(), 112.5);
  EXPECT_DOUBLE_EQ(axis.RangeSpan(), 125);
  EXPECT_EQ(axis.PosOfValue(0), 40);

  axis.SetHorizontal(false);
  axis.SetRange(0, 100);
  // Vertically, 30 pixels taken twice from 300 leave 240 pixels for 100 units, again 12.5 units
  // per margin, and the maximum lands 30 pixels below the top.
  axis.AdjustRangeToRect({0, 30, 0, 30});
  EXPECT_DOUBLE_EQ(axis.RangeMin(), -12.5);
  EXPECT_DOUBLE_EQ(axis.RangeMax(), 112.5);
  EXPECT_EQ(axis.PosOfValue(100), 30);

  axis.SetHorizontal(true);
  axis.SetStartPosition(10);
  axis.SetEndPosition(90);
  // Start and end positions are percentages of the 400-pixel width: 10 % and 90 % give pixels 40
  // and 360, centred at 200.
  axis.CalcPixelRange();
  EXPECT_EQ(axis.StartPixel(), 40);
  EXPECT_EQ(axis.EndPixel(), 360);
  EXPECT_EQ(axis.CenterPixel(), 200);
}

}  // namespace axis_labels_test
}  // namespace chart
