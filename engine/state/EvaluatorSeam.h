#pragma once
// The evaluator as the folders above the engine use it: a matrix cell's evaluation, the expression
// line's text between calculations, clearing the error state, and error places on typed text.

#include "engine/number/Extended.h"

#include <string>

namespace engine {

// Copies the text into ExprString, removes blanks, checks parentheses and evaluates: false when an
// error was recorded, and LastResult is then as it was. Error positions refer to the text passed in,
// blanks counted.
bool EvalTypedText(const std::string& text, Extended& value);
// The expression line's text between calculations (ExprString), which the graphics page's legend and
// title start from.
void SetLineText(std::string text);
// No error: ErrorFlag false, its code, position and span 0.
void ClearError();
// An error place (1-based) on a typed text without its blanks, placed on the typed text and clamped to it.
void PlaceOnTypedText(const std::string& typed, int& pos, int& span);

}  // namespace engine
