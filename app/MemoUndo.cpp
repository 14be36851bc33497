#include "app/MemoUndo.h"

namespace app {

void TMemoUndo::Record(const TMemoEdit& edit, TKind kind)
{
  undone_.clear();
  if (Grew(edit, kind))
    return;
  done_.push_back({edit, kind});
  growing_ = kind != TKind::Other;
}

bool TMemoUndo::Grew(const TMemoEdit& edit, TKind kind)
{
  if (!growing_ || done_.empty() || done_.back().Kind != kind)
    return false;
  TMemoEdit& newest = done_.back().Edit;
  if (kind == TKind::Typing && edit.Removed.isEmpty() && edit.Position == newest.Position + newest.Inserted.size()) {
    newest.Inserted += edit.Inserted;
    return true;
  }
  if (kind != TKind::Deleting || !edit.Inserted.isEmpty() || !newest.Inserted.isEmpty())
    return false;
  if (edit.Position + edit.Removed.size() == newest.Position) {  // backwards
    newest.Position = edit.Position;
    newest.Removed.prepend(edit.Removed);
    return true;
  }
  if (edit.Position == newest.Position) {  // forwards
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
  for (auto step = done_.rbegin(); step != done_.rend(); ++step) {
    const qsizetype before = after - step->Edit.Inserted.size() + step->Edit.Removed.size();
    change(step->Edit, before, after);
    after = before;
  }
  qsizetype before = textLength;
  for (auto edit = undone_.rbegin(); edit != undone_.rend(); ++edit) {
    const qsizetype next = before - edit->Removed.size() + edit->Inserted.size();
    change(*edit, before, next);
    before = next;
  }
  growing_ = false;
}

// A text T becomes P + line end + T, or P where T is empty.
void TMemoUndo::ProgramTextAbove(qsizetype programLength, qsizetype textLength, QChar lineEnd)
{
  ChangeEverySpan(textLength, [programLength, lineEnd](TMemoEdit& edit, qsizetype before, qsizetype after) {
    if (before == 0)
      edit = {programLength, {}, lineEnd + edit.Inserted};
    else if (after == 0)
      edit = {programLength, lineEnd + edit.Removed, {}};
    else
      edit.Position += programLength + 1;
  });
}

// A text T becomes T + line end + P, or P where T is empty.
void TMemoUndo::ProgramTextBelow(qsizetype textLength, QChar lineEnd)
{
  ChangeEverySpan(textLength, [lineEnd](TMemoEdit& edit, qsizetype before, qsizetype after) {
    if (before == 0)
      edit.Inserted += lineEnd;
    else if (after == 0)
      edit.Removed += lineEnd;
  });
}

std::optional<TMemoEdit> TMemoUndo::Undo()
{
  if (done_.empty())
    return std::nullopt;
  const TMemoEdit edit = done_.back().Edit;
  done_.pop_back();
  undone_.push_back(edit);
  growing_ = false;
  return edit.Reversed();
}

std::optional<TMemoEdit> TMemoUndo::Redo()
{
  if (undone_.empty())
    return std::nullopt;
  const TMemoEdit edit = undone_.back();
  undone_.pop_back();
  done_.push_back({edit, TKind::Other});
  growing_ = false;
  return edit;
}

}  // namespace app
