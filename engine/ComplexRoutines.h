#pragma once
// What computes each name of complex mode: a routine per code of ComplexFunctionTable(), beside its
// entry (ComplexFunctionTable.cpp), where a name without its routine does not compile.

#include "engine/ComplexNumber.h"
#include "engine/FunctionTable.h"

namespace engine {

// comp(Real, Image): its two parts are real expressions, which the complex evaluator hands over itself.
inline constexpr int ccComp = 17;

// A name complex mode reads: not the placeholder of a real name it lacks ("___(", "____(") and not one
// of the variables x..n, X..N, which have no complex value.
constexpr bool IsComplexName(const TFunctionEntry& entry)
{
  const bool placeholder = entry.Name == "___(" || entry.Name == "____(";
  const bool variable = entry.Code >= 67 && entry.Code <= 86;
  return !placeholder && !variable;
}

using TComplexRoutine = TComplex (*)(const TComplex& argument);

// The routine of a code; nullptr for a code without one (comp(, a placeholder, a variable, a code
// without an entry), which the evaluator reports as ecUndefinedFunction.
TComplexRoutine ComplexRoutineOf(int code);

}  // namespace engine
