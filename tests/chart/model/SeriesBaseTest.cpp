/*
 * Checks the base series class against the TTestChart double, one behaviour per test. It covers
 * how points are added, sorted by X and kept in step with their colours, labels and mark
 * positions, and how colours, copies between kinds, deletion and sample data behave. It also
 * covers how an attached series resolves axes, visible ranges, pixels, stacking origins, z-order,
 * clicks and legend output. The small subclasses here each change one virtual hook (a horizontal
 * mandatory list, an extra Z list or the include-next-point flag), so the same calls can be
 * compared across kinds. Each test builds its own chart and series, and tests that need repaints,
 * axes or other series attach theirs with SetParentChart first.
 */
#include "ChartDouble.h"

#include "chart/model/ChartBrush.h"
#include "chart/model/ListIndexError.h"
#include "chart/model/SeriesMarks.h"
#include "chart/support/ChartExceptions.h"
#include "tests/chart/model/ListValues.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace chart {
namespace series_base_test {

using testing::TTestChart;
// Not-finite Y values, which ValueColor reports as clNone in the cases below whatever colour is
// stored and however ColorEachPoint is set.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using testing::ListValues;

// A kind with one extra list, as the 3-D and bubble kinds have.
class TExtraListSeries : public TChartSeries {
public:
  // z_ is bound to the list CreateValueList returns, so ZValues reads and writes the series' own Z
  // list. ValueListByName finds it by the name given here, ignoring case, and a copy from a series
  // without such a list fills it with 0.
  TExtraListSeries() : z_(CreateValueList("Z")) {}
  TChartValueList& ZValues() { return z_; }

private:
  TChartValueList& z_;
};

// A horizontal kind: X is the mandatory list.
class THorizontalSeries : public TChartSeries {
public:
  // With X as the mandatory list, Add stores the value in X and the point count in Y, and a copy
  // from a vertical series swaps X and Y. Add(9) then Add(4) gives (9, 0) and (4, 1), which sort
  // by X to X {4, 9}, Y {1, 0}.
  const TChartValueList& MandatoryValueList() const override { return XValues(); }
};

class TLineSeries : public TChartSeries {
public:
  // With the include-next-point flag set, the visible range reaches one point past the end of the
  // axis where such a point exists; the LineLast column of the visible-range cases checks this.
  TLineSeries() { includeNextPoint_ = true; }
};

TEST(SeriesBase, AddFormsAndEvents)
{
  TChartSeries series;
  std::vector<int> added;
  series.OnAfterAdd = [&](TChartSeries&, int index) { added.push_back(index); };
  // AddXY returns the index the point takes after sorting by X, not the count before the add.
  EXPECT_EQ(series.AddXY(5, 50, "five", platform::clRed), 0);
  EXPECT_EQ(series.Add(7, "seven"), 0);  // X is the point count, 1, placed before 5
  EXPECT_EQ(series.AddNull("gap"), 1);   // X 2
  EXPECT_EQ(series.AddNullXY(3, 30), 2);
  EXPECT_EQ(ListValues(series.XValues()), (std::vector<double>{1, 2, 3, 5}));
  EXPECT_EQ(ListValues(series.YValues()), (std::vector<double>{7, 0, 30, 50}));
  // Add leaves the colour clDefault, both null forms store clNone, and an explicit colour is kept;
  // each colour and label sits at the sorted position of its point.
  EXPECT_EQ(series.PointColors(), (std::vector<platform::TColor>{platform::clDefault, platform::clNone, platform::clNone, platform::clRed}));
  EXPECT_EQ(series.PointLabels(), (std::vector<QString>{"seven", "gap", "", "five"}));
  // An index past the end gives an empty label rather than an exception.
  EXPECT_EQ(series.ValueLabel(9), "");
  // OnAfterAdd receives each point's sorted index at the moment it was added, so 0 appears twice
  // when Add's point sorts in front of X 5.
  EXPECT_EQ(added, (std::vector<int>{0, 0, 1, 2}));

  // An OnBeforeAdd returning false refuses the point: AddXY returns -1, and neither the value
  // lists, the colour list nor OnAfterAdd see it.
  series.OnBeforeAdd = [](TChartSeries&) { return false; };
  EXPECT_EQ(series.AddXY(1, 1, "refused"), -1);
  EXPECT_EQ(series.Count(), 4);
  EXPECT_EQ(series.PointColors().size(), 4u);
  EXPECT_EQ(added.size(), 4u);

  THorizontalSeries horizontal;
  horizontal.Add(9);
  horizontal.Add(4);
  EXPECT_EQ(ListValues(horizontal.XValues()), (std::vector<double>{4, 9}));
  EXPECT_EQ(ListValues(horizontal.YValues()), (std::vector<double>{1, 0}));
}

// One ValueColor case: the ColorEachPoint setting, the colour stored with the point, its Y value
// and the colour ValueColor must return.
struct TColorCase {
  bool ColorEachPoint;
  platform::TColor Stored;
  double Y;
  platform::TColor Expected;
};

TEST(SeriesBase, ValueColorOfPoints)
{
  constexpr platform::TColor series = 0x123456;
  const TColorCase cases[] = {
      {true, platform::clDefault, 1, kDefaultPalette[1]},  // index 17 mod 16
      {false, platform::clDefault, 1, series},
      {true, platform::clRed, 1, platform::clRed},
      {false, platform::clRed, 1, series},  // switched off: explicit colours go too
      {true, platform::clNone, 1, platform::clNone},
      {false, platform::clDefault, kInf, platform::clNone},  // not finite: drawn as a null
      {true, platform::clRed, kNaN, platform::clNone},
  };
  for (const auto& c : cases) {
    TChartSeries s;
    s.SetSeriesColor(series);
    // Seventeen points come first, so the tested point has index 17, past the end of the palette,
    // and the wrap-around is exercised.
    for (int i = 0; i < 17; ++i) s.AddXY(i, 0);
    s.AddXY(17, c.Y, {}, c.Stored);
    // ColorEachPoint is set after the point is stored, so turning it off also acts on a colour
    // already in the list.
    s.SetColorEachPoint(c.ColorEachPoint);
    EXPECT_EQ(s.ValueColor(17), c.Expected) << c.ColorEachPoint << " " << c.Stored;
    // Indexes outside the list fall back to the series colour instead of throwing.
    EXPECT_EQ(s.ValueColor(18), series);  // beyond the list
    EXPECT_EQ(s.ValueColor(-1), series);
  }
}

TEST(SeriesBase, ColorEachPointOffResetsColoursButKeepsNulls)
{
  TTestChart chart;
  TChartSeries s;
  s.SetParentChart(&chart);
  s.SetColorEachPoint(true);
  s.AddXY(0, 1, {}, platform::clRed);
  s.AddNull();
  s.AddXY(2, 3);
  // Turning ColorEachPoint off rewrites every stored colour to clDefault except clNone, so null
  // points stay null.
  s.SetColorEachPoint(false);
  EXPECT_EQ(s.PointColors(), (std::vector<platform::TColor>{platform::clDefault, platform::clNone, platform::clDefault}));
  EXPECT_EQ(s.ValueColor(1), platform::clNone);
  s.SetValueColor(0, platform::clBlue);
  s.SetColorEachPoint(false);  // also when the setting did not change
  EXPECT_EQ(s.PointColors()[0], platform::clDefault);
  // SetValueColor checks its index: with three points, index 3 throws EListIndexError.
  EXPECT_THROW(s.SetValueColor(3, platform::clRed), EListIndexError);
}

TEST(SeriesBase, CopyFromASeriesWithFewerListsGivesZero)
{
  TChartSeries plain;
  plain.AddXY(1, 10, "one", platform::clRed);
  plain.AddXY(2, 20);
  TExtraListSeries target;
  // CopyXYFrom returns the new point's index: source point 1 (X 2) lands at 0 in the empty target,
  // and AddValueFrom then sorts X 1 in front of it.
  EXPECT_EQ(target.CopyXYFrom(plain, 1), 0);
  target.AddValueFrom(plain, 0);
  EXPECT_EQ(ListValues(target.XValues()), (std::vector<double>{1, 2}));
  // The Z list gets 0 for each point whose source has no Z list, so it stays as long as X.
  EXPECT_EQ(ListValues(target.ZValues()), (std::vector<double>{0, 0}));
  EXPECT_EQ(target.ValueLabel(0), "one");
  // The label and the red colour travel with the copied point to its sorted place.
  EXPECT_EQ(target.PointColors(), (std::vector<platform::TColor>{platform::clRed, platform::clDefault}));

  // A bad source index changes nothing.
  EXPECT_THROW(target.CopyXYFrom(plain, 5), EListIndexError);
  // Neither the main lists nor the extra Z list grew, so after the refused copy all lists are
  // still the same length.
  EXPECT_EQ(target.Count(), 2);
  EXPECT_EQ(target.ZValues().Count(), 2);

  // Between a vertical and a horizontal kind the values cross.
  THorizontalSeries horizontal;
  // Source point (1, 10) arrives in the horizontal series as X 10, Y 1.
  horizontal.CopyXYFrom(plain, 0);
  EXPECT_EQ(horizontal.XValues().GetValue(0), 10);
  EXPECT_EQ(horizontal.YValues().GetValue(0), 1);

  // Extra values come along between kinds that have them.
  TExtraListSeries other;
  // The Z value is staged first, and AddExtraValues then stores it at the index AddXY returned,
  // keeping Z aligned with the sorted point.
  other.ZValues().SetStagedValue(7);
  other.AddExtraValues(other.AddXY(4, 40));
  target.AddValueFrom(other, 0);
  // X 4 sorts after 1 and 2, so the copied Z value 7 is appended at index 2.
  EXPECT_EQ(ListValues(target.ZValues()), (std::vector<double>{0, 0, 7}));
  // The lookup ignores case: "z" finds the list created as "Z".
  EXPECT_EQ(&target.ValueListByName("z"), &target.ZValues());
  // A name that matches no extra list yields the Y list.
  EXPECT_EQ(&target.ValueListByName("X"), &target.YValues());  // only the extra lists are searched
}

TEST(SeriesBase, DeleteAndClear)
{
  TTestChart chart;
  TChartSeries s;
  s.SetParentChart(&chart);
  // Point i gets label i and colour TColor(i), so the shifts after Delete can be read from the
  // values.
  for (int i = 0; i < 4; ++i) s.AddXY(i, i * 10, QString::number(i), platform::TColor(i));
  // Mark positions form a parallel vector whose entries may be empty; only entry 2 is filled, so
  // its move with the point can be seen.
  s.Marks().MarkPositions().resize(4);
  s.Marks().MarkPositions()[2].emplace().Width = 22;
  // Deleting point 1 shifts X, labels, colours and mark positions down together, so the former
  // entry 2 is now at 1.
  s.Delete(1);
  EXPECT_EQ(ListValues(s.XValues()), (std::vector<double>{0, 2, 3}));
  EXPECT_EQ(s.ValueLabel(1), "2");
  EXPECT_EQ(s.PointColors()[1], platform::TColor(2));
  EXPECT_EQ(s.Marks().MarkPositions()[1]->Width, 22);
  // With three points left, index 3 is out of range, and the throw leaves the count at 3.
  EXPECT_THROW(s.Delete(3), EListIndexError);
  EXPECT_EQ(s.Count(), 3);

  int cleared = 0;
  s.OnClearValues = [&](TChartSeries&) { ++cleared; };
  const int repaints = chart.Repaints;
  // Clear fires OnClearValues once, makes the chart repaint, and empties the colour, label and
  // mark position lists along with the values.
  s.Clear();
  EXPECT_EQ(cleared, 1);
  EXPECT_GT(chart.Repaints, repaints);
  EXPECT_EQ(s.Count(), 0);
  EXPECT_TRUE(s.PointColors().empty());
  EXPECT_TRUE(s.PointLabels().empty());
  EXPECT_TRUE(s.Marks().MarkPositions().empty());
}

TEST(SeriesBase, SampleValues)
{
  TTestChart chart;
  TChartSeries s;
  s.SetParentChart(&chart);
  // A random source that always returns 0 makes the sample values repeatable.
  s.SetRandomSource([](int) { return 0; });
  s.FillSampleValues(1);
  EXPECT_EQ(ListValues(s.XValues()), (std::vector<double>{0}));

  // Alone on the chart: X from 0, Y a walk over 0..1000 in steps of a quarter.
  s.FillSampleValues(4);
  // Refilling replaces the earlier single point rather than appending to it.
  EXPECT_EQ(ListValues(s.XValues()), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(ListValues(s.YValues()), (std::vector<double>{125, 0, 125, 0}));
  // The chart is ready again once the fill is done.
  EXPECT_TRUE(chart.IsReady());

  // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the ChartException
  // type.
  EXPECT_THROW(
      {
        try {
          s.FillSampleValues(0);
        } catch (const ChartException& e) {
          EXPECT_EQ(e.Message(), "FillSampleValues NumValues must be > 0");
          throw;
        }
      },
      ChartException);
  EXPECT_EQ(s.Count(), 4);  // left as it was
}

TEST(SeriesBase, SampleValuesRestoreReadyAndStayFinite)
{
  TTestChart chart;
  TChartSeries other, s;
  other.SetParentChart(&chart);
  s.SetParentChart(&chart);
  // The other series' Y range, -1e308 to 1e308, has a span that overflows a double to infinity.
  other.AddXY(0, -1e308);
  other.AddXY(1, 1e308);
  s.FillSampleValues(5);  // the range of the chart is not finite
  ASSERT_EQ(s.Count(), 5);
  for (int i = 0; i < s.Count(); ++i) EXPECT_TRUE(std::isfinite(s.YValues().GetValue(i)));
  // Five X values spread evenly over 0..1, in steps of 0.25.
  EXPECT_EQ(ListValues(s.XValues()), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));

  // One other point at X 0, Y -5: Y's range would be -5..-10, not positive, so it is 1.
  other.Clear();
  other.AddXY(0, -5);
  s.SetRandomSource([](int) { return 0; });
  s.FillSampleValues(3);
  EXPECT_EQ(ListValues(s.XValues()), (std::vector<double>{0, 1.5, 3}));
  EXPECT_EQ(ListValues(s.YValues()), (std::vector<double>{5, 5, 5}));

  // An OnBeforeAdd that throws lets the exception out of FillSampleValues, yet the chart is ready
  // again afterwards.
  s.OnBeforeAdd = [](TChartSeries&) -> bool { throw std::runtime_error("refused"); };
  EXPECT_THROW(s.FillSampleValues(3), std::runtime_error);
  EXPECT_TRUE(chart.IsReady());
}

TEST(SeriesBase, ParentChartAndAxes)
{
  TTestChart chart;
  {
    TChartSeries s;
    // Without a parent chart, no axis can be resolved.
    EXPECT_EQ(s.ResolvedHorizAxis(), nullptr);
    s.SetParentChart(&chart);
    // SetParentChart adds the series to the chart's list and, as the first series, gives it
    // palette colour 0.
    EXPECT_EQ(chart.SeriesList().Count(), 1);
    EXPECT_EQ(s.SeriesColor(), kDefaultPalette[0]);
    EXPECT_EQ(s.ResolvedHorizAxis(), &chart.Bottom);
    EXPECT_EQ(s.ResolvedVertAxis(), &chart.Left);
    s.SetHorizAxis(THorizAxis::aTopAxis);
    s.SetVertAxis(TVertAxis::aRightAxis);
    EXPECT_EQ(s.ResolvedHorizAxis(), &chart.Top);
    EXPECT_EQ(s.ResolvedVertAxis(), &chart.Right);
    EXPECT_TRUE(s.AssociatedToAxis(chart.Top));
    EXPECT_FALSE(s.AssociatedToAxis(chart.Bottom));
    // aBothHorizAxis draws against the bottom axis, yet it still counts as associated with the top
    // one.
    s.SetHorizAxis(THorizAxis::aBothHorizAxis);
    s.SetVertAxis(TVertAxis::aCustomVertAxis);  // none set: the left axis
    EXPECT_EQ(s.ResolvedHorizAxis(), &chart.Bottom);
    EXPECT_EQ(s.ResolvedVertAxis(), &chart.Left);
    EXPECT_TRUE(s.AssociatedToAxis(chart.Top));
    TChartAxis custom(&chart);
    s.SetCustomVertAxis(&custom);
    EXPECT_EQ(s.ResolvedVertAxis(), &custom);
    // custom is destroyed before s at the end of the block, so the series drops its pointer to it
    // first.
    s.SetCustomVertAxis(nullptr);
  }
  EXPECT_EQ(chart.SeriesList().Count(), 0);  // a destroyed series leaves its chart
}

// The bottom axis range and direction, with the visible indexes expected for a plain series and
// the last index expected for one that includes the next point.
struct TVisibleCase {
  double AxisMin, AxisMax;
  bool Inverted;
  int First, Last, LineLast;
};

TEST(SeriesBase, VisibleRangeOnTheAxis)
{
  // Points sit at X 0..9. The range 2..5.5 shows points 2 to 5, and the line adds point 6. The
  // range -3..20 covers all points, with none after 9 to add. The range 3.2..3.8 holds none, so
  // first passes last. The range 12..15 lies beyond every point and gives -1.
  const TVisibleCase cases[] = {
      {2, 5.5, false, 2, 5, 6},
      {2, 5.5, true, 2, 5, 6},
      {-3, 20, false, 0, 9, 9},
      {3.2, 3.8, false, 4, 3, 4},  // nothing between two points
      {12, 15, false, -1, -1, -1},
  };
  for (const auto& c : cases) {
    TTestChart chart;
    TChartSeries s;
    TLineSeries line;
    s.SetParentChart(&chart);
    line.SetParentChart(&chart);
    for (int i = 0; i < 10; ++i) {
      s.AddXY(i, i);
      line.AddXY(i, i);
    }
    // Inverting the axis must not change which indexes are visible.
    chart.Bottom.SetInverted(c.Inverted);
    chart.SetAxisRange(chart.Bottom, c.AxisMin, c.AxisMax);
    s.CalcVisibleRange();
    line.CalcVisibleRange();
    EXPECT_EQ(s.FirstVisibleIndex(), c.First) << c.AxisMin;
    EXPECT_EQ(s.LastVisibleIndex(), c.Last) << c.AxisMin;
    EXPECT_EQ(line.FirstVisibleIndex(), c.First) << c.AxisMin;
    EXPECT_EQ(line.LastVisibleIndex(), c.LineLast) << c.AxisMin;
  }
}

TEST(SeriesBase, VisibleRangeWithoutRestriction)
{
  TTestChart chart;
  TChartSeries s;
  s.SetParentChart(&chart);
  s.CalcVisibleRange();
  // An empty series has no visible range and reports -1.
  EXPECT_EQ(s.FirstVisibleIndex(), -1);
  for (int i = 0; i < 10; ++i) s.AddXY(i, i);
  chart.SetAxisRange(chart.Bottom, 2, 5.5);
  // With X unordered, the axis range is not applied: all ten points count as visible.
  s.XValues().SetOrder(TChartListOrder::loNone);
  s.CalcVisibleRange();
  EXPECT_EQ(s.FirstVisibleIndex(), 0);
  EXPECT_EQ(s.LastVisibleIndex(), 9);
  std::vector<int> drawn;
  // A local kind that records each DrawValue call and lets the drawing direction be switched.
  struct TRecorder : TChartSeries {
    std::vector<int>* Drawn = nullptr;
    bool Forward = true;
    void DrawValue(int i) override { Drawn->push_back(i); }
    bool DrawValuesForward() const override { return Forward; }
  } recorder;
  recorder.Drawn = &drawn;
  recorder.SetParentChart(&chart);
  for (int i = 0; i < 10; ++i) recorder.AddXY(i, i);
  recorder.CalcVisibleRange();
  recorder.Forward = false;
  // Backward drawing walks the visible range 2..5 from its last index down.
  recorder.DrawAllValues();
  EXPECT_EQ(drawn, (std::vector<int>{5, 4, 3, 2}));
}

TEST(SeriesBase, PixelsOfValues)
{
  TTestChart chart;
  TChartSeries s;
  s.SetParentChart(&chart);
  chart.SetAxisRange(chart.Bottom, 0, 10);
  chart.SetAxisRange(chart.Left, 0, 100);
  s.AddXY(5, 25);
  EXPECT_EQ(s.CalcXPos(0), chart.Bottom.PosOfValue(5));
  EXPECT_EQ(s.CalcYPos(0), chart.Left.PosOfValue(25));
  // For a vertical series the mandatory list is Y, so its pixels come from the left axis.
  EXPECT_EQ(s.MandatoryValueToPixel(25), chart.Left.PosOfValue(25));
  EXPECT_EQ(s.XSizeToPixels(2), chart.Bottom.SizeOfValue(2));
  EXPECT_DOUBLE_EQ(s.XPixelToValue(s.XValueToPixel(5)), 5);
  s.AddXY(1e12, 1e12);  // far beyond the range: past the far side, not mid-plot
  // The far point lands right of Plot.Right and above Plot.Top, a smaller pixel value than the top
  // edge.
  EXPECT_GT(s.CalcXPos(1), chart.Plot.Right);
  EXPECT_LT(s.CalcYPos(1), chart.Plot.Top);
}

TEST(SeriesBase, ZOrderOriginAndClicks)
{
  TTestChart chart;
  TChartSeries a, b, c;
  for (TChartSeries* s : {&a, &b, &c}) {
    s->SetParentChart(&chart);
    s->AddXY(0, 2);
    s->AddXY(1, 3);
  }
  // c loses its second point, so an origin can be taken at an index one series lacks.
  c.Delete(1);
  // With false, the origin sums the Y of the series before this one at that index (a: 0, b: 3).
  // With true, every active series holding that point counts, 3 + 3 = 6, and c, lacking point 1,
  // adds nothing.
  EXPECT_EQ(a.PointOrigin(1, false), 0);
  EXPECT_EQ(b.PointOrigin(1, false), 3);
  EXPECT_EQ(b.PointOrigin(1, true), 6);
  EXPECT_EQ(c.PointOrigin(1, true), 6);  // c has no point 1
  b.SetActive(false);
  // With b inactive it is skipped, so point 0 sums a and c: 2 + 2 = 4.
  EXPECT_EQ(c.PointOrigin(0, true), 4);

  chart.Is3D = true;
  // In 3-D each series takes its own depth in list order; in 2-D all of them share 0.
  for (TChartSeries* s : {&a, &b, &c}) s->CalcZOrder();
  EXPECT_EQ(a.ZOrder(), 0);
  EXPECT_EQ(c.ZOrder(), 2);
  chart.Is3D = false;
  for (TChartSeries* s : {&a, &b, &c}) s->CalcZOrder();
  EXPECT_EQ(c.ZOrder(), 0);
  EXPECT_TRUE(a.FirstInZOrder());
  EXPECT_FALSE(c.FirstInZOrder());
  EXPECT_TRUE(a.MoreSameSeries());

  std::vector<std::string> clicks;
  // Without handlers, ClickedEvent reports the click as unhandled and leaves ClickHandled false.
  EXPECT_FALSE(a.ClickedEvent(a, 1, platform::mbLeft, 0, 5, 6));
  EXPECT_FALSE(chart.ClickHandled);
  a.OnClick = [&](TChartSeries&, int i, platform::TMouseButton, platform::TShiftState, int, int) {
    clicks.push_back("click " + std::to_string(i));
  };
  // A double click with only OnClick set falls to OnClick, recorded here as "click 1".
  EXPECT_TRUE(a.ClickedEvent(a, 1, platform::mbLeft, platform::ssDouble, 5, 6));  // no double-click handler
  a.OnDblClick = [&](TChartSeries&, int i, platform::TMouseButton, platform::TShiftState, int, int) {
    clicks.push_back("double " + std::to_string(i));
  };
  // Once OnDblClick is set it takes the double click alone: clicks ends with "double 0" and gains
  // no second click entry.
  EXPECT_TRUE(a.ClickedEvent(a, 0, platform::mbLeft, platform::ssDouble, 5, 6));
  EXPECT_TRUE(chart.ClickHandled);
  EXPECT_EQ(clicks, (std::vector<std::string>{"click 1", "double 0"}));

  // Switching the gallery to 3-D turns on the chart's 3-D mode and turns off point clipping.
  a.GalleryChanged3D(true);
  EXPECT_TRUE(chart.Is3D);
  EXPECT_FALSE(chart.ClipPoints);
}

struct TLegendCase {
  TLegendTextStyle Style;
  const char* Text;
};

TEST(SeriesBase, LegendStrings)
{
  TTestChart chart;
  TChartSeries s;
  s.SetParentChart(&chart);
  s.AddXY(1, 1234.5678, "alpha");
  s.AddXY(2, -400);
  // Values print with three decimals and thousands separators. Percentages divide by the sum of
  // magnitudes, 1234.5678 + 400, and keep the value's sign.
  const TLegendCase cases[] = {
      {TLegendTextStyle::ltsPlain, "alpha"},
      {TLegendTextStyle::ltsLeftValue, "1,234.568 alpha"},
      {TLegendTextStyle::ltsRightValue, "alpha 1,234.568"},
      {TLegendTextStyle::ltsLeftPercent, "75.53 % alpha"},  // 1234.5678 / 1634.5678
      {TLegendTextStyle::ltsRightPercent, "alpha 75.53 %"},
      {TLegendTextStyle::ltsXValue, "1"},  // by the bottom axis, label dropped
  };
  for (const auto& c : cases) EXPECT_EQ(s.LegendString(0, c.Style), QString::fromUtf8(c.Text));
  // A point without a label still keeps the space after the percentage.
  EXPECT_EQ(s.LegendString(1, TLegendTextStyle::ltsLeftPercent), "-24.47 % ");  // signed
}

// One legend symbol case: which entry is drawn, the colouring mode, the point and legend
// background colours, how many rectangles appear and the frame's pen colour.
struct TLegendSymbolCase {
  int LegendIndex;
  bool ColorEachPoint;
  platform::TColor PointColor;
  platform::TColor LegendBack;
  int Rectangles;
  platform::TColor FramePen;  // of the second rectangle
};

TEST(SeriesBase, LegendSymbols)
{
  using platform::clBlack, platform::clWhite, platform::clRed, platform::clNone, platform::clDefault;
  const TLegendSymbolCase cases[] = {
      {0, false, clRed, clWhite, 1, 0},
      {-1, false, clRed, clWhite, 1, 0},     // the series colour
      {-1, true, clRed, clWhite, 0, 0},      // each point has its own entry
      {0, false, clNone, clWhite, 0, 0},     // a null point
      {0, false, clWhite, clWhite, 2, clBlack},  // framed, so it shows
      {0, false, clBlack, clBlack, 2, clWhite},
  };
  for (const auto& c : cases) {
    TTestChart chart;
    chart.LegendBackColor = c.LegendBack;
    TChartSeries s;
    s.SetParentChart(&chart);
    // For the null case the series keeps red, and only the point is clNone.
    s.SetSeriesColor(c.PointColor == clNone ? clRed : c.PointColor);
    // clDefault lets the point take the series colour, which rects[0] is checked against.
    s.AddXY(0, 1, {}, c.PointColor == clNone ? clNone : clDefault);
    s.SetColorEachPoint(c.ColorEachPoint);
    chart.Target.Clear();
    s.DrawLegend(c.LegendIndex, {10, 20, 30, 28});
    std::vector<platform::TCanvasRecord> rects;
    for (const auto& r : chart.Target.Records())
      if (r.Op == platform::TCanvasOp::Rectangle) rects.push_back(r);
    // Only Rectangle operations are counted. The first fills the box with the series colour. A
    // second, unfilled one frames it in a contrasting pen when the colour matches the legend
    // background.
    ASSERT_EQ(int(rects.size()), c.Rectangles) << c.LegendIndex << " " << c.PointColor;
    if (rects.empty()) continue;
    EXPECT_EQ(rects[0].RectAt(0), (platform::TRect{10, 20, 30, 28}));
    EXPECT_EQ(rects[0].State.Brush.Color, platform::ColorToRGB(s.SeriesColor()));
    EXPECT_EQ(rects[0].State.Brush.Style, platform::TBrushStyle::bsSolid);
    if (rects.size() < 2) continue;
    EXPECT_EQ(rects[1].State.Brush.Style, platform::TBrushStyle::bsClear);
    EXPECT_EQ(rects[1].State.Pen.Color, c.FramePen);
    // After drawing, the canvas pen is black.
    EXPECT_EQ(chart.Canvas().Pen().Color(), clBlack);
  }
}

TEST(SeriesBase, GalleryPreparationAndChangeHandlers)
{
  TTestChart chart;
  TChartSeries s;
  s.SetParentChart(&chart);
  s.SetColorEachPoint(true);
  s.Marks().SetVisible(true);
  // PrepareForGallery(false) fills four points, hides the marks, turns off ColorEachPoint and sets
  // the series colour to silver.
  s.PrepareForGallery(false);
  EXPECT_EQ(s.Count(), 4);
  EXPECT_FALSE(s.Marks().Visible());
  EXPECT_FALSE(s.ColorEachPoint());
  EXPECT_EQ(s.SeriesColor(), platform::clSilver);

  const int before = chart.Repaints;
  auto pen = s.CreateChartPen();
  pen->SetWidth(3);
  // The brush calls the series' CanvasChanged whenever it changes; its colour starts as clDefault.
  TChartBrush brush([&s] { s.CanvasChanged(); });
  EXPECT_EQ(brush.Color(), platform::clDefault);
  brush.SetColor(platform::clRed);
  // The pen width change and the brush colour change each cause one repaint.
  EXPECT_EQ(chart.Repaints - before, 2);
}

TEST(SeriesBase, LabelsStayWithTheirPoints)
{
  TChartSeries s;
  for (double x : {0, 2, 4}) s.AddXY(x, x);
  EXPECT_TRUE(s.PointLabels().empty());  // no label yet: none stored
  // The first label fills the list for every point, with empty labels for the three earlier
  // points.
  s.AddXY(1, 1, "one");
  TChartSeries source;
  source.AddXY(3, 3);
  source.AddXY(5, 5, "five");
  s.CopyXYFrom(source, 0);
  s.AddValueFrom(source, 1);
  const std::vector<QString> expected = {"", "one", "", "", "", "five"};
  for (int i = 0; i < s.Count(); ++i) EXPECT_EQ(s.ValueLabel(i), expected[std::size_t(i)]) << i;
  // After the copies, the label list is still as long as the series.
  EXPECT_EQ(s.PointLabels().size(), 6u);

  TChartSeries unlabelled;
  unlabelled.XValues().SetOrder(TChartListOrder::loDescending);
  unlabelled.AddValueFrom(source, 1);  // the first label of the series
  // In descending X order, X 3 sorts after X 5.
  unlabelled.AddValueFrom(source, 0);
  EXPECT_EQ(unlabelled.ValueLabel(0), "five");
  EXPECT_EQ(unlabelled.ValueLabel(1), "");
  unlabelled.XValues().SetOrder(TChartListOrder::loAscending);
  // Sorting ascending moves the labels with their points: "five" follows X 5 to index 1.
  unlabelled.XValues().Sort();
  EXPECT_EQ(unlabelled.ValueLabel(1), "five");
}

}  // namespace series_base_test
}  // namespace chart
