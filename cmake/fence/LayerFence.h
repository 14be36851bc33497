#pragma once
// Which folder may include which: the table of docs/ARCHITECTURE.md checked against the includes the
// compiler reads (IncludeGraph.h). Every build runs the whole check (TreeCheck.h); the tests plant faults
// in small trees.

#include "cmake/fence/IncludeGraph.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fence {

struct LayerTable {
  std::map<std::string, std::set<std::string>> mayUse;  // folder -> folders it may include
  std::set<std::string> mayUseQt;                      // folders that may include Qt headers
  std::vector<std::string> widgetFreePaths;            // path prefixes kept free of Qt Widgets
  // folder -> its subfolders lowest first ("" stands for the files at the folder's top)
  std::map<std::string, std::vector<std::string>> subfolderOrder;
  // folder -> the only headers of it ("engine/evaluator/Calculation.h") that the other folders may include; a
  // folder without a list keeps all its headers open
  std::map<std::string, std::set<std::string>> publicHeaders;
};

// Reads the folder table ("| `folder/` | library | what | may use |"), the "- Model code" rule line,
// each list of a library's folders after "Its folders, lowest first" ("- `chart/support/` ...") and
// each list of a library's public headers ("- The public headers of `engine/` ...: `engine/evaluator/Modes.h`").
LayerTable ParseLayerTable(std::string_view markdown);

// Source path relative to the root ("plot/axes/Axis.cpp") -> its text.
using SourceTree = std::map<std::string, std::string>;

// The Qt headers as the fence knows them: the folder of Qt's headers and of its Widgets module (links
// resolved), and the names of the Widgets headers (for a header the compiler did not find).
struct QtHeaders {
  std::string folder;
  std::string widgetsFolder;
  std::set<std::string> widgetNames;
};
QtHeaders QtHeadersIn(const std::string& qtWidgetsDir);

struct FenceInput {
  const LayerTable& table;
  const IncludeGraph& includes;
  const QtHeaders& qt;
};

// One line per include that breaks the table or reaches a header its library's public list leaves out
// (from another folder, or from one of the library's public headers), naming the file, the line and
// the file the include reached (its name when the compiler found none). A header reaches what it includes
// only through its own includes, each checked for its own folder.
std::vector<std::string> FolderViolations(const FenceInput& input);
// The includes of sources as they are written, one `#include "..."` or `<...>` a line with its name, for
// the files no compile of a library reads: the tests', the benchmarks' and the fence's own, which reach the
// whole tree and keep only the rule on how an include is written.
IncludeGraph WrittenIncludes(const SourceTree& sources);
// One line per include whose name goes up a folder (".." in "app/../engine/MathError.h"): an include
// names its file from the source root.
std::vector<std::string> ParentIncludeViolations(const IncludeGraph& includes);
// One line per widget-free file that reaches a Qt Widgets header, with the chain of includes.
std::vector<std::string> WidgetViolations(const FenceInput& input);
// One line per include that reaches a subfolder above the including file's in its library's order,
// and per file in a subfolder the order leaves out.
std::vector<std::string> SubfolderViolations(const FenceInput& input);
// One line per listed public header that is not among the sources.
std::vector<std::string> MissingPublicHeaders(const LayerTable& table, const SourceTree& sources);
// One line per library whose CMake declares a dependency the table does not allow.
std::vector<std::string> DependsViolations(const LayerTable& table, const std::map<std::string, std::string>& cmakeByFolder);

// One line per include-path addition in a library's CMake (path relative to the source root -> its text):
// a library compiles against the include roots vexal_library gives it alone, so an include_directories,
// a target_include_directories, an INCLUDE_DIRECTORIES property or a -I flag (which could reach the
// source root, and through it any header of any folder) is refused.
std::vector<std::string> IncludePathViolations(const std::map<std::string, std::string>& cmakeFiles);
// One line per symbolic link in the named folders of the source tree (a link to engine/ inside app/ would
// pass its headers as app's), and per named folder that is a link itself.
std::vector<std::string> LinkViolations(const std::string& sourceDir, const std::vector<std::string>& folders);

// The files a document lists as beneath all their users ("- Beneath all their users: `platform/ModalRun.h`
// ..."): nothing they include may include them, not even through other files.
std::vector<std::string> ParseBeneathUsers(std::string_view markdown);
// One line per include of such a file that leads back to a file including it, with the chain; a source
// and its header count as one file, so a header's own source is followed too.
std::vector<std::string> ReachBackViolations(const std::vector<std::string>& beneathUsers, const IncludeGraph& includes);

}  // namespace fence
