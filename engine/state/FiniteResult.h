#pragma once
// Keeps NaN and infinity from leaving the numeric library.

#include "engine/number/Extended.h"

#include <cmath>

namespace engine {

// FiniteResult of a value that is NaN or infinite.
Extended NonFiniteResult(Extended x);

// A finite value passes unchanged; NaN records error 8 and gives 0; an infinity records error 11 and
// gives MaxResultValue with the infinity's sign. Inline: most values are finite and pass on in a register.
inline Extended FiniteResult(Extended x)
{
  return std::isfinite(x) ? x : NonFiniteResult(x);
}

}  // namespace engine
