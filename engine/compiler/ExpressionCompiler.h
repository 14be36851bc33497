#pragma once
// Compiles an expression text, blanks removed, into a flat program with the text evaluator's
// meaning; calls of user functions are compiled in, their bodies with the arguments bound. Declines
// (returns false) whatever it cannot compile with that meaning: assignments (but of named user
// variables where CompileExpression says), constructs (but min( and max( where CompileExpression
// says), list functions, user variables, user functions that call themselves, "?", random numbers,
// numbers outside the decimal base, and every text that would give a syntax error.

#include "engine/compiler/CompiledProgram.h"

#include <optional>
#include <string>

namespace engine {

// The deepest nesting of operands a compiled text has, far below the evaluator's own limit.
inline constexpr int MaxCompiledNesting = 200;

// Where `searchOffset` is given, the text stands in the text under evaluation from position
// searchOffset + 1 on, and its min( and max( of an answer the evaluation under way holds are compiled
// (as Search); elsewhere they are declined too. There its assignments of named user variables outside
// user functions are compiled too (Assign), where the text neither reads what it assigns nor holds a
// Search; such a program runs only for EvaluateCompiled, which records no read, and has no bounds.
bool CompileExpression(const std::string& stripped, TCompiledProgram& program,
                       std::optional<int> searchOffset = std::nullopt);

}  // namespace engine
