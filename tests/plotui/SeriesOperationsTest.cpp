// The numbers series arithmetic and the derivative give, against values computed apart in exact
// rational arithmetic (Python fractions over the double inputs, rounded once to a double).
#include "PlotFixture.h"

#include "plotui/series/SeriesOperations.h"

#include <cmath>
#include <gtest/gtest.h>

namespace plotui::test {
namespace {

// Within a few units in the last place (plus the spacing of subnormal doubles).
void ExpectClose(double actual, double expected, const char* what)
{
  EXPECT_NEAR(actual, expected, 4e-16 * std::fabs(expected) + 1e-322) << what;
}

// B's value at A's X: interpolated from the nearer end of B's segment, so an offset of X such as
// time stamps in seconds (1E+9, spacing 1E-3) or 1E+12 costs no digit of Y.
TEST(SeriesOperations, ArithmeticTakesTheSecondSeriesAtFullDigitsWhateverTheOffsetOfX)
{
  const struct {
    const char* what;
    double x1, y1, x2, y2, x, exact;
  } cases[] = {
      {"seconds since 1970 at a millisecond's spacing", 1000000079.6482248, 1.0713, 1000000079.6492249,
       1.9422709325976273, 1000000079.6484456, 1.2635801486673983},
      {"1E+12 with spacing 1, near the first end", 1e12 + 3, 0.1234567890123, 1e12 + 4, 7.654321, 1000000000003.3,
       2.383083770287662},
      {"1E+12 with spacing 1, near the second end", 1e12 + 3, 0.1234567890123, 1e12 + 4, 7.654321,
       1000000000003.9, 6.901418437890756},
      {"a small difference of Y", 1000000079.6482248, -3.5e-3, 1000000079.6492249, 2.25e-3, 1000000079.6491,
       0.0015316783883657168},
      {"no offset", 0, 1, 3, 2, 1, 1.3333333333333333},
  };
  for (const auto& c : cases) {
    TPlotFixture f;
    TSeries& a = f.AddSeries("A", plot::kStyleLine, platform::clRed, {{c.x, 0}});
    TSeries& b = f.AddSeries("B", plot::kStyleLine, platform::clGreen, {{c.x1, c.y1}, {c.x2, c.y2}});
    f.chart->Redraw();
    const TCombinedPoints sum = CombineSeries(a, b, TSeriesOperator::Add);
    ASSERT_EQ(sum.Points.size(), 1u) << c.what;
    EXPECT_EQ(sum.Points[0].X, c.x) << c.what;
    ExpectClose(sum.Points[0].Y, c.exact, c.what);
    // The series' own value at a place (the info bubble's) is the same.
    ExpectClose(b.InterpolateY(c.x, c.exact), c.exact, c.what);
  }
}

// A pair whose X1 + X2 or Y2 - Y1 overflows still has its middle and slope when they exist.
TEST(SeriesOperations, TheDerivativeKeepsPairsWhoseSumsOverflow)
{
  const struct {
    const char* what;
    double x1, y1, x2, y2;
    bool kept;
    double middle, slope;
  } cases[] = {
      {"X1 + X2 beyond the range", 1.5e308, 0, 1.6e308, 1, true, 1.55e308, 1.0000000000000003e-307},
      {"Y2 - Y1 beyond the range", 0, -1e308, 2, 1e308, true, 1, 1e308},
      {"X2 - X1 beyond the range", -1.7e308, 1, 1.7e308, 2, true, 0, 2.941176470588236e-309},
      {"both differences beyond", 1e308, -1.7e308, 1.5e308, 1.7e308, true, 1.25e308, 6.8},
      {"a slope beyond the range", 0, -1e308, 1, 1e308, false, 0, 0},
      {"ordinary", 0.1, 0.2, 0.3, 0.7, true, 0.2, 2.5},
      {"at 1E+9", 1e9 + 0.001, 3, 1e9 + 0.002, 3.5, true, 1000000000.0015, 500.0362422508345},
  };
  for (const auto& c : cases) {
    TPlotFixture f;
    TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed, {{c.x1, c.y1}, {c.x2, c.y2}});
    const std::vector<plot::TFloatPoint> points = DerivativePoints(s);
    ASSERT_EQ(points.size(), c.kept ? 1u : 0u) << c.what;
    if (!c.kept)
      continue;
    ExpectClose(points[0].X, c.middle, c.what);
    ExpectClose(points[0].Y, c.slope, c.what);
  }
}

}  // namespace
}  // namespace plotui::test
