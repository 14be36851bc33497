#pragma once
// What the fence tests share: a file read whole, findings joined for a message, and the check of one
// planted case: nothing found where nothing is planted, else the one finding expected.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fence_findings {

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// An empty expected finding means the planted case is allowed.
inline void ExpectFinding(const std::vector<std::string>& found, const std::string& what, const std::string& expected) {
  if (expected.empty()) {
    EXPECT_TRUE(found.empty()) << what << ":\n" << Joined(found);
    return;
  }
  ASSERT_EQ(found.size(), 1u) << what << ":\n" << Joined(found);
  EXPECT_EQ(found[0], expected) << what;
}

}  // namespace fence_findings
