#pragma once
// The names of complex mode: one entry each, at the code of the real built-in it is the complex form of.

#include "engine/state/ComplexNumber.h"
#include "engine/builtins/FunctionTable.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace engine {

using TComplexRoutine = TComplex (*)(const TComplex& argument);

// An entry's routine, and whether it has one: the table's check reads the flag, since the address of
// a function is not a constant in every build.
struct TComplexCall {
  constexpr TComplexCall() = default;
  constexpr TComplexCall(TComplexRoutine routine) : Routine(routine), Given(true) {}
  TComplexCall(std::nullptr_t) = delete;

  TComplexRoutine Routine = nullptr;
  bool Given = false;
};

struct TComplexEntry {
  std::string_view Name;  // a function's name ends with its "("
  int Code;               // the code of its real built-in (comp( and LnGamma( share log('s and gamma('s)
  int ArgKind;
  std::string_view Hint;  // the assistant's line ("%A" stands for the angle unit)
  TComplexCall Computes{};  // none only for comp(, which the complex evaluator reads itself
};

// The entries in the order of their codes.
std::span<const TComplexEntry> ComplexFunctionTable();
// The entry of a code, or nullptr for a code without a complex name.
const TComplexEntry* ComplexEntryOfCode(int code);
// The assistant's description of a complex name by code; empty for codes without one.
std::string_view ComplexHints(int code);

}  // namespace engine
