#include "engine/evaluator/Modes.h"

#include "engine/evaluator/ComplexEvaluator.h"
#include "engine/state/EngineState.h"

namespace engine {

void SetAngleMode(int mode)
{
  AngleMode = mode;
  ++SettingChanges;
}

void SetNotation(int notation)
{
  NotationMode = notation;
  ++SettingChanges;
}

void SetNumberBase(int base)
{
  NumberBase = base;
  NumberChars = base == nbHexadecimal ? HexadecimalNumberChars()
                : base == nbBinary    ? BinaryNumberChars()
                                      : DecimalNumberChars();
  ++SettingChanges;
}

void SetComplexForm(std::uint8_t form)
{
  ComplexForm = form;
  ++SettingChanges;
}

void SetProcDigits(int digits)
{
  ProcDigits = digits;
  ++SettingChanges;
}

}  // namespace engine
