#pragma once
// The text evaluator's arithmetic, operation by operation, as both a compiled program's run and the
// folding of its constants compute it: the same expressions, so the same bits.

#include "engine/compiler/CompiledProgram.h"
#include "engine/number/Extended.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine {

// What the text evaluator rejects after + - * / % and the postfix squares: NaN and the infinities.
inline bool InRange(Extended value)
{
  static_assert(MaxResultValue == std::numeric_limits<Extended>::max());
  return value - value == 0;  // NaN for NaN and the infinities; no constant to load
}

// Copies a value by its bytes: integer moves cost less than the 80-bit load and store.
inline void CopyValue(Extended& to, const Extended& from)
{
  std::memcpy(&to, &from, sizeof(Extended));
}

// A variable's value a program runs on: defined, neither a NaN nor an infinity (a NaN or an infinity
// would pass the unchecked operations, where the text evaluator stops at it). Read from its bits.
inline bool UsableValue(const Extended& value)
{
  constexpr std::uint64_t UndefinedMantissa = 0xfcd59e79f586ccb0u;
  constexpr std::uint16_t UndefinedSignAndExponent = 0x3ffb;
  static_assert(static_cast<Extended>(UndefinedMantissa) * 0x1p-67L == UndefinedValue);
  std::uint64_t mantissa = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&mantissa, &value, sizeof mantissa);
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8, sizeof signAndExponent);
  return (signAndExponent & 0x7fff) != 0x7fff &&
         (mantissa != UndefinedMantissa || signAndExponent != UndefinedSignAndExponent);
}

// a op b for + - * / %; false for a division by zero, and for any other operation. The text evaluator
// also rejects a result out of range (InRange).
inline bool Arithmetic(TOp op, Extended a, Extended b, Extended& result)
{
  switch (op) {
  case TOp::Add:
    result = a + b;
    break;
  case TOp::Subtract:
    result = a - b;
    break;
  case TOp::Multiply:
    result = a * b;
    break;
  case TOp::Divide:
    if (b == 0)
      return false;
    result = a / b;
    break;
  case TOp::Percent:
    result = a * b / 100;
    break;
  default:
    return false;  // none of the five
  }
  return true;
}

// The sign and the postfix ², root and ³; false for the root of a negative number, and for any other
// operation. The text evaluator also rejects a square or a cube out of range (InRange).
inline bool Postfix(TOp op, Extended a, Extended& result)
{
  switch (op) {
  case TOp::Negate:
    result = a * -1;
    return true;
  case TOp::Square:
    result = a * a;
    return true;
  case TOp::Root:
    if (a < 0)
      return false;
    result = std::sqrt(a);
    return true;
  case TOp::Cube:
    result = a * a * a;
    return true;
  default:
    return false;  // none of the four
  }
}

// base^n for n = 2, 3, 4 by the multiplications EvalWholePower does.
template <int N>
Extended WholePowerProduct(Extended base)
{
  static_assert(N >= 2 && N <= 4);
  if constexpr (N == 2)
    return base * base;
  if constexpr (N == 3)
    return base * (base * base);
  const Extended square = base * base;
  return square * square;
}

// The product where it is a normal number, as EvalWholePower takes it; false elsewhere
// (EvalWholePower decides there).
template <int N>
bool MultipliedWholePower(Extended base, Extended& result)
{
  const Extended power = WholePowerProduct<N>(base);
  const Extended magnitude = std::fabs(power);
  if (!(magnitude >= std::numeric_limits<Extended>::min() && magnitude <= MaxResultValue))
    return false;
  result = power;
  return true;
}

// Whether a base's powers up to the 4th are normal numbers for sure, read from its binary exponent:
// within 2^-4000 .. 2^4000 (0, a NaN and an infinity are not).
inline bool WholePowerSafeBase(const Extended& base)
{
  constexpr int Bias = 16383;
  constexpr int Reach = 4000;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&base) + 8, sizeof signAndExponent);
  return static_cast<unsigned>((signAndExponent & 0x7fff) - (Bias - Reach)) <= 2u * Reach;
}

}  // namespace engine
