/*
 * Reduces an angle exactly before anything is rounded. SinPi folds x modulo 2 into [-1/2, 1/2],
 * since sin(pi x) repeats with period 2. ReduceDegrees splits degrees into a quarter count q in
 * 0..3 and a remainder of at most 45 degrees. ReduceDegreesPrecise turns that remainder into
 * two-part radians for SinCosReduced, while TanDegrees uses the remainder directly.
 */
#include "engine/number/AngleReduction.h"

#include "engine/number/DoubleExtendedMath.h"
#include "engine/number/MathConstants.h"

#include <cmath>

namespace engine {

namespace {

// Together with RadiansPerDegreeLow, the high and low parts of the radians-per-degree factor, the
// low part holding the bits the high one drops.
constexpr Extended RadiansPerDegree = 0x8efa351294e9c8aep-69L;
constexpr Extended RadiansPerDegreeLow = 0xec5f66e9485c4d90p-137L;

}  // namespace

Extended SinPi(Extended x)
{
  if (!std::isfinite(x))
    return std::sin(x);
  // fmod is exact, and so are the steps that fold r into [-1/2, 1/2] (Sterbenz).
  Extended r = std::fmod(x, Extended(2));
  // Example: x = 3.5 gives fmod 1.5, then r = -0.5, and sin(-pi/2) = -1.
  if (r > 1)
    r -= 2;
  else if (r < -1)
    r += 2;
  // sin(pi r) = sin(pi (1 - r)): for example r = 0.7 becomes 0.3.
  if (r > 0.5L)
    r = 1 - r;
  else if (r < -0.5L)
    r = -1 - r;
  return std::sin(Pi * r);
}

namespace {

// degrees = 90 q + a exactly, with |a| <= 45 and q in 0..3.
struct QuarterTurns {
  int q = 0;
  Extended a = 0;
};

QuarterTurns ReduceDegrees(Extended degrees)
{
  // r - 90 q is exact: |r| < 360 and the difference lies on r's grid.
  const Extended r = std::fmod(degrees, Extended(360));
  const Extended q = NearestWhole(r / 90);
  // Example: -100 gives q = -1 and a = -10; (-1 % 4 + 4) % 4 = 3.
  return {static_cast<int>((WholeToInteger(q) % 4 + 4) % 4), r - 90 * q};
}

}  // namespace

void ReduceDegreesPrecise(Extended degrees, int& q, DoubleExtended& radians)
{
  const QuarterTurns turns = ReduceDegrees(degrees);
  TwoProduct(turns.a, RadiansPerDegree, radians.hi, radians.lo);
  // Adds a times the low part to lo, so the product keeps the factor's second part.
  radians = DoubleExtended::Normalized(radians.hi, radians.lo + turns.a * RadiansPerDegreeLow);
  q = turns.q;
}

void SinCosDegreesPrecise(Extended degrees, DoubleExtended& s, DoubleExtended& c)
{
  if (!std::isfinite(degrees)) {
    s = c = Exactly(std::sin(degrees));
    return;
  }
  int q = 0;
  DoubleExtended t;
  ReduceDegreesPrecise(degrees, q, t);
  SinCosReduced(q, t, s, c);
}

bool TanDegrees(Extended degrees, Extended& t)
{
  if (!std::isfinite(degrees)) {
    t = std::sin(degrees);
    return true;
  }
  const QuarterTurns turns = ReduceDegrees(degrees);
  const Extended a = turns.a;
  // At ±45 degrees the result is exactly ±1.
  const Extended ta = std::fabs(a) == 45 ? (a > 0 ? 1 : -1) : std::tan(a * RadiansPerDegree);
  if (turns.q % 2 == 0) {
    t = ta;
    return true;
  }
  // For odd q, tan(90 q + a) = -1 / tan a, so a = 0 is a pole.
  if (ta == 0)
    return false;
  t = -1 / ta;
  return true;
}

}  // namespace engine
