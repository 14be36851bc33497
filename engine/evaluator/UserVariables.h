#pragma once
// The named user variables of the current evaluation context: the writable name. The folders above
// the engine use UserVariablesSeam.h.

#include "engine/state/StateName.h"
#include "engine/state/UserVariableList.h"
#include "engine/state/UserVariablesSeam.h"

namespace engine {

inline constexpr TStateName<&TContextState::UserVariables> UserVariables{};

}  // namespace engine
