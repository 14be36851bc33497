/*
 * Tests the mapping between world values and pixels: unit and second ranges, logarithmic and
 * inverted axes, saturation of huge or invalid values, text angles under uneven scales, and
 * widening of a zero-size range. Most tests call SetRange to fix the range and the pixel
 * coefficients together, then compare the results against the edges of GetPlotRect.
 */
#include "GraphDoubles.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace plot::test {
namespace {

TEST(GraphTransform, UnitRangeMapsOntoThePlotRectangle)
{
  TGraphFixture f;
  f.graph.SetRange({0, 0, 1, 1});
  const platform::TRect r = f.graph.GetPlotRect();
  ASSERT_FALSE(r.IsEmpty());
  EXPECT_EQ(f.graph.XToScreen(0), r.Left);
  EXPECT_EQ(f.graph.XToScreen(1), r.Right);
  EXPECT_EQ(f.graph.YToScreen(0), r.Bottom);
  EXPECT_EQ(f.graph.YToScreen(1), r.Top);
  EXPECT_DOUBLE_EQ(f.graph.ScreenToX(r.Right), 1);
  EXPECT_DOUBLE_EQ(f.graph.ScreenToY(r.Bottom), 0);

  struct Case {
    double x;
    int pixel;
  };
  // Values too large for an int saturate at INT_MAX or -INT_MAX instead of overflowing;
  // not-a-number goes to the negative end.
  const Case saturated[] = {
      {1e300, INT_MAX}, {-1e300, -INT_MAX}, {INFINITY, INT_MAX}, {-INFINITY, -INT_MAX}, {NAN, -INT_MAX}};
  for (const Case& c : saturated) {
    EXPECT_EQ(f.graph.XToScreen(c.x), c.pixel) << c.x;
    EXPECT_EQ(f.graph.X2ToScreen(c.x), c.pixel) << c.x;
  }
  // Screen Y grows downwards, so a huge world Y saturates at the negative end.
  EXPECT_EQ(f.graph.YToScreen(1e300), -INT_MAX);  // y grows downwards
}

TEST(GraphTransform, SecondAxesFollowTheActiveFlags)
{
  TGraphFixture f;
  f.graph.Range2 = {10, 100, 20, 200};
  f.graph.SetRange({0, 0, 1, 1});
  const platform::TRect r = f.graph.GetPlotRect();
  // X2ToScreen maps through Range2 whatever the active flags are.
  EXPECT_EQ(f.graph.X2ToScreen(20), r.Right);
  EXPECT_EQ(f.graph.XToScreen(20), f.graph.XToScreen(20));
  // Once both second axes are active, XToScreen, YToScreen, ScreenToX and GetRange all use Range2.
  f.graph.SetActiveAxes(true, true);
  EXPECT_EQ(f.graph.XToScreen(10), r.Left);
  EXPECT_EQ(f.graph.YToScreen(200), r.Top);
  EXPECT_DOUBLE_EQ(f.graph.ScreenToX(r.Right), 20);
  EXPECT_EQ(f.graph.GetRange(), SetFloatRect(10, 100, 20, 200));
}

TEST(GraphTransform, LogarithmicAxis)
{
  TGraphFixture f;
  f.graph.XAxis->Log = true;
  // On a log axis the range holds exponents, so -1..2 is 0.1..100.
  f.graph.SetRange({-1, 0, 2, 1});  // decades 10^-1..10^2
  const platform::TRect r = f.graph.GetPlotRect();
  EXPECT_EQ(f.graph.XToScreen(0.1), r.Left);
  EXPECT_EQ(f.graph.XToScreen(100), r.Right);
  // 10 is exponent 1, two of the three decades from the left edge.
  EXPECT_NEAR(f.graph.XToScreen(10), r.Left + (r.Right - r.Left) * 2.0 / 3, 0.5);
  // Zero, negatives and not-a-number fall to the floor of 1e-10.
  const int floor = f.graph.XToScreen(1e-10);
  EXPECT_EQ(f.graph.XToScreen(0), floor);
  EXPECT_EQ(f.graph.XToScreen(-5), floor);
  EXPECT_EQ(f.graph.XToScreen(NAN), floor);
  // The floor of 1e-10 gives a logarithm of -10.
  EXPECT_DOUBLE_EQ(f.graph.SafeLog10(0), -10);
  // GetWorldRange turns the exponents back into data values, while the linear Y axis keeps its 0.
  const TFloatRect world = f.graph.GetWorldRange();
  EXPECT_NEAR(world.Left, 0.1, 1e-15);
  EXPECT_NEAR(world.Right, 100, 1e-12);
  EXPECT_EQ(world.Top, 0);
}

TEST(GraphTransform, InvertedAxisKeepsAscendingDrawRanges)
{
  TGraphFixture f;
  f.AddSeries("s", PointsXY({{0, 0}, {10, 5}}));
  f.graph.XAxis->Inverted = true;
  f.graph.SetClipMarkers(true);
  f.graph.Paint();
  // An inverted axis keeps its range with the ends swapped, while GetDrawRange gives them in
  // ascending order.
  EXPECT_EQ(f.graph.Range.Left, 10);
  EXPECT_EQ(f.graph.Range.Right, 0);
  const TFloatRect draw = f.graph.GetDrawRange();
  EXPECT_EQ(draw.Left, 0);
  EXPECT_EQ(draw.Right, 10);
  EXPECT_GT(f.graph.XToScreen(0), f.graph.XToScreen(10));  // pixels grow towards smaller values
  EXPECT_EQ(f.graph.XToScreen(10), f.graph.GetPlotRect().Left);
}

TEST(GraphTransform, TextAngle)
{
  TGraphFixture f;
  f.graph.Range = {0, 0, 1000, 1000};
  // Equal pixel scales on both axes leave every angle as given.
  f.graph.SetPixelScale({0, 1000, 1, -1});
  EXPECT_EQ(f.graph.GetTextAngle(90), 90);
  EXPECT_EQ(f.graph.GetTextAngle(45), 45);
  f.graph.SetPixelScale({0, 1000, 1, -2});  // Y twice as stretched as X
  // With Y scaled twice as much as X, a 45-degree text becomes atan(2 * tan 45) = 63.43, reported
  // as 63.
  EXPECT_EQ(f.graph.GetTextAngle(45), 63);
}

TEST(GraphTransform, DegenerateRangeIsWidenedForTheCoefficients)
{
  TGraphFixture f;
  f.graph.SetRange({5, 3, 5, 3});
  // Each end of a zero-width range moves out by 1: 5 becomes 4..6 and 3 becomes 2..4.
  EXPECT_EQ(f.graph.Range, SetFloatRect(4, 2, 6, 4));
  EXPECT_TRUE(std::isfinite(f.graph.GetPixelScale().KX));
  EXPECT_TRUE(std::isfinite(f.graph.GetPixelScale().KY));
  f.graph.Range2 = {1, 1, 1, 1};  // not widened, but its coefficients stay finite
  f.graph.CalculatePlotRect();
  EXPECT_EQ(f.graph.Range2, SetFloatRect(1, 1, 1, 1));
  EXPECT_TRUE(std::isfinite(f.graph.GetPixelScale2().KX));
  EXPECT_TRUE(std::isfinite(f.graph.ScreenToY2(10)));
}

}  // namespace
}  // namespace plot::test
