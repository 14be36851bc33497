#include "ModeChangeFixture.h"

#include "app/DigitGroups.h"
#include "controls/textfile/TextFileEditor.h"
#include "engine/number/NumberBases.h"
#include "engine/evaluator/ResultText.h"
#include "engine/state/StateView.h"
#include "engine/state/VariablesSeam.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <map>

namespace app::testing {
namespace {

class BaseChangeTest : public ModeChangeTest {
 protected:
  enum Item { Dec, Hex, Bin, Scn, Fix, Eng };

  void Change(Item item)
  {
    if (item <= Bin)
      ClickItem(*window->rgBase, item);
    else
      ClickItem(*window->rgNotation, item - Scn);
    QApplication::processEvents();
  }

  // The value the result line shows, read back in the base it is shown in.
  engine::Extended ShownValue() const
  {
    if (engine::NumberBase != engine::nbDecimal) {
      bool read = false;
      const qlonglong whole =
          QString(Result()).remove(QLatin1Char(' ')).toLongLong(&read, engine::NumberBaseOf(engine::NumberBase).Radix);
      EXPECT_TRUE(read) << Result().toStdString();
      return engine::Extended(whole);
    }
    engine::Extended value = -12345;
    EXPECT_TRUE(engine::ReadResultText(Result().toLatin1().toStdString(), value)) << Result().toStdString();
    return value;
  }

  // The line's value in blue on the screen, as "?" holds it.
  void ExpectShows(engine::Extended value)
  {
    EXPECT_EQ(ShownValue(), value);
    EXPECT_EQ(engine::LastResult, value);
    EXPECT_TRUE(ResultIsBlue());
    const auto [red, blue] = RedAndBluePixels();
    EXPECT_EQ(red, 0);
    EXPECT_GT(blue, 0);
  }
};

// A change of base or notation shows the value the line has in the new form: the line is not calculated a
// second time with "?" its own result. The tape line of a base change holds the result line's value.
TEST_F(BaseChangeTest, ABaseOrNotationChangeShowsTheLinesValueNeverASecondCalculation)
{
  struct Case {
    const char* earlier;
    const char* line;  // reads "?"
    engine::Extended value;
  };
  const Case cases[] = {
      {"10", "?*2", 20}, {"10", "$100-?", 246}, {"3", "?^2+?", 12}, {"7", "?", 7}, {"1", "?+?+?+1", 4},
  };
  const Item changes[] = {Hex, Dec, Bin, Dec, Fix, Hex, Bin, Eng, Dec, Scn, Hex, Dec};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Change(Dec);
    Change(Scn);
    Calculate(QString::fromLatin1(c.earlier));
    Calculate(QString::fromLatin1(c.line));
    ExpectShows(c.value);
    for (const Item change : changes) {
      SCOPED_TRACE(change);
      const int tapeBefore = int(TapeLines().size());
      Change(change);
      ExpectShows(c.value);
      EXPECT_EQ(window->Edit1->text(), QString::fromLatin1(c.line));
      if (change <= Bin) {  // one tape line, the result line's text
        static const char* const bases[] = {"10", "16", "2"};
        EXPECT_EQ(int(TapeLines().size()), tapeBefore + 1);
        EXPECT_EQ(TapeLines().value(0).toStdString(),
                  std::string(c.line) + " = " + Result().toStdString() + "; Base=" + bases[change]);
      }
    }
  }
  // The first steps, as the user reads them.
  Change(Dec);
  Calculate(QStringLiteral("10"));
  Calculate(QStringLiteral("?*2"));
  Change(Hex);
  EXPECT_EQ(Result().toStdString(), "14");
  EXPECT_EQ(TapeLines().value(0).toStdString(), "?*2 = 14; Base=16");
  Change(Dec);
  EXPECT_EQ(Result().toStdString(), "2.0E+1");
  EXPECT_EQ(TapeLines().value(0).toStdString(), "?*2 = 2.0E+1; Base=10");
  // The line still calculates with its "?" when the user asks for it.
  PressEnter();
  EXPECT_EQ(Result().toStdString(), "4.0E+1");
}

// A line edited since its last calculation is calculated as Enter would, with "?" as it is now, in the base
// it was typed in; a failure of that calculation leaves "?" as it is.
TEST_F(BaseChangeTest, AnEditedLineIsCalculatedWithTheQuestionMarkAsItIsNow)
{
  Open();
  Calculate(QStringLiteral("10"));
  Calculate(QStringLiteral("?*2"));
  Retype(*window->Edit1, QStringLiteral("?*3"));
  Change(Hex);
  EXPECT_EQ(Result().toStdString(), "3C");
  ExpectShows(60);
  EXPECT_EQ(TapeLines().value(0).toStdString(), "?*3 = 3C; Base=16");
  EXPECT_EQ(TapeLines().value(1).toStdString(), "?*2 = 2.0E+1; ");  // the change's line alone
  Change(Dec);
  ExpectShows(60);
  // Edited again: read with "?" as the last calculation left it.
  Retype(*window->Edit1, QStringLiteral("?*4"));
  Change(Bin);
  ExpectShows(240);
  Change(Dec);
  ExpectShows(240);

  // A number typed in hexadecimal is read so before the base changes: its fraction is in sixteenths.
  Change(Hex);
  Retype(*window->Edit1, QStringLiteral("1.8"));
  Change(Dec);
  ExpectShows(1.5L);

  // An edit that fails shows its error, and "?" stays.
  Retype(*window->Edit1, QStringLiteral("?*2+"));
  Change(Hex);
  EXPECT_TRUE(ResultIsRed());
  EXPECT_TRUE(window->LastWasError());
  EXPECT_EQ(engine::LastResult, 1.5L);
  const auto [red, blue] = RedAndBluePixels();
  EXPECT_GT(red, 0);
  EXPECT_EQ(blue, 0);
  Change(Dec);
  EXPECT_TRUE(ResultIsRed());
  Calculate(QStringLiteral("?+1"));
  EXPECT_EQ(Result().toStdString(), "2.5E+0");
}

// A line whose value hexadecimal could not show is shown once the base can: its value is read again, with
// the "?" it read, not the failed line's.
TEST_F(BaseChangeTest, ALineTheBaseCouldNotShowIsShownInABaseThatCan)
{
  Open();
  Calculate(QStringLiteral("5"));
  Change(Hex);
  Calculate(QStringLiteral("?*600000000"));
  EXPECT_TRUE(ResultIsRed());
  EXPECT_EQ(engine::LastResult, 5);
  Change(Dec);
  ExpectShows(3E9L);
}

// A value "?" took since from another calculation (the Eval it page's) does not pass for the line's own.
TEST_F(BaseChangeTest, AChangeOfFormShowsTheLinesValueAfterAnotherCalculationSetTheLastResult)
{
  Open();
  Calculate(QStringLiteral("6*7"));
  window->pcCalc->setCurrentWidget(window->EvalIt().tsEval);
  window->EvalIt().OE->InsertString("5");
  window->EvalIt().SpeedButton7->click();
  ASSERT_EQ(engine::LastResult, 5);
  window->pcCalc->setCurrentWidget(window->tsCalc);
  Change(Fix);
  EXPECT_EQ(Result().toStdString(), "42.0");
  Change(Hex);
  EXPECT_EQ(Result().toStdString(), "2A");
  EXPECT_EQ(TapeLines().value(0).toStdString(), "6*7 = 2A; Base=16");
  EXPECT_EQ(engine::LastResult, 5);
}

// Base changes asked for while a calculation runs (a variable's, which leaves the pages in use) wait for
// its end: the calculation keeps the base it began with, and then the line shows its value in the last base
// asked for, with one tape line of that base.
class BaseChangeDuringACalculationTest : public BaseChangeTest {
 protected:
  void ClickWhileACalculationRuns(const std::vector<Item>& bases)
  {
    Open();
    Calculate(QStringLiteral("255"));
    ASSERT_TRUE(WhileALoopRuns([&] {
      for (const Item base : bases) {
        ClickItem(*window->rgBase, base);
        EXPECT_EQ(engine::NumberBase, engine::nbDecimal);
        EXPECT_EQ(Result().toStdString(), "2.55E+2");
      }
    }));
    EXPECT_EQ(engine::NumberBase, engine::nbDecimal);
    QApplication::processEvents();
  }
};

TEST_F(BaseChangeDuringACalculationTest, OneChangeIsMadeWhenItEnds)
{
  ClickWhileACalculationRuns({Hex});
  EXPECT_EQ(engine::NumberBase, engine::nbHexadecimal);
  EXPECT_EQ(Result().toStdString(), "FF");
  EXPECT_EQ(TapeLines().value(0).toStdString(), "255 = FF; Base=16");
}

// The hexadecimal form was never shown: no tape line holds it.
TEST_F(BaseChangeDuringACalculationTest, TwoChangesAreMadeAsOneInTheLastBaseAsked)
{
  ClickWhileACalculationRuns({Hex, Bin});
  EXPECT_EQ(engine::NumberBase, engine::nbBinary);
  ExpectShows(255);
  EXPECT_EQ(TapeLines(), (QStringList{QStringLiteral("255 = ") + Result() + QStringLiteral("; Base=2"),
                                      QStringLiteral("255 = 2.55E+2; ")}));
}

// Each position a click gives, 1 to the largest group, and the group it steps to; the positions left out stay.
TEST(DigitGroupsTest, AClickOfTheDigitsControlStepsPastAGroupToTheNextOne)
{
  const std::map<int, int> binary{{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {9, 16}, {15, 8}, {17, 32}, {31, 16}};
  for (int position = 1; position <= 32; ++position) {
    const auto step = binary.find(position);
    EXPECT_EQ(app::SteppedDigitGroup(engine::BinaryDigitGroups, position), step == binary.end() ? position : step->second)
        << position;
  }
  const int groups[] = {4, 12};
  const std::map<int, int> other{{1, 4}, {3, 4}, {4, 4}, {5, 12}, {8, 8}, {11, 4}, {12, 12}, {13, 12}};
  for (const auto& [position, group] : other)
    EXPECT_EQ(app::SteppedDigitGroup(groups, position), group) << position;
  EXPECT_EQ(app::SteppedDigitGroup({}, 5), 5);
}

}  // namespace
}  // namespace app::testing
