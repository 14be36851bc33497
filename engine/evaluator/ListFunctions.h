#pragma once
// The list and statistics functions: name( x1, x2, ..., xN ).

#include "engine/number/Extended.h"

namespace engine {

// True for the codes of list functions.
bool IsListFunction(int code);
// Reads the elements after the "(" at ExprChar and computes the list function of the code (one
// IsListFunction holds for); ExprChar ends on the closing parenthesis. Errors are recorded in the
// error state.
Extended EvaluateListFunction(int code);

}  // namespace engine
