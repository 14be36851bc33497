#pragma once
// What the preprocessor read for one compile, and the file that keeps these readings from one build to
// the next: a reading stands while its command and every file it read are as they were.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace fence {

// An include as the compiler carried it out; paths are full, with links resolved.
struct ReadInclude {
  std::string includer;
  int line = 0;
  std::string name;  // as the directive gave it, macros expanded
  bool angled = false;
  std::string reached;  // the file it reached; "" when the compiler found none
};

struct CompileReading {
  std::vector<ReadInclude> includes;
  std::vector<std::string> opened;          // every file read, the main file first
  std::vector<std::string> openedFromMain;  // the files the main file includes itself (a batch's sources)
  std::string failure;                      // the compiler's complaint when it failed; such a reading is not kept
};

class ReadingCache {
public:
  // Reads the kept readings of `path`, dropping each whose files changed since, and each with an include
  // a file added to the tree since (`treeFiles`, full paths) may answer; none when the file is missing.
  ReadingCache(std::string path, std::set<std::string> treeFiles);

  // The reading kept for the key, or null.
  const CompileReading* Find(const std::string& key);
  // Keeps a reading made after `startedAt` (nanoseconds since the epoch of the file clock): one whose
  // files changed during the run is not kept.
  void Keep(const std::string& key, const CompileReading& reading, long long startedAt);
  // Now, as Keep takes it.
  static long long Now();
  // Writes the readings found or kept since the cache was read, and none else.
  void Save() const;

private:
  struct FileStamp {
    long long modified = 0;  // nanoseconds
    long long size = -1;
  };
  static FileStamp StampOf(const std::string& path);
  FileStamp KnownStamp(const std::string& path);

  std::string path_;
  std::set<std::string> treeFiles_;
  std::map<std::string, FileStamp> stamps_;
  std::map<std::string, CompileReading> readings_;
  std::map<std::string, CompileReading> used_;
};

}  // namespace fence
