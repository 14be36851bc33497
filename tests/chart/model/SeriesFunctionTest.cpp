/*
 * Checks how a function attached to a series fills it from source series: combining several
 * sources index by index, grouping one source into periods counted in points or in X ranges,
 * period zero, non-finite values, compensated sums and division by zero. The fixture creates every
 * series on one date-axis chart and keeps it in owned_, so each case gets a fresh series while
 * earlier ones stay alive until the fixture ends. Computed attaches the function and its sources,
 * then calls CheckDataSource, after which the tests read the computed points directly. Most tests
 * are tables of cases run in a loop, with expected points traced from their inputs.
 */
#include "ChartDouble.h"

#include "chart/model/FunctionKinds.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

namespace chart {
namespace series_function_test {

using testing::TTestChart;

struct TPoint {
  double X, Y;
};

// Copies the X and Y value lists index by index, so a computed series can be compared as a whole.
std::vector<TPoint> Points(const TChartSeries& series)
{
  std::vector<TPoint> out;
  for (int i = 0; i < series.Count(); ++i) out.push_back({series.XValues().GetValue(i), series.YValues().GetValue(i)});
  return out;
}

void ExpectPoints(const TChartSeries& series, const std::vector<TPoint>& expected, const char* what)
{
  const auto actual = Points(series);
  // ASSERT_EQ returns only from this helper on a size mismatch, so the calling loop still goes on
  // to the next case; what names the case that failed.
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // EXPECT_DOUBLE_EQ allows up to four units in the last place, which is what lets expected
    // values such as 5.0 / 3 match.
    EXPECT_DOUBLE_EQ(actual[i].X, expected[i].X) << what << " point " << i;
    EXPECT_DOUBLE_EQ(actual[i].Y, expected[i].Y) << what << " point " << i;
  }
}

using TFunctionFactory = std::function<std::unique_ptr<TTeeFunction>()>;
// Each case needs a fresh function because SetFunction takes ownership of it; the factory makes a
// new Kind on every call.
template <typename Kind>
TFunctionFactory Make()
{
  return [] { return std::make_unique<Kind>(); };
}

// Kinds that draw a function as a level line, or along X.
class TLevelLineSeries : public TChartSeries {
public:
  // With functionAsPoint_ false, a period-zero average becomes two points at the ends of the
  // source's X range instead of one point at its middle.
  TLevelLineSeries() { functionAsPoint_ = false; }
};
class THorizontalSeries : public TChartSeries {
public:
  // With X as the mandatory list, the period-zero average of Y 1, 2 and 3 is expected at X 2, with
  // Y 6, the middle of the X range 2 to 10.
  const TChartValueList& MandatoryValueList() const override { return XValues(); }
};
class TExtraListSeries : public TChartSeries {
public:
  // Adds a third value list, index 2, which TheFunctionReadsTheListItsParentNames fills and then
  // selects by name.
  TExtraListSeries() { CreateValueList("Z"); }
};

// A chart whose series hold dates along the horizontal axis.
class TDateChart : public TTestChart {
public:
  // Every axis reports date-time values, so a range period on the bottom axis is measured against
  // calendar dates when that axis has exact dates set.
  bool IsAxisDateTime(const TCustomChartAxis&) const override { return true; }
};

class SeriesFunctionTest : public ::testing::Test {
protected:
  // An empty xs puts point i at X = i; otherwise xs must be at least as long as ys, since X is
  // read at each Y's index.
  TChartSeries& Source(const std::vector<double>& xs, const std::vector<double>& ys)
  {
    // The returned reference stays valid as owned_ grows, because the vector holds pointers and
    // only the unique_ptrs move.
    auto& series = *owned_.emplace_back(std::make_unique<TChartSeries>());
    series.SetParentChart(&chart_);
    for (std::size_t i = 0; i < ys.size(); ++i) series.AddXY(xs.empty() ? double(i) : xs[i], ys[i]);
    return series;
  }
  TChartSeries& Source(const std::vector<double>& ys) { return Source({}, ys); }
  // A series on the chart computing function over sources.
  TChartSeries& Computed(std::unique_ptr<TTeeFunction> function, const std::vector<TChartSeries*>& sources,
                         std::unique_ptr<TChartSeries> series = std::make_unique<TChartSeries>())
  {
    // series defaults to a plain series; a test passes a subclass to change how a period-zero
    // result is laid out.
    auto& parent = *owned_.emplace_back(std::move(series));
    parent.SetParentChart(&chart_);
    parent.SetFunction(std::move(function));
    for (TChartSeries* source : sources) parent.AddDataSource(source);
    // Runs after every source is attached; the tests read the computed points as soon as this
    // returns.
    parent.CheckDataSource();
    return parent;
  }

  // Declared before owned_, so the chart is destroyed after every series that refers to it.
  TDateChart chart_;
  std::vector<std::unique_ptr<TChartSeries>> owned_;
};

TEST_F(SeriesFunctionTest, SeveralSourcesCombinePointByPointAtTheFirstSourcesPositions)
{
  TChartSeries& a = Source({5, -2, 8, 3, 1});
  TChartSeries& b = Source({2, 4, 0});
  TChartSeries& c = Source({1, 1, 2, 7});
  TChartSeries& d = Source({10, 20}, {-5, -6});
  TChartSeries& e = Source({-3, -9, -1});
  struct Case {
    const char* what;
    TFunctionFactory function;
    std::vector<TChartSeries*> sources;
    std::vector<TPoint> expected;
  };
  // Points follow the first source: where a later source has no point, the first source's value
  // stands alone (a + b gives 3 and 1 at X 3 and 4), and the average divides only by the sources
  // present, so 3 rather than 1.5. Subtract at index 1 is -2 - 4 - 1 = -7; divide at index 2 meets
  // b's 0 and drops X 2.
  const Case cases[] = {
      {"add: the longer first source", Make<TAddTeeFunction>(), {&a, &b}, {{0, 7}, {1, 2}, {2, 8}, {3, 3}, {4, 1}}},
      {"add: the shorter first source", Make<TAddTeeFunction>(), {&b, &a}, {{0, 7}, {1, 2}, {2, 8}}},
      {"subtract: first minus the others", Make<TSubtractTeeFunction>(), {&a, &b, &c},
       {{0, 2}, {1, -7}, {2, 6}, {3, -4}, {4, 1}}},
      {"multiply", Make<TMultiplyTeeFunction>(), {&a, &b, &c}, {{0, 10}, {1, -8}, {2, 0}, {3, 21}, {4, 1}}},
      {"divide: a divisor 0 leaves the point out", Make<TDivideTeeFunction>(), {&a, &b, &c},
       {{0, 2.5}, {1, -0.5}, {3, 0.42857142857142855}, {4, 1}}},
      {"high of negatives", Make<THighTeeFunction>(), {&d, &e}, {{10, -3}, {20, -6}}},
      {"low", Make<TLowTeeFunction>(), {&d, &e}, {{10, -5}, {20, -9}}},
      {"average", Make<TAverageTeeFunction>(), {&d, &e}, {{10, -4}, {20, -7.5}}},
      {"average where one source ends", Make<TAverageTeeFunction>(), {&a, &b}, {{0, 3.5}, {1, 1}, {2, 4}, {3, 3}, {4, 1}}},
  };
  for (const Case& test : cases) ExpectPoints(Computed(test.function(), test.sources), test.expected, test.what);
}

TEST_F(SeriesFunctionTest, PeriodsOfPointsOverOneSource)
{
  // X 0..9, Y = X squared.
  std::vector<double> squares;
  for (int x = 0; x < 10; ++x) squares.push_back(x * x);
  TChartSeries& source = Source(squares);
  struct Case {
    const char* what;
    TFunctionFactory function;
    double period;
    TFunctionPeriodAlign align;
    std::vector<TPoint> expected;
  };
  using A = TFunctionPeriodAlign;
  // Point periods take whole groups: the centred average by 3 gives (0 + 1 + 4) / 3 at X 1, the
  // middle of 0 to 2, and 81 is left over. 2.6 rounds to 3, and 0.3 makes each point its own
  // period, unlike period 0, which covers all; period 10 averages 285 / 10 = 28.5 at X 4.5, and 11
  // fits no whole group.
  const Case cases[] = {
      {"average by 3, centred; the tenth point dropped", Make<TAverageTeeFunction>(), 3, A::paCenter,
       {{1, 5.0 / 3}, {4, 50.0 / 3}, {7, 149.0 / 3}}},
      {"sum by 3 at the first", Make<TAddTeeFunction>(), 3, A::paFirst, {{0, 5}, {3, 50}, {6, 149}}},
      {"high by 3 at the last", Make<THighTeeFunction>(), 3, A::paLast, {{2, 4}, {5, 25}, {8, 64}}},
      {"low by 4", Make<TLowTeeFunction>(), 4, A::paCenter, {{1.5, 0}, {5.5, 16}}},
      {"a period rounding to 3", Make<TAddTeeFunction>(), 2.6, A::paFirst, {{0, 5}, {3, 50}, {6, 149}}},
      {"one period of all points", Make<TAverageTeeFunction>(), 10, A::paCenter, {{4.5, 28.5}}},
      {"a period longer than the source", Make<TAverageTeeFunction>(), 11, A::paCenter, {}},
      {"a period below one half counts one point", Make<TAddTeeFunction>(), 0.3, A::paCenter,
       {{0, 0}, {1, 1}, {2, 4}, {3, 9}, {4, 16}, {5, 25}, {6, 36}, {7, 49}, {8, 64}, {9, 81}}},
  };
  for (const Case& test : cases) {
    auto function = test.function();
    // The settings are made before Computed attaches the function, so the first computation
    // already uses them.
    function->SetPeriod(test.period);
    function->SetPeriodAlign(test.align);
    ExpectPoints(Computed(std::move(function), {&source}), test.expected, test.what);
  }
}

TEST_F(SeriesFunctionTest, PeriodsOfRangesStepByTheCalendarOnADateAxis)
{
  using A = TFunctionPeriodAlign;
  // Daily points of a week, none the next week, three the week after; Y = the day.
  std::vector<double> days;
  // Days 7 to 13 have no points, which the range cases turn into a period with the value 0.
  for (double day : {0, 1, 2, 3, 4, 5, 6, 14, 15, 16}) days.push_back(45000 + day);
  // Every day of January to March 2024 (day 45292 is 1 January 2024).
  std::vector<double> quarter;
  for (int day = 45292; day <= 45382; ++day) quarter.push_back(day);
  const std::vector<double> dayValues{0, 1, 2, 3, 4, 5, 6, 14, 15, 16};
  struct Case {
    const char* what;
    std::vector<double> xs, ys;
    double period;
    A align;
    bool exactDates;
    std::vector<TPoint> expected;
  };
  // Weeks from 45000 sum 0 to 6 = 21, then nothing, then 14 + 15 + 16 = 45; centred X is expected
  // just before each week's middle, 45003.5. With exact dates a period of 30 follows months, 31,
  // 29 and 31 of the 91 days; without, 30-day steps leave the last day, 45382, alone.
  const Case cases[] = {
      {"weeks at the first day; the empty week gives 0", days, dayValues, 7, A::paFirst, true,
       {{45000, 21}, {45007, 0}, {45014, 45}}},
      {"weeks centred", days, dayValues, 7, A::paCenter, true,
       {{45003.4965, 21}, {45010.4965, 0}, {45017.4965, 45}}},
      {"months by the calendar", quarter, std::vector<double>(quarter.size(), 1), 30, A::paFirst, true,
       {{45292, 31}, {45323, 29}, {45352, 31}}},
      {"thirty days when dates are not exact", quarter, std::vector<double>(quarter.size(), 1), 30, A::paFirst,
       false, {{45292, 30}, {45322, 30}, {45352, 30}, {45382, 1}}},
  };
  for (const Case& test : cases) {
    // The bottom axis is shared by every case, so each case sets its exactness before creating its
    // source.
    chart_.Bottom.SetExactDateTime(test.exactDates);
    TChartSeries& source = Source(test.xs, test.ys);
    auto function = std::make_unique<TAddTeeFunction>();
    function->SetPeriod(test.period);
    function->SetPeriodStyle(TFunctionPeriodStyle::psRange);
    function->SetPeriodAlign(test.align);
    ExpectPoints(Computed(std::move(function), {&source}), test.expected, test.what);
  }
}

TEST_F(SeriesFunctionTest, RangePeriodsThatCannotAdvanceEnd)
{
  struct Case {
    const char* what;
    std::vector<double> xs;
    double period;
    int expectedCount;
  };
  // Near 1e6 adjacent doubles are about 1.16e-10 apart, so adding 1e-12 leaves the boundary in
  // place and no period is made; the billion-period gap is cut off at kMaxFunctionPeriods points.
  const Case cases[] = {
      {"a period too small to move the boundary", {1e6, 1e6 + 1}, 1e-12, 0},
      {"a gap of a billion periods", {0, 1e9}, 1, kMaxFunctionPeriods},
  };
  for (const Case& test : cases) {
    TChartSeries& source = Source(test.xs, std::vector<double>(test.xs.size(), 1));
    auto function = std::make_unique<TAddTeeFunction>();
    function->SetPeriodStyle(TFunctionPeriodStyle::psRange);
    function->SetPeriod(test.period);
    EXPECT_EQ(Computed(std::move(function), {&source}).Count(), test.expectedCount) << test.what;
  }
}

TEST_F(SeriesFunctionTest, PeriodZeroGivesOnePointOrALevelLine)
{
  TChartSeries& source = Source({2, 4, 10}, {1, 2, 3});
  struct Case {
    const char* what;
    std::unique_ptr<TChartSeries> parent;
    std::vector<TPoint> expected;
  };
  // Source Y averages to 2, and X runs from 2 to 10, whose middle is 6; each parent subclass
  // places these differently.
  Case cases[] = {
      {"one point at the middle X", std::make_unique<TChartSeries>(), {{6, 2}}},
      {"a level line across the X range", std::make_unique<TLevelLineSeries>(), {{2, 2}, {10, 2}}},
      {"one point, the mean along X", std::make_unique<THorizontalSeries>(), {{2, 6}}},
  };
  for (Case& test : cases)
    ExpectPoints(Computed(std::make_unique<TAverageTeeFunction>(), {&source}, std::move(test.parent)), test.expected,
                 test.what);
  // No points: the average of none is 0.
  TChartSeries& empty = Source({});
  EXPECT_EQ(TAverageTeeFunction().Calculate(empty, -1, -1), 0);
}

TEST_F(SeriesFunctionTest, PeriodSettingsRecalculateOncePerChange)
{
  TChartSeries& source = Source({1, 2, 3, 4});
  TChartSeries& sum = Computed(std::make_unique<TAddTeeFunction>(), {&source});
  int recomputed = 0;
  // Each recomputation clears the values first, so counting OnClearValues counts recomputations.
  sum.OnClearValues = [&](TChartSeries&) { ++recomputed; };
  TTeeFunction& function = *sum.SeriesFunction();

  try {
    function.SetPeriod(-1);
    ADD_FAILURE() << "a negative period was taken";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "Function Period should be >= 0");
  }
  EXPECT_EQ(function.Period(), 0);
  // Setting the period and alignment to the values they already hold is no change and must not
  // recompute.
  function.SetPeriod(0);
  function.SetPeriodAlign(TFunctionPeriodAlign::paCenter);
  EXPECT_EQ(recomputed, 0);

  // Changes are held until EndUpdate: the series keeps its one all-points sum of 10, then
  // recomputes once with both settings, giving 1 + 2 at X 0 and 3 + 4 at X 2.
  function.BeginUpdate();
  function.SetPeriod(2);
  function.SetPeriodAlign(TFunctionPeriodAlign::paFirst);
  EXPECT_EQ(recomputed, 0);
  EXPECT_EQ(sum.Count(), 1);
  function.EndUpdate();
  EXPECT_EQ(recomputed, 1);
  ExpectPoints(sum, {{0, 3}, {2, 7}}, "after the update");
  // An extra EndUpdate with no update open recomputes nothing.
  function.EndUpdate();
  EXPECT_EQ(recomputed, 1);
  sum.OnClearValues = nullptr;  // the series outlives the counter
}

TEST_F(SeriesFunctionTest, TheFunctionReadsTheListItsParentNames)
{
  TExtraListSeries& source = *new TExtraListSeries;
  // Handed to owned_ right away so it is destroyed with the other series.
  owned_.emplace_back(&source);
  source.SetParentChart(&chart_);
  source.AddXY(0, 1);
  source.AddXY(1, 2);
  // List 2 gets its values by index, Z 10 and 20, next to Y 1 and 2.
  source.ValueList(2).InsertChartValue(0, 10);
  source.ValueList(2).InsertChartValue(1, 20);
  TChartSeries& sum = Computed(std::make_unique<TAddTeeFunction>(), {&source});
  EXPECT_EQ(sum.YValues().First(), 3);
  // The parent's Y list names the source list to read: with "z" the sum reads the list created as
  // "Z", 10 + 20 = 30, instead of Y, 1 + 2 = 3.
  sum.YValues().SetValueSource("z");
  EXPECT_EQ(sum.YValues().First(), 30);
}

TEST_F(SeriesFunctionTest, SetParentSeriesMovesTheFunction)
{
  TChartSeries& source = Source({1, 2});
  TChartSeries& first = Computed(std::make_unique<TAddTeeFunction>(), {&source});
  TChartSeries& second = Computed(std::make_unique<TLowTeeFunction>(), {&source});
  TTeeFunction* function = first.SeriesFunction();
  // After the move, first holds no function and second computes the sum: 1 + 2 = 3 at X 0.5, the
  // middle of 0 and 1.
  function->SetParentSeries(second);
  EXPECT_EQ(first.SeriesFunction(), nullptr);
  EXPECT_EQ(second.SeriesFunction(), function);
  EXPECT_EQ(function->ParentSeries(), &second);
  ExpectPoints(second, {{0.5, 3}}, "recomputed by the moved sum");
}

// Range boundaries are start + k x period, and an X equal to a boundary to the data's rounding starts
// the later period: 0.3 is not in the period from 0.2 though 3 x 0.1 is 0.30000000000000004.
TEST_F(SeriesFunctionTest, RangePeriodBoundariesDoNotDriftFromTheData)
{
  struct Case {
    const char* what;
    int count;
    double (*x)(int);
    double period;
  };
  // Each X is the nearest double to its decimal, while start + k x period gathers rounding of its
  // own. At 1e9 doubles are about 1.2e-7 apart; X is parsed from text such as "1000000000.007",
  // since to_string(100 + i).substr(1) pads i to two digits.
  const Case cases[] = {
      {"tenths", 11, [](int i) { return i / 10.0; }, 0.1},
      {"hundredths: 101 periods", 101, [](int i) { return i / 100.0; }, 0.01},
      {"thousandths of a second at 1E+9 s",
       21, [](int i) { return std::strtod(("1000000000.0" + std::to_string(100 + i).substr(1)).c_str(), nullptr); },
       0.001},
      {"a negative start", 9, [](int i) { return (i - 4) / 10.0; }, 0.1},
  };
  for (const Case& test : cases) {
    std::vector<double> xs, ys;
    for (int i = 0; i < test.count; ++i) {
      xs.push_back(test.x(i));
      ys.push_back(i + 1);
    }
    TChartSeries& source = Source(xs, ys);
    auto function = std::make_unique<TAverageTeeFunction>();
    function->SetPeriodStyle(TFunctionPeriodStyle::psRange);
    function->SetPeriod(test.period);
    function->SetPeriodAlign(TFunctionPeriodAlign::paFirst);
    // One period per point, each starting at its point's X (to the last digits).
    std::vector<TPoint> expected;
    // Y is i + 1 and each period holds one point, so its average is that point's Y.
    for (int i = 0; i < test.count; ++i) expected.push_back({xs[std::size_t(i)], double(i + 1)});
    ExpectPoints(Computed(std::move(function), {&source}), expected, test.what);
  }
}

// The Y values a function gives by every period kind (all points, 4 points, a range of 4), each
// computed over the source by compute.
std::vector<double> ValuesByEveryPeriodKind(const TFunctionFactory& make,
                                            const std::function<TChartSeries&(std::unique_ptr<TTeeFunction>)>& compute)
{
  std::vector<double> values;
  // Kind 0 keeps period 0, all points; kind 1 sets 4 points; kind 2 a range of 4 along X. A
  // four-point source gives one value per kind, three in all.
  for (int kind = 0; kind < 3; ++kind) {
    auto function = make();
    if (kind > 0) function->SetPeriod(4);
    if (kind == 2) function->SetPeriodStyle(TFunctionPeriodStyle::psRange);
    const TChartSeries& computed = compute(std::move(function));
    for (int i = 0; i < computed.Count(); ++i) values.push_back(computed.YValues().GetValue(i));
  }
  return values;
}

// One rule in every function and period kind: values that are not finite take no part, as in the
// value lists' statistics; sums are compensated.
TEST_F(SeriesFunctionTest, NonFiniteValuesTakeNoPartAndSumsKeepTheirLowDigits)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::vector<double> ys;
    TFunctionFactory function;
    double expected;  // by all three period kinds
  };
  // Left to right, 1e16 + 1 rounds back to 1e16, since doubles there are 2 apart, so a plain sum
  // ends at 1 and its mean at 0.25; compensated, 2 and 0.5.
  const Case cases[] = {
      {"average skips NaN", {1, 2, nan, 3}, Make<TAverageTeeFunction>(), 2},
      {"sum skips NaN", {1, 2, nan, 3}, Make<TAddTeeFunction>(), 6},
      {"high skips inf", {1, inf, 3, nan}, Make<THighTeeFunction>(), 3},
      {"low skips -inf", {-inf, 2, 1, nan}, Make<TLowTeeFunction>(), 1},
      {"average of none finite is 0", {nan, inf, -inf, nan}, Make<TAverageTeeFunction>(), 0},
      {"a sum exact where left to right gives 1", {1e16, 1, -1e16, 1}, Make<TAddTeeFunction>(), 2},
      {"an average exact where left to right gives 0.25", {1e16, 1, -1e16, 1}, Make<TAverageTeeFunction>(), 0.5},
  };
  for (const Case& test : cases) {
    TChartSeries& source = Source(test.ys);
    const auto values = ValuesByEveryPeriodKind(test.function, [&](std::unique_ptr<TTeeFunction> f) -> TChartSeries& {
      return Computed(std::move(f), {&source});
    });
    EXPECT_EQ(values, std::vector<double>(3, test.expected)) << test.what;
  }
  // A million times 0.1: the sum correctly rounded (Python fractions: 100000.0000000000055511 rounds
  // to 100000), not 100000.00000133288; the mean 0.1.
  TChartSeries& tenths = Source(std::vector<double>(1000000, 0.1));
  EXPECT_EQ(Computed(std::make_unique<TAddTeeFunction>(), {&tenths}).YValues().First(), 100000.0);
  EXPECT_EQ(Computed(std::make_unique<TAverageTeeFunction>(), {&tenths}).YValues().First(), 0.1);

  // Across sources at each index the same rule.
  TChartSeries& a = Source({1, nan, 4});
  TChartSeries& b = Source({2, 5, inf});
  // At index 1 only b's 5 is finite and at index 2 only a's 4, so each function gives that value
  // alone there.
  ExpectPoints(Computed(std::make_unique<TAverageTeeFunction>(), {&a, &b}), {{0, 1.5}, {1, 5}, {2, 4}}, "average");
  ExpectPoints(Computed(std::make_unique<THighTeeFunction>(), {&a, &b}), {{0, 2}, {1, 5}, {2, 4}}, "high");
  ExpectPoints(Computed(std::make_unique<TAddTeeFunction>(), {&a, &b}), {{0, 3}, {1, 5}, {2, 4}}, "add");
}

TEST_F(SeriesFunctionTest, ADivisorZeroLeavesThePointOutAndIsCounted)
{
  TChartSeries& a = Source({6, 6, 6});
  TChartSeries& b = Source({2, 0, 3});
  TChartSeries& quotient = Computed(std::make_unique<TDivideTeeFunction>(), {&a, &b});
  ExpectPoints(quotient, {{0, 3}, {2, 2}}, "6 / 2, 6 / 3");
  // The count belongs to this computation: one zero divisor among three points; with c all zero no
  // point is left and the count is 3.
  EXPECT_EQ(quotient.SeriesFunction()->DivisionsByZero(), 1);
  TChartSeries& c = Source({0, 0, 0});
  TChartSeries& none = Computed(std::make_unique<TDivideTeeFunction>(), {&a, &c});
  EXPECT_EQ(none.Count(), 0);
  EXPECT_EQ(none.SeriesFunction()->DivisionsByZero(), 3);
}

}  // namespace series_function_test
}  // namespace chart
