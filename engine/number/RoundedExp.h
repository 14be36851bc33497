#pragma once
// e^x rounded once, fast enough for the plot loops: a table of 2^(j/64) in double-Extended and a
// short series for the rest of the argument. Inline, so that a caller in a loop passes the argument
// in a register rather than through memory.

#include "engine/number/DoubleExtendedMath.h"
#include "engine/number/Extended.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace engine {

inline constexpr int RoundedExpSteps = 64;  // table points per doubling

// 2^(j/64) for j = 0 .. 63, from the 85-bit kernels.
const std::array<DoubleExtended, RoundedExpSteps>& RoundedExpTable();

// v * 2^n for n beyond the exponents of a double.
Extended RoundedExpScaledFar(Extended v, int n);

// e^x for |x| <= 11357 (the callers check the range): within 0.501 units of the last place while
// the value is a normal number; beyond the largest value, infinity.
inline Extended RoundedExp(Extended x)
{
  constexpr Extended StepsPerLn2 = 0xb8aa3b295c17f0bcp-57L;  // 64 / ln 2
  // ln 2 / 64 in pieces: the first two of 40 bits, whose products with a step count below 2^21
  // are exact, and the rest to 64 bits.
  constexpr Extended StepPiece1 = 0xb17217f7d1p-46L;
  constexpr Extended StepPiece2 = 0xcf79abc9e3p-86L;
  constexpr Extended StepPiece3 = 0xb39803f2f6af40f3p-150L;
  constexpr int DoubleExponentReach = 1022;  // 2^n is a normal double
  // x = k ln2/64 + h with |h| <= ln2/128, k = 64 n + j: e^x = 2^n T (1 + h + q), T = 2^(j/64),
  // q = e^h - 1 - h. x - k piece1 is exact (the two lie within a factor of 2), and so are the next
  // product and its subtraction. T + T h is summed exactly; the rest is below 2^-50 of the value.
  const Extended k = NearestWhole(x * StepsPerLn2);
  Extended h = 0, hError = 0;
  TwoSum(x - k * StepPiece1, -(k * StepPiece2), h, hError);
  const Extended hLow = hError - k * StepPiece3;
  const Extended q = h * h * (0.5L + h * (1.0L / 6 + h * (1.0L / 24 + h * (1.0L / 120 + h * (1.0L / 720 + h * (1.0L / 5040))))));
  const long long whole = WholeToInteger(k);
  const DoubleExtended& t = RoundedExpTable()[static_cast<std::size_t>(whole & (RoundedExpSteps - 1))];
  Extended product = 0, productError = 0, sum = 0, sumError = 0;
  TwoProduct(t.hi, h, product, productError);
  TwoSum(t.hi, product, sum, sumError);
  const Extended rest = sumError + (productError + t.lo + t.hi * (hLow + q) + t.lo * h);
  const int n = static_cast<int>(whole >> 6);
  if (std::abs(n) > DoubleExponentReach)
    return RoundedExpScaledFar(sum + rest, n);
  // 2^n as a double, built in a register: exact, as is its product with the value.
  const double scale = std::bit_cast<double>(static_cast<std::uint64_t>(n + 1023) << 52);
  return (sum + rest) * scale;
}

}  // namespace engine
