#include "cmake/fence/ModalRule.h"

#include "cmake/fence/CodeScanner.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace fence {
namespace {

// The static functions of Qt's dialog classes that run the dialog modally: the message boxes by name, the
// others' "get..." functions.
constexpr std::array<std::string_view, 6> kMessageBoxRuns{"information", "question", "warning", "critical", "about", "aboutQt"};
constexpr std::array<std::string_view, 4> kGettingDialogs{"QFileDialog", "QInputDialog", "QColorDialog", "QFontDialog"};

// The word starting at `at`.
std::string_view WordAt(std::string_view code, std::size_t at) {
  std::size_t end = at;
  while (end < code.size() && IsWordChar(code[end])) ++end;
  return code.substr(at, end - at);
}

// The word after "::" following the word that ends at `end`, or empty.
std::string_view QualifiedMember(std::string_view code, std::size_t end) {
  const std::size_t colons = SkipBlanks(code, end);
  if (code.compare(colons, 2, "::") != 0) return {};
  return WordAt(code, SkipBlanks(code, colons + 2));
}

// What runs a modal loop with the word starting at `at`, or empty.
std::string ModalRunAt(std::string_view code, std::size_t at) {
  const std::string_view word = WordAt(code, at);
  if (word == "exec") return "exec";
  const bool messageBox = word == "QMessageBox";
  if (!messageBox && std::find(kGettingDialogs.begin(), kGettingDialogs.end(), word) == kGettingDialogs.end()) return {};
  const std::string_view member = QualifiedMember(code, at + word.size());
  const bool runs = messageBox ? std::find(kMessageBoxRuns.begin(), kMessageBoxRuns.end(), member) != kMessageBoxRuns.end()
                               : member.starts_with("get");
  return runs ? std::string(word) + "::" + std::string(member) : std::string();
}

std::size_t LineAt(std::string_view code, std::size_t at) {
  return 1 + std::size_t(std::count(code.begin(), code.begin() + std::ptrdiff_t(at), '\n'));
}

}  // namespace

std::vector<std::string> DirectModalRunViolations(const SourceTree& sources) {
  const char* const advice = " runs a modal loop outside platform/ (a modal run goes through platform::RunModal)";
  std::vector<std::string> found;
  for (const auto& [path, text] : sources) {
    if (path.starts_with("platform/")) continue;
    const std::string code = CodeOnly(text);
    for (std::size_t at = 0; at < code.size(); ++at) {
      if (!IsWordChar(code[at]) || (at > 0 && IsWordChar(code[at - 1]))) continue;
      if (const std::string run = ModalRunAt(code, at); !run.empty())
        found.push_back(path + ":" + std::to_string(LineAt(code, at)) + ": " + run + advice);
    }
  }
  return found;
}

}  // namespace fence
