#include "tests/chart/series/LineChartImage.h"

#include "chart/series/AreaSeries.h"
#include "chart/series/LineSeries.h"

#include <gtest/gtest.h>

#include <QImage>
#include <utility>

namespace chart {
namespace line_series_image_test {

using platform::clRed;
using platform::clWhite;

struct LineImageTest : testing::TLineChartImageTest {
  // Puts series on the chart in red through (1, 10), (2, middle) and (3, 20).
  void AddRedPeak(TChartSeries& series, double middle)
  {
    Chart.InsertSeries(series);
    series.SetSeriesColor(clRed);
    series.AddXY(1, 10);
    series.AddXY(2, middle);
    series.AddXY(3, 20);
  }
};

// The middle point lies at pixel 39900, far below the picture: the canvas cuts both segments.
TEST_F(LineImageTest, SegmentsTowardAFarPointReachTheEdge)
{
  TLineSeries line;
  AddRedPeak(line, -13200);
  Paint(line);
  for (int y : {275, 290, 299}) {
    EXPECT_EQ(At(40, y), clRed) << y;
    EXPECT_EQ(At(120, y), clRed) << y;
  }
  EXPECT_EQ(At(80, 255), clWhite);  // nothing joins the neighbours
}

// Two 100 % stacked areas of all zeros lie on the axis at the bottom, not along the top.
TEST_F(LineImageTest, ZeroTotalStackLiesOnTheAxis)
{
  TAreaSeries a, b;
  Chart.InsertSeries(a);
  Chart.InsertSeries(b);
  for (TAreaSeries* s : {&a, &b})
    for (double x : {1.0, 2.0, 3.0}) s->AddXY(x, 0);
  a.SetMultiArea(TMultiArea::maStacked100);
  Paint(a);
  Paint(b);
  for (int x = 0; x < 400; x += 10) EXPECT_EQ(At(x, 0), clWhite) << x;
}

TEST_F(LineImageTest, AreaFillsBelowItsLineOnly)
{
  TAreaSeries area;
  AddRedPeak(area, 50);
  Paint(area);
  for (auto [x, y] : {std::pair{60, 280}, {85, 200}, {110, 280}}) EXPECT_EQ(At(x, y), clRed) << x << "," << y;
  for (auto [x, y] : {std::pair{60, 200}, {80, 140}, {30, 290}, {130, 290}}) EXPECT_EQ(At(x, y), clWhite) << x << "," << y;
}

// In 3-D the rising ribbon is darker than the falling one.
TEST_F(LineImageTest, RisingRibbonIsDarker)
{
  TLineSeries line;
  AddRedPeak(line, 50);
  Chart.Is3D = true;
  Chart.SliceWidth = Chart.SliceHeight = 20;
  line.DepthStart = 10;
  line.DepthEnd = 30;
  Paint(line, true);
  // Inside the ribbons, half way along each segment and half way into the depth.
  EXPECT_EQ(At(80, 190), platform::TColor(0x0000BF));
  EXPECT_EQ(At(120, 175), clRed);
}

}  // namespace line_series_image_test
}  // namespace chart
