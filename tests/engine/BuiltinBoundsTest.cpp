// Every operation the bounds of a program follow, against its values: each built-in whose function
// table entry gives it a shape, and each operator, over many intervals (random, tiny, at the edges of
// the domains and of the range, among the subnormal numbers, huge) in both angle units. Its value at
// the ends, beside them, at the places where such functions turn and densely between lies within the
// bounds: a shape or a bound that does not hold fails here.
#include "engine/builtins/FunctionTable.h"
#include "engine/compiler/PointEvaluation.h"
#include "engine/compiler/ProgramBounds.h"

#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr Extended Largest = std::numeric_limits<Extended>::max();
constexpr Extended LeastNormal = std::numeric_limits<Extended>::min();
constexpr Extended Least = std::numeric_limits<Extended>::denorm_min();
constexpr Extended HalfPi = 1.5707963267948966192313216916397514L;

struct TInterval {
  Extended lo;
  Extended hi;
};

std::string Digits(Extended value)
{
  char text[48];
  std::snprintf(text, sizeof text, "%.21Lg", value);
  return text;
}

// A number of either sign whose size is drawn from a class: near 1, moderate, anywhere in the range,
// or subnormal.
Extended RandomEnd(std::mt19937_64& random)
{
  const auto between = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const Extended mantissa = 1 + std::uniform_real_distribution<double>(0, 1)(random);
  int exponent = 0;
  switch (between(0, 9)) {
  case 0:
  case 1:
  case 2:
  case 3:
    exponent = between(-8, 8);
    break;
  case 4:
  case 5:
    exponent = between(-100, 100);
    break;
  case 6:
  case 7:
    exponent = between(-16445, 16383);
    break;
  case 8:
    exponent = between(-16445, -16383);
    break;
  default:
    exponent = between(12, 16383);
    break;
  }
  const Extended size = std::ldexp(mantissa, exponent);
  return between(0, 1) == 0 ? size : -size;
}

// Intervals where the operations turn, end their domains, overflow or give subnormal values, and
// random ones: wide, narrow down to a point, and among the subnormal numbers.
std::vector<TInterval> Intervals()
{
  std::vector<TInterval> intervals = {
      {0, 0},
      {-1, 1},
      {0, 1},
      {-1, 0},
      {1, 2},
      {-2, -1},
      {-2, 1},
      {-0.5L, 3},
      {0.999L, 1.001L},
      {-Least, Least},
      {0, Least},
      {-Least, 0},
      {Least, 8 * Least},
      {-8 * Least, -Least},
      {-LeastNormal, LeastNormal},
      {LeastNormal / 4, 4 * LeastNormal},
      {-4 * LeastNormal, -LeastNormal / 4},
      {1E-4940L, 1E-10L},
      {-1E-10L, 1E-4940L},
      {1E-20L, 1E-19L},
      {-Largest, Largest},
      {0, Largest},
      {-Largest, 0},
      {1E4000L, Largest},
      {-Largest, -1E4000L},
      {11355, 11358},    // exp, sinh and cosh overflow
      {-11358, -11355},
      {-11440, -11350},  // exp's subnormal values
      {1E2465L, 1E2467L},  // squares overflow
      {-1E2467L, -1E2465L},
      {1E-2467L, 1E-2465L},  // squares become subnormal
      {1.5L, 1.6L},  // sine and cosine turn
      {89, 91},
      {-181, -179},
      {0, 360},
      {-1E6L, 1E6L},
      {1E18L, 1E19L},
      {1E300L, 1E301L},
      {1.4L, 1.5L},  // gamma turns
      {1.46163214496836L, 1.46163214496837L},
      {1.4616321449683624L, 1.6L},
      {0.5L, 12.5L},  // gamma's whole numbers and the change of its method at 12
      {11.99L, 12.01L},
      {1754, 1756},  // gamma overflows
      {0.3L, 0.4L},  // x^x turns
      {0.3678794411714423L, 0.3678794411714424L},
      {0.1L, 0.17875L},
  };
  std::mt19937_64 random(20261214);
  for (int n = 0; n < 140; ++n) {
    const Extended lo = RandomEnd(random);
    Extended hi = lo;
    switch (n % 4) {
    case 0:
    case 1:
      hi = RandomEnd(random);
      break;
    case 2:
      hi = lo + std::ldexp(std::fabs(lo), -static_cast<int>(random() % 64));
      break;
    default:
      break;  // a point
    }
    intervals.push_back({std::min(lo, hi), std::max(lo, hi)});
  }
  return intervals;
}

// Places of [lo, hi]: the ends and the numbers beside them, the places inside where the operations
// turn or end (0, the least numbers, 1, the multiples of a right angle), each with its neighbours, and
// places spread evenly by value and by size.
std::vector<Extended> Places(const TInterval& x, int angleMode)
{
  std::vector<Extended> places;
  const auto add = [&](Extended p) {
    if (p >= x.lo && p <= x.hi)
      places.push_back(p);
  };
  const auto addAround = [&](Extended p) {
    add(p);
    add(std::nextafter(p, -Largest));
    add(std::nextafter(p, Largest));
  };
  Extended lo = x.lo;
  Extended hi = x.hi;
  for (int k = 0; k < 3; ++k) {
    add(lo);
    add(hi);
    lo = std::nextafter(lo, x.hi);
    hi = std::nextafter(hi, x.lo);
  }
  for (const Extended p : {Extended(0), Least, LeastNormal, Extended(1)}) {
    addAround(p);
    addAround(-p);
  }
  addAround(1.46163214496836234126L);  // gamma's least
  addAround(0.36787944117144232160L);  // x^x's least, at 1/e
  addAround(12);
  const Extended rightAngle = angleMode == 0 ? HalfPi : 90;
  if (std::fabs(x.lo) < 1E6L && std::fabs(x.hi) < 1E6L) {
    const Extended first = std::ceil(x.lo / rightAngle);
    for (Extended k = first; k <= first + 12 && k * rightAngle <= x.hi + rightAngle; ++k)
      addAround(k * rightAngle);
  }
  constexpr int Spread = 40;
  for (int k = 1; k < Spread; ++k) {
    const Extended t = Extended(k) / Spread;
    add(std::clamp(x.lo * (1 - t) + x.hi * t, x.lo, x.hi));
  }
  // By size, on each side of 0: from the smaller size (or the least number) to the larger.
  const auto bySize = [&](Extended near, Extended far, Extended sign) {
    if (!(far > 0))
      return;
    near = std::max(near, Least);
    const Extended logNear = std::log(near);
    const Extended logFar = std::log(far);
    for (int k = 1; k < Spread; ++k)
      add(sign * std::clamp(std::exp(logNear + (logFar - logNear) * k / Spread), near, far));
  };
  bySize(std::max(x.lo, Extended(0)), x.hi, 1);
  bySize(std::max(-x.hi, Extended(0)), -x.lo, -1);
  return places;
}

// The count of intervals bounded and of values checked for one text; failures are reported there.
struct TChecked {
  int bounded = 0;
  int values = 0;
};

class BuiltinBoundsTest : public EngineFixture {
protected:
  // Every value of `text` at the places of every interval, in both angle units, against its bounds.
  static TChecked CheckText(const std::string& text, const std::vector<TInterval>& intervals)
  {
    TChecked checked;
    const TPointEvaluation evaluation(text);
    EXPECT_TRUE(evaluation.Compiled()) << text;
    int failures = 0;
    for (const int angleMode : {0, 1}) {
      AngleMode = angleMode;
      for (const TInterval& x : intervals) {
        TValueRange range;
        if (!evaluation.Bounds(1, x.lo, x.hi, range))
          continue;
        ++checked.bounded;
        for (const Extended place : Places(x, angleMode)) {
          VarValues[1] = place;
          Extended value = 0;
          if (!evaluation.Evaluate(value))
            continue;
          ++checked.values;
          if (value >= range.least && value <= range.most)
            continue;
          if (++failures <= 5)
            ADD_FAILURE() << text << (angleMode == 0 ? " (radians)" : " (degrees)") << " over ["
                          << Digits(x.lo) << ", " << Digits(x.hi) << "] at " << Digits(place) << ": "
                          << Digits(value) << " outside [" << Digits(range.least) << ", "
                          << Digits(range.most) << "]";
        }
      }
    }
    AngleMode = 0;
    return checked;
  }
};

TEST_F(BuiltinBoundsTest, EveryShapedBuiltinStaysWithinItsBounds)
{
  const std::vector<TInterval> intervals = Intervals();
  int shaped = 0;
  for (const TFunctionEntry& entry : FunctionTable()) {
    if (entry.Shape == TFunctionShape::None || FunctionEntryOfCode(entry.Code) != &entry)
      continue;
    ++shaped;
    const std::string text = std::string(entry.Name) + "x)";
    SCOPED_TRACE(text);
    const TChecked checked = CheckText(text, intervals);
    // Not vacuous: the bounds take the shape, over a good part of the intervals.
    EXPECT_GE(checked.bounded, 40);
    EXPECT_GE(checked.values, 4000);
  }
  // sin, cos, tan, arctan, arcsinh, sinh, cosh, tanh, exp, erf, sqrt, ln, log, abs and sqr at least.
  EXPECT_GE(shaped, 15);
}

// Each operator the bounds follow: every instruction the compiler gives (the sign, + - * / %, the
// postfix square, root and cube, the whole, general and multiplied powers, the sine and cosine of the
// variable) and the sums joined to the instruction before them.
TEST_F(BuiltinBoundsTest, EveryBoundedOperatorStaysWithinItsBounds)
{
  const std::vector<TInterval> intervals = Intervals();
  const char* const texts[] = {
      "-x", "x+3", "3-x", "x*3", "x/3", "3/x", "x%3",             // the sign and the arithmetic
      "x\xB2", "x\xB3", "x\xBD",                                  // the postfix signs
      "x^2", "x^3", "x^4", "x^(-1)", "x^(-2)", "x^(-3)",          // whole powers
      "x^5", "x^0.5", "x^1.5", "x^(-0.5)", "2^x", "0.5^x",        // general powers
      "3*x^2", "x*x^3", "2*x^4-x",                                // multiplied powers
      "x*x", "x/(x+3)", "(x+1)*(x-2)", "x^2-x*3", "(x+1)+(x*2)",  // x twice, joined sums
      "sin(x)+cos(x)", "sin(x)-cos(x)", "sin(x)*cos(x)", "-sin(x)\xB2",
      "x^x", "(x+1)^(x/2)",                                       // both operands ranging
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const TChecked checked = CheckText(text, intervals);
    EXPECT_GE(checked.bounded, 20);
    EXPECT_GE(checked.values, 2000);
  }
}

}  // namespace
}  // namespace engine
