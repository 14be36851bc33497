#pragma once
// An Extended's binary exponent and significand read from its bits, and powers of 2 written into them:
// exact, as std::ilogb, std::ldexp and std::nextafter give them, without a call into the math library.

#include "engine/number/Extended.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine {

static_assert(std::endian::native == std::endian::little && sizeof(Extended) >= 10 &&
                  std::numeric_limits<Extended>::digits == 64 && std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended's bits: a 64-bit significand, then the sign and a 15-bit exponent");

// A finite nonzero |x| as significand 2^(exponent - 63), the significand's top bit set (subnormal
// numbers normalised).
struct TBinaryParts {
  std::uint64_t significand = 0;
  int exponent = 0;
};

inline constexpr int ExtendedBias = 16383;
inline constexpr int ExtendedExponentMask = 0x7FFF;

// The stored fields of an Extended >= 0: its significand, the leading bit explicit, and its biased
// exponent (0 for a subnormal number or 0, 1 for the least normal one).
struct TStoredBits {
  std::uint64_t significand = 0;
  int biasedExponent = 0;
};

inline TStoredBits StoredBitsOf(const Extended& x)
{
  TStoredBits bits;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&bits.significand, &x, sizeof bits.significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof bits.significand,
              sizeof signAndExponent);
  bits.biasedExponent = signAndExponent & ExtendedExponentMask;
  return bits;
}

// The positive number of the stored fields (biased exponent 1 to 32766 for a normal number).
inline Extended FromStoredBits(const TStoredBits& bits)
{
  Extended x = 0;
  const auto signAndExponent = static_cast<std::uint16_t>(bits.biasedExponent);
  std::memcpy(&x, &bits.significand, sizeof bits.significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + sizeof bits.significand, &signAndExponent,
              sizeof signAndExponent);
  return x;
}

// The parts of x, finite and nonzero.
inline TBinaryParts BinaryPartsOf(const Extended& x)
{
  const TStoredBits bits = StoredBitsOf(x);
  if (bits.biasedExponent != 0)
    return {bits.significand, bits.biasedExponent - ExtendedBias};
  const int shift = std::countl_zero(bits.significand);
  return {bits.significand << shift, 1 - ExtendedBias - shift};
}

// std::ilogb(x): the exponent of x's leading bit.
inline int BinaryExponent(Extended x)
{
  if (!(x != 0 && std::isfinite(x)))
    return std::ilogb(x);
  return BinaryPartsOf(x).exponent;
}

// std::ldexp(1, exponent): 2^exponent, its bits written where it is a normal number.
inline Extended PowerOfTwo(int exponent)
{
  if (exponent < 1 - ExtendedBias || exponent > ExtendedBias)
    return std::ldexp(Extended(1), exponent);
  return FromStoredBits({std::uint64_t{1} << 63, exponent + ExtendedBias});
}

// nextafter(|x|, infinity) - |x|: the unit of |x|'s last place, 2^(exponent - 63) where x is normal.
inline Extended LastPlaceUnit(Extended x)
{
  using Limits = std::numeric_limits<Extended>;
  const Extended magnitude = std::fabs(x);
  if (!(magnitude >= Limits::min() && magnitude < Limits::max()))
    return std::nextafter(magnitude, Limits::infinity()) - magnitude;
  return PowerOfTwo(BinaryPartsOf(magnitude).exponent - (Limits::digits - 1));
}

}  // namespace engine
