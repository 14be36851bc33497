#pragma once
// The order of Extended values read from their bits: integer comparisons in place of the floating
// unit's, for code that compares many stored values.

#include "engine/number/Extended.h"

#include <compare>
#include <cstdint>
#include <cstring>

namespace engine {

// A key whose order is that of the value it is taken from: -0 and 0 have one; a NaN has none.
struct TOrderKey {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  friend constexpr auto operator<=>(const TOrderKey&, const TOrderKey&) = default;
};

// The key of x; false where x is a NaN.
inline bool OrderKeyOf(const Extended& x, TOrderKey& key)
{
  constexpr std::uint64_t Zero = 0x8000;  // the high part of 0; below it the negative values
  constexpr std::uint64_t Ones = 0x7FFF;  // the exponent of infinities and NaNs
  std::uint64_t mantissa = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&mantissa, &x, sizeof mantissa);
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof mantissa, sizeof signAndExponent);
  const std::uint64_t exponent = signAndExponent & Ones;
  if (exponent == Ones && (mantissa << 1) != 0)
    return false;
  if (exponent == 0 && mantissa == 0)
    key = {Zero, 0};
  else if (signAndExponent & 0x8000u)
    key = {Zero - 1 - exponent, ~mantissa};
  else
    key = {Zero + exponent, mantissa};
  return true;
}

}  // namespace engine
