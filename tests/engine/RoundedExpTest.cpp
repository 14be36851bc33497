// RoundedExp scales its value by a power of two built in a register. It must give the bits of the
// routine it replaced, which built every power of two in memory, over the whole argument range.
#include "engine/number/RoundedExp.h"

#include "engine/number/DoubleExtendedMath.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace engine {
namespace {

// The replaced routine, as it was.
const std::array<DoubleExtended, 64>& MemoryScaledExpTable()
{
  static const std::array<DoubleExtended, 64> table = [] {
    std::array<DoubleExtended, 64> t{};
    for (int j = 0; j < 64; ++j) {
      const ScaledExp e = ExpScaled(ScaledBy(Ln2() * Exactly(j), -6));
      t[static_cast<std::size_t>(j)] = ScaledBy(e.m, e.n);
    }
    return t;
  }();
  return table;
}

Extended MemoryPowerOfTwo(int n)
{
  const std::uint64_t mantissa = 0x8000000000000000u;
  const auto signAndExponent = static_cast<std::uint16_t>(n + 16383);
  Extended value = 0;
  std::memcpy(&value, &mantissa, sizeof mantissa);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof mantissa, &signAndExponent, sizeof signAndExponent);
  return value;
}

Extended MemoryScaledExp(Extended x)
{
  const Extended k = NearestWhole(x * 0xb8aa3b295c17f0bcp-57L);
  Extended h = 0, hError = 0;
  TwoSum(x - k * 0xb17217f7d1p-46L, -(k * 0xcf79abc9e3p-86L), h, hError);
  const Extended hLow = hError - k * 0xb39803f2f6af40f3p-150L;
  const Extended q = h * h * (0.5L + h * (1.0L / 6 + h * (1.0L / 24 + h * (1.0L / 120 + h * (1.0L / 720 + h * (1.0L / 5040))))));
  const long long whole = WholeToInteger(k);
  const DoubleExtended& t = MemoryScaledExpTable()[static_cast<std::size_t>(whole & 63)];
  Extended product = 0, productError = 0, sum = 0, sumError = 0;
  TwoProduct(t.hi, h, product, productError);
  TwoSum(t.hi, product, sum, sumError);
  const Extended rest = sumError + (productError + t.lo + t.hi * (hLow + q) + t.lo * h);
  const int n = static_cast<int>(whole >> 6);
  if (std::abs(n) > 16000)
    return std::ldexp(sum + rest, n);
  return (sum + rest) * MemoryPowerOfTwo(n);
}

bool SameBits(Extended a, Extended b)
{
  constexpr std::size_t ValueBytes = 10;
  return std::memcmp(&a, &b, ValueBytes) == 0;
}

// Uniform samples over the whole range and over the plotting range, and the arguments around each
// binary exponent where the scaling changes its way (a double's ends, the far ends).
std::vector<Extended> ExpArguments()
{
  std::vector<Extended> arguments;
  std::mt19937_64 random(20261212);
  const struct {
    Extended from;
    Extended to;
    int count;
  } spans[] = {{-11450, 11356.5L, 1500000}, {-40, 40, 1500000}, {-1e-6L, 1e-6L, 100000}};
  for (const auto& span : spans) {
    std::uniform_real_distribution<long double> uniform(span.from, span.to);
    for (int i = 0; i < span.count; ++i)
      arguments.push_back(uniform(random));
  }
  for (const int n : {-16383, -16001, -16000, -15999, -1024, -1023, -1022, -1021, -1, 0, 1, 1021, 1022, 1023, 1024, 15999, 16000, 16001, 16383}) {
    const Extended center = n * 0.6931471805599453094L;
    for (int step = -2000; step <= 2000; ++step)
      arguments.push_back(center + step * 0x1p-12L);
  }
  return arguments;
}

TEST(RoundedExpTest, GivesTheBitsOfTheMemoryScaledRoutineOverTheWholeRange)
{
  int differing = 0;
  for (const Extended x : ExpArguments()) {
    if (x < -11450 || x > 11356.5L)
      continue;
    const Extended now = RoundedExp(x);
    const Extended before = MemoryScaledExp(x);
    if (!SameBits(now, before) && ++differing <= 5)
      ADD_FAILURE() << "x = " << static_cast<double>(x) << ": " << static_cast<double>(now) << " / " << static_cast<double>(before);
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace engine
