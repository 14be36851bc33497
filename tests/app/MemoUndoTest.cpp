#include "app/MemoUndo.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

// One act on a memo's text and what the text is after it. The user types (t), deletes with a key (d),
// inserts (i) or removes (x) text at a place, or inserts it as the rest of the newest step (j: where a
// move puts in what the removal before took out); the program puts a line above (A) or below (B) all;
// undo (u), redo (r).
struct TAct {
  char Op;
  qsizetype At;
  QString Text;
  QString Expected;
};

TAct Act(char op, qsizetype at, const char* text, const char* expected)
{
  return {op, at, QString::fromUtf8(text), QString::fromUtf8(expected)};
}
TAct Act(char op, const char* text, const char* expected) { return Act(op, 0, text, expected); }
TAct Act(char op, const char* expected) { return Act(op, 0, "", expected); }

void Play(const std::vector<TAct>& script)
{
  QString text;
  TMemoUndo history;
  const QChar lineEnd = QLatin1Char('\n');
  const auto apply = [&text](const TMemoEdit& edit) {
    ASSERT_EQ(text.mid(edit.Position, edit.Removed.size()), edit.Removed);
    text.replace(edit.Position, edit.Removed.size(), edit.Inserted);
  };
  for (std::size_t i = 0; i < script.size(); ++i) {
    const TAct& act = script[i];
    const qsizetype length = text.size();
    switch (act.Op) {
      case 't':
      case 'i':
      case 'j': {
        const TMemoEdit edit{act.At, {}, act.Text};
        apply(edit);
        history.Record(edit, act.Op == 't'   ? TMemoUndo::TKind::Typing
                             : act.Op == 'j' ? TMemoUndo::TKind::Joined
                                             : TMemoUndo::TKind::Other);
        break;
      }
      case 'd':
      case 'x': {
        const TMemoEdit edit{act.At, act.Text, {}};
        apply(edit);
        history.Record(edit, act.Op == 'd' ? TMemoUndo::TKind::Deleting : TMemoUndo::TKind::Other);
        break;
      }
      case 'A':
        text = length == 0 ? act.Text : act.Text + lineEnd + text;
        history.ProgramTextAbove(act.Text.size(), length, lineEnd);
        break;
      case 'B':
        text = length == 0 ? act.Text : text + lineEnd + act.Text;
        history.ProgramTextBelow(length, lineEnd);
        break;
      case 'u':
        for (const TMemoEdit& edit : history.Undo())
          apply(edit);
        break;
      case 'r':
        for (const TMemoEdit& edit : history.Redo())
          apply(edit);
        break;
      default:
        FAIL() << act.Op;
    }
    ASSERT_EQ(text.toStdString(), act.Expected.toStdString()) << "act " << i;
  }
}

// Keys typing on at one place grow one step, and keys deleting backwards or forwards at one place; typing
// elsewhere is a step of its own.
TEST(MemoUndoTest, TypingOrDeletingAtOnePlaceIsOneStep)
{
  Play({Act('t', 0, "a", "a"), Act('t', 1, "b", "ab"), Act('t', 0, "x", "xab"), Act('u', "ab"), Act('u', ""),
       Act('r', "ab")});
  Play({Act('i', 0, "abcdef", "abcdef"), Act('d', 5, "f", "abcde"), Act('d', 4, "e", "abcd"),
       Act('d', 0, "a", "bcd"), Act('d', 0, "b", "cd"), Act('u', "abcd"), Act('u', "abcdef"), Act('u', ""),
       Act('r', "abcdef"), Act('r', "abcd")});
}

// The program's lines are no step, and every step undoes and redoes its own text beside them, with the
// line ends between: steps made before a line above or below, steps undone before it, the whole text
// deleted before it. A line ends the growing of a step.
TEST(MemoUndoTest, AProgramLineAboveOrBelowLeavesEveryStepItsOwnText)
{
  const std::vector<std::vector<TAct>> scripts{
      {Act('t', 0, "a", "a"), Act('t', 1, "b", "ab"), Act('i', 2, "\ncd", "ab\ncd"), Act('A', "P", "P\nab\ncd"),
       Act('u', "P\nab"), Act('u', "P"), Act('u', "P"), Act('r', "P\nab"), Act('r', "P\nab\ncd")},
      {Act('t', 0, "a", "a"), Act('t', 1, "b", "ab"), Act('i', 2, "\ncd", "ab\ncd"), Act('B', "R", "ab\ncd\nR"),
       Act('u', "ab\nR"), Act('u', "R"), Act('r', "ab\nR"), Act('r', "ab\ncd\nR")},
      {Act('i', 0, "x\ny", "x\ny"), Act('x', 0, "x\ny", ""), Act('A', "P", "P"), Act('u', "P\nx\ny"),
       Act('u', "P"), Act('r', "P\nx\ny"), Act('r', "P")},
      {Act('i', 0, "x\ny", "x\ny"), Act('x', 0, "x\ny", ""), Act('B', "R", "R"), Act('u', "x\ny\nR"),
       Act('u', "R"), Act('r', "x\ny\nR"), Act('r', "R")},
      {Act('i', 0, "ab", "ab"), Act('i', 2, "c", "abc"), Act('u', "ab"), Act('u', ""), Act('A', "P", "P"),
       Act('B', "R", "P\nR"), Act('r', "P\nab\nR"), Act('r', "P\nabc\nR"), Act('u', "P\nab\nR"), Act('u', "P\nR")},
      {Act('t', 0, "a", "a"), Act('A', "P", "P\na"), Act('t', 3, "b", "P\nab"), Act('u', "P\na"), Act('u', "P")},
  };
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    SCOPED_TRACE(i);
    Play(scripts[i]);
  }
}

// A move (text taken out, then put in elsewhere) is one step, undone and redone whole, beside the
// program's lines too; typing after it is a step of its own.
TEST(MemoUndoTest, AMoveIsOneStep)
{
  const std::vector<std::vector<TAct>> scripts{
      {Act('i', 0, "ab\ncd", "ab\ncd"), Act('x', 0, "ab", "\ncd"), Act('j', 3, "ab", "\ncdab"), Act('u', "ab\ncd"),
       Act('r', "\ncdab"), Act('u', "ab\ncd"), Act('u', "")},
      {Act('i', 0, "ab\ncd", "ab\ncd"), Act('x', 4, "d", "ab\nc"), Act('j', 0, "d", "dab\nc"),
       Act('t', 1, "x", "dxab\nc"), Act('u', "dab\nc"), Act('u', "ab\ncd")},
      {Act('i', 0, "ab\ncd", "ab\ncd"), Act('x', 0, "ab", "\ncd"), Act('j', 3, "ab", "\ncdab"),
       Act('A', "P", "P\n\ncdab"), Act('B', "R", "P\n\ncdab\nR"), Act('u', "P\nab\ncd\nR"), Act('r', "P\n\ncdab\nR"),
       Act('u', "P\nab\ncd\nR"), Act('u', "P\nR")},
  };
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    SCOPED_TRACE(i);
    Play(scripts[i]);
  }
}

}  // namespace
}  // namespace app
