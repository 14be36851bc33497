#pragma once
// A program run to its end in a folder, its standard output and error taken whole.

#include <string>
#include <vector>

namespace fence {

struct ProcessResult {
  bool started = false;
  int exitCode = -1;  // -1 when it did not end by itself
  std::string output;
  std::string errors;
};

// Runs arguments[0] (looked up on the PATH when it names no folder) with the rest in `directory`.
ProcessResult RunProcess(const std::vector<std::string>& arguments, const std::string& directory);

}  // namespace fence
