#pragma once
// A model of a text's lines and their ends through edits, for tests of the pages that save them: every
// edit replaces a span of the text (from a line and column to a line and column) by text of zero or more
// lines, and the ends follow what the edit did to each line.
//  - A line the edit touches inside keeps its end.
//  - A line broken in two: both parts end as it did (so a new line ends as the line it was broken from);
//    an end that joins to the next line or a U+2029 stays once, after the last part, and the parts before
//    it end as the nearest line above with a file line end (at the top, as the text's first).
//  - Lines joined: the line that results ends as the last of them whose text is still in it (the first,
//    where none's is and the first was empty: lines below an empty line deleted from its end).
// The text's last line differs by what ends the text:
//  - TTextEnd::LastLine (a memo's lines): the last line's end is the text's final end or its want of one.
//    A last line keeps its end whatever is joined to it, but an empty line with an end left last by a
//    join keeps its own rather than the want of one, without which it would be no line.
//  - TTextEnd::EmptyParagraph (the editor's paragraphs): an empty last paragraph is the text's end, no
//    line (the final end or its want is kept apart). The last paragraph keeps its end unless the head of
//    the one joined to it is left and none of its own text; a break at the end of the last paragraph
//    leaves the text's end after it, which ends none (text put there is typed on it).
// Undo and redo bring back the lines and ends as they were.

#include "platform/LineEnds.h"

#include <QChar>
#include <QString>
#include <cassert>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

// Lines of text as a clipboard may hold them, and the lines a reader finds in it.
struct TBrokenText {
  QString Text;
  std::vector<std::string> Pieces;
};

// One to four pieces of up to two of letters, each but the last followed by CR LF, LF, CR or U+2029,
// the last with or without one (an empty piece follows it): never a CR before the LF after an empty
// piece, which would read as one CR LF.
inline TBrokenText RandomBrokenText(std::mt19937& random, std::string_view letters)
{
  static const QString kEnds[] = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"),
                                  QString(QChar::ParagraphSeparator)};
  const auto below = [&random](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  TBrokenText broken;
  const std::size_t count = 1 + below(4);
  std::size_t previous = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::string piece(below(3), ' ');
    for (char& c : piece)
      c = letters[below(letters.size())];
    broken.Text += QString::fromStdString(piece);
    broken.Pieces.push_back(std::move(piece));
    if (i + 1 == count && below(2) == 0)
      break;
    std::size_t end = below(4);
    if (i > 0 && previous == 2 && broken.Pieces.back().empty() && end == 1)
      end = 3;
    broken.Text += kEnds[end];
    previous = end;
    if (i + 1 == count)
      broken.Pieces.emplace_back();
  }
  return broken;
}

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

enum class TTextEnd { LastLine, EmptyParagraph };

class TLineEditModel {
 public:
  // first: the text's first file line end, which a line broken at the top takes when none is above it.
  TLineEditModel(std::vector<TModelLine> lines, platform::TLineEnd first, TTextEnd textEnd = TTextEnd::LastLine)
      : lines_(std::move(lines)), first_(first), textEnd_(textEnd)
  {
  }

  const std::vector<TModelLine>& Lines() const { return lines_; }

  // The lines of text from..to.
  std::vector<std::string> Span(TModelPlace from, TModelPlace to) const
  {
    if (from.Line == to.Line)
      return {lines_[from.Line].Text.substr(from.Column, to.Column - from.Column)};
    std::vector<std::string> span{lines_[from.Line].Text.substr(from.Column)};
    for (std::size_t line = from.Line + 1; line < to.Line; ++line)
      span.push_back(lines_[line].Text);
    span.push_back(lines_[to.Line].Text.substr(0, to.Column));
    return span;
  }
  // Where a place outside from..to is once that span is taken out.
  static TModelPlace Shifted(TModelPlace at, TModelPlace from, TModelPlace to)
  {
    if (at.Line < to.Line || (at.Line == to.Line && at.Column < to.Column))
      return at;
    return {at.Line - (to.Line - from.Line), at.Line == to.Line ? from.Column + at.Column - to.Column : at.Column};
  }

  // The span from..to replaced by pieces (two pieces or more: the text inserted holds line breaks).
  void Replace(TModelPlace from, TModelPlace to, const std::vector<std::string>& pieces)
  {
    assert(!pieces.empty() && from.Line <= to.Line && to.Line < lines_.size());
    done_.push_back(lines_);
    undone_.clear();
    const std::string head = lines_[from.Line].Text.substr(0, from.Column);
    const std::string tail = lines_[to.Line].Text.substr(to.Column);
    const bool last = to.Line + 1 == lines_.size();
    const bool firstEmpty = lines_[from.Line].Text.empty();
    const bool keepFirst =
        to.Line > from.Line && tail.empty() && KeepsFirst(!head.empty(), firstEmpty, last, from, to, pieces);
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
    if (textEnd_ == TTextEnd::EmptyParagraph && last && made.size() > 1 && tail.empty())
      made.back().End = platform::TLineEnd::None;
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
  // Lines joined (none of the last's text left) end as the first.
  bool KeepsFirst(bool headLeft, bool firstEmpty, bool last, TModelPlace from, TModelPlace to,
                  const std::vector<std::string>& pieces) const
  {
    if (textEnd_ == TTextEnd::EmptyParagraph)
      return headLeft || (firstEmpty && !last);
    if (!last)
      return headLeft || firstEmpty;
    const bool emptyLeft = firstEmpty && pieces.size() == 1 && pieces[0].empty();
    return emptyLeft && !platform::IsFileLineEnd(lines_[to.Line].End) &&
           platform::IsFileLineEnd(lines_[from.Line].End);
  }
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
  TTextEnd textEnd_;
  std::vector<std::vector<TModelLine>> done_;
  std::vector<std::vector<TModelLine>> undone_;
};

}  // namespace testsupport
