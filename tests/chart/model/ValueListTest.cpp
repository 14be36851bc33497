/*
 * Exercises the value lists of a TChartSeries: where AddXY inserts under each order, min, max and
 * totals over multiplied finite values, and when those statistics go stale. It also covers Locate,
 * Scroll, FillSequence, Sort carrying whole points, Assign, index errors and capacity after Clear.
 * Each case builds a fresh series and reads a list back through ListValues as a std::vector. Case
 * tables drive the insertion and statistics tests, so a new case is one more row.
 */
#include "chart/model/ChartSeries.h"
#include "chart/model/ListIndexError.h"
#include "chart/model/ValueList.h"
#include "tests/chart/model/ListValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace chart {
namespace value_list_test {

using testing::ListValues;

// Order is the X list's order and Existing the X values added first; Index is the position AddXY
// must return for Value.
struct TInsertCase {
  TChartListOrder Order;
  std::vector<double> Existing;
  double Value;
  int Index;
};

// Each point's Y is its arrival number, so the Y list shows where equal X values went.
TEST(ValueList, InsertsByOrderAfterItsEquals)
{
  using enum TChartListOrder;
  // Trace of the first row: with 1, 2, 2, 3 ascending, the new 2 lands after both existing 2s at
  // index 3, giving 1, 2, 2, 2, 3. Under loNone the value goes to the end whatever it is, so both
  // loNone rows expect index 3.
  const TInsertCase cases[] = {
      {loAscending, {1, 2, 2, 3}, 2, 3},  {loAscending, {1, 2, 3}, 0, 0},   {loAscending, {1, 2, 3}, 5, 3},
      {loAscending, {}, 7, 0},            {loAscending, {1, 1}, 1, 2},      {loDescending, {5, 3, 3, 1}, 3, 3},
      {loDescending, {5, 3, 1}, 9, 0},     {loDescending, {5, 3, 1}, 0, 3},  {loNone, {3, 1, 2}, 0, 3},
      {loNone, {3, 1, 2}, 9, 3},
  };
  for (const auto& c : cases) {
    TChartSeries series;
    series.XValues().SetOrder(c.Order);
    // Each Y is the count before the add, so the Y list records arrival order and shows whether Y
    // moved with its X.
    for (double x : c.Existing) series.AddXY(x, series.Count());
    const double arrival = series.Count();
    EXPECT_EQ(series.AddXY(c.Value, arrival), c.Index) << c.Value;
    // The new point's Y must sit at the returned index, which proves the point was inserted there
    // as a whole.
    EXPECT_EQ(series.YValues().GetValue(c.Index), arrival);
    auto expected = c.Existing;
    // The expected X list is Existing with Value inserted at the expected index.
    expected.insert(expected.begin() + c.Index, c.Value);
    EXPECT_EQ(ListValues(series.XValues()), expected);
  }
}

// Raw holds values as added, before the multiplier. Min to TotalAbs are the expected statistics
// over the multiplied values that are finite.
struct TStatsCase {
  std::vector<double> Raw;
  double Multiplier;
  double Min, Max, Total, TotalAbs;
};

TEST(ValueList, StatisticsOfMultipliedFiniteValues)
{
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  // Trace: 1, -3, 2 times 2 gives 2, -6, 4, so min -6, max 4, total 0 and absolute total 12.
  // Infinities and NaN are skipped, so inf, 2, nan, -1, -inf gives total 1 and absolute total 3.
  // An empty or all non-finite list reports zeros.
  const TStatsCase cases[] = {
      {{}, 1, 0, 0, 0, 0},
      {{}, 2, 0, 0, 0, 0},
      {{1, -3, 2}, 2, -6, 4, 0, 12},
      {{5, 1, 9}, 1, 1, 9, 15, 15},
      {{-2.5}, 1, -2.5, -2.5, -2.5, 2.5},
      {{inf, 2, nan, -1, -inf}, 1, -1, 2, 1, 3},
      {{inf, nan}, 1, 0, 0, 0, 0},
      {{1e308, 2}, 10, 20, 20, 20, 20},  // 1e309 is not finite
  };
  for (const auto& c : cases) {
    TChartSeries series;
    auto& list = series.YValues();
    // The multiplier is set after the values are stored, so it applies when statistics are read,
    // not when values are added.
    for (double v : c.Raw) list.AddChartValue(v);
    list.SetMultiplier(c.Multiplier);
    EXPECT_EQ(list.MinValue(), c.Min);
    EXPECT_EQ(list.MaxValue(), c.Max);
    EXPECT_EQ(list.Total(), c.Total);
    EXPECT_EQ(list.TotalAbs(), c.TotalAbs);
    // RawValue returns the stored value without the multiplier. NaN never equals itself, so NaN
    // entries are accepted through isnan.
    for (int i = 0; i < list.Count(); ++i)  // stored raw
      EXPECT_TRUE(list.RawValue(i) == c.Raw[std::size_t(i)] || std::isnan(c.Raw[std::size_t(i)]));
  }
}

TEST(ValueList, StatisticsRecomputedOnlyAfterAChange)
{
  TChartSeries series;
  auto& list = series.YValues();
  list.AddChartValue(4);
  // Adding a value marks the statistics stale until one of them is read. Reading MaxValue clears
  // the flag, and MinValue then finds nothing stale.
  EXPECT_TRUE(list.StatsStale());
  EXPECT_EQ(list.MaxValue(), 4);
  EXPECT_FALSE(list.StatsStale());
  list.MinValue();
  EXPECT_FALSE(list.StatsStale());

  // Every kind of change counts, including a multiplier change and a Scroll, which alter no stored
  // value's set but do alter the results.
  const std::vector<std::function<void()>> changes = {
      [&] { list.AddChartValue(8); },     [&] { list.InsertChartValue(0, -1); }, [&] { list.SetValue(0, 3); },
      [&] { list.Delete(0); },            [&] { list.SetMultiplier(3); },        [&] { list.Scroll(); },
      [&] { list.ClearValues(); },
  };
  for (const auto& change : changes) {
    // Reading Total first clears the flag, so each stale check is caused by the change that
    // follows and cannot pass trivially.
    list.Total();
    change();
    EXPECT_TRUE(list.StatsStale());
  }
  // The last change was ClearValues, so the recomputed total of the empty list is 0.
  EXPECT_EQ(list.Total(), 0);
}

TEST(ValueList, LocateScrollAndFillSequence)
{
  TChartSeries series;
  auto& list = series.YValues();
  // Scroll on an empty list must not fail or add anything.
  list.Scroll();  // nothing on an empty list
  EXPECT_EQ(list.Count(), 0);
  for (double v : {1, 2, 3, 2}) list.AddChartValue(v);
  list.SetMultiplier(2);
  // With multiplier 2 the values read 2, 4, 6, 4. Locate compares against these, so 4 is found
  // first at index 1, and 3 (a raw value) gives -1.
  EXPECT_EQ(list.Locate(4), 1);  // the first match of the multiplied value
  EXPECT_EQ(list.Locate(2), 0);
  EXPECT_EQ(list.Locate(3), -1);
  list.SetMultiplier(1);
  // Deleting the trailing 2 leaves 1, 2, 3. Scroll then moves the first value to the end, giving
  // 2, 3, 1.
  list.Delete(3);
  list.Scroll();
  EXPECT_EQ(ListValues(list), (std::vector<double>{2, 3, 1}));
  // FillSequence overwrites each value with its own index.
  list.FillSequence();
  EXPECT_EQ(ListValues(list), (std::vector<double>{0, 1, 2}));
}

TEST(ValueList, SortMovesWholePoints)
{
  for (const auto order : {TChartListOrder::loAscending, TChartListOrder::loDescending}) {
    TChartSeries series;
    // loNone while adding makes AddXY append in the given order. The three 3s check that
    // duplicates survive the sort.
    series.XValues().SetOrder(TChartListOrder::loNone);
    const std::vector<double> xs = {5, 3, 9, 1, 7, 3, 8, 2, 6, 0, 4, 3, 11, -2};
    for (double x : xs)
      series.AddXY(x, x * 10, QString::number(x), platform::TColor(x + 100));
    // The order is set only after adding, so Sort alone must put the points in order.
    series.XValues().SetOrder(order);
    series.XValues().Sort();
    auto expected = xs;
    std::sort(expected.begin(), expected.end());
    if (order == TChartListOrder::loDescending) std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(ListValues(series.XValues()), expected);
    for (int i = 0; i < series.Count(); ++i) {
      const double x = series.XValues().GetValue(i);
      EXPECT_EQ(series.YValues().GetValue(i), x * 10);
      EXPECT_EQ(series.ValueLabel(i), QString::number(x));
      EXPECT_EQ(series.PointColors()[std::size_t(i)], platform::TColor(x + 100));
    }
  }
  TChartSeries unordered;
  unordered.YValues().AddChartValue(2);
  unordered.YValues().AddChartValue(1);
  // Y lists start unordered, so Sort leaves 2, 1 as they are.
  unordered.YValues().Sort();  // loNone: nothing
  EXPECT_EQ(ListValues(unordered.YValues()), (std::vector<double>{2, 1}));
}

TEST(ValueList, AssignCopiesSettingsOnly)
{
  TChartSeries a, b;
  auto& source = a.YValues();
  source.AddChartValue(1);
  source.SetOrder(TChartListOrder::loDescending);
  source.SetDateTime(true);
  source.SetMultiplier(2.5);
  source.SetValueSource("Field");
  auto& target = b.XValues();
  // Assigning from one series' Y list to another series' X list copies order, date-time flag,
  // multiplier and value source. The target's name stays "X" and no values are copied.
  target.Assign(source);
  EXPECT_EQ(target.Order(), TChartListOrder::loDescending);
  EXPECT_TRUE(target.DateTime());
  EXPECT_EQ(target.Multiplier(), 2.5);
  EXPECT_EQ(target.ValueSource(), "Field");
  EXPECT_EQ(target.Name(), "X");
  EXPECT_EQ(target.Count(), 0);
}

TEST(ValueList, BadIndexRaisesAndChangesNothing)
{
  TChartSeries series;
  auto& list = series.YValues();
  list.AddChartValue(1);
  list.AddChartValue(2);
  // Each out-of-range call throws EListIndexError, and the final comparison shows none of them
  // altered the values.
  EXPECT_THROW(list.GetValue(2), EListIndexError);
  EXPECT_THROW(list.GetValue(-1), EListIndexError);
  EXPECT_THROW(list.SetValue(2, 5), EListIndexError);
  EXPECT_THROW(list.Delete(-1), EListIndexError);
  EXPECT_THROW(list.InsertChartValue(3, 5), EListIndexError);
  EXPECT_EQ(ListValues(list), (std::vector<double>{1, 2}));
}

TEST(ValueList, EmptiedListsKeepTheSeriesCapacity)
{
  TChartSeries series;
  // Each point also carries a label, so the series holds more than the two value lists.
  for (int i = 0; i < 50; ++i) series.AddXY(i, i, "p");
  series.Clear();
  // Without a default capacity, Clear frees the lists' storage entirely.
  EXPECT_EQ(series.XValues().Capacity(), 0u);  // memory released
  EXPECT_EQ(series.YValues().Capacity(), 0u);
  // Once a default capacity is set, the next Clear reserves at least that many slots in each list.
  series.SetDefaultCapacity(1000);
  series.Clear();
  EXPECT_GE(series.XValues().Capacity(), 1000u);
  EXPECT_GE(series.YValues().Capacity(), 1000u);
}

}  // namespace value_list_test
}  // namespace chart
