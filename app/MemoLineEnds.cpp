/*
 * Keeps one end per paragraph of a memo's text through its edits. Change reads the text as it was
 * before the edit and finds the lines the removed span covers by counting U+2029 separators. It
 * works out the ends of the lines put in their place, records the old and new ends in the edit,
 * and splices them in. Put splices recorded ends back for undo and redo.
 */
#include "app/MemoLineEnds.h"

#include <algorithm>
#include <cassert>

namespace app {

namespace {

using platform::TLineEnd;
using platform::TLineEnds;

std::size_t BreaksIn(QStringView text)
{
  return std::size_t(std::ranges::count(text, QChar(TMemoLineEnds::kBreak)));
}

}  // namespace

void TMemoLineEnds::Replace(TLineEnd from, TLineEnd to) { std::ranges::replace(ends_, from, to); }

TLineEnd TMemoLineEnds::PartEnd(std::size_t line) const
{
  return platform::IsFileLineEnd(ends_[line]) ? ends_[line] : FileEndAbove(line);
}

TLineEnd TMemoLineEnds::FileEndAbove(std::size_t line) const
{
  while (line-- > 0)
    if (platform::IsFileLineEnd(ends_[line]))
      return ends_[line];
  return first_;
}

std::size_t TMemoLineEnds::LineAt(const QString& text, qsizetype position)
{
  return BreaksIn(QStringView(text).first(position));
}

void TMemoLineEnds::Splice(std::size_t from, std::size_t count, const TLineEnds& ends)
{
  const auto first = ends_.begin() + std::ptrdiff_t(from);
  ends_.insert(ends_.erase(first, first + std::ptrdiff_t(count)), ends.begin(), ends.end());
}

void TMemoLineEnds::Change(const QString& text, TMemoEdit& edit, const TLineEnds& given)
{
  const qsizetype spanEnd = edit.Position + edit.Removed.size();
  const std::size_t from = LineAt(text, edit.Position);
  const std::size_t to = from + BreaksIn(edit.Removed);
  const std::size_t made = BreaksIn(edit.Inserted) + 1;
  assert(to < ends_.size() && given.size() <= made);
  const bool last = to + 1 == ends_.size();
  // Lines joined end as the first where some of its text is left, or it was empty, and none of the last's;
  // the text's last line keeps its end, but an empty line left last keeps its own rather than a want of
  // one, which would make it no line.
  const bool headLeft = edit.Position > 0 && text[edit.Position - 1] != QChar(kBreak);
  const bool firstEmpty = !headLeft && edit.Position < text.size() && text[edit.Position] == QChar(kBreak);
  const bool tailLeft = spanEnd < text.size() && text[spanEnd] != QChar(kBreak);
  const bool emptyLeftLast = firstEmpty && edit.Inserted.isEmpty() && !platform::IsFileLineEnd(ends_[to]) &&
                             platform::IsFileLineEnd(ends_[from]);
  const bool keepFirst = to > from && (headLeft || firstEmpty) && !tailLeft && (!last || emptyLeftLast);
  const TLineEnd end = ends_[keepFirst ? from : to];
  // Parts before the last take a file line end: the kept end itself, or else the nearest one
  // above. For example, made 3 with end None under a CrLf gives CrLf, CrLf, None.
  TLineEnds ends(made, platform::IsFileLineEnd(end) ? end : FileEndAbove(from));
  ends.back() = end;
  std::ranges::copy(given, ends.end() - std::ptrdiff_t(given.size()));

  // Recorded before the splice, because the splice overwrites these ends.
  edit.RemovedEnds.assign(ends_.begin() + std::ptrdiff_t(from), ends_.begin() + std::ptrdiff_t(to + 1));
  edit.InsertedEnds = ends;
  edit.AtLastLine = last;
  Splice(from, to - from + 1, ends);
}

void TMemoLineEnds::Put(const QString& text, const TMemoEdit& edit)
{
  assert(edit.RemovedEnds.size() == BreaksIn(edit.Removed) + 1);
  assert(edit.InsertedEnds.size() == BreaksIn(edit.Inserted) + 1);
  Splice(LineAt(text, edit.Position), edit.RemovedEnds.size(), edit.InsertedEnds);
}

}  // namespace app
