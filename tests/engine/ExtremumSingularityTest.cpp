// min and max over a bracket that holds a singularity no probe lands on: f growing without bound
// toward a place in the search's direction ends the search with an error, or shows a value that f at
// places closing on the singular point does not beat (no more a value far down its flank, where f
// beside it is ten times higher). A singularity the other way is no error.
#include "ExtremumSearchFixture.h"

#include "engine/evaluator/Calculation.h"
#include "engine/state/ErrorCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace extremum_singularity {

// A family of f singular at the place A (its text's "A"): which ways f grows without bound there.
struct Family {
  const char* text;
  bool up;    // max has no bound
  bool down;  // min has no bound
};

const Family Families[] = {
    {"1/abs(x-A)^0.5", true, false},
    {"1/abs(x-A)", true, false},
    {"1/abs(x-A)^2", true, false},
    {"1/(x-A)", true, true},
    {"-1/(x-A)+2", true, true},
    {"ln(abs(x-A))", false, true},
    {"1/abs(1-(x/A)^2)", true, false},     // a resonance
    {"gamma((x-A)/S-1)", true, true},       // a negative pole of gamma, others beside it
    {"tan(x-A+pi/2)", true, true},          // poles every pi: wider brackets hold many
    {"1/abs(x-A)+x", true, false},          // beside a slope
};

// A bracket and the singular place in it: near an end, near 0, in the middle, of either sign.
struct Placing {
  const char* lo;  // parts of the width
  const char* hi;
  double at;       // A as a part of the width
};

const Placing Placings[] = {
    {"0", "1", 0.0123456}, {"0", "1", 0.48373}, {"0", "1", 0.991234}, {"-1/2", "1/2", 1.23456E-4},
    {"-1", "0", -0.00789123}, {"-1", "0", -0.823627},
};

const char* const Widths[] = {"1", "1E3", "1E10", "1E100", "1E300", "1E4000"};

std::string Replaced(std::string text, const std::string& name, const std::string& by)
{
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + by.size()))
    text.replace(at, name.size(), by);
  return text;
}

// A number as the text writes it: six digits, with the exponent of the width.
std::string Written(double part, const char* width)
{
  const int orders = std::atoi(std::string(width).substr(std::string(width).find('E') + 1).c_str());
  const bool scaled = std::string(width).find('E') != std::string::npos;
  char text[64];
  std::snprintf(text, sizeof text, "%.5fE%d", part * 10, (scaled ? orders : 0) - 1);
  return text;
}

struct Case {
  std::string text;      // the search
  std::string lo;
  std::string hi;
  std::string function;  // f, with x
  std::string place;     // the singular point
  bool unbounded;        // in the search's direction
};

std::vector<Case> Cases()
{
  std::vector<Case> cases;
  for (const Family& family : Families) {
    for (const Placing& placing : Placings) {
      for (const char* width : Widths) {
        const std::string place = Written(placing.at, width);
        std::string f = Replaced(family.text, "A", "(" + place + ")");
        f = Replaced(f, "S", "(" + std::string(width) + "/100)");
        for (const bool isMax : {false, true}) {
          const std::string lo = "(" + std::string(placing.lo) + ")*" + width;
          const std::string hi = "(" + std::string(placing.hi) + ")*" + width;
          cases.push_back({std::string(isMax ? "max(" : "min(") + lo + "," + hi + "," + f + ")", lo, hi, f, place,
                           isMax ? family.up : family.down});
        }
      }
    }
  }
  return cases;
}

class ExtremumSingularityTest : public ExtremumSearchFixture {};

TEST_F(ExtremumSingularityTest, NoPlaceClosingOnTheSingularityBeatsTheValueShown)
{
  int singular = 0;
  int shown = 0;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.text);
    ForgetExtremumSearch();
    const Extended place = Calculate(c.place).Value;
    const Extended lo = Calculate(c.lo).Value;
    const Extended hi = Calculate(c.hi).Value;
    for (int enter = 1; enter <= 2; ++enter) {
      SCOPED_TRACE(enter);
      const TCalculation search = Calculate(c.text, {.Digits = 18});
      if (search.Failed) {
        if (!c.unbounded) {
          EXPECT_NE(search.ErrorCode, ecSingularity) << "a singularity the other way";
        }
        singular += search.ErrorCode == ecSingularity ? 1 : 0;
        continue;
      }
      ++shown;
      const bool isMax = c.text[1] == 'a';
      const Extended x = ExtremumX;
      // The value shown is f at the abscissa shown.
      ExtremumX = x;
      const TCalculation there = Calculate(Replaced(c.function, "x", isMax ? "(maxx)" : "(minx)"));
      EXPECT_FALSE(there.Failed);
      EXPECT_EQ(there.Value, search.Value);
      const Extended margin = std::ldexp(std::fabs(search.Value), -40);
      for (int k = 1; k <= 12; ++k) {
        for (const Extended side : {-1.0L, 1.0L}) {
          ExtremumX = place + side * std::pow(10.0L, -k);
          if (ExtremumX == place || !(ExtremumX >= lo && ExtremumX <= hi))
            continue;
          const TCalculation near = Calculate(Replaced(c.function, "x", "(minx)"));
          if (!near.Failed) {
            EXPECT_FALSE(isMax ? near.Value > search.Value + margin : near.Value < search.Value - margin)
                << "f is " << static_cast<double>(near.Value) << " at the place +- 1E-" << k << ", the search shows "
                << static_cast<double>(search.Value);
          }
        }
      }
      ExtremumX = x;
    }
  }
  // Most end with the error; some show f beside a pole it has no exact place of (tan's).
  EXPECT_GT(singular, 100);
  EXPECT_GT(shown, 100);
}

// Texts as users met them, on both Enters: the error, or the value within its range. A finite peak,
// a singularity the other way and a hole keep their values; tan, whose pole no number hits, shows f at
// the number next to it.
TEST_F(ExtremumSingularityTest, AsUsersMetThem)
{
  constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();
  const struct {
    const char* text;
    int error;  // 0: a value in [least, most]
    Extended least;
    Extended most;
  } cases[] = {
      {"max(0,1E4,1/abs(x-3.3))", ecSingularity, 0, 0},
      {"max(0,1E3,1/abs(x-3.3))", ecSingularity, 0, 0},
      {"max(-1E6,0,1/(x+1))", ecSingularity, 0, 0},
      {"max(1,1E6,1/abs(1-(x/10.73)^2))", ecSingularity, 0, 0},
      {"min(-1E4000,1E4000,1/(x-3)+7)", ecSingularity, 0, 0},
      {"min(0,1E10,1/(x-1))", ecSingularity, 0, 0},
      {"max(0,1E4,1/abs(x-3.3)+x)", ecSingularity, 0, 0},
      {"max(0,1E3,1/abs(x-483.73)+x)", ecSingularity, 0, 0},
      {"min(0,1E4,ln(abs(x-3.31)))", ecSingularity, 0, 0},
      {"min(0,10,ln(abs(x-3.31)))", ecSingularity, 0, 0},  // a sample's refinement meets f's error there
      {"max(0,10,1/abs(x-3.3))", ecSingularity, 0, 0},
      {"min(0,10,(x-3.3)/(x-3.3)+abs(x-3.3))", ecDivisionByZero, 0, 0},  // a hole: f's own error
      {"max(0,1E3,1/((x-3.3)^2+1E-12))", 0, 0.999999E12L, 1.000001E12L},
      {"min(0,1E3,1/abs(x-3.3))", 0, 1.0033109E-3L, 1.0033110E-3L},
      {"max(-1,2,sin(x)/x)", 0, 1, 1},
      {"max(0,3,tan(x))", 0, 1E19L, Infinity},
      {"min(-1E300,0,tan(x)-x)", 0, -Infinity, -1E19L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ForgetExtremumSearch();
    for (int enter = 1; enter <= 2; ++enter) {
      SCOPED_TRACE(enter);
      const TCalculation search = Calculate(c.text);
      if (c.error != 0) {
        EXPECT_TRUE(search.Failed);
        EXPECT_EQ(search.ErrorCode, c.error);
      } else {
        ASSERT_FALSE(search.Failed) << search.ErrorCode;
        EXPECT_GE(search.Value, c.least);
        EXPECT_LE(search.Value, c.most);
      }
    }
  }
  // Over gamma's negative poles the second Enter shows no value above f's -3.5449 at -0.5 beside them.
  ForgetExtremumSearch();
  const char* const gammaPoles = "min(2E-8,0.123987746,gamma((x-8.1825E-2)/7.830828E-4))";
  Calculate(gammaPoles);
  const TCalculation second = Calculate(gammaPoles);
  EXPECT_TRUE(second.Failed ? second.ErrorCode == ecSingularity : second.Value < -3.5449L);
}

}  // namespace extremum_singularity
}  // namespace engine
