// Bounds of a text's value over an interval of x: every value the text gives anywhere inside lies
// within them, rounding and all, and they are refused where the text holds what they cannot bound.
#include "engine/compiler/PointEvaluation.h"
#include "engine/compiler/ProgramBounds.h"

#include "EngineFixture.h"
#include "RandomPointText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

class ProgramBoundsTest : public EngineFixture {
protected:
  static bool Bounds(const std::string& text, Extended lo, Extended hi, TValueRange& range)
  {
    const TPointEvaluation evaluation(text);
    EXPECT_TRUE(evaluation.Compiled()) << text;
    return evaluation.Bounds(1, lo, hi, range);
  }
};

TEST_F(ProgramBoundsTest, BoundsCloseAroundWhatTheyCanBoundAndRefuseTheRest)
{
  VarValues[2] = 3;
  UserVariables->Set("t", 2);
  ASSERT_TRUE(UserFunctions->Add("SQ(u)=u^2"));
  const struct {
    const char* text;
    Extended lo;
    Extended hi;
    Extended least;  // the bounds lie at most 1E-12 (relative) outside these
    Extended most;
  } bounded[] = {
      {"x^2", 2, 3, 4, 9},
      {"x^2", -1, 2, 0, 4},
      {"x\xB2-x", -1, 2, -2, 5},  // each operand bounded apart: -x adds its own range
      {"x\xB3", -2, 1, -8, 1},
      {"(x-y/1000)^2", -1, 1, 0, 1.006009},
      {"x*t+1", -1, 1, -1, 3},
      {"SQ(x)+1", -2, 1, 1, 5},
      {"sqrt(x)", -4, 4, 0, 2},
      {"exp(x)", 0, 1, 1, 2.718281828459045},
      {"ln(x)", 1, 2.718281828459045235L, 0, 1},
      {"abs(x)+cosh(x)", -1, 0.5L, 1, 1 + 1.5430806348152437785L},
      {"sin(3*x)+cos(x)", 0, 100, -2, 2},
      {"2^x", -1, 3, 0.5L, 8},
      {"x^0.5", 4, 9, 2, 3},
      {"x^(-1)", 0.5L, 4, 0.25L, 2},
      {"x^x", 1, 2, 1, 4},  // a positive base and a ranging exponent: the corners
      {"tan(x)", -1, 1.5L, -1.5574077246549022305L, 14.101419947171719388L},  // within a branch
      {"arctan(x)+tanh(x)", 0, 1E300L, 0, 1.5707963267948966192L + 1},
      {"1E-4900*x^2", 0, 1E-10L, 0, 1E-4920L},
      {"gamma(x)", 1, 2, 0.88560319441088870028L, 1},  // holds its least
      {"gamma(x)", 0.5L, 1, 1, 1.7724538509055160273L},  // falling
      {"gamma(x)", 3, 5, 2, 24},                         // rising
  };
  for (const auto& c : bounded) {
    SCOPED_TRACE(c.text);
    TValueRange range;
    ASSERT_TRUE(Bounds(c.text, c.lo, c.hi, range));
    const Extended slack = 1E-12L * std::max(std::fabs(c.least), std::fabs(c.most)) + 1E-4930L;
    EXPECT_LE(range.least, c.least);
    EXPECT_GE(range.least, c.least - slack);
    EXPECT_GE(range.most, c.most - 1E-12L * std::fabs(c.most));
    EXPECT_LE(range.most, c.most + slack);
  }
  // Unbounded at a point of the interval, or of no kind the bounds know.
  const struct {
    const char* text;
    Extended lo;
    Extended hi;
  } refused[] = {
      {"ln(x)", -2, -1}, {"x^(-2)", -1, 1}, {"x^x", -1, 1}, {"frac(x)", 0, 1}, {"1/(x-x)", 0, 0},
      {"gamma(x)", -2.5L, -2.1L}, {"arctan2(x,1)", 0, 1},
  };
  for (const auto& c : refused) {
    TValueRange range;
    EXPECT_FALSE(Bounds(c.text, c.lo, c.hi, range)) << c.text;
  }
  // A divisor that holds 0: the quotients beside it grow without bound on the sides its signs give;
  // so do a logarithm beside 0, a tangent beyond one branch and gamma over its poles.
  constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();
  const struct {
    const char* text;
    Extended lo;
    Extended hi;
    Extended least;
    Extended most;
  } poles[] = {
      {"1/x", -1, 1, -Infinity, Infinity},        {"1/x", 0, 2, 0.5L, Infinity},
      {"-1/x", 0, 2, -Infinity, -0.5L},           {"1/(x+2)", -2, 0, 0.5L, Infinity},
      {"2/(x-1)", -1, 1, -Infinity, -1},          {"x/(x-x)", 1, 2, -Infinity, Infinity},
      {"(x-1)/(x-1)", 0, 2, -Infinity, Infinity}, {"0*x/x", -1, 1, 0, 0},
      {"ln(x)", -1, 1, -Infinity, 0},             {"ln(x)", 0, 2.718281828459045235L, -Infinity, 1},
      {"tan(x)", 1, 2, -Infinity, Infinity},      {"gamma(x)", -1, 2, -Infinity, Infinity},
      {"gamma(x)", -3.5L, -2.5L, -Infinity, Infinity},
  };
  for (const auto& c : poles) {
    SCOPED_TRACE(c.text);
    TValueRange range;
    ASSERT_TRUE(Bounds(c.text, c.lo, c.hi, range));
    // A finite end as the library's bounds widen it.
    const auto near = [](Extended bound, Extended expected) {
      return bound == expected || std::fabs(bound - expected) <= 1E-12L * std::fabs(expected) + 1E-4930L;
    };
    EXPECT_TRUE(near(range.least, c.least)) << static_cast<double>(range.least);
    EXPECT_TRUE(near(range.most, c.most)) << static_cast<double>(range.most);
  }

  // A variable without a value, or a named one gone, leaves nothing to bound.
  TValueRange range;
  EXPECT_FALSE(Bounds("x+z", 0, 1, range));
  const TPointEvaluation named("x*t");
  UserVariables->Clear();
  EXPECT_FALSE(named.Bounds(1, 0, 1, range));
  // In another base the text reads its numbers otherwise.
  SetNumberBase(nbHexadecimal);
  EXPECT_FALSE(TPointEvaluation("x+10").Bounds(1, 0, 1, range));
}

// Random texts over random intervals, small and wide, around 0, far out and among the subnormal
// numbers: the text's value at the ends, beside them and at random places inside lies within the
// bounds wherever it has one.
TEST_F(ProgramBoundsTest, EveryValueInsideLiesWithinTheBounds)
{
  for (const char* line : UserFunctionLines)
    ASSERT_TRUE(UserFunctions->Add(line)) << line;
  UserVariables->Set("a", 2);
  RandomText random(20261214);
  std::mt19937_64 places(1214);
  const auto uniform = [&](Extended lo, Extended hi) {
    const Extended u = std::uniform_real_distribution<double>(0, 1)(places);
    return std::min(hi, std::max(lo, lo + (hi - lo) * u));
  };
  constexpr int Texts = 10000;
  int bounded = 0;
  int checked = 0;
  int failures = 0;
  for (int n = 0; n < Texts && failures < 10; ++n) {
    const std::string text = random.Next();
    AngleMode = random.Chance(4) ? 1 : 0;
    UserVariables->Set("Rate", random.Point());
    VarValues[2] = random.Point();
    VarValues[3] = 4;
    const TPointEvaluation evaluation(text);
    if (!evaluation.Compiled())
      continue;
    Extended lo = random.Point();
    Extended hi = random.Chance(4) ? lo : random.Point();
    if (random.Chance(5))
      hi = lo + std::ldexp(std::fabs(lo) + 1, -static_cast<int>(places() % 60));
    if (random.Chance(20)) {
      lo *= 1E-4940L;
      hi *= 1E-4940L;
    }
    if (hi < lo)
      std::swap(lo, hi);
    TValueRange range;
    if (!evaluation.Bounds(1, lo, hi, range))
      continue;
    ++bounded;
    std::vector<Extended> xs = {lo, hi, std::nextafter(lo, hi), std::nextafter(hi, lo)};
    for (int k = 0; k < 6; ++k)
      xs.push_back(uniform(lo, hi));
    for (const Extended x : xs) {
      VarValues[1] = x;
      Extended value = 0;
      if (!EvalTypedText(text, value))
        continue;
      ++checked;
      if (!(value >= range.least && value <= range.most)) {
        ++failures;
        ADD_FAILURE() << text << " over [" << static_cast<double>(lo) << ", " << static_cast<double>(hi)
                      << "] at " << static_cast<double>(x) << ": " << static_cast<double>(value) << " outside ["
                      << static_cast<double>(range.least) << ", " << static_cast<double>(range.most) << "]";
      }
    }
  }
  // Not vacuous: many texts are bounded and give values inside.
  EXPECT_GT(bounded, Texts / 10);
  EXPECT_GT(checked, Texts);
}

}  // namespace
}  // namespace engine
