#include "cmake/fence/LambdaRule.h"

#include "cmake/fence/CodeScanner.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <utility>

namespace fence {
namespace {

// The position of the '(' that the ')' at `close` closes, or npos.
std::size_t MatchingBack(std::string_view code, std::size_t close) {
  int depth = 0;
  for (std::size_t i = close + 1; i-- > 0;) {
    if (code[i] == ')') ++depth;
    if (code[i] == '(' && --depth == 0) return i;
  }
  return std::string_view::npos;
}

// Whether a '[' after the code up to `before` starts an expression, as a lambda does: not a subscript, an
// array's bound, an attribute or a declaration's binding. It does at a statement's start after
// "if (...)", "for (...)", "while (...)", "switch (...)", "else" or "do", after "return" and its like,
// and where a macro's replacement starts ("#define EACH [&] ...", "#define EACH(f) [&] ...").
bool StartsExpression(std::string_view code, std::size_t before) {
  if (before == 0) return true;
  const char c = code[before - 1];
  if (c == ')') {
    const auto open = MatchingBack(code, before - 1);
    if (open == std::string_view::npos) return false;
    if (open > 0 && IsWordChar(code[open - 1]) && IsDefinedMacro(code, open - WordBefore(code, open).size())) return true;
    const auto word = WordBefore(code, BlanksBefore(code, open));
    return word == "if" || word == "for" || word == "while" || word == "switch" || word == "constexpr";
  }
  if (IsWordChar(c)) {
    const auto word = WordBefore(code, before);
    return word == "return" || word == "co_return" || word == "co_yield" || word == "co_await" || word == "else" ||
           word == "do" || IsDefinedMacro(code, before - word.size());
  }
  return c != '[' && c != ']';
}

// The '{' of the body of a lambda whose introducer '[' is at `open`, or npos when the bracket opens no
// lambda (a subscript, an array, an attribute, a structured binding).
std::size_t LambdaBody(std::string_view code, std::size_t open) {
  if (!StartsExpression(code, BlanksBefore(code, open))) return std::string_view::npos;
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

bool HasMemberPointer(std::string_view text) {
  return text.find(".*") != std::string_view::npos || text.find("->*") != std::string_view::npos;
}

// A call through a pointer to member function: the ".*" or "->*" and the parentheses around its left part.
struct MemberCall {
  std::size_t at;
  std::size_t open;
  std::size_t close;
};

std::vector<MemberCall> MemberCalls(std::string_view code, std::size_t from, std::size_t to) {
  std::vector<MemberCall> calls;
  for (std::size_t at = from; at + 1 < std::min(to, code.size()); ++at) {
    const bool memberPointer = code.compare(at, 2, ".*") == 0 || code.compare(at, 3, "->*") == 0;
    if (!memberPointer) continue;
    const auto open = EnclosingParen(code, at);
    if (open == std::string_view::npos) continue;
    const auto close = Matching(code, open);
    if (close == std::string_view::npos) continue;
    const auto next = SkipBlanks(code, close + 1);
    if (next < code.size() && code[next] == '(') calls.push_back({at, open, close});
  }
  return calls;
}

// Where the line holding `at` ends, with the lines a backslash continues.
std::size_t LogicalLineEnd(std::string_view code, std::size_t at) {
  for (auto end = code.find('\n', at);; end = code.find('\n', end + 1)) {
    if (end == std::string_view::npos) return code.size();
    auto last = end;
    while (last > at && code[last - 1] == '\r') --last;
    if (last == at || code[last - 1] != '\\') return end;
  }
}

// The macros whose replacement calls through a pointer to member function: name -> the call's left part.
std::map<std::string, std::string> MemberCallMacros(const SourceTree& sources) {
  static const std::regex define(R"(#[ \t]*define[ \t]+(\w+))");
  std::map<std::string, std::string> macros;
  for (const auto& entry : sources) {
    if (!HasMemberPointer(entry.second) || entry.second.find("define") == std::string::npos) continue;
    const std::string code = CodeOnly(entry.second);
    for (auto it = std::sregex_iterator(code.begin(), code.end(), define); it != std::sregex_iterator(); ++it) {
      const auto from = std::size_t(it->position(0) + it->length(0));
      const auto calls = MemberCalls(code, from, LogicalLineEnd(code, from));
      if (!calls.empty())
        macros[(*it)[1].str()] = Collapsed(std::string_view(code).substr(calls[0].open, calls[0].close - calls[0].open + 1));
    }
  }
  return macros;
}

std::size_t LineOf(std::string_view code, std::size_t at) {
  return 1 + std::size_t(std::count(code.begin(), code.begin() + std::ptrdiff_t(at), '\n'));
}

}  // namespace

std::vector<std::string> LambdaMemberCallViolations(const SourceTree& sources) {
  const char* const advice = "(...) inside a lambda (write std::invoke(member, object, args...))";
  const auto macros = MemberCallMacros(sources);
  std::vector<std::string> found;
  for (const auto& [path, text] : sources) {
    const bool usesMacro = std::any_of(macros.begin(), macros.end(), [&text](const auto& macro) {
      return text.find(macro.first) != std::string::npos;
    });
    if (!HasMemberPointer(text) && !usesMacro) continue;
    const std::string code = CodeOnly(text);
    const auto bodies = LambdaBodies(code);
    const auto inLambda = [&](std::size_t at) {
      return std::any_of(bodies.begin(), bodies.end(), [at](const auto& body) { return body.first < at && at < body.second; });
    };
    for (const auto& call : MemberCalls(code, 0, code.size()))
      if (inLambda(call.at))
        found.push_back(path + ":" + std::to_string(LineOf(code, call.at)) + ": " +
                        Collapsed(std::string_view(code).substr(call.open, call.close - call.open + 1)) + advice);
    // A macro that makes such a call, used inside a lambda.
    for (const auto& [name, call] : macros) {
      for (auto at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
        const bool word = (at == 0 || !IsWordChar(code[at - 1])) &&
                          (at + name.size() == code.size() || !IsWordChar(code[at + name.size()]));
        if (word && inLambda(at))
          found.push_back(path + ":" + std::to_string(LineOf(code, at)) + ": " + name + ", a macro of " + call + advice);
      }
    }
  }
  return found;
}

}  // namespace fence
