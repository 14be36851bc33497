/*
 * Checks that attaching a series to a chart adds it once to the chart's list and detaching removes
 * it, and how the list counts active series and finds value ranges on an axis.
 */
#include "ChartDouble.h"

#include <gtest/gtest.h>

namespace chart {
namespace series_list_test {

using testing::TTestChart;

TEST(SeriesList, MembershipActiveCountAndRangesOnAxes)
{
  TTestChart chart;
  TChartSeries a, b, c, empty;
  for (TChartSeries* s : {&a, &b, &c, &empty}) s->SetParentChart(&chart);
  auto& list = chart.SeriesList();
  list.Add(a);  // already there
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.IndexOf(c), 2);
  EXPECT_EQ(&list.Items(1), &b);

  a.AddXY(1, -4);
  a.AddXY(2, 8);
  b.AddXY(-3, 20);
  b.SetVertAxis(TVertAxis::aRightAxis);
  c.AddXY(50, 100);
  c.SetActive(false);
  EXPECT_EQ(list.CountActive(), 3);

  // Starting at 1 shows the call overwrites both ends; on the left axis only a counts, -4 to 8.
  double min = 1, max = 1;
  EXPECT_TRUE(list.ValueRangeOnAxis(chart.Left, false, min, max));  // b is on the right, c inactive
  EXPECT_EQ(min, -4);
  EXPECT_EQ(max, 8);
  EXPECT_TRUE(list.ValueRangeOnAxis(chart.Bottom, true, min, max));
  EXPECT_EQ(min, -3);
  EXPECT_EQ(max, 2);
  EXPECT_FALSE(list.ValueRangeOnAxis(chart.Top, true, min, max));
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 0);
  b.SetHorizAxis(THorizAxis::aBothHorizAxis);  // counts on the top axis too
  EXPECT_TRUE(list.ValueRangeOnAxis(chart.Top, true, min, max));
  EXPECT_EQ(min, -3);

  b.SetParentChart(nullptr);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(b.ResolvedVertAxis(), nullptr);
  // After b leaves the order is a, c, empty.
  list.Exchange(0, 2);
  EXPECT_EQ(&list[0], &empty);
}

}  // namespace series_list_test
}  // namespace chart
