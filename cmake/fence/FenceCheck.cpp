// Run by every build: fails it when an include or a library's CMake breaks the folder table of
// docs/ARCHITECTURE.md, its subfolder orders or its widget-free rule.

#include "cmake/fence/LayerFence.h"

#include <iostream>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vexal_fence_check <source folder> <Qt Widgets header folder>\n";
    return 2;
  }
  const auto found = fence::TreeViolations(argv[1], argv[2]);
  for (const auto& line : found) std::cerr << "fence: " << line << "\n";
  return found.empty() ? 0 : 1;
}
