/*
 * Implements the one-, two- and three-argument routines behind the built-in function names. Each
 * routine checks its domain first and reports a violation through FunctionError or MathError with
 * an error code. Otherwise it hands the work to the elementary, gamma, distribution and integral
 * helpers. Routines that depend on angles read AngleMode and treat 1 as degrees. Integer arguments
 * are rounded to nearest and refused when they do not fit the integer type they are converted to,
 * and random values come from the shared RandomGenerator.
 */
#include "engine/builtins/BuiltinRoutines.h"

#include "engine/number/AccurateElementary.h"
#include "engine/builtins/BuiltinFunctions.h"
#include "engine/builtins/Constructs.h"
#include "engine/transcendental/Distributions.h"
#include "engine/state/ElementaryFunctions.h"
#include "engine/state/EngineState.h"
#include "engine/transcendental/FactorialGamma.h"
#include "engine/state/FiniteResult.h"
#include "engine/state/LibraryRounding.h"
#include "engine/transcendental/GammaFunctions.h"
#include "engine/transcendental/IntegralFunctions.h"
#include "engine/number/MathConstants.h"
#include "engine/state/MathError.h"
#include "engine/state/RandomSource.h"
#include "engine/number/RoundedExp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace engine {

Extended Random()
{
  // Gives a double in [0, 1) from the shared generator; each call advances it.
  return std::uniform_real_distribution<double>(0.0, 1.0)(RandomGenerator());
}

Extended Gauss(Extended mean, Extended sd)
{
  Extended u1 = 0;
  Extended s = 0;
  do {
    u1 = 2 * Random() - 1;
    const Extended u2 = 2 * Random() - 1;
    s = u1 * u1 + u2 * u2;
  } while (s >= 1 || s == 0);
  // Only one of the pair of normal deviates is used; the one that would come from u2 is dropped.
  return mean + sd * u1 * std::sqrt(-2 * std::log(s) / s);
}

Extended ExtremumAbscissa()
{
  return ExtremumX;
}

// Sine and cosine of x in the angle mode, each computing only its own and rounded once; degrees
// are reduced exactly.
Extended Sine(const Extended& x)
{
  // Infinity and NaN are argument errors; AngleMode 1 selects degrees.
  return std::isfinite(x) ? SinOf(x, AngleMode == 1) : MathError(ecArgumentError);
}

Extended Cosine(const Extended& x)
{
  return std::isfinite(x) ? CosOf(x, AngleMode == 1) : MathError(ecArgumentError);
}

namespace {

// tan, cot, sec and csc in the angle mode; a zero denominator is a division by zero.
Extended Ratio(TrigRatio ratio, Extended x)
{
  Extended value = 0;
  // TrigRatioOf returns false when the ratio's denominator is zero.
  if (!TrigRatioOf(ratio, x, AngleMode == 1, value))
    return FunctionError(ecDivisionByZero);
  return value;
}

// Round half to even, to an integer of at most 64 bits; false beyond.
bool RoundToInt64(Extended x, std::int64_t& n)
{
  const Extended r = std::nearbyint(x);
  // The range is [-2^63, 2^63); the test is written negated so that NaN, which fails every
  // comparison, is refused too.
  if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L))
    return false;
  n = static_cast<std::int64_t>(r);
  return true;
}

bool RoundToInt32(Extended x, std::int32_t& n)
{
  std::int64_t wide = 0;
  // Going through the 64-bit range first means that a value such as 3e9 fails the 32-bit bounds
  // rather than the cast.
  if (!RoundToInt64(x, wide) || wide < std::numeric_limits<std::int32_t>::min() ||
      wide > std::numeric_limits<std::int32_t>::max())
    return false;
  n = static_cast<std::int32_t>(wide);
  return true;
}

// gcd or lcm of the rounded magnitudes; error 11 at 2^64 and beyond.
Extended GcdOrLcm(bool lcm, Extended x, Extended y)
{
  // Magnitudes are rounded first: gcd(-12.4, 18) is gcd(12, 18) = 6.
  const Extended a = std::nearbyint(std::fabs(x));
  const Extended b = std::nearbyint(std::fabs(y));
  constexpr Extended Limit = 18446744073709551616.0L;  // 2^64
  // The negated test also refuses NaN.
  if (!(a < Limit && b < Limit))
    return FunctionError(ecOverflow);
  const auto ua = static_cast<std::uint64_t>(a);
  const auto ub = static_cast<std::uint64_t>(b);
  // gcd(0, 0) is 0 from GcdOf; lcm(0, 0) has no value and is a division by zero, while lcm(0, b)
  // is 0.
  if (!lcm)
    return static_cast<Extended>(GcdOf(ua, ub));
  if (ua == 0 && ub == 0)
    return FunctionError(ecDivisionByZero);
  return LcmOf(ua, ub);
}

}  // namespace

Extended Tangent(const Extended& x) { return Ratio(TrigRatio::Tan, x); }
Extended Cotangent(const Extended& x) { return Ratio(TrigRatio::Cot, x); }
Extended Secant(const Extended& x) { return Ratio(TrigRatio::Sec, x); }
Extended Cosecant(const Extended& x) { return Ratio(TrigRatio::Csc, x); }
Extended ArcTangent(const Extended& x)
{
  // Radians go through LibraryResult with the argument; degrees use their own routine.
  return AngleMode == 1 ? ArcTanDegrees(x) : LibraryResult(std::atan(x), x);
}
Extended ArcTangent2(const Extended& y, const Extended& x)
{
  return AngleMode == 1 ? ArcTan2Degrees(y, x) : LibraryResult(std::atan2(y, x), y, x);
}
Extended HyperbolicSine(const Extended& x) { return Sinh(x); }
Extended HyperbolicCosine(const Extended& x) { return Cosh(x); }
Extended HyperbolicTangent(const Extended& x) { return Tanh(x); }

// e^x rounded once, down to the smallest subnormal; below that 0 without an error; NaN and overflow
// are GuardedExp's errors.
Extended Exponential(const Extended& x)
{
  // Below ExpZeroLimit the result would be under the smallest subnormal, so 0 is returned without
  // an error.
  if (x < ExpZeroLimit)
    return 0;
  // The negated test also sends NaN to GuardedExp.
  if (!(x <= ExpOverflowLimit))
    return GuardedExp(x);
  ErrorCode = 0;
  // RoundedExp inline and FiniteResult called only for a value it changes: no value passes
  // through memory on the way.
  const Extended result = RoundedExp(x);
  return std::isfinite(result) ? result : FiniteResult(result);
}

Extended Magnitude(const Extended& x) { return std::fabs(x); }

Extended SquareRoot(const Extended& x)
{
  if (x < 0)
    return FunctionError(ecArgumentNegative);
  return std::sqrt(x);
}

Extended NaturalLogarithm(const Extended& x)
{
  // Zero counts as a negative argument, here and in CommonLogarithm.
  if (x <= 0)
    return FunctionError(ecArgumentNegative);
  return GuardedLn(x);
}

Extended CommonLogarithm(const Extended& x)
{
  if (x <= 0)
    return FunctionError(ecArgumentNegative);
  return Log10(x);
}

Extended CheckedLog2(const Extended& x)
{
  if (x < 0)
    return FunctionError(ecArgumentError);
  return Log2Guarded(x);
}

Extended CheckedLogBase(const Extended& base, const Extended& x)
{
  if (base <= 0 || x <= 0)
    return FunctionError(ecArgumentError);
  // Base 1 has ln(base) = 0, so the quotient would divide by zero.
  if (base == 1)
    return FunctionError(ecDivisionByZero);
  return LogBase(base, x);
}

// The arcsine and arccosine at their exact points give exact degrees.
Extended ArcSin(const Extended& x)
{
  if (std::fabs(x) > 1)
    return FunctionError(ecArgumentError);
  // In degrees, asin(±1) returns ±90 exactly instead of a rounded result.
  if (AngleMode == 1 && std::fabs(x) == 1)
    return 90 * x;
  return AngleMode == 1 ? ArcSinDegrees(x) : LibraryResult(std::asin(x), x);
}

Extended ArcCos(const Extended& x)
{
  if (std::fabs(x) > 1)
    return FunctionError(ecArgumentError);
  // Degrees give exactly 90 at 0 and 180 at -1; other values, 1 included, go to ArcCosDegrees.
  if (AngleMode == 1 && (x == 0 || x == -1))
    return x == 0 ? 90 : 180;
  return AngleMode == 1 ? ArcCosDegrees(x) : ArcCosRadians(x);
}

Extended CheckedArcCosh(const Extended& x)
{
  if (x < 1)
    return FunctionError(ecArgumentError);
  return ArcCosh(x);
}

Extended CheckedArcTanh(const Extended& x)
{
  // Squaring tests |x| >= 1 in one comparison.
  if (x * x >= 1)
    return FunctionError(ecArgumentError);
  return ArcTanh(x);
}

Extended CheckedCsch(const Extended& x)
{
  if (x == 0)
    return FunctionError(ecDivisionByZero);
  return Csch(x);
}

Extended CheckedCosineIntegral(const Extended& x)
{
  if (x == 0)
    return FunctionError(ecArgumentOutOfRange);
  return CosineIntegral(x);
}

Extended CheckedFactorial(const Extended& x)
{
  // Negative or fractional values are refused; NaN fails trunc(x) == x and is refused too.
  if (x < 0 || std::trunc(x) != x)
    return FunctionError(ecArgumentError);
  return Factorial(x);
}

Extended CheckedSignOfGamma(const Extended& x)
{
  // gamma has no sign at its poles.
  if (x <= 0 && std::trunc(x) == x)
    return FunctionError(ecSingularity);
  return SgnGamma(x);
}

Extended Round(const Extended& x) { return x == 0.5L ? 1 : std::nearbyint(x); }
// The sign is kept: -2.75 gives -0.75.
Extended FractionalPart(const Extended& x) { return x - std::trunc(x); }
Extended IntegerPart(const Extended& x) { return std::trunc(x); }
Extended Square(const Extended& x) { return x * x; }
Extended Ceiling(const Extended& x) { return std::ceil(x); }
Extended Floor(const Extended& x) { return std::floor(x); }
Extended Sign(const Extended& x) { return Sgn(x); }

Extended Mantissa(const Extended& x)
{
  int exponent = 0;
  // frexp gives a mantissa with magnitude in [0.5, 1): 8 = 0.5 · 2^4, so Mantissa(8) is 0.5 and
  // ExponentPart(8) is 4.
  return std::frexp(x, &exponent);
}

Extended ExponentPart(const Extended& x)
{
  int exponent = 0;
  std::frexp(x, &exponent);
  return exponent;
}

Extended BinomialOf(const Extended& n, const Extended& k)
{
  std::int64_t whole = 0;
  std::int64_t chosen = 0;
  // Both arguments are rounded, and a value outside 64 bits, or NaN, is an argument error; the
  // result is rounded to a whole number.
  if (!RoundToInt64(n, whole) || !RoundToInt64(k, chosen))
    return FunctionError(ecArgumentError);
  return std::nearbyint(Binomial(whole, chosen));
}

Extended PermutationsOf(const Extended& n, const Extended& k)
{
  std::int64_t whole = 0;
  std::int64_t chosen = 0;
  if (!RoundToInt64(n, whole))
    return FunctionError(ecArgumentError);
  // Unlike n, a k that cannot be rounded gives 0 with no error.
  return RoundToInt64(k, chosen) ? Permutations(whole, chosen) : 0;
}

Extended StudentProbability(const Extended& nu, const Extended& t)
{
  std::int32_t n = 0;
  // Degrees of freedom are rounded to a 32-bit integer; outside that range the result is an
  // argument error, and the same holds in the two functions below.
  if (!RoundToInt32(nu, n))
    return FunctionError(ecArgumentError);
  return PStudent(n, t);
}

Extended KhiSquareProbability(const Extended& nu, const Extended& x)
{
  std::int32_t n = 0;
  if (!RoundToInt32(nu, n))
    return FunctionError(ecArgumentError);
  return PKhi2(n, x);
}

Extended SnedecorProbability(const Extended& nu1, const Extended& nu2, const Extended& f)
{
  std::int32_t n = 0;
  std::int32_t m = 0;
  if (!RoundToInt32(nu1, n) || !RoundToInt32(nu2, m))
    return FunctionError(ecArgumentError);
  return PSnedecor(n, m, f);
}

Extended GreatestCommonDivisor(const Extended& a, const Extended& b) { return GcdOrLcm(false, a, b); }
Extended LeastCommonMultiple(const Extended& a, const Extended& b) { return GcdOrLcm(true, a, b); }

Extended ScaledByPowerOfTwo(const Extended& x, const Extended& p)
{
  std::int64_t whole = 0;
  // An exponent beyond 64 bits is reported as an overflow.
  if (!RoundToInt64(p, whole))
    return FunctionError(ecOverflow);
  // Clamping to ±100000 keeps the cast to int in range.
  return std::ldexp(x, static_cast<int>(std::clamp<std::int64_t>(whole, -100000, 100000)));
}

}  // namespace engine
