/*
 * Checks each library compile's include flags against the roots its row of the folder table
 * allows. IncludeRootViolations resolves every path flag from the command's folder, IsOrIsIn
 * places it in the build or source folder, and IsOwnRoot accepts the build folders the library may
 * use. Folders outside both are passed over, while forced includes are always reported. Each line
 * is reported once.
 */
#include "cmake/fence/IncludeRoots.h"

#include "cmake/fence/CompileReader.h"

#include <set>

namespace fence {
namespace {

bool IsOrIsIn(const std::string& path, const std::string& folder) {
  // The '/' test keeps "/b/x" inside "/b" but leaves "/bx" out of it.
  return path == folder || (path.size() > folder.size() && path.rfind(folder, 0) == 0 && path[folder.size()] == '/');
}

// The folders of the build a library of `folder` may compile against, from the build folder.
bool IsOwnRoot(const LayerTable& table, const std::string& folder, const std::string& inBuild) {
  const std::string roots = "include-roots/";
  if (inBuild == roots + folder) return true;
  // AUTOMOC's generated headers of a target of the folder: "app/vexal_autogen/include".
  if (inBuild.rfind(folder + "/", 0) == 0 && inBuild.ends_with("_autogen/include")) return true;
  const auto rule = table.mayUse.find(folder);
  if (rule == table.mayUse.end()) return false;
  // A library whose public headers the document lists hands its users the root of those alone.
  for (const auto& used : rule->second)
    if (inBuild == roots + used + (table.publicHeaders.count(used) ? "-public" : "")) return true;
  return false;
}

}  // namespace

std::vector<std::string> IncludeRootViolations(const LayerTable& table, const std::vector<FolderCompile>& compiles,
                                               const std::string& sourceDir, const std::string& buildDir) {
  const std::string source = ResolvedPath(sourceDir, ".");
  const std::string build = ResolvedPath(buildDir, ".");
  const char* const advice =
      " (a library compiles against the include roots vexal_library gives it alone; a link to a target that carries include "
      "folders, as vexal_fence or a test's, gives them)";
  std::set<std::string> seen;
  std::vector<std::string> found;
  for (const auto& compile : compiles) {
    // Compiles of folders that have no row in the table are not checked.
    if (!table.mayUse.count(compile.folder)) continue;
    const auto target = TargetOf(compile.command);
    const auto cmakeFile = (target.folder.empty() ? "" : target.folder + "/") + "CMakeLists.txt";
    const auto who = cmakeFile + ": " + (target.name.empty() ? compile.folder : target.name);
    for (const auto& flag : IncludeFlags(compile.command)) {
      std::string line;
      // Flags that name a file or prefix rather than a search folder (-include, -imacros, -iprefix
      // and the like) are reported whatever they give.
      if (flag.flag != "-I" && flag.flag != "-isystem" && flag.flag != "-iquote" && flag.flag != "-idirafter") {
        line = who + " is given " + flag.flag + " " + flag.value;
      } else {
        const auto folder = ResolvedPath(flag.value, compile.command.directory);
        if (IsOrIsIn(folder, build)) {
          // The build folder itself shows as "."; any other folder shows as the part after the
          // build folder's '/'.
          const auto inBuild = folder == build ? std::string(".") : folder.substr(build.size() + 1);
          if (!IsOwnRoot(table, compile.folder, inBuild)) line = who + " compiles against " + inBuild + " of the build folder";
        } else if (folder == source) {
          line = who + " compiles against the source folder";
        } else if (IsOrIsIn(folder, source)) {
          line = who + " compiles against " + folder.substr(source.size() + 1) + "/ of the source folder";
        }
      }
      // Several compiles of one target yield the same line, and the set keeps only its first.
      if (!line.empty() && seen.insert(line).second) found.push_back(line + advice);
    }
  }
  return found;
}

}  // namespace fence
