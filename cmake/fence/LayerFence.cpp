/*
 * Checks a source tree against the layering rules of a markdown document. ParseLayerTable and
 * ParseBeneathUsers read that document's table and bullet lists into a LayerTable and a file list,
 * and QtHeadersIn locates Qt's header folders. Each Violations function then walks an
 * IncludeGraph, CMake text or the file system and returns message lines, so the table and Qt
 * folders must exist before the include checks that share them through FenceInput run.
 * WidgetViolations and ReachBackViolations cache one chain per file in a map, so a file reached
 * many times is explored once and a cycle stops at an empty entry.
 */
#include "cmake/fence/LayerFence.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>

namespace fence {
namespace {

// Strips leading spaces and tabs and trailing spaces, tabs and carriage returns, so " a\r" gives
// "a"; an all-blank string gives "".
std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

// Skips the row's first character (its opening '|') and closes a cell at each later '|'; text
// after the last '|' is dropped, so "| `a/` | lib |" gives ["`a/`", "lib"]. The row must not be
// empty, which holds because it is only called on lines starting "| `".
std::vector<std::string> SplitCells(std::string_view row) {
  std::vector<std::string> cells;
  std::string cell;
  for (char c : row.substr(1)) {
    if (c != '|') {
      cell += c;
      continue;
    }
    cells.push_back(Trim(cell));
    cell.clear();
  }
  return cells;
}

// Takes the text between each pair of backticks; an unpaired last backtick is ignored, so "`a` and
// `b" gives ["a"].
std::vector<std::string> BacktickedWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = text.find('`', at)) != std::string_view::npos) {
    const auto end = text.find('`', at + 1);
    if (end == std::string_view::npos) break;
    words.emplace_back(text.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return words;
}

// Splits on every non-alphanumeric character: "engine, Qt/platform" gives engine, Qt and platform.
// The cast keeps std::isalnum defined for bytes above 127.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      word += c;
      continue;
    }
    if (!word.empty()) words.push_back(word);
    word.clear();
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// A file at the source root, such as "main.cpp", has no top folder and gives "".
std::string TopFolder(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// True only when the path lies strictly inside the folder: "/q/QtCore" is within "/q", but "/qx/a"
// and "/q" itself are not, and an empty folder matches nothing.
bool Within(const std::string& path, const std::string& folder) {
  return !folder.empty() && path.size() > folder.size() && path.rfind(folder, 0) == 0 && path[folder.size()] == '/';
}

// A Qt header: a file of Qt's header folder, or by its name when the compiler did not find it.
bool IsQtHeader(const Include& include, const QtHeaders& qt) {
  // An include the compiler resolved to a tree file is never Qt.
  if (!include.file.empty()) return false;
  // Found outside the tree: judged by where it lies.
  if (!include.outside.empty()) return Within(include.outside, qt.folder);
  // Not found at all: any angled name starting with 'Q', such as <QString>, counts.
  return include.angled && !include.name.empty() && include.name[0] == 'Q';
}

bool IsWidgetHeader(const Include& include, const QtHeaders& qt) {
  if (!include.file.empty()) return false;
  if (!include.outside.empty()) return Within(include.outside, qt.widgetsFolder);
  // An unresolved name counts if it is written "QtWidgets/..." or matches a file name listed in
  // the Widgets folder.
  return include.angled && (include.name.rfind("QtWidgets/", 0) == 0 || qt.widgetNames.count(include.name) > 0);
}

// What a finding names an include by: the file it reached, or its name.
const std::string& Shown(const Include& include) { return include.file.empty() ? include.name : include.file; }

// The subfolder of a path inside its top folder: "series" for "plotui/series/Series.h", "" for
// "plotui/Plot.h".
std::string Subfolder(const std::string& path) {
  const auto first = path.find('/');
  if (first == std::string::npos) return {};
  const auto second = path.find('/', first + 1);
  return second == std::string::npos ? std::string() : path.substr(first + 1, second - first - 1);
}

// "plotui/series/" for "plotui/series/Series.h", "plotui/" for "plotui/Plot.h".
std::string FolderOf(const std::string& path) {
  const auto sub = Subfolder(path);
  return TopFolder(path) + "/" + (sub.empty() ? "" : sub + "/");
}

// A plain string prefix match against the "- Model code" paths.
bool IsWidgetFree(const LayerTable& table, const std::string& path) {
  for (const auto& prefix : table.widgetFreePaths)
    if (path.rfind(prefix, 0) == 0) return true;
  return false;
}

}  // namespace

// Reads the document line by line, tracking which bullet list is open. A folder-order list, a
// public-header list and the Model code bullet each continue over indented lines. Table rows are
// gathered and resolved only after the last line, so a row may name a folder whose row comes
// later.
LayerTable ParseLayerTable(std::string_view markdown) {
  LayerTable table;
  std::vector<std::pair<std::string, std::string>> rows;
  std::istringstream lines{std::string(markdown)};
  bool inModelRule = false;  // the rule's bullet goes on over indented lines
  std::string publicFolder;   // the library whose public headers are being read
  std::string orderedFolder;  // the library whose folder list is being read
  for (std::string line; std::getline(lines, line);) {
    if (line.find("Its folders, lowest first") != std::string::npos) {
      // " " marks that a folder list has begun before its library is known; the first folder
      // bullet replaces it with the real top folder.
      orderedFolder = " ";
      continue;
    }
    if (!orderedFolder.empty()) {
      // Only the first backticked word of a "- `" bullet is read, because the line is cut after
      // its closing backtick. "- `chart/support/` helpers" gives library "chart" and subfolder
      // "support", while "- `chart/` ..." gives the subfolder "", the files at the top.
      const auto words = BacktickedWords(line.rfind("- `", 0) == 0 ? line.substr(0, line.find('`', 3) + 1) : "");
      if (!words.empty() && !words[0].empty() && words[0].back() == '/') {
        orderedFolder = TopFolder(words[0]);
        table.subfolderOrder[orderedFolder].push_back(Subfolder(words[0]));
        continue;
      }
      // An unindented line that is not a folder bullet ends the list.
      if (line.rfind("  ", 0) != 0) orderedFolder.clear();
    }
    if (line.rfind("- The public headers of `", 0) == 0) {
      const auto words = BacktickedWords(line);
      publicFolder = words.empty() ? std::string() : TopFolder(words[0]);
      // Creating the entry gives the library a public list even if no header follows, and then
      // FolderViolations refuses every include of it from other folders.
      if (!publicFolder.empty()) table.publicHeaders[publicFolder];
    } else if (line.rfind("  ", 0) != 0) {
      publicFolder.clear();
    }
    if (!publicFolder.empty()) {
      inModelRule = false;
      for (const auto& path : BacktickedWords(line))
        if (path.ends_with(".h")) table.publicHeaders[publicFolder].insert(path);
      continue;
    }
    // True on the "- Model code" bullet and on each indented line after it.
    inModelRule = line.rfind("- Model code", 0) == 0 || (inModelRule && line.rfind("  ", 0) == 0);
    if (inModelRule) {
      for (auto& path : BacktickedWords(line)) table.widgetFreePaths.push_back(path);
      continue;
    }
    if (line.rfind("| `", 0) == 0) {
      const auto cells = SplitCells(line);
      const auto folder = BacktickedWords(cells.empty() ? "" : cells[0]);
      // Header and separator rows fail these tests: a row needs four cells and exactly one
      // backticked word ending in '/' in its first cell.
      if (cells.size() < 4 || folder.size() != 1 || folder[0].empty() || folder[0].back() != '/') continue;
      rows.emplace_back(folder[0].substr(0, folder[0].size() - 1), cells[3]);
    }
  }
  std::set<std::string> folders;
  for (const auto& row : rows) folders.insert(row.first);
  for (const auto& [folder, cell] : rows) {
    auto& uses = table.mayUse[folder];
    for (const auto& word : Words(cell)) {
      // The fourth cell "engine, Qt" in the row of `plot/` gives plot the use of engine (when
      // engine has a row) and puts plot in mayUseQt; a folder naming itself is dropped.
      if (folders.count(word) && word != folder) uses.insert(word);
      if (word == "Qt" || word == "platform") table.mayUseQt.insert(folder);
    }
  }
  return table;
}

// The error_code overloads keep a missing folder from throwing: the directory loop then runs zero
// times. The Qt folder is taken as the parent of the Widgets folder, e.g. ".../include" for
// ".../include/QtWidgets".
QtHeaders QtHeadersIn(const std::string& qtWidgetsDir) {
  namespace fs = std::filesystem;
  QtHeaders qt;
  std::error_code error;
  qt.widgetsFolder = fs::weakly_canonical(qtWidgetsDir, error).string();
  qt.folder = fs::path(qt.widgetsFolder).parent_path().string();
  for (const auto& file : fs::directory_iterator(qtWidgetsDir, error)) qt.widgetNames.insert(file.path().filename().string());
  return qt;
}

std::vector<std::string> FolderViolations(const FenceInput& input) {
  std::vector<std::string> found;
  for (const auto& [path, includes] : input.includes) {
    const auto folder = TopFolder(path);
    const auto rule = input.table.mayUse.find(folder);
    // Files whose top folder has no row in the table are not checked.
    if (rule == input.table.mayUse.end()) continue;
    const auto own = input.table.publicHeaders.find(folder);
    const bool isPublic = own != input.table.publicHeaders.end() && own->second.count(path);
    for (const auto& include : includes) {
      const auto where = path + ":" + std::to_string(include.line) + ": " + Shown(include);
      if (IsQtHeader(include, input.qt) && !input.table.mayUseQt.count(folder)) {
        found.push_back(where + " (" + folder + " may not use Qt)");
        continue;
      }
      // Past this point only includes the compiler resolved to a tree file remain.
      if (include.file.empty()) continue;
      const auto target = TopFolder(include.file);
      // A public header reaches only public headers of its library, so what a folder above reaches
      // through it is public too.
      if (target == folder && isPublic && !own->second.count(include.file)) {
        found.push_back(where + " (a public header of " + folder + " includes a header its list leaves out)");
        continue;
      }
      if (target == folder) continue;
      if (!rule->second.count(target)) {
        // An empty target means a file at the source root, so its full path is named instead.
        found.push_back(where + " (" + folder + " may not use " + (target.empty() ? include.file : target) + ")");
        continue;
      }
      // A target with no public list keeps all its headers open.
      const auto open = input.table.publicHeaders.find(target);
      if (open != input.table.publicHeaders.end() && !open->second.count(include.file))
        found.push_back(where + " (not a public header of " + target + ")");
    }
  }
  return found;
}

// Each written line "#include <x>" or "#include \"x\"" becomes one entry, with x stored both as
// its name and as its reached file, the angle bracket recorded, and line numbers counted from 1.
// Every source gets an entry, even one without includes.
IncludeGraph WrittenIncludes(const SourceTree& sources) {
  static const std::regex pattern(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  IncludeGraph written;
  for (const auto& [path, text] : sources) {
    auto& includes = written[path];
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      std::smatch match;
      if (std::regex_search(line, match, pattern)) includes.push_back({match[2].str(), match[1].str() == "<", number, match[2].str(), {}});
    }
  }
  return written;
}

std::vector<std::string> ParentIncludeViolations(const IncludeGraph& includes) {
  std::vector<std::string> found;
  for (const auto& [path, list] : includes)
    for (const auto& include : list)
      if (("/" + include.name + "/").find("/../") != std::string::npos)
        found.push_back(path + ":" + std::to_string(include.line) + ": " + include.name +
                        " (an include names its file from the source root, without \"..\")");
  return found;
}

std::vector<std::string> MissingPublicHeaders(const LayerTable& table, const SourceTree& sources) {
  std::vector<std::string> found;
  for (const auto& [folder, headers] : table.publicHeaders)
    for (const auto& header : headers)
      if (!sources.count(header)) found.push_back("docs/ARCHITECTURE.md lists " + header + ", which is not a header of " + folder);
  return found;
}

std::vector<std::string> WidgetViolations(const FenceInput& input) {
  std::vector<std::string> found;
  // A file's first chain of includes to a widget header; "" when it reaches none.
  std::map<std::string, std::string> chainOf;
  std::function<std::string(const std::string&)> chainFrom = [&](const std::string& path) -> std::string {
    if (auto known = chainOf.find(path); known != chainOf.end()) return known->second;
    // Marked before the recursion, so a file reached again through a cycle returns "" instead of
    // recursing forever.
    chainOf[path] = "";  // a cycle reaches nothing new
    const auto includes = input.includes.find(path);
    if (includes == input.includes.end()) return "";
    for (const auto& include : includes->second) {
      // A direct Widgets include is returned as soon as the loop reaches it, and the first include
      // in order that reaches one decides the chain, e.g. "model/A.h -> model/B.h -> <QWidget>".
      if (IsWidgetHeader(include, input.qt)) return chainOf[path] = path + " -> <" + include.name + ">";
      if (include.file.empty()) continue;
      if (auto rest = chainFrom(include.file); !rest.empty()) return chainOf[path] = path + " -> " + rest;
    }
    return "";
  };
  for (const auto& entry : input.includes) {
    // Only widget-free files are reported, but their chains may pass through any file.
    if (!IsWidgetFree(input.table, entry.first)) continue;
    if (auto chain = chainFrom(entry.first); !chain.empty()) found.push_back(chain);
  }
  return found;
}

std::vector<std::string> SubfolderViolations(const FenceInput& input) {
  std::vector<std::string> found;
  for (const auto& [path, includes] : input.includes) {
    const auto folder = TopFolder(path);
    const auto order = input.table.subfolderOrder.find(folder);
    if (order == input.table.subfolderOrder.end()) continue;
    const auto& names = order->second;
    const auto levelOf = [&](const std::string& file) {
      // The index of the file's subfolder in the order, or names.size() when the order leaves it
      // out.
      return std::find(names.begin(), names.end(), Subfolder(file)) - names.begin();
    };
    const auto level = levelOf(path);
    // A file in an unlisted subfolder is reported once and its includes go unchecked.
    if (level == std::ssize(names)) {
      found.push_back(path + " (" + FolderOf(path) + " is not in " + folder + "'s folder order)");
      continue;
    }
    for (const auto& include : includes) {
      // With the order ["support", ""], "chart/support/X.h" (level 0) including "chart/Plot.h"
      // (level 1) is reported. Includes into other libraries, unresolved ones, and ones at the
      // same or a lower level pass, while a target in an unlisted subfolder has the highest level
      // and is reported.
      if (include.file.empty() || TopFolder(include.file) != folder || levelOf(include.file) <= level) continue;
      found.push_back(path + ":" + std::to_string(include.line) + ": " + include.file + " (" + FolderOf(path) +
                      " is below " + FolderOf(include.file) + ")");
    }
  }
  return found;
}

std::vector<std::string> DependsViolations(const LayerTable& table, const std::map<std::string, std::string>& cmakeByFolder) {
  // Only the first vexal_library call is read; its first word is the library's name, and the text
  // up to the first ')' is split into words.
  static const std::regex library(R"(vexal_library\(\s*(\w+)([^)]*)\))");
  std::vector<std::string> found;
  for (const auto& [folder, cmake] : cmakeByFolder) {
    std::smatch match;
    if (!std::regex_search(cmake, match, library)) continue;
    const auto rule = table.mayUse.find(folder);
    for (const auto& word : Words(match[2].str())) {
      // Words that are not table folders (keywords, other targets) and the folder itself are
      // ignored; a folder with no row reports every table folder it names.
      if (!table.mayUse.count(word) || word == folder) continue;
      if (rule != table.mayUse.end() && rule->second.count(word)) continue;
      found.push_back(folder + "/CMakeLists.txt declares " + word);
    }
  }
  return found;
}

std::vector<std::string> IncludePathViolations(const std::map<std::string, std::string>& cmakeFiles) {
  static const std::regex addition(R"((^|[^\w])((target_)?include_directories)([^\w]|$))", std::regex::icase);
  static const std::regex flag(R"((^|[\s"';])(-I|-isystem|-iquote|-idirafter)([^\s"';)]*))");
  std::vector<std::string> found;
  for (const auto& [path, text] : cmakeFiles) {
    std::istringstream lines{text};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      // Everything from the first '#' on the line is dropped as a CMake comment.
      const std::string code = line.substr(0, line.find('#'));
      std::smatch match;
      const std::string where = path + ":" + std::to_string(number) + ": ";
      // Matched without regard to case, so an INCLUDE_DIRECTORIES property is caught too; each
      // line gives at most one finding, and a directory command is tested before the flags.
      if (std::regex_search(code, match, addition))
        found.push_back(where + match[2].str() +
                        " (a library compiles against the include roots vexal_library gives it alone)");
      else if (std::regex_search(code, match, flag))
        found.push_back(where + match[2].str() + match[3].str() +
                        " (a library compiles against the include roots vexal_library gives it alone)");
    }
  }
  return found;
}

std::vector<std::string> LinkViolations(const std::string& sourceDir, const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  const fs::path root(sourceDir);
  const auto advice = " (a symbolic link among the sources: a file is named by its own path from the source root)";
  std::vector<std::string> found;
  for (const auto& folder : folders) {
    // A folder that is itself a link is reported and not descended into.
    if (fs::is_symlink(root / folder)) {
      found.push_back(folder + advice);
      continue;
    }
    if (!fs::is_directory(root / folder)) continue;
    std::vector<std::string> links;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
      if (entry.is_symlink()) links.push_back(entry.path().lexically_relative(root).generic_string() + advice);
    // Links are sorted within each folder, and folders keep the order they were given in; each is
    // named by its root-relative path, e.g. "app/engine".
    std::sort(links.begin(), links.end());
    found.insert(found.end(), links.begin(), links.end());
  }
  return found;
}

std::vector<std::string> ParseBeneathUsers(std::string_view markdown) {
  std::vector<std::string> files;
  std::istringstream lines{std::string(markdown)};
  bool inRule = false;  // the bullet goes on over indented lines
  for (std::string line; std::getline(lines, line);) {
    // True on the "- Beneath all their users" bullet and each indented line after it.
    inRule = line.rfind("- Beneath all their users", 0) == 0 || (inRule && line.rfind("  ", 0) == 0);
    if (!inRule) continue;
    for (auto& path : BacktickedWords(line))
      if (path.ends_with(".h") || path.ends_with(".cpp")) files.push_back(path);
  }
  return files;
}

namespace {

// "platform/ModalRun" for "platform/ModalRun.h" and "platform/ModalRun.cpp".
std::string Stem(const std::string& path) {
  const auto dot = path.rfind('.');
  const auto slash = path.rfind('/');
  // A dot counts only after the last slash, so "a.b/c" stays whole.
  return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path : path.substr(0, dot);
}

struct PairInclude {
  std::string file;  // the header or the source of the pair
  // The tree file that one of the pair's includes resolved to.
  std::string reached;
};

// The includes of a header and its source that reach files of the tree.
std::vector<PairInclude> PairIncludes(const IncludeGraph& includes, const std::string& stem) {
  std::vector<PairInclude> pair;
  // The header's includes come before the source's; unresolved includes are dropped.
  for (const char* extension : {".h", ".cpp"}) {
    const auto file = includes.find(stem + extension);
    if (file == includes.end()) continue;
    for (const auto& include : file->second)
      if (!include.file.empty()) pair.push_back({file->first, include.file});
  }
  return pair;
}

}  // namespace

std::vector<std::string> ReachBackViolations(const std::vector<std::string>& beneathUsers, const IncludeGraph& includes) {
  std::set<std::string> beneath;
  // Comparing stems makes a header and its source one file.
  for (const auto& path : beneathUsers) beneath.insert(Stem(path));
  // A file's first chain of includes to a file that includes one of the listed; "" when it reaches none.
  std::map<std::string, std::string> chainOf;
  std::function<std::string(const std::string&)> chainFrom = [&](const std::string& stem) -> std::string {
    if (auto known = chainOf.find(stem); known != chainOf.end()) return known->second;
    chainOf[stem] = "";  // a cycle reaches nothing new
    const auto pair = PairIncludes(includes, stem);
    // Direct includes of a listed file are tried before any recursion, so the shortest step at
    // each file wins.
    for (const auto& include : pair)
      if (beneath.count(Stem(include.reached)))
        return chainOf[stem] = " (" + include.file + " includes " + include.reached + ")";
    for (const auto& include : pair)
      if (auto rest = chainFrom(Stem(include.reached)); !rest.empty()) return chainOf[stem] = " -> " + include.reached + rest;
    return "";
  };
  std::vector<std::string> found;
  for (const auto& path : beneathUsers) {
    const auto file = includes.find(path);
    // A listed path must be a key of the graph.
    if (file == includes.end()) {
      found.push_back("docs/ARCHITECTURE.md lists " + path + " beneath all its users, which is not a source");
      continue;
    }
    for (const auto& include : file->second) {
      // An include straight to a listed file is skipped. If listed platform/ModalRun.h includes
      // app/Win.h and app/Win.cpp includes platform/ModalRun.h, the line reads
      // "platform/ModalRun.h:N: app/Win.h (app/Win.cpp includes platform/ModalRun.h)".
      if (include.file.empty() || beneath.count(Stem(include.file))) continue;
      if (auto chain = chainFrom(Stem(include.file)); !chain.empty())
        found.push_back(path + ":" + std::to_string(include.line) + ": " + include.file + chain);
    }
  }
  return found;
}

}  // namespace fence
