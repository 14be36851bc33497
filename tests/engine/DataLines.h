#pragma once
// The lines of a file of tests/engine/data that carry data: neither empty nor a comment ("#").

#include <fstream>
#include <string>
#include <vector>

namespace engine {

inline std::vector<std::string> DataLines(const std::string& file)
{
  std::ifstream in(std::string(VEXAL_TEST_DATA_DIR) + file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#')
      lines.push_back(line);
  return lines;
}

}  // namespace engine
