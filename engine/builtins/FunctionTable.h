#pragma once
// The built-in names: one entry each, with everything that belongs to the name (its code, its
// arguments, its hint and how its value is found). The evaluator searches it, the main window's
// buttons and assistant address it by code, CallBuiltinFunction computes through it.

#include "engine/number/Extended.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace engine {

// The characters of a name the scanners keep, its terminator included. Of a longer name they keep the
// first ones, which the table's check keeps from naming any entry.
inline constexpr std::size_t ScannedNameLength = 21;

// Argument kinds
inline constexpr int akNone = 0;   // a constant or a variable
inline constexpr int akOne = 1;
inline constexpr int akTwo = 2;
inline constexpr int akList = 3;   // a list or a special syntax

// A routine of one value; DirectBuiltinFunction gives those the compiled program calls straight.
using TDirectFunction = Extended (*)(const Extended&);

// How an entry's value is found: the routine that computes it from the call's arguments, or the
// evaluator's own handling. A missing one is an error, never a value. The arguments go by reference:
// a value passed on stays where it is.
struct TFunctionRoutine {
  enum class TForm : unsigned char {
    Missing,
    Evaluator,  // a construct, a list function, a variable or an operator the evaluator reads itself
    Value,      // of no argument
    One,
    Two,
    Three,
  };
  TForm Form = TForm::Missing;
  bool Direct = false;  // a routine of one value that is also the compiled program's fast path
  // The routine's name, as the compiler spells it: equal for the same routine. The table's check
  // compares these, since addresses of functions are not constants in every build.
  std::string_view Identity{};
  union {
    Extended (*Value)() = nullptr;
    TDirectFunction One;
    Extended (*Two)(const Extended&, const Extended&);
    Extended (*Three)(const Extended&, const Extended&, const Extended&);
  };
};

// The shape of a built-in of one value, from which the bounds of a compiled program over an interval
// take its least and most value there (ProgramBounds.cpp): None where they know none and bound nothing.
enum class TFunctionShape : unsigned char {
  None,
  Increasing,           // increasing wherever it has a value
  IncreasingFromZero,   // increasing from 0 on, no value below it
  IncreasingAboveZero,  // increasing above 0, no value at 0 or below it
  EvenIncreasing,       // even, increasing with the size of its argument
  WithinOne,            // between -1 and 1, in either angle unit
  IncreasingByBranch,   // increasing between its poles, at odd quarter turns of the angle unit
  GammaDipAboveZero,    // above 0, falling to its least at gamma's (x = 1.4616...) and rising beyond
};

struct TFunctionEntry {
  std::string_view Name;  // a function's name ends with its "("
  int Code;
  int ArgKind;
  std::string_view Hint{};  // the assistant's line ("%A" stands for the angle unit)
  TFunctionRoutine Routine{};
  TFunctionShape Shape = TFunctionShape::None;  // given only to a routine of one value
};

std::span<const TFunctionEntry> FunctionTable();

// The first entry, in table order, that an upper-cased name with its terminator names: entries of
// kind 0 are compared without the terminator, the others with it. Found through an index.
const TFunctionEntry* FindFunctionEntry(std::string_view upperName);
// The entry of a code (the first of the names that share it), or nullptr; no search.
const TFunctionEntry* FunctionEntryOfCode(int code);
// The argument kind of a code (akNone for a code without an entry).
int ArgKindOf(int code);

}  // namespace engine
