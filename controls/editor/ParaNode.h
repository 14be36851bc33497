#pragma once
// One paragraph of the text store: its characters, the starts of its display lines and how it ends.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

inline constexpr int NoWrapColumn = 32767;

// How a paragraph ends in the text it was read from, a tag its owner gives and reads (the text file
// editor's platform::TLineEnd). The text store carries it through edits and only tells NoParaEnd, which
// ends no line (the paragraph joins the next in the file, or is the last), from the others.
using TParaEnd = std::uint8_t;
inline constexpr TParaEnd NoParaEnd = 0;

class TParaNode {
 public:
  TParaNode() = default;
  TParaNode(std::string_view text, int wrapColumn, int tabSize);

  std::string_view Text() const { return text_; }
  std::string& MutableText() { return text_; }
  int Length() const { return int(text_.size()); }
  TParaEnd End() const { return end_; }
  void SetEnd(TParaEnd end) { end_ = end; }

  int LineCount() const { return int(lineStarts_.size()); }
  // 0-based offset of display line line (1-based) in the text.
  int LineStart(int line) const { return lineStarts_[std::size_t(line - 1)]; }
  // Length in characters of display line line.
  int LineLength(int line) const;
  std::string_view LineText(int line) const;

  // Re-wraps the paragraph at wrapColumn (0 or 32767: no wrapping).
  void Wrap(int wrapColumn, int tabSize);
  // Re-wraps after a change at 0-based offset changedAt; returns the first changed display line.
  int ReWrap(int wrapColumn, int tabSize, int changedAt);
  // Display line (1-based) holding character pos and, in col, the position within that line.
  int PosToLine(int pos, int& col) const;

  // Blanks immediately before 0-based offset pos.
  int BlanksBefore(int pos) const;
  // Removes trailing blanks; returns how many.
  int TrimTrailingBlanks();

 private:
  std::string text_;
  std::vector<int> lineStarts_{0};
  TParaEnd end_ = NoParaEnd;
};

}  // namespace controls
