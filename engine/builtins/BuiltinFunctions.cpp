#include "engine/builtins/BuiltinFunctions.h"

#include "engine/number/AccurateElementary.h"
#include "engine/state/EngineState.h"
#include "engine/state/ErrorCodes.h"
#include "engine/builtins/FunctionTable.h"
#include "engine/state/MathError.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {

using TRoutineForm = TFunctionRoutine::TForm;

// The value of a code through its entry's routine; a code without one (the evaluator's own, or no
// entry at all) is an error.
Extended Compute(int code, const Extended& x, const Extended& y, const Extended& z)
{
  const TFunctionEntry* entry = FunctionEntryOfCode(code);
  if (entry == nullptr)
    return FunctionError(ecUndefinedFunction);
  const TFunctionRoutine& routine = entry->Routine;
  switch (routine.Form) {
  case TRoutineForm::Value: return routine.Value();
  case TRoutineForm::One: return routine.One(x);
  case TRoutineForm::Two: return routine.Two(x, y);
  case TRoutineForm::Three: return routine.Three(x, y, z);
  case TRoutineForm::Missing:
  case TRoutineForm::Evaluator: break;
  }
  return FunctionError(ecUndefinedFunction);
}

}  // namespace

void SineAndCosine(Extended x, Extended& s, Extended& c)
{
  if (!std::isfinite(x)) {
    s = c = MathError(ecArgumentError);
    return;
  }
  // One reduction for both, rounded as sin and cos round alone.
  SinCosOf(x, AngleMode == 1, s, c);
}

TDirectFunction DirectBuiltinFunction(int code)
{
  const TFunctionEntry* entry = FunctionEntryOfCode(code);
  return entry != nullptr && entry->Routine.Form == TRoutineForm::One && entry->Routine.Direct ? entry->Routine.One : nullptr;
}

Extended CallBuiltinFunction(int code, Extended& x, Extended y, Extended z)
{
  ErrorCode = 0;
  Extended result = Compute(code, x, y, z);
  if (!ErrorFlag && std::isnan(result))
    result = FunctionError(ecArgumentError);
  else if (!ErrorFlag && std::isinf(result))
    result = FunctionError(ecOverflow);
  if (ErrorFlag)
    result = 0;
  x = result;
  return result;
}

std::uint64_t GcdOf(std::uint64_t a, std::uint64_t b)
{
  while (b != 0) {
    const std::uint64_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

Extended LcmOf(std::uint64_t a, std::uint64_t b)
{
  const std::uint64_t g = GcdOf(a, b);
  if (g == 0)
    return 0;
  // Below 2^128: exact in 128 bits, then rounded once to the 64 bits of an Extended.
  const unsigned __int128 lcm = static_cast<unsigned __int128>(a / g) * b;
  return static_cast<Extended>(lcm);
}

}  // namespace engine
