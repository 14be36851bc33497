/*
 * Tests guarded exponential, logarithm, integer power, hypotenuse, angle-reduction, trigonometric
 * and hyperbolic routines, which return finite values and report problems through ErrorCode and
 * ErrorFlag. The GuardedCase tables pair an argument with its expected result and code.
 * ExpectGuarded checks that the result is finite, that the code matches, that the flag is set
 * exactly when a code is expected, and then the value. Each case clears the error state before its
 * call.
 */
#include "engine/state/ElementaryFunctions.h"

#include "engine/state/EngineState.h"
#include "engine/number/MathConstants.h"
#include "engine/state/MathError.h"
#include "MathLibraryFixture.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::test {
namespace elementary_functions_test {

// These are for arguments the guarded routines must turn into errors instead of passing them on.
constexpr Extended Inf = std::numeric_limits<Extended>::infinity();
constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();

using ElementaryFunctionsTest = MathLibraryTest;

struct GuardedCase {
  Extended x;
  Extended expected;
  int code;  // 0: no error
};

void ExpectGuarded(Extended actual, const GuardedCase& c)
{
  EXPECT_TRUE(std::isfinite(actual));
  EXPECT_EQ(ErrorCode, c.code);
  EXPECT_EQ(ErrorFlag, c.code != 0);
  // MaxResultValue and 0 are compared exactly, because dividing by a zero expected value would not
  // give a ratio.
  if (c.expected == MaxResultValue || c.expected == 0)
    EXPECT_EQ(actual, c.expected);
  else
    EXPECT_NEAR(static_cast<double>(actual / c.expected), 1.0, 1e-18);
}

TEST_F(ElementaryFunctionsTest, GuardedExpRangeAndErrors)
{
  // -11355 still gives a tiny result with no error, while -11356 gives 0 with ecUnderflow. Large
  // positive arguments give MaxResultValue with ecOverflow, and never infinity.
  const GuardedCase cases[] = {
      {0, 1, 0},
      {1, 2.7182818284590452354L, 0},
      {-1, 0.36787944117144232160L, 0},
      {-11355, 3.8561861331688926990E-4932L, 0},
      {-11356, 0, ecUnderflow},
      {11357, MaxResultValue, ecOverflow},
      {1E6L, MaxResultValue, ecOverflow},
      {NaN, 0, ecArgumentError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.x));
    ClearError();
    ExpectGuarded(GuardedExp(c.x), c);
  }
}

TEST_F(ElementaryFunctionsTest, GuardedExpAtTheUpperLimitNeverGivesInfinity)
{
  const Extended r = GuardedExp(ExpOverflowLimit);
  EXPECT_TRUE(std::isfinite(r));
  // At this limit an overflow report is allowed, but only as ecOverflow, and the value must stay
  // finite either way.
  if (ErrorFlag) {
    EXPECT_EQ(ErrorCode, ecOverflow);
  }
}

TEST_F(ElementaryFunctionsTest, GuardedLnAndLog2)
{
  const GuardedCase lnCases[] = {
      {1, 0, 0},
      {2.7182818284590452354L, 1, 0},
      {0, MaxResultValue, ecSingularity},
      {-1, 0, ecArgumentError},
      {NaN, 0, ecArgumentError},
      {Inf, MaxResultValue, ecOverflow},
  };
  for (const auto& c : lnCases) {
    SCOPED_TRACE(static_cast<double>(c.x));
    ClearError();
    const Extended r = GuardedLn(c.x);
    // The row expecting 1 is checked only for its value, relative to 1e-18. Its error state is not
    // checked.
    if (c.expected == 1)
      ExpectRelative(r, 1, 1e-18L);
    else
      ExpectGuarded(r, c);
  }
  const GuardedCase log2Cases[] = {
      {8, 3, 0},
      {0.25L, -2, 0},
      {0, MaxResultValue, ecSingularity},
      {-8, 0, ecArgumentError},
  };
  for (const auto& c : log2Cases) {
    SCOPED_TRACE(static_cast<double>(c.x));
    ClearError();
    ExpectGuarded(Log2Guarded(c.x), c);
  }
}

TEST_F(ElementaryFunctionsTest, GuardedRoutinesClearTheCodeButLeaveTheFlag)
{
  // A preset flag and code test one rule: a successful guarded call resets the code to 0 but
  // leaves an earlier flag set.
  ErrorFlag = true;
  ErrorCode = 13;
  GuardedExp(1);
  EXPECT_EQ(ErrorCode, 0);
  EXPECT_TRUE(ErrorFlag);
}

TEST_F(ElementaryFunctionsTest, IntPower)
{
  struct Case {
    std::int32_t n;
    Extended x;
    Extended expected;
    int code;
  };
  // IntPower(n, x) is x^n. For example, (-3, -2) gives 1/(-8) = -0.125, 0^0 gives 1, and 0^-1 is a
  // singularity. The most negative exponent, which is even, must give 1 for x = ±1. (-2, 1E-3000)
  // overflows, since 1E6000 is beyond the range.
  const Case cases[] = {
      {0, 5, 1, 0},
      {3, 2, 8, 0},
      {10, 2, 1024, 0},
      {-2, 2, 0.25L, 0},
      {5, -2, -32, 0},
      {-3, -2, -0.125L, 0},
      {0, 0, 1, 0},
      {3, 0, 0, 0},
      {-1, 0, MaxResultValue, ecSingularity},
      {2, 1E3000L, MaxResultValue, ecOverflow},
      {std::numeric_limits<std::int32_t>::min(), 1, 1, 0},
      {std::numeric_limits<std::int32_t>::min(), -1, 1, 0},
      {std::numeric_limits<std::int32_t>::max(), -1, -1, 0},
      {-2, 1E-3000L, MaxResultValue, ecOverflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << ", " << static_cast<double>(c.x));
    ClearError();
    const Extended r = IntPower(c.n, c.x);
    EXPECT_EQ(r, c.expected);
    EXPECT_EQ(ErrorCode, c.code);
    EXPECT_EQ(ErrorFlag, c.code != 0);
  }
}

TEST_F(ElementaryFunctionsTest, PythagAvoidsIntermediateOverflow)
{
  EXPECT_EQ(Pythag(3, 4), 5);
  EXPECT_EQ(Pythag(-5, 12), 13);
  EXPECT_EQ(Pythag(0, 0), 0);
  // Squaring 1E4000 would overflow, yet the result sqrt(2)*1E4000 must come with no error.
  ExpectRelative(Pythag(1E4000L, 1E4000L), 1.4142135623730950488E4000L, 1e-18L);
  ExpectNoError();
  // An overflowing result is clamped to MaxResultValue and flagged.
  EXPECT_EQ(Pythag(MaxResultValue, MaxResultValue), MaxResultValue);
  ExpectError(ecOverflow);
}

TEST_F(ElementaryFunctionsTest, FixAngleReducesToHalfOpenInterval)
{
  struct Case {
    Extended x;
    Extended expected;
  };
  // Results lie in (-Pi, Pi], so -Pi maps to Pi. 100 is about 15.9 turns, so 16 turns are removed:
  // 100 - 32*Pi ≈ -0.53.
  const Case cases[] = {
      {0, 0},
      {1, 1},
      {Pi, Pi},
      {-Pi, Pi},
      {2.5L * Pi, 0.5L * Pi},
      {7, 7 - 2 * Pi},
      {-7, -7 + 2 * Pi},
      {100, 100 - 32 * Pi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.x));
    EXPECT_NEAR(static_cast<double>(FixAngle(c.x)), static_cast<double>(c.expected), 1e-15);
  }
  ExpectNoError();
}

TEST_F(ElementaryFunctionsTest, FixAngleOfHugeAnglesEndsAndKeepsTheSine)
{
  // Subtracting 2 pi from these changes nothing; a loop of subtractions would never end.
  for (const Extended x : {1E20L, -1E30L, 1E4000L, 123456789.0L}) {
    SCOPED_TRACE(static_cast<double>(x));
    const Extended r = FixAngle(x);
    EXPECT_GT(r, -Pi);
    EXPECT_LE(r, Pi);
    // Sines are compared only for moderate angles; huge ones are checked only for their range.
    if (std::fabs(x) < 1E10L) {
      EXPECT_NEAR(static_cast<double>(std::sin(r)), static_cast<double>(std::sin(x)), 1e-12);
    }
  }
  ExpectNoError();
  for (const Extended x : {Inf, -Inf, NaN}) {
    ClearError();
    // Infinities and NaN give 0 with ecArgumentError.
    EXPECT_EQ(FixAngle(x), 0);
    ExpectError(ecArgumentError);
  }
}

TEST_F(ElementaryFunctionsTest, SinesAndCosines)
{
  ExpectRelative(SinGuarded(Pi / 6), 0.5L, 1e-18L);
  Extended s = 0;
  Extended c = 0;
  SinCos(1, s, c);
  ExpectRelative(s, 0.84147098480789650665L, 1e-18L);
  ExpectRelative(c, 0.54030230586813971740L, 1e-18L);
  ExpectNoError();
  EXPECT_EQ(SinGuarded(Inf), 0);
  ExpectError(ecArgumentError);
  ClearError();
  SinCos(NaN, s, c);
  // Even for NaN, SinCos must leave both outputs finite.
  EXPECT_TRUE(std::isfinite(s) && std::isfinite(c));
  ExpectError(ecArgumentError);
}

TEST_F(ElementaryFunctionsTest, SinhCosh)
{
  struct Case {
    Extended x;
    Extended sh;
    Extended ch;
  };
  const Case cases[] = {
      {0, 0, 1},
      {1, 1.1752011936438014569L, 1.5430806348152437785L},
      {-2, -3.6268604078470187677L, 3.7621956910836314596L},
      {1E-20L, 1E-20L, 1},  // (e^x - e^-x)/2 would give 0 here
      {-11356, -3.5245728999928312192E4931L, 3.5245728999928312192E4931L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.x));
    Extended sh = 0;
    Extended ch = 0;
    SinhCosh(c.x, sh, ch);
    ExpectRelative(sh, c.sh, 1e-17L);
    ExpectRelative(ch, c.ch, 1e-17L);
    ExpectNoError();
  }
  // Both signs overflow: cosh is MaxResultValue, and sinh is MaxResultValue carrying the
  // argument's sign.
  for (const Extended x : {12000.0L, -12000.0L}) {
    ClearError();
    Extended sh = 0;
    Extended ch = 0;
    SinhCosh(x, sh, ch);
    EXPECT_EQ(ch, MaxResultValue);
    EXPECT_EQ(sh, x > 0 ? MaxResultValue : -MaxResultValue);
    ExpectError(ecOverflow);
  }
}

TEST_F(ElementaryFunctionsTest, SgnAndSwap)
{
  EXPECT_EQ(Sgn(2.5L), 1);
  // A tiny negative value still has sign -1.
  EXPECT_EQ(Sgn(-1E-4000L), -1);
  EXPECT_EQ(Sgn(0), 0);
  Extended a = 1;
  Extended b = 2;
  SwapExtended(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

}  // namespace elementary_functions_test
}  // namespace engine::test
