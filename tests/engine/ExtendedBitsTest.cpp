// An Extended's exponent read from its bits is std::ilogb's, its last place's unit std::nextafter's
// step, and a power of 2 written into them std::ldexp's, over random numbers of every order
// (subnormal, huge, either sign) and every exponent.
#include "engine/number/ExtendedBits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace engine {
namespace extended_bits {

// The number of these bits: the significand's explicit leading bit set where the exponent is not 0.
Extended FromBits(std::uint64_t significand, int biasedExponent, bool negative)
{
  significand = biasedExponent == 0 ? significand & ~(std::uint64_t{1} << 63) : significand | std::uint64_t{1} << 63;
  const auto signAndExponent = static_cast<std::uint16_t>(biasedExponent | (negative ? 0x8000 : 0));
  Extended x = 0;
  std::memcpy(&x, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + sizeof significand, &signAndExponent, sizeof signAndExponent);
  return x;
}

TEST(ExtendedBitsTest, TheExponentIsTheLibrarys)
{
  using Limits = std::numeric_limits<Extended>;
  std::mt19937_64 random(5);
  for (int k = 0; k < 200000; ++k) {
    const int biased = static_cast<int>(random() % 0x7FFF);
    const Extended x = FromBits(random() >> (random() % 64), biased, random() % 2 == 0);
    if (x == 0)
      continue;
    ASSERT_EQ(BinaryExponent(x), std::ilogb(x)) << static_cast<double>(x) << " " << biased;
    const TBinaryParts parts = BinaryPartsOf(x);
    ASSERT_EQ(std::ldexp(static_cast<Extended>(parts.significand), parts.exponent - 63), std::fabs(x));
    ASSERT_EQ(LastPlaceUnit(x), std::nextafter(std::fabs(x), Limits::infinity()) - std::fabs(x)) << static_cast<double>(x);
  }
  for (const Extended x : {Extended(0), Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(), Limits::denorm_min(),
                           Limits::min(), Limits::max(), -Limits::max(), std::nextafter(Limits::max(), Extended(0)),
                           std::nextafter(Limits::min(), Extended(0)), std::nextafter(Extended(1), Extended(0))}) {
    EXPECT_EQ(BinaryExponent(x), std::ilogb(x)) << static_cast<double>(x);
    const Extended unit = LastPlaceUnit(x);
    const Extended expected = std::nextafter(std::fabs(x), Limits::infinity()) - std::fabs(x);
    EXPECT_EQ(std::memcmp(&unit, &expected, 10), 0) << static_cast<double>(x);
  }
}

TEST(ExtendedBitsTest, APowerOfTwoIsTheLibrarys)
{
  for (int exponent = -16500; exponent <= 16400; ++exponent) {
    const Extended power = PowerOfTwo(exponent);
    const Extended expected = std::ldexp(Extended(1), exponent);
    ASSERT_EQ(std::memcmp(&power, &expected, 10), 0) << exponent;
  }
}

}  // namespace extended_bits
}  // namespace engine
