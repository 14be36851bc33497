#pragma once
// The shortcuts of the built-in functions, each giving the bits of the long way: constants of the
// library taken once instead of at every call, range checks left out where a result lies far inside
// the range. Off, every call takes the long way (for tests, which compare both).

#include "engine/state/StateName.h"

namespace engine {

inline constexpr TStateName<&TContextState::FunctionShortcuts> FunctionShortcuts{};

}  // namespace engine
