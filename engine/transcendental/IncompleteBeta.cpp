#include "engine/transcendental/IncompleteBeta.h"

#include "engine/number/DoubleExtended.h"
#include "engine/state/ElementaryFunctions.h"
#include "engine/state/EngineState.h"
#include "engine/state/FiniteResult.h"
#include "engine/transcendental/GammaFunctions.h"
#include "engine/transcendental/IncompleteBetaLarge.h"
#include "engine/number/MathConstants.h"
#include "engine/state/MathError.h"
#include "engine/transcendental/StirlingParts.h"

#include <cmath>

namespace engine {

namespace {

Extended AtLeastTiny(Extended v)
{
  return std::fabs(v) < Tiny ? Tiny : v;
}

// Both parameters from here on take the prefactor from Stirling's series: the gamma logarithms, of
// about a ln a, would each round away more than the 12 digits.
constexpr Extended LargeParameter = 100;
constexpr Extended NearBulk = 0.5L;

// ln(p (a+b) / a) = ln(1 + u) for the part p (x or y) that goes with the parameter a: from u, or where
// 1 + u is small (and so is p) from the product, which keeps the digits that 1 + u would lose.
Extended LnScaledPart(Extended p, Extended a, Extended sum, Extended u)
{
  return u >= -0.5L ? std::log1p(u) : std::log(p * (sum / a));
}

// With d = x (a+b) - a, u = d/a and v = -d/b: a ln(1 + u) + b ln(1 + v) + ln sqrt(ab / (2 pi (a+b)))
// plus the Stirling corrections, near the bulk as a (ln(1 + u) - u) + b (ln(1 + v) - v), whose
// linear parts cancel; false for small parameters.
bool LargeParameterPrefactorLn(Extended a, Extended b, Extended x, Extended y, Extended& value)
{
  if (!(a >= LargeParameter && b >= LargeParameter))
    return false;
  const Extended d = x * b - y * a;
  const Extended u = d / a;
  const Extended v = -d / b;
  const Extended s = a + b;
  const Extended powers = std::fabs(u) <= NearBulk && std::fabs(v) <= NearBulk
                              ? a * LnOnePlusMinus(u) + b * LnOnePlusMinus(v)
                              : a * LnScaledPart(x, a, s, u) + b * LnScaledPart(y, b, s, v);
  value = powers + 0.5L * std::log(a / s * b / (2 * Pi)) + StirlingCorrection(s) - StirlingCorrection(a) -
          StirlingCorrection(b);
  return true;
}

// ln gamma(large + small) - ln gamma(large) for large >= LargeParameter, from Stirling's series:
// (large - 1/2) ln(1 + small/large) + small (ln(large + small) - 1) plus the corrections.
Extended LnGammaRatioLargeSmall(Extended large, Extended small)
{
  const Extended s = large + small;
  return (large - 0.5L) * std::log1p(small / large) + small * (std::log(s) - 1) + StirlingCorrection(s) -
         StirlingCorrection(large);
}

// ln of x^a y^b / B(a, b), 0 < x < 1, y = 1 - x; records the errors of the gamma logarithms.
Extended BetaPrefactorLn(Extended a, Extended b, Extended x, Extended y)
{
  if (Extended large = 0; LargeParameterPrefactorLn(a, b, x, y, large))
    return large;
  // log1p keeps the digits of the logarithm of the part near 1 from the other.
  const Extended lnX = x < 0.5L ? std::log(x) : std::log1p(-y);
  const Extended lnY = x < 0.5L ? std::log1p(-x) : std::log(y);
  const Extended powers = a * lnX + b * lnY;
  if (a >= LargeParameter && b < LargeParameter) {
    const Extended lnGammaB = LnGammaAbs(b);
    return ErrorCode != 0 ? lnGammaB : LnGammaRatioLargeSmall(a, b) - lnGammaB + powers;
  }
  if (b >= LargeParameter && a < LargeParameter) {
    const Extended lnGammaA = LnGammaAbs(a);
    return ErrorCode != 0 ? lnGammaA : LnGammaRatioLargeSmall(b, a) - lnGammaA + powers;
  }
  const Extended lnGammaSum = LnGammaAbs(a + b);
  if (ErrorCode != 0)
    return lnGammaSum;
  const Extended lnGammaA = LnGammaAbs(a);
  if (ErrorCode != 0)
    return lnGammaA;
  const Extended lnGammaB = LnGammaAbs(b);
  if (ErrorCode != 0)
    return lnGammaB;
  return lnGammaSum - lnGammaA - lnGammaB + powers;
}

// Where the fraction's first denominator 1 - (a+b) x / (a+1) is below this, its partial numerators
// near -1 make the denominators cancel step after step, and a rounding of x or of a step comes back
// magnified about as many times as the denominator is small.
constexpr Extended CancellingDenominator = 1.0L / 16;

// The continued fraction from y = 1 - x for x near 1, in DoubleExtended arithmetic, where the
// cancellation would cost digits (pstud(1E7,1.96) lost three); false elsewhere, or when it does not
// converge or leaves the range, where the plain fraction decides.
bool IBetaFractionNearOne(Extended a, Extended b, Extended y, Extended& value)
{
  const DoubleExtended one = Exactly(1);
  const DoubleExtended qab = DoubleExtended::Normalized(a, b);
  const DoubleExtended qap = DoubleExtended::Normalized(a, 1);
  // 1 - qab x / qap = (1 - b + qab y) / qap, without the cancellation.
  const DoubleExtended first = (DoubleExtended::Normalized(1, -b) + qab * Exactly(y)) / qap;
  if (!(std::fabs(first.Value()) < CancellingDenominator))
    return false;
  const DoubleExtended x = DoubleExtended::Normalized(1, -y);
  const DoubleExtended aExact = Exactly(a);
  const DoubleExtended qam = DoubleExtended::Normalized(a, -1);
  DoubleExtended c = one;
  DoubleExtended d = one / first;
  DoubleExtended h = d;
  for (int m = 1; m <= MaxIterations; ++m) {
    const DoubleExtended mm = Exactly(m);
    const DoubleExtended m2 = Exactly(2 * m);
    DoubleExtended aa = mm * DoubleExtended::Normalized(b, -m) * x / ((qam + m2) * (aExact + m2));
    d = one / (one + aa * d);
    c = one + aa / c;
    h = h * d * c;
    aa = -((aExact + mm) * (qab + mm) * x) / ((aExact + m2) * (qap + m2));
    d = one / (one + aa * d);
    c = one + aa / c;
    const DoubleExtended del = d * c;
    h = h * del;
    if (!std::isfinite(h.hi) || !std::isfinite(h.lo))
      return false;
    if (std::fabs((del + -one).Value()) < Eps / 16) {
      value = h.Value();
      return true;
    }
  }
  return false;
}

// The continued fraction at x, y = 1 - x: near x = 1 from y.
Extended FractionFor(Extended a, Extended b, Extended x, Extended y)
{
  if (Extended fraction = 0; x > 0.5L && IBetaFractionNearOne(a, b, y, fraction))
    return fraction;
  return IBetaFraction(a, b, x);
}

}  // namespace

Extended IBetaFraction(Extended a, Extended b, Extended x)
{
  const Extended qab = a + b;
  const Extended qap = a + 1;
  const Extended qam = a - 1;
  Extended c = 1;
  Extended d = 1 / AtLeastTiny(1 - qab * x / qap);
  Extended h = d;
  for (int m = 1; m <= MaxIterations; ++m) {
    const Extended m2 = 2 * m;
    Extended aa = m * (b - m) * x / ((qam + m2) * (a + m2));
    d = 1 / AtLeastTiny(1 + aa * d);
    c = AtLeastTiny(1 + aa / c);
    h *= d * c;
    aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
    d = 1 / AtLeastTiny(1 + aa * d);
    c = AtLeastTiny(1 + aa / c);
    const Extended del = d * c;
    h *= del;
    if (std::fabs(del - 1) < Eps || !std::isfinite(h))
      return FiniteResult(h);  // outside the fraction's domain h may run away to NaN
  }
  return MathError(ecArgumentError);
}

Extended IBeta(Extended a, Extended b, Extended x)
{
  return IBetaParts(a, b, x, 1 - x);
}

Extended IBetaParts(Extended a, Extended b, Extended x, Extended y, Extended xLow)
{
  ErrorCode = 0;
  if (!(a > 0 && b > 0 && x >= 0 && x <= 1 && y >= 0 && y <= 1))  // NaN fails too
    return MathError(ecArgumentError);
  // y, not x, tells a ratio just below 1 from 1: x rounds to 1 long before y reaches 0.
  if (x == 0)
    return 0;
  if (y == 0)
    return 1;
  if (Extended bulk = 0; IBetaNearBulk(a, b, x, y, xLow, bulk))
    return bulk;
  const Extended lnPrefactor = BetaPrefactorLn(a, b, x, y);
  if (ErrorCode != 0)
    return lnPrefactor;
  const bool direct = x < (a + 1) / (a + b + 2);
  // A prefactor below the Extended range is error 28 when the tail is the result; its complement is 1.
  if (lnPrefactor < ExpUnderflowLimit)
    return direct ? MathError(ecUnderflow) : 1;
  const Extended bt = GuardedExp(lnPrefactor);
  if (ErrorCode != 0)
    return bt;
  const Extended fraction = direct ? FractionFor(a, b, x, y) : FractionFor(b, a, y, x);
  if (ErrorCode != 0)
    return fraction;
  return FiniteResult(direct ? bt * fraction / a : 1 - bt * fraction / b);
}

}  // namespace engine
