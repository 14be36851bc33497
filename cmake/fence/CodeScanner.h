#pragma once
// The scanner both code rules of the fence read C++ with (LambdaRule.h, PrivateNames.h): the text
// without comments and literals, words, blanks and brackets.

#include <cstddef>
#include <string>
#include <string_view>

namespace fence {

// The text with its comments and its string and character literals blanked out; lines stay in place.
std::string CodeOnly(std::string_view text);
// Blanks the preprocessor's lines (with their continuations) but their backslashes: a macro's body is
// no declaration.
void BlankDirectives(std::string& code);

bool IsWordChar(char c);
// The word ending just before `at` ("u8" for `u8'x'`, "1" for `1'000`).
std::string_view WordBefore(std::string_view text, std::size_t at);
// The first word of the text, or empty.
std::string_view FirstWord(std::string_view text);
// Whether the word stands in the text as a whole word.
bool HasWord(std::string_view text, std::string_view word);
// Whether the word starting at `start` is the name a "#define" gives.
bool IsDefinedMacro(std::string_view code, std::size_t start);
// Whether a name is of capitals only, as a macro's is (TEST(...) { ... } is a use of one, not a function).
bool IsMacroLikeName(std::string_view name);

// Past the blanks from `at`; a backslash that continues a line counts as a blank.
std::size_t SkipBlanks(std::string_view code, std::size_t at);
// Where the blanks before `at` begin; a backslash that continues a line counts as a blank.
std::size_t BlanksBefore(std::string_view code, std::size_t at);
// The position of the bracket closing the one at `open` ('(' ')', '[' ']', '{' '}', '<' '>'), or npos.
std::size_t Matching(std::string_view code, std::size_t open);
// The same, or the text's end when nothing closes it.
std::size_t MatchingOrEnd(std::string_view code, std::size_t open);

}  // namespace fence
