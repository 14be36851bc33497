/*
 * Walks the -E -dI output of one compile line by line, keeping a stack of the files that the line
 * markers open. Each #include line is recorded against the file at the top of the stack and paired
 * with the file that the next opening marker names. Markers set the running line number and push
 * or pop the stack. Include lines are parsed only where the literal-free copy shows a '#'.
 */
#include "cmake/fence/PreprocessedIncludes.h"

#include "cmake/fence/CodeScanner.h"

#include <cctype>
#include <optional>

namespace fence {
namespace {

// A line marker: `# 12 "engine/number/Extended.h" 1 3`.
struct LineMarker {
  int line = 0;
  std::string file;
  int flag = 0;  // 1 a file is opened, 2 the compiler returns to the file, 0 neither
};

std::optional<LineMarker> ParseLineMarker(std::string_view text) {
  // At least `# N "` must be there, so a '#' followed by anything other than a space and a digit,
  // such as `#include`, is not a marker.
  if (text.size() < 5 || text[0] != '#' || text[1] != ' ' || !std::isdigit(static_cast<unsigned char>(text[2]))) return std::nullopt;
  LineMarker marker;
  std::size_t at = 2;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) marker.line = marker.line * 10 + (text[at] - '0');
  if (at + 1 >= text.size() || text[at] != ' ' || text[at + 1] != '"') return std::nullopt;
  // A backslash in the quoted name escapes the next character, so `\"` does not end the name and
  // `\\` reads as one backslash.
  for (at += 2; at < text.size() && text[at] != '"'; ++at) marker.file += text[at] == '\\' && at + 1 < text.size() ? text[++at] : text[at];
  // Flags come as pairs of a space and a digit; the last 1 or 2 wins and the rest are ignored, so
  // `1 3` gives flag 1.
  for (++at; at + 1 < text.size() && text[at] == ' '; at += 2)
    if (text[at + 1] == '1' || text[at + 1] == '2') marker.flag = text[at + 1] - '0';
  return marker;
}

struct IncludeDirective {
  std::string name;
  bool angled = false;
};

// `#include "name"`, `#include <name>`, `#include_next ...` or `#import ...` as -dI writes them.
std::optional<IncludeDirective> ParseIncludeDirective(std::string_view text) {
  // The word must follow the '#' directly: `# include` yields an empty word and no directive.
  std::size_t at = 1;
  while (at < text.size() && IsWordChar(text[at])) ++at;
  const std::string_view word = text.substr(1, at - 1);
  if (word != "include" && word != "include_next" && word != "import") return std::nullopt;
  at = text.find_first_not_of(' ', at);
  if (at == std::string_view::npos || (text[at] != '"' && text[at] != '<')) return std::nullopt;
  const char close = text[at] == '"' ? '"' : '>';
  const auto end = text.find(close, at + 1);
  if (end == std::string_view::npos) return std::nullopt;
  return IncludeDirective{std::string(text.substr(at + 1, end - at - 1)), close == '>'};
}

bool IsBlankLine(std::string_view text) { return text.find_first_not_of(" \t\r") == std::string_view::npos; }

}  // namespace

PreprocessedText ReadPreprocessed(std::string_view text, const std::string& mainFile) {
  // The text without its literals: a line of a raw string does not start with '#' there.
  const std::string code = CodeOnly(text);
  PreprocessedText read;
  read.opened.push_back(mainFile);
  std::vector<std::string> files{mainFile};  // the files open, the innermost last; "" for <built-in> and the like
  int line = 1;
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t waiting = kNone;  // the last include, until the file it opens (if any) is named
  for (std::size_t start = 0; start < text.size();) {
    const auto stop = text.find('\n', start);
    const auto end = stop == std::string_view::npos ? text.size() : stop;
    const std::string_view original = text.substr(start, end - start);
    // `code` is indexed with positions of `text`, so CodeOnly must keep every character in its
    // place.
    const bool directive = code[start] == '#';
    start = end + 1;
    if (const auto marker = directive ? ParseLineMarker(original) : std::nullopt) {
      line = marker->line;
      if (marker->flag == 2) {
        // The main file stays at the bottom even when returns outnumber opens.
        if (files.size() > 1) files.pop_back();
        waiting = kNone;
      }
      if (marker->flag != 1) continue;
      // Pseudo files such as <built-in> are pushed as "" so that a later return pops them, and no
      // include inside them is recorded.
      const bool pseudo = marker->file.empty() || marker->file[0] == '<';
      files.push_back(pseudo ? std::string() : marker->file);
      if (pseudo) continue;
      read.opened.push_back(marker->file);
      if (waiting != kNone) {
        read.includes[waiting].opened = marker->file;
        if (read.includes[waiting].includer == mainFile && files.size() == 2) read.openedFromMain.push_back(marker->file);
      }
      waiting = kNone;
      continue;
    }
    if (const auto include = directive ? ParseIncludeDirective(original) : std::nullopt) {
      waiting = kNone;
      if (!files.back().empty()) {
        read.includes.push_back({files.back(), line, include->name, include->angled, ""});
        waiting = read.includes.size() - 1;
      }
    } else if (!IsBlankLine(original)) {
      // A line of code between an include and any opening marker means nothing was opened for it,
      // as for a guarded header, so its opened stays "".
      waiting = kNone;
    }
    // Include lines count toward the line number; marker lines do not, since they set it.
    ++line;
  }
  return read;
}

}  // namespace fence
