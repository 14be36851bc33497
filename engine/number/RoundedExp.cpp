/*
 * Builds the lazily made table of 2^(j/64) that the inline RoundedExp reads, and scales a result
 * by 2^n once n lies past a double's exponents. Within |n| <= 16000 the power is written straight
 * into an Extended's bits; beyond that, ldexp takes over.
 */
#include "engine/number/RoundedExp.h"

#include <cstring>

namespace engine {

namespace {

// 2^n for |n| <= 16000 built from its bits: cheaper than ldexp.
Extended ExtendedPowerOfTwo(int n)
{
  struct Bits {
    std::uint64_t mantissa;
    std::uint16_t signAndExponent;
  };
  static_assert(sizeof(Extended) >= sizeof(Bits::mantissa) + sizeof(Bits::signAndExponent));
  // The top significand bit is explicit in an Extended, and 16383 is its exponent bias: for |n| <=
  // 16000 the biased exponent stays within 383 .. 32383, so the value is always a normal number.
  const Bits bits{0x8000000000000000u, static_cast<std::uint16_t>(n + 16383)};
  Extended value = 0;
  std::memcpy(&value, &bits.mantissa, sizeof bits.mantissa);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof bits.mantissa, &bits.signAndExponent, sizeof bits.signAndExponent);
  return value;
}

}  // namespace

const std::array<DoubleExtended, RoundedExpSteps>& RoundedExpTable()
{
  // Filled once, on the first call; later calls return the same array.
  static const std::array<DoubleExtended, RoundedExpSteps> table = [] {
    std::array<DoubleExtended, RoundedExpSteps> t{};
    for (int j = 0; j < RoundedExpSteps; ++j) {
      // j ln2 / 64 is j ln2 scaled by 2^-6. For example, j = 32 gives ln2 / 2, whose exponential
      // is sqrt(2).
      const DoubleExtended exponent = ScaledBy(Ln2() * Exactly(j), -6);
      const ScaledExp e = ExpScaled(exponent);
      t[static_cast<std::size_t>(j)] = ScaledBy(e.m, e.n);
    }
    return t;
  }();
  return table;
}

Extended RoundedExpScaledFar(Extended v, int n)
{
  // Past 16000 the written biased exponent would leave the normal range, where ldexp can still
  // give a subnormal number, 0 or infinity.
  if (std::abs(n) > 16000)
    return std::ldexp(v, n);
  return v * ExtendedPowerOfTwo(n);
}

}  // namespace engine
