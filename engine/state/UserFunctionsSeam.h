#pragma once
// The user functions of the current evaluation context as the folders above the engine use them: the
// list to read, and the setters that change it.

#include "engine/state/StateView.h"
#include "engine/state/UserFunctionList.h"

#include <string>
#include <vector>

namespace engine_views {

inline constexpr engine::TStateView<&engine::TContextState::UserFunctions> UserFunctions{};

}  // namespace engine_views

namespace engine {

// The list as the windows change it. Loads a file (TUserFunctions::LoadFromFile).
void LoadUserFunctions(const std::string& fileName);
// Replaces the entries by the definitions among these lines: every non-empty line up to the first
// that does not parse, reported to no one, but a definition whose name no call reaches (left out, the
// lines after it read on). The name of the file loaded last and its lines stay.
void SetUserFunctions(const std::vector<std::string>& lines);

}  // namespace engine
