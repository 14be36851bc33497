/*
 * Reads C++ source as text, without a parser. CodeOnly blanks comments and string and character
 * literals to spaces, keeping each newline so offsets and lines still match the source, and
 * BlankDirectives then blanks preprocessor lines in place. The other helpers find words, skip
 * blanks across line continuations and pair brackets. Matching counts every bracket character it
 * meets, so it pairs correctly only on text whose literals and comments are already blanked.
 */
#include "cmake/fence/CodeScanner.h"

#include <algorithm>
#include <cctype>

namespace fence {
namespace {

// Blanks text[from, to) but its line ends.
void Blank(std::string& text, std::size_t from, std::size_t to) {
  // Clamped to the text's end, so an npos end blanks up to the end of the text.
  for (std::size_t i = from; i < std::min(to, text.size()); ++i)
    if (text[i] != '\n') text[i] = ' ';
}

// Where the quoted literal opening at `open` ends (one past its closing quote).
std::size_t QuotedEnd(std::string_view text, std::size_t open) {
  const char quote = text[open];
  // A backslash skips the next character, so an escaped quote does not end the literal; a newline
  // stops the scan, so an unclosed quote blanks only to the end of its line.
  std::size_t i = open + 1;
  while (i < text.size() && text[i] != quote && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
  return std::min(i + 1, text.size());
}

// Where the raw string opening with the quote at `open` (R"delim( ... )delim") ends.
std::size_t RawEnd(std::string_view text, std::size_t open) {
  const auto paren = text.find('(', open);
  if (paren == std::string_view::npos) return text.size();
  // The closing is ')' plus the delimiter between the quote and '(' plus '"': R"x(a)x" looks for
  // )x".
  const std::string closing = ")" + std::string(text.substr(open + 1, paren - open - 1)) + "\"";
  const auto end = text.find(closing, paren);
  return end == std::string_view::npos ? text.size() : end + closing.size();
}

}  // namespace

std::string CodeOnly(std::string_view text) {
  std::string code(text);
  std::size_t i = 0;
  while (i < code.size()) {
    const char c = code[i];
    // The newline is kept, both by Blank and by resuming the scan at it.
    if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
      const auto end = code.find('\n', i);
      Blank(code, i, end);
      i = end == std::string::npos ? code.size() : end;
    } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
      const auto end = code.find("*/", i + 2);
      const auto stop = end == std::string::npos ? code.size() : end + 2;
      Blank(code, i, stop);
      i = stop;
    } else if (c == '"') {
      // The word before the quote tells a raw string from a plain one; prefixes such as u8 or L
      // without R stay plain strings for QuotedEnd.
      const std::string_view prefix = WordBefore(code, i);
      const bool raw = !prefix.empty() && prefix.back() == 'R' &&
                       (prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR");
      const auto stop = raw ? RawEnd(code, i) : QuotedEnd(code, i);
      Blank(code, i, stop);
      i = stop;
    } else if (c == '\'') {
      // A quote inside a number (1'000) separates its digits.
      const std::string_view word = WordBefore(code, i);
      // Only a word starting with a digit marks a digit separator; u8'x' or L'x' still opens a
      // character literal.
      if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
        ++i;
        continue;
      }
      const auto stop = QuotedEnd(code, i);
      Blank(code, i, stop);
      i = stop;
    } else {
      ++i;
    }
  }
  return code;
}

void BlankDirectives(std::string& code) {
  bool inDirective = false;
  bool lineStart = true;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '\n') {
      // A newline ends a directive unless the line ended with a backslash, which is why the
      // blanking below keeps backslashes.
      const bool continued = inDirective && i > 0 && code[i - 1] == '\\';
      inDirective = continued;
      lineStart = true;
      continue;
    }
    // '#' starts a directive only as the first non-blank character of a line.
    if (lineStart && c == '#') inDirective = true;
    if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
    if (inDirective && c != '\\') code[i] = ' ';
  }
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string_view WordBefore(std::string_view text, std::size_t at) {
  std::size_t start = at;
  while (start > 0 && IsWordChar(text[start - 1])) --start;
  return text.substr(start, at - start);
}

std::string_view FirstWord(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && !IsWordChar(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && IsWordChar(text[end])) ++end;
  return text.substr(start, end - start);
}

bool HasWord(std::string_view text, std::string_view word) {
  // Each occurrence is checked for word boundaries, so "int" is found in "int x" but not in
  // "print".
  for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const bool startsWord = at == 0 || !IsWordChar(text[at - 1]);
    const bool endsWord = at + word.size() == text.size() || !IsWordChar(text[at + word.size()]);
    if (startsWord && endsWord) return true;
  }
  return false;
}

bool IsDefinedMacro(std::string_view code, std::size_t start) {
  // Steps back over blanks to the word before the name, then over blanks before the 6 letters of
  // "define" to require '#' there; "#  define  FOO" matches.
  const auto end = BlanksBefore(code, start);
  if (WordBefore(code, end) != "define") return false;
  const auto hash = BlanksBefore(code, end - 6);
  return hash > 0 && code[hash - 1] == '#';
}

bool IsMacroLikeName(std::string_view name) {
  // Digits and underscores pass, so "TEST_2" is macro-like and "Test" is not; an empty name also
  // passes.
  return std::none_of(name.begin(), name.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); });
}

std::size_t SkipBlanks(std::string_view code, std::size_t at) {
  while (at < code.size()) {
    // A backslash right before a line end is a continuation and counts as a blank; any other
    // backslash stops the skip.
    const bool continued = code[at] == '\\' && at + 1 < code.size() && (code[at + 1] == '\n' || code[at + 1] == '\r');
    if (!std::isspace(static_cast<unsigned char>(code[at])) && !continued) break;
    ++at;
  }
  return at;
}

std::size_t BlanksBefore(std::string_view code, std::size_t at) {
  while (at > 0) {
    const char c = code[at - 1];
    // The character at `at` is looked at because the backslash is the one before it.
    const bool continued = c == '\\' && at < code.size() && (code[at] == '\n' || code[at] == '\r');
    if (!std::isspace(static_cast<unsigned char>(c)) && !continued) break;
    --at;
  }
  return at;
}

std::size_t Matching(std::string_view code, std::size_t open) {
  const char opening = code[open];
  // Any other opening character is paired with '>'.
  const char closing = opening == '(' ? ')' : opening == '[' ? ']' : opening == '{' ? '}' : '>';
  // Depth counts only brackets of the same kind, so in "(a[)]" the ')' still closes the '('.
  int depth = 0;
  for (std::size_t i = open; i < code.size(); ++i) {
    if (code[i] == opening) ++depth;
    if (code[i] == closing && --depth == 0) return i;
  }
  return std::string_view::npos;
}

// npos is larger than any size, so min turns not-found into code.size().
std::size_t MatchingOrEnd(std::string_view code, std::size_t open) { return std::min(Matching(code, open), code.size()); }

}  // namespace fence
