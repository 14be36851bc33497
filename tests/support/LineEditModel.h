#pragma once
// A model of a text's lines and their ends through edits, for tests of the pages that save them: every
// edit replaces a span of the text (from a line and column to a line and column) by text of zero or more
// lines, and the ends follow what the edit did to each line.
//  - A line the edit touches inside keeps its end.
//  - A line broken in two: both parts end as it did (so a new line ends as the line it was broken from);
//    an end that joins to the next line or a U+2029 stays once, after the last part, and the parts before
//    it end as the nearest line above with a file line end (at the top, as the text's first).
//  - Lines joined: the line that results ends as the last of them whose text is still in it (the first,
//    where none's is and the first was empty: lines below an empty line deleted from its end); a last
//    line keeps its end (the text's want of a final end, or its final end), whatever is joined to it.
// Undo and redo bring back the lines and ends as they were.

#include "platform/LineEnds.h"

#include <cassert>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct TModelLine {
  std::string Text;
  platform::TLineEnd End = platform::TLineEnd::None;
  bool operator==(const TModelLine&) const = default;
};

// A place in the lines: a line and a column (0-based).
struct TModelPlace {
  std::size_t Line = 0;
  std::size_t Column = 0;
};

class TLineEditModel {
 public:
  // first: the text's first file line end, which a line broken at the top takes when none is above it.
  TLineEditModel(std::vector<TModelLine> lines, platform::TLineEnd first) : lines_(std::move(lines)), first_(first) {}

  const std::vector<TModelLine>& Lines() const { return lines_; }

  // The span from..to replaced by pieces (two pieces or more: the text inserted holds line breaks).
  void Replace(TModelPlace from, TModelPlace to, const std::vector<std::string>& pieces)
  {
    assert(!pieces.empty() && from.Line <= to.Line && to.Line < lines_.size());
    done_.push_back(lines_);
    undone_.clear();
    const std::string head = lines_[from.Line].Text.substr(0, from.Column);
    const std::string tail = lines_[to.Line].Text.substr(to.Column);
    const bool last = to.Line + 1 == lines_.size();
    const bool firstLeft = !head.empty() || lines_[from.Line].Text.empty();
    const bool keepFirst = to.Line > from.Line && tail.empty() && firstLeft && !last;
    const platform::TLineEnd end = keepFirst ? lines_[from.Line].End : lines_[to.Line].End;
    const platform::TLineEnd partEnd = platform::IsFileLineEnd(end) ? end : FileEndAbove(from.Line);
    std::vector<TModelLine> made;
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
      std::string text = pieces[piece];
      if (piece == 0)
        text = head + text;
      if (piece + 1 == pieces.size())
        text += tail;
      made.push_back({std::move(text), piece + 1 == pieces.size() ? end : partEnd});
    }
    lines_.erase(lines_.begin() + std::ptrdiff_t(from.Line), lines_.begin() + std::ptrdiff_t(to.Line) + 1);
    lines_.insert(lines_.begin() + std::ptrdiff_t(from.Line), made.begin(), made.end());
  }
  void Type(TModelPlace at, const std::string& text) { Replace(at, at, {text}); }
  void Split(TModelPlace at) { Replace(at, at, {"", ""}); }

  // The last edit joins the step before it, and one undo takes both back (as a text box's history grows
  // one step while typing or deleting goes on at one place).
  void GrowStep()
  {
    assert(done_.size() >= 2);
    done_.pop_back();
  }

  bool Undo() { return Step(done_, undone_); }
  bool Redo() { return Step(undone_, done_); }

 private:
  platform::TLineEnd FileEndAbove(std::size_t line) const
  {
    while (line-- > 0)
      if (platform::IsFileLineEnd(lines_[line].End))
        return lines_[line].End;
    return first_;
  }
  bool Step(std::vector<std::vector<TModelLine>>& from, std::vector<std::vector<TModelLine>>& to)
  {
    if (from.empty())
      return false;
    to.push_back(std::move(lines_));
    lines_ = std::move(from.back());
    from.pop_back();
    return true;
  }

  std::vector<TModelLine> lines_;
  platform::TLineEnd first_;
  std::vector<std::vector<TModelLine>> done_;
  std::vector<std::vector<TModelLine>> undone_;
};

}  // namespace testsupport
