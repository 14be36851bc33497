#pragma once
// The check of the built-in names' entries, run by the build on the table (FunctionTable.cpp). A code
// is the position of its first entry; the other names of a code end the table, so a new built-in goes
// before them, its code its position.

#include "engine/builtins/FunctionTable.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace engine {

enum class TFunctionTableFault {
  None,
  WithoutRoutine,      // an entry that neither computes nor is the evaluator's
  NameTooLong,         // a name the scanners do not read whole, or one a longer name cut short would read as
  CodeOutOfPlace,      // an entry past the codes whose code is none of theirs: put after the other names, or
                       // a code not its position
  OtherNameDiffers,    // another name whose argument kind, routine or shape is not its code's
  ShapeNotOfOneValue,  // a shape (TFunctionShape) given to an entry whose routine is not of one value
};

// The count of codes: the entries up to the first other name, each at the position of its code.
constexpr int FunctionCodeCount(std::span<const TFunctionEntry> entries)
{
  std::size_t count = 0;
  while (count < entries.size() && entries[count].Code == static_cast<int>(count))
    ++count;
  return static_cast<int>(count);
}

// A routine comes only from RoutineOf (FunctionTable.cpp), which names it; the evaluator's entries have
// none.
constexpr bool HasRoutine(const TFunctionRoutine& routine)
{
  switch (routine.Form) {
  case TFunctionRoutine::TForm::Evaluator: return true;
  case TFunctionRoutine::TForm::Value:
  case TFunctionRoutine::TForm::One:
  case TFunctionRoutine::TForm::Two:
  case TFunctionRoutine::TForm::Three: return !routine.Identity.empty();
  case TFunctionRoutine::TForm::Missing: break;
  }
  return false;
}

constexpr bool SameRoutine(const TFunctionRoutine& a, const TFunctionRoutine& b)
{
  return a.Form == b.Form && a.Direct == b.Direct && a.Identity == b.Identity;
}

// Whether the scanners read a name whole, and no longer name cut to ScannedNameLength reads as it: a
// function's name with its "(" fits, a constant's with its terminator and one character more (a cut name
// is compared as a constant without its last character).
constexpr bool ScannedWhole(std::string_view name, int argKind)
{
  return name.size() + (argKind == akNone ? 2 : 0) <= ScannedNameLength;
}

// The first fault of the entries: every entry computes or is the evaluator's and has a name the scanners
// read whole, a shape only on a routine of one value, and every name after the codes is another name of
// a code before it, with that code's kind, routine and shape.
constexpr TFunctionTableFault FunctionTableFault(std::span<const TFunctionEntry> entries)
{
  const int codes = FunctionCodeCount(entries);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TFunctionEntry& entry = entries[i];
    if (!HasRoutine(entry.Routine))
      return TFunctionTableFault::WithoutRoutine;
    if (!ScannedWhole(entry.Name, entry.ArgKind))
      return TFunctionTableFault::NameTooLong;
    if (entry.Shape != TFunctionShape::None &&
        (entry.ArgKind != akOne || entry.Routine.Form != TFunctionRoutine::TForm::One))
      return TFunctionTableFault::ShapeNotOfOneValue;
    if (static_cast<int>(i) < codes)
      continue;
    if (entry.Code < 0 || entry.Code >= codes)
      return TFunctionTableFault::CodeOutOfPlace;
    const TFunctionEntry& first = entries[static_cast<std::size_t>(entry.Code)];
    if (first.ArgKind != entry.ArgKind || !SameRoutine(first.Routine, entry.Routine) ||
        first.Shape != entry.Shape)
      return TFunctionTableFault::OtherNameDiffers;
  }
  return TFunctionTableFault::None;
}

}  // namespace engine
