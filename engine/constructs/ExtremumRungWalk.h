#pragma once
// The rung walk of a ladder of places (ExtremumLadders.h): rung k lies at the distance top / 8^(k + 1),
// as the walk top / 8, / 8 again, ... rounds it (each step is exact while it gives a normal number, and
// rounded among the subnormal ones). Its distances and the count of its coarse rungs are found from
// binary exponents and, among the subnormal numbers, from the walk's rounding done on integers: no
// bookkeeping forms a subnormal number (which costs a microsecond on some processors), and a ladder
// whose bottom is a normal number forms none at all to count its rungs.

#include "engine/number/Extended.h"

#include <cstddef>
#include <limits>

namespace engine {

// A rung is this part of the distance of the one above it (three binary orders).
inline constexpr Extended RungFactor = 0.125L;
// More rungs than any ladder has: its distances fall by 2^-3 from the largest number to 0.
inline constexpr std::size_t RungsAtMost = 11000;

// The places origin + direction * d for d from top / 8 down by factors of 8 while d is at least bottom
// (its `coarse` rungs).
struct TLadder {
  Extended origin;
  Extended direction;
  Extended top;
  Extended bottom;
  std::size_t coarse = 0;
};

// Rung k's distance, as the walk gives it.
Extended RungDistance(const TLadder& ladder, std::size_t k);
// The distance `steps` rungs below d (d itself for none), as the walk from d gives it.
Extended RungsBelow(Extended d, std::size_t steps);
// The distance of the rung below one at d, as the walk gives it: d / 8, exact where that is a normal
// number, else rounded as the product rounds it.
inline Extended RungBelow(Extended d)
{
  if (d >= 8 * std::numeric_limits<Extended>::min())
    return d * RungFactor;
  return RungsBelow(d, 1);
}
// bottom / 64 in one product: where a look along a whole ladder begins the stretch it bounds, two rungs
// below the bottom (among the subnormal numbers the walk's two roundings may fall elsewhere; the
// deeper rungs there are looked at all the same).
inline Extended TwoRungsBelowBottom(Extended bottom)
{
  return bottom * (RungFactor * RungFactor);
}
// The coarse rungs: those at least the ladder's bottom (and more than 0), at most RungsAtMost. Deeper
// ones continue the walk.
std::size_t CoarseRungs(const TLadder& ladder);  // (TLadder::coarse)

}  // namespace engine
