#pragma once
// The named user variables of the current evaluation context as the folders above the engine use
// them: the list to read, and the setters that change it.

#include "engine/number/Extended.h"
#include "engine/state/StateView.h"
#include "engine/state/UserVariableList.h"

#include <string_view>

namespace engine_views {

inline constexpr engine::TStateView<&engine::TContextState::UserVariables> UserVariables{};

}  // namespace engine_views

namespace engine {

// The list as the windows change it (TUserVariables::Set, Remove and Clear on UserVariables).
int SetUserVariable(std::string_view name, Extended value);
bool RemoveUserVariable(int code);
void ClearUserVariables();

}  // namespace engine
