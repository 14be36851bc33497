#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The message of an error code; "Undefined" for a code without one.
std::string ErrorText(int code);
// The message of a result beyond the range of Extended (error 11), as a calculation gives it.
std::string OverflowText();

// The most characters of a text that a message quotes.
inline constexpr std::size_t MaxQuotedChars = 40;
// The piece of a text (a file's bad line) that a message quotes: the whole of a short text, else its first
// MaxQuotedChars characters and "...", so that no message grows with the text.
std::string QuotedPiece(std::string_view text);

}  // namespace engine
