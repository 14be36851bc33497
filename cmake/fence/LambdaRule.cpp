#include "cmake/fence/LambdaRule.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace fence {
namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Blanks text[from, to) but its line ends.
void Blank(std::string& text, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < std::min(to, text.size()); ++i)
    if (text[i] != '\n') text[i] = ' ';
}

// The word ending just before `at` ("u8" for `u8'x'`, "1" for `1'000`).
std::string_view WordBefore(std::string_view text, std::size_t at) {
  std::size_t start = at;
  while (start > 0 && IsWordChar(text[start - 1])) --start;
  return text.substr(start, at - start);
}

// Where the quoted literal opening at `open` ends (one past its closing quote).
std::size_t QuotedEnd(std::string_view text, std::size_t open) {
  const char quote = text[open];
  std::size_t i = open + 1;
  while (i < text.size() && text[i] != quote && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
  return std::min(i + 1, text.size());
}

// Where the raw string opening with the quote at `open` (R"delim( ... )delim") ends.
std::size_t RawEnd(std::string_view text, std::size_t open) {
  const auto paren = text.find('(', open);
  if (paren == std::string_view::npos) return text.size();
  const std::string closing = ")" + std::string(text.substr(open + 1, paren - open - 1)) + "\"";
  const auto end = text.find(closing, paren);
  return end == std::string_view::npos ? text.size() : end + closing.size();
}

// The position of the bracket closing the one at `open` ('(' ')', '[' ']', '{' '}', '<' '>'), or npos.
std::size_t Matching(std::string_view code, std::size_t open) {
  const char opening = code[open];
  const char closing = opening == '(' ? ')' : opening == '[' ? ']' : opening == '{' ? '}' : '>';
  int depth = 0;
  for (std::size_t i = open; i < code.size(); ++i) {
    if (code[i] == opening) ++depth;
    if (code[i] == closing && --depth == 0) return i;
  }
  return std::string_view::npos;
}

std::size_t SkipBlanks(std::string_view code, std::size_t at) {
  while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
  return at;
}

// The '{' of the body of a lambda whose introducer '[' is at `open`, or npos when the bracket opens no
// lambda (a subscript, an array, an attribute, a structured binding).
std::size_t LambdaBody(std::string_view code, std::size_t open) {
  std::size_t before = open;
  while (before > 0 && std::isspace(static_cast<unsigned char>(code[before - 1]))) --before;
  if (before > 0) {
    const char c = code[before - 1];
    const std::string_view word = WordBefore(code, before);
    if (c == '[' || c == ']' || c == ')' || (IsWordChar(c) && word != "return" && word != "co_return" && word != "co_yield"))
      return std::string_view::npos;
  }
  if (open + 1 < code.size() && code[open + 1] == '[') return std::string_view::npos;
  const auto close = Matching(code, open);
  if (close == std::string_view::npos) return close;
  std::size_t at = SkipBlanks(code, close + 1);
  if (at < code.size() && code[at] == '<') {
    const auto end = Matching(code, at);
    if (end == std::string_view::npos) return end;
    at = SkipBlanks(code, end + 1);
  }
  if (at >= code.size() || !(code[at] == '(' || code[at] == '{' || code[at] == '-' || IsWordChar(code[at])))
    return std::string_view::npos;
  // The parameters, specifiers and return type up to the body.
  int depth = 0;
  for (; at < code.size(); ++at) {
    const char c = code[at];
    if (c == '(') ++depth;
    if (c == ')' && --depth < 0) return std::string_view::npos;
    if (depth > 0) continue;
    if (c == '{') return at;
    if (c == ';' || c == ',' || c == '}' || c == '=') return std::string_view::npos;
  }
  return std::string_view::npos;
}

// The spans [open, close] of every lambda body.
std::vector<std::pair<std::size_t, std::size_t>> LambdaBodies(std::string_view code) {
  std::vector<std::pair<std::size_t, std::size_t>> bodies;
  for (std::size_t at = code.find('['); at != std::string_view::npos; at = code.find('[', at + 1)) {
    const auto body = LambdaBody(code, at);
    if (body == std::string_view::npos) continue;
    const auto end = Matching(code, body);
    bodies.emplace_back(body, end == std::string_view::npos ? code.size() : end);
  }
  return bodies;
}

// The '(' of the innermost parentheses around `at`, or npos.
std::size_t EnclosingParen(std::string_view code, std::size_t at) {
  int depth = 0;
  for (std::size_t i = at; i-- > 0;) {
    if (code[i] == ')') ++depth;
    if (code[i] == '(' && depth-- == 0) return i;
    if (code[i] == ';' || code[i] == '{' || code[i] == '}') break;
  }
  return std::string_view::npos;
}

std::string Collapsed(std::string_view text) {
  std::string out;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

}  // namespace

std::string CodeOnly(std::string_view text) {
  std::string code(text);
  std::size_t i = 0;
  while (i < code.size()) {
    const char c = code[i];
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
      const std::string_view prefix = WordBefore(code, i);
      const bool raw = !prefix.empty() && prefix.back() == 'R' &&
                       (prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR");
      const auto stop = raw ? RawEnd(code, i) : QuotedEnd(code, i);
      Blank(code, i, stop);
      i = stop;
    } else if (c == '\'') {
      // A quote inside a number (1'000) separates its digits.
      const std::string_view word = WordBefore(code, i);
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

std::vector<std::string> LambdaMemberCallViolations(const SourceTree& sources) {
  std::vector<std::string> found;
  for (const auto& [path, text] : sources) {
    if (text.find(".*") == std::string::npos && text.find("->*") == std::string::npos) continue;
    const std::string code = CodeOnly(text);
    const auto bodies = LambdaBodies(code);
    const auto inLambda = [&](std::size_t at) {
      return std::any_of(bodies.begin(), bodies.end(), [at](const auto& body) { return body.first < at && at < body.second; });
    };
    for (std::size_t at = 0; at + 1 < code.size(); ++at) {
      const bool memberPointer = code.compare(at, 2, ".*") == 0 || code.compare(at, 3, "->*") == 0;
      if (!memberPointer || !inLambda(at)) continue;
      const auto open = EnclosingParen(code, at);
      if (open == std::string::npos) continue;
      const auto close = Matching(code, open);
      if (close == std::string::npos) continue;
      const auto next = SkipBlanks(code, close + 1);
      if (next >= code.size() || code[next] != '(') continue;
      const auto line = 1 + std::count(code.begin(), code.begin() + std::ptrdiff_t(at), '\n');
      found.push_back(path + ":" + std::to_string(line) + ": " + Collapsed(std::string_view(code).substr(open, close - open + 1)) +
                      "(...) inside a lambda (write std::invoke(member, object, args...))");
    }
  }
  return found;
}

}  // namespace fence
