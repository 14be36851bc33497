// The changes of form users met on lines that were not the line last calculated: each shows what Enter
// followed by the change shows, with one tape line.
#include "ChangeOfFormFixture.h"

namespace app::testing {
namespace {

class ChangeOfFormExamplesTest : public ChangeOfFormTest {
 protected:
  void Base(int item) { ClickItem(*window->rgBase, item); }
  void Notation(int item) { ClickItem(*window->rgNotation, item); }
  std::string Shown() const { return Result().toStdString(); }
  std::string Top() const { return TapeLines().value(0).toStdString(); }
};

// A line typed, edited or picked after the last calculation is calculated with "?" as it is now.
TEST_F(ChangeOfFormExamplesTest, ALineNotCalculatedReadsTheQuestionMarkAsItIsNow)
{
  OpenIn(false);
  Calculate(QStringLiteral("7"));
  Calculate(QStringLiteral("10"));
  Retype(*window->Edit1, QStringLiteral("?*2"));
  const int tape = int(TapeLines().size());
  Base(1);
  EXPECT_EQ(Shown(), "14");
  EXPECT_EQ(engine::LastResult, 20);
  EXPECT_EQ(int(TapeLines().size()), tape + 1);
  EXPECT_EQ(Top(), "?*2 = 14; Base=16");
  EXPECT_EQ(window->cbHistory->itemText(0).toStdString(), "?*2");
  Base(0);
  EXPECT_EQ(Shown(), "2.0E+1");
  EXPECT_EQ(engine::LastResult, 20);
  EXPECT_EQ(int(TapeLines().size()), tape + 2);
  EXPECT_EQ(Top(), "?*2 = 2.0E+1; Base=10");

  Calculate(QStringLiteral("100"));
  Retype(*window->Edit1, QStringLiteral("?+0.5"));
  Base(2);
  Base(0);
  EXPECT_EQ(Shown(), "1.005E+2");
  EXPECT_EQ(engine::LastResult, 100.5L);

  // Picked from the history under another last result.
  Calculate(QStringLiteral("10"));
  Calculate(QStringLiteral("?*2"));
  Calculate(QStringLiteral("7"));
  PickFromHistory(1);
  ASSERT_EQ(window->Edit1->text(), QStringLiteral("?*2"));
  Base(1);
  EXPECT_EQ(Shown(), "E");
  EXPECT_EQ(engine::LastResult, 14);
  Base(0);

  // Edited: "?" is the last line's result, never the one before it.
  Calculate(QStringLiteral("10"));
  Calculate(QStringLiteral("?*2"));
  Retype(*window->Edit1, QStringLiteral("?*3"));
  Base(1);
  EXPECT_EQ(Shown(), "3C");
  EXPECT_EQ(engine::LastResult, 60);
}

// A failed line fails again in the base it was typed in: never read as a number of another base, never
// giving "?" or the tape a value.
TEST_F(ChangeOfFormExamplesTest, AFailedLineIsNeverReadInAnotherBase)
{
  OpenIn(false);
  for (const char* failing : {"1E5000", "1E4000*1E4000", "1.1897314954E+4932"}) {
    SCOPED_TRACE(failing);
    Calculate(QStringLiteral("7"));
    Calculate(QString::fromLatin1(failing));
    ASSERT_TRUE(ResultIsRed());
    const std::string error = Shown();
    const QStringList tape = TapeLines();
    for (const int base : {2, 0, 1, 0}) {
      Base(base);
      EXPECT_EQ(Shown(), error);
      EXPECT_TRUE(ResultIsRed());
      EXPECT_EQ(engine::LastResult, 7);
      EXPECT_EQ(TapeLines(), tape);
    }
  }
}

// A notation change calculates a typed line as a base change does, in both modes; it shows the value the
// line has, never the last line's under the new text.
TEST_F(ChangeOfFormExamplesTest, ANotationChangeCalculatesATypedLine)
{
  OpenIn(false);
  Calculate(QStringLiteral("100"));
  Retype(*window->Edit1, QStringLiteral("?+0.5"));
  Notation(1);
  EXPECT_EQ(Shown(), "100.5");
  EXPECT_EQ(engine::LastResult, 100.5L);
  Retype(*window->Edit1, QStringLiteral("?-0.5"));
  Notation(3);
  EXPECT_EQ(Shown(), "100:0:0");
  EXPECT_EQ(engine::LastResult, 100);
  Notation(0);
  EXPECT_EQ(Shown(), "1.0E+2");

  ClickItem(*window->rgReal, 1);
  Calculate(QStringLiteral("comp(100,1)"));
  Retype(*window->Edit1, QStringLiteral("?+comp(0.5,0)"));
  Notation(1);
  EXPECT_EQ(Shown(), "100.5+1.0i");
  EXPECT_EQ(engine::ComplexResult->X, 100.5L);
  Retype(*window->Edit1, QStringLiteral("?*comp(0,1)"));
  ClickItem(*window->rgComplexForm, 0);
  EXPECT_EQ(engine::ComplexResult->Y, 100.5L);
  EXPECT_EQ(Top(), "?*comp(0,1) = " + Shown());
}

// After the tape calculator "?" is its result, and the line shows its own value in every form.
TEST_F(ChangeOfFormExamplesTest, AfterTheTapeCalculatorTheLineShowsItsOwnValue)
{
  OpenIn(false);
  Calculate(QStringLiteral("10"));
  Calculate(QStringLiteral("?*2"));
  TapeCalculator();
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("?*2"));
  Base(1);
  EXPECT_EQ(Shown(), "14");
  EXPECT_EQ(engine::LastResult, 109);
  Base(0);
  Notation(1);
  EXPECT_EQ(Shown(), "20.0");
  Calculate(QStringLiteral("?+0"));
  EXPECT_EQ(Shown(), "109.0");
}

}  // namespace
}  // namespace app::testing
