#pragma once
// The lines of a text file kept as the file's bytes: CR LF, LF and CR each end a line, and a line end
// at the very end gives no extra line. A line is found from a mark kept every kMarkEvery lines, so the
// lines cost next to nothing beyond the bytes themselves.

#include <QByteArray>
#include <string_view>
#include <vector>

namespace plotui {

class TTextFileLines {
public:
  TTextFileLines() = default;
  explicit TTextFileLines(QByteArray bytes);  // raises std::length_error beyond INT_MAX lines

  int Count() const { return count_; }
  std::string_view Line(int index) const;  // empty outside
  qsizetype Size() const { return bytes_.size(); }

  // The line starting at pos, which moves past its line end; pos at the end gives an empty line.
  std::string_view NextLine(std::size_t& pos) const;

private:
  static constexpr int kMarkEvery = 64;

  QByteArray bytes_;
  std::vector<std::size_t> marks_;  // the start of lines 0, kMarkEvery, 2 kMarkEvery, ...
  int count_ = 0;
};

}  // namespace plotui
