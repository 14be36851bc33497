/*
 * Setters for the modes of the current context: each stores its value into the shared engine state
 * and counts one setting change.
 */
#include "engine/evaluator/Modes.h"

#include "engine/number/CharSet.h"
#include "engine/evaluator/ComplexEvaluator.h"
#include "engine/state/EngineState.h"
#include "engine/number/NumberBases.h"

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
  // The base is looked up before anything is stored, so if the lookup throws, neither NumberChars
  // nor NumberBase changes.
  NumberChars = CharSet(NumberBaseOf(base).NumberStart);
  NumberBase = base;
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
