#include "engine/evaluator/Modes.h"

#include "engine/number/CharSet.h"
#include "engine/evaluator/ComplexEvaluator.h"
#include "engine/state/EngineState.h"
#include "engine/number/NumberBases.h"

namespace engine {

void SetAngleMode(int mode)
{
  AngleMode = mode;
}

void SetNotation(int notation)
{
  NotationMode = notation;
}

void SetNumberBase(int base)
{
  NumberChars = CharSet(NumberBaseOf(base).NumberStart);
  NumberBase = base;
}

void SetComplexForm(std::uint8_t form)
{
  ComplexForm = form;
}

void SetProcDigits(int digits)
{
  ProcDigits = digits;
}

}  // namespace engine
