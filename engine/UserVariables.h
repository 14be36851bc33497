#pragma once
// The named user variables of the current evaluation context.

#include "engine/StateName.h"
#include "engine/UserVariableList.h"

#include <string_view>

namespace engine {

inline constexpr TStateName<&TContextState::UserVariables> UserVariables{};

// The list as the windows change it (TUserVariables::Set, Remove and Clear on UserVariables).
int SetUserVariable(std::string_view name, Extended value);
bool RemoveUserVariable(int code);
void ClearUserVariables();

}  // namespace engine
