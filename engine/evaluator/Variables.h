#pragma once
// The variables X, Y, Z, V, W, I, J, K, M, N (1..10) and the bound slots L and U (11, 12): their
// writable names and how the evaluator reads and assigns them. The folders above the engine use
// VariablesSeam.h.

#include "engine/number/Extended.h"
#include "engine/state/StateName.h"
#include "engine/state/VariableSlots.h"
#include "engine/state/VariablesSeam.h"

#include <string>
#include <string_view>

namespace engine {

// Of the current evaluation context; 1-based: entry 0 is not used.
inline constexpr TStateName<&TContextState::VarValues> VarValues{};
inline constexpr TStateName<&TContextState::VarExprs> VarExprs{};
// Variables whose defining expression is being evaluated: reading one again is a cycle.
inline constexpr TStateName<&TContextState::DefiningVariables> DefiningVariables{};

// Appends a variable's name and its value to UsedVarNames and UsedVarValues.
void RecordUsedVariable(std::string_view name, Extended value);

// Reads variable i, named at pos, in an expression: obtains a value for an undefined one first.
void ReadVariable(int i, int pos, Extended& value);
// "(" letter "=" expression ")" at ExprChar = "=": assigns variable i; ExprChar ends on the ")".
void AssignVariableInExpression(int i, int letterPos, Extended& value);

}  // namespace engine
