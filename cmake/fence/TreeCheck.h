#pragma once
// The whole check of a source tree and its build, which every build runs (FenceCheck.cpp), a build of one
// library too.

#include "cmake/fence/IncludeGraph.h"

#include <set>
#include <string>
#include <vector>

namespace fence {

struct TreeCheckInput {
  std::string sourceDir;
  std::string qtWidgetsDir;
  std::string buildDir;  // holds compile_commands.json; the fence keeps its readings in its fence/ folder
  unsigned jobs = 1;     // preprocessors run at once
};

struct TreeCheck {
  std::vector<std::string> violations;  // one line per fault, none when the tree keeps the rules
  IncludeGraph includes;                // the libraries' files as the compiler read them
  std::set<std::string> filesRead;      // the files of the source and build folders the compiler read
};

// Every compile of the build's sources run again as the preprocessor alone (IncludeGraph.h): its includes
// against the document's table (LayerFence.h) and the compiles' include folders against the libraries'
// include roots (IncludeRoots.h); every library's CMake; no file-private name twice in a library or in the
// fence's own folder (PrivateNames.h); no modal loop of its own in a library outside platform/
// (ModalRule.h); no link among the sources; and the include names without ".." and the lambda rule
// (LambdaRule.h) over every source, the tests', the benchmarks' and the fence's own too.
TreeCheck CheckTree(const TreeCheckInput& input);

// The violations of CheckTree, as many preprocessors at once as the machine has cores.
std::vector<std::string> TreeViolations(const std::string& sourceDir, const std::string& qtWidgetsDir, const std::string& buildDir);

}  // namespace fence
