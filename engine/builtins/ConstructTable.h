#pragma once
// The constructs, one entry each: the name the text calls it by, its code, how the text reads it and
// its entry (Constructs.h). The evaluator's dispatch, the compiler and the constructs' tests read
// them here alone: a new construct is a new entry.

#include "engine/builtins/BuiltinFunctions.h"
#include "engine/builtins/Constructs.h"
#include "engine/number/Extended.h"

#include <span>
#include <string_view>

namespace engine {

// The loop's keyword as a name collects it (for j to k step m do(), and its code, which no built-in has.
inline constexpr std::string_view LoopKeyword = "FORJTOKSTEPMDO(";
inline constexpr int LoopKeywordCode = 991;

// How the text reads a construct after its name.
enum class TConstructForm : unsigned char {
  Condition,  // "(a op b)then(...)else(...)", read from its "("
  Loop,       // "(f)" over J, K and M, read from its "("
  Bounded,    // "low,up,f)", read after its "(" as an argument list
};

// What a compiled text makes of the construct: nothing (the text evaluates it), or the min( or max(
// whose answer the evaluation under way holds (a Search instruction).
enum class TConstructProgram : unsigned char { None, MinimumSearch, MaximumSearch };

struct TConstruct {
  std::string_view Name;  // upper-cased with its "(", as a name collects it
  int Code;               // its built-in's code (the loop: its own)
  TConstructForm Form;
  // From the scanner's place its form says to its closing parenthesis; its name's place and span
  // place an error of the whole construct.
  Extended (*Evaluate)(int namePos, int nameSpan);
  TConstructProgram Program = TConstructProgram::None;
};

inline constexpr TConstruct ConstructTable[] = {
    {"IF(", fcIf, TConstructForm::Condition, [](int, int) { return EvalIfThenElse(); }},
    {LoopKeyword, LoopKeywordCode, TConstructForm::Loop, RunForLoop},
    {"SOLVE(", fcSolve, TConstructForm::Bounded, [](int, int) { return SolveEquation(); }},
    {"INTEGRAL(", fcIntegral, TConstructForm::Bounded, [](int, int) { return IntegrateFunction(); }},
    {"MIN(", fcMin, TConstructForm::Bounded, [](int, int) { return SearchExtremum(false); },
     TConstructProgram::MinimumSearch},
    {"MAX(", fcMax, TConstructForm::Bounded, [](int, int) { return SearchExtremum(true); },
     TConstructProgram::MaximumSearch},
};

// The construct a collected name names, or nullptr.
constexpr const TConstruct* FindConstruct(std::string_view upperName)
{
  for (const TConstruct& construct : ConstructTable)
    if (construct.Name == upperName)
      return &construct;
  return nullptr;
}

// The construct of a code, or nullptr.
constexpr const TConstruct* ConstructOfCode(int code)
{
  for (const TConstruct& construct : ConstructTable)
    if (construct.Code == code)
      return &construct;
  return nullptr;
}

}  // namespace engine
