#include "app/MemoUndo.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace app {

namespace {

using platform::TLineEnd;
using platform::TLineEnds;

bool KeepsEnds(const TMemoEdit& edit) { return !edit.RemovedEnds.empty(); }

// The ends from index `from` on (none where from is past them).
TLineEnds EndsFrom(const TLineEnds& ends, std::ptrdiff_t from)
{
  return TLineEnds(ends.begin() + std::min(from, std::ptrdiff_t(ends.size())), ends.end());
}

// The ends of two edits as those of one: later was made on the lines earlier left, its first line offset
// lines after earlier's first, and the lines of the two meet.
void JoinEnds(TMemoEdit& earlier, const TMemoEdit& later, std::ptrdiff_t offset)
{
  if (!KeepsEnds(earlier) || !KeepsEnds(later))
    return;
  const auto made = std::ptrdiff_t(earlier.InsertedEnds.size());
  const auto taken = std::ptrdiff_t(later.RemovedEnds.size());
  assert(offset < made && -offset < taken);
  // Before both: the lines later took above and below those earlier made, around those earlier took.
  TLineEnds before(later.RemovedEnds.begin(), later.RemovedEnds.begin() + std::max<std::ptrdiff_t>(0, -offset));
  before.insert(before.end(), earlier.RemovedEnds.begin(), earlier.RemovedEnds.end());
  const TLineEnds takenBelow = EndsFrom(later.RemovedEnds, made - offset);
  before.insert(before.end(), takenBelow.begin(), takenBelow.end());
  // After both: the lines earlier made above and below those later took, around those later made.
  TLineEnds after(earlier.InsertedEnds.begin(), earlier.InsertedEnds.begin() + std::max<std::ptrdiff_t>(0, offset));
  after.insert(after.end(), later.InsertedEnds.begin(), later.InsertedEnds.end());
  const TLineEnds madeBelow = EndsFrom(earlier.InsertedEnds, offset + taken);
  after.insert(after.end(), madeBelow.begin(), madeBelow.end());
  earlier.RemovedEnds = std::move(before);
  earlier.InsertedEnds = std::move(after);
  earlier.AtLastLine = earlier.AtLastLine || later.AtLastLine;
}

}  // namespace

void TMemoUndo::Record(const TMemoEdit& edit, TKind kind)
{
  undone_.clear();
  if (kind == TKind::Joined && !done_.empty()) {
    done_.back().Edits.push_back(edit);
    done_.back().Kind = TKind::Other;
    growing_ = false;
    return;
  }
  if (Grew(edit, kind))
    return;
  done_.push_back({{edit}, kind});
  growing_ = kind == TKind::Typing || kind == TKind::Deleting;
}

bool TMemoUndo::Grew(const TMemoEdit& edit, TKind kind)
{
  if (!growing_ || done_.empty() || done_.back().Kind != kind)
    return false;
  TMemoEdit& newest = done_.back().Edits.front();
  if (kind == TKind::Typing && edit.Removed.isEmpty() && edit.Position == newest.Position + newest.Inserted.size()) {
    JoinEnds(newest, edit, std::ptrdiff_t(newest.InsertedEnds.size()) - 1);
    newest.Inserted += edit.Inserted;
    return true;
  }
  if (kind != TKind::Deleting || !edit.Inserted.isEmpty() || !newest.Inserted.isEmpty())
    return false;
  if (edit.Position + edit.Removed.size() == newest.Position) {  // backwards
    JoinEnds(newest, edit, 1 - std::ptrdiff_t(edit.RemovedEnds.size()));
    newest.Position = edit.Position;
    newest.Removed.prepend(edit.Removed);
    return true;
  }
  if (edit.Position == newest.Position) {  // forwards
    JoinEnds(newest, edit, 0);
    newest.Removed += edit.Removed;
    return true;
  }
  return false;
}

// The text of every state the steps lead through is known by its length alone: each step's edit is
// changed knowing whether the text before it and the text after it are empty.
template <typename Change>
void TMemoUndo::ChangeEverySpan(qsizetype textLength, Change change)
{
  qsizetype after = textLength;
  for (auto step = done_.rbegin(); step != done_.rend(); ++step)
    for (auto edit = step->Edits.rbegin(); edit != step->Edits.rend(); ++edit) {
      const qsizetype before = after - edit->Inserted.size() + edit->Removed.size();
      change(*edit, before, after);
      after = before;
    }
  qsizetype before = textLength;
  for (auto step = undone_.rbegin(); step != undone_.rend(); ++step)
    for (TMemoEdit& edit : *step) {
      const qsizetype next = before - edit.Removed.size() + edit.Inserted.size();
      change(edit, before, next);
      before = next;
    }
  growing_ = false;
}

// A text T becomes P + line end + T, or P where T is empty: an edit of an empty T now puts or takes the
// line end after P's last line too.
void TMemoUndo::ProgramTextAbove(qsizetype programLength, qsizetype textLength, QChar lineEnd, TProgramLineEnds ends)
{
  ChangeEverySpan(textLength, [programLength, lineEnd, ends](TMemoEdit& edit, qsizetype before, qsizetype after) {
    if (before != 0 && after != 0) {
      edit.Position += programLength + 1;
      return;
    }
    edit.Position = programLength;
    QString& text = before == 0 ? edit.Inserted : edit.Removed;
    text.prepend(lineEnd);
    if (KeepsEnds(edit)) {
      TLineEnds& lines = before == 0 ? edit.InsertedEnds : edit.RemovedEnds;
      lines.insert(lines.begin(), ends.Between);
    }
  });
}

// A text T becomes T + line end + P, or P where T is empty: an edit of an empty T now puts or takes the
// line end before P's first line too, and the line an edit left last is followed by P.
void TMemoUndo::ProgramTextBelow(qsizetype textLength, QChar lineEnd, TProgramLineEnds ends)
{
  ChangeEverySpan(textLength, [lineEnd, ends](TMemoEdit& edit, qsizetype before, qsizetype after) {
    if (before == 0)
      edit.Inserted += lineEnd;
    else if (after == 0)
      edit.Removed += lineEnd;
    if (!KeepsEnds(edit) || !edit.AtLastLine)
      return;
    edit.AtLastLine = false;
    if (before == 0) {
      edit.InsertedEnds.back() = ends.Between;
      edit.InsertedEnds.push_back(ends.First);
      edit.RemovedEnds = {ends.First};
    } else if (after == 0) {
      edit.RemovedEnds.back() = ends.Between;
      edit.RemovedEnds.push_back(ends.First);
      edit.InsertedEnds = {ends.First};
    } else {
      edit.RemovedEnds.back() = ends.Between;
      edit.InsertedEnds.back() = ends.Between;
    }
  });
}

void TMemoUndo::ReplaceLineEnds(TLineEnd from, TLineEnd to)
{
  const auto replace = [from, to](TMemoEdit& edit) {
    std::ranges::replace(edit.RemovedEnds, from, to);
    std::ranges::replace(edit.InsertedEnds, from, to);
  };
  for (TStep& step : done_)
    std::ranges::for_each(step.Edits, replace);
  for (std::vector<TMemoEdit>& step : undone_)
    std::ranges::for_each(step, replace);
}

std::vector<TMemoEdit> TMemoUndo::Undo()
{
  if (done_.empty())
    return {};
  std::vector<TMemoEdit> edits = std::move(done_.back().Edits);
  done_.pop_back();
  std::vector<TMemoEdit> reversed;
  for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit)
    reversed.push_back(edit->Reversed());
  undone_.push_back(std::move(edits));
  growing_ = false;
  return reversed;
}

std::vector<TMemoEdit> TMemoUndo::Redo()
{
  if (undone_.empty())
    return {};
  std::vector<TMemoEdit> edits = std::move(undone_.back());
  undone_.pop_back();
  done_.push_back({edits, TKind::Other});
  growing_ = false;
  return edits;
}

}  // namespace app
