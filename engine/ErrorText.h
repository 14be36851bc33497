#pragma once

#include <string>

namespace engine {

// The message of an error code; "Undefined" for a code without one.
std::string ErrorText(int code);
// The message of a result beyond the range of Extended (error 11), as a calculation gives it.
std::string OverflowText();

}  // namespace engine
