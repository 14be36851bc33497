// The function period dialog, on its own and opened by the data-source tab's "&Edit..." button.

#include "tests/chart/editor/SeriesPageFixture.h"

#include "chart/editor/AxisDialogs.h"
#include "chart/editor/series/PeriodDialog.h"
#include "chart/model/FunctionKinds.h"
#include "chart/model/TeeFunction.h"
#include "chart/support/DateSteps.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace chart::testing {
namespace period_dialog_test {

// Clears the edit with selectAll and Delete, then types the new text key by key so that each key
// reaches the dialog.
void Retype(QLineEdit& edit, const QString& text)
{
  edit.setFocus();
  edit.selectAll();
  testing_support::PressKey(edit, Qt::Key_Delete);
  testing_support::TypeText(edit, text);
}

TEST(PeriodDialogTest, ShowFollowsTheStyleAndRoundsPointPeriods)
{
  struct Case {
    TFunctionPeriodStyle Style;
    double Period;
    double Shown;
    bool All;
  };
  // With point periods, show() rounds Period itself (2.6 becomes 3) and turns negative or zero
  // periods into 0 with "All" ticked. Range periods stay unrounded.
  const Case cases[] = {
      {TFunctionPeriodStyle::psNumPoints, 2.6, 3, false},
      {TFunctionPeriodStyle::psNumPoints, -4, 0, true},
      {TFunctionPeriodStyle::psNumPoints, 0, 0, true},
      {TFunctionPeriodStyle::psRange, 2.6, 2.6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Period);
    TFormPeriod dialog(nullptr);
    dialog.PeriodStyle = c.Style;
    dialog.Period = c.Period;
    // paLast appears as align item 2.
    dialog.PeriodAlign = TFunctionPeriodAlign::paLast;
    dialog.show();
    const bool numbers = c.Style == TFunctionPeriodStyle::psNumPoints;
    EXPECT_EQ(dialog.Period, c.Shown);
    EXPECT_EQ(dialog.ENum()->text(), QString::number(c.Shown));
    EXPECT_EQ(dialog.CBAll()->isChecked(), c.All);
    EXPECT_EQ(dialog.RBNum()->isChecked(), numbers);
    EXPECT_EQ(dialog.RBRange()->isChecked(), !numbers);
    EXPECT_EQ(dialog.ENum()->isEnabled(), numbers);
    EXPECT_EQ(dialog.CBAll()->isEnabled(), numbers);
    EXPECT_EQ(dialog.BChange()->isEnabled(), !numbers);
    // The same align index is expected for every case, whatever the style.
    EXPECT_EQ(dialog.RGAlign()->ItemIndex(), 2);
  }
}

TEST(PeriodDialogTest, PeriodTextNamesDateTimeSteps)
{
  struct Case {
    double Period;
    bool IsDateTime;
    const char* Text;
  };
  // Whole steps are named. Other date-time periods are formatted as a clock time, with a day count
  // in front from one day on: 3.25 is 3 days and 0.25 × 24 = 6 hours. Periods that are not
  // date-time print as plain numbers.
  const Case cases[] = {
      {7, true, "One Week"},          {1.0 / 24, true, "One Hour"},    {1.5 / 24, true, "01:30:00"},
      {3.25, true, "3 06:00:00"},     {0, true, "00:00:01"},           {2.5, false, "2.5"},
      {365, true, "One Year"},        {12, false, "12"},
  };
  for (const Case& c : cases) EXPECT_EQ(PeriodText(c.Period, c.IsDateTime), QString::fromLatin1(c.Text)) << c.Period;
}

TEST(PeriodDialogTest, NumberEditIgnoresTextThatIsNotANumberYet)
{
  TFormPeriod dialog(nullptr);
  dialog.Period = 4;
  dialog.show();
  // This script has no steps and fails on any unexpected modal, so any message box during the
  // typing fails the test.
  platform::ModalScript none(FailOnUnexpectedModal);
  // Typed one key at a time into the emptied edit: the period after each key.
  struct Case {
    const char* Typed;
    std::vector<double> Periods;
  };
  // "1e": "1" gives 1, and "1e" is no number, so 1 stays. ".5": "." keeps 4, then 0.5. "-2": both
  // keys keep 4, so a negative number is never taken. "12": 1, then 12.
  const Case cases[] = {
      {"1e", {1, 1}},
      {".5", {4, 0.5}},
      {"-2", {4, 4}},
      {"12", {1, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    // Resetting to 4 before each case makes the partial cases show 4. Emptying the edit with
    // Delete leaves Period alone.
    dialog.Period = 4;
    dialog.ENum()->setFocus();
    dialog.ENum()->selectAll();
    testing_support::PressKey(*dialog.ENum(), Qt::Key_Delete);
    const QString typed = QString::fromLatin1(c.Typed);
    for (int i = 0; i < typed.size(); ++i) {
      testing_support::TypeText(*dialog.ENum(), typed.mid(i, 1));
      EXPECT_EQ(dialog.Period, c.Periods.at(std::size_t(i))) << "after " << i + 1 << " keys";
    }
    // No case ends at 0, so "All points" stays unticked.
    EXPECT_FALSE(dialog.CBAll()->isChecked());
  }
  // 0 ticks "All points"; ticking it empties the period.
  Retype(*dialog.ENum(), QStringLiteral("0"));
  EXPECT_TRUE(dialog.CBAll()->isChecked());
  Retype(*dialog.ENum(), QStringLiteral("7"));
  EXPECT_FALSE(dialog.CBAll()->isChecked());
  // Ticking the box sets Period to 0 and writes "0" into the edit.
  ClickControl(*dialog.CBAll());
  EXPECT_EQ(dialog.Period, 0);
  EXPECT_EQ(dialog.ENum()->text(), QStringLiteral("0"));
}

TEST(PeriodDialogTest, ChangeSwitchesToARangeAndTakesTheEditedPeriod)
{
  TFormPeriod dialog(nullptr);
  dialog.Period = 3;
  QString caption;
  // This hook replaces the range editor. It records the caption and returns 7 as a date-time
  // period, as if the user had accepted.
  dialog.RangeEditor = [&](QWidget*, const QString& title, double& period, bool& isDateTime) {
    caption = title;
    period = 7;
    isDateTime = true;
    return true;
  };
  dialog.show();
  // Choosing the range button switches PeriodStyle at once, before any OK.
  dialog.RBRange()->click();
  EXPECT_EQ(dialog.PeriodStyle, TFunctionPeriodStyle::psRange);
  testing_support::Click(*dialog.BChange());
  EXPECT_EQ(caption, QStringLiteral("Period range"));
  EXPECT_EQ(dialog.Period, 7);
  EXPECT_TRUE(dialog.IsDateTime);
  // The new period of 7 date-time days is shown by name in the label.
  EXPECT_EQ(dialog.BLabel()->text(), QStringLiteral("One Week"));
}

// With no RangeEditor set, Change opens the axis increment dialog on the current period and takes
// the step chosen there.
TEST(PeriodDialogTest, ChangeOpensTheIncrementDialogOnThePeriod)
{
  TFormPeriod dialog(nullptr);
  dialog.Period = 7;
  dialog.IsDateTime = true;
  dialog.show();
  dialog.RBRange()->click();
  platform::ModalScript script(FailOnUnexpectedModal);
  script.Act([](platform::Form& form) {
    auto& d = dynamic_cast<TAxisIncrement&>(form);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Period range"));
    EXPECT_EQ(d.CBSteps->currentText(), QStringLiteral("One Week"));
    d.CBSteps->setCurrentIndex(d.CBSteps->findText(QStringLiteral("One Day")));
    // The period of 1 read afterwards shows that this click accepts the dialog.
    testing_support::Click(*d.BitBtn1);
  });
  testing_support::Click(*dialog.BChange());
  // No steps left proves the increment dialog really opened.
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(dialog.Period, 1);
  EXPECT_EQ(dialog.BLabel()->text(), QStringLiteral("One Day"));
}

TEST(PeriodDialogTest, DefaultRangeEditorAsksForTheNumber)
{
  double period = 2;
  bool isDateTime = false;
  platform::ModalScript script(FailOnUnexpectedModal);
  // Each Fill step answers one text prompt. "1e" is no number: the call still returns true, but
  // period keeps 2. "2.5" is taken.
  script.Fill(QStringLiteral("1e")).Fill(QStringLiteral("2.5"));
  EXPECT_TRUE(EditPeriodRangeAsNumber(nullptr, QStringLiteral("Period range"), period, isDateTime));
  EXPECT_EQ(period, 2);
  EXPECT_TRUE(EditPeriodRangeAsNumber(nullptr, QStringLiteral("Period range"), period, isDateTime));
  EXPECT_EQ(period, 2.5);
}

TEST_F(SeriesPageTest, EditButtonAppliesPendingChangesThenSetsThePeriodOnOk)
{
  for (int i = 5; i < 8; ++i) line2.AddXY(i, 10 * i + 1);  // 8 points: 1, 11, ..., 71
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabDataSource()));
  ChooseText(*Source().CBDataSourcestyle(), QStringLiteral("Function"));
  DoubleClickRow(*Source().LBAvailSeries(), QStringLiteral("Line2"));
  ChooseText(*Source().CBFunctions(), QStringLiteral("Average"));
  ASSERT_TRUE(Source().BEditFunc()->isEnabled());

  platform::ModalScript script(FailOnUnexpectedModal);
  // The dialog opens with "All" ticked on a new Average. Width 4 is typed and align button 0,
  // paFirst, is chosen. With no result given, the step closes the dialog so that the period is
  // applied.
  script.Edit<TFormPeriod>([](TFormPeriod& dialog) {
    EXPECT_EQ(dialog.LCalc()->text(), QStringLiteral("Calculate Average every:"));
    EXPECT_TRUE(dialog.CBAll()->isChecked());
    Retype(*dialog.ENum(), QStringLiteral("4"));
    ClickControl(*dialog.RGAlign()->Button(0));
  });
  // Edit first applies the pending source and function, since FunctionChanged is false and line2
  // is linked afterwards, and only then opens the period dialog.
  Click(*Source().BEditFunc());
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_FALSE(Source().FunctionChanged());
  ASSERT_EQ(line1.DataSource(), &line2);
  const TTeeFunction* function = line1.SeriesFunction();
  ASSERT_NE(function, nullptr);
  EXPECT_EQ(function->Period(), 4);
  // Period 4 over 8 points, aligned first: (1+11+21+31)/4 = 16 and (41+51+61+71)/4 = 56.
  EXPECT_EQ(function->PeriodAlign(), TFunctionPeriodAlign::paFirst);
  // Two periods of four points: means 16 and 56.
  ASSERT_EQ(line1.Count(), 2);
  EXPECT_EQ(line1.YValues().GetValue(0), 16);
  EXPECT_EQ(line1.YValues().GetValue(1), 56);

  // Cancel leaves the function as it was.
  script.Edit<TFormPeriod>([](TFormPeriod& dialog) { Retype(*dialog.ENum(), QStringLiteral("2")); }, platform::mrCancel);
  Click(*Source().BEditFunc());
  // The cancelled "2" never reaches the function.
  EXPECT_EQ(function->Period(), 4);
}

}  // namespace period_dialog_test
}  // namespace chart::testing
