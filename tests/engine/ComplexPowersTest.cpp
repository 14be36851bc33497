/*
 * Checks the complex logarithm, exponential, general power, integer power and square root against
 * std::complex<long double> references in both forms. It also checks the substitute values and
 * codes at zero and out of range, exact results that must keep their zeros, the branch chosen
 * beside the negative real axis, and how error codes pass between steps. The Samples array, kept
 * off the negative real axis, feeds the reference loops. Before each checked call the global
 * ErrorCode is cleared, since ExpectNear requires it to be zero.
 */
#include "engine/builtins/ComplexPowers.h"

#include "engine/state/EngineState.h"
#include "engine/state/MathError.h"
#include "ComplexFixture.h"

namespace engine::test {
namespace complex_powers_test {

using ComplexPowersTest = ComplexLibraryTest;

// Off the negative real axis, where the reference and this library agree on the branch.
const StdComplex Samples[] = {
    {1, 2},     {-3, 4},   {0.5L, -0.25L}, {-2, -1E-3L}, {1E-5L, 1E5L}, {7, 0},
    {1E-300L, 3E-300L},    {-1E200L, 1},   {0, -2},      {0.999L, 0.001L},
};

// Each sample is run as given and as PolarOfStd of it. Logarithm results must be rectangular.
TEST_F(ComplexPowersTest, LnAndExpMatchTheReferenceInBothForms)
{
  for (const auto& c : Samples) {
    for (const TComplex& z : {Rect(c), PolarOfStd(c)}) {
      SCOPED_TRACE(Describe(z));
      ClearError();
      const TComplex ln = ComplexLn(z);
      EXPECT_EQ(ln.Form, cfRectangular);
      ExpectNear(ln, std::log(c), 1E-18L, 1);  // ln |z| near 0 inherits the modulus' rounding
      // Samples of modulus 1000 or more, such as (1E-5, 1E5) and (-1E200, 1), are left out of the
      // exp check.
      if (std::abs(c) < 1000) {
        ClearError();
        const TComplex e = ComplexExp(z);
        EXPECT_EQ(e.Form, cfRectangular);
        ExpectNear(e, std::exp(c), 1E-16L);
      }
    }
  }
}

TEST_F(ComplexPowersTest, LnEdgeCases)
{
  // The imaginary part's zero sign does not pick the branch. Both +0 and -0 give +pi.
  ExpectNear(ComplexLn(Rect(-1, 0)), {0, Pi}, 1E-19L);
  ExpectNear(ComplexLn(Rect(-1, -0.0L)), {0, Pi}, 1E-19L);
  ExpectExactly(ComplexLn(ComplexOne), cfRectangular, 0, 0);
  // polar(-1/2, 0) is -1/2, so ln = -ln 2 + i pi.
  ExpectNear(ComplexLn(MakeComplex(cfPolar, -Extended(1) / 2, 0)), {-std::log(2.0L), Pi}, 1E-19L);

  // Zero in both forms gives the substitute (-MaxResultValue, 0) with ecSingularity. The polar
  // angle of 1 is ignored.
  for (const TComplex& zero : {ComplexZero, MakeComplex(cfPolar, 0, 1)}) {
    ClearError();
    ExpectExactly(ComplexLn(zero), cfRectangular, -MaxResultValue, 0);
    ExpectError(ecSingularity);
  }
}

TEST_F(ComplexPowersTest, ExpBeyondTheRangeRecordsOverflowOrUnderflow)
{
  const TComplex big = ComplexExp(Rect(11357, Pi));
  ExpectFinite(big);
  // exp(11357 + i pi) is beyond the range. The clamped real part takes the sign of cos pi = -1.
  EXPECT_EQ(big.X, -MaxResultValue);
  ExpectError(ecOverflow);

  ClearError();
  // At the other end the result is exactly zero, and ecUnderflow is recorded rather than an
  // overflow.
  ExpectExactly(ComplexExp(Rect(-11357, 1)), cfRectangular, 0, 0);
  ExpectError(ecUnderflow);
}

TEST_F(ComplexPowersTest, PowerMatchesTheReferenceInBothForms)
{
  const StdComplex exponents[] = {{2, 0}, {0.5L, 0}, {-1, 0}, {0, 1}, {1.5L, -2}, {-0.25L, 0.75L}};
  for (const auto& a : Samples) {
    // This drops (1E-300, 3E-300) and (-1E200, 1). The 8 remaining samples × 6 exponents × 4 form
    // pairs give 192 calls.
    if (std::abs(a) > 1E100 || std::abs(a) < 1E-100)
      continue;
    for (const auto& b : exponents) {
      const StdComplex expected = std::pow(a, b);
      for (const TComplex& za : {Rect(a), PolarOfStd(a)}) {
        for (const TComplex& zb : {Rect(b), PolarOfStd(b)}) {
          SCOPED_TRACE(Describe(za) + " ^ " + Describe(zb));
          ClearError();
          const TComplex p = ComplexPower(za, zb);
          // ComplexPower always returns a rectangular result, whatever the operand forms.
          EXPECT_EQ(p.Form, cfRectangular);
          ExpectNear(p, expected, 1E-16L);
        }
      }
    }
  }
  // (1 + 2i)^2 = 1 + 4i - 4 = -3 + 4i.
  ExpectNear(ComplexPower(Rect(1, 2), Rect(2, 0)), {-3, 4}, 1E-18L);
}

TEST_F(ComplexPowersTest, ZeroBase)
{
  struct Case {
    TComplex exponent;
    TComplex expected;
    int code;
  };
  // For a zero base: an exponent of zero gives 1; a positive real part gives 0; a negative real
  // part gives ComplexInfinity with ecSingularity; a purely imaginary exponent gives 0 with
  // ecArgumentError. polar(2, Pi) is -2, so it counts as negative.
  const Case cases[] = {
      {ComplexZero, ComplexOne, 0},
      {MakeComplex(cfPolar, 0, 2), ComplexOne, 0},
      {Rect(2, 0), ComplexZero, 0},
      {Rect(0.5L, -7), ComplexZero, 0},
      {Rect(-1, 0), ComplexInfinity, ecSingularity},  // 1/0, not 0
      {Rect(-1, 5), ComplexInfinity, ecSingularity},
      {MakeComplex(cfPolar, 2, Pi), ComplexInfinity, ecSingularity},
      {Rect(0, 3), ComplexZero, ecArgumentError},  // |0^(3i)| has no limit
  };
  for (const auto& c : cases) {
    // Each case is run with a rectangular zero and a polar zero, and must give the same exact
    // record and code.
    for (const TComplex& zero : {ComplexZero, MakeComplex(cfPolar, 0, 0)}) {
      SCOPED_TRACE(Describe(zero) + " ^ " + Describe(c.exponent));
      ClearError();
      const TComplex p = ComplexPower(zero, c.exponent);
      ExpectExactly(p, c.expected.Form, c.expected.X, c.expected.Y);
      EXPECT_EQ(ErrorCode, c.code);
    }
  }
}

TEST_F(ComplexPowersTest, PowerBeyondTheRangeIsAnOverflow)
{
  // The exact square is about 1E6000, beyond the range.
  const TComplex p = ComplexPower(Rect(1E3000L, 1), Rect(2, 0));
  ExpectFinite(p);
  ExpectError(ecOverflow);
}

TEST_F(ComplexPowersTest, IntPowerMatchesTheReferenceInBothForms)
{
  const int exponents[] = {-3, -1, 0, 1, 2, 3, 5, 20};
  for (const auto& c : Samples) {
    if (std::abs(c) > 1E100 || std::abs(c) < 1E-100)
      continue;
    for (const int n : exponents) {
      for (const TComplex& z : {Rect(c), PolarOfStd(c)}) {
        SCOPED_TRACE(Describe(z) + " ^ " + std::to_string(n));
        ClearError();
        const TComplex p = ComplexIntPower(z, n);
        // Unlike ComplexPower, the integer power keeps the form of its base. Its tolerance grows
        // with |n|: for n = 20 it is 2.1E-16.
        EXPECT_EQ(p.Form, z.Form);
        ExpectNear(p, std::pow(c, n), 1E-17L * (std::abs(n) + 1));
      }
    }
  }
  ExpectNear(ComplexIntPower(Rect(8, 0), 3), {512, 0}, 1E-18L);
}

TEST_F(ComplexPowersTest, IntPowerOfZeroAndOverflow)
{
  // 0^0 = 1, 0^3 = 0 with no error, and 0^-1 gives the singular substitute.
  ExpectExactly(ComplexIntPower(ComplexZero, 0), cfRectangular, 1, 0);
  ExpectExactly(ComplexIntPower(ComplexZero, 3), cfRectangular, 0, 0);
  ExpectNoError();
  ExpectExactly(ComplexIntPower(ComplexZero, -1), cfRectangular, MaxResultValue, MaxResultValue);
  ExpectError(ecSingularity);

  ClearError();
  // (1E3000 (1 + i))^2 has modulus 2E6000, beyond the range, so ecOverflow is recorded.
  const TComplex p = ComplexIntPower(Rect(1E3000L, 1E3000L), 2);
  ExpectFinite(p);
  EXPECT_EQ(p.X, MaxResultValue);
  ExpectError(ecOverflow);
}

TEST_F(ComplexPowersTest, SqrtIsThePrincipalRootInTheFormOfItsArgument)
{
  // The root of polar(4, Pi) is polar(2, Pi / 2): the modulus is rooted and the angle halved,
  // exactly.
  const TComplex polarRoot = ComplexSqrt(MakeComplex(cfPolar, 4, Pi));
  EXPECT_EQ(polarRoot.Form, cfPolar);
  EXPECT_EQ(polarRoot.X, 2);
  EXPECT_EQ(polarRoot.Y, Pi / 2);
  ExpectExactly(ComplexSqrt(ComplexZero), cfRectangular, 0, 0);
  // An imaginary part of -0.0 still gives the root +2i, not -2i.
  ExpectNear(ComplexSqrt(Rect(-4, -0.0L)), {0, 2}, 1E-18L);

  for (const auto& c : Samples) {
    for (const TComplex& z : {Rect(c), PolarOfStd(c)}) {
      SCOPED_TRACE(Describe(z));
      ClearError();
      ExpectNear(ComplexSqrt(z), std::sqrt(c), 1E-18L);
    }
  }
}

// Exact results stay exact: no rounded pi/2 or pi turns into a part of about 5E-20.
TEST_F(ComplexPowersTest, ExactRootsAndIntegerPowersKeepTheirZeros)
{
  ExpectExactly(ComplexSqrt(Rect(-4, 0)), cfRectangular, 0, 2);
  ExpectExactly(ComplexSqrt(Rect(-4, -0.0L)), cfRectangular, 0, 2);
  // (1 + i)^2 = 2i and (2 - 2i)^2 = -8i, so both roots must be exact.
  ExpectExactly(ComplexSqrt(Rect(0, 2)), cfRectangular, 1, 1);
  ExpectExactly(ComplexSqrt(Rect(0, -8)), cfRectangular, 2, -2);
  ExpectExactly(ComplexIntPower(Rect(0, 1), 2), cfRectangular, -1, 0);
  ExpectExactly(ComplexIntPower(Rect(0, 1), 3), cfRectangular, 0, -1);
  // (1 + i)^4 = (2i)^2 = -4, and (2i)^-2 = 1 / -4 = -0.25.
  ExpectExactly(ComplexIntPower(Rect(1, 1), 4), cfRectangular, -4, 0);
  ExpectExactly(ComplexIntPower(Rect(0, 2), -2), cfRectangular, -0.25L, 0);
  ExpectNoError();
}

// Just below the negative real axis the angle of the base is just above -pi; one rounded Extended
// pi lies across the branch cut. Reference values to 20 digits; each part to its own digits.
TEST_F(ComplexPowersTest, PowersBesideTheBranchCutKeepTheirBranch)
{
  struct Case {
    TComplex base, exponent;
    std::complex<long double> expected;
    Extended tolerance;
  };
  const Case cases[] = {
      {Rect(-1, -1E-20L), Rect(0.5L, 0), {5.0E-21L, -1}, 1E-18L},
      {Rect(-1, 1E-20L), Rect(0.5L, 0), {5.0E-21L, 1}, 1E-18L},
      {Rect(-4, -1E-30L), Rect(1.5L, 0.5L), {-24.589670136155938582L, 29.603250684560200885L}, 1E-18L},
      {Rect(-1, 0), Rect(0.5L, 0), {0, 1}, 1E-18L},
      {Rect(-8, 0), Rect(1.0L / 3, 0), {1, 1.7320508075688772935L}, 1E-18L},
  };
  // A base just below the axis, such as -1 - 1E-20 i, must give the lower root about 5E-21 - i.
  // (-8)^(1/3) must give the principal 1 + i sqrt 3, not -2.
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.base) + " ^ " + Describe(c.exponent));
    ClearError();
    const TComplex p = ComplexPower(c.base, c.exponent);
    ExpectNoError();
    // The real tolerance has a floor of 1E-30 × 1E-18 = 1E-48 absolute, so an expected real part
    // of 0 is allowed only this tiny error.
    EXPECT_LE(std::fabs(ComplexRe(p) - c.expected.real()), c.tolerance * std::max<Extended>(std::fabs(c.expected.real()), 1E-30L));
    EXPECT_LE(std::fabs(ComplexIm(p) - c.expected.imag()), c.tolerance * std::fabs(c.expected.imag()));
  }
}

TEST_F(ComplexPowersTest, TheFirstErrorOfAStepSurvivesLaterSteps)
{
  // The logarithm of the base succeeds, the exponential overflows: the power reports it.
  ComplexPower(Rect(10, 0), Rect(1E6L, 0));
  ExpectError(ecOverflow);
  // A stale code from an earlier call does not leak into a successful one.
  ErrorCode = ecSingularity;
  // ExpectNear requires ErrorCode 0 afterwards. So ComplexPower must leave no stale ecSingularity
  // behind, unlike the conversions, which keep an earlier code.
  ExpectNear(ComplexPower(Rect(0, 1), Rect(2, 0)), {-1, 0}, 1E-18L);
}

}  // namespace complex_powers_test
}  // namespace engine::test
