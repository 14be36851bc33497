#pragma once
// What an extremum search keeps from one call to the next: whether a later call repeats it (and
// refines it with twice the subintervals), and what it last found, which a call in the same
// evaluation from the same state gives again without searching.

#include "engine/number/Extended.h"
#include "engine/state/VariableSlots.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What the function text of a search can read besides its own X, as it stood when the search began.
struct TSearchInputs {
  std::array<Extended, VariableCount + 1> variables{};  // X's own entry left 0
  Extended lastResult = 0;
  Extended extremumX = 0;
  std::vector<std::vector<Extended>> arguments;
  std::vector<std::pair<int, Extended>> userVariables;  // code and value of each named variable
  friend bool operator==(const TSearchInputs&, const TSearchInputs&) = default;
};

// One min( or max( of a text: the text it ran in and where its function text starts there identify it.
struct TSearchMemory {
  std::string text;
  int start = 0;
  bool isMax = false;
  Extended low = 0;
  Extended up = 0;
  int subdivisions = 0;  // doubled when the same search is repeated; 0 before its first call
  int evaluation = -1;   // the top-level evaluation of its last call

  // Its last result and where the scanner stood after it, from the inputs it began with.
  bool answered = false;
  TSearchInputs inputs;
  Extended x = 0;
  Extended value = 0;
  int end = 0;
};

// A place an extremum search looked at, and whether it was refined already.
struct TSearchProbe {
  Extended x = 0;
  Extended value = 0;
  bool refined = false;
};

// The buffers of the places a search looks at: taken from the context for a search and given back, so
// a search over the widest ladders takes no fresh memory (a search inside it finds none and takes its own).
struct TSearchScratch {
  std::vector<TSearchProbe> rungs;  // a ladder's coarse rungs (distance and value), and a spare
  std::vector<TSearchProbe> probes;
};

// The searches remembered at most: the oldest is forgotten first.
inline constexpr std::size_t RememberedSearches = 16;

}  // namespace engine
