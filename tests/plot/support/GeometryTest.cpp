/*
 * Tests the pixel and float geometry helpers: point and rectangle containment with inclusive
 * borders, the side tests, offset and inflate, a point's distance to a segment, fitting a
 * rectangle to a data aspect ratio, and centring a row of buttons on a panel.
 */
#include "plot/support/FloatGeometry.h"
#include "plot/support/PixelGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plot {
namespace {

TEST(PixelGeometry, ContainmentIncludesBorders)
{
  const TRect r{0, 0, 10, 10};
  // Right and bottom edges count as inside, so (10, 10) is in {0, 0, 10, 10} and x = 11 is not.
  EXPECT_TRUE(IsPointInRect(r, {10, 10}));
  EXPECT_TRUE(IsPointInRect(r, {0, 0}));
  EXPECT_FALSE(IsPointInRect(r, {11, 5}));
  EXPECT_TRUE(IsRectInRect(r, r));
  EXPECT_FALSE(IsRectInRect({-1, 0, 5, 5}, r));
  EXPECT_TRUE(IsFloatPointInRect(SetFloatRect(0, 0, 1, 1), SetFloatPoint(1, 0)));
  EXPECT_FALSE(IsFloatPointInRect(SetFloatRect(0, 0, 1, 1), SetFloatPoint(1.0000001, 0)));
  EXPECT_TRUE(IsPointAbove({5, -1}, r));
  EXPECT_TRUE(IsPointBelow({5, 11}, r));
  EXPECT_TRUE(IsPointLeftOf({-1, 5}, r));
  EXPECT_TRUE(IsPointRightOf({11, 5}, r));
  // The side tests are strict: a point on the right border is not to its right.
  EXPECT_FALSE(IsPointRightOf({10, 5}, r));
}

TEST(PixelGeometry, OffsetAndInflate)
{
  TRect r{0, 0, 10, 10};
  // Offset moves both corners. Inflate grows each side, so {2, 3, 12, 13} inflated by 1 and 2
  // becomes {1, 1, 13, 15}.
  OffsetIntRect(r, 2, 3);
  EXPECT_EQ(r, (TRect{2, 3, 12, 13}));
  InflateIntRect(r, 1, 2);
  EXPECT_EQ(r, (TRect{1, 1, 13, 15}));
  TFloatRect f = SetFloatRect(0, 0, 1, 1);
  OffsetFloatRect(f, 0.5, -1);
  EXPECT_EQ(f, SetFloatRect(0.5, -1, 1.5, 0));
}

TEST(PixelGeometry, DistanceToSegment)
{
  struct Case {
    TPoint a, b, q;
    int expected;
  };
  // The distance is rounded to whole pixels. kNotBesideSegment comes back when the point's
  // projection falls beyond either end: (15, 0) projects to 1.5 times the first segment, and (20,
  // 30) to 2.5 times the slanted one.
  const Case cases[] = {
      {{0, 0}, {10, 0}, {5, 0}, 0},                    // on a horizontal segment
      {{0, 0}, {10, 0}, {5, -3}, 3},                   // 3 pixels above it
      {{0, 0}, {10, 0}, {15, 0}, kNotBesideSegment},   // beyond its end
      {{0, 0}, {0, 10}, {4, 5}, 4},                    // beside a vertical one
      {{0, 0}, {10, 10}, {0, 10}, 7},                  // round(sqrt(50))
      {{0, 0}, {10, 10}, {20, 30}, kNotBesideSegment}, // far from a slanted one
  };
  for (const Case& c : cases)
    EXPECT_EQ(DistanceToSegment(c.a, c.b, c.q), c.expected) << c.q.X << "," << c.q.Y;
}

TEST(PixelGeometry, FitRectToAspect)
{
  TRect r{0, 0, 400, 400};
  // Data twice as wide as high, at ratio 1 in a 400 by 400 square, keeps the width and halves the
  // height to 200. The left and top stay put.
  FitRectToAspect(r, SetFloatRect(0, 0, 10, 5), 1);
  EXPECT_EQ(r, (TRect{0, 0, 400, 200}));

  TRect tall{0, 0, 400, 400};
  FitRectToAspect(tall, SetFloatRect(0, 0, 5, 10), 1);
  EXPECT_EQ(tall, (TRect{0, 0, 200, 400}));

  TRect unchanged{0, 0, 400, 300};
  // Ratio 0 turns fitting off.
  FitRectToAspect(unchanged, SetFloatRect(0, 0, 10, 5), 0);
  EXPECT_EQ(unchanged, (TRect{0, 0, 400, 300}));
  FitRectToAspect(unchanged, SetFloatRect(0, 0, 0, 5), 1);  // no width: nothing to fit
  EXPECT_EQ(unchanged, (TRect{0, 0, 400, 300}));

  // A rectangle its labels took whole, and the largest ratio the properties take: the rectangle stays
  // as it is, or shrinks within itself.
  for (const TRect& given : {TRect{10, 10, 10, 400}, TRect{10, 400, 300, 20}, TRect{-5, 0, -2147483647, 10}}) {
    TRect fitted = given;
    FitRectToAspect(fitted, SetFloatRect(0, 0, 10, 5), 1e30);
    EXPECT_EQ(fitted, given);
  }
  TRect flat{0, 0, 400, 300};
  FitRectToAspect(flat, SetFloatRect(0, 0, 10, 5), 1e30);
  // The huge ratio on an ordinary rectangle shrinks its width to 0.
  EXPECT_EQ(flat, (TRect{0, 0, 0, 300}));
}

TEST(PixelGeometry, CenterButtonsOnPanel)
{
  const TSize buttons[] = {{80, 24}, {80, 24}};
  // The places match each button being centred in an equal 200-wide share: (200 - 80) / 2 = 60 and
  // 200 + 60 = 260, with (40 - 24) / 2 = 8 down.
  const auto places = CenterButtonsOnPanel({400, 40}, buttons);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0], (TPoint{60, 8}));
  EXPECT_EQ(places[1], (TPoint{260, 8}));
  EXPECT_TRUE(CenterButtonsOnPanel({400, 40}, {}).empty());
}

}  // namespace
}  // namespace plot
