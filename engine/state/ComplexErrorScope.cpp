/*
 * A scope clears ErrorCode when it opens, keeps the first nonzero code that Note sees, and writes
 * that code back when it closes.
 */
#include "engine/state/ComplexErrorScope.h"

#include "engine/state/EngineState.h"
#include "engine/state/MathError.h"

#include <cmath>

namespace engine {

ComplexErrorScope::ComplexErrorScope()
{
  ErrorCode = 0;
}

ComplexErrorScope::~ComplexErrorScope()
{
  // With no failure noted, ErrorCode keeps whatever the last step left.
  if (first_ != 0)
    ErrorCode = first_;
}

void ComplexErrorScope::Note()
{
  if (first_ == 0)
    first_ = ErrorCode;
}

TComplex FiniteComplex(const TComplex& z)
{
  if (std::isfinite(z.X) && std::isfinite(z.Y))
    return z;
  MathError(ecOverflow);
  if (z.Form == cfRectangular)
    return ComplexInfinity;
  // The largest modulus keeps a finite angle, and gets 0 otherwise.
  return {cfPolar, MaxResultValue, std::isfinite(z.Y) ? z.Y : 0};
}

}  // namespace engine
