#pragma once
// The build's compiles run again as the preprocessor alone, several at once, to read every include the
// compiler carries out. A header the compiler cannot find stands in as an empty file searched last, so
// the reading goes on past it and names it. Readings are kept between builds (ReadingCache.h).

#include "cmake/fence/CompileDatabase.h"
#include "cmake/fence/ReadingCache.h"

#include <set>
#include <string>
#include <vector>

namespace fence {

// A compile to read: the command, and the file it reads with the command's flags (its own, a batch of
// compiles alike, or a header no source includes).
struct CompileJob {
  const CompileCommand* command = nullptr;
  std::string file;
};

struct ReaderOptions {
  std::string cacheFile;      // "" keeps no readings
  std::string scratchFolder;  // where the headers that stand in for missing ones are written
  // The files of the tree (full paths): a kept reading gives way when one added may answer its includes.
  std::set<std::string> treeFiles;
  unsigned jobs = 1;  // compilers run at once
  // The includes of the files inside it are kept, of the others none (a full path, links resolved).
  std::string keptFolder;
};

class CompileReader {
public:
  explicit CompileReader(const ReaderOptions& options);

  // One reading per job, in its order.
  std::vector<CompileReading> Read(const std::vector<CompileJob>& jobs);
  // Keeps the readings of this run for the next.
  void Save() const { cache_.Save(); }

private:
  CompileReading ReadOne(const CompileJob& job, const std::string& standIns) const;

  ReaderOptions options_;
  ReadingCache cache_;
};

// The full path of a file as a command names it, with its links resolved.
std::string ResolvedPath(const std::string& path, const std::string& directory);

}  // namespace fence
