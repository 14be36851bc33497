/*
 * The slow path of FiniteResult: turns NaN or an infinity into the recorded error and its result.
 */
#include "engine/state/FiniteResult.h"

#include "engine/state/MathError.h"

#include <cmath>

namespace engine {

Extended NonFiniteResult(Extended x)
{
  if (std::isnan(x))
    return MathError(ecArgumentError);
  if (std::isinf(x))
    return x > 0 ? MathError(ecOverflow) : -MathError(ecOverflow);
  return x;
}

}  // namespace engine
