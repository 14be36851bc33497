#pragma once
// User functions: one definition a line, NAME(p1,...,pn)=body, kept in *.FNC files; calling them.
// The folders above the engine use UserFunctionsSeam.h.

#include "engine/state/StateName.h"
#include "engine/state/UserFunctionList.h"
#include "engine/state/UserFunctionsSeam.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The user functions of the current evaluation context.
inline constexpr TStateName<&TContextState::UserFunctions> UserFunctions{};

// The 1-based position of the first whole-word occurrence of word in text, or 0.
int FindWholeWord(const std::string& word, const std::string& text);

// Deepest nesting of user-function calls.
inline constexpr int MaxUserFunctionDepth = 256;

// Calls the user function whose upper-cased name (with its "(") ParseName collected, the scanner on
// the "(". True when it was called: code is 999 and the result is pushed. False when no entry
// matches, or with an error recorded (26 in an argument, 27 in the body).
bool ExpandUserFunction(std::string_view name, int nameStart, int& code);
// The user function whose upper-cased name (with its "(") ParseName collected, or nullptr.
const TUserFunc* FindUserFunction(std::string_view name);
// The text of a call's argument: from after the scanner's "(" or "," up to the "," or ")" that ends
// it, where the scanner is left. False at the end of the text or for an empty argument.
bool CutUserArgument(std::string& text);
// The value of placeholder k while a body is evaluated; false outside a body or beyond its arguments.
bool ArgumentValue(unsigned char placeholder, Extended& value);

}  // namespace engine
