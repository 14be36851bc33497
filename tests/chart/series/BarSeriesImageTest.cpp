/*
 * Paints bar, horizontal bar and fast line series into an image through the line chart image
 * fixture and checks colours at chosen pixels. The bottom axis is 0..10 on 400 pixels (40 a unit),
 * and the left axis is 0..100 on 300 pixels (pixel 300 - 3 v). BarImageTest::Paint sets the
 * chart's 3-D slice and the series' depths before it delegates, so flat and 3-D paints of one
 * series can follow each other.
 */
#include "tests/chart/series/LineChartImage.h"

#include "chart/canvas/ChartPen.h"
#include "chart/series/BarSeries.h"
#include "chart/series/FastLineSeries.h"
#include "chart/series/HorizBarSeries.h"

#include <gtest/gtest.h>

#include <QImage>
#include <utility>

namespace chart {
namespace bar_series_image_test {

using platform::clRed;
using platform::clWhite;

// In 3-D the series takes a slice from depth 10 to 30.
struct BarImageTest : testing::TLineChartImageTest {
  void Paint(TChartSeries& series, bool is3D = false)
  {
    Chart.Is3D = is3D;
    // A slice of 20 matches the series depth span of 10 to 30. Flat painting zeroes all of them.
    Chart.SliceWidth = Chart.SliceHeight = is3D ? 20 : 0;
    series.DepthStart = is3D ? 10 : 0;
    series.DepthMiddle = is3D ? 20 : 0;
    series.DepthEnd = is3D ? 30 : 0;
    TLineChartImageTest::Paint(series, is3D);
  }
};

// Bars of 40 pixels at x 2 and 6 (pixels 80 and 240), values 50 and 80 (pixels 150 and 60).
void AddTwo(TCustomBarSeries& s)
{
  // Hiding the pen leaves only the red fill, so edge pixels are red or white and nothing else.
  s.SetSeriesColor(clRed);
  s.BarPen().SetVisible(false);
  s.AddXY(2, 50);
  s.AddXY(6, 80);
}

TEST_F(BarImageTest, FlatBarsFillFromTheAxisToTheirValues)
{
  TBarSeries s;
  Chart.InsertSeries(s);
  s.SetCustomBarWidth(40);
  AddTwo(s);
  Paint(s);
  // The bar at x 2 spans pixels 60..100 from 150 down to 300. The bar at x 6 spans 220..260 from
  // pixel 60. The white probes lie just above or beside these rectangles.
  for (auto [x, y] : {std::pair{62, 160}, {98, 298}, {230, 70}}) EXPECT_EQ(At(x, y), clRed) << x << "," << y;
  for (auto [x, y] : {std::pair{80, 140}, {55, 200}, {105, 200}, {240, 50}}) EXPECT_EQ(At(x, y), clWhite) << x << "," << y;
}

TEST_F(BarImageTest, GradientRisesFromWhiteAtTheOriginToTheColour)
{
  TBarSeries s;
  Chart.InsertSeries(s);
  s.SetCustomBarWidth(40);
  s.SetBarStyle(TBarStyle::bsRectGradient);
  AddTwo(s);
  Paint(s);
  // Row 152 sits just below the top of the bar (value 50, pixel 150) and should be almost pure
  // red. Row 297 sits near the axis and should be almost white.
  const QColor top(Image.pixel(80, 152));
  const QColor bottom(Image.pixel(80, 297));
  EXPECT_LT(top.green(), 20);
  EXPECT_GT(top.red(), 240);
  EXPECT_GT(bottom.green(), 230);
}

TEST_F(BarImageTest, BoxesIn3DShowAFrontAndADarkerSide)
{
  TBarSeries s;
  Chart.InsertSeries(s);
  s.SetCustomBarWidth(40);
  AddTwo(s);
  Paint(s, true);
  // The front face at depth 10 and the right side reaching back to depth 30.
  int front = 0, darker = 0;
  // The scan covers the first bar's front and the side that reaches back. Pure red counts as
  // front. Dark reds with almost no green count as the shaded side.
  for (int x = 40; x < 140; ++x)
    for (int y = 100; y < 300; ++y) {
      const QColor c(Image.pixel(x, y));
      if (c == QColor(Qt::red)) ++front;
      else if (c.red() > 60 && c.red() < 250 && c.green() < 10) ++darker;
    }
  EXPECT_GT(front, 30 * 130);
  EXPECT_GT(darker, 100);
}

TEST_F(BarImageTest, HorizontalBarsIn3DAndFlat)
{
  THorizBarSeries s;
  Chart.InsertSeries(s);
  // The axes are swapped: positions 0..10 run up the 300 pixels (30 a unit) and values 0..100 run
  // across the 400 (4 a unit).
  Chart.SetAxisRange(Chart.Left, 0, 10);
  Chart.SetAxisRange(Chart.Bottom, 0, 100);
  s.SetCustomBarHeight(30);
  s.SetSeriesColor(clRed);
  s.BarPen().SetVisible(false);
  s.AddXY(50, 2);  // from x 0 to 200 at y 240
  s.AddXY(80, 6);  // to x 320 at y 120
  Paint(s);
  for (auto [x, y] : {std::pair{10, 245}, {195, 235}, {300, 125}}) EXPECT_EQ(At(x, y), clRed) << x << "," << y;
  for (auto [x, y] : {std::pair{210, 245}, {100, 200}, {330, 125}}) EXPECT_EQ(At(x, y), clWhite) << x << "," << y;
  // The image is cleared so that flat pixels cannot pass the 3-D check.
  Image.fill(Qt::white);
  Paint(s, true);
  EXPECT_NE(At(100, 240), clWhite);
}

TEST_F(BarImageTest, FastLineFlatAndIn3D)
{
  TFastLineSeries s;
  Chart.InsertSeries(s);
  s.SetSeriesColor(clRed);
  // Values alternate between 20 and 70 (pixels 240 and 90) at x 0, 40, 80 and so on.
  for (int i = 0; i <= 10; ++i) s.AddXY(i, (i % 2) * 50 + 20);
  Paint(s);
  EXPECT_EQ(At(20, 165), clRed);  // half way from (0, 240) to (40, 90)
  EXPECT_EQ(At(20, 120), clWhite);
  Image.fill(Qt::white);
  Paint(s, true);
  int red = 0;
  for (int x = 0; x < 400; ++x)
    for (int y = 0; y < 300; ++y) red += At(x, y) == clRed;
  // More than 400 red pixels over the whole image are expected from the 3-D paint.
  EXPECT_GT(red, 400);
}

}  // namespace bar_series_image_test
}  // namespace chart
