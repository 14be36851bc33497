#include "cmake/fence/IncludeGraph.h"

#include "cmake/fence/CompileReader.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <tuple>
#include <unistd.h>

namespace fence {
namespace {

namespace fs = std::filesystem;

// The source and build folders, links resolved: a file of the tree is in the source folder and not in the
// build folder (which may stand inside it).
class TreePlaces {
public:
  TreePlaces(const std::string& sourceDir, const std::string& buildDir)
      : source_(ResolvedPath(sourceDir, ".") + "/"), build_(ResolvedPath(buildDir, ".") + "/") {}

  // "engine/number/Extended.h" for a file of the tree, "" for one outside it.
  std::string InTree(const std::string& full) const {
    if (full.rfind(source_, 0) != 0 || full.rfind(build_, 0) == 0) return {};
    return full.substr(source_.size());
  }
  bool InBuild(const std::string& full) const { return full.rfind(build_, 0) == 0; }
  bool InSourceOrBuild(const std::string& full) const { return full.rfind(source_, 0) == 0 || InBuild(full); }
  const std::string& Source() const { return source_; }

private:
  std::string source_;
  std::string build_;
};

std::string FirstFolderOf(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A unity batch CMake writes in the build folder ("engine/CMakeFiles/engine.dir/Unity/unity_0_cxx.cxx").
bool IsUnityBatch(const std::string& full, const TreePlaces& places) {
  return places.InBuild(full) && fs::path(full).parent_path().filename() == "Unity";
}

// The files of the tree a command compiles: its own, or those a unity batch includes by their full paths.
std::vector<std::string> CompiledFiles(const CompileCommand& command, const TreePlaces& places) {
  const auto file = ResolvedPath(command.file, command.directory);
  if (const auto inTree = places.InTree(file); !inTree.empty()) return {inTree};
  if (!IsUnityBatch(file, places)) return {};
  static const std::regex batchInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> files;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, batchInclude)) continue;
    if (const auto inTree = places.InTree(ResolvedPath(match[1].str(), fs::path(file).parent_path().string())); !inTree.empty())
      files.push_back(inTree);
  }
  return files;
}

Include IncludeOf(const ReadInclude& read, const TreePlaces& places) {
  Include include{read.name, read.angled, read.line, {}, {}};
  if (!read.reached.empty()) {
    include.file = places.InTree(read.reached);
    if (include.file.empty()) include.outside = read.reached;
    return include;
  }
  const auto name = fs::path(read.name).lexically_normal().generic_string();
  const auto first = FirstFolderOf(name);
  std::error_code error;
  if (!read.angled || (!first.empty() && first != ".." && fs::is_directory(fs::path(places.Source()) / first, error))) include.file = name;
  return include;
}

// The name a finding gives a compile's file: from the source root, or from the build folder.
std::string CompileName(const CompileJob& job, const TreePlaces& places) {
  const auto full = ResolvedPath(job.file, job.command->directory);
  const auto inTree = places.InTree(full);
  return inTree.empty() ? full : inTree;
}

void AddReadings(TreeReading& tree, const std::vector<CompileJob>& jobs, const std::vector<CompileReading>& readings,
                 const TreePlaces& places, bool compiles) {
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const auto& reading = readings[i];
    if (!reading.failure.empty()) {
      tree.faults.push_back(CompileName(jobs[i], places) + ": the preprocessor fails: " + reading.failure);
      continue;
    }
    for (const auto& file : reading.opened) {
      if (places.InSourceOrBuild(file)) tree.filesRead.insert(file);
      if (const auto inTree = places.InTree(file); !inTree.empty()) tree.includes[inTree];
    }
    for (const auto& include : reading.includes)
      if (const auto includer = places.InTree(include.includer); !includer.empty())
        tree.includes[includer].push_back(IncludeOf(include, places));
    if (!compiles) continue;
    // A source of its own, or the sources of a batch.
    std::set<std::string> folders;
    if (const auto main = reading.opened.empty() ? std::string() : places.InTree(reading.opened.front()); !main.empty())
      folders.insert(FirstFolderOf(main));
    if (folders.empty())
      for (const auto& file : reading.openedFromMain)
        if (const auto inTree = places.InTree(file); !inTree.empty()) folders.insert(FirstFolderOf(inTree));
    for (const auto& folder : folders) tree.compiles.push_back({*jobs[i].command, folder});
  }
}

// The compiles of single sources read together, as a unity build compiles them: those of the same flags
// (a target's) in batches of 16, each a file of the fence's that includes its sources by their full paths,
// read with the flags of its first source. A batch's file is written again only when its sources change,
// so its reading stays; the files of batches gone are removed.
class AlikeBatches {
public:
  explicit AlikeBatches(fs::path folder) : folder_(std::move(folder)) {}

  void Add(const CompileCommand& command) { alike_[Kind(command)].push_back(&command); }

  std::vector<CompileJob> Jobs() const {
    std::vector<CompileJob> jobs;
    std::set<fs::path> written;
    for (auto [kind, commands] : alike_) {
      std::sort(commands.begin(), commands.end(), [](const auto* a, const auto* b) { return a->file < b->file; });
      for (std::size_t start = 0; start < commands.size(); start += kSize) {
        const std::size_t end = std::min(commands.size(), start + kSize);
        if (end - start == 1) {
          jobs.push_back({commands[start], commands[start]->file});
          continue;
        }
        std::string text = "/* the fence's batch of compiles alike */\n";
        for (std::size_t i = start; i < end; ++i) text += "#include \"" + commands[i]->file + "\"\n";
        const fs::path file = folder_ / ("batch_" + Hashed(kind) + "_" + std::to_string(start / kSize) + ".cxx");
        WriteIfChanged(file, text);
        written.insert(file);
        jobs.push_back({commands[start], file.string()});
      }
    }
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error))
      if (!written.count(entry.path())) fs::remove(entry.path(), error);
    return jobs;
  }

private:
  static constexpr std::size_t kSize = 16;

  // The command with its source and its object left out.
  static std::string Kind(const CompileCommand& command) {
    std::string kind = command.directory + '\n';
    for (std::size_t i = 0; i < command.arguments.size(); ++i) {
      const bool object = i > 0 && command.arguments[i - 1] == "-o";
      const bool source = fs::path(command.arguments[i]).filename() == fs::path(command.file).filename() &&
                          ResolvedPath(command.arguments[i], command.directory) == ResolvedPath(command.file, command.directory);
      kind += (object || source ? std::string("\x1f") : command.arguments[i]) + '\n';
    }
    return kind;
  }

  static std::string Hashed(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return std::to_string(hash);
  }

  static void WriteIfChanged(const fs::path& file, const std::string& text) {
    std::ifstream in(file, std::ios::binary);
    const std::string present((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (present == text) return;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }

  fs::path folder_;
  std::map<std::string, std::vector<const CompileCommand*>> alike_;
};

bool IncludeBefore(const Include& a, const Include& b) {
  return std::tie(a.line, a.name, a.angled, a.file, a.outside) < std::tie(b.line, b.name, b.angled, b.file, b.outside);
}

bool SameInclude(const Include& a, const Include& b) {
  return std::tie(a.line, a.name, a.angled, a.file, a.outside) == std::tie(b.line, b.name, b.angled, b.file, b.outside);
}

}  // namespace

TreeReading ReadTreeIncludes(const TreeReadingInput& input) {
  const TreePlaces places(input.sourceDir, input.buildDir);
  const fs::path kept = fs::path(input.buildDir) / "fence";
  std::error_code error;
  fs::create_directories(kept, error);
  // Two checks of one build at once (a build's and a test's) each stand in for headers in a folder of its own.
  const fs::path scratch = kept / ("scratch-" + std::to_string(getpid()));
  std::set<std::string> treeFiles;
  for (const auto& file : input.treeFiles) treeFiles.insert(places.Source() + file);
  CompileReader reader({(kept / "readings").string(), scratch.string(), treeFiles, input.jobs, ResolvedPath(input.sourceDir, ".")});
  std::vector<CompileJob> jobs;
  AlikeBatches alike(kept / "batches");
  for (const auto& command : input.commands) {
    const auto files = CompiledFiles(command, places);
    if (std::none_of(files.begin(), files.end(), [&](const std::string& file) { return input.libraries.count(FirstFolderOf(file)) > 0; }))
      continue;
    if (IsUnityBatch(ResolvedPath(command.file, command.directory), places))
      jobs.push_back({&command, command.file});
    else
      alike.Add(command);
  }
  const auto batched = alike.Jobs();
  jobs.insert(jobs.end(), batched.begin(), batched.end());
  TreeReading tree;
  AddReadings(tree, jobs, reader.Read(jobs), places, true);
  const bool allRead = tree.faults.empty();
  // A header no source includes is read alone, as a source of its folder (of another library when its
  // folder has none); a source no compile reads is refused, unless a failed compile left it unread.
  std::map<std::string, const CompileCommand*> flagsOf;
  for (const auto& compile : tree.compiles)
    if (input.libraries.count(compile.folder)) flagsOf.emplace(compile.folder, &compile.command);
  std::vector<CompileJob> alone;
  for (const auto& source : input.librarySources) {
    if (tree.includes.count(source)) continue;
    auto flags = flagsOf.find(FirstFolderOf(source));
    if (flags == flagsOf.end()) flags = flagsOf.begin();
    if (source.ends_with(".h") && flags != flagsOf.end())
      alone.push_back({flags->second, places.Source() + source});
    else if (allRead)
      tree.faults.push_back(source + " (no compile of the build reads it; the fence reads the includes of the build's compiles)");
  }
  AddReadings(tree, alone, reader.Read(alone), places, false);
  reader.Save();
  fs::remove_all(scratch, error);
  for (auto& [file, includes] : tree.includes) {
    std::sort(includes.begin(), includes.end(), IncludeBefore);
    includes.erase(std::unique(includes.begin(), includes.end(), SameInclude), includes.end());
  }
  return tree;
}

}  // namespace fence
