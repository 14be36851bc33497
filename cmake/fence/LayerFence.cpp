#include "cmake/fence/LayerFence.h"

#include "cmake/fence/LambdaRule.h"
#include "cmake/fence/PrivateNames.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace fence {
namespace {

std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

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

std::string TopFolder(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool IsQtHeader(const Include& include) {
  return include.angled && !include.name.empty() && include.name[0] == 'Q';
}

bool IsWidgetHeader(const Include& include, const std::set<std::string>& widgetHeaders) {
  if (!include.angled) return false;
  if (include.name.rfind("QtWidgets/", 0) == 0) return true;
  return widgetHeaders.count(include.name) > 0;
}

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

bool IsWidgetFree(const LayerTable& table, const std::string& path) {
  for (const auto& prefix : table.widgetFreePaths)
    if (path.rfind(prefix, 0) == 0) return true;
  return false;
}

}  // namespace

LayerTable ParseLayerTable(std::string_view markdown) {
  LayerTable table;
  std::vector<std::pair<std::string, std::string>> rows;
  std::istringstream lines{std::string(markdown)};
  bool inModelRule = false;  // the rule's bullet goes on over indented lines
  std::string publicFolder;   // the library whose public headers are being read
  std::string orderedFolder;  // the library whose folder list is being read
  for (std::string line; std::getline(lines, line);) {
    if (line.find("Its folders, lowest first") != std::string::npos) {
      orderedFolder = " ";
      continue;
    }
    if (!orderedFolder.empty()) {
      const auto words = BacktickedWords(line.rfind("- `", 0) == 0 ? line.substr(0, line.find('`', 3) + 1) : "");
      if (!words.empty() && !words[0].empty() && words[0].back() == '/') {
        orderedFolder = TopFolder(words[0]);
        table.subfolderOrder[orderedFolder].push_back(Subfolder(words[0]));
        continue;
      }
      if (line.rfind("  ", 0) != 0) orderedFolder.clear();
    }
    if (line.rfind("- The public headers of `", 0) == 0) {
      const auto words = BacktickedWords(line);
      publicFolder = words.empty() ? std::string() : TopFolder(words[0]);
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
    inModelRule = line.rfind("- Model code", 0) == 0 || (inModelRule && line.rfind("  ", 0) == 0);
    if (inModelRule) {
      for (auto& path : BacktickedWords(line)) table.widgetFreePaths.push_back(path);
      continue;
    }
    if (line.rfind("| `", 0) == 0) {
      const auto cells = SplitCells(line);
      const auto folder = BacktickedWords(cells.empty() ? "" : cells[0]);
      if (cells.size() < 4 || folder.size() != 1 || folder[0].empty() || folder[0].back() != '/') continue;
      rows.emplace_back(folder[0].substr(0, folder[0].size() - 1), cells[3]);
    }
  }
  std::set<std::string> folders;
  for (const auto& row : rows) folders.insert(row.first);
  for (const auto& [folder, cell] : rows) {
    auto& uses = table.mayUse[folder];
    for (const auto& word : Words(cell)) {
      if (folders.count(word) && word != folder) uses.insert(word);
      if (word == "Qt" || word == "platform") table.mayUseQt.insert(folder);
    }
  }
  return table;
}

std::vector<Include> ReadIncludes(std::string_view text) {
  static const std::regex pattern(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> includes;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    std::smatch match;
    if (!std::regex_search(line, match, pattern)) continue;
    includes.push_back({match[2].str(), match[1].str() == "<", number});
  }
  return includes;
}

std::vector<std::string> FolderViolations(const FenceInput& input) {
  std::vector<std::string> found;
  for (const auto& [path, text] : input.sources) {
    const auto folder = TopFolder(path);
    const auto rule = input.table.mayUse.find(folder);
    if (rule == input.table.mayUse.end()) continue;
    const auto own = input.table.publicHeaders.find(folder);
    const bool isPublic = own != input.table.publicHeaders.end() && own->second.count(path);
    for (const auto& include : ReadIncludes(text)) {
      const auto where = path + ":" + std::to_string(include.line) + ": " + include.name;
      if (IsQtHeader(include) && !input.table.mayUseQt.count(folder)) {
        found.push_back(where + " (" + folder + " may not use Qt)");
        continue;
      }
      if (include.angled) continue;
      const auto target = TopFolder(include.name);
      // A public header reaches only public headers of its library, so what a folder above reaches
      // through it is public too.
      if (target == folder && isPublic && !own->second.count(include.name)) {
        found.push_back(where + " (a public header of " + folder + " includes a header its list leaves out)");
        continue;
      }
      if (target == folder) continue;
      if (!rule->second.count(target)) {
        found.push_back(where + " (" + folder + " may not use " + (target.empty() ? include.name : target) + ")");
        continue;
      }
      const auto open = input.table.publicHeaders.find(target);
      if (open != input.table.publicHeaders.end() && !open->second.count(include.name))
        found.push_back(where + " (not a public header of " + target + ")");
    }
  }
  return found;
}

std::vector<std::string> ParentIncludeViolations(const SourceTree& sources) {
  std::vector<std::string> found;
  for (const auto& [path, text] : sources)
    for (const auto& include : ReadIncludes(text))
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
    chainOf[path] = "";  // a cycle reaches nothing new
    const auto source = input.sources.find(path);
    if (source == input.sources.end()) return "";
    for (const auto& include : ReadIncludes(source->second)) {
      if (IsWidgetHeader(include, input.widgetHeaders)) return chainOf[path] = path + " -> <" + include.name + ">";
      if (include.angled) continue;
      if (auto rest = chainFrom(include.name); !rest.empty()) return chainOf[path] = path + " -> " + rest;
    }
    return "";
  };
  for (const auto& entry : input.sources) {
    if (!IsWidgetFree(input.table, entry.first)) continue;
    if (auto chain = chainFrom(entry.first); !chain.empty()) found.push_back(chain);
  }
  return found;
}

std::vector<std::string> SubfolderViolations(const FenceInput& input) {
  std::vector<std::string> found;
  for (const auto& [path, text] : input.sources) {
    const auto folder = TopFolder(path);
    const auto order = input.table.subfolderOrder.find(folder);
    if (order == input.table.subfolderOrder.end()) continue;
    const auto& names = order->second;
    const auto levelOf = [&](const std::string& file) {
      return std::find(names.begin(), names.end(), Subfolder(file)) - names.begin();
    };
    const auto level = levelOf(path);
    if (level == std::ssize(names)) {
      found.push_back(path + " (" + FolderOf(path) + " is not in " + folder + "'s folder order)");
      continue;
    }
    for (const auto& include : ReadIncludes(text)) {
      if (include.angled || TopFolder(include.name) != folder || levelOf(include.name) <= level) continue;
      found.push_back(path + ":" + std::to_string(include.line) + ": " + include.name + " (" + FolderOf(path) +
                      " is below " + FolderOf(include.name) + ")");
    }
  }
  return found;
}

std::vector<std::string> DependsViolations(const LayerTable& table, const std::map<std::string, std::string>& cmakeByFolder) {
  static const std::regex library(R"(vexal_library\(\s*(\w+)([^)]*)\))");
  std::vector<std::string> found;
  for (const auto& [folder, cmake] : cmakeByFolder) {
    std::smatch match;
    if (!std::regex_search(cmake, match, library)) continue;
    const auto rule = table.mayUse.find(folder);
    for (const auto& word : Words(match[2].str())) {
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
      const std::string code = line.substr(0, line.find('#'));
      std::smatch match;
      const std::string where = path + ":" + std::to_string(number) + ": ";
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
    if (fs::is_symlink(root / folder)) {
      found.push_back(folder + advice);
      continue;
    }
    if (!fs::is_directory(root / folder)) continue;
    std::vector<std::string> links;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
      if (entry.is_symlink()) links.push_back(entry.path().lexically_relative(root).generic_string() + advice);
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
  return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path : path.substr(0, dot);
}

struct PairInclude {
  std::string file;  // the header or the source of the pair
  std::string name;
};

// The quoted includes of a header and its source.
std::vector<PairInclude> PairIncludes(const SourceTree& sources, const std::string& stem) {
  std::vector<PairInclude> includes;
  for (const char* extension : {".h", ".cpp"}) {
    const auto file = sources.find(stem + extension);
    if (file == sources.end()) continue;
    for (const auto& include : ReadIncludes(file->second))
      if (!include.angled) includes.push_back({file->first, include.name});
  }
  return includes;
}

}  // namespace

std::vector<std::string> ReachBackViolations(const std::vector<std::string>& beneathUsers, const SourceTree& sources) {
  std::set<std::string> beneath;
  for (const auto& path : beneathUsers) beneath.insert(Stem(path));
  // A file's first chain of includes to a file that includes one of the listed; "" when it reaches none.
  std::map<std::string, std::string> chainOf;
  std::function<std::string(const std::string&)> chainFrom = [&](const std::string& stem) -> std::string {
    if (auto known = chainOf.find(stem); known != chainOf.end()) return known->second;
    chainOf[stem] = "";  // a cycle reaches nothing new
    const auto includes = PairIncludes(sources, stem);
    for (const auto& include : includes)
      if (beneath.count(Stem(include.name)))
        return chainOf[stem] = " (" + include.file + " includes " + include.name + ")";
    for (const auto& include : includes)
      if (auto rest = chainFrom(Stem(include.name)); !rest.empty()) return chainOf[stem] = " -> " + include.name + rest;
    return "";
  };
  std::vector<std::string> found;
  for (const auto& path : beneathUsers) {
    const auto file = sources.find(path);
    if (file == sources.end()) {
      found.push_back("docs/ARCHITECTURE.md lists " + path + " beneath all its users, which is not a source");
      continue;
    }
    for (const auto& include : ReadIncludes(file->second)) {
      if (include.angled || beneath.count(Stem(include.name))) continue;
      if (auto chain = chainFrom(Stem(include.name)); !chain.empty())
        found.push_back(path + ":" + std::to_string(include.line) + ": " + include.name + chain);
    }
  }
  return found;
}

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::vector<std::string> TreeViolations(const std::string& sourceDir, const std::string& qtWidgetsDir) {
  namespace fs = std::filesystem;
  const fs::path root(sourceDir);
  const LayerTable table = ParseLayerTable(ReadAll(root / "docs/ARCHITECTURE.md"));
  if (table.mayUse.empty()) return {"docs/ARCHITECTURE.md holds no folder table"};
  // Relative by the names alone: a link stays where it stands.
  const auto relative = [&root](const fs::path& path) { return path.lexically_relative(root).generic_string(); };
  SourceTree sources;
  std::map<std::string, std::string> cmake;       // library -> its CMakeLists.txt
  std::map<std::string, std::string> cmakeFiles;  // every CMake file of the libraries
  std::vector<std::string> folders;
  for (const auto& entry : table.mayUse) {
    folders.push_back(entry.first);
    if (!fs::is_directory(root / entry.first) || fs::is_symlink(root / entry.first)) continue;
    for (const auto& file : fs::recursive_directory_iterator(root / entry.first)) {
      const auto extension = file.path().extension();
      if (extension == ".h" || extension == ".cpp") sources[relative(file.path())] = ReadAll(file.path());
      if (file.path().filename() == "CMakeLists.txt" || extension == ".cmake")
        cmakeFiles[relative(file.path())] = ReadAll(file.path());
    }
    if (fs::exists(root / entry.first / "CMakeLists.txt"))
      cmake[entry.first] = ReadAll(root / entry.first / "CMakeLists.txt");
  }
  std::set<std::string> widgets;
  for (const auto& file : fs::directory_iterator(qtWidgetsDir)) widgets.insert(file.path().filename().string());
  const FenceInput input{table, sources, widgets};
  // The fence's own folder keeps the private-name rule and the ones below, as a library of its own.
  SourceTree fence;
  if (fs::is_directory(root / "cmake/fence"))
    for (const auto& file : fs::directory_iterator(root / "cmake/fence"))
      if (file.path().extension() == ".h" || file.path().extension() == ".cpp") fence[relative(file.path())] = ReadAll(file.path());
  SourceTree libraries = sources;
  libraries.insert(fence.begin(), fence.end());
  std::vector<std::string> found;
  for (auto&& part : {FolderViolations(input), WidgetViolations(input), SubfolderViolations(input),
                      DependsViolations(table, cmake), IncludePathViolations(cmakeFiles), MissingPublicHeaders(table, sources),
                      ReachBackViolations(ParseBeneathUsers(ReadAll(root / "docs/ARCHITECTURE.md")), sources),
                      RepeatedPrivateNames(libraries)})
    found.insert(found.end(), part.begin(), part.end());
  // The include paths, the links and the lambda rule hold for the tests and benchmarks too.
  SourceTree everything = libraries;
  for (const char* folder : {"tests", "bench"}) {
    folders.emplace_back(folder);
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& file : fs::recursive_directory_iterator(root / folder)) {
      const auto extension = file.path().extension();
      if (extension == ".h" || extension == ".cpp" || extension == ".cc") everything[relative(file.path())] = ReadAll(file.path());
    }
  }
  folders.emplace_back("cmake");
  for (auto&& part : {LinkViolations(sourceDir, folders), ParentIncludeViolations(everything), LambdaMemberCallViolations(everything)})
    found.insert(found.end(), part.begin(), part.end());
  return found;
}

}  // namespace fence
