#pragma once
// A text calculated in a fresh context, as Enter pressed more than once, with the extremum searches'
// answers from memory or without them: what each calculation left that a user or a later text can see,
// written out with every value as its bits. The memory is a cache: the two traces are the same.

#include "engine/number/Extended.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine::search_memory {

// The context a text starts in.
struct TStartState {
  std::vector<std::pair<int, Extended>> variables;           // slot (1..10) and value
  std::vector<std::pair<int, std::string>> definitions;      // slot and defining expression
  std::vector<std::pair<std::string, Extended>> named;       // user variables
  std::vector<std::string> functions;                        // user functions, NAME(p,...)=body
};

// The start state of the table and the fuzz target: Y, Z, J, K, M and N with values, V defined as
// y/2 without a value (the first reading calculates it), X, W and I without either (reading one
// fails), the named variables t, cnt and s, and user functions of every kind:
// GT assigns t, CT counts in cnt, HS searches, HW searches and assigns, HN searches a search that reads
// y, RY reads y and t, PR draws a random number, RT fails within 1E-9 of 0.
const TStartState& NestsStartState();

// What `rounds` calculations of the text left, one block each, from a fresh context with the random
// source seeded alike; `recalled` false turns the searches' answers from memory off. With `steps` a
// calculation is stopped at that many steps of its constructs (counted, not timed: the same text
// stops at the same step), else it runs to its end. `compiled` false has the searches read f through its
// text alone; `bounded` false has them look at every place, whatever f's bounds.
std::string CalculatedTrace(const std::string& text, const TStartState& start, bool recalled, int rounds,
                            std::uint64_t steps = 0, bool compiled = true, bool bounded = true);

// Searches of every kind, in NestsStartState: ordinary, smooth on long constants, kinks on large
// constants, steep bumps, brackets of 1E300 and beyond, subnormal, nests, assignments, user functions,
// a FOR loop and argument lists.
const std::vector<std::string>& SearchesOfEveryKind();

// Whether a trace tells of a calculation stopped at its steps.
bool TraceStopped(const std::string& trace);

}  // namespace engine::search_memory
