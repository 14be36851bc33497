#include "engine/evaluator/Modes.h"

#include "engine/evaluator/ComplexEvaluator.h"
#include "engine/state/EngineState.h"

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
  NumberBase = base;
  NumberChars = base == nbHexadecimal ? HexadecimalNumberChars()
                : base == nbBinary    ? BinaryNumberChars()
                                      : DecimalNumberChars();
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
