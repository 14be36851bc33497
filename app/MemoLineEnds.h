#pragma once
// How each line of a memo's text ends (platform/LineEnds.h), one end per paragraph, the last one's the
// text's final end or its want of one, kept through every change of the text by what the change did to
// each line:
//  - a line the change touches only inside keeps its end;
//  - the parts of a line broken in two end as it did, but an end that is no file line end (a U+2029, or
//    the last line's want of one) stays once, after the last part, and the parts before it end as the
//    nearest line above with a file line end (at the top, as the text's first);
//  - lines joined end as the last of them whose text is still in the line (the line after, where some of
//    its text is left, or none of the first line's and the first was not empty; else the first line),
//    and a last line keeps its end, but for its want of one where an empty line with an end is left
//    last: that keeps its own end, without which it would be no line.
// A change records in its edit the ends it replaced and put, which an undo or redo puts back.

#include "app/MemoUndo.h"
#include "platform/LineEnds.h"

#include <QString>
#include <cstddef>

namespace app {

class TMemoLineEnds {
 public:
  // The paragraph separator the memo's text (QTextDocument::toRawText) holds between lines.
  static constexpr char16_t kBreak = u'\u2029';

  const platform::TLineEnds& Ends() const { return ends_; }
  // The text's first file line end, which a part of a line broken at the top takes.
  platform::TLineEnd First() const { return first_; }
  void SetFirst(platform::TLineEnd end) { first_ = end; }
  // The end of the text's last line (of an empty text too), no change of it.
  void SetFinal(platform::TLineEnd end) { ends_.back() = end; }
  // Every end `from` becomes `to`.
  void Replace(platform::TLineEnd from, platform::TLineEnd to);
  // The end the parts before the last take where line is broken in two.
  platform::TLineEnd PartEnd(std::size_t line) const;

  // The ends after edit, made on text, by the rules above or, for the last lines it made, as given; the
  // ends it replaced and put are recorded in it.
  void Change(const QString& text, TMemoEdit& edit, const platform::TLineEnds& given = {});
  // The ends after edit, made on text, as it recorded them.
  void Put(const QString& text, const TMemoEdit& edit);

 private:
  // The line of text that position is in.
  static std::size_t LineAt(const QString& text, qsizetype position);
  platform::TLineEnd FileEndAbove(std::size_t line) const;
  // The count ends from line `from` on replaced by ends.
  void Splice(std::size_t from, std::size_t count, const platform::TLineEnds& ends);

  platform::TLineEnds ends_{platform::TLineEnd::None};
  platform::TLineEnd first_ = platform::TLineEnd::CrLf;
};

}  // namespace app
