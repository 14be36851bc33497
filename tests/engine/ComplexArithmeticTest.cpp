/*
 * Checks the complex add, subtract, multiply and divide routines against std::complex for each
 * pairing of rectangular and polar operands, then pins exact results, the overflow reported for a
 * zero divisor, scaled division by tiny, huge or subnormal divisors, and the clamping of results
 * past MaxResultValue. ClearError runs before each call whose error state matters, so ExpectError
 * sees only that call's code.
 */
#include "engine/builtins/ComplexArithmetic.h"

#include "engine/state/ElementaryFunctions.h"
#include "engine/state/EngineState.h"
#include "engine/state/MathError.h"
#include "ComplexFixture.h"

#include <functional>

namespace engine::test {
namespace complex_arithmetic_test {

using ComplexArithmeticTest = ComplexLibraryTest;

// Pairs an engine routine with the std::complex operator that gives its reference value.
struct Operation {
  const char* name;
  std::function<TComplex(const TComplex&, const TComplex&)> complex;
  std::function<StdComplex(const StdComplex&, const StdComplex&)> reference;
  bool keepsFirstForm;  // false: the result is always rectangular
};

const Operation Operations[] = {
    {"add", ComplexAdd, std::plus<StdComplex>(), false},
    {"sub", ComplexSub, std::minus<StdComplex>(), false},
    {"mul", ComplexMul, std::multiplies<StdComplex>(), true},
    {"div", ComplexDiv, std::divides<StdComplex>(), true},
};

TEST_F(ComplexArithmeticTest, OperationsMatchTheReferenceInEveryCombinationOfForms)
{
  // Besides ordinary pairs, these include sums and differences that come out exactly zero
  // ({5,0}+{-5,0}, {0,1}-{0,1}) and magnitudes near 1E300 and 1E-300 that test precision without
  // leaving the range.
  const std::pair<StdComplex, StdComplex> operands[] = {
      {{1, 2}, {3, 4}},        {{-1.5L, 0.5L}, {2, -7}}, {{0, 1}, {0, 1}},     {{-3, 0}, {0.25L, -0.125L}},
      {{1E10L, -1E-10L}, {-2E-5L, 3E5L}}, {{5, 0}, {-5, 0}}, {{1E300L, 1E300L}, {1E-300L, -1E-300L}},
  };
  for (const auto& op : Operations) {
    for (const auto& [a, b] : operands) {
      const StdComplex expected = op.reference(a, b);
      // Each operand goes in once as entered and once converted to polar form, so every operation
      // runs four times per pair against the same expected value.
      for (const TComplex& za : {Rect(a), PolarOfStd(a)}) {
        for (const TComplex& zb : {Rect(b), PolarOfStd(b)}) {
          SCOPED_TRACE(std::string(op.name) + " " + Describe(za) + ", " + Describe(zb));
          ClearError();
          const TComplex result = op.complex(za, zb);
          EXPECT_EQ(result.Form, op.keepsFirstForm ? za.Form : cfRectangular);
          // Sums of values of unlike size lose to cancellation what the polar forms carry.
          const Extended tolerance = op.keepsFirstForm ? 1E-17L : 1E-17L * (std::abs(a) + std::abs(b)) / std::max(std::abs(expected), 1E-300L);
          // A zero result has no relative error to measure, so its magnitude is bounded against
          // the first operand instead: for {5,0}+{-5,0} it must stay under 5E-18.
          if (std::abs(expected) == 0)
            EXPECT_LE(std::abs(ToStd(result)), 1E-18L * std::abs(a));
          else
            ExpectNear(result, expected, tolerance);
        }
      }
    }
  }
}

TEST_F(ComplexArithmeticTest, SpecificResults)
{
  // A tolerance of 0 demands the exact values.
  ExpectNear(ComplexAdd(Rect(1, 2), Rect(3, 4)), {4, 6}, 0);
  ExpectNear(ComplexMul(Rect(1, 2), Rect(3, 4)), {-5, 10}, 0);
  ExpectExactly(ComplexSub(Rect(1, 2), Rect(1, 2)), cfRectangular, 0, 0);
  // Polar multiplication multiplies magnitudes and adds angles: 2*3 = 6 and pi/2 + pi = 3pi/2, put
  // through FixAngle.
  const TComplex product = ComplexMul(MakeComplex(cfPolar, 2, Pi / 2), MakeComplex(cfPolar, 3, Pi));
  ExpectExactly(product, cfPolar, 6, FixAngle(3 * Pi / 2));
  // 6/3 gives exactly 2. The angle -pi/2 - pi = -3pi/2 is expected to come back as pi/2, one turn
  // added.
  const TComplex quotient = ComplexDiv(MakeComplex(cfPolar, 6, -Pi / 2), MakeComplex(cfPolar, 3, Pi));
  EXPECT_EQ(quotient.Form, cfPolar);
  EXPECT_EQ(quotient.X, 2);
  ExpectRelative(quotient.Y, Pi / 2, 1E-18L);
}

TEST_F(ComplexArithmeticTest, DivisionByZeroIsAnOverflow)
{
  // A polar zero with a nonzero angle counts as zero like ComplexZero. Even a polar dividend gives
  // a rectangular result here.
  for (const TComplex& zero : {ComplexZero, MakeComplex(cfPolar, 0, 1.5L)}) {
    for (const TComplex& a : {ComplexOne, MakeComplex(cfPolar, 2, 1)}) {
      SCOPED_TRACE(Describe(a) + " / " + Describe(zero));
      ClearError();
      ExpectExactly(ComplexDiv(a, zero), cfRectangular, MaxResultValue, MaxResultValue);
      ExpectError(ecOverflow);
    }
  }
}

TEST_F(ComplexArithmeticTest, DivisionByTinyOrHugeDivisorsIsScaled)
{
  struct Case {
    StdComplex a, b, expected;
  };
  // Worked case for the first row: 1/(t+ti) = (1-i)/(2t) with t = 1E-2470, hence 0.5E2470 both
  // ways.
  const Case cases[] = {
      // |b|^2 underflows or overflows here, which ruins the textbook formula.
      {{1, 0}, {1E-2470L, 1E-2470L}, {0.5E2470L, -0.5E2470L}},
      {{1E-4000L, 1E-4000L}, {3E-4000L, 4E-4000L}, {7.0L / 25, -1.0L / 25}},
      {{1E4000L, 1E4000L}, {3E4000L, 4E4000L}, {7.0L / 25, -1.0L / 25}},
      {{2, -3}, {0, 1E-4900L}, {-3E4900L, -2E4900L}},
      {{std::ldexp(1.0L, -100), 0}, {std::ldexp(1.0L, -16440), 0}, {std::ldexp(1.0L, 16340), 0}},  // subnormal divisor
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.a) + " / " + Describe(c.b));
    ClearError();
    ExpectNear(ComplexDiv(Rect(c.a), Rect(c.b)), c.expected, 1E-18L);
  }
}

TEST_F(ComplexArithmeticTest, ResultsBeyondTheRangeAreOverflowsNotInfinities)
{
  // The results of all six cases are computed while the array is built, before any ClearError, so
  // this loop checks only that they are finite.
  const TComplex huge = Rect(MaxResultValue, MaxResultValue);
  const struct {
    const char* name;
    TComplex result;
  } cases[] = {
      {"add", ComplexAdd(huge, huge)},
      {"sub", ComplexSub(huge, Rect(-MaxResultValue, 0))},
      {"mul", ComplexMul(huge, huge)},  // the real part would be inf - inf
      {"mul polar", ComplexMul(MakeComplex(cfPolar, MaxResultValue, 1), MakeComplex(cfPolar, 2, 1))},
      {"div", ComplexDiv(huge, Rect(1E-10L, 1E-10L))},
      {"div polar", ComplexDiv(MakeComplex(cfPolar, 1E10L, 1), MakeComplex(cfPolar, 1E-4930L, 0))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectFinite(c.result);
  }
  ClearError();
  ExpectExactly(ComplexMul(huge, huge), cfRectangular, MaxResultValue, MaxResultValue);
  ExpectError(ecOverflow);
  ClearError();
  // The magnitude 2*MaxResultValue is clamped to MaxResultValue while the angle sum 1+1 = 2 is
  // kept, and the form stays polar.
  const TComplex polar = ComplexMul(MakeComplex(cfPolar, MaxResultValue, 1), MakeComplex(cfPolar, 2, 1));
  ExpectExactly(polar, cfPolar, MaxResultValue, 2);
  ExpectError(ecOverflow);
}

TEST_F(ComplexArithmeticTest, AnEarlierErrorCodeIsClearedBySuccess)
{
  ErrorCode = ecSingularity;
  // (4+2i)/(2+i) is exactly 2, computed with ecSingularity already set.
  ExpectNear(ComplexDiv(Rect(4, 2), Rect(2, 1)), {2, 0}, 1E-18L);
}

}  // namespace complex_arithmetic_test
}  // namespace engine::test
