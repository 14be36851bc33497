#include "cmake/fence/CompileReader.h"

#include "cmake/fence/PreprocessedIncludes.h"
#include "cmake/fence/ProcessRun.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace fence {
namespace {

namespace fs = std::filesystem;

std::string ReadingKey(const CompileJob& job) {
  std::string key = job.command->directory + "\n";
  for (const auto& argument : PreprocessArguments(*job.command, job.file, {})) key += argument + '\x1f';
  return key + "\n" + job.file;
}

// The header a compiler could not find, from its complaint ("fatal error: x.h: No such file or
// directory", "fatal error: 'x.h' file not found"); "" when it failed otherwise.
std::string MissingHeader(const std::string& errors) {
  static const std::regex missing(R"(fatal error: (?:'([^'\n]+)' file not found|([^\n]+): No such file or directory))");
  std::smatch match;
  if (!std::regex_search(errors, match, missing)) return {};
  return match[1].matched ? match[1].str() : match[2].str();
}

// The folder searched last for stand-ins, eight folders deep in theirs, so that a name going up ("../x.h")
// stands inside theirs too.
fs::path StandInSearch(const fs::path& standIns) { return standIns / "s/s/s/s/s/s/s/s"; }

// Writes an empty header for `name` where the compiler searches last; false when the name cannot stand
// there (a full path, one leaving the folder of stand-ins) or stands there already.
bool StandIn(const fs::path& standIns, const std::string& name) {
  if (name.empty() || fs::path(name).is_absolute()) return false;
  const fs::path place = (StandInSearch(standIns) / name).lexically_normal();
  const auto inside = place.lexically_relative(standIns);
  if (inside.empty() || *inside.begin() == "..") return false;
  std::error_code error;
  if (fs::exists(place, error)) return false;
  // The folders the name passes through too: "app/../x.h" is found through a folder app.
  fs::create_directories((StandInSearch(standIns) / name).parent_path(), error);
  fs::create_directories(place.parent_path(), error);
  std::ofstream(place, std::ios::binary);
  return fs::exists(place, error);
}

std::string FirstErrorLine(const ProcessResult& run) {
  std::istringstream lines(run.errors);
  for (std::string line; std::getline(lines, line);)
    if (line.find("error") != std::string::npos) return line;
  return "the preprocessor ended with code " + std::to_string(run.exitCode);
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The file an include reached when the compiler had read it already and opened nothing: where the
// compiler looks first (the includer's folder for a quoted name, then the command's folders), else the
// file of that name it opened before.
std::string FindReadAlready(const CompileCommand& command, const CarriedInclude& include, const std::vector<std::string>& opened,
                            const std::string& standIns) {
  const fs::path directory(command.directory);
  if (!include.angled) {
    const auto beside = (directory / include.includer).parent_path() / include.name;
    if (IsFile(beside)) return beside.string();
  }
  auto folders = SearchFolders(command, !include.angled);
  folders.push_back(StandInSearch(standIns).string());
  for (const auto& folder : folders)
    if (IsFile(fs::path(folder) / include.name)) return (fs::path(folder) / include.name).string();
  const std::string tail = "/" + include.name;
  for (const auto& file : opened)
    if (file.size() > tail.size() && file.compare(file.size() - tail.size(), tail.size(), tail) == 0) return file;
  return {};
}

}  // namespace

std::string ResolvedPath(const std::string& path, const std::string& directory) {
  std::error_code error;
  const fs::path full = fs::path(path).is_absolute() ? fs::path(path) : fs::path(directory) / path;
  const auto resolved = fs::weakly_canonical(full, error);
  return (error ? full.lexically_normal() : resolved).string();
}

CompileReader::CompileReader(const ReaderOptions& options)
    : options_(options), cache_(options.cacheFile, options.treeFiles) {}

std::vector<CompileReading> CompileReader::Read(const std::vector<CompileJob>& jobs) {
  std::vector<CompileReading> readings(jobs.size());
  std::vector<std::string> keys(jobs.size());
  std::vector<std::size_t> unread;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    keys[i] = ReadingKey(jobs[i]);
    if (const auto* kept = cache_.Find(keys[i]))
      readings[i] = *kept;
    else
      unread.push_back(i);
  }
  const long long startedAt = ReadingCache::Now();
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t at; (at = next++) < unread.size();) {
      const auto standIns = fs::path(options_.scratchFolder) / ("stand-ins-" + std::to_string(unread[at]));
      readings[unread[at]] = ReadOne(jobs[unread[at]], standIns.string());
    }
  };
  std::vector<std::thread> workers;
  for (unsigned i = 1; i < std::max(1u, options_.jobs) && i < unread.size(); ++i) workers.emplace_back(work);
  work();
  for (auto& worker : workers) worker.join();
  for (const auto i : unread) cache_.Keep(keys[i], readings[i], startedAt);
  return readings;
}

CompileReading CompileReader::ReadOne(const CompileJob& job, const std::string& standIns) const {
  const CompileCommand& command = *job.command;
  std::error_code error;
  fs::remove_all(standIns, error);
  fs::create_directories(StandInSearch(standIns), error);
  const std::string resolvedStandIns = ResolvedPath(standIns, command.directory) + "/";
  CompileReading reading;
  ProcessResult run;
  for (int attempt = 0; attempt < 256; ++attempt) {
    run = RunProcess(PreprocessArguments(command, job.file, {StandInSearch(standIns).string()}), command.directory);
    if (!run.started) {
      reading.failure = "the compiler " + command.arguments.front() + " does not start";
      break;
    }
    if (run.exitCode == 0 || !StandIn(standIns, MissingHeader(run.errors))) break;
  }
  if (reading.failure.empty() && run.exitCode != 0) reading.failure = FirstErrorLine(run);
  if (!reading.failure.empty()) {
    fs::remove_all(standIns, error);
    return reading;
  }
  const PreprocessedText text = ReadPreprocessed(run.output, job.file);
  std::map<std::string, std::string> resolved;
  // Full, with links resolved; "" for a stand-in.
  const auto resolve = [&](const std::string& path) -> const std::string& {
    const auto known = resolved.find(path);
    if (known != resolved.end()) return known->second;
    auto full = path.empty() ? std::string() : ResolvedPath(path, command.directory);
    if (full.rfind(resolvedStandIns, 0) == 0) full.clear();
    return resolved[path] = full;
  };
  for (const auto& file : text.opened)
    if (!resolve(file).empty()) reading.opened.push_back(resolve(file));
  for (const auto& file : text.openedFromMain)
    if (!resolve(file).empty()) reading.openedFromMain.push_back(resolve(file));
  const std::string kept = options_.keptFolder + "/";
  for (const auto& include : text.includes) {
    if (resolve(include.includer).rfind(kept, 0) != 0) continue;
    const auto& reached = include.opened.empty() ? FindReadAlready(command, include, text.opened, standIns) : include.opened;
    reading.includes.push_back({resolve(include.includer), include.line, include.name, include.angled, resolve(reached)});
  }
  fs::remove_all(standIns, error);
  return reading;
}

}  // namespace fence
