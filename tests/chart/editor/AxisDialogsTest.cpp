// The axis range and increment dialogs driven through their controls, and the increment texts.
#include "chart/editor/AxisDialogs.h"
#include "chart/editor/IncrementText.h"

#include "chart/support/DateSteps.h"
#include "platform/ModalRun.h"
#include "platform/RadioGroup.h"
#include "EditorInput.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace chart {
namespace {

using testing::ClickItem;
using testing::ClickMark;
using testing::Retype;
using testing_support::Click;

// Opening at 5/24 of a day in DateTimeMode without an exact step selects the custom item showing
// "05:00:00". A typed text is days, a space and a time, so "2 06:00:00" gives 2.25 and "1 12:00"
// gives 1.5 with seconds left out, and a bare "3" is three days.
TEST(AxisIncrementDialog, CustomDateTimeTextsGiveDaysAndTimes)
{
  const struct {
    const char* typed;
    double days;
  } cases[] = {{"2 06:00:00", 2.25}, {"06:00:00", 0.25}, {"3", 3.0}, {"1 12:00", 1.5}, {"0 18:00:00", 0.75}};
  for (const auto& c : cases) {
    platform::ModalScript script;
    // Act runs on the open dialog during ShowModal, and clicking BitBtn1 accepts it.
    script.Act([&](platform::Form& form) {
      auto& d = dynamic_cast<TAxisIncrement&>(form);
      EXPECT_EQ(d.RadioGroup1->ItemIndex(), 1);  // not exact: custom
      EXPECT_FALSE(d.CBSteps->isEnabled());
      EXPECT_EQ(d.ECustom->text(), "05:00:00");
      Retype(*d.ECustom, QString::fromLatin1(c.typed));
      Click(*d.BitBtn1);
    });
    TAxisIncrement dialog(nullptr);
    dialog.DateTimeMode = true;
    dialog.IncrementValue = 5.0 / 24;
    ASSERT_EQ(dialog.ShowModal(), platform::mrOk) << c.typed;
    EXPECT_NEAR(dialog.IncrementValue, c.days, 1e-12) << c.typed;
  }
}

// A rejected text shows a message naming the part that failed, so "2 25:00" reports only "25:00"
// as the time; the dialog keeps the text and stays at mrNone, then BitBtn2 cancels and
// IncrementValue is left at 1.
TEST(AxisIncrementDialog, AWrongTextIsReportedAndTheDialogStaysOpenWithTheText)
{
  const struct {
    bool dateTime;
    const char* typed;
    const char* message;
  } cases[] = {
      {true, "x", "Incorrect value. Reason: 'x' is not a valid floating point value"},
      {true, "2 25:00", "Incorrect value. Reason: '25:00' is not a valid time"},
      {false, "1..2", "Incorrect value. Reason: '1..2' is not a valid floating point value"},
  };
  for (const auto& c : cases) {
    platform::ModalScript script;
    script
        .Act([&](platform::Form& form) {
          auto& d = dynamic_cast<TAxisIncrement&>(form);
          Retype(*d.ECustom, QString::fromLatin1(c.typed));
          Click(*d.BitBtn1);
          EXPECT_EQ(d.ModalResult(), platform::mrNone) << c.typed;
          EXPECT_EQ(d.ECustom->text(), QString::fromLatin1(c.typed));
          Click(*d.BitBtn2);
        })
        .ExpectMessage(QString::fromLatin1(c.message), platform::mrOk);
    TAxisIncrement dialog(nullptr);
    dialog.DateTimeMode = c.dateTime;
    dialog.IncrementValue = 1;
    EXPECT_EQ(dialog.ShowModal(), platform::mrCancel);
    EXPECT_EQ(dialog.IncrementValue, 1.0);
  }
}

// StepIndex 14 with an increment of 1 and ExactDateTime opens on the list at "One Day", one of 25
// steps ending at "One Year", with the edit off and empty.
TEST(AxisIncrementDialog, AnExactStepOpensOnTheListAndCustomTakesOverTheEdit)
{
  platform::ModalScript script;
  script.Act([](platform::Form& form) {
    auto& d = dynamic_cast<TAxisIncrement&>(form);
    EXPECT_EQ(d.CBSteps->count(), 25);
    EXPECT_EQ(d.CBSteps->itemText(24), "One Year");
    EXPECT_EQ(d.RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(d.CBSteps->currentText(), "One Day");
    EXPECT_TRUE(d.CBExact->isVisible() && d.CBExact->isEnabled() && d.CBExact->isChecked());
    EXPECT_FALSE(d.ECustom->isEnabled());
    EXPECT_TRUE(d.ECustom->text().isEmpty());
    // Unticking "exact" chooses a custom increment.
    ClickMark(*d.CBExact);
    EXPECT_EQ(d.RadioGroup1->ItemIndex(), 1);
    EXPECT_FALSE(d.CBExact->isEnabled());
    EXPECT_FALSE(d.CBSteps->isEnabled());
    EXPECT_TRUE(d.ECustom->isEnabled());
    // The custom edit takes the current increment, written "1".
    EXPECT_EQ(d.ECustom->text(), "1");
    // Back to the list: the step stays, "exact" comes back ticked; the next step is picked.
    ClickItem(*d.RadioGroup1, 0);
    EXPECT_TRUE(d.CBExact->isEnabled() && d.CBExact->isChecked());
    EXPECT_EQ(d.CBSteps->currentIndex(), 14);
    testing_support::PressKey(*d.CBSteps, Qt::Key_Down);
    // Down moves the list to step 15, and accepting stores an increment of 2 with ExactDateTime
    // kept.
    EXPECT_EQ(d.StepIndex, 15);
    Click(*d.BitBtn1);
  });
  TAxisIncrement dialog(nullptr);
  dialog.DateTimeMode = true;
  dialog.ExactDateTime = true;
  dialog.IncrementValue = 1;
  dialog.StepIndex = 14;
  ASSERT_EQ(dialog.ShowModal(), platform::mrOk);
  EXPECT_EQ(dialog.IncrementValue, 2.0);
  EXPECT_TRUE(dialog.ExactDateTime);
}

// Without DateTimeMode the radio group, step list and exact box are hidden, the edit has no
// tooltip, and exponent notation such as "2.5E3" is read as 2500.
TEST(AxisIncrementDialog, ANumericAxisShowsOnlyTheNumber)
{
  platform::ModalScript script;
  script.Act([](platform::Form& form) {
    auto& d = dynamic_cast<TAxisIncrement&>(form);
    EXPECT_FALSE(d.RadioGroup1->isVisible());
    EXPECT_FALSE(d.CBSteps->isVisible());
    EXPECT_FALSE(d.CBExact->isVisible());
    EXPECT_TRUE(d.ECustom->toolTip().isEmpty());
    EXPECT_EQ(d.ECustom->text(), "0.5");
    Retype(*d.ECustom, "2.5E3");
    Click(*d.BitBtn1);
  });
  TAxisIncrement dialog(nullptr);
  dialog.IncrementValue = 0.5;
  ASSERT_EQ(dialog.ShowModal(), platform::mrOk);
  EXPECT_EQ(dialog.IncrementValue, 2500.0);
}

// Steps are named when within a second of one, so 0.25 plus half a second is "Six Hours"; other
// values are written as days and a time, 1.5 as "1 12:00:00" and 0.3 as "07:12:00", and zero or
// negatives become one second. Without names whole days are plain numbers, and a numeric increment
// uses the given format, 1234.5 becoming "1,234.5".
TEST(IncrementText, NamesStepsAndWritesDaysAndTimes)
{
  const struct {
    bool dateTime;
    bool names;
    double increment;
    const char* text;
  } cases[] = {
      {true, true, 1, "One Day"},
      {true, true, 1.5, "1 12:00:00"},
      {true, true, 0.25 + 0.5 / 86400, "Six Hours"},  // within a second of the step
      {true, true, 0.3, "07:12:00"},
      {true, true, 0, "00:00:01"},
      {true, true, -2, "00:00:01"},
      {true, false, 1, "1"},  // a whole day is one day, not a time of day
      {true, false, 7, "7"},
      {true, true, 365, "One Year"},
      {false, true, 1234.5, "1,234.5"},
      {false, true, 0.25, "0.25"},
  };
  for (const auto& c : cases) {
    QString text;
    GetIncrementText(nullptr, c.dateTime, c.names, text, QStringLiteral("#,##0.###"), c.increment);
    EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.increment;
  }
}

// In date-time mode EMaximum holds the date and EMinimum the time, as the tooltip and texts show.
// The pure time 0.25 hides the date edit and its label, and typed "07:30:00" gives 7.5 / 24 =
// 0.3125; a date plus 0.5 shows "12:00:00", and typed "18:00" keeps the date, giving day + 0.75.
TEST(AxisMaxMinDialog, ADateTimeValueShowsItsDateAndTimeAndAPureTimeHidesTheDate)
{
  const double day = EncodeDate({2026, 3, 4});
  const struct {
    double value;
    bool dateShown;
    const char* time;
    const char* typedTime;
    double result;
  } cases[] = {
      {0.25, false, "06:00:00", "07:30:00", 0.3125},
      {day + 0.5, true, "12:00:00", "18:00", day + 0.75},
  };
  for (const auto& c : cases) {
    platform::ModalScript script;
    script.Act([&](platform::Form& form) {
      auto& d = dynamic_cast<TAxisMaxMin&>(form);
      EXPECT_EQ(d.EMaximum->isVisible(), c.dateShown);
      EXPECT_EQ(d.Label1->isVisible(), c.dateShown);
      EXPECT_EQ(d.EMinimum->text(), QString::fromLatin1(c.time));
      EXPECT_EQ(d.EMaximum->toolTip(), "Enter Date");
      Retype(*d.EMinimum, QString::fromLatin1(c.typedTime));
      Click(*d.BitBtn1);
    });
    TAxisMaxMin dialog(nullptr);
    dialog.DateTimeMode = true;
    dialog.EditValue = c.value;
    ASSERT_EQ(dialog.ShowModal(), platform::mrOk);
    EXPECT_NEAR(dialog.EditValue, c.result, 1e-9);
  }
}

// Without DateTimeMode, Label1 reads "Value:", EMinimum is hidden and EMaximum holds the number;
// "abc" is rejected with a message while the dialog stays open, and "-3.75" is then accepted.
TEST(AxisMaxMinDialog, ANumberIsReadAndAWrongOneKeepsTheDialogOpen)
{
  platform::ModalScript script;
  script
      .Act([](platform::Form& form) {
        auto& d = dynamic_cast<TAxisMaxMin&>(form);
        EXPECT_EQ(d.Label1->text(), "Value:");
        EXPECT_FALSE(d.EMinimum->isVisible());
        EXPECT_TRUE(d.EMaximum->toolTip().isEmpty());
        EXPECT_EQ(d.EMaximum->text(), "12.5");
        Retype(*d.EMaximum, "abc");
        Click(*d.BitBtn1);
        EXPECT_EQ(d.ModalResult(), platform::mrNone);
        Retype(*d.EMaximum, "-3.75");
        Click(*d.BitBtn1);
      })
      .ExpectMessage("Incorrect value. Reason: 'abc' is not a valid floating point value", platform::mrOk);
  TAxisMaxMin dialog(nullptr);
  dialog.EditValue = 12.5;
  ASSERT_EQ(dialog.ShowModal(), platform::mrOk);
  EXPECT_EQ(dialog.EditValue, -3.75);
}

}  // namespace
}  // namespace chart
