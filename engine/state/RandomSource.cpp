/*
 * Hands out the current context's random generator, making it at first use.
 */
#include "engine/state/RandomSource.h"

#include "engine/state/StateName.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

std::mt19937_64& RandomGenerator()
{
  TContextState& state = CurrentState();
  // Counted on every call, even if the caller then draws nothing.
  ++state.StateWrites;
  std::unique_ptr<std::mt19937_64>& source = state.RandomSource;
  // The seed mixes the clock with the address of the context's own pointer, so contexts made at
  // the same tick still differ.
  if (!source)
    source = std::make_unique<std::mt19937_64>(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        reinterpret_cast<std::uintptr_t>(&source));
  return *source;
}

}  // namespace engine
