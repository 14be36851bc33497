/*
 * Setters that store the engine's modes into shared engine state. SetNumberBase also changes the
 * characters a number may use, so base and characters always move together.
 */
#include "engine/Modes.h"

#include "engine/ComplexEvaluator.h"
#include "engine/EngineState.h"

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
  // Every base other than hexadecimal or binary takes the decimal characters.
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
