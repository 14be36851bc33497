#pragma once
// A decimal of up to 19 significant digits whose scale is a power of ten Extended holds exactly: one
// correctly rounded product or quotient of two exact values, the value strtold reads for it.

#include "engine/number/Extended.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// Powers of ten that Extended holds exactly (5^27 < 2^64).
inline constexpr int MaxExactPowerOfTen = 27;
inline constexpr std::array<Extended, MaxExactPowerOfTen + 1> ExactPowersOfTen = [] {
  std::array<Extended, MaxExactPowerOfTen + 1> powers{};
  Extended p = 1;
  for (Extended& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

// Whether mantissa 10^scale is read exactly by ExactDecimal.
inline bool HasExactDecimal(int scale)
{
  return scale >= -MaxExactPowerOfTen && scale <= MaxExactPowerOfTen;
}

// mantissa 10^scale, correctly rounded; scale as HasExactDecimal.
inline Extended ExactDecimal(std::uint64_t mantissa, int scale)
{
  const auto m = static_cast<Extended>(mantissa);
  return scale >= 0 ? m * ExactPowersOfTen[static_cast<std::size_t>(scale)]
                    : m / ExactPowersOfTen[static_cast<std::size_t>(-scale)];
}

}  // namespace engine
