// Run by every build: fails it when an include the compiler reads, a library's compile or its CMake breaks
// the folder table of docs/ARCHITECTURE.md, its subfolder orders or its widget-free rule. It writes the
// files the compiler read as the dependencies of its stamp, so an edit of any of them checks again.

#include "cmake/fence/TreeCheck.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

// A path as a dependency file writes it: blanks, '#' and '$' escaped.
std::string DependencyPath(const std::string& path) {
  std::string escaped;
  for (const char c : path) {
    if (c == ' ' || c == '#' || c == '\\') escaped += '\\';
    if (c == '$') escaped += '$';
    escaped += c;
  }
  return escaped;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) {
    std::cerr << "usage: vexal_fence_check <source folder> <Qt Widgets header folder> <build folder> "
                 "[<dependency file> <stamp it names>]\n";
    return 2;
  }
  const auto check = fence::CheckTree({argv[1], argv[2], argv[3], std::max(1u, std::thread::hardware_concurrency())});
  for (const auto& line : check.violations) std::cerr << "fence: " << line << "\n";
  if (argc == 6) {
    std::ofstream dependencies(argv[4], std::ios::binary | std::ios::trunc);
    dependencies << DependencyPath(argv[5]) << ":";
    for (const auto& file : check.filesRead) dependencies << " \\\n  " << DependencyPath(file);
    dependencies << "\n";
  }
  return check.violations.empty() ? 0 : 1;
}
