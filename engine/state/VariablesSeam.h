#pragma once
// The variables X, Y, Z, V, W, I, J, K, M, N (1..10) and the bound slots L and U (11, 12) as the
// folders above the engine use them: values and definitions to read, and the setters and evaluations
// that change them.

#include "engine/number/Extended.h"
#include "engine/state/StateView.h"
#include "engine/state/VariableSlots.h"

#include <string>

namespace engine_views {

// Of the current evaluation context; 1-based: entry 0 is not used.
inline constexpr engine::TStateView<&engine::TContextState::VarValues> VarValues{};
inline constexpr engine::TStateView<&engine::TContextState::VarExprs> VarExprs{};

}  // namespace engine_views

namespace engine {

// A recorded value as the tape shows it: FormatResult with ValueDigits. The error state is left as
// it was (a value the number base cannot show reads "0.0").
std::string UsedValueText(Extended value);

// Variables as the windows set them (1..VariableCount).
void SetVariableValue(int i, Extended value);
void SetVariableDefinition(int i, std::string expression);
// Every variable undefined and without a definition; no bounds of a solve or integral remembered.
void ClearVariables();

// Asks the host for a value of variable i; false (error 22) when the user cancels.
bool AskVariableValue(int i);
// Evaluates a typed expression into variable i (the variable dialog's OK). On success the value
// and the expression are stored; on an error the error state holds it, mapped onto the typed text. A text
// with a character that is never part of an expression is refused before it is stored.
bool EvalVariableText(int i, const std::string& typed);
// Evaluates variable i from its defining expression, scanner state saved around it. On an error
// the variable keeps its value and the error state holds the error (in the defining expression).
bool EvaluateVariableDefinition(int i);

}  // namespace engine
