#include "cmake/fence/PrivateNames.h"

#include "cmake/fence/CodeScanner.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace fence {
namespace {

// The position of the name a declaration `decl` (the text before a '{') defines as a function, or npos
// when it defines no function or a qualified one (a member, a function of a named namespace).
std::size_t FunctionNameAt(std::string_view decl) {
  static const std::set<std::string_view> notNames = {"decltype", "alignas", "__attribute__", "noexcept", "sizeof"};
  int angle = 0;
  for (std::size_t at = 0; at < decl.size(); ++at) {
    const char c = decl[at];
    if (c == '<') ++angle;
    if (c == '>' && angle > 0) --angle;
    if (angle > 0) continue;
    const bool lone = c == ':' && (at + 1 >= decl.size() || decl[at + 1] != ':') && (at == 0 || decl[at - 1] != ':');
    if (c == '=' || lone)
      return std::string_view::npos;
    if (c != '(') continue;
    std::size_t end = BlanksBefore(decl, at);
    if (end > 0 && decl[end - 1] == '>') {  // a specialisation: F<int>(...)
      int depth = 0;
      while (end > 0) {
        --end;
        if (decl[end] == '>') ++depth;
        if (decl[end] == '<' && --depth == 0) break;
      }
      end = BlanksBefore(decl, end);
    }
    const std::string_view name = WordBefore(decl, end);
    if (notNames.count(name)) {
      at = MatchingOrEnd(decl, at);
      continue;
    }
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || name == "operator" || IsMacroLikeName(name))
      return std::string_view::npos;
    const std::size_t start = end - name.size();
    const std::size_t before = BlanksBefore(decl, start);
    if (before > 0 && decl[before - 1] == ':') return std::string_view::npos;
    if (HasWord(decl.substr(0, start), "operator")) return std::string_view::npos;
    return start;
  }
  return std::string_view::npos;
}


// The position after a leading `template <...>` and attributes (`[[...]]`).
std::size_t AfterPrefixes(std::string_view decl)
{
  std::size_t at = 0;
  for (;;) {
    while (at < decl.size() && std::isspace(static_cast<unsigned char>(decl[at]))) ++at;
    if (decl.substr(at, 2) == "[[") {
      const auto end = decl.find("]]", at);
      at = end == std::string_view::npos ? decl.size() : end + 2;
    } else if (FirstWord(decl.substr(at)) == "template" && decl.find('<', at) != std::string_view::npos) {
      at = MatchingOrEnd(decl, decl.find('<', at)) + 1;
    } else {
      return at;
    }
  }
}

// Where the first top-level `=` or `(` of a declaration is (outside brackets), or its end.
std::size_t TopLevelStop(std::string_view decl, char stop)
{
  int depth = 0;
  for (std::size_t at = 0; at < decl.size(); ++at) {
    const char c = decl[at];
    if (depth == 0 && c == stop) return at;
    if (c == '<' || c == '(' || c == '[' || c == '{') ++depth;
    if ((c == '>' || c == ')' || c == ']' || c == '}') && depth > 0) --depth;
  }
  return decl.size();
}

// The identifier ending before `end` (past blanks and array bounds), or empty.
std::string_view LastWordBefore(std::string_view decl, std::size_t end)
{
  end = BlanksBefore(decl, end);
  while (end > 0 && decl[end - 1] == ']') {
    const auto open = decl.rfind('[', end - 1);
    if (open == std::string_view::npos) return {};
    end = BlanksBefore(decl, open);
  }
  return WordBefore(decl, end);
}

struct Declared {
  std::string name;
  bool type = false;     // a class, an enumeration or an alias
  bool scopedEnum = false;
};

// The name a declaration at namespace scope (the text before its ';' or its '{') gives a type, an
// alias or a variable; empty for a using-declaration, a static_assert, a namespace alias, a member
// defined outside its class or a macro's use.
Declared DeclaredName(std::string_view whole)
{
  const std::string_view decl = whole.substr(AfterPrefixes(whole));
  const std::string_view first = FirstWord(decl);
  if (first.empty() || first == "static_assert" || first == "namespace" || first == "friend" || first == "extern")
    return {};
  if (first == "using") {
    const auto equals = TopLevelStop(decl, '=');
    if (equals == decl.size()) return {};
    return {std::string(FirstWord(decl.substr(decl.find("using") + 5))), true};
  }
  if (first == "typedef") return {std::string(LastWordBefore(decl, decl.size())), true};
  const auto equals = TopLevelStop(decl, '=');
  const auto paren = TopLevelStop(decl, '(');
  for (const std::string_view keyword : {"enum", "class", "struct", "union"}) {
    const auto at = decl.find(keyword);
    if (at == std::string_view::npos || at > std::min(equals, paren) || !HasWord(decl.substr(0, at + keyword.size()), keyword)) continue;
    std::string_view rest = decl.substr(at + keyword.size());
    bool scoped = false;
    if (keyword == "enum" && (FirstWord(rest) == "class" || FirstWord(rest) == "struct")) {
      rest = rest.substr(rest.find(FirstWord(rest)) + FirstWord(rest).size());
      scoped = true;
    }
    std::string_view name = FirstWord(rest);
    if (name == "alignas") {
      const auto open = rest.find('(');
      rest = rest.substr(MatchingOrEnd(rest, open) + 1);
      name = FirstWord(rest);
    }
    return {std::string(name), true, scoped};
  }
  const std::size_t stop = std::min(equals, paren);
  const std::string_view name = LastWordBefore(decl, stop);
  const std::size_t before = BlanksBefore(decl, BlanksBefore(decl, stop) - name.size());
  if (before > 0 && decl[before - 1] == ':') return {};  // a member or a qualified name
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || IsMacroLikeName(name) || name == "operator") return {};
  return {std::string(name)};
}

// The names an unscoped enumeration's body `{...}` gives its enumerators.
std::vector<std::string> Enumerators(std::string_view body)
{
  std::vector<std::string> names;
  std::size_t at = 1;
  while (at < body.size()) {
    const auto next = TopLevelStop(body.substr(at), ',');
    const std::string_view name = FirstWord(body.substr(at, next));
    if (!name.empty()) names.emplace_back(name);
    at += next + 1;
  }
  return names;
}

// Whether a declaration at namespace scope declares a file-private name: inside an unnamed namespace,
// static, or a const variable (internal linkage).
bool FilePrivate(std::string_view decl, bool unnamed, bool variable)
{
  const std::string_view head = decl.substr(0, TopLevelStop(decl, '='));
  if (unnamed || HasWord(head, "static")) return true;
  return variable && (HasWord(head, "const") || HasWord(head, "constexpr")) && !HasWord(head, "inline") &&
         TopLevelStop(head, '(') == head.size();
}

// The names a file declares at namespace scope, once each with the line of the first: only the
// file-private ones when privateOnly.
std::vector<PrivateName> NamespaceScopeNames(std::string_view text, bool privateOnly) {
  std::string code = CodeOnly(text);
  BlankDirectives(code);
  const std::string_view view(code);
  std::vector<bool> scopes;  // the namespaces around, each true when unnamed
  std::vector<PrivateName> names;
  std::set<std::string> seen;
  const auto add = [&](const std::string& name, std::size_t at) {
    if (name.empty() || !seen.insert(name).second) return;
    names.push_back({name, int(1 + std::count(view.begin(), view.begin() + std::ptrdiff_t(at), '\n'))});
  };
  const auto unnamed = [&] { return std::find(scopes.begin(), scopes.end(), true) != scopes.end(); };
  // A declaration ending at `end` (a ';', or the '{' of a body that ends at `close`).
  const auto declare = [&](std::size_t from, std::size_t end, std::size_t close) {
    const std::string_view decl = view.substr(from, end - from);
    const bool body = close != std::string_view::npos;
    if (body) {
      if (const auto nameAt = FunctionNameAt(decl); nameAt != std::string_view::npos) {
        if (!privateOnly || unnamed() || HasWord(decl.substr(0, nameAt), "static")) add(std::string(FirstWord(decl.substr(nameAt))), from + nameAt);
        return;
      }
    }
    const Declared declared = DeclaredName(decl);
    if (privateOnly && !FilePrivate(decl, unnamed(), !declared.type)) return;
    const auto place = from + std::min(decl.size(), decl.find_first_not_of(" \t\n"));
    add(declared.name, place);
    if (body && declared.type && !declared.scopedEnum && HasWord(decl.substr(0, TopLevelStop(decl, '=')), "enum"))
      for (const auto& enumerator : Enumerators(view.substr(end, close - end))) add(enumerator, place);
  };
  std::size_t declStart = 0;
  int paren = 0;
  for (std::size_t at = 0; at < view.size(); ++at) {
    const char c = view[at];
    if (c == '(') ++paren;
    if (c == ')' && paren > 0) --paren;
    if (paren > 0) continue;
    if (c == ';') {
      declare(declStart, at, std::string_view::npos);
      declStart = at + 1;
    } else if (c == '}') {
      if (!scopes.empty()) scopes.pop_back();
      declStart = at + 1;
    } else if (c == '{') {
      const std::string_view decl = view.substr(declStart, at - declStart);
      const std::string_view first = FirstWord(decl);
      if (first == "namespace" || (first == "inline" && HasWord(decl, "namespace"))) {
        const auto keyword = decl.find("namespace");
        scopes.push_back(FirstWord(decl.substr(keyword + 9)).empty());
      } else if (first == "extern" && decl.find('(') == std::string_view::npos) {
        scopes.push_back(false);
      } else {
        const auto close = MatchingOrEnd(view, at);
        declare(declStart, at, close);
        at = close;
        // What follows a body up to its ';' (`struct S {...} s;`, `= {...};`) belongs to it.
        const auto semicolon = view.find_first_of(";{}", at + 1);
        if (semicolon != std::string_view::npos && view[semicolon] == ';' &&
            view.substr(at + 1, semicolon - at - 1).find_first_not_of(" \t\n") == std::string_view::npos)
          at = semicolon;
      }
      declStart = at + 1;
    }
  }
  return names;
}

}  // namespace

std::vector<PrivateName> PrivateNames(std::string_view text) { return NamespaceScopeNames(text, true); }

std::vector<std::string> RepeatedPrivateNames(const SourceTree& sources) {
  const auto isSource = [](const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".cpp") == 0; };
  const auto libraryOf = [](const std::string& path) { return path.substr(0, path.find('/')); };
  // library -> name -> where a header declares it, or where a source first declares it file-private
  std::map<std::string, std::map<std::string, std::string>> firstOf;
  for (const auto& [path, text] : sources) {
    if (path.size() < 2 || path.compare(path.size() - 2, 2, ".h") != 0) continue;
    for (const auto& [name, line] : NamespaceScopeNames(text, false))
      firstOf[libraryOf(path)].emplace(name, path + ":" + std::to_string(line));
  }
  std::vector<std::string> found;
  for (const auto& [path, text] : sources) {
    if (!isSource(path)) continue;
    for (const auto& [name, line] : PrivateNames(text)) {
      const std::string where = path + ":" + std::to_string(line);
      const auto [first, isNew] = firstOf[libraryOf(path)].emplace(name, where);
      if (!isNew)
        found.push_back(where + ": file-private " + name + " repeats " + first->second +
                        " (a batch of the unity build overloads the two: rename one, or share one)");
    }
  }
  return found;
}

}  // namespace fence
