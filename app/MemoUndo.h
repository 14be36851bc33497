#pragma once
// The undo history of a memo the program writes lines into too: its steps are the user's edits alone
// (typing or deleting at one place grows one step, and a move is one step of two edits: the text taken
// out, then put in elsewhere), and a line the program adds above or below all the text is no step: each
// step still undoes and redoes its own edits at their own places around it. An edit holds the ends of the
// lines it replaced and put (app/MemoLineEnds.h), which undo and redo bring back as they were.

#include "platform/LineEnds.h"

#include <QString>
#include <vector>

namespace app {

// One change of a text: at Position, Removed was taken out and Inserted put in. Where the text's lines
// keep their ends (its lines split at the line end the history is told of), the ends of the lines from the
// line of Position to the line where Removed ended, before the change and after it, and whether the last
// of them is the text's last line; none where they are not kept.
struct TMemoEdit {
  qsizetype Position = 0;
  QString Removed;
  QString Inserted;
  platform::TLineEnds RemovedEnds = {};
  platform::TLineEnds InsertedEnds = {};
  bool AtLastLine = false;

  TMemoEdit Reversed() const { return {Position, Inserted, Removed, InsertedEnds, RemovedEnds, AtLastLine}; }
  bool operator==(const TMemoEdit&) const = default;
};

// The ends of the lines around the program's, where the text's lines keep their ends: that of the line
// before them (below a text) or of their last line (above a text) where text and program lines meet, and
// that of their first line.
struct TProgramLineEnds {
  platform::TLineEnd Between = platform::TLineEnd::None;
  platform::TLineEnd First = platform::TLineEnd::None;
};

class TMemoUndo {
 public:
  // How the user made an edit: a key that types, a key that deletes, anything else, or as the rest of the
  // newest step (a move's text put in where it was taken out by the edit before).
  enum class TKind { Typing, Deleting, Other, Joined };

  // A user's edit: the newest step grown where it goes on typing or deleting there, or joined, else a
  // step of its own. Nothing is left to redo.
  void Record(const TMemoEdit& edit, TKind kind);
  // The program's text went above or below all of a text of textLength characters, with the line end
  // between them where that text was not empty.
  void ProgramTextAbove(qsizetype programLength, qsizetype textLength, QChar lineEnd, TProgramLineEnds ends = {});
  void ProgramTextBelow(qsizetype textLength, QChar lineEnd, TProgramLineEnds ends = {});
  // Every line end `from` in the steps becomes `to`.
  void ReplaceLineEnds(platform::TLineEnd from, platform::TLineEnd to);

  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  // The edits, to make in their order, that take the newest step back, which can then be redone; those
  // that do again the step undone last. None where there is no step.
  std::vector<TMemoEdit> Undo();
  std::vector<TMemoEdit> Redo();

 private:
  struct TStep {
    std::vector<TMemoEdit> Edits;  // in the order made
    TKind Kind;
  };
  bool Grew(const TMemoEdit& edit, TKind kind);
  // Each step's edits, each from the text before it (of length before) to the text after it.
  template <typename Change>
  void ChangeEverySpan(qsizetype textLength, Change change);

  std::vector<TStep> done_;                     // oldest first
  std::vector<std::vector<TMemoEdit>> undone_;  // the next to redo last
  bool growing_ = false;         // the newest step may still grow
};

}  // namespace app
