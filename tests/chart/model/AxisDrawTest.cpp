/*
 * Tests how chart axes draw, against a recording canvas. Each test builds a TAxisRecording holding
 * a chart and a target whose canvas operations are kept, attaches a TChartAxis or TChartDepthAxis
 * to that chart, sets range and options, calls Draw, then reads back the recorded texts and lines.
 * Most tests use a horizontal axis set up by MakeBottomAxis, which sets the limits, adjusts them
 * and only then computes pixels. The helpers format expected numbers the way the axis does and
 * pick out ticks by start and length. The 3-D tests call Begin3D before creating the axis, and
 * their expected points are projected as (x + z, y - z).
 */
#include "chart/model/ChartAxis.h"

#include "chart/support/TextLines.h"
#include "tests/chart/model/AxisDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

namespace chart {
namespace axis_draw_test {

using platform::TPenStyle;
using testing::TAxisRecording;
using testing::TDrawnLine;

// Expected labels go through the same local number formatting as the axis, so separators and
// decimal points follow the locale.
std::vector<QString> Local(std::initializer_list<const char*> texts)
{
  std::vector<QString> local;
  for (const char* t : texts)
    local.push_back(ToLocalNumberFormat(QString::fromLatin1(t)));
  return local;
}

// The x of the vertical lines of this length hanging from y.
std::vector<int> TicksFrom(const std::vector<TDrawnLine>& lines, int y, int length)
{
  std::vector<int> xs;
  for (const TDrawnLine& l : lines)
    if (l.From.X == l.To.X && l.From.Y == y && l.To.Y == y + length)
      xs.push_back(l.From.X);
  return xs;
}

// A bottom axis along the plot's bottom edge, grid and inner ticks hidden.
void MakeBottomAxis(TChartAxis& axis, double min, double max)
{
  // The pixel range is computed only after the limits are set and adjusted.
  axis.SetHorizontal(true);
  axis.SetMinMax(min, max);
  axis.AdjustMaxMin();
  axis.CalcPixelRange();
  // With grid and inner ticks hidden, the recording holds only the axis line, outer ticks and
  // labels, which the tests tell apart by pen.
  axis.Grid().SetVisible(false);
  axis.TicksInner().SetVisible(false);
}

TEST(AxisDraw, LogarithmicAxisLabelsEachPowerWithMinorTicksBetween)
{
  TAxisRecording rec;
  // The plot spans x 0 to 300, so the three decades from 1 to 1000 lie 100 pixels apart.
  rec.Chart.Plot = {0, 0, 300, 200};
  TChartAxis axis(&rec.Chart);
  MakeBottomAxis(axis, 1, 1000);
  axis.SetLogarithmic(true);
  axis.Draw(true);

  EXPECT_EQ(rec.TextStrings(), Local({"1", "10", "100", "1,000"}));
  std::vector<int> at;
  for (const auto& t : rec.Texts())
    at.push_back(t.At.X);
  EXPECT_EQ(at, (std::vector<int>{0, 100, 200, 300}));
  const auto ticks = rec.LinesOf(TPenStyle::psSolid, 1);
  // Major ticks of length 4 hang from the bottom edge at y 200, one under each label.
  EXPECT_EQ(TicksFrom(ticks, 200, 4), (std::vector<int>{0, 100, 200, 300}));
  // 3.25, 5.5, 7.75 and their tens and hundreds; none beyond 1000.
  EXPECT_EQ(TicksFrom(ticks, 200, 2), (std::vector<int>{51, 74, 89, 151, 174, 189, 251, 274, 289}));

  // A range from 0 starts at 0.1.
  TAxisRecording fromZero;
  fromZero.Chart.Plot = {0, 0, 300, 200};
  TChartAxis zeroAxis(&fromZero.Chart);
  MakeBottomAxis(zeroAxis, 0, 1000);
  zeroAxis.SetLogarithmic(true);
  zeroAxis.MinorTicks().SetVisible(false);
  zeroAxis.Draw(true);
  EXPECT_EQ(fromZero.TextStrings(), Local({"0.1", "1", "10", "100", "1,000"}));
  // Five labels over 300 pixels put each decade 75 apart, starting with 0.1 at x 0.
  EXPECT_EQ(TicksFrom(fromZero.LinesOf(TPenStyle::psSolid, 1), 200, 4), (std::vector<int>{0, 75, 150, 225, 300}));
  EXPECT_EQ(zeroAxis.RangeMin(), 0.1);
}

TEST(AxisDraw, PowerLabelsEndAtAnInfiniteMaximumOrAfterAThousand)
{
  struct TCase {
    int Base;
    double Max;
    size_t Labels;
  };
  const TCase cases[] = {
      {10, std::numeric_limits<double>::infinity(), 309},  // 1e0 .. 1e308, then no finite power
      {2, 1e308, 1000},                                     // 2^0 .. 2^1023 would be 1024
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Base);
    TAxisRecording rec;
    TChartAxis axis(&rec.Chart);
    MakeBottomAxis(axis, 1, 1000);
    axis.SetLogarithmic(true);
    axis.SetLogarithmicBase(c.Base);
    axis.MinorTicks().SetVisible(false);
    // This range replaces the 1 to 1000 set by MakeBottomAxis, so the label count depends on the
    // base and the maximum only.
    axis.SetRange(1, c.Max);
    axis.Draw(true);
    EXPECT_EQ(rec.Texts().size(), c.Labels);
  }
}

TEST(AxisDraw, ValueLabelsFromTheMaximumDown)
{
  struct TCase {
    double Min, Max;
    bool OnAxis;
    bool RoundFirst;
    std::vector<QString> Labels;
  };
  // With RoundFirst the labels fall on multiples of the increment, so 5 to 95 by 20 gives 80 down
  // to 20; without it they start at 95 and step down to 15.
  const TCase cases[] = {
      {0, 100, true, true, Local({"100", "80", "60", "40", "20", "0"})},
      {0, 100, false, true, Local({"80", "60", "40", "20"})},  // no label at the range ends
      {5, 95, true, true, Local({"80", "60", "40", "20"})},
      {5, 95, true, false, Local({"95", "75", "55", "35", "15"})},
      {-50, -10, false, true, Local({"-20", "-40"})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Min);
    // Two traces, so a failing case names both its minimum and its on-axis setting.
    SCOPED_TRACE(c.OnAxis);
    TAxisRecording rec;
    TChartAxis axis(&rec.Chart);
    MakeBottomAxis(axis, c.Min, c.Max);
    axis.SetIncrement(20);
    axis.SetLabelsOnAxis(c.OnAxis);
    axis.SetRoundFirstLabel(c.RoundFirst);
    axis.Draw(true);
    EXPECT_EQ(rec.TextStrings(), c.Labels);
  }
}

TEST(AxisDraw, MonthlyDateLabelsFollowTheCalendar)
{
  TAxisRecording rec;
  rec.Chart.DateTime = true;
  TChartAxis axis(&rec.Chart);
  MakeBottomAxis(axis, 45292, 45450);  // 1 January to 7 June 2024
  axis.SetDateTimeFormat("dd/mm");
  axis.SetIncrement(30);  // a month
  axis.Draw(true);
  // The 30-day increment is drawn as calendar months: each label is the first of a month, June
  // back to January, not every 30 days.
  EXPECT_EQ(rec.TextStrings(), (std::vector<QString>{"01/06", "01/05", "01/04", "01/03", "01/02", "01/01"}));
}

TEST(AxisDraw, TooManyValueStepsDrawNothing)
{
  struct TCase {
    double Max;
    size_t Labels;
  };
  // With step 1 from 0, a maximum of 50 gives 51 labels and 9999 gives 10000; from 10000 up the
  // axis draws no labels at all.
  const TCase cases[] = {{50, 51}, {9999, 10000}, {10000, 0}, {1e300, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Max);
    TAxisRecording rec;
    TChartAxis axis(&rec.Chart);
    MakeBottomAxis(axis, 0, c.Max);
    axis.SetLabelsSeparation(0);  // the step stays 1
    axis.SetIncrement(1);
    axis.Draw(true);
    EXPECT_EQ(rec.Texts().size(), c.Labels);
  }
}

TEST(AxisDraw, TitlesInTheirFontAndPlace)
{
  struct TCase {
    TAxisSide Side;
    int Angle;
    platform::TPoint At;  // on the orthogonal view: (x + z, y - z)
    unsigned Align;
  };
  // Plot (0,0)-(400,300), depth 100, title pixel 340, axes along the whole plot.
  const TCase cases[] = {
      {TAxisSide::Bottom, 0, {200, 340}, platform::TA_CENTER | platform::TA_TOP},
      {TAxisSide::Top, 0, {300, 240}, platform::TA_CENTER | platform::TA_BOTTOM},
      {TAxisSide::Depth, 0, {390, 250}, platform::TA_LEFT | platform::TA_TOP},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Side));
    TAxisRecording rec;
    // Begin3D puts the chart into its 3-D projection before the axis is created.
    rec.Chart.Begin3D(rec.Target);
    std::unique_ptr<TCustomChartAxis> axis;
    if (c.Side == TAxisSide::Depth) {
      axis = std::make_unique<TChartDepthAxis>(&rec.Chart);
    } else {
      axis = std::make_unique<TChartAxis>(&rec.Chart);
      axis->SetHorizontal(true);
      // Top is the horizontal axis moved to the other side of the plot.
      axis->SetOtherSide(c.Side == TAxisSide::Top);
    }
    axis->SetHorizontal(c.Side != TAxisSide::Depth);
    axis->CalcPixelRange();
    axis->SetLabels(false);
    // A bottom title lands at y 340 and centres on x 200, the middle of the 0 to 400 plot.
    axis->SetTitlePixel(340);
    axis->Title().SetCaption("Time");
    // The negative font height must reach the recorded font unchanged.
    axis->Title().Font().SetHeight(-20);
    axis->Draw(false);
    const auto texts = rec.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].Text, "Time");
    EXPECT_EQ(texts[0].At, c.At);
    EXPECT_EQ(texts[0].Align, c.Align);
    EXPECT_EQ(texts[0].Font.Height, -20);
  }
}

TEST(AxisDraw, WhiteTextIsPrintedBlackOnTheChartColour)
{
  // The same drawing on screen and when printing: printing turns white text black, the screen
  // keeps white.
  for (const bool printing : {false, true}) {
    TAxisRecording rec;
    rec.Chart.Printing = printing;
    rec.Chart.BackColor = platform::clYellow;
    TChartAxis axis(&rec.Chart);
    MakeBottomAxis(axis, 0, 100);
    axis.SetIncrement(100);
    axis.LabelsFont().SetColor(platform::clWhite);
    axis.Title().Font().SetColor(platform::clWhite);
    axis.Title().SetCaption("Title");
    axis.Draw(true);
    std::vector<const platform::TCanvasRecord*> texts;
    for (const auto& r : rec.Target.Records())
      if (r.Op == platform::TCanvasOp::TextOut)
        texts.push_back(&r);
    // The labels 0 and 100, with increment 100, plus the title make three texts.
    ASSERT_EQ(texts.size(), 3u);
    for (const platform::TCanvasRecord* r : texts) {
      EXPECT_EQ(r->State.Font.Color, printing ? platform::clBlack : platform::clWhite);
      // Each text is drawn with a clear brush carrying the chart's yellow.
      EXPECT_EQ(r->State.Brush.Color, platform::clYellow);
      EXPECT_EQ(r->State.Brush.Style, platform::TBrushStyle::bsClear);
    }
  }
}

TEST(AxisDraw, PositionPercentMovesTheLineIntoThePlot)
{
  TAxisRecording rec;
  TChartAxis axis(&rec.Chart);
  MakeBottomAxis(axis, 0, 100);
  axis.SetPositionPercent(25);
  axis.Draw(true);
  EXPECT_EQ(axis.AxisPixel(), 225);  // 25 % of 300 up from the bottom
  // The axis line is the only solid line of width 2, so it is picked out apart from the width-1
  // ticks.
  const auto line = rec.LinesOf(TPenStyle::psSolid, 2);
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].From, (platform::TPoint{0, 225}));
  EXPECT_EQ(line[0].To, (platform::TPoint{400, 225}));
}

TEST(AxisDraw, TicksWithoutLabelsFollowTickOnLabelsOnly)
{
  struct TCase {
    bool Labels, TickOnLabelsOnly;
    size_t Texts;
    std::vector<int> Ticks;
  };
  const TCase cases[] = {
      {true, true, 3, {400, 200, 0}},
      {false, false, 0, {400, 200, 0}},  // every step still ticked
      {false, true, 0, {}},              // no labels, no ticks
  };
  for (const TCase& c : cases) {
    TAxisRecording rec;
    TChartAxis axis(&rec.Chart);
    MakeBottomAxis(axis, 0, 100);
    // Increment 50 over 0 to 100 gives steps at pixels 400, 200 and 0, drawn from the maximum
    // down.
    axis.SetIncrement(50);
    axis.MinorTicks().SetVisible(false);
    axis.SetLabels(c.Labels);
    axis.SetTickOnLabelsOnly(c.TickOnLabelsOnly);
    axis.Draw(true);
    EXPECT_EQ(rec.Texts().size(), c.Texts);
    EXPECT_EQ(TicksFrom(rec.LinesOf(TPenStyle::psSolid, 1), 300, 4), c.Ticks);
  }
}

TEST(AxisDraw, MinorTicksInnerTicksAndACentredGrid)
{
  TAxisRecording rec;
  TChartAxis axis(&rec.Chart);
  MakeBottomAxis(axis, 0, 100);
  axis.SetIncrement(50);
  axis.TicksInner().SetVisible(true);
  axis.SetTickInnerLength(3);
  axis.Grid().SetVisible(true);
  axis.SetGridCentered(true);
  axis.Draw(true);
  const auto solid = rec.LinesOf(TPenStyle::psSolid, 1);
  // Minor ticks of length 2 fall three to an interval, 50 pixels apart: 250, 300, 350, then 50,
  // 100, 150.
  EXPECT_EQ(TicksFrom(solid, 300, 2), (std::vector<int>{250, 300, 350, 50, 100, 150}));
  // Inner ticks of length -3 rise into the plot from y 300 at each major step.
  EXPECT_EQ(TicksFrom(solid, 300, -3), (std::vector<int>{400, 200, 0}));
  // Halfway between the ticks, none at the first.
  std::vector<int> grid;
  for (const TDrawnLine& l : rec.Lines())
    if (l.Pen.Style == TPenStyle::psAlternate || l.Pen.Style == TPenStyle::psDot) {
      EXPECT_EQ(l.From.Y, 0);
      EXPECT_EQ(l.To.Y, 300);
      EXPECT_EQ(l.Pen.Color, platform::clGray);
      grid.push_back(l.From.X);
    }
  // Majors sit at 400, 200 and 0; the centred lines at 300 and 100 lie between them.
  EXPECT_EQ(grid, (std::vector<int>{300, 100}));
}

TEST(AxisDraw, CustomLabelsUntilStopOrAValueOutside)
{
  struct TCase {
    std::vector<double> Values;  // a stop after them
    std::vector<QString> Labels;
  };
  const TCase cases[] = {
      {{10, 50, 90}, Local({"10", "50", "90"})},
      {{10, 100.00000001, 150, 30}, Local({"10", "100"})},  // within the slack, then the first outside ends
      {{}, Local({"100", "50", "0"})},                      // stop at once: the value labels
  };
  for (const TCase& c : cases) {
    TAxisRecording rec;
    TChartAxis axis(&rec.Chart);
    MakeBottomAxis(axis, 0, 100);
    axis.SetIncrement(50);
    int calls = 0;
    // The handler is asked with the index counting from 0, the value at 0 and stop set; leaving
    // stop set ends the custom labels.
    rec.Chart.OnNextLabel = [&](int index, double& value, bool& stop) {
      EXPECT_EQ(index, calls++);
      EXPECT_EQ(value, 0);
      EXPECT_TRUE(stop);
      if (index < static_cast<int>(c.Values.size())) {
        value = c.Values[index];
        stop = false;
      }
    };
    axis.Draw(true);
    EXPECT_EQ(rec.TextStrings(), c.Labels);
  }

  // A handler that never stops is asked at most 1001 times.
  TAxisRecording endless;
  TChartAxis axis(&endless.Chart);
  MakeBottomAxis(axis, 0, 100);
  int calls = 0;
  endless.Chart.OnNextLabel = [&](int, double& value, bool& stop) {
    ++calls;
    value = 50;
    stop = false;
  };
  axis.Draw(true);
  // The 1001 calls bound how long a handler that never stops is asked.
  EXPECT_EQ(calls, 1001);
}

TEST(AxisDraw, TextLabelsThatWouldOverlapAreSkipped)
{
  TAxisRecording rec;
  TChartAxis axis(&rec.Chart);
  MakeBottomAxis(axis, 0, 400);
  axis.SetLabelStyle(TAxisLabelStyle::talText);
  axis.LabelsFont().SetName("Courier New");
  axis.LabelsFont().SetSize(10);
  rec.Chart.Canvas().Font().Assign(axis.LabelsFont());
  // The font must measure 40 pixels for five letters, or the expected positions below would not
  // hold.
  ASSERT_EQ(rec.Chart.Canvas().TextWidthOf("ABCDE"), 40);
  for (int i = 0; i <= 14; ++i)  // the last lies beyond the range
    rec.Chart.TextLabels.push_back({QStringLiteral("ABCDE"), 30.0 * i});
  rec.Chart.MarkLabels = {{QStringLiteral("mark"), 200}};

  axis.Draw(true);
  std::vector<int> at;
  for (const auto& t : rec.Texts())
    at.push_back(t.At.X);
  // Labels 30 units apart on a 0 to 400 axis are 30 pixels apart; each 40-pixel text overlaps the
  // next, so only every second one is drawn, 0 to 360.
  EXPECT_EQ(at, (std::vector<int>{0, 60, 120, 180, 240, 300, 360}));

  // Without separation every label is drawn; marks give their own texts.
  rec.Target.Clear();
  axis.SetLabelsSeparation(0);
  axis.Draw(true);
  // Fourteen labels, 0 to 390; the fifteenth at 420 lies beyond the range.
  EXPECT_EQ(rec.Texts().size(), 14u);
  rec.Target.Clear();
  // talMark draws the chart's mark texts instead of the text labels.
  axis.SetLabelStyle(TAxisLabelStyle::talMark);
  axis.Draw(true);
  EXPECT_EQ(rec.TextStrings(), std::vector<QString>{"mark"});
}

TEST(AxisDraw, DepthAxisLabelsEachSeriesOnTheFloor)
{
  TAxisRecording rec;
  rec.Chart.Begin3D(rec.Target);
  TChartDepthAxis axis(&rec.Chart);
  axis.SetRange(0, 2);  // three series
  // Each label starts at x 410 and y 300, then shifts by its depth: 410 + 75 = 485 and 300 - 75 =
  // 225 for the first.
  axis.SetLabelsPixel(410);
  axis.Draw(false);
  const auto texts = rec.Texts();
  ASSERT_EQ(texts.size(), 3u);
  // Series z in the middle of its slice, the first at the back: depths 75, 25, -25.
  const platform::TPoint at[] = {{485, 225}, {435, 275}, {385, 325}};
  for (int z = 0; z < 3; ++z) {
    EXPECT_EQ(texts[z].Text, QStringLiteral("Series %1").arg(z));
    EXPECT_EQ(texts[z].At, at[z]);
    EXPECT_EQ(texts[z].Align, platform::TA_LEFT | platform::TA_TOP);
  }
}

TEST(AxisDraw, AxisLinesOfEverySideReachOverTheWalls)
{
  struct TCase {
    TAxisSide Side;
    platform::TPoint From, To;  // on the orthogonal view: (x + z, y - z)
  };
  // Plot (20,10)-(380,290), depth 100; left wall 5, bottom wall 7; axis line at AxisPixel 50.
  const TCase cases[] = {
      {TAxisSide::Bottom, {15, 57}, {380, 57}},   // from under the left wall, below the bottom wall
      {TAxisSide::Top, {120, -50}, {480, -50}},   // at the back
      {TAxisSide::Left, {45, 10}, {45, 297}},     // beside the left wall, down over the bottom wall
      {TAxisSide::Right, {150, -90}, {150, 190}},
      {TAxisSide::Depth, {380, 297}, {480, 197}},  // along the floor's right edge
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Side));
    TAxisRecording rec;
    rec.Chart.Plot = {20, 10, 380, 290};
    rec.Chart.LeftWall = 5;
    rec.Chart.BottomWall = 7;
    rec.Chart.Begin3D(rec.Target);
    std::unique_ptr<TCustomChartAxis> axis;
    if (c.Side == TAxisSide::Depth) {
      axis = std::make_unique<TChartDepthAxis>(&rec.Chart);
    } else {
      axis = std::make_unique<TChartAxis>(&rec.Chart);
      axis->SetHorizontal(c.Side == TAxisSide::Bottom || c.Side == TAxisSide::Top);
      axis->SetOtherSide(c.Side == TAxisSide::Top || c.Side == TAxisSide::Right);
    }
    axis->CalcPixelRange();
    // The wall size moves the line outward: the bottom line lies at 50 + 7 = 57 and the left at 50
    // - 5 = 45.
    axis->SetAxisPixel(50);
    // Cleared so only the line from DrawAxisLine is counted.
    rec.Target.Clear();
    axis->DrawAxisLine(rec.Chart.AxisWallSize(*axis));
    const auto lines = rec.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].From, c.From);
    EXPECT_EQ(lines[0].To, c.To);
  }
}

TEST(AxisDraw, GridsRunAlongTheWallsIn3D)
{
  struct TCase {
    TAxisSide Side;
    std::vector<platform::TPoint> Path;  // on the orthogonal view: (x + z, y - z)
  };
  // Plot (20,10)-(380,290), depth 100; one value at pixel 200 along the axis.
  const TCase cases[] = {
      {TAxisSide::Bottom, {{200, 290}, {300, 190}, {300, -90}}},  // floor, then back wall
      {TAxisSide::Top, {{300, -90}, {300, 190}}},                 // back wall
      {TAxisSide::Left, {{20, 200}, {120, 100}, {480, 100}}},     // left wall, then back wall
      {TAxisSide::Right, {{120, 100}, {480, 100}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Side));
    TAxisRecording rec;
    rec.Chart.Plot = {20, 10, 380, 290};
    rec.Chart.Begin3D(rec.Target);
    TChartAxis axis(&rec.Chart);
    const bool horizontal = c.Side == TAxisSide::Bottom || c.Side == TAxisSide::Top;
    axis.SetHorizontal(horizontal);
    axis.SetOtherSide(c.Side == TAxisSide::Top || c.Side == TAxisSide::Right);
    axis.Axis().SetVisible(false);
    axis.Ticks().SetVisible(false);
    axis.MinorTicks().SetVisible(false);
    axis.TicksInner().SetVisible(false);
    axis.SetLabels(false);
    axis.SetTickOnLabelsOnly(false);
    axis.SetMinMax(0, 100);
    axis.SetIncrement(100);
    axis.AdjustMaxMin();
    axis.SetLabelsOnAxis(false);
    axis.SetRange(0, 200);  // one value, 100, drawn at pixel 200 along the axis
    // Range 0 to 200 mapped onto pixels 100 to 300 places the value 100 at pixel 200.
    axis.SetPixelRange(100, 300);
    axis.Draw(true);
    std::vector<platform::TPoint> path;
    // The lines are chained into one path: the first start, then every end point, each line
    // expected to begin where the last ended.
    for (const TDrawnLine& l : rec.Lines()) {
      if (path.empty())
        path.push_back(l.From);
      path.push_back(l.To);
    }
    EXPECT_EQ(path, c.Path);
    const auto& records = rec.Target.Records();
    const auto last = std::find_if(records.rbegin(), records.rend(),
                                   [](const auto& r) { return r.Op == platform::TCanvasOp::LineTo; });
    ASSERT_NE(last, records.rend());
    // The grid is drawn with a transparent background, and the canvas is opaque again afterwards.
    EXPECT_EQ(last->State.BkMode, platform::TBkMode::bmTransparent);
    EXPECT_EQ(rec.Chart.Canvas().GetBackgroundMode(), platform::TBkMode::bmOpaque);
  }
}

TEST(AxisDraw, CustomDrawMinMaxRestoresTheAxisWhateverHappens)
{
  TAxisRecording rec;
  TChartAxis axis(&rec.Chart);
  MakeBottomAxis(axis, 0, 100);
  axis.SetIncrement(50);
  axis.SetAutomatic(true);
  axis.Grid().SetVisible(true);
  // Invalidations counts repaint requests, which the custom drawing must leave as they were.
  const int repaints = rec.Chart.Invalidations;

  axis.CustomDrawMinMax(320, 340, 310, false, -5, 5, 5, 50, 150);
  // From -5 to 5 by 5, three labels from the maximum down.
  EXPECT_EQ(rec.TextStrings(), Local({"5", "0", "-5"}));
  EXPECT_EQ(rec.LinesOf(TPenStyle::psDot, 1).size(), 0u);  // no grid for this drawing
  // Ticks hang from y 310 and the first label sits at y 320, both given in the call.
  EXPECT_EQ(TicksFrom(rec.LinesOf(TPenStyle::psSolid, 1), 310, 4), (std::vector<int>{150, 100, 50}));
  EXPECT_EQ(rec.Texts()[0].At.Y, 320);

  const auto expectRestored = [&] {
    EXPECT_TRUE(axis.Automatic());
    EXPECT_EQ(axis.Minimum(), 0);
    EXPECT_EQ(axis.Maximum(), 100);
    EXPECT_EQ(axis.Increment(), 50);
    EXPECT_EQ(axis.RangeMin(), 0);
    EXPECT_EQ(axis.RangeMax(), 100);
    EXPECT_TRUE(axis.Grid().Visible());
    EXPECT_EQ(rec.Chart.Invalidations, repaints);
  };
  expectRestored();
  // A throwing label handler must still leave every setting of the axis restored.
  rec.Chart.OnLabel = [](QString&) { throw std::runtime_error("label"); };
  EXPECT_THROW(axis.CustomDrawMinMax(320, 340, 310, false, -5, 5, 5, 50, 150), std::runtime_error);
  expectRestored();
  axis.Grid().SetVisible(false);  // the grid's notification is back
  EXPECT_EQ(rec.Chart.Invalidations, repaints + 1);
}

}  // namespace axis_draw_test
}  // namespace chart
