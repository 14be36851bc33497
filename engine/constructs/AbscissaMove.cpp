// The distance is sought over powers of 2: near a smooth extremum f moves with the square of the
// distance, so the first try is where that puts the part, and the rest halve what is left. f's first
// step away from f(x0), where it differs from f(x0) just below the distance, is sought so too.
#include "engine/constructs/AbscissaMove.h"

#include "engine/number/ExtendedBits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace engine::abscissa {

namespace {

// The distance at which f has moved by this part of its size sets the spacings (2^-10).
constexpr Extended MovedPart = 9.765625E-4L;
// The first step of f away from f(x0) is a few units of the last place of a size about this many
// times it (2^59).
constexpr Extended StepsPerSize = 5.764607523034234880E17L;

// high + ceil(log2(ratio) / 2) as the math library's log2 gives it; nothing where that is no number
// (ratio 0, or not finite). At a power of 2, 2^k, log2 is k exactly and this is k / 2 rounded up.
// Where ratio lies inside its octave, farther from either end than a part 2^-20 of it, log2 is more
// than a million of its last places from a whole number and ceil takes ratio's exponent k to k / 2 + 1
// (rounded down); nearer an end the library's rounding may decide, and it is asked.
std::optional<int> SquareLawGuess(int high, Extended ratio)
{
  if (!(ratio > 0 && std::isfinite(ratio)))
    return std::nullopt;
  constexpr std::uint64_t One = std::uint64_t{1} << 63;
  constexpr std::uint64_t Margin = std::uint64_t{1} << 43;
  const TBinaryParts parts = BinaryPartsOf(ratio);
  const std::uint64_t fraction = parts.significand - One;
  if (fraction == 0)
    return high + ((parts.exponent + 1) >> 1);
  if (fraction >= Margin && fraction <= One - Margin)
    return high + (parts.exponent >> 1) + 1;
  return static_cast<int>(high + std::ceil(std::log2(ratio) / 2));
}

class MoveAwaySearch {
public:
  MoveAwaySearch(TAroundPlace& place, TMoveAway& move)
      : place_(place), move_(move), x0_(place.X0()), f0_(place.F0()), below_(place.Below()), above_(place.Above())
  {
    move_.size = std::fabs(f0_);
  }

  // The distance, f's move there and its first step (FindMoveAway). False as FindMoveAway.
  bool Run()
  {
    const Extended last = LastPlaceUnit(x0_);
    const int lowest = BinaryExponent(4 * last) + 1;
    const Extended nearer = std::min(below_, above_) / (CentralUnits / UnitsPerDistance);
    const Extended farther = std::max(below_, above_) / (MaxUnits / UnitsPerDistance);
    const int highest = BinaryExponent(std::max(nearer, farther));
    if (highest <= lowest)
      return false;
    std::optional<Extended> value;
    if (!place_.AtPower(highest, value) || (value && *value == f0_))
      return false;
    int least = 0;
    if (!LeastMoved(lowest - 1, highest, least))
      return false;
    move_.distance = PowerOfTwo(least);
    if (!place_.AtPower(least, value))
      return false;
    move_.moved = value ? std::fabs(*value - f0_) : 0;
    int first = least;
    move_.granule = move_.moved;
    if (least > lowest) {
      std::optional<Extended> below;
      if (!place_.AtPower(least - 1, below))
        return false;
      if ((!below || *below != f0_) && !FirstStep(lowest, least - 1, first, move_.granule))
        return false;
    }
    if (StepsPerSize * move_.granule > move_.size) {
      move_.size = StepsPerSize * move_.granule;
      if (!LeastMoved(first - 1, highest, least))
        return false;
    }
    // Moved within a few last places of x0.
    if (least <= lowest)
      return false;
    move_.distance = PowerOfTwo(least);
    if (!place_.AtPower(least, value))
      return false;
    move_.moved = value ? std::fabs(*value - f0_) : 0;
    return true;
  }

private:
  // Whether f at 2^exponent from x0 has moved from f(x0) by the part of its size; no value there
  // counts as moved. False on a stop.
  bool MovedAt(int exponent, bool& moved, std::optional<Extended>& value)
  {
    if (!place_.AtPower(exponent, value))
      return false;
    moved = !value || std::fabs(*value - f0_) > MovedPart * std::max(move_.size, std::fabs(*value));
    return true;
  }

  // The least power of 2 above `low` (taken as not moved until tried) up to `high` at which f has
  // moved, or `high` where it has moved by less than the part there. False on a stop.
  bool LeastMoved(int low, int high, int& least)
  {
    least = high;
    bool moved = false;
    std::optional<Extended> value;
    if (!MovedAt(high, moved, value))
      return false;
    if (!moved)
      return true;
    // Near a smooth extremum f moves with the square of the distance: the first try is where that
    // puts the part, the second beside it, the rest halve what is left.
    const Extended ratio = value ? MovedPart * move_.size / std::fabs(*value - f0_) : 0;
    const std::optional<int> guess = SquareLawGuess(high, ratio);
    for (int tries = 0; high - low > 1; ++tries) {
      int middle = low + (high - low) / 2;
      if (tries == 0 && guess)
        middle = std::clamp(*guess, low + 1, high - 1);
      else if (tries == 1)
        middle = moved ? high - 1 : low + 1;
      if (!MovedAt(middle, moved, value))
        return false;
      (moved ? high : low) = middle;
    }
    least = high;
    return true;
  }

  // Where f first leaves f(x0) (or has no value) from `lowest` up to `highest`, where it has left,
  // and by how much (`step`, where it has a value): from where f'' says f moves by a last place of its
  // size, upwards to the least power at which it differs; where it differs there already, its move
  // is within f's rounding there and one power below, and the larger of the two is the step. False
  // on a stop.
  bool FirstStep(int lowest, int highest, int& first, Extended& step)
  {
    first = highest;
    const Extended at = move_.moved > 0 ? move_.distance * std::sqrt(LastPlace * move_.size / move_.moved) : 0;
    int low = lowest - 1;
    int middle = std::isfinite(at) && at > 0 ? std::clamp(BinaryExponent(at), lowest, highest) : lowest;
    std::optional<Extended> value;
    for (int tries = 0; first - low > 1; ++tries) {
      if (!place_.AtPower(middle, value))
        return false;
      if (value && *value == f0_) {
        low = middle;
      } else {
        first = middle;
        if (tries == 0 && middle > lowest) {
          step = value ? std::fabs(*value - f0_) : 0;
          if (!place_.AtPower(middle - 1, value))
            return false;
          if (value && *value != f0_) {
            first = middle - 1;
            step = std::max(step, std::fabs(*value - f0_));
          }
          return true;
        }
      }
      // The guess's neighbour above, then halving what is left.
      middle = tries == 0 ? low + 1 : low + (first - low) / 2;
    }
    if (!place_.AtPower(first, value))
      return false;
    step = value ? std::fabs(*value - f0_) : 0;
    return true;
  }

  TAroundPlace& place_;
  TMoveAway& move_;
  Extended x0_;
  Extended f0_;
  Extended below_;
  Extended above_;
};

}  // namespace

bool FindMoveAway(TAroundPlace& place, TMoveAway& move)
{
  return MoveAwaySearch(place, move).Run();
}

}  // namespace engine::abscissa
