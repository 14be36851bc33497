#pragma once
// The text evaluator's arithmetic, operation by operation, as both a compiled program's run and the
// folding of its constants compute it: the same expressions, so the same bits.

#include "engine/CompiledProgram.h"
#include "engine/Extended.h"

#include <cmath>
#include <limits>

namespace engine {

// What the text evaluator rejects after + - * / % and the postfix squares: NaN and the infinities.
inline bool InRange(Extended value)
{
  return std::fabs(value) <= MaxResultValue;
}

// a op b for + - * / %; false where the text evaluator records an error.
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
  default:
    result = a * b / 100;
    break;
  }
  return InRange(result);
}

// The sign and the postfix ², root and ³; false where the text evaluator records an error.
inline bool Postfix(TOp op, Extended a, Extended& result)
{
  switch (op) {
  case TOp::Negate:
    result = a * -1;
    return true;
  case TOp::Square:
    result = a * a;
    return InRange(result);
  case TOp::Root:
    if (a < 0)
      return false;
    result = std::sqrt(a);
    return true;
  default:
    result = a * a * a;
    return InRange(result);
  }
}

// base^n for n = 2, 3, 4 by the multiplications EvalWholePower does, where their product is a normal
// number; false elsewhere (EvalWholePower decides there).
inline bool MultipliedWholePower(Extended base, int n, Extended& result)
{
  Extended power = 0;
  if (n == 2) {
    power = base * base;
  } else if (n == 3) {
    power = base * (base * base);
  } else if (n == 4) {
    const Extended square = base * base;
    power = square * square;
  } else {
    return false;
  }
  const Extended magnitude = std::fabs(power);
  if (!(magnitude >= std::numeric_limits<Extended>::min() && magnitude <= MaxResultValue))
    return false;
  result = power;
  return true;
}

}  // namespace engine
