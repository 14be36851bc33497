// The units a result moves are a hash of the seed and the arguments' bits: the same call moves the
// same way every time. 0, the non-finite values and whole numbers stay: every library gets those
// exact where the exact result is one (ln 1, 2^10, atan 0).
#include "engine/state/LibraryRounding.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

std::uint64_t Mixed(std::uint64_t h)
{
  h += 0x9E3779B97F4A7C15ULL;
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
  return h ^ (h >> 31);
}

// The significand and the exponent of x, mixed into h.
std::uint64_t MixedWith(std::uint64_t h, Extended x)
{
  int exponent = 0;
  const Extended fraction = std::frexp(x, &exponent);
  const auto significand = static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), 64 - 1));
  h = Mixed(h ^ significand);
  return Mixed(h ^ static_cast<std::uint64_t>(static_cast<std::int64_t>(exponent) * 2 + (x < 0)));
}

}  // namespace

Extended LibraryRounded(std::uint64_t seed, Extended value, Extended a, Extended b)
{
  constexpr Extended WholeLimit = 1.8446744073709551616E19L;  // 2^64
  if (value == 0 || !std::isfinite(value) || (std::fabs(value) < WholeLimit && std::trunc(value) == value))
    return value;
  const std::uint64_t h = MixedWith(MixedWith(Mixed(seed), a), b);
  const int units = static_cast<int>(h % (2 * LibraryRoundingUnits + 1)) - LibraryRoundingUnits;
  const Extended toward = units > 0 ? std::copysign(std::numeric_limits<Extended>::infinity(), value) : 0;
  for (int k = 0; k < std::abs(units); ++k)
    value = std::nextafter(value, toward);
  return value;
}

}  // namespace engine
