#pragma once
// A library compiles against the include roots vexal_library gives it alone: its own, and those of the
// libraries its row of the folder table names. Read from the compile commands, whatever gave a compile its
// folders: a link to a target that carries include folders (the fence's own, which carries the source
// root, a test's, an interface target), an include path of its CMake, a flag.

#include "cmake/fence/IncludeGraph.h"
#include "cmake/fence/LayerFence.h"

#include <string>
#include <vector>

namespace fence {

// One line per include folder or forced include a compile of a library's sources is given beyond those
// roots, naming the CMake file of the compile's target: a folder of the build other than the roots and
// the target's generated headers, the source folder or any folder inside it, or an "-include".
std::vector<std::string> IncludeRootViolations(const LayerTable& table, const std::vector<FolderCompile>& compiles,
                                               const std::string& sourceDir, const std::string& buildDir);

}  // namespace fence
