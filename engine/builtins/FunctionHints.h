#pragma once
// The assistant's one-line description of each built-in name, by code: the hint of its entry in the
// function table.

#include <string_view>

namespace engine {

// The hint of a code ("%A" stands for the angle unit); empty for a code without one or without an
// entry.
std::string_view FunctionHints(int code);

}  // namespace engine
