#pragma once
// The check of the complex names against the real built-ins, run by the build on the two tables.

#include "engine/builtins/ComplexFunctionTable.h"
#include "engine/builtins/ComplexRoutines.h"
#include "engine/builtins/FunctionTable.h"
#include "engine/builtins/FunctionTableCheck.h"

#include <cstddef>
#include <span>

namespace engine {

enum class TComplexTableFault {
  None,
  CompLeftOut,          // no entry of comp(, which the complex evaluator reads itself
  RealEntryOutOfPlace,  // a code whose real entry stands among the other names that end the real table
  PastTheLastRealCode,  // a code no real entry has
  NoRealFunction,       // a code of a real variable, which has no complex form
  WithoutRoutine,       // a name without its routine
  NameTooLong,          // a name the scanner does not read whole (ScannedWhole)
  RoutineOfComp,        // comp( with a routine the evaluator never calls
  OutOfCodeOrder,       // a code twice, or after a greater one
};

// The first fault of the complex entries against the real ones; the real codes are their first
// entries' positions (the names after the last code repeat codes before it).
constexpr TComplexTableFault ComplexTableFault(std::span<const TComplexEntry> complexEntries,
                                               std::span<const TFunctionEntry> realEntries)
{
  const int realCodes = FunctionCodeCount(realEntries);
  bool compFound = false;
  int lastCode = -1;
  for (const TComplexEntry& entry : complexEntries) {
    if (entry.Code < 0 || entry.Code >= realCodes) {
      for (const TFunctionEntry& real : realEntries)
        if (real.Code == entry.Code)
          return TComplexTableFault::RealEntryOutOfPlace;
      return TComplexTableFault::PastTheLastRealCode;
    }
    const TFunctionEntry& real = realEntries[static_cast<std::size_t>(entry.Code)];
    if (real.ArgKind == akNone && real.Routine.Form == TFunctionRoutine::TForm::Evaluator)
      return TComplexTableFault::NoRealFunction;
    if (entry.Code == ccComp && entry.Computes.Given)
      return TComplexTableFault::RoutineOfComp;
    if (entry.Code != ccComp && !entry.Computes.Given)
      return TComplexTableFault::WithoutRoutine;
    if (!ScannedWhole(entry.Name, entry.ArgKind))
      return TComplexTableFault::NameTooLong;
    if (entry.Code <= lastCode)
      return TComplexTableFault::OutOfCodeOrder;
    lastCode = entry.Code;
    compFound = compFound || entry.Code == ccComp;
  }
  return compFound ? TComplexTableFault::None : TComplexTableFault::CompLeftOut;
}

}  // namespace engine
