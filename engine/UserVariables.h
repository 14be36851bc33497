#pragma once
// The named user variables of the current evaluation context: the writable name. The folders above
// the engine use UserVariablesSeam.h.

#include "engine/StateName.h"
#include "engine/UserVariableList.h"
#include "engine/UserVariablesSeam.h"

namespace engine {

inline constexpr TStateName<&TContextState::UserVariables> UserVariables{};

}  // namespace engine
