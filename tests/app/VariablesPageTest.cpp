#include "MainWindowFixture.h"

#include "platform/TextFile.h"
#include "tests/support/MouseInput.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace app::testing {
namespace {

TEST_F(MainWindowTest, CalculateAllFollowsTheDefinitionsInAnyOrder)
{
  Open();
  window->pcCalc->setCurrentWidget(window->Variables().tsVars);
  EXPECT_EQ(window->Variables().VarValueEdits[0]->text(), QStringLiteral("Undefind"));
  window->Variables().VarExprEdits[0]->setText(QStringLiteral("2 * y"));
  window->Variables().VarExprEdits[1]->setText(QStringLiteral("3"));
  window->Variables().CalculateAll();
  EXPECT_EQ(engine::VarValues[1], 6.0L);
  EXPECT_EQ(engine::VarExprs[1], "2*y");  // stored without blanks
  EXPECT_EQ(window->Variables().VarValueEdits[0]->text(), QStringLiteral("6.0E+0"));
  EXPECT_TRUE(window->Variables().lbError->text().isEmpty());

  window->Variables().VarExprEdits[2]->setText(QStringLiteral("1/0"));
  window->Variables().CalculateAll();
  EXPECT_EQ(window->Variables().lbError->text(), QStringLiteral("Division by zero: position 3"));
  EXPECT_EQ(engine::VarValues[3], engine::UndefinedValue);
  EXPECT_FALSE(engine::ErrorFlag);
}

// A calculation that reads a variable whose definition fails fails by the definition's own error, at the
// variable's place; a definition that reads itself through another is a stack overflow.
TEST_F(MainWindowTest, ADefinitionThatFailsFailsTheCalculationByItsError)
{
  Open();
  const struct {
    const char* X;
    const char* Y;
    const char* Result;
  } cases[] = {
      {"1/0", "", "Division by zero: position 3"},
      {"y", "x*2", "Stack overflow: position 3"},
      {"x+1", "", "Stack overflow: position 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.X);
    window->Variables().VarExprEdits[0]->setText(QLatin1String(c.X));
    window->Variables().VarExprEdits[1]->setText(QLatin1String(c.Y));
    window->Variables().CalculateAll();
    Calculate(QStringLiteral("2+x"));
    EXPECT_EQ(Result(), QLatin1String(c.Result));
    EXPECT_TRUE(ResultIsRed());
    EXPECT_EQ(engine::VarValues[1], engine::UndefinedValue);
  }
}

// The mark of a variable without a value is never shown as a number: after a failed definition, after a
// definition whose value is the mark itself, and after a Save and Load of a file that holds the mark.
TEST_F(MainWindowTest, AVariableWithoutAValueShowsSoThroughSaveAndLoad)
{
  Open();
  TVariablesPage& page = window->Variables();
  window->pcCalc->setCurrentWidget(page.tsVars);
  QPushButton* calculateAll = nullptr;
  for (QPushButton* button : page.tsVars->findChildren<QPushButton*>())
    if (button->text() == QStringLiteral("Calculate All"))
      calculateAll = button;
  ASSERT_NE(calculateAll, nullptr);
  Retype(*page.VarExprEdits[0], QStringLiteral("2"));            // X
  Retype(*page.VarExprEdits[1], QStringLiteral("0.123454321"));  // Y: the mark as typed
  Retype(*page.VarExprEdits[2], QStringLiteral("7"));            // Z, shown as a number first
  calculateAll->click();
  EXPECT_EQ(page.VarValueEdits[2]->text(), QStringLiteral("7.0E+0"));
  Retype(*page.VarExprEdits[2], QStringLiteral("1/0"));
  calculateAll->click();
  EXPECT_EQ(page.VarValueEdits[2]->text(), QStringLiteral("Undefind"));

  const QString file = File(QStringLiteral("marks.VAR"));
  {
    platform::ModalScript script;
    script.Choose(file);
    page.BitBtn13->click();  // Save
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(platform::ReadTextLines(file).at(2), std::string(10, ' ') + "1.23454321E-1");  // Z's mark
  engine::ClearVariables();
  page.ShowVariables();
  {
    platform::ModalScript script;
    script.Choose(file);
    page.BitBtn14->click();  // Load
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(page.VarExprEdits[2]->text(), QStringLiteral("1/0"));
  EXPECT_EQ(page.lbError->text(), QStringLiteral("Division by zero: position 3"));
  const struct {
    int row;
    QString shown;
  } rows[] = {{0, QStringLiteral("2.0E+0")}, {1, QStringLiteral("Undefind")}, {2, QStringLiteral("Undefind")},
              {3, QStringLiteral("Undefind")}, {9, QStringLiteral("Undefind")}};
  for (const auto& r : rows) {
    EXPECT_EQ(page.VarValueEdits[std::size_t(r.row)]->text(), r.shown) << r.row;
    EXPECT_EQ(engine::VarValues[std::size_t(r.row + 1)] == engine::UndefinedValue, r.row != 0) << r.row;
  }
  // Used, Z has no value: the calculation fails on its definition rather than reading the mark.
  window->pcCalc->setCurrentWidget(window->tsCalc);
  Calculate(QStringLiteral("Z+1"));
  EXPECT_TRUE(ResultIsRed()) << Result().toStdString();
}

TEST_F(MainWindowTest, EnterInADefinitionEvaluatesIt)
{
  Open();
  window->pcCalc->setCurrentWidget(window->Variables().tsVars);
  window->Variables().VarExprEdits[4]->setFocus();
  window->Variables().VarExprEdits[4]->setText(QStringLiteral("(1+1"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(window->Variables().VarExprEdits[4], &enter);
  EXPECT_EQ(window->Variables().lbError->text(), QStringLiteral("Missing \")\": position 4"));
  window->Variables().VarExprEdits[4]->setText(QStringLiteral("1+1"));
  QApplication::sendEvent(window->Variables().VarExprEdits[4], &enter);
  EXPECT_EQ(engine::VarValues[5], 2.0L);
  EXPECT_EQ(window->cbHistory->count(), 0);  // not a calculation of the expression line
}

TEST_F(MainWindowTest, VariableButtonsInsertOrAskForTheValue)
{
  Open();
  window->Edit1->clear();
  window->VarButtons[0]->click();
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("X"));
  window->cbEval->setChecked(true);
  EXPECT_TRUE(window->cbEval2->isChecked());
  {
    platform::ModalScript script;
    script.Act([](platform::Form& form) {
      auto& dialog = dynamic_cast<TSetVar&>(form);
      dialog.Edit1->setText(QStringLiteral("5"));
      dialog.OKBtn->click();
    });
    window->VarButtons[0]->click();
  }
  EXPECT_EQ(Result(), QStringLiteral("5.0E+0"));  // the expression line was calculated
  {
    platform::ModalScript script;
    script.Act([](platform::Form& form) { dynamic_cast<TSetVar&>(form).CancelBtn->click(); });
    window->cbResults->clear();
    window->VarButtons[1]->click();
  }
  EXPECT_EQ(window->cbResults->count(), 0);  // Cancel starts no calculation
  EXPECT_EQ(Result(), QStringLiteral("5.0E+0"));
}

TEST_F(MainWindowTest, AVariablesFileWithAnExpressionTooLongForItsEditSaysSo)
{
  // Y's expression: 20000 ones, which the edit would cut to a sum of 16384.
  std::vector<std::string> lines(10, "0");
  lines.push_back("1");
  std::string ones = "1";
  for (int i = 1; i < 20000; ++i)
    ones += "+1";
  lines.push_back(ones);
  platform::WriteTextLines(File("long.VAR"), lines);
  Open();
  {
    platform::ModalScript script;
    script.Choose(File("long.VAR"));
    script.ExpectMessage(QStringLiteral("An expression is too long: at most 32767 characters fit"), platform::mrOk);
    window->Variables().BitBtn14->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(window->Variables().VarExprEdits[0]->text(), QStringLiteral("1"));
  EXPECT_EQ(window->Variables().VarExprEdits[1]->text(), QString());
  EXPECT_NE(window->Variables().VarValueEdits[1]->text(), QStringLiteral("1.6384E+4"));
}

}  // namespace
}  // namespace app::testing

namespace app::testing {
namespace {

void ClickTab(QTabWidget& pages, QWidget* page)
{
  QTabBar& bar = *pages.tabBar();
  testing_support::ClickAt(bar, bar.tabRect(pages.indexOf(page)).center());
  ASSERT_EQ(pages.currentWidget(), page);
}

// Showing a value changes no "?", and a value the notation cannot show is shown as the calculator shows
// such a result: by its message. Through the Variables page, the User Variables page and the variable
// dialog.
TEST_F(MainWindowTest, ShowingAVariableLeavesTheLastResultAndShowsAnUnshowableValueByItsMessage)
{
  Open();
  Calculate(QStringLiteral("(x=3E9)"));
  Calculate(QStringLiteral("7"));
  QRadioButton* sexagesimal = window->rgNotation->Button(3);
  testing_support::ClickAt(*sexagesimal, QPointF(8, sexagesimal->height() / 2.0));
  ASSERT_EQ(Result(), QStringLiteral("7:0:0"));

  ClickTab(*window->pcCalc, window->Variables().tsVars);
  EXPECT_EQ(window->Variables().VarValueEdits[0]->text(), QStringLiteral("Change notation"));

  ClickTab(*window->pcCalc, window->UserVariables().tsUserVars);
  window->UserVariables().edName->setText(QStringLiteral("big"));
  window->UserVariables().edValue->setText(QStringLiteral("3E9"));
  window->UserVariables().btAdd->click();
  ASSERT_EQ(window->UserVariables().lbVars->count(), 1);
  EXPECT_EQ(window->UserVariables().lbVars->ItemText(0), QStringLiteral("big = Change notation"));

  ClickTab(*window->pcCalc, window->tsCalc);
  window->cbEval->setChecked(true);
  {
    platform::ModalScript script;
    script.Act([](platform::Form& form) {
      auto& dialog = dynamic_cast<TSetVar&>(form);
      EXPECT_EQ(dialog.Edit2->text(), QStringLiteral("Change notation"));
      EXPECT_TRUE(dialog.Edit2->styleSheet().contains(QStringLiteral("#ff0000")));
      dialog.CancelBtn->click();
    });
    window->VarButtons[0]->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  window->cbEval->setChecked(false);

  Calculate(QStringLiteral("?+1"));
  const QString got = Result();
  Calculate(QStringLiteral("7+1"));
  EXPECT_EQ(got, Result());
  EXPECT_EQ(got, QStringLiteral("8:0:0"));
}

}  // namespace
}  // namespace app::testing
