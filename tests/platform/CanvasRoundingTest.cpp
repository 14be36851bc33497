/*
 * Checks that the rounding helpers saturate instead of overflowing. Out-of-range and infinite
 * inputs give INT_MAX or INT_MIN, ToPixel stops at ±kMaxCoord instead, and NaN gives 0. Each
 * double case is also run through the long double and float overloads so that they agree.
 */
#include "platform/CanvasRounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(CanvasRounding, FloatToIntSaturatesAndNeverHitsUndefinedBehaviour)
{
  // SafeRound rounds halves to even (2.5 gives 2, 3.5 gives 4, -2.5 gives -2), SafeTrunc drops the
  // fraction, SafeFloor goes down (-0.4 gives -1), and ToPixel rounds like SafeRound but within
  // ±kMaxCoord.
  struct Case { double value; int round, trunc, floor, pixel; };
  const Case cases[] = {
      {2.5, 2, 2, 2, 2},
      {3.5, 4, 3, 3, 4},
      {-2.5, -2, -2, -3, -2},
      {-0.4, 0, 0, -1, 0},
      {kNaN, 0, 0, 0, 0},
      {1e300, INT_MAX, INT_MAX, INT_MAX, kMaxCoord},
      {-1e300, INT_MIN, INT_MIN, INT_MIN, -kMaxCoord},
      {kInf, INT_MAX, INT_MAX, INT_MAX, kMaxCoord},
      {-kInf, INT_MIN, INT_MIN, INT_MIN, -kMaxCoord},
      {2147483647.4, INT_MAX, INT_MAX, INT_MAX, kMaxCoord},
      {2147483648.0, INT_MAX, INT_MAX, INT_MAX, kMaxCoord},
      {-2147483649.0, INT_MIN, INT_MIN, INT_MIN, -kMaxCoord},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SafeRound(c.value), c.round) << c.value;
    EXPECT_EQ(SafeTrunc(c.value), c.trunc) << c.value;
    EXPECT_EQ(SafeFloor(c.value), c.floor) << c.value;
    EXPECT_EQ(ToPixel(c.value), c.pixel) << c.value;
    EXPECT_EQ(SafeRound(static_cast<long double>(c.value)), c.round) << c.value;
    // A float argument must land on the same pixel as that float widened to double, so the float
    // overload can't round differently.
    EXPECT_EQ(ToPixel(static_cast<float>(c.value)), ToPixel(static_cast<double>(static_cast<float>(c.value))));
  }
  EXPECT_EQ(SafeRound(std::numeric_limits<long double>::max()), INT_MAX);
}

TEST(CanvasRounding, MulDivRoundsAndSaturates)
{
  // MulDiv rounds halves away from zero: 5*3/2 is 7.5 and gives 8, -5*3/2 gives -8, and 10*96/72
  // is 13.33 and gives 13. A zero divisor gives -1, and a product or quotient beyond int, such as
  // INT_MIN*-1, saturates.
  struct Case { int a, b, c, expected; };
  const Case cases[] = {
      {5, 3, 2, 8}, {-5, 3, 2, -8}, {10, 96, 72, 13}, {12, 600, 72, 100}, {7, 1, 0, -1},
      {INT_MAX, INT_MAX, 1, INT_MAX}, {INT_MIN, INT_MAX, 1, INT_MIN}, {INT_MIN, -1, 1, INT_MAX},
      {INT_MIN, 1, -1, INT_MAX},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << '*' << c.b << '/' << c.c;
  // ClampCoord takes a 64-bit value and pins it to ±kMaxCoord.
  EXPECT_EQ(ClampCoord(1LL << 40), kMaxCoord);
  EXPECT_EQ(ClampCoord(-(1LL << 40)), -kMaxCoord);
}

}  // namespace
}  // namespace platform
