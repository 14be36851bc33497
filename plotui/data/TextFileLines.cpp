/*
 * Reads the buffer once at construction to count its lines and to note where every kMarkEvery-th
 * line starts. Line then walks forward from the nearest mark with NextLine, so one lookup reads at
 * most kMarkEvery lines.
 */
#include "plotui/data/TextFileLines.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace plotui {

TTextFileLines::TTextFileLines(QByteArray bytes) : bytes_(std::move(bytes))
{
  const std::size_t size = std::size_t(bytes_.size());
  std::size_t pos = 0;
  long long count = 0;
  while (pos < size) {
    // The mark is taken before the line is read, so marks_[k] is where line k times kMarkEvery
    // begins.
    if (count % kMarkEvery == 0)
      marks_.push_back(pos);
    NextLine(pos);
    if (++count > INT_MAX)
      throw std::length_error("too many lines");
  }
  count_ = int(count);
}

std::string_view TTextFileLines::NextLine(std::size_t& pos) const
{
  const std::size_t size = std::size_t(bytes_.size());
  const char* const data = bytes_.constData();
  const std::size_t start = std::min(pos, size);
  std::size_t end = start;
  while (end < size && data[end] != '\n' && data[end] != '\r')
    ++end;
  pos = end;
  if (pos < size)
    pos += data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n' ? 2 : 1;
  return {data + start, end - start};
}

std::string_view TTextFileLines::Line(int index) const
{
  if (index < 0 || index >= count_)
    return {};
  std::size_t pos = marks_[std::size_t(index / kMarkEvery)];
  for (int skip = index % kMarkEvery; skip > 0; --skip)
    NextLine(pos);
  return NextLine(pos);
}

}  // namespace plotui
