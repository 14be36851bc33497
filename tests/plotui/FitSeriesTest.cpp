// The fitted series: least squares by orthogonal columns, the samples it makes, its file block;
// and the interpolation of a series at many places that series arithmetic uses.
#include "PlotFixture.h"

#include "plotui/series/FitSeries.h"
#include "plotui/series/SeriesInterpolation.h"
#include "plotui/series/SeriesOperations.h"

#include "plot/graph/GraphFile.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace plotui::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(FitSeries, DegreeTwentyOfSineStaysWithinTheLeastSquaresError)
{
  // sin at x = 0, 0.1, .., 10: the least-squares polynomial of degree 20 is within 6.2E-12 of sin
  // at its samples; solving the normal equations is 10^8 times further off.
  TPlotFixture f;
  TSeries& s = f.AddSeries("sin", plot::kStyleLine, platform::clRed);
  for (int i = 0; i <= 100; ++i)
    s.AddPoint(i / 10.0, std::sin(i / 10.0), 0, {});
  TFitSeries fit(s, 20, 200);
  ASSERT_TRUE(fit.Fitted());
  ASSERT_EQ(fit.GetCount(), 200);
  EXPECT_EQ(fit.Name, "sinFit20");
  EXPECT_EQ(fit.GetStyle(), plot::kStyleLine);
  // sin at the samples 10 k / 199, from 40-digit arithmetic.
  const struct {
    int k;
    double x, sine;
  } samples[] = {
      {0, 0.0, 0.0},
      {1, 0.05025125628140704, 0.05023010996693371302374291},
      {37, 1.8592964824120604, 0.9586716813899914156412375},
      {99, 4.974874371859297, -0.9657480482039338371730188},
      {150, 7.5376884422110555, 0.9503949318873145288751238},
      {198, 9.949748743718594, -0.501187722246326083760402},
      {199, 10.0, -0.5440211108893698134047477},
  };
  for (const auto& c : samples) {
    const plot::TFloatPoint p = fit.GetPoint(c.k);
    EXPECT_EQ(p.X, c.x) << c.k;
    EXPECT_NEAR(p.Y, c.sine, 1e-10) << c.k;
  }
}

TEST(FitSeries, ExactPolynomialsComeBackAndNonFinitePointsTakeNoPart)
{
  const struct {
    const char* name;
    std::vector<std::pair<double, double>> points;
    int degree;
    double xMin, xMax;
    double (*exact)(double);
  } cases[] = {
      {"line", {{0, 1}, {1, 3}, {2, 5}}, 1, 0, 2, [](double x) { return 1 + 2 * x; }},
      {"cube", {{-1, -1}, {0, 0}, {0.5, 0.125}, {2, 8}, {3, 27}}, 3, -1, 3, [](double x) { return x * x * x; }},
      {"holes", {{0, 1}, {kNaN, 7}, {1, 3}, {1.5, kInf}, {kInf, 2}, {2, 5}}, 1, 0, 2,
       [](double x) { return 1 + 2 * x; }},
      {"far", {{1e6, 3}, {1e6 + 1, 5}, {1e6 + 2, 7}}, 2, 1e6, 1e6 + 2,
       [](double x) { return 3 + 2 * (x - 1e6); }},
  };
  for (const auto& c : cases) {
    TPlotFixture f;
    TSeries& s = f.AddSeries(c.name, plot::kStyleLine, platform::clRed);
    for (const auto& [x, y] : c.points)
      s.AddPoint(x, y, 0, {});
    TFitSeries fit(s, c.degree, 200);
    ASSERT_TRUE(fit.Fitted()) << c.name;
    ASSERT_EQ(fit.GetCount(), 200) << c.name;
    EXPECT_EQ(fit.GetPoint(0).X, c.xMin) << c.name;
    EXPECT_EQ(fit.GetPoint(199).X, c.xMax) << c.name;
    for (int i = 0; i < 200; ++i) {
      const plot::TFloatPoint p = fit.GetPoint(i);
      EXPECT_NEAR(p.Y, c.exact(p.X), 1e-9 * (1 + std::abs(c.exact(p.X)))) << c.name << " " << i;
    }
  }
}

TEST(FitSeries, TooFewDifferentXGiveNoFit)
{
  const struct {
    const char* name;
    std::vector<std::pair<double, double>> points;
    int degree;
  } cases[] = {
      {"empty", {}, 1},
      {"one X", {{2, 1}, {2, 3}, {2, 4}}, 1},
      {"three points", {{0, 1}, {1, 3}, {2, 5}}, 3},
      {"repeated", {{0, 1}, {1, 3}, {0, 2}, {1, 4}, {0, 1}}, 2},
      {"non-finite", {{0, 1}, {1, kNaN}, {kInf, 2}}, 1},
  };
  for (const auto& c : cases) {
    TPlotFixture f;
    TSeries& s = f.AddSeries(c.name, plot::kStyleLine, platform::clRed);
    for (const auto& [x, y] : c.points)
      s.AddPoint(x, y, 0, {});
    TFitPolynomial polynomial;
    EXPECT_EQ(FitPolynomial(s, c.degree, polynomial).Refusal, TFitRefusal::TooFewDifferentX) << c.name;
    TFitSeries fit(s, c.degree, 200);
    EXPECT_FALSE(fit.Fitted()) << c.name;
    EXPECT_EQ(fit.GetCount(), 0) << c.name;
  }
}

// 90 points evenly in [0, 1E-3] and 10 in [0.999, 1], Y = 1/(1+X): the columns grow ill-conditioned
// with the degree. Up to degree 9 the curve matches the least-squares polynomial (computed apart with
// mpmath at 120 digits over the same doubles), in the gap too; from degree 10 (condition 1E+15) the
// fit is refused for its conditioning, though the series has 100 different X.
TEST(FitSeries, IllConditionedColumnsAreFittedToTheirDigitsOrRefusedForTheirCondition)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("clusters", plot::kStyleLine, platform::clRed);
  for (int i = 0; i < 90; ++i) {
    const double x = i * 1e-3 / 89;
    s.AddPoint(x, 1 / (1 + x), 0, {});
  }
  for (int i = 0; i < 10; ++i) {
    const double x = 0.999 + i * 0.001 / 9;
    s.AddPoint(x, 1 / (1 + x), 0, {});
  }
  const struct {
    int degree;
    double atStart, inGap, atEnd;  // the curve at 0.0005, 0.5025 and 0.9995
  } fitted[] = {
      {2, 0.9995002998635924640, 0.6312114618062901192, 0.5001249512043636006},
      {4, 0.9995002512911518299, 0.6697149656642436751, 0.5001250202667567204},
      {6, 0.9995002498750614176, 0.6650499305279038178, 0.5001250312578174055},
      {8, 0.9995002498750624581, 0.6656321700917456315, 0.5001250312578146524},
      {9, 0.9995002498750624870, 0.6655834930834621948, 0.5001250312578144316},
  };
  for (const auto& c : fitted) {
    TFitPolynomial polynomial;
    const TFitOutcome outcome = FitPolynomial(s, c.degree, polynomial);
    ASSERT_EQ(outcome.Refusal, TFitRefusal::None) << c.degree;
    EXPECT_NEAR(polynomial.Value(0.0005), c.atStart, 1e-15) << c.degree;
    EXPECT_NEAR(polynomial.Value(0.5025), c.inGap, 1e-8) << c.degree;
    EXPECT_NEAR(polynomial.Value(0.9995), c.atEnd, 1e-15) << c.degree;
  }
  // Degree 12: the least-squares value in the gap is 3.1327, and a change of the data in their 17th
  // digit moves it by units: no digit of it is known.
  for (int degree : {10, 12, 15, 40}) {
    TFitPolynomial polynomial;
    const TFitOutcome outcome = FitPolynomial(s, degree, polynomial);
    EXPECT_EQ(outcome.Refusal, TFitRefusal::IllConditioned) << degree;
    EXPECT_GT(outcome.Condition, 1e13L) << degree;
    TFitSeries fit(s, degree, 200);
    EXPECT_FALSE(fit.Fitted()) << degree;
    EXPECT_EQ(fit.GetCount(), 0) << degree;
  }
  // 100 points evenly spread: degree 15 is well conditioned.
  TSeries& even = f.AddSeries("even", plot::kStyleLine, platform::clBlue);
  for (int i = 0; i < 100; ++i)
    even.AddPoint(i / 99.0, std::exp(i / 99.0), 0, {});
  TFitPolynomial polynomial;
  const TFitOutcome outcome = FitPolynomial(even, 15, polynomial);
  EXPECT_EQ(outcome.Refusal, TFitRefusal::None);
  EXPECT_LT(outcome.Condition, 1e3L);
  EXPECT_NEAR(polynomial.Value(0.5), std::exp(0.5), 1e-15);
}

TEST(FitSeries, ItsBlockIsReadBackAsAFittedSeries)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("data", plot::kStyleLine, platform::clRed, {{0, 1}, {1, 3}, {2, 5}});
  auto fit = std::make_unique<TFitSeries>(s, 1, 5);
  auto entry = std::make_unique<TSeriesLegend>(*f.chart->Graph);
  fit->UpdateLegend(*entry);
  f.chart->Graph->Legend->Add(std::move(entry));
  plot::TGraphFileWriter file;
  file.WriteLine("1");
  fit->SaveToFile(file);
  EXPECT_EQ(file.Lines()[1], "TFitSeries");
  EXPECT_EQ(file.Lines().back(), "TFitSeries");

  TPlotFixture g;
  plot::TGraphFileReader reader(file.Lines());
  ASSERT_TRUE(g.chart->Graph->LoadFromFile(reader));
  ASSERT_EQ(g.chart->Graph->GetLayerCount(), 1);
  auto* read = dynamic_cast<TFitSeries*>(g.chart->Graph->GetLayer(0));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Name, "dataFit1");
  EXPECT_EQ(read->GetColor(), fit->GetColor());
  ASSERT_EQ(read->GetCount(), 5);
  // The file keeps 15 digits.
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(read->GetPoint(i).X, fit->GetPoint(i).X) << i;
    EXPECT_DOUBLE_EQ(read->GetPoint(i).Y, fit->GetPoint(i).Y) << i;
  }
  EXPECT_GE(g.chart->Graph->Legend->IndexOfSeries(read), 0);
}

TEST(SeriesInterpolation, AgreesWithTheSeriesAtEveryKindOfPlace)
{
  // Zigzags whose spans overlap, a vertical segment, steps, reversed X; places inside, on joints,
  // between spans, and beyond the ends near and far.
  const struct {
    const char* name;
    plot::TSeriesStyle style;
    std::vector<std::pair<double, double>> points;
  } cases[] = {
      {"rising", plot::kStyleLine, {{0, 0}, {1, 2}, {2, 1}, {4, 5}}},
      {"zigzag", plot::kStyleLine, {{0, 0}, {3, 3}, {1, -1}, {4, 2}, {-1, 1}, {2, 4}}},
      {"vertical", plot::kStyleLine, {{0, 0}, {1, 1}, {1, 3}, {2, 3}}},
      {"steps", plot::kStylePiecewiseConstant, {{0, 1}, {1, 2}, {2, 0}, {3, 4}}},
      {"falling", plot::kStyleLine, {{4, 1}, {3, 2}, {1, 0}, {0, 5}}},
      {"holes", plot::kStyleLine, {{0, 1}, {kNaN, 2}, {1, 3}, {2, 2}}},
      {"empty", plot::kStyleLine, {}},
  };
  const double xs[] = {-50, -1.2, -1, -0.5, 0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.1, 60};
  const double ys[] = {-10, 0, 1.5, 2.5, 10};
  for (const auto& c : cases) {
    TPlotFixture f;
    f.AddSeries("range", plot::kStyleLine, platform::clBlue, {{-60, 0}, {70, 0}});
    TSeries& s = f.AddSeries(c.name, c.style, platform::clRed);
    for (const auto& [x, y] : c.points)
      s.AddPoint(x, y, 0, {});
    f.chart->Redraw();
    const TSeriesInterpolation index(s);
    for (double x : xs)
      for (double y : ys)
        EXPECT_EQ(index.InterpolateY(x, y), s.InterpolateY(x, y)) << c.name << " at " << x << ", " << y;
  }
}

TEST(SeriesInterpolation, ValuesAtPlaces)
{
  TPlotFixture f;
  f.AddSeries("range", plot::kStyleLine, platform::clBlue, {{-60, 0}, {70, 0}});
  TSeries& s = f.AddSeries("zigzag", plot::kStyleLine, platform::clRed, {{0, 0}, {2, 2}, {1, 5}, {3, 1}});
  f.chart->Redraw();
  const TSeriesInterpolation index(s);
  const struct {
    double x, y, value;
  } cases[] = {
      {0.5, 0, 0.5},       // one span
      {1.5, 0, 1.5},       // three spans: the nearest to the hint
      {1.5, 4, 4},
      {1.5, 2.6, 3.5},
      {1.5, 2.5, 3.5},     // a tie: the later record
      {2.5, 9, 2},
      {10, 0, plot::MissingValue},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(index.InterpolateY(c.x, c.y), c.value) << c.x << ", " << c.y;
}

}  // namespace
}  // namespace plotui::test
