// Pie series: slice angles, the "Other" slice, explosion, drawing order and edges, marks,
// legend items, hit tests, samples, gallery and copies, on a recording chart.
#include "chart/canvas/ChartPen.h"
#include "chart/canvas/TeeCanvas3D.h"
#include "chart/model/SeriesMarks.h"
#include "chart/series/PieSeries.h"
#include "chart/support/Palette.h"
#include "tests/chart/series/PolarChartDouble.h"
#include "tests/chart/canvas/RecordedCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace chart::testing {
namespace pie_series_test {

using platform::TCanvasOp;
using platform::TCanvasRecord;
using platform::TPoint;

constexpr double kPi = std::numbers::pi;

// A pie that notes the order its slices are drawn in.
class TLoggedPie : public TPieSeries {
public:
  // Records the index before drawing, so Drawn lists every slice that reaches DrawPie even when
  // its canvas pie is skipped; Paint clears it before each drawing.
  void DrawPie(int valueIndex) override
  {
    Drawn.push_back(valueIndex);
    TPieSeries::DrawPie(valueIndex);
  }
  std::vector<int> Drawn;
};

// The polar chart double that also takes the gallery's depth percent.
class TPieChart : public TPolarChart {
public:
  using TPolarChart::TPolarChart;
  // Keeps the percent the gallery sets, so GalleryAndViewSetThePieView can check it.
  void SetSeriesDepthPercent(int percent) override { DepthPercent = percent; }
  int DepthPercent = 0;
};

// A 200 x 200 plot without axes: with marks hidden the pie's centre is (100, 100), radius 100.
struct PieSeriesTest : ::testing::Test {
  platform::TRecordingCanvas recording;
  // Built on the recording canvas declared just above; members are constructed in declaration
  // order, so the canvas exists before the chart takes it.
  TPieChart chart{recording};
  TLoggedPie pie;

  PieSeriesTest()
  {
    chart.Plot = {0, 0, 200, 200};
    // Hidden axes take no room from the 200 x 200 plot, which keeps the centre and radius at the
    // round numbers the tests use.
    for (TChartAxis* axis : {&chart.Left, &chart.Right, &chart.Top, &chart.Bottom}) axis->SetVisible(false);
    pie.SetParentChart(&chart);
    pie.Marks().SetVisible(false);
  }
  void Add(std::initializer_list<double> values)
  {
    for (double v : values) pie.Add(v);
  }
  void Paint(bool is3D = false)
  {
    // Both records are cleared first so each assertion sees only this drawing; in 3-D the series
    // gets a depth of 20 so slices have sides, and flat they have none.
    recording.Clear();
    pie.Drawn.clear();
    chart.Is3D = is3D;
    chart.Begin(0, 360, 0, 10, 0, 1, is3D);
    pie.DepthStart = 0;
    pie.DepthEnd = is3D ? 20 : 0;
    TPolarChart::PaintSeries(pie);
  }
  std::vector<platform::TCanvasRecord> Drawn(platform::TCanvasOp op) const { return testing::CallsOf(recording, op); }
};

struct TAngleCase {
  const char* name;
  std::vector<double> values;
  std::vector<double> ends;  // end angles, each slice starting where the one before ends
};

TEST_F(PieSeriesTest, SlicesTakeTheirShareOfTheAbsoluteValues)
{
  const double twoPi = 2 * kPi;
  // Worked: 1 and 3 total 4, so the first ends at 2 pi / 4 = pi / 2; -1 and 3 also total 4 by
  // size; tenths 1, 2, 3, 4 total 10, ending at 0.2, 0.6 and 1.2 pi before 2 pi.
  const TAngleCase cases[] = {
      {"one point is the disc", {7}, {twoPi}},
      {"1 and 3", {1, 3}, {1.570796326794896619, twoPi}},
      {"a negative counts by its size", {-1, 3}, {1.570796326794896619, twoPi}},
      {"all zero: the first is the circle", {0, 0, 0}, {twoPi, twoPi, twoPi}},
      {"zeros at the end sit at 2 pi", {2, 0}, {twoPi, twoPi}},
      {"tenths", {1, 2, 3, 4}, {0.6283185307179586477, 1.884955592153875943, 3.769911184307751886, twoPi}},
  };
  for (const TAngleCase& c : cases) {
    pie.Clear();
    for (double v : c.values) pie.Add(v);
    Paint();
    ASSERT_EQ(pie.Angles().size(), c.ends.size()) << c.name;
    // With no rotation the first slice starts at angle 0 and each later one at the previous end,
    // which the loop carries in start.
    double start = 0;
    for (std::size_t i = 0; i < c.ends.size(); ++i) {
      EXPECT_NEAR(pie.Angle(int(i)).StartAngle, start, 1e-12) << c.name << " " << i;
      EXPECT_NEAR(pie.Angle(int(i)).EndAngle, c.ends[i], 1e-12) << c.name << " " << i;
      EXPECT_NEAR(pie.Angle(int(i)).MidAngle, (start + c.ends[i]) / 2, 1e-12) << c.name << " " << i;
      start = c.ends[i];
    }
    // Compared with EXPECT_EQ, not near: the pie must close at 2 pi with nothing left over from
    // rounding the shares.
    EXPECT_EQ(pie.Angles().back().EndAngle, twoPi) << c.name;  // exactly
  }
}

TEST_F(PieSeriesTest, FlatSlicesArePiesFromEdgeToEdgeAndRotationStartsThemAtTheTop)
{
  Add({1, 3});
  Paint();
  std::vector<TCanvasRecord> pies = Drawn(TCanvasOp::Pie);
  ASSERT_EQ(pies.size(), 2u);
  // Each Pie record holds the bounding rectangle's corners, then the start and end points on the
  // rim going anticlockwise on screen: angle 0 is (200, 100) on the right, pi / 2 is (100, 0) at
  // the top.
  const std::vector<TPoint> first{{0, 0}, {200, 200}, {200, 100}, {100, 0}};
  const std::vector<TPoint> second{{0, 0}, {200, 200}, {100, 0}, {200, 100}};
  EXPECT_EQ(pies[0].Points, first);
  EXPECT_EQ(pies[1].Points, second);
  EXPECT_EQ(pies[0].State.Brush.Color, PaletteColor(0));
  EXPECT_EQ(pies[1].State.Brush.Color, PaletteColor(1));

  // A 90 degree rotation moves the first slice's start from the right to the top, so it now ends
  // at pi, the left edge (0, 100).
  pie.SetRotationAngle(90);
  Paint();
  pies = Drawn(TCanvasOp::Pie);
  ASSERT_EQ(pies.size(), 2u);
  EXPECT_EQ(pies[0].Points[2], TPoint(100, 0));  // the top
  EXPECT_EQ(pies[0].Points[3], TPoint(0, 100));
}

TEST_F(PieSeriesTest, FlatSlicesOnTheirEdgesPixelAreSkippedUnlessWide)
{
  struct TCase {
    const char* name;
    std::vector<double> values;
    std::vector<int> drawn;
  };
  // In the first case the middle share is so small its start and end fall on one pixel, so its
  // canvas pie is skipped; in the second the sliver lies after the near-full first slice.
  const TCase cases[] = {
      {"a sliver between two halves", {1, 1e-7, 1}, {0, 2}},
      {"a sliver after an almost full circle", {1, 1e-9}, {0}},
      {"all zero: only the first", {0, 0, 0}, {0}},
      {"a single zero is the disc", {0}, {0}},
  };
  for (const TCase& c : cases) {
    pie.Clear();
    for (double v : c.values) pie.Add(v);
    Paint();
    EXPECT_EQ(pie.Drawn.size(), c.values.size()) << c.name;  // every slice reaches DrawPie
    const std::vector<TCanvasRecord> pies = Drawn(TCanvasOp::Pie);
    ASSERT_EQ(pies.size(), c.drawn.size()) << c.name;
    for (std::size_t k = 0; k < pies.size(); ++k)
      EXPECT_EQ(pies[k].State.Brush.Color, PaletteColor(c.drawn[k])) << c.name << " " << k;
    // Each drawn slice starts where the last drawn one ended.
    for (std::size_t k = 1; k < pies.size(); ++k) EXPECT_EQ(pies[k].Points[2], pies[k - 1].Points[3]) << c.name;
  }
}

TEST_F(PieSeriesTest, ACircleBelowFivePixelsDrawsNoSlice)
{
  Add({1, 3});
  // Width 4 gives a circle under five pixels across and no slice; width 6 is enough for both.
  chart.Plot = {0, 0, 4, 200};
  Paint();
  EXPECT_TRUE(Drawn(TCanvasOp::Pie).empty());
  chart.Plot = {0, 0, 6, 200};
  Paint();
  EXPECT_EQ(Drawn(TCanvasOp::Pie).size(), 2u);
}

TEST_F(PieSeriesTest, OtherSliceMergesSmallPointsAndLeavesAgainWhenSwitchedOff)
{
  pie.Add(50, "a");
  pie.Add(30, "b");
  pie.Add(2, "c");
  pie.Add(1, "d");
  pie.OtherSlice().SetStyle(TPieOtherStyle::poBelowValue);
  pie.OtherSlice().SetValue(5);
  // Worked: threshold 5 merges 2 and 1; their sum 3 becomes the appended "Other" point at index 4,
  // so the count goes from 4 to 5.
  Paint();
  ASSERT_EQ(pie.Count(), 5);
  EXPECT_TRUE(pie.IsMergedSlice(2));
  EXPECT_TRUE(pie.IsMergedSlice(3));
  EXPECT_TRUE(pie.IsOtherSlice(4));
  EXPECT_EQ(pie.PieValues().GetValue(4), 3);
  EXPECT_EQ(pie.ValueLabel(4), "Other");
  ASSERT_EQ(pie.CountLegendItems(), 3);
  const int legend[] = {0, 1, 4};
  // The legend skips merged points, mapping its items to points 0, 1 and the "Other" slice at 4.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(pie.LegendToValueIndex(k), legend[k]) << k;
  EXPECT_EQ(pie.LegendString(2, TLegendTextStyle::ltsPlain), "Other");
  EXPECT_EQ(pie.LegendItemColor(2), PaletteColor(4));
  EXPECT_EQ(pie.Drawn, (std::vector<int>{0, 1, 4}));  // merged points draw no slice
  EXPECT_EQ(pie.CalcXPos(4), 0);
  // Percents count the merged points once.
  pie.Marks().SetStyle(TSeriesMarksStyle::smsPercent);
  // 50 of the 83 in the original points gives 60.24 %; counting the "Other" slice's 3 as well
  // would give 50 / 86, 58.14 %.
  EXPECT_EQ(pie.GetMarkText(0), "60.24 %");

  // A second drawing replaces the slice instead of adding another.
  Paint();
  EXPECT_EQ(pie.Count(), 5);
  pie.OtherSlice().SetStyle(TPieOtherStyle::poNone);
  Paint();
  // Switched off, the "Other" point is removed on the next drawing and the remaining points are
  // renumbered 0 to 3.
  ASSERT_EQ(pie.Count(), 4);
  EXPECT_EQ(pie.CountLegendItems(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pie.XValues().GetValue(i), i);
}

TEST_F(PieSeriesTest, OtherSliceThresholds)
{
  struct TCase {
    const char* name;
    TPieOtherStyle style;
    double threshold;
    std::vector<double> values;
    std::vector<double> drawnValues;  // the pie values left unmerged, the "Other" slice last
  };
  // Worked: 9 and 6 are each below 10 % of 100 and merge to 15; -9 and 6 are below 10 % of the
  // absolute total 100 and merge to their signed sum -3; -50 stays because its size, not its sign,
  // is compared with 5.
  const TCase cases[] = {
      {"below a value", TPieOtherStyle::poBelowValue, 5, {50, 30, 2, 1}, {50, 30, 3}},
      {"below a percent", TPieOtherStyle::poBelowPercent, 10, {60, 25, 9, 6}, {60, 25, 15}},
      {"a percent of the absolute values", TPieOtherStyle::poBelowPercent, 10, {-60, 25, -9, 6}, {-60, 25, -3}},
      {"a large negative stays", TPieOtherStyle::poBelowValue, 5, {-50, 30, 2}, {-50, 30, 2}},
      {"nothing below", TPieOtherStyle::poBelowValue, 1, {5, 3}, {5, 3}},
      {"percent of a zero total merges nothing", TPieOtherStyle::poBelowPercent, 10, {0, 0, 0}, {0, 0, 0}},
  };
  for (const TCase& c : cases) {
    pie.Clear();
    for (double v : c.values) pie.Add(v);
    pie.OtherSlice().SetStyle(c.style);
    pie.OtherSlice().SetValue(c.threshold);
    Paint();
    std::vector<double> drawn;
    // Merged points are left out; an "Other" slice, when there is one, is the last point, so it
    // lands last in drawn.
    for (int i = 0; i < pie.Count(); ++i)
      if (!pie.IsMergedSlice(i)) drawn.push_back(pie.PieValues().GetValue(i));
    EXPECT_EQ(drawn, c.drawnValues) << c.name;
    // Every case must close exactly at 2 pi, whatever was merged.
    EXPECT_EQ(pie.Angles().back().EndAngle, 2 * kPi) << c.name;
  }
}

// Negative merged points used to lower the total the angles were taken from, and the pie did
// not close.
TEST_F(PieSeriesTest, NegativeMergedPointsStillCloseThePie)
{
  Add({50, 30, -2, -1});
  pie.OtherSlice().SetStyle(TPieOtherStyle::poBelowValue);
  pie.OtherSlice().SetValue(5);
  // Worked: the angles use the sizes 50 + 30 + 2 + 1 = 83, so the first ends at 2 pi * 50 / 83 =
  // 3.7851 and the second at 2 pi * 80 / 83 = 6.0561; the -3 slice covers the remaining 3 / 83.
  Paint();
  ASSERT_EQ(pie.Count(), 5);
  EXPECT_EQ(pie.PieValues().GetValue(4), -3);
  EXPECT_NEAR(pie.Angle(0).EndAngle, 3.785051389867220769, 1e-12);
  EXPECT_NEAR(pie.Angle(1).EndAngle, 6.056082223787553231, 1e-12);
  EXPECT_EQ(pie.Angle(4).StartAngle, pie.Angle(1).EndAngle);
  EXPECT_EQ(pie.Angle(4).EndAngle, 2 * kPi);
  const std::vector<TCanvasRecord> pies = Drawn(TCanvasOp::Pie);
  ASSERT_EQ(pies.size(), 3u);
  EXPECT_EQ(pies[2].Points[3], pies[0].Points[2]);  // the last slice ends where the first starts
}

TEST_F(PieSeriesTest, ExplodeBiggestMovesTheLargestSliceAndShrinksThePie)
{
  pie.Add(1);
  Paint();
  EXPECT_FALSE(pie.Exploded());
  // One slice centred on the left: moved 30 pixels left, the pie 15 narrower on each side.
  pie.SetExplodeBiggest(30);
  Paint();
  EXPECT_TRUE(pie.Exploded());
  // The single slice is the biggest, so point 0 takes the percent.
  EXPECT_EQ(pie.ExplodedSlices().Percent(0), 30);
  EXPECT_EQ(pie.CircleBounds(), platform::TRect(15, 0, 185, 200));
  EXPECT_EQ(pie.ExplodeOffset(0), TPoint(-26, 0));  // 30 % of the new radius 85, half to even
  std::vector<TCanvasRecord> pies = Drawn(TCanvasOp::Pie);
  ASSERT_EQ(pies.size(), 1u);
  // The slice's rectangle is the shrunk circle moved by the offset; Y stays 0 because the middle
  // is at pi.
  EXPECT_EQ(pies[0].RectAt(0), platform::TRect(15 - 26, 0, 185 - 26, 200));

  // 1 and 3: the second, centred at 5/4 pi, moves left and down.
  pie.Clear();
  Add({1, 3});
  Paint();
  // After Clear and the new points the biggest is point 1, and the percent moves to it on drawing.
  EXPECT_EQ(pie.ExplodedSlices().Percent(1), 30);
  // Worked: the radius is 90 here; 30 % is 27, and 27 times cos and sin of 5/4 pi is -19.09,
  // rounded to -19 on both axes.
  EXPECT_EQ(pie.CircleBounds(), platform::TRect(10, 10, 190, 190));
  EXPECT_EQ(pie.ExplodeOffset(0), TPoint(0, 0));
  EXPECT_EQ(pie.ExplodeOffset(1), TPoint(-19, -19));
  pies = Drawn(TCanvasOp::Pie);
  ASSERT_EQ(pies.size(), 2u);
  EXPECT_EQ(pies[0].RectAt(0), platform::TRect(10, 10, 190, 190));
  // A negative Y offset moves the rectangle down on screen: y 10 + 19 = 29.
  EXPECT_EQ(pies[1].RectAt(0), platform::TRect(-9, 29, 171, 209));

  pie.SetExplodeBiggest(0);
  // Setting 0 clears the percent at once, before any drawing.
  EXPECT_EQ(pie.ExplodedSlices().Percent(1), 0);
  Paint();
  EXPECT_FALSE(pie.Exploded());
  EXPECT_EQ(pie.CircleBounds(), platform::TRect(0, 0, 200, 200));
}

TEST_F(PieSeriesTest, ExplodedThreeDSlicesAreDrawnFromTheTopOfTheCircleForwards)
{
  // Middles at 1/8, 3/8, 3/4 and 3/2 pi: 3/8, 1/8, 1/4 and 1 pi from the top.
  Add({1, 1, 2, 4});
  Paint(true);
  EXPECT_EQ(pie.Drawn, (std::vector<int>{0, 1, 2, 3}));  // no explosion: in point order
  pie.ExplodedSlices().SetPercent(3, 10);
  Paint(true);
  // Slices are drawn in rising distance of their middles from the top: 1/8, 1/4, 3/8 and then 1 pi
  // gives 1, 2, 0, 3.
  EXPECT_EQ(pie.Drawn, (std::vector<int>{1, 2, 0, 3}));
  // Rotated a half turn, the last slice's middle is at the top.
  pie.SetRotationAngle(180);
  Paint(true);
  EXPECT_EQ(pie.Drawn.front(), 3);
  EXPECT_NEAR(pie.SliceDistance(3), 0, 1e-12);
  // Rotated by pi, slice 1's middle moves from 3/8 pi to 11/8 pi, 7/8 pi from the top at pi / 2.
  EXPECT_NEAR(pie.SliceDistance(1), 0.875 * kPi, 1e-12);
}

// The back-to-front order used to be a table of 1024 slices.
TEST_F(PieSeriesTest, ExplodedThreeDPiesOfManySlicesDrawEverySliceInOrder)
{
  // 3000 slices with values cycling 1 to 7 push the ordering far past any small fixed count.
  for (int i = 0; i < 3000; ++i) pie.Add(1 + i % 7);
  pie.SetExplodeBiggest(20);
  Paint(true);
  ASSERT_EQ(pie.Drawn.size(), 3000u);
  std::vector<bool> seen(3000, false);
  for (std::size_t k = 0; k < pie.Drawn.size(); ++k) {
    seen[std::size_t(pie.Drawn[k])] = true;
    if (k > 0) {
      // Each next slice is no nearer the top than the one before it.
      EXPECT_LE(pie.SliceDistance(pie.Drawn[k - 1]), pie.SliceDistance(pie.Drawn[k]));
    }
  }
  // With 3000 entries in Drawn and every index seen, none was lost or repeated.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 3000);
}

TEST_F(PieSeriesTest, ThreeDSidesShowOnlyInAnExplodedPie)
{
  // A slice's radial sides are four-cornered polygons from the centre its face starts at.
  const auto sides = [this] {
    // A face is recorded as a 33-point polygon whose first point is its centre.
    std::vector<TPoint> centres;
    const std::vector<TCanvasRecord> polygons = Drawn(TCanvasOp::Polygon);
    for (const TCanvasRecord& r : polygons)
      if (r.Points.size() == 33) centres.push_back(r.Points[0]);
    int n = 0;
    for (const TCanvasRecord& r : polygons)
      if (r.Points.size() == 4 && std::find(centres.begin(), centres.end(), r.Points[0]) != centres.end()) ++n;
    return n;
  };
  Add({1, 1, 2, 4});
  Paint(true);
  // Unexploded, the slices meet at the centre and no side is drawn.
  EXPECT_EQ(sides(), 0);
  pie.SetExplodeBiggest(15);
  Paint(true);
  EXPECT_GT(sides(), 0);
}

TEST_F(PieSeriesTest, PatternsHatchSlicesAndTheirLegendSymbols)
{
  Add({1, 1, 1});
  pie.SetUsePatterns(true);
  Paint();
  const std::vector<TCanvasRecord> pies = Drawn(TCanvasOp::Pie);
  ASSERT_EQ(pies.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Each slice gets the hatch of its own index, drawn with an opaque background.
    EXPECT_EQ(pies[std::size_t(i)].State.Brush.Style, PatternBrushStyle(i)) << i;
    EXPECT_EQ(pies[std::size_t(i)].State.BkMode, platform::TBkMode::bmOpaque) << i;
  }
  // With the second point merged the legend's second item is the third point's hatch.
  pie.OtherSlice().SetStyle(TPieOtherStyle::poBelowPercent);
  // 0.01 is about 0.5 % of the total 2.01, below the 1 % threshold, so point 1 merges.
  pie.PieValues().SetValue(1, 0.01);
  pie.OtherSlice().SetValue(1);
  Paint();
  TColor back = platform::clDefault;
  platform::TBrushStyle style = platform::TBrushStyle::bsSolid;
  pie.PrepareLegendCanvas(1, back, style);
  EXPECT_EQ(style, PatternBrushStyle(2));
  // The hatch background is the chart's colour.
  EXPECT_EQ(back, chart.Color());
}

TEST_F(PieSeriesTest, MarksSitOutsideTheirSlicesAndMergedPointsHaveNone)
{
  pie.Marks().SetVisible(true);
  // Rotated 90, "left" spans the left half with its middle at pi and "right" the right half with
  // its middle at 2 pi.
  pie.SetRotationAngle(90);
  pie.Add(1, "left");
  pie.Add(1, "right");
  pie.Add(0.001, "tiny");
  pie.OtherSlice().SetStyle(TPieOtherStyle::poBelowValue);
  // 0.001 is below 0.5, so "tiny" merges and its mark gives way to the "Other" slice's.
  pie.OtherSlice().SetValue(0.5);
  Paint();
  pie.DrawMarks();
  std::vector<QString> texts;
  TPoint left, right;
  for (const TCanvasRecord& r : Drawn(TCanvasOp::TextOut)) {
    texts.push_back(r.Text);
    if (r.Text == "left") left = r.Points[0];
    if (r.Text == "right") right = r.Points[0];
  }
  EXPECT_EQ(texts, (std::vector<QString>{"left", "right", "Other"}));
  // Marks are placed past the rim: left of centre minus radius, right of centre plus radius.
  EXPECT_LT(left.X, pie.CenterX() - pie.RadiusX());
  EXPECT_GT(right.X, pie.CenterX() + pie.RadiusX());
}

struct THitCase {
  const char* name;
  int x, y;
  int slice;
};

TEST_F(PieSeriesTest, ClicksFindTheSliceUnderThePixel)
{
  Add({1, 3});
  Paint();
  // Worked: (190, 99) is one pixel above the start line at angle 0, in the first slice; (190, 101)
  // is just below, near 2 pi, in the second; the corner (195, 5) is about 134 from the centre,
  // beyond the radius 100.
  const THitCase flat[] = {
      {"upper right quarter", 150, 50, 0},
      {"lower left", 50, 150, 1},
      {"just above the start line", 190, 99, 0},
      {"just below it", 190, 101, 1},
      {"the centre", 100, 100, 0},
      {"a corner outside the circle", 195, 5, -1},
      {"beside the pie", 250, 100, -1},
  };
  for (const THitCase& c : flat) EXPECT_EQ(pie.Clicked(c.x, c.y), c.slice) << c.name;

  // Exploded, the second slice is moved 19 left and 19 down from the centre (100, 100).
  pie.SetExplodeBiggest(30);
  Paint();
  // Worked: (21, 179) is about 85 from the moved centre (81, 119) but about 112 from (100, 100);
  // (95, 105) points at 5/4 pi from the old centre, but up and right, outside the second slice's
  // range, from the moved one.
  const THitCase exploded[] = {
      {"the moved slice beyond the old circle", 21, 179, 1},
      {"the gap it leaves at the centre", 95, 105, -1},
      {"the first slice in place", 150, 50, 0},
      {"where the moved slice left", 175, 120, -1},
  };
  for (const THitCase& c : exploded) EXPECT_EQ(pie.Clicked(c.x, c.y), c.slice) << c.name;

  pie.SetExplodeBiggest(0);
  // Rotated 90, slice 0 spans pi / 2 to pi and slice 1 runs from pi round to pi / 2.
  pie.SetRotationAngle(90);
  Paint();
  EXPECT_EQ(pie.Clicked(110, 5), 1);  // just left of the top: the end of the larger slice
  // At about 96 degrees, (90, 5) is just past pi / 2, in the smaller slice.
  EXPECT_EQ(pie.Clicked(90, 5), 0);
}

TEST_F(PieSeriesTest, ThreeDClicksAreTakenBackFromTheProjection)
{
  Add({1, 3});
  Paint(true);
  // Chart points inside each slice, clicked where the projection shows them.
  struct TCase {
    double angle, fraction;
    int slice;
  };
  const TCase cases[] = {{kPi / 4, 0.5, 0}, {0.1, 0.9, 0}, {kPi, 0.5, 1}, {1.9 * kPi, 0.9, 1}, {kPi / 4, 1.3, -1}};
  int moved = 0;
  for (const TCase& c : cases) {
    const int x = pie.CenterX() + int(std::lround(std::cos(c.angle) * pie.RadiusX() * c.fraction));
    const int y = pie.CenterY() - int(std::lround(std::sin(c.angle) * pie.RadiusY() * c.fraction));
    // Each chart point is projected at depth 0, and Clicked must map the screen point back to the
    // same slice.
    const TPoint screen = chart.Canvas().ChartToScreen(x, y, 0);
    if (screen != TPoint(x, y)) ++moved;
    EXPECT_EQ(pie.Clicked(screen.X, screen.Y), c.slice) << c.angle << " " << c.fraction;
  }
  // At least one point must have moved under the projection, or the cases would not test the
  // mapping.
  EXPECT_GT(moved, 0);
}

TEST_F(PieSeriesTest, SamplesCountUpFromOneAndCycleTheirLabels)
{
  int calls = 0;
  pie.SetRandomSource([&calls](int n) {
    ++calls;
    EXPECT_EQ(n, 1000);
    // The source is asked for values below 1000; returning 0 and 999 in turn gives the values 1
    // and 1000.
    return calls % 2 == 0 ? 999 : 0;
  });
  pie.FillSampleValues(10);
  ASSERT_EQ(pie.Count(), 10);
  // Eight labels cycle, so points 8 and 9 start again with "Cars".
  const char* labels[] = {"Cars", "Phones", "Tables", "Monitors", "Lamps", "Keyboards", "Bikes", "Chairs", "Cars", "Phones"};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(pie.ValueLabel(i), labels[i]) << i;
    EXPECT_EQ(pie.PieValues().GetValue(i), i % 2 == 0 ? 1 : 1000) << i;
  }
  EXPECT_EQ(pie.NumSampleValues(), 8);
  // Zero values empties the series.
  pie.FillSampleValues(0);
  EXPECT_EQ(pie.Count(), 0);
}

TEST_F(PieSeriesTest, GalleryAndViewSetThePieView)
{
  chart.Is3D = true;
  pie.PrepareForGallery(false);
  EXPECT_EQ(pie.Count(), 8);
  // The gallery asks the chart for a 75 % depth.
  EXPECT_EQ(chart.DepthPercent, 75);
  EXPECT_FALSE(pie.Circled());
  EXPECT_FALSE(pie.ColorEachPoint());
  EXPECT_FALSE(chart.View.Orthogonal());
  EXPECT_EQ(chart.View.Rotation(), 0);
  EXPECT_EQ(chart.View.Elevation(), 305);

  chart.View.SetElevation(10);
  chart.Is3D = false;
  pie.PrepareForGallery(true);
  EXPECT_TRUE(pie.Circled());
  EXPECT_TRUE(pie.ColorEachPoint());
  chart.View.SetRotation(40);
  // Turning 3-D on from the gallery sets the chart's 3-D and puts the rotation from 40 back to 0.
  pie.GalleryChanged3D(true);
  EXPECT_TRUE(chart.Is3D);
  EXPECT_EQ(chart.View.Rotation(), 0);
  EXPECT_EQ(pie.GetEditorClassName(), "TPieSeriesEditor");
}

TEST_F(PieSeriesTest, DefaultsAndRangesLeaveTheAxesAlone)
{
  TPieSeries fresh;
  EXPECT_TRUE(fresh.ColorEachPoint());
  EXPECT_TRUE(fresh.Dark3D());
  EXPECT_TRUE(fresh.Marks().Visible());
  EXPECT_EQ(fresh.Marks().ArrowLength(), 8);
  EXPECT_EQ(fresh.PieValues().Name(), "Pie");
  EXPECT_TRUE(fresh.XValues().Name().isEmpty());
  EXPECT_EQ(fresh.OtherSlice().Text(), "Other");
  EXPECT_EQ(fresh.OtherSlice().Style(), TPieOtherStyle::poNone);

  chart.Bottom.SetMinMax(-5, 7);
  chart.Left.SetMinMax(2, 3);
  Add({100, 400});
  // The X range is the bottom axis's and the Y range the left axis's, not taken from the values
  // 100 and 400.
  EXPECT_EQ(pie.MinXValue(), -5);
  EXPECT_EQ(pie.MaxXValue(), 7);
  EXPECT_EQ(pie.MinYValue(), 2);
  EXPECT_EQ(pie.MaxYValue(), 3);
}

TEST_F(PieSeriesTest, TheExplodeListFollowsSortsAndClearsButNotDeletes)
{
  Add({3, 1, 2});
  pie.ExplodedSlices().SetPercent(0, 25);
  pie.PieValues().SetOrder(TChartListOrder::loAscending);
  // Ascending order moves 3 from index 0 to 2, and its percent follows it.
  Paint();
  EXPECT_EQ(pie.PieValues().GetValue(2), 3);
  EXPECT_EQ(pie.ExplodedSlices().Percent(2), 25);
  EXPECT_EQ(pie.ExplodedSlices().Percent(0), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pie.XValues().GetValue(i), i);  // renumbered
  pie.Delete(0);
  EXPECT_EQ(pie.ExplodedSlices().Percent(2), 25);  // stays with the index
  pie.Clear();
  EXPECT_EQ(pie.ExplodedSlices().Count(), 0);
  // After Clear the list is empty and any index reads 0.
  EXPECT_EQ(pie.ExplodedSlices().Percent(5), 0);
  const int repaints = chart.Repaints;
  pie.ExplodedSlices().SetPercent(4, 10);
  // Setting index 4 of an empty list grows it to five entries and asks for one repaint.
  EXPECT_EQ(pie.ExplodedSlices().Count(), 5);
  EXPECT_EQ(chart.Repaints, repaints + 1);
  pie.ExplodedSlices().SetPercent(4, 10);
  // Setting the same percent again asks for none.
  EXPECT_EQ(chart.Repaints, repaints + 1);
}

TEST_F(PieSeriesTest, ADrawingWithAnOtherSliceDoesNotAskForAnotherRepaint)
{
  Add({50, 30, 2, 1});
  pie.OtherSlice().SetStyle(TPieOtherStyle::poBelowValue);
  pie.OtherSlice().SetValue(5);
  pie.SetExplodeBiggest(10);
  const int repaints = chart.Repaints;
  Paint();
  Paint();
  // Two drawings that rebuild the "Other" slice and re-explode the biggest leave the repaint count
  // unchanged.
  EXPECT_EQ(chart.Repaints, repaints);
  EXPECT_TRUE(chart.IsReady());
}

TEST_F(PieSeriesTest, AssignCopiesThePieSettingsButNotTheExplodeList)
{
  TPieSeries source;
  source.SetDark3D(false);
  source.SetUsePatterns(true);
  source.PiePen().SetWidth(3);
  source.PiePen().SetColor(platform::clRed);
  source.SetExplodeBiggest(40);
  source.ExplodedSlices().SetPercent(2, 50);
  source.OtherSlice().SetStyle(TPieOtherStyle::poBelowPercent);
  source.OtherSlice().SetText(QStringLiteral("Rest"));
  source.OtherSlice().SetValue(12.5);
  source.SetRotationAngle(45);
  source.SetColorEachPoint(false);

  TPieSeries copy;
  copy.SetColorEachPoint(false);
  copy.Assign(source);
  EXPECT_FALSE(copy.Dark3D());
  EXPECT_TRUE(copy.UsePatterns());
  EXPECT_EQ(copy.PiePen().Width(), 3);
  EXPECT_EQ(copy.PiePen().Color(), platform::clRed);
  EXPECT_EQ(copy.ExplodeBiggest(), 40);
  // The explode list is the one setting the copy does not take over, so its list stays empty.
  EXPECT_EQ(copy.ExplodedSlices().Count(), 0);
  EXPECT_EQ(copy.OtherSlice().Style(), TPieOtherStyle::poBelowPercent);
  EXPECT_EQ(copy.OtherSlice().Text(), "Rest");
  EXPECT_EQ(copy.OtherSlice().Value(), 12.5);
  EXPECT_EQ(copy.RotationAngle(), 45);
  EXPECT_TRUE(copy.ColorEachPoint());
}

}  // namespace pie_series_test
}  // namespace chart::testing
