/*
 * Evaluates f at one place and turns f's errors or a user break into a Tried outcome.
 */
#include "engine/constructs/FunctionAtPlace.h"

#include "engine/constructs/FunctionText.h"

namespace engine {

Tried TryPlace(FunctionText& f, Extended x, Extended& value)
{
  return TryKept([&] { value = f.At(x); });
}

}  // namespace engine
