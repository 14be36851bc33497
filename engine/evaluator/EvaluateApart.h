#pragma once
// Evaluating a piece of text apart from the expression under evaluation.

#include "engine/number/Extended.h"

#include <string>

namespace engine {

// Evaluates text as its own ExprString, outside any argument list, and puts the scanner state back.
// Error positions stay relative to text.
Extended EvaluateApart(const std::string& text);

// An argument cut out of ExprString (see CutArgument): its text, where it starts, and the position of
// the character that ends it.
struct TArgumentCut {
  std::string text;
  int start = 0;
  int end = 0;
};

// Cuts the argument that starts at ExprPos; false after a syntax error at its start.
bool CutArgumentHere(TArgumentCut& argument);
// Evaluates a cut argument apart; false after an error, placed in ExprString.
bool EvaluateArgument(const TArgumentCut& argument, Extended& value);

}  // namespace engine
