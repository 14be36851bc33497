/*
 * Splits a file's bytes into lines by the library's rule. It stops at the first code 26, counts CR
 * LF as one end and keeps a last line that has no end.
 */
#include "controls/textfile/TextFileLines.h"

#include <algorithm>

namespace controls {

std::size_t TextFileEnd(std::string_view bytes)
{
  constexpr char kEndOfFile = 26;
  // find returns npos when there is no code 26, and min turns that into the physical end.
  return std::min(bytes.find(kEndOfFile), bytes.size());
}

std::vector<std::string> SplitTextFileLines(std::string_view bytes)
{
  bytes = bytes.substr(0, TextFileEnd(bytes));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes.substr(start));
      break;
    }
    lines.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
    // CR LF is a single end, so "a\r\nb" gives "a" and "b" with no empty line between; a trailing
    // end adds no empty line.
    if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
      ++start;
  }
  return lines;
}

}  // namespace controls
