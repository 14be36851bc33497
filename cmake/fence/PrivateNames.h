#pragma once
// No two file-private names of one library are the same. The build compiles a library's sources in
// batches (a unity build), so a file's private names meet those of its batch's other files: two
// functions of one name overload each other, and which one a call reaches, or whether two constants of
// one name compile at all, would depend on how the files fall into batches.

#include "cmake/fence/LayerFence.h"

#include <string>
#include <string_view>
#include <vector>

namespace fence {

struct PrivateName {
  std::string name;
  int line = 0;
};

// The file-private names a source declares at namespace scope, once each with the line of the first:
// functions, variables, types, aliases and enumerators in an unnamed namespace or static, and const
// variables; operators, using-declarations and members are left out.
std::vector<PrivateName> PrivateNames(std::string_view text);

// One line per file-private name of a .cpp that a header of the same library (the path's top folder)
// declares at namespace scope, or that another .cpp of it declares file-private first, naming both
// files and lines.
std::vector<std::string> RepeatedPrivateNames(const SourceTree& sources);

}  // namespace fence
