/*
 * Checks the mapping between axis values and pixels: linear and logarithmic positions, inversion,
 * where values outside the range or not a number are placed, depth positions and sizes, and the
 * value found under a pixel. Most cases are tables run against one axis whose orientation and
 * inverted flag are switched between rows. PlaceAxis sets the range and, where given, the pixel
 * ends.
 */
#include "chart/model/ChartAxis.h"

#include "tests/chart/model/AxisTestChart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace chart {
namespace axis_pixels_test {

using testing::PlaceAxis;
using testing::TAxisTestChart;

struct TPixelCase {
  bool Horizontal;
  bool Inverted;
  double Value;
  int Pixel;
};

TEST(AxisPixels, LinearPositionsCountFromTheSideOfTheMinimum)
{
  // 0..100 over pixels 0..400: a horizontal axis grows to the right, a vertical one upwards.
  const TPixelCase cases[] = {
      {true, false, 25, 100}, {true, true, 25, 300},   {false, false, 25, 300}, {false, true, 25, 100},
      {true, false, 0, 0},    {true, false, 100, 400}, {true, false, -50, -200}, {true, false, 0.125, 0},
      {true, false, 0.375, 2}, {false, false, 150, -200},
  };
  TAxisTestChart chart;
  TChartAxis axis(&chart);
  // Range 0..100 over 400 pixels makes each unit 4 pixels. So 25 maps to 100 counted from the
  // minimum's end: the left when horizontal, the bottom when vertical, and the opposite end when
  // inverted.
  PlaceAxis(axis, 0, 100);
  // 0.125 is half a pixel and gives 0, while 0.375 is one and a half and gives 2, pinning how
  // halves round. On a vertical axis, 150 lands 200 pixels above the top.
  for (const auto& c : cases) {
    axis.SetHorizontal(c.Horizontal);
    axis.SetInvertedField(c.Inverted);
    EXPECT_EQ(axis.PosOfValue(c.Value), c.Pixel) << c.Horizontal << c.Inverted << " " << c.Value;
    // Only whole values inside the pixel range are mapped back, since a rounded pixel cannot
    // return a fraction such as 0.375.
    if (c.Pixel >= 0 && c.Pixel <= 400 && c.Value == std::round(c.Value)) {
      EXPECT_DOUBLE_EQ(axis.ValueOfPos(c.Pixel), c.Value) << c.Horizontal << c.Inverted << " " << c.Value;
    }
  }
}

TEST(AxisPixels, FarValuesLandBeyondTheirOwnEndInsteadOfMidPlot)
{
  // Before, every offset past 2^31 pixels came back as the centre pixel, so a far point was drawn
  // in the middle of the plot.
  const double inf = std::numeric_limits<double>::infinity();
  TAxisTestChart chart;
  TChartAxis axis(&chart);
  // With one unit over 200 pixels, 1e12 lies far past any int pixel, so the checks only ask that
  // each result stays beyond its own end by more than a thousand plot widths.
  PlaceAxis(axis, 0, 1, 0, 200);
  for (const bool horizontal : {true, false})
    for (const bool inverted : {false, true}) {
      axis.SetHorizontal(horizontal);
      axis.SetInvertedField(inverted);
      // Pixels grow with the value when exactly one of horizontal and inverted holds.
      const bool upGoesRight = horizontal != inverted;  // pixels grow with the value
      for (const double value : {1e12, inf, 1e300}) {
        const int pixel = axis.PosOfValue(value);
        EXPECT_TRUE(upGoesRight ? pixel > 200 * 1000 : pixel < -200 * 1000) << horizontal << inverted << value;
        const int opposite = axis.PosOfValue(-value);
        EXPECT_TRUE(upGoesRight ? opposite < -200 * 1000 : opposite > 200 * 1000) << horizontal << inverted;
      }
      // A value that is not a number maps to the centre pixel.
      EXPECT_EQ(axis.PosOfValue(std::nan("")), axis.CenterPixel());
    }
  // Sizes of far values are not clipped to the plot either.
  EXPECT_GT(axis.SizeOfValue(1e12), 200 * 1000);
}

TEST(AxisPixels, LogarithmicPositionsAndExactEnds)
{
  // ln 10 / ln 1000 * 400 = 133.33, ln 100 / ln 1000 * 400 = 266.67; e^(ln 1000 / 4) = 5.6234...
  TAxisTestChart chart;
  TChartAxis axis(&chart);
  axis.SetHorizontal(true);
  chart.MinX = 1;
  chart.MaxX = 1000;
  axis.SetLogarithmic(true);  // takes the automatic range 1..1000
  axis.SetPixelRange(0, 400);
  // ln 10 over ln 1000 is one third, so 10 sits at 133 of 400 and 100 at 267. Zero and negatives
  // have no logarithm and are held at the minimum's end.
  EXPECT_EQ(axis.PosOfValue(10), 133);
  EXPECT_EQ(axis.PosOfValue(100), 267);
  EXPECT_EQ(axis.PosOfValue(0), 0);
  EXPECT_EQ(axis.PosOfValue(-5), 0);
  EXPECT_EQ(axis.SizeOfValue(10), 133);
  EXPECT_EQ(axis.ValueOfPos(0), 1.0);
  // Both ends map back exactly to 1 and 1000, with no error from the round trip through ln and
  // exp.
  EXPECT_EQ(axis.ValueOfPos(400), 1000.0);
  EXPECT_NEAR(axis.ValueOfPos(100), 5.623413251903490804, 1e-12);

  axis.SetInvertedField(true);
  EXPECT_EQ(axis.PosOfValue(10), 267);
  EXPECT_EQ(axis.PosOfValue(0), 400);
  EXPECT_EQ(axis.ValueOfPos(0), 1000.0);

  axis.SetHorizontal(false);  // vertical: the minimum at the bottom end, or the top when inverted
  axis.SetInvertedField(false);
  // Vertical counts from the bottom, so 10 sits at 400 - 133.
  EXPECT_EQ(axis.PosOfValue(10), 400 - 133);
  EXPECT_EQ(axis.PosOfValue(0), 400);
  EXPECT_EQ(axis.ValueOfPos(0), 1000.0);
  EXPECT_EQ(axis.ValueOfPos(400), 1.0);
  EXPECT_NEAR(axis.ValueOfPos(300), 5.623413251903490804, 1e-12);

  // Equal ends leave no span, so the position falls to the centre and the size to zero.
  PlaceAxis(axis, 5, 5);  // no logarithmic span
  EXPECT_EQ(axis.PosOfValue(5), axis.CenterPixel());
  EXPECT_EQ(axis.SizeOfValue(5), 0);
}

TEST(AxisPixels, DepthSizesAndValuesUnderPixels)
{
  TAxisTestChart chart;
  chart.Depth = 100;
  TChartDepthAxis depth(&chart);
  EXPECT_FALSE(depth.Visible());
  EXPECT_TRUE(depth.IsDepth());
  depth.SetRange(0, 10);
  // Depth 100 over range 0..10: 2.5 is a quarter of the way, giving 25, or 75 when inverted; an
  // empty range puts the value at the middle, 50.
  EXPECT_EQ(depth.DepthPosOfValue(2.5), 25);
  depth.SetInvertedField(true);
  EXPECT_EQ(depth.DepthPosOfValue(2.5), 75);
  depth.SetRange(3, 3);
  EXPECT_EQ(depth.DepthPosOfValue(3), 50);

  TChartAxis axis(&chart);
  axis.SetHorizontal(true);
  PlaceAxis(axis, 0, 100);
  // 25 units of 0..100 over 400 pixels is 100 pixels; zero, negative and not-a-number sizes give
  // 0.
  EXPECT_EQ(axis.SizeOfValue(25), 100);
  EXPECT_EQ(axis.SizeOfValue(0), 0);
  EXPECT_EQ(axis.SizeOfValue(-3), 0);
  EXPECT_EQ(axis.SizeOfValue(std::nan("")), 0);
  PlaceAxis(axis, 0, 100, 10, 10);
  // Pixel ends of 10 and 10 leave no pixels to divide by, so 0 comes back.
  EXPECT_EQ(axis.ValueOfPos(10), 0.0);  // no pixels: no value
}

}  // namespace axis_pixels_test
}  // namespace chart
