#include "app/LineRecord.h"

#include "engine/state/ContextState.h"

#include <gtest/gtest.h>

namespace app {
namespace {

const QString kLine = QStringLiteral("?*2");

// A change of form shows the value anew only on the very text of the last calculation, in its mode, after
// a success: any other text, mode or outcome is calculated first.
TEST(LineRecordTest, HoldsOnlyTheTextOfItsLastSuccessInItsMode)
{
  TLineRecord record;
  EXPECT_EQ(record.State(), TLineRecord::TState::None);
  EXPECT_FALSE(record.Holds(QString(), false));

  record.Succeeded(kLine, engine::nbDecimal, engine::Extended(20));
  EXPECT_TRUE(record.Holds(kLine, false));
  EXPECT_FALSE(record.Holds(kLine, true));                   // the other mode
  EXPECT_FALSE(record.Holds(QStringLiteral("?*3"), false));  // edited
  EXPECT_FALSE(record.Holds(QStringLiteral("?*2 "), false));
  EXPECT_FALSE(record.HasFailed());

  record.Failed(kLine, engine::nbDecimal, false);
  EXPECT_FALSE(record.Holds(kLine, false));
  EXPECT_TRUE(record.HasFailed());
  // The failure keeps the mode's value for a switch of modes, which shows the error anyway.
  EXPECT_TRUE(record.Shown(false).HasValue);

  const engine::TComplex value{engine::cfRectangular, 2, 4};
  record.Succeeded(kLine, engine::nbDecimal, value);
  EXPECT_TRUE(record.Holds(kLine, true));
  EXPECT_FALSE(record.Holds(kLine, false));
  EXPECT_TRUE(record.Complex());
  // Each mode keeps the value of its own last success.
  EXPECT_EQ(record.Shown(false).Value, 20);
  EXPECT_EQ(record.Shown(true).ComplexValue.Y, 4);
}

// The base the line's text is read in: the one shown when it was typed, or the one its last calculation
// read it in; a change of base alone leaves it.
TEST(LineRecordTest, KeepsTheBaseTheTextWasTypedIn)
{
  TLineRecord record;
  record.Typed(engine::nbHexadecimal);
  EXPECT_EQ(record.Base(), engine::nbHexadecimal);
  record.Failed(QStringLiteral("1.8+"), engine::nbHexadecimal, false);
  EXPECT_EQ(record.Base(), engine::nbHexadecimal);
  record.Typed(engine::nbBinary);
  record.Succeeded(QStringLiteral("#11"), engine::nbDecimal, engine::Extended(3));
  EXPECT_EQ(record.Base(), engine::nbDecimal);
}

// After a start the line holds the newest expression: a mode that shows a value holds it, a result kept
// only as written holds nothing, so that a change of form calculates the line.
TEST(LineRecordTest, AStartHoldsTheNewestExpressionOnlyWhereItsValueIsKnown)
{
  struct Case {
    bool realValue;
    bool complexValue;
    bool holdsReal;
    bool holdsComplex;
  };
  const Case cases[] = {
      {true, false, true, false}, {false, true, false, true}, {false, false, false, false}, {true, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.realValue) + std::to_string(c.complexValue));
    TShownResult real = c.realValue ? TShownResult::Of(engine::Extended(20)) : TShownResult();
    real.Written = QStringLiteral("2.0E+1");
    const TShownResult complex =
        c.complexValue ? TShownResult::Of(engine::TComplex{engine::cfRectangular, 1, 2}) : TShownResult();
    TLineRecord record;
    record.Start(kLine, real, complex);
    EXPECT_EQ(record.Holds(kLine, false), c.holdsReal);
    EXPECT_EQ(record.Holds(kLine, true), c.holdsComplex);
    EXPECT_FALSE(record.Holds(QString(), false));
    EXPECT_EQ(record.Shown(false).Written, QStringLiteral("2.0E+1"));
    EXPECT_FALSE(record.HasFailed());
  }
}

}  // namespace
}  // namespace app
