#pragma once
// The includes of the source tree as the compiler reads them: each file of the tree a compile of the build
// read, with each #include the compiler carried out in it (its macros expanded, its lines spliced, in a
// file of any name, an include of a header read already too) and the file it reached.

#include "cmake/fence/CompileDatabase.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace fence {

struct Include {
  std::string name;  // as the directive gave it, macros expanded ("engine/number/Extended.h", "cmath")
  bool angled = false;
  int line = 0;
  // The file it reached, from the source root ("engine/number/Extended.h"); for one the compiler did not
  // find, its name, when quoted or starting with a folder of the tree; "" for a file outside the tree.
  std::string file;
  std::string outside;  // the full path of a file outside the tree it reached
};

// A file of the tree (from the source root) -> its includes in line order.
using IncludeGraph = std::map<std::string, std::vector<Include>>;

struct FolderCompile {
  CompileCommand command;
  std::string folder;  // the top folder of the tree its sources lie in ("engine"; "tests")
};

struct TreeReading {
  IncludeGraph includes;                 // every file of the tree the compiler read
  std::vector<FolderCompile> compiles;   // each compile of the tree's sources
  std::vector<std::string> faults;       // a compile the preprocessor fails on, a source no compile reads
  std::set<std::string> filesRead;       // full paths of the files read inside the source or build folder
};

struct TreeReadingInput {
  std::string sourceDir;
  std::string buildDir;
  const std::vector<CompileCommand>& commands;
  const std::set<std::string>& libraries;  // the folders whose compiles are read ("engine")
  // The libraries' sources (from the source root): a header no compile reads is read alone with the flags
  // of its folder's compiles; a source no compile reads is a fault.
  const std::set<std::string>& librarySources;
  const std::set<std::string>& treeFiles;  // every file of the libraries' folders (from the source root)
  unsigned jobs = 1;
};

// Reads the compiles of the libraries' sources: a unity batch whole, single compiles of the same flags
// sixteen together as a unity build reads them (an include is named by the file of the batch it stands
// in); the readings are kept in the build folder's fence/ between builds.
TreeReading ReadTreeIncludes(const TreeReadingInput& input);

}  // namespace fence
