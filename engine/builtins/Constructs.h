#pragma once
// The constructs that evaluate a piece of the expression repeatedly or conditionally: solve(,
// integral(, min(, max(, if( ... )then( ... )else( ... ) and forJtoKstepMdo( ... ), with the memory they
// keep in the context. Declared here, below the evaluator that calls them through their table
// (ConstructTable.h); implemented in engine/constructs/. Each starts with ExprChar on the character
// after its "(" (if( and the loop: on the "(") and ends with ExprChar on its closing parenthesis;
// errors are recorded in the error state.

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

// A min( or max( of a compiled text, whose answer each point takes from memory: where its function
// text starts in the text under evaluation, its kind, and the nesting the text evaluator adds to the
// state's depth where it calls it (an input of the search).
struct TSearchCall {
  int start = 0;
  bool isMax = false;
  int nesting = 0;
  int namedLast = 0;  // the variable its text named last (0: none)
};

// The min( or max( whose function text starts at `start` in `text` (the text under evaluation, at the
// state's nesting), called again within the evaluation under way: false where the evaluation under way
// holds no answer of it; else where the call leaves the scanner (its closing parenthesis) in `end`.
bool AnsweredSearch(const std::string& text, int start, int& end, TSearchCall& call);
// The value a call over [low, up] gives where its answer stands now: the state left as the call leaves
// it, but for the scanner and the variables it records, which a program leaves to the text's first
// evaluation. False where the call would search (the text then evaluates the point).
bool ReplayedSearch(const TSearchCall& call, Extended low, Extended up, Extended& value);
// The same answer, the state left as it is, where it stands now and giving it leaves every input as it
// is: then it stands at every later call that finds the state so, whatever X is (the search's own).
bool SteadySearchAnswer(const TSearchCall& call, Extended low, Extended up, Extended& value);

// Reads the two bounds "low,up," and leaves ExprPos on the first character of the function text.
bool ReadBounds(Extended& low, Extended& up);

}  // namespace engine
