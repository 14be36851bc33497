#include "engine/constructs/ExtremumRungWalk.h"

#include "engine/number/ExtendedBits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

constexpr int RungOrders = 3;
constexpr int Digits = std::numeric_limits<Extended>::digits;
constexpr Extended LeastNormal = std::numeric_limits<Extended>::min();
// The binary orders of the least normal number and of the least subnormal one, the unit the subnormal
// numbers are counted in; the least normal number is this many units.
constexpr int LeastNormalOrder = std::numeric_limits<Extended>::min_exponent - 1;
constexpr int UnitOrder = LeastNormalOrder - (Digits - 1);
constexpr std::uint64_t LeastNormalUnits = std::uint64_t{1} << (Digits - 1);

// units / 2^shift (shift 1 to 3) rounded to the nearest integer, a tie to the even one: as a product
// that falls among the subnormal numbers rounds.
std::uint64_t ShiftedToNearest(std::uint64_t units, int shift)
{
  const std::uint64_t kept = units >> shift;
  const std::uint64_t rest = units & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  return kept + ((rest > half || (rest == half && (kept & 1) != 0)) ? 1 : 0);
}

// The walk's exact steps from a finite top: those that give normal numbers, top / 8^s (the biased
// exponent falls by RungOrders a step and stays at least 1).
long ExactSteps(Extended top)
{
  return top >= LeastNormal ? (StoredBitsOf(top).biasedExponent - 1) / RungOrders : 0;
}

// Step `steps` of the walk from a finite top > 0, past its exact steps, in units of the least subnormal
// number: the first step from the last normal number, of significand s and biased exponent e (1 to
// RungOrders), gives s / 2^(RungOrders + 1 - e) units, rounded; each later one an eighth.
std::uint64_t SubnormalUnits(Extended top, long steps)
{
  const TStoredBits bits = StoredBitsOf(top);
  const long exact = ExactSteps(top);
  long more = steps - exact;
  std::uint64_t units = bits.significand;
  if (top >= LeastNormal) {
    const int lastExponent = bits.biasedExponent - RungOrders * static_cast<int>(exact);
    units = ShiftedToNearest(bits.significand, RungOrders + 1 - lastExponent);
    --more;
  }
  for (; more > 0 && units != 0; --more)
    units = ShiftedToNearest(units, RungOrders);
  return units;
}

bool IsCoarse(const TLadder& ladder, Extended d)
{
  return d >= ladder.bottom && d > 0;
}

// The coarse rungs where the bottom is normal: those of an exponent above the bottom's, and of its
// exponent as their significands compare. Past the walk's exact steps only the least normal number
// itself, which the first step below it may round up to, can be the bottom.
std::size_t CoarseAboveNormalBottom(const TLadder& ladder)
{
  if (!(ladder.top >= LeastNormal))
    return 0;
  const TStoredBits top = StoredBitsOf(ladder.top);
  const TStoredBits bottom = StoredBitsOf(ladder.bottom);
  const long orders = top.biasedExponent - bottom.biasedExponent;
  long coarse = std::max(orders, 0L) / RungOrders;
  if (coarse > 0 && orders % RungOrders == 0 && top.significand < bottom.significand)
    --coarse;
  if (ladder.bottom == LeastNormal && coarse == ExactSteps(ladder.top) &&
      SubnormalUnits(ladder.top, coarse + 1) == LeastNormalUnits)
    ++coarse;
  return std::min(static_cast<std::size_t>(coarse), RungsAtMost);
}

}  // namespace

Extended RungDistance(const TLadder& ladder, std::size_t k)
{
  return RungsBelow(ladder.top, std::min(k, RungsAtMost) + 1);
}

Extended RungsBelow(Extended d, std::size_t steps)
{
  // The walk rounds to nearest, -d's as d's; it ends at 0, or stays at infinity or a NaN.
  if (d < 0)
    return -RungsBelow(-d, steps);
  const long walked = static_cast<long>(std::min(steps, RungsAtMost + 1));
  if (!(d > 0) || !std::isfinite(d) || walked == 0)
    return std::ldexp(d, static_cast<int>(-RungOrders * walked));
  if (walked <= ExactSteps(d)) {
    const TStoredBits bits = StoredBitsOf(d);
    return FromStoredBits({bits.significand, bits.biasedExponent - RungOrders * static_cast<int>(walked)});
  }
  const std::uint64_t units = SubnormalUnits(d, walked);
  return units == 0 ? 0 : std::ldexp(static_cast<Extended>(units), UnitOrder);
}

std::size_t CoarseRungs(const TLadder& ladder)
{
  if (!(ladder.top > 0) || std::isnan(ladder.bottom))
    return 0;
  if (!std::isfinite(ladder.top))
    return IsCoarse(ladder, ladder.top) ? RungsAtMost : 0;
  if (ladder.bottom >= LeastNormal)
    return CoarseAboveNormalBottom(ladder);
  // A bottom below the normal numbers: every exact step is coarse, and the walk goes on in units.
  const long exact = ExactSteps(ladder.top);
  const std::uint64_t least =
      ladder.bottom > 0 ? StoredBitsOf(ladder.bottom).significand : 1;
  auto coarse = static_cast<std::size_t>(exact);
  for (std::uint64_t units = SubnormalUnits(ladder.top, exact + 1); units >= least && coarse < RungsAtMost;
       units = ShiftedToNearest(units, RungOrders))
    ++coarse;
  return coarse;
}

}  // namespace engine
