#pragma once
// The constructs that evaluate a piece of the expression repeatedly or conditionally: solve(,
// integral(, min(, max(, if( ... )then( ... )else( ... ) and forJtoKstepMdo( ... ), with the memory they
// keep in the context. Declared here, below the evaluator that calls them; implemented in
// engine/constructs/. Each starts with ExprChar on the character after its "(" (if( and the loop: on
// the "(") and ends with ExprChar on its closing parenthesis; errors are recorded in the error state.

#include "engine/number/Extended.h"
#include "engine/state/StateName.h"

#include <string>

namespace engine {

// The memory of the last solve, integral or extremum search in the current context
inline constexpr TStateName<&TContextState::LastLowBound> LastLowBound{};
inline constexpr TStateName<&TContextState::LastHighBound> LastHighBound{};
inline constexpr TStateName<&TContextState::ExtremumSearches> ExtremumSearches{};
inline constexpr TStateName<&TContextState::ExtremumX> ExtremumX{};
// Off: every search runs, none answers again from memory (for tests, which compare the two).
inline constexpr TStateName<&TContextState::SearchAnswersRecalled> SearchAnswersRecalled{};
// Off: a search evaluates f through its text at every point, never through its program (for tests,
// which compare the two).
inline constexpr TStateName<&TContextState::SearchesCompiled> SearchesCompiled{};
// Off: a search looks at the finer places also where f's bounds show nothing better than its best can
// lie, and drops them (for tests, which compare the two: the values there change nothing).
inline constexpr TStateName<&TContextState::SearchesBounded> SearchesBounded{};

// Most subintervals of an integral or an extremum search.
inline constexpr int MaxSubdivisions = 1 << 20;

Extended SolveEquation();
Extended IntegrateFunction();
// min( (isMax false) or max( from its bounds on: each call remembers its search apart, so a search
// inside another, of either kind, leaves the outer one as it was.
Extended SearchExtremum(bool isMax);
// A search afresh over [low, up] from the function text at ExprPos, remembered by no later call (solve's).
Extended SearchExtremumAfresh(bool isMax, Extended low, Extended up);
Extended EvalIfThenElse();
Extended RunForLoop(int keywordPos, int keywordSpan);

// Reads the two bounds "low,up," and leaves ExprPos on the first character of the function text.
bool ReadBounds(Extended& low, Extended& up);

}  // namespace engine
