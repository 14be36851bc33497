// B(a, b) = gamma(a) gamma(b) / gamma(a+b). Where an argument is large, the logarithms of the
// gammas are far larger than their difference: the difference is taken in Stirling's form instead,
// where the large terms are taken apart exactly (ln(b/c) as ln(1 + a/b)).
#include "engine/transcendental/GammaFunctions.h"

#include "engine/number/AngleReduction.h"
#include "engine/state/ElementaryFunctions.h"
#include "engine/state/EngineState.h"
#include "engine/number/MathConstants.h"
#include "engine/state/MathError.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// From here on the correction series of Stirling's formula is exact to rounding.
constexpr Extended StirlingFrom = 20;

// ln gamma(x) - ((x - 1/2) ln x - x + ln sqrt(2 pi)) for x >= StirlingFrom.
Extended StirlingSeriesCorrection(Extended x)
{
  const Extended z = 1 / (x * x);
  const Extended series =
      (((((((-3617.0L / 122400 * z + 1.0L / 156) * z - 691.0L / 360360) * z + 1.0L / 1188) * z - 1.0L / 1680) * z +
         1.0L / 1260) * z - 1.0L / 360) * z + 1.0L / 12);
  return series / x;
}

bool IsPole(Extended x)
{
  return x <= 0 && std::trunc(x) == x;
}

// ln B(a, b) for StirlingFrom <= a <= b: every term but the constant is negative, so none cancels.
Extended LnBetaBothLarge(Extended a, Extended b)
{
  const Extended c = a + b;
  return LnSqrt2Pi - (a - 0.5L) * std::log1p(b / a) - (b - 0.5L) * std::log1p(a / b) - 0.5L * std::log(c) +
         StirlingSeriesCorrection(a) + StirlingSeriesCorrection(b) - StirlingSeriesCorrection(c);
}

// ln (gamma(b) / gamma(a + b)) for b and a + b at least StirlingFrom.
Extended LnGammaRatio(Extended a, Extended b)
{
  const Extended c = a + b;
  return -(b - 0.5L) * std::log1p(a / b) - a * std::log(c) + a + StirlingSeriesCorrection(b) - StirlingSeriesCorrection(c);
}

// a + b as whole + delta, whole an integer and |delta| <= 1/2: delta carries the distance to whole
// that the rounded sum would lose near a pole of gamma.
struct SplitSum {
  Extended whole;
  Extended delta;
};

SplitSum SplitOfSum(Extended a, Extended b)
{
  const Extended wholeA = std::nearbyint(a);
  const Extended wholeB = std::nearbyint(b);
  SplitSum sum{wholeA + wholeB, (a - wholeA) + (b - wholeB)};  // the parts of a and b are exact
  if (std::fabs(sum.delta) > 0.5L) {
    const Extended step = sum.delta > 0 ? 1 : -1;
    sum.whole += step;
    sum.delta -= step;
  }
  return sum;
}

bool IsPole(const SplitSum& c)
{
  return c.whole <= 0 && c.delta == 0;
}

// ln |gamma(c)| and its sign for c = whole + delta with whole <= 0, by reflection on the exact
// distance to the pole: |gamma(c)| = pi / (|sin(pi delta)| gamma(1 - c)).
Extended LnGammaNearPole(const SplitSum& c, Extended& sign)
{
  if (IsPole(c))
    return MathError(ecSingularity);
  const bool odd = std::fmod(c.whole, 2) != 0;
  sign = (c.delta > 0) != odd ? 1 : -1;
  const Extended lnReflected = LnGammaAbs((1 - c.whole) - c.delta);
  if (ErrorCode != 0)
    return lnReflected;
  return LnPi - std::log(std::fabs(SinPi(c.delta))) - lnReflected;
}

}  // namespace

Extended BetaFunction(Extended a, Extended b)
{
  ErrorCode = 0;
  if (std::isnan(a) || std::isnan(b))
    return MathError(ecArgumentError);
  const SplitSum sum = SplitOfSum(a, b);
  // 1/gamma(a+b) vanishes at a pole of gamma(a+b) while gamma(a) and gamma(b) stay finite.
  if (IsPole(sum) && !IsPole(a) && !IsPole(b))
    return 0;
  if (a > b)
    std::swap(a, b);
  if (b >= StirlingFrom && a + b >= StirlingFrom && !IsPole(a)) {
    if (a >= StirlingFrom)
      return GuardedExp(LnBetaBothLarge(a, b));
    const Extended lnGammaA = LnGammaAbs(a);
    if (ErrorCode != 0)
      return SgnGamma(a) * MaxResultValue;
    return SgnGamma(a) * GuardedExp(lnGammaA + LnGammaRatio(a, b));
  }
  Extended signOfSum = 1;
  const Extended lnGammaSum = sum.whole <= 0 ? LnGammaNearPole(sum, signOfSum) : LnGammaAbs(a + b);
  if (sum.whole > 0)
    signOfSum = SgnGamma(a + b);
  if (ErrorCode != 0)
    return 0;
  const Extended sign = SgnGamma(a) * SgnGamma(b) * signOfSum;
  // Each failure returns at once, so that a later call does not clear the recorded code.
  const Extended lnGammaB = LnGammaAbs(b);
  if (ErrorCode != 0)
    return sign * MaxResultValue;
  const Extended lnGammaA = LnGammaAbs(a);
  if (ErrorCode != 0)
    return sign * MaxResultValue;
  return sign * GuardedExp(lnGammaA + lnGammaB - lnGammaSum);
}

}  // namespace engine
