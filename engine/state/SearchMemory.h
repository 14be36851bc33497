#pragma once
// What an extremum search keeps from one call to the next: its passes, which a call in a later
// evaluation refines (twice the subintervals), and its last answer, which a call in the same evaluation
// from the same state gives again without searching. The answer is a cache and nothing else: it is
// given only where the search would give the same, and leaves the state as the search would.

#include "engine/number/Extended.h"
#include "engine/state/VariableSlots.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The evaluator's marks a function text reads beside the variables: the error state (a probe keeps an
// error away, but its code stays readable) and the digits of an integral.
struct TSearchMarks {
  int errorCode = 0;
  int errorPos = 0;
  int errorSpan = 0;
  int procDigits = 0;
  friend bool operator==(const TSearchMarks&, const TSearchMarks&) = default;
};

// What the function text of a search can read besides its own X, as it stood when the search began.
struct TSearchInputs {
  std::array<Extended, VariableCount + 1> variables{};  // the search's own variable left 0; L and U hold the bounds
  Extended lastResult = 0;
  Extended extremumX = 0;
  std::vector<std::vector<Extended>> arguments;
  std::vector<std::pair<int, Extended>> userVariables;  // code and value of each named variable
  TSearchMarks marks;
  std::array<bool, VariableCount + 1> defining{};  // the variables whose definition is under way
  int nestingDepth = 0;                             // the depths the text's own nesting adds to
  int callDepth = 0;
  std::uint64_t settingChanges = 0;                 // the modes, user functions and host as they were
  friend bool operator==(const TSearchInputs&, const TSearchInputs&) = default;
};

// What a search left besides the searches inside it: an answer from memory leaves the same.
struct TSearchAnswer {
  Extended x = 0;  // minx, maxx
  Extended value = 0;
  int end = 0;  // where the scanner stood after it; the reading around it is as before it
  TSearchMarks marks;
  // What its text wrote of what no text reads: the variable named last (0: none), a failure in a user
  // function (code 0, place NoPlaceWritten: none).
  int currentVarIndex = 0;
  int userFuncErrorCode = 0;
  int userFuncErrorPos = 0;
  // The bounds as the constructs inside it left them: L, U and the last bounds.
  Extended lowBound = 0;
  Extended highBound = 0;
  Extended lastLowBound = 0;
  Extended lastHighBound = 0;
  std::vector<std::string> usedNames;  // the variables its text read, as it recorded them
  std::vector<Extended> usedValues;
};

// A place of a user function's failure that no text wrote.
inline constexpr int NoPlaceWritten = std::numeric_limits<int>::min();

// One pass of a search: its kind, its bounds and the subintervals it took.
struct TSearchPass {
  bool isMax = false;
  Extended low = 0;
  Extended up = 0;
  int subdivisions = 0;  // 0: no pass
  Extended x = 0;        // the abscissa of the last pass that found one
};

// One min( or max( of a text: the text it ran in and where its function text starts there identify it.
struct TSearchMemory {
  std::string text;
  int start = 0;
  int evaluation = -1;  // the top-level evaluation of its last call
  // The last pass of the evaluations before that one: each call of it there of the same kind and
  // bounds refines this pass, whatever else that evaluation called it with.
  TSearchPass earlier;
  TSearchPass last;

  // The last pass's answer, given again from the same inputs within its evaluation: not where its
  // text wrote what a text reads, drew a random number or did not run to its end.
  bool answered = false;
  TSearchInputs inputs;
  TSearchAnswer answer;
};

// A place an extremum search looked at, and whether it was refined already. A place of a stretch
// where f's bounds show nothing better than the best found is `spared` (the number of its stretch's
// range, from 1): never refined itself, though a neighbour of what is; its value may be yet `unlooked`.
struct TSearchProbe {
  Extended x = 0;
  Extended value = 0;
  bool refined = false;
  bool unlooked = false;
  std::uint32_t spared = 0;
};

// The least and the most f can be over a spared stretch.
struct TSparedRange {
  Extended least = 0;
  Extended most = 0;
};

// A coarse rung of the ladder a search looks along: its number (0 the farthest from the ladder's origin),
// its distance and, once looked at, f's value there (a NaN where f has none or the rung lies outside
// the bracket).
struct TLadderRung {
  Extended distance = 0;
  Extended value = 0;
  std::uint32_t number = 0;
  bool looked = false;
  bool valued = false;            // f has a value there
  bool othersBelow = false;       // the gap below it holds, or may get, a probe of another origin
  std::int8_t finerBelow = -1;    // whether the gap below it gets finer rungs (-1 till asked)
};

// The buffers of the places a search looks at: taken from the context for a search and given back, so
// a search over the widest ladders takes no fresh memory, nor does a search inside it that runs anew.
struct TSearchScratch {
  std::vector<TLadderRung> rungs;     // the coarse rungs of the ladder looked along, by number
  std::vector<std::size_t> gaps;      // the gaps of that ladder that hold probes of another origin
  std::vector<TSearchProbe> probes;
  std::vector<TSearchProbe> spare;    // the probes a merge moves
  std::vector<TSparedRange> spared;   // the ranges of the spared stretches
};

// The searches remembered at least: beyond them the oldest of an earlier evaluation is forgotten first
// (those of the evaluation under way are all kept).
inline constexpr std::size_t RememberedSearches = 16;

}  // namespace engine
