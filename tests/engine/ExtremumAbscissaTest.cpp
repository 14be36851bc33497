// minx and maxx to nearly all their digits where f'' is not 0 at the extremum (data/extremum-abscissae.txt,
// written by data/make-extremum-abscissae.py with references worked out apart; among them extrema a
// hair inside an end), the place the search found where it is 0 or f has no value beside it, the
// shortest decimal of a stretch where f is level, and the stop button at every probe.
#include "ExtremumSearchFixture.h"
#include "StopAtPump.h"

#include "engine/evaluator/Calculation.h"
#include "engine/builtins/Constructs.h"
#include "engine/state/ErrorCodes.h"
#include "engine/constructs/ExtremumAbscissa.h"
#include "engine/constructs/ShortestAbscissa.h"
#include "engine/evaluator/Host.h"
#include "engine/evaluator/LastingState.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace extremum_abscissa {

struct Row {
  std::string mode;
  std::string kind;
  std::string lo;
  std::string hi;
  std::string function;
  std::string abscissa;
};

// The data file's rows: blank-separated fields, '#' lines left out.
std::vector<Row> ReadRows()
{
  std::ifstream in(std::string(VEXAL_TEST_DATA_DIR) + "extremum-abscissae.txt");
  std::vector<Row> rows;
  Row row;
  std::string first;
  while (in >> first) {
    if (first[0] == '#') {
      std::getline(in, first);
      continue;
    }
    row.mode = first;
    in >> row.kind >> row.lo >> row.hi >> row.function >> row.abscissa;
    rows.push_back(row);
  }
  return rows;
}

class ExtremumAbscissaTest : public ExtremumSearchFixture {};

// The table again with the C library's results moved by a few units of their last place, as another
// processor may give them: the abscissae hold all the same.
TEST_F(ExtremumAbscissaTest, AbscissaeAgainstReferencesWorkedOutApart)
{
  const std::vector<Row> rows = ReadRows();
  ASSERT_GE(rows.size(), 50U);
  int smooth = 0;
  int pinned = 0;
  for (const std::uint64_t seed : LibrarySeeds) {
    LibraryRoundingSeed = seed;
    for (const Row& row : rows) {
      const bool flat = row.kind.rfind("flat", 0) == 0;
      const std::string kind = flat ? row.kind.substr(4) : row.kind;
      const std::string text = kind + "(" + row.lo + "," + row.hi + "," + row.function + ")";
      SCOPED_TRACE(row.mode + " " + text + " seed " + std::to_string(seed));
      AngleMode = row.mode == "deg" ? 1 : 0;
      Extended x = 0;
      const TCalculation result = Search(text, x);
      ASSERT_FALSE(result.Failed) << "error " << result.ErrorCode;
      const Extended reference = std::stold(row.abscissa);
      const Extended off = std::fabs(x - reference);
      if (flat) {
        // The search's own place: near the extremum, to about a quarter of f's digits.
        EXPECT_LE(off, 1E-3L * std::max(Extended(1), std::fabs(reference))) << static_cast<double>(x);
        continue;
      }
      ++smooth;
      pinned += off <= 1E-12L * std::fabs(reference);
      EXPECT_LE(off, 1E-12L * std::fabs(reference)) << "seed " << seed << ": " << static_cast<double>(x) << " "
                                                     << static_cast<double>(off / reference);
    }
  }
  EXPECT_EQ(pinned, smooth);
  std::cout << "[ abscissae ] " << pinned << " of " << smooth << " smooth extrema to 1E-12\n";
}

struct ShownCase {
  int angleMode;
  const char* text;
  const char* shown;     // the extremum as the search shows it, unchanged
  const char* abscissa;  // minx or maxx as shown
};

// The rows: maxx was 4.3788842377291E+1 and 5.0151816444557E-7.
TEST_F(ExtremumAbscissaTest, MinxAndMaxxShowTheirDigitsAndTheExtremumItsOwn)
{
  const ShownCase cases[] = {
      {1, "max(0,90,20*cos(x)/9.80665*(20*sin(x)+sqrt(400*sin(x)^2+2*9.80665*1.8)))", "4.2550593211904E+1",
       "4.3788842381029E+1"},
      {0, "max(1E-7,1E-5,1/(x^5*(exp(1.438776877E-2/(x*5778))-1)))", "2.214551121639E+29", "5.0151816444621E-7"},
      {0, "min(0.1,1,x^x)", "6.9220062755535E-1", "3.6787944117144E-1"},
      // The search ended on a step of f's rounding beside the extremum (-3.46944695195E-18 and
      // 3.290878854145E-15 at 1.1999999285212E-2 and 1.7000000324512E-5): f at the sharpened abscissa
      // is the extremum.
      {0, "max(-0.063,0.0495,-4*ln(1+((x-0.011999999)/0.3)^2))", "0.0E+0", "1.1999999E-2"},
      {0, "min(9E-6,2.1E-5,1-cos((x-1.7E-5)/4E-6))", "0.0E+0", "1.7E-5"},
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.text);
    AngleMode = c.angleMode;
    Extended x = 0;
    const TCalculation result = Search(c.text, x);
    ASSERT_FALSE(result.Failed) << "error " << result.ErrorCode;
    EXPECT_EQ(result.Text, c.shown);
    const std::string name = std::string(c.text).substr(0, 3) + "x";
    EXPECT_EQ(Calculate(name, {.Digits = 18}).Text, c.abscissa);
  }
}

// The variable X and the rest of the line after a search are as they were.
TEST_F(ExtremumAbscissaTest, TheOuterVariableAndTheRestOfTheLineAreKept)
{
  VarValues[1] = 5;
  Extended x = 0;
  const TCalculation result = Search("min(0.1,1,x^x)*0+x", x);
  ASSERT_FALSE(result.Failed);
  EXPECT_EQ(result.Value, 5);
  EXPECT_EQ(VarValues[1], 5);
  EXPECT_NEAR(static_cast<double>(x), 0.36787944117144233, 1E-15);
}

// The sharpening probes last, a break check before the first and every 16th: a stop at any of the
// search's last pumps ends the search with error 22.
TEST_F(ExtremumAbscissaTest, TheStopButtonEndsTheSharpeningAtOnce)
{
  StopAtPump host;
  SetHost(&host);
  const std::string text = "min(0.1,1,x^x)";
  Extended x = 0;
  ASSERT_FALSE(Search(text, x).Failed);
  const int steps = host.pumps;
  ASSERT_GT(steps, 1);
  for (int back = 1; back <= std::min(steps, 20); ++back) {
    SCOPED_TRACE(back);
    host.pumps = 0;
    host.stopAt = steps - back + 1;
    StopFlag = 0;
    const TCalculation stopped = Search(text, x);
    EXPECT_TRUE(stopped.Failed);
    EXPECT_EQ(stopped.ErrorCode, ecUserBreak);
    EXPECT_EQ(host.pumps, host.stopAt);
  }
  SetHost(nullptr);
}

// The sharpening alone, on functions of Extended.
class Counted {
public:
  explicit Counted(std::function<Extended(Extended)> f, std::function<bool(Extended)> defined = {})
      : f_(std::move(f)), defined_(std::move(defined))
  {
  }

  PlaceProbe Probe()
  {
    return [this](Extended x, Extended& value) {
      ++calls;
      if (calls == stopAt)
        return Tried::Stopped;
      if (defined_ && !defined_(x))
        return Tried::NoValue;
      value = f_(x);
      return Tried::Value;
    };
  }

  int calls = 0;
  int stopAt = -1;

private:
  std::function<Extended(Extended)> f_;
  std::function<bool(Extended)> defined_;
};

struct SharpCase {
  const char* name;
  std::function<Extended(Extended)> f;
  Extended sign;
  Extended lo;
  Extended hi;
  Extended found;   // the place the search found
  Extended expected;
  bool kept;        // the place found stays, bit for bit
};

TEST_F(ExtremumAbscissaTest, SmoothExtremaAreSharpenedFlatOnesAndEndsKept)
{
  const Extended e = std::exp(Extended(1));
  const SharpCase cases[] = {
      {"cosh", [](Extended x) { return std::cosh(x - 0.37L) + 2; }, 1, -2, 3, 0.37L + 2E-10L, 0.37L, false},
      {"x ln x", [](Extended x) { return x * std::log(x); }, 1, 0.1L, 2, 1 / e * (1 + 3E-10L), 1 / e, false},
      {"x ln x tiny", [](Extended x) { return x * std::log(x / 1E-4000L); }, 1, 1E-4001L, 2E-4000L,
       1E-4000L / e * (1 - 3E-10L), 1E-4000L / e, false},
      {"gauss huge", [](Extended x) { return std::exp(-std::pow((x - 3E4000L) / 1E3999L, 2)); }, -1, 1E4000L,
       5E4000L, 3E4000L * (1 + 1E-11L), 3E4000L, false},
      {"narrow at 1E6", [](Extended x) { return std::exp(-std::pow((x - 1E6L) / 1E-3L, 2)); }, -1, 999999, 1000001,
       1E6L + 2E-13L, 1E6L, false},
      // 0 to a part of the spacing: the place found was off it by rounding only.
      {"cosine off 0", [](Extended x) { return std::cos(x); }, -1, -1, 2, -2E-10L, 0, false},
      {"gauss off 0", [](Extended x) { return std::exp(-x * x); }, -1, -3, 1, 1E-11L, 0, false},
      // f is 0 at the extremum, exact there or rounded as the 1 it is made of (f(x0) a few of its
      // last places, or 0): its first step away from f(x0) sets the spacings.
      {"square at 0", [](Extended x) { return (x - 3) * (x - 3); }, 1, 0, 5, 3 + 1E-12L, 3, false},
      {"1 - cos", [](Extended x) { return 1 - std::cos(x - 0.3L); }, 1, -1, 2, 0.3L + 3E-10L, 0.3L, false},
      {"4 ln(1 + u^2)", [](Extended x) { return 4 * std::log(1 + (x - 0.3L) * (x - 0.3L)); }, 1, -1, 2, 0.3L + 3E-11L,
       0.3L, false},
      // Beside an end: the points move inwards.
      {"cosh beside the upper end", [](Extended x) { return std::cosh(x - 0.37L) + 2; }, 1, -2, 0.37L + 1E-9L,
       0.37L + 2E-10L, 0.37L, false},
      {"gauss beside the lower end", [](Extended x) { return std::exp(-std::pow((x - 3E40L) / 1E39L, 2)); }, -1,
       3E40L - 1E25L, 5E40L, 3E40L + 1E29L, 3E40L, false},
      {"quartic", [](Extended x) { return std::pow(x - 3, 4) + 1; }, 1, 0, 5, 3 + 1E-5L, 3 + 1E-5L, true},
      {"sextic", [](Extended x) { return -std::pow(x - 1.2L, 6); }, -1, 0, 2, 1.2L - 3E-4L, 1.2L - 3E-4L, true},
      {"x^4 at 0", [](Extended x) { return x * x * x * x; }, 1, -1, 1, 4E-6L, 4E-6L, true},
      {"kink", [](Extended x) { return std::fabs(x - 3) + (x - 3) * (x - 3); }, 1, 0, 5, 3 + 1E-9L, 3 + 1E-9L, true},
      {"at an end", [](Extended x) { return x * x; }, 1, 1, 2, 1, 1, true},
      {"at 0", [](Extended x) { return x * x + 1; }, 1, -1, 1, 0, 0, true},
  };
  for (const SharpCase& c : cases) {
    SCOPED_TRACE(c.name);
    Counted f(c.f);
    Extended x = c.found;
    Extended value = c.f(x);
    bool smooth = false;
    ASSERT_TRUE(SharpenAbscissa(f.Probe(), c.sign, c.lo, c.hi, x, value, smooth));
    // The value is f's at the abscissa, kept or sharpened; a smooth extremum seen wherever sharpened.
    EXPECT_EQ(value, c.f(x));
    EXPECT_EQ(smooth, !c.kept);
    if (c.kept)
      EXPECT_EQ(x, c.found);
    else
      EXPECT_LE(std::fabs(x - c.expected), 1E-13L * std::fabs(c.expected)) << static_cast<double>(x / c.expected - 1);
    // A few dozen evaluations at most.
    EXPECT_LE(f.calls, 48);
  }
}

// A smooth extremum with room on both sides costs a few stencils, not every spacing (which cost some
// forty evaluations): the steps at the narrowest spacings agree to far below the abscissa's last
// shown digit, and the walk stops there, the abscissa sure to 2^-48 of it, and as near the decimal
// it moves to.
TEST_F(ExtremumAbscissaTest, ASmoothExtremumWithRoomCostsAFewStencils)
{
  struct Case {
    const char* name;
    std::function<Extended(Extended)> f;
    Extended sign;
    Extended lo;
    Extended hi;
    Extended expected;
  };
  const Extended e = std::exp(Extended(1));
  const Case cases[] = {
      {"erf(x) - x^2/4", [](Extended x) { return std::erf(x) - x * x / 4; }, -1, -2, 2, 0.93735099595325184315L},
      {"tan(x)^2 - x", [](Extended x) { return std::tan(x) * std::tan(x) - x; }, 1, -1, 1.5L, 0.40089940449996159253L},
      {"x^x", [](Extended x) { return std::pow(x, x); }, 1, 0.1L, 1, 1 / e},
      {"gamma(x)", [](Extended x) { return std::tgamma(x); }, 1, 1, 5, 1.4616321449683623413L},
      {"ln(x)/x", [](Extended x) { return std::log(x) / x; }, -1, 0.5L, 9, e},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Counted f(c.f);
    Extended x = c.expected * (1 + 3E-10L);
    Extended value = c.f(x);
    bool smooth = false;
    ASSERT_TRUE(SharpenAbscissa(f.Probe(), c.sign, c.lo, c.hi, x, value, smooth));
    EXPECT_TRUE(smooth);
    EXPECT_LE(std::fabs(x - c.expected), 1E-14L * c.expected) << static_cast<double>(x / c.expected - 1);
    EXPECT_LE(f.calls, 28);
  }
}

// A probe without a value never shows: the place found stays, or another place of the stencils serves.
TEST_F(ExtremumAbscissaTest, AProbeWithoutAValueKeepsThePlaceFound)
{
  const auto parabola = [](Extended x) { return (x - 2) * (x - 2) * 3 + 1; };
  const std::function<bool(Extended)> domains[] = {
      [](Extended x) { return x == 2 + 1E-10L; },                   // only at the place found
      [](Extended x) { return x <= 2 + 1E-10L; },                   // nothing to its right
      [](Extended x) { return std::fabs(x - 2) < 1E-6L; },          // a narrow island
      [](Extended x) { return static_cast<long>(x * 1E9L) % 7 != 3; },  // holes here and there
  };
  for (std::size_t i = 0; i < std::size(domains); ++i) {
    SCOPED_TRACE(i);
    Counted f(parabola, domains[i]);
    Extended x = 2 + 1E-10L;
    Extended value = parabola(x);
    bool smooth = false;
    ASSERT_TRUE(SharpenAbscissa(f.Probe(), 1, 0, 5, x, value, smooth));
    EXPECT_TRUE(x == 2 + 1E-10L || std::fabs(x - 2) <= 1E-13L) << static_cast<double>(x - 2);
  }
}

// A stop at any probe ends the sharpening at once.
TEST_F(ExtremumAbscissaTest, AStopAtAnyProbeEndsIt)
{
  const auto f = [](Extended x) { return x * std::log(x); };
  Counted whole(f);
  Extended x = 0.3678794L;
  Extended value = f(x);
  bool smooth = false;
  ASSERT_TRUE(SharpenAbscissa(whole.Probe(), 1, 0.1L, 2, x, value, smooth));
  ASSERT_TRUE(smooth);
  ASSERT_GT(whole.calls, 10);
  for (int stopAt = 1; stopAt <= whole.calls; ++stopAt) {
    SCOPED_TRACE(stopAt);
    Counted stopped(f);
    stopped.stopAt = stopAt;
    Extended y = 0.3678794L;
    value = f(y);
    EXPECT_FALSE(SharpenAbscissa(stopped.Probe(), 1, 0.1L, 2, y, value, smooth));
    EXPECT_EQ(stopped.calls, stopAt);
  }
}

// Where f is the same to the last place over a stretch, minx and maxx are the stretch's shortest
// decimal on the first Enter as on the next (the first showed -1.74125276542E-20 and 3.962116E-27 for
// 0): a kink level to the last place of the larger number added, a flat extremum, a plateau.
TEST_F(ExtremumAbscissaTest, ALevelStretchShowsItsShortestDecimalOnEveryEnter)
{
  struct Case {
    const char* text;
    const char* abscissa;
  };
  const Case cases[] = {
      {"min(-1,1,abs(x)+1)", "0"},
      {"min(-1E4000,1E4000,abs(x)+1)", "0"},
      {"min(-1,2,abs(x)+1)", "0"},
      {"min(0,3,abs(x-1.3)+7)", "1.3"},
      {"max(-5,5,7-abs(x+2.25))", "-2.25"},
      {"min(-1,1,(x-0.3)^4+1)", "0.3"},
      // Plateaus [1.2295, 1.2395] and [3.28E-4, 3.32E-4]: one decimal of three and of two digits.
      {"min(0.5,3,abs(abs(x-1.2345)-0.005)+(abs(x-1.2345)-0.005)+2)", "1.23"},
      {"max(-1E-3,2E-3,-abs(abs(x-3.3E-4)-2E-6)-(abs(x-3.3E-4)-2E-6))", "3.3E-4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Extended expected = std::strtold(c.abscissa, nullptr);
    Extended first = 0;
    ASSERT_FALSE(Search(c.text, first).Failed);
    EXPECT_EQ(first, expected) << static_cast<double>(first);
    ASSERT_FALSE(Calculate(c.text, {.Digits = 18}).Failed);
    EXPECT_EQ(ExtremumX, expected) << static_cast<double>(ExtremumX);
  }
}

// A kink on a large constant is a staircase of f's rounding (|x - 1.3| + 1E10 steps by 9.3E-10, and
// the search could end a step or two above the least): the search ends on the least step, the value is
// the constant, and minx the step's shortest decimal, the kink's own place. Beside an end the search
// leaves open, and with both ends closed a step above.
TEST_F(ExtremumAbscissaTest, AKinkOnALargeConstantEndsOnItsLeastStep)
{
  for (const std::string constant : {"1E3", "1E4", "1E5", "1E7", "1E10", "1E12", "1E15"}) {
    for (const std::string place : {"1.3", "2.7", "0.75"}) {
      for (const std::string bracket : {"0,3", "0,10", "0.5,5", "-1,3"}) {
        for (const std::string& text : {"min(" + bracket + ",abs(x-" + place + ")+" + constant + ")",
                                        "max(" + bracket + "," + constant + "-abs(x-" + place + "))"}) {
          SCOPED_TRACE(text);
          Extended x = 0;
          const TCalculation result = Search(text, x);
          ASSERT_FALSE(result.Failed) << "error " << result.ErrorCode;
          EXPECT_EQ(result.Value, std::strtold(constant.c_str(), nullptr));
          EXPECT_EQ(x, std::strtold(place.c_str(), nullptr)) << static_cast<double>(x);
        }
      }
    }
  }
}

// The stretch alone: found from the place and its neighbours outwards in a few dozen evaluations at
// most, the place kept where f differs at both neighbours, and a stop at any probe ends it at once.
TEST_F(ExtremumAbscissaTest, TheShortestDecimalOfALevelStretch)
{
  const auto kink = [](Extended x) { return std::fabs(x - 0.3L) + 7; };
  struct Case {
    Extended found;
    Extended expected;
  };
  const Case cases[] = {
      {0.3L + 1E-19L, 0.3L},
      {0.3L - 2E-19L, 0.3L},
      {0.3L, 0.3L},
  };
  for (const Case& c : cases) {
    Counted f(kink);
    Extended x = c.found;
    ASSERT_TRUE(ShortestInLevelStretch(f.Probe(), 0, 1, x, kink(c.found)));
    EXPECT_EQ(x, c.expected) << static_cast<double>(x - c.expected);
    EXPECT_LE(f.calls, 40);
  }
  // f differs at both neighbours: two probes.
  Counted steep([](Extended x) { return std::fabs(x - 0.3L); });
  Extended x = 0.3L;
  ASSERT_TRUE(ShortestInLevelStretch(steep.Probe(), 0, 1, x, 0));
  EXPECT_EQ(x, 0.3L);
  EXPECT_EQ(steep.calls, 2);
  Counted whole(kink);
  x = 0.3L + 1E-19L;
  ASSERT_TRUE(ShortestInLevelStretch(whole.Probe(), 0, 1, x, kink(x)));
  for (int stopAt = 1; stopAt <= whole.calls; ++stopAt) {
    SCOPED_TRACE(stopAt);
    Counted stopped(kink);
    stopped.stopAt = stopAt;
    Extended y = 0.3L + 1E-19L;
    EXPECT_FALSE(ShortestInLevelStretch(stopped.Probe(), 0, 1, y, kink(y)));
    EXPECT_EQ(stopped.calls, stopAt);
  }
}

// least's shortest decimal: its digits, the first at 10^exponent.
std::string ShortestDigitsOf(Extended least, int& exponent)
{
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, least, std::chars_format::scientific);
  const std::string whole(text, written.ptr);
  std::string digits;
  for (const char c : whole.substr(0, whole.find('e')))
    if (c != '.')
      digits += c;
  exponent = std::stoi(whole.substr(whole.find('e') + 1));
  return digits;
}

// Whether the digits cut to `count`, or one unit of the last beyond, reads inside [least, most] (the
// first that does: `candidate`).
bool CutInside(const std::string& digits, int exponent, std::size_t count, Extended least, Extended most,
               Extended& candidate)
{
  const auto read = [](const std::string& d, int place) {
    return std::strtold((d + "E" + std::to_string(place)).c_str(), nullptr);
  };
  std::string cut = digits.substr(0, count);
  const int place = exponent - static_cast<int>(count) + 1;
  candidate = read(cut, place);
  if (!(candidate >= least && candidate <= most)) {
    std::size_t i = cut.size();
    while (i > 0 && cut[i - 1] == '9')
      cut[--i] = '0';
    cut = i == 0 ? "1" + cut : (++cut[i - 1], cut);
    candidate = read(cut, place);
  }
  return candidate >= least && candidate <= most;
}

// The decimal of fewest digits in [least, most], 0 < least <= most, looked for digit count by digit
// count: least's shortest digits cut to each count, and one unit of the last beyond.
Extended FewestDigitsOneByOne(Extended least, Extended most)
{
  int exponent = 0;
  const std::string digits = ShortestDigitsOf(least, exponent);
  Extended candidate = least;
  for (std::size_t count = 1; count <= digits.size(); ++count) {
    if (CutInside(digits, exponent, count, least, most, candidate))
      return candidate;
  }
  return least;
}

// The same found by halving over the counts below that of least's shortest decimal.
Extended FewestDigitsByHalving(Extended least, Extended most)
{
  int exponent = 0;
  const std::string digits = ShortestDigitsOf(least, exponent);
  Extended found = least;
  std::size_t none = 0;
  std::size_t some = digits.size();
  while (some - none > 1) {
    const std::size_t middle = none + (some - none) / 2;
    Extended candidate = 0;
    const bool inside = CutInside(digits, exponent, middle, least, most, candidate);
    (inside ? some : none) = middle;
    found = inside ? candidate : found;
  }
  return found;
}

// The shortest decimal between a and b as `fewest` finds it, 0 where they hold it.
template <typename Fewest>
Extended ShortestAsFound(Extended a, Extended b, Fewest fewest)
{
  if (a > b)
    std::swap(a, b);
  return a <= 0 && b >= 0 ? 0 : a > 0 ? fewest(a, b) : -fewest(-b, -a);
}

// The shortest decimal of a stretch, also over random stretches of every width and scale, either
// side of 0, as the count-by-count search finds it.
TEST_F(ExtremumAbscissaTest, TheShortestDecimalBetweenTwoNumbers)
{
  const struct {
    Extended a;
    Extended b;
    Extended expected;
  } cases[] = {
      {0.3L, 0.4L, 0.3L},          {1.23456L, 1.23499L, 1.2346L}, {-1.23499L, -1.23456L, -1.2346L},
      {-1E-300L, 2E-300L, 0},      {99.95L, 100.04L, 100},        {1E300L, 1.5E300L, 1E300L},
      {2.5L, 2.5L, 2.5L},          {0.7L, 0.2L, 0.2L},           {1E-4940L, 1.5E-4940L, 1E-4940L},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShortestBetween(c.a, c.b), c.expected) << static_cast<double>(c.a) << " " << static_cast<double>(c.b);
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int k = 0; k < 4000; ++k) {
    const Extended a = std::ldexp(static_cast<Extended>(unit(random)) + 0.5L, static_cast<int>(unit(random) * 400) - 200) *
                       (unit(random) < 0.5 ? -1 : 1);
    const Extended width = std::fabs(a) * std::ldexp(static_cast<Extended>(unit(random)), -static_cast<int>(unit(random) * 66));
    const Extended b = a + width;
    const Extended expected = ShortestAsFound(a, b, FewestDigitsOneByOne);
    ASSERT_EQ(ShortestBetween(a, b), expected) << static_cast<double>(a) << " " << static_cast<double>(b);
  }
}

// A finite number of random bits, its exponent field below `exponents` above the bottom `from`.
Extended RandomNumber(std::mt19937_64& random, int from, int exponents)
{
  std::uint64_t significand = random();
  const int biased = from + static_cast<int>(random() % static_cast<std::uint64_t>(exponents));
  significand = biased == 0 ? significand & ~(std::uint64_t{1} << 63) : significand | std::uint64_t{1} << 63;
  const auto signAndExponent = static_cast<std::uint16_t>(biased | (random() % 2 == 0 ? 0x8000 : 0));
  Extended x = 0;
  std::memcpy(&x, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + sizeof significand, &signAndExponent, sizeof signAndExponent);
  return x;
}

// A short decimal's reading: up to 6 digits at a random place around 10^scale.
Extended ShortDecimal(std::mt19937_64& random, int scale)
{
  const std::string text = std::to_string(random() % 1000000) + "E" + std::to_string(scale - static_cast<int>(random() % 7));
  return std::strtold(text.c_str(), nullptr);
}

// x moved by `places` of its last places (downwards where negative).
Extended Beside(Extended x, int places)
{
  for (int i = 0; i < std::abs(places); ++i)
    x = std::nextafter(x, places < 0 ? -HUGE_VALL : HUGE_VALL);
  return x;
}

// The shortest decimal between two numbers as the halving over the counts of the nearer end's shortest
// decimal finds it, over random pairs of every order: subnormal and huge, either sign, widths from a
// few last places to octaves, and ends that are a short decimal's reading or a last place beside it.
TEST_F(ExtremumAbscissaTest, TheShortestDecimalBetweenRandomNumbersOfEveryOrder)
{
  std::mt19937_64 random(29);
  constexpr int Bias = 16383;
  int compared = 0;
  for (int k = 0; k < 60000; ++k) {
    // Exponents over the whole range, near 1, and at the bottom (subnormal).
    const int kind = k % 3;
    Extended a = kind == 0   ? RandomNumber(random, 0, 0x7FFF)
                 : kind == 1 ? RandomNumber(random, Bias - 90, 200)
                             : RandomNumber(random, 0, 3);
    Extended b = a;
    switch (random() % 4) {
    case 0:  // a relative width of 2^-0 .. 2^-69
      b = a + std::fabs(a) * std::ldexp(static_cast<Extended>(random() >> 11) / 0x1p53L, -static_cast<int>(random() % 70));
      break;
    case 1:  // a few last places
      b = Beside(a, static_cast<int>(random() % 5));
      break;
    case 2: {  // short decimals' readings, or a last place beside them
      const int scale = static_cast<int>(std::log10(std::fabs(a)));
      const Extended d = ShortDecimal(random, scale) * (a < 0 ? -1 : 1);
      const Extended e = random() % 2 == 0 ? ShortDecimal(random, scale - static_cast<int>(random() % 25)) : 0;
      a = Beside(d, static_cast<int>(random() % 3) - 1);
      b = Beside(d + e, static_cast<int>(random() % 3) - 1);
      break;
    }
    default:  // anywhere
      b = RandomNumber(random, 0, 0x7FFF);
    }
    if (!std::isfinite(a) || !std::isfinite(b))
      continue;
    ++compared;
    const Extended expected = ShortestAsFound(a, b, FewestDigitsByHalving);
    const Extended found = ShortestBetween(a, b);
    ASSERT_EQ(std::memcmp(&found, &expected, 10), 0) << std::hexfloat << a << " " << b;
  }
  EXPECT_GT(compared, 50000);
}

}  // namespace extremum_abscissa
}  // namespace engine

namespace engine {
namespace extremum_abscissa {

// f holds ln, whose last bits the C library rounds as the processor has them, and the room beside the
// extremum is a hair on one side: minx and maxx within 1E-12 all the same, on every Enter (each
// searches more finely from another place), whatever the last bits.
TEST_F(ExtremumAbscissaTest, TheSharpeningHoldsWhateverTheLibrarysLastBits)
{
  const Extended e = std::exp(Extended(1));
  struct Case {
    const char* text;
    Extended abscissa;
  };
  const Case cases[] = {
      {"min(3.672544411714423215955E-1,3.678794411714673215955E-1,x*ln(x/1))", 1 / e},
      {"min(0.3642006467597278983796,0.3678794411714505577332,x*ln(x))", 1 / e},
      {"max(2.718281828458959573908,2.721000110287504280596,ln(x)-x/2.71828182845904523536)", e},
      {"min(0.3678794411714417607572,0.3715582355831567448115,x*ln(x/1))", 1 / e},
      {"min(0.1,1,x^x)", 1 / e},
      {"max(0.5,9,ln(x)/x)", e},
  };
  for (const std::uint64_t seed : LibrarySeeds) {
    LibraryRoundingSeed = seed;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " seed " + std::to_string(seed));
      Extended x = 0;
      ASSERT_FALSE(Search(c.text, x).Failed);
      for (int enter = 1; enter <= 3; ++enter) {
        EXPECT_LE(std::fabs(x - c.abscissa), 1E-12L * c.abscissa) << "Enter " << enter << ": " << static_cast<double>(x);
        ASSERT_FALSE(Calculate(c.text, {.Digits = 18}).Failed);
        x = ExtremumX;
      }
    }
  }
}

// An extremum at 0, or at a short decimal f'' pins to far fewer digits than it has, shows that decimal
// on every Enter, also where f is level around it by cancellation and however the library rounds;
// an abscissa whose digits are its own keeps them.
TEST_F(ExtremumAbscissaTest, AnExtremumAtAShortDecimalShowsItOnEveryEnter)
{
  const std::vector<std::string> atZero = {
      "max(%,cos(x))",      "max(%,exp(-x^2))",  "max(%,1-x^2)",
      "min(%,cosh(x))",     "max(%,1/(1+x^2))",  "min(%,x^2+1)",
      "min(%,(x^2+123456.789)-123456.789)",      "min(%,((x+1E15)-1E15)^2)",
  };
  const std::vector<std::string> brackets = {"-1E-3,1E-3", "-1E-3,2E-3", "-1,1", "-0.3,2", "-2,0.01",
                                             "-3000,3000", "-7,0.5"};
  for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{3}}) {
    LibraryRoundingSeed = seed;
    for (const int mode : {0, 1}) {
      AngleMode = mode;
      for (const std::string& form : atZero) {
        for (const std::string& bracket : brackets) {
          // cos has other maxima in the wide brackets.
          if (form.find("cos(") != std::string::npos && (bracket.find("-3000") == 0 || bracket.find("-7") == 0))
            continue;
          std::string text = form;
          text.replace(text.find('%'), 1, bracket);
          SCOPED_TRACE(text + (mode == 1 ? " deg" : " rad") + " seed " + std::to_string(seed));
          Extended x = 0;
          ASSERT_FALSE(Search(text, x).Failed);
          for (int enter = 1; enter <= 3; ++enter) {
            EXPECT_EQ(x, 0) << "Enter " << enter << ": " << static_cast<double>(x);
            ASSERT_FALSE(Calculate(text, {.Digits = 18}).Failed);
            x = ExtremumX;
          }
        }
      }
    }
  }
  AngleMode = 0;
  LibraryRoundingSeed = 0;
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"min(-3,2,(x-1)^2+4)", "1.0E+0"},
      {"min(-3,20,(x-1.25)^2+4)", "1.25E+0"},
      {"max(0,10,-(x-3.14159265358979)^2+100)", "3.1415926535898E+0"},
      {"min(-1,1,cosh(x-0.3)+5)", "3.0E-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Extended x = 0;
    ASSERT_FALSE(Search(c.text, x).Failed);
    for (int enter = 1; enter <= 3; ++enter) {
      EXPECT_EQ(Calculate(std::string(c.text).substr(0, 3) + "x", {.Digits = 18}).Text, c.shown) << "Enter " << enter;
      ASSERT_FALSE(Calculate(c.text, {.Digits = 18}).Failed);
    }
  }
}

}  // namespace extremum_abscissa
}  // namespace engine
