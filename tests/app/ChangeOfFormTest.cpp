// A change of form (base, notation, digits, complex form) made with the mouse in each state of the
// expression line, in real and complex mode: a line holding the text of its last success shows that value
// in the new form and changes nothing else; any other line gives what Enter followed by the change gives.
#include "ChangeOfFormFixture.h"

#include <span>

namespace app::testing {
namespace {

const TFormChange kRealChanges[] = {
    {"hex", TFormChange::Base, 0, 1},        {"bin", TFormChange::Base, 0, 2},
    {"dec", TFormChange::Base, 1, 0},        {"Fix", TFormChange::Notation, 0, 1},
    {"Eng", TFormChange::Notation, 0, 2},    {"Sxg", TFormChange::Notation, 0, 3},
    {"Scn", TFormChange::Notation, 1, 0},    {"digits up", TFormChange::Digits, 0, 1},
    {"digits down", TFormChange::Digits, 0, -1},
};
const TFormChange kComplexChanges[] = {
    {"Fix", TFormChange::Notation, 0, 1},         {"Eng", TFormChange::Notation, 0, 2},
    {"Scn", TFormChange::Notation, 1, 0},         {"digits up", TFormChange::Digits, 0, 1},
    {"digits down", TFormChange::Digits, 0, -1},  {"Polar", TFormChange::ComplexForm, 1, 0},
    {"Rect", TFormChange::ComplexForm, 0, 1},
};

// The states whose line holds the text of its last success: the other calculations between ("?" taken by
// the tape calculator, Eval it or a matrix cell) leave it so.
bool HoldsItsLastSuccess(TLineState state)
{
  return state == TLineState::Calculated || state == TLineState::AfterTapeCalc ||
         state == TLineState::AfterEvalIt || state == TLineState::AfterMatrix;
}

class ChangeOfFormTableTest : public ChangeOfFormTest {
 protected:
  void RunTable(std::span<const TFormChange> changes)
  {
    const TLineState states[] = {TLineState::Calculated,    TLineState::Typed,       TLineState::Edited,
                                 TLineState::Picked,        TLineState::Failed,      TLineState::AfterTapeCalc,
                                 TLineState::AfterEvalIt,   TLineState::AfterMatrix};
    for (const TLineState state : states)
      for (const TFormChange& change : changes) {
        SCOPED_TRACE(std::string(StateName(state)) + ", then " + change.name);
        Prepare(change);
        Reach(state);
        const TBefore before = Before();
        const TSeen seen = ChangeSeen(change);
        EXPECT_LE(seen.TapeAdded.size(), 1);  // one tape line per change
        EXPECT_EQ(seen.Red, state == TLineState::Failed);
        if (HoldsItsLastSuccess(state))
          ExpectTheValueShownAnew(change, before, seen);
        else
          ExpectAsEnterThenChange(state, change, seen);
      }
  }

  // The value shows in the new form as a literal of it shows after Enter and the change; nothing else
  // changes, and the tape takes the change's own line alone.
  void ExpectTheValueShownAnew(const TFormChange& change, const TBefore& before, const TSeen& seen)
  {
    const QString line = QString::fromLatin1(Texts().Line);
    const QString literal = QString::fromLatin1(Texts().Literal);
    Prepare(change);
    Calculate(literal);
    TSeen expected = ChangeSeen(change);
    expected.Expression = line;
    expected.Question = before.Question;
    expected.ComplexQuestion = before.ComplexQuestion;
    expected.X = before.X;
    expected.HistoryTop = before.HistoryTop;
    expected.ResultsTop = seen.ResultsTop;
    expected.ResultsAdded = 0;
    for (QString& text : expected.TapeAdded)
      text.replace(0, literal.size(), line);
    ExpectSame(seen, expected);
    EXPECT_EQ(seen.HistoryAdded, 0);
  }

  // The same state again, Enter, then the change: the same lines, "?", X and lists; the tape the same but
  // for a second line, the calculation's, where the change writes one of its own.
  void ExpectAsEnterThenChange(TLineState state, const TFormChange& change, const TSeen& seen)
  {
    Prepare(change);
    Reach(state);
    const TBefore before = Before();
    PressEnter();
    Make(change);
    TSeen expected = Seen(before);
    if (expected.TapeAdded.size() == 2)
      expected.TapeAdded.removeLast();
    ExpectSame(seen, expected);
  }

  // The change with what it leaves on the screen.
  TSeen ChangeSeen(const TFormChange& change)
  {
    const TBefore before = Before();
    Make(change);
    return Seen(before);
  }

  static void ExpectSame(const TSeen& seen, const TSeen& expected)
  {
    EXPECT_EQ(seen.Expression.toStdString(), expected.Expression.toStdString());
    EXPECT_EQ(seen.Result.toStdString(), expected.Result.toStdString());
    EXPECT_EQ(seen.Red, expected.Red);
    EXPECT_EQ(seen.Question, expected.Question);
    EXPECT_EQ(seen.ComplexQuestion.X, expected.ComplexQuestion.X);
    EXPECT_EQ(seen.ComplexQuestion.Y, expected.ComplexQuestion.Y);
    EXPECT_EQ(seen.X, expected.X);
    EXPECT_EQ(seen.HistoryTop.toStdString(), expected.HistoryTop.toStdString());
    EXPECT_EQ(seen.ResultsTop.toStdString(), expected.ResultsTop.toStdString());
    EXPECT_EQ(seen.ResultsAdded, expected.ResultsAdded);
    EXPECT_EQ(seen.TapeAdded.join(QLatin1Char('\n')).toStdString(),
              expected.TapeAdded.join(QLatin1Char('\n')).toStdString());
  }
};

class RealChangeOfFormTest : public ChangeOfFormTableTest {};
class ComplexChangeOfFormTest : public ChangeOfFormTableTest {};

TEST_F(RealChangeOfFormTest, EachLineStateThroughEachChangeOfForm)
{
  OpenIn(false);
  RunTable(kRealChanges);
}

TEST_F(ComplexChangeOfFormTest, EachLineStateThroughEachChangeOfForm)
{
  OpenIn(true);
  RunTable(kComplexChanges);
}

}  // namespace
}  // namespace app::testing
