/*
 * Loads and saves a tab-separated cache of compile readings keyed by string: a heading, `tree`
 * lines, `file` lines whose order numbers them, then per reading `compile`, `opened`, `main`,
 * `include` and `end` lines naming files by number. The constructor keeps only readings whose
 * files still match their stamps. Find moves a reading to used_ and Keep adds fresh ones there.
 * Save writes used_ alone, so a reading that no compile asked for drops out. Stamps are taken once
 * per path and memoized in stamps_.
 */
#include "cmake/fence/ReadingCache.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace fence {
namespace {

// A file whose first line differs loads no readings at all.
constexpr const char* kCacheHeading = "vexal fence readings 2";

// The fields of a tab-separated line.
std::vector<std::string> TabFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (auto tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

// The files of a reading numbered in a table the cache file writes once.
class FileNumbers {
public:
  // Numbers go from 0 in order of first use, the order Paths lists them and Save writes the file
  // lines, which the loader reads back as the same numbers.
  int Number(const std::string& path) {
    const auto [at, added] = numbers_.emplace(path, static_cast<int>(paths_.size()));
    if (added) paths_.push_back(path);
    return at->second;
  }
  const std::vector<std::string>& Paths() const { return paths_; }

private:
  std::map<std::string, int> numbers_;
  std::vector<std::string> paths_;
};

// A key on one line of the file: its line ends and tabs stand as separators no command holds.
std::string Flattened(std::string key) {
  std::replace(key.begin(), key.end(), '\n', '\x1e');
  std::replace(key.begin(), key.end(), '\t', '\x1d');
  return key;
}

std::string Unflattened(std::string key) {
  std::replace(key.begin(), key.end(), '\x1e', '\n');
  std::replace(key.begin(), key.end(), '\x1d', '\t');
  return key;
}

// Whether an include of `name` may reach one of the files: one beside its includer, or any whose path
// ends in the name (through an include folder).
bool MayReachOneOf(const std::string& includer, const std::string& name, const std::set<std::string>& files) {
  if (files.empty()) return false;
  namespace fs = std::filesystem;
  if (files.count((fs::path(includer).parent_path() / name).lexically_normal().string())) return true;
  std::string tail = "/";
  tail += fs::path(name).lexically_normal().generic_string();
  for (const auto& file : files)
    if (file.size() > tail.size() && file.compare(file.size() - tail.size(), tail.size(), tail) == 0) return true;
  return false;
}

std::string NumberList(FileNumbers& numbers, const std::vector<std::string>& paths) {
  std::string list;
  for (const auto& path : paths) {
    if (!list.empty()) list += ' ';
    list += std::to_string(numbers.Number(path));
  }
  return list;
}

}  // namespace

ReadingCache::ReadingCache(std::string path, std::set<std::string> treeFiles)
    : path_(std::move(path)), treeFiles_(std::move(treeFiles)) {
  std::ifstream in(path_, std::ios::binary);
  std::string line;
  if (path_.empty() || !std::getline(in, line) || line != kCacheHeading) return;
  // Save writes the tree lines before any reading, so `added` is complete by the time includes are
  // checked.
  std::set<std::string> added = treeFiles_;  // the files of the tree the readings did not know
  std::vector<std::string> files;
  std::vector<bool> changed;
  std::string key;
  CompileReading reading;
  bool stands = true;
  const auto pathsOf = [&](const std::string& list) {
    std::vector<std::string> paths;
    std::istringstream numbers(list);
    for (std::size_t number = 0; numbers >> number;) {
      // An unknown number or a file whose stamp changed marks the whole reading as not standing.
      if (number >= files.size()) return stands = false, paths;
      if (changed[number]) stands = false;
      paths.push_back(files[number]);
    }
    return paths;
  };
  while (std::getline(in, line)) {
    const auto fields = TabFields(line);
    if (fields[0] == "tree" && fields.size() == 2) {
      added.erase(fields[1]);
    } else if (fields[0] == "file" && fields.size() == 4) {
      files.push_back(fields[3]);
      const FileStamp now = KnownStamp(fields[3]);
      changed.push_back(std::to_string(now.modified) != fields[1] || std::to_string(now.size) != fields[2]);
    } else if (fields[0] == "compile") {
      key = fields.size() == 2 ? Unflattened(fields[1]) : std::string();
      reading = CompileReading();
      stands = true;
    } else if (fields[0] == "opened" && fields.size() == 2) {
      reading.opened = pathsOf(fields[1]);
    } else if (fields[0] == "main" && fields.size() == 2) {
      reading.openedFromMain = pathsOf(fields[1]);
    } else if (fields[0] == "include" && fields.size() == 6) {
      const auto includer = pathsOf(fields[1]);
      // An empty reached field stands for an include that found no file.
      const auto reached = fields[4].empty() ? std::vector<std::string>{""} : pathsOf(fields[4]);
      if (includer.size() == 1 && reached.size() == 1)
        reading.includes.push_back({includer[0], std::atoi(fields[2].c_str()), fields[5], fields[3] == "1", reached[0]});
      // A file added to the tree since the save might now answer this include, so the reading is
      // dropped even though its own files are unchanged.
      if (includer.size() == 1 && MayReachOneOf(includer[0], fields[5], added)) stands = false;
    } else if (fields[0] == "end" && stands && !key.empty()) {
      readings_[key] = std::move(reading);
    }
  }
}

long long ReadingCache::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // Realtime nanoseconds, the scale of the st_mtim stamps, so that Keep can compare the two.
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

ReadingCache::FileStamp ReadingCache::StampOf(const std::string& path) {
  struct stat status {};
  // A file that stat cannot reach is stamped as modified 0, size -1.
  if (stat(path.c_str(), &status) != 0) return {};
  return {static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec, static_cast<long long>(status.st_size)};
}

ReadingCache::FileStamp ReadingCache::KnownStamp(const std::string& path) {
  const auto known = stamps_.find(path);
  // The first stat of a path holds for the rest of the run unless Keep erases it.
  return known != stamps_.end() ? known->second : stamps_[path] = StampOf(path);
}

const CompileReading* ReadingCache::Find(const std::string& key) {
  const auto found = readings_.find(key);
  if (found == readings_.end()) return nullptr;
  // The reading moves to used_ so that Save keeps it. A second Find of the same key returns null,
  // and the pointer refers into used_.
  auto& used = used_[key] = std::move(found->second);
  readings_.erase(found);
  return &used;
}

void ReadingCache::Keep(const std::string& key, const CompileReading& reading, long long startedAt) {
  if (!reading.failure.empty()) return;
  for (const auto& file : reading.opened) {
    stamps_.erase(file);
    // A file written at or after startedAt changed while the compile ran, so the reading is not
    // kept; the fresh stamps taken here are what Save writes.
    if (KnownStamp(file).modified >= startedAt) return;
  }
  used_[key] = reading;
}

void ReadingCache::Save() const {
  if (path_.empty()) return;
  FileNumbers numbers;
  std::ostringstream readings;
  // Readings go into a buffer first because writing them numbers their files, and the file table
  // must come before them in the output.
  for (const auto& [key, reading] : used_) {
    readings << "compile\t" << Flattened(key) << "\nopened\t" << NumberList(numbers, reading.opened) << "\nmain\t"
             << NumberList(numbers, reading.openedFromMain) << "\n";
    for (const auto& include : reading.includes)
      readings << "include\t" << numbers.Number(include.includer) << "\t" << include.line << "\t" << (include.angled ? 1 : 0) << "\t"
               << (include.reached.empty() ? std::string() : std::to_string(numbers.Number(include.reached))) << "\t" << include.name << "\n";
    readings << "end\n";
  }
  // The temporary is named with the process id, and renaming it over the cache leaves the old file
  // whole if writing fails.
  const std::string written = path_ + ".new" + std::to_string(getpid());
  {
    std::ofstream out(written, std::ios::binary | std::ios::trunc);
    out << kCacheHeading << "\n";
    for (const auto& file : treeFiles_) out << "tree\t" << file << "\n";
    for (const auto& path : numbers.Paths()) {
      // The stamps the readings were made against, not the files' of now.
      const auto known = stamps_.find(path);
      const FileStamp stamp = known == stamps_.end() ? FileStamp() : known->second;
      out << "file\t" << stamp.modified << "\t" << stamp.size << "\t" << path << "\n";
    }
    out << readings.str();
    if (!out) return;
  }
  std::error_code error;
  std::filesystem::rename(written, path_, error);
  if (error) std::filesystem::remove(written, error);
}

}  // namespace fence
