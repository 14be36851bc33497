#pragma once
// The C library's long double functions (logl, powl, atanl ...) round their last bits as the
// processor they run on has them: another make gives other last bits. For tests, a seed in the
// context moves every result the engine takes from them by up to a few units of its last place,
// repeatably from the seed and the arguments, as another processor might give it; 0 (the default)
// leaves them as they are.

#include "engine/state/StateName.h"

#include <cstdint>

namespace engine {

// Not 0: the seed that moves the results (for tests, which run the searches as another processor would).
inline constexpr TStateName<&TContextState::LibraryRoundingSeed> LibraryRoundingSeed{};

// Most units of the last place a result moves.
inline constexpr int LibraryRoundingUnits = 2;

// The C library's result `value` for the arguments a and b, as a processor picked by the seed gives it.
Extended LibraryRounded(std::uint64_t seed, Extended value, Extended a, Extended b);

// The result as the current context's seed has it.
inline Extended LibraryResult(Extended value, Extended a, Extended b = 0)
{
  const std::uint64_t seed = LibraryRoundingSeed;
  return seed == 0 ? value : LibraryRounded(seed, value, a, b);
}

}  // namespace engine
