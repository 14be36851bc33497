#include "engine/transcendental/Distributions.h"

#include "engine/state/EngineState.h"
#include "engine/number/ExactArithmetic.h"
#include "engine/transcendental/IncompleteBeta.h"
#include "engine/transcendental/IncompleteGamma.h"
#include "engine/state/MathError.h"

#include <cmath>

namespace engine {

namespace {

constexpr Extended TwoOverSqrtPi = 1.1283791670955125739L;
constexpr Extended SqrtHalf = 0.70710678118654752438L;
// Below this |x|, x^2 loses its digits in Extended; erf x is 2x/sqrt(pi) there to full precision.
constexpr Extended ErfLinearLimit = 1E-2000L;

// s / (n + s): 1 - n / (n + s) to its own last digit, 1 for an infinite s.
Extended Complement(Extended s, Extended n)
{
  return std::isinf(s) ? 1 : s / (n + s);
}

// n / (n + m f) as x + xLow to about twice Extended's digits, while the products stay in range; the
// rounding of m f and of the sum would otherwise move a result near the bulk of two large degrees of
// freedom in its fifteenth digit.
Extended RatioOfSum(Extended n, Extended m, Extended f, Extended& xLow)
{
  xLow = 0;
  const Extended x = n / (n + m * f);
  if (!(std::isfinite(x) && x > 0 && std::fabs(m * f) < 1E4000L && std::fabs(m * f) > 1E-4000L))
    return x;
  Extended product = 0, productError = 0, sum = 0, sumError = 0, denominator = 0, denominatorLow = 0;
  TwoProduct(m, f, product, productError);
  TwoSum(n, product, sum, sumError);
  TwoSum(sum, sumError + productError, denominator, denominatorLow);
  const Extended high = n / denominator;
  Extended back = 0, backError = 0;
  TwoProduct(high, denominator, back, backError);
  xLow = (((n - back) - backError) - high * denominatorLow) / denominator;
  return high;
}

}  // namespace

Extended ErfFunction(Extended x)
{
  ErrorCode = 0;
  if (std::fabs(x) < ErfLinearLimit)
    return TwoOverSqrtPi * x;
  const Extended p = IGamma(0.5L, x * x);
  if (ErrorCode != 0)
    return p;
  return x < 0 ? -p : p;
}

Extended ErfcFunction(Extended x)
{
  ErrorCode = 0;
  if (x >= 0)
    return JGamma(0.5L, x * x);
  const Extended p = IGamma(0.5L, x * x);
  if (ErrorCode != 0)
    return p;
  return 1 + p;
}

Extended PNorm(Extended x)
{
  ErrorCode = 0;
  x = std::fabs(x);
  if (x == 0)
    return 1;
  const Extended y = x * SqrtHalf;
  if (x >= 1)
    return ErfcFunction(y);
  const Extended erf = ErfFunction(y);
  if (ErrorCode != 0)
    return erf;
  return 1 - erf;
}

Extended PStudent(std::int32_t nu, Extended t)
{
  ErrorCode = 0;
  if (nu <= 0)
    return MathError(ecArgumentError);
  const Extended n = nu;
  const Extended square = t * t;
  return IBetaParts(n / 2, 0.5L, n / (n + square), Complement(square, n));
}

Extended PKhi2(std::int32_t nu, Extended x)
{
  ErrorCode = 0;
  if (nu <= 0)
    return MathError(ecArgumentError);
  return JGamma(static_cast<Extended>(nu) / 2, x / 2);
}

Extended PSnedecor(std::int32_t nu1, std::int32_t nu2, Extended f)
{
  ErrorCode = 0;
  if (nu1 <= 0 || nu2 <= 0)
    return MathError(ecArgumentError);
  const Extended n1 = nu1;
  const Extended n2 = nu2;
  const Extended scaled = n1 * f;
  Extended xLow = 0;
  const Extended x = RatioOfSum(n2, n1, f, xLow);
  return IBetaParts(n2 / 2, n1 / 2, x, Complement(scaled, n2), xLow);
}

}  // namespace engine
