/*
 * Runs the whole fence check over a source tree and its build. It first reads the folder table
 * from docs/ARCHITECTURE.md and walks the library folders for sources and CMake files. It then
 * loads the build's compile_commands.json and has ReadTreeIncludes preprocess every compile. Each
 * rule's violations are appended to the reading's faults. An empty table or an unreadable compile
 * database ends the check at once with a single message. Two source sets are built: the libraries'
 * compiled sources, and a wider set that adds the fence's own folder and the tests and benchmarks
 * for the rules that hold across the whole tree.
 */
#include "cmake/fence/TreeCheck.h"

#include "cmake/fence/IncludeRoots.h"
#include "cmake/fence/LambdaRule.h"
#include "cmake/fence/LayerFence.h"
#include "cmake/fence/ModalRule.h"
#include "cmake/fence/PrivateNames.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fence {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as stored, CR LF included, so the text reads the same on every
// platform.
std::string WholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TreeCheck CheckTree(const TreeCheckInput& input) {
  const fs::path root(input.sourceDir);
  const std::string document = WholeFile(root / "docs/ARCHITECTURE.md");
  const LayerTable table = ParseLayerTable(document);
  // Every later step needs the folder list, so an empty table returns that message as the only
  // violation, with an empty include graph and no files read.
  if (table.mayUse.empty()) return {{"docs/ARCHITECTURE.md holds no folder table"}, {}, {}};
  // Relative by the names alone: a link stays where it stands.
  const auto relative = [&root](const fs::path& path) { return path.lexically_relative(root).generic_string(); };
  SourceTree sources;
  std::map<std::string, std::string> cmake;       // library -> its CMakeLists.txt
  std::map<std::string, std::string> cmakeFiles;  // every CMake file of the libraries
  std::vector<std::string> folders;
  std::set<std::string> names;           // every file of the libraries' folders
  std::set<std::string> librarySources;  // their sources, links left out
  for (const auto& entry : table.mayUse) folders.push_back(entry.first);
  // tests, bench and cmake are walked only so that LinkViolations later sees them; just the
  // table's folders count as libraries below.
  for (const char* folder : {"tests", "bench", "cmake"}) folders.emplace_back(folder);
  for (const auto& folder : folders) {
    // A folder that is itself a link is skipped whole, so nothing under it is read.
    if (!fs::is_directory(root / folder) || fs::is_symlink(root / folder)) continue;
    const bool library = table.mayUse.count(folder) > 0;
    for (const auto& file : fs::recursive_directory_iterator(root / folder)) {
      // names takes every entry the walk meets, subfolders as well as files.
      if (library) names.insert(relative(file.path()));
      const auto extension = file.path().extension();
      if (library && (extension == ".h" || extension == ".cpp")) {
        // A linked source is still read through its link into sources; only librarySources leaves
        // it out.
        sources[relative(file.path())] = WholeFile(file.path());
        if (!file.is_symlink()) librarySources.insert(relative(file.path()));
      }
      if (library && (file.path().filename() == "CMakeLists.txt" || extension == ".cmake"))
        cmakeFiles[relative(file.path())] = WholeFile(file.path());
    }
    // cmake maps a library to its top-level CMakeLists.txt only, while cmakeFiles above holds
    // CMake files at any depth.
    if (library && fs::exists(root / folder / "CMakeLists.txt")) cmake[folder] = WholeFile(root / folder / "CMakeLists.txt");
  }
  const fs::path database = fs::path(input.buildDir) / "compile_commands.json";
  // A missing database sets the message without parsing; otherwise ParseCompileDatabase may fill
  // databaseError, and either way a non-empty message ends the check.
  std::string databaseError = fs::exists(database) ? "" : "is missing";
  const auto commands = databaseError.empty() ? ParseCompileDatabase(WholeFile(database), databaseError) : std::vector<CompileCommand>();
  if (!databaseError.empty())
    return {{database.string() + " " + databaseError + " (the fence reads the includes of the build's compiles)"}, {}, {}};
  std::set<std::string> libraryFolders;
  for (const auto& entry : table.mayUse) libraryFolders.insert(entry.first);
  TreeReading reading = ReadTreeIncludes(
      {input.sourceDir, input.buildDir, commands, libraryFolders, librarySources, names, input.jobs});
  const QtHeaders qt = QtHeadersIn(input.qtWidgetsDir);
  const FenceInput fenceInput{table, reading.includes, qt};
  // The fence's own folder keeps the private-name rule and the ones below, as a library of its own.
  SourceTree libraries = sources;
  // The fence's own headers and sources, one level deep, go only into this copy, so
  // RepeatedPrivateNames covers them while the rules given sources do not.
  if (fs::is_directory(root / "cmake/fence"))
    for (const auto& file : fs::directory_iterator(root / "cmake/fence"))
      if (file.path().extension() == ".h" || file.path().extension() == ".cpp") libraries[relative(file.path())] = WholeFile(file.path());
  // The reading's faults open the violation list; filesRead is moved, since nothing below reads
  // it, but includes is copied because later steps still use reading.includes.
  TreeCheck check{reading.faults, reading.includes, std::move(reading.filesRead)};
  auto& found = check.violations;
  // Each rule's list is appended in this order, so the violations come grouped by rule.
  for (auto&& part : {FolderViolations(fenceInput), WidgetViolations(fenceInput), SubfolderViolations(fenceInput),
                      DependsViolations(table, cmake), IncludePathViolations(cmakeFiles),
                      IncludeRootViolations(table, reading.compiles, input.sourceDir, input.buildDir),
                      MissingPublicHeaders(table, sources), ReachBackViolations(ParseBeneathUsers(document), reading.includes),
                      RepeatedPrivateNames(libraries), DirectModalRunViolations(sources)})
    found.insert(found.end(), part.begin(), part.end());
  // The include names, the links and the lambda rule hold for the tests and benchmarks too; their includes
  // reach the whole tree, and are read as written.
  SourceTree everything = libraries;
  for (const char* folder : {"tests", "bench"}) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& file : fs::recursive_directory_iterator(root / folder)) {
      const auto extension = file.path().extension();
      if (extension == ".h" || extension == ".cpp" || extension == ".cc") everything[relative(file.path())] = WholeFile(file.path());
    }
  }
  // Here that is the fence's own files and the tests' and benchmarks' sources: their includes are
  // taken as written, then joined with the graph the compiler read.
  SourceTree unread;  // the sources no compile of a library reads
  for (const auto& entry : everything)
    if (!sources.count(entry.first)) unread.insert(entry);
  IncludeGraph named = WrittenIncludes(unread);
  named.insert(reading.includes.begin(), reading.includes.end());
  // LinkViolations gets every walked folder, tests, bench and cmake included.
  for (auto&& part : {LinkViolations(input.sourceDir, folders), ParentIncludeViolations(named), LambdaMemberCallViolations(everything)})
    found.insert(found.end(), part.begin(), part.end());
  return check;
}

std::vector<std::string> TreeViolations(const std::string& sourceDir, const std::string& qtWidgetsDir, const std::string& buildDir) {
  // hardware_concurrency may report 0 when the count is unknown; the max keeps at least one
  // preprocessor running.
  return CheckTree({sourceDir, qtWidgetsDir, buildDir, std::max(1u, std::thread::hardware_concurrency())}).violations;
}

}  // namespace fence
