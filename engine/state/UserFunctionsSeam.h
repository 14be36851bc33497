#pragma once
// The user functions of the current evaluation context as the folders above the engine use them: the
// list to read, and the setters that change it.

#include "engine/state/StateView.h"
#include "engine/state/UserFunctionList.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine_views {

inline constexpr engine::TStateView<&engine::TContextState::UserFunctions> UserFunctions{};

}  // namespace engine_views

namespace engine {

// The list as the windows change it. Loads a file (TUserFunctions::LoadFromFile); true when one was read.
bool LoadUserFunctions(const std::string& fileName);
// Replaces the entries by those a load of these lines gives, reported to no one. The name of the file
// loaded last and its lines stay.
void SetUserFunctions(const std::vector<std::string>& lines);
// The lines of the file loaded last that the load kept: its entries' and its empty lines, in file order.
std::vector<std::string> KeptUserFunctionLines();
// Whether two names (each with its "(") are one to a call, which reads names in any case.
bool SameUserFunctionName(std::string_view a, std::string_view b);

}  // namespace engine
