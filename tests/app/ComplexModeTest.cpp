#include "MainWindowFixture.h"

#include "engine/evaluator/ComplexEvaluator.h"

#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "tests/support/MouseInput.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <limits>
#include <map>

namespace app::testing {
namespace {

class ComplexModeTest : public MainWindowTest {
 protected:
  // Switches to complex mode; the syntax dialog is answered with its box unticked.
  void SwitchToComplex(bool expectHelp)
  {
    platform::ModalScript script;
    if (expectHelp)
      script.Act([](platform::Form& form) {
        auto& dialog = dynamic_cast<TfmCompMess&>(form);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Complex Numbers"));
        EXPECT_TRUE(dialog.chShow->isChecked());
        dialog.chShow->setChecked(false);
        dialog.Button1->click();
      });
    window->rgReal->SetItemIndex(1);
    window->rgReal->OnClick();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
};

TEST_F(ComplexModeTest, CalculatesInComplexModeAndShowsTheFormChosen)
{
  Open();
  SwitchToComplex(true);
  EXPECT_TRUE(window->ComplexMode);
  EXPECT_FALSE(window->ShowComplexHelp);
  EXPECT_EQ(window->rgBase->Items(), QStringList{"dec"});
  EXPECT_EQ(window->rgNotation->Items().size(), 3);
  Calculate(QStringLiteral("comp(1,2)*comp(3,4)"));
  EXPECT_EQ(Result(), QStringLiteral("-5.0E+0+1.0E+1i"));
  EXPECT_TRUE(ResultIsBlue());
  window->Tape().chbRes->setChecked(true);  // no effect in complex mode
  Calculate(QStringLiteral("comp(0,2)"));
  EXPECT_EQ(TapeLine(0), QStringLiteral("comp(0,2) = 0.0E+0+2.0E+0i; "));
  window->rgComplexForm->SetItemIndex(0);
  window->rgComplexForm->OnClick();
  EXPECT_EQ(Result(), QStringLiteral("2.0E+0*exp(1.570796E+0i)"));
  EXPECT_EQ(TapeLine(0), QStringLiteral("comp(0,2) = 2.0E+0*exp(1.570796E+0i)"));

  Calculate(QStringLiteral("comp(1,2"));
  EXPECT_TRUE(ResultIsRed());
  EXPECT_TRUE(window->LastWasError());
  Close();
  const platform::TIniFile ini(File("Vexal.INI"));
  EXPECT_FALSE(ini.ReadBool(QStringLiteral("Calc Settings"), QStringLiteral("ShowComp"), true));
}

TEST_F(ComplexModeTest, SwitchingTwiceChangesNothingAndRealModeRestoresTheItems)
{
  Open();
  window->rgNotation->SetItemIndex(3);  // Sxg goes away in complex mode
  window->rgNotation->OnClick();
  SwitchToComplex(true);
  EXPECT_EQ(window->rgNotation->ItemIndex(), 0);
  EXPECT_EQ(engine::NotationMode, engine::nmScn);
  SwitchToComplex(false);  // the dialog shows once per run
  EXPECT_EQ(window->rgBase->Items(), QStringList{"dec"});
  EXPECT_EQ(window->Edit1->isEnabled(), true);
  window->rgReal->SetItemIndex(0);
  window->rgReal->OnClick();
  EXPECT_FALSE(window->ComplexMode);
  EXPECT_EQ(window->rgBase->Items().size(), 3);
  EXPECT_EQ(window->rgAngle->Items().size(), 2);
  EXPECT_EQ(window->rgAngle->ItemIndex(), engine::AngleMode);
  EXPECT_EQ(window->rgNotation->Items().size(), 4);
}

TEST_F(ComplexModeTest, EachModeShowsItsOwnLastResultAlsoAfterARestart)
{
  Open();
  auto switchTo = [&](int mode) {
    window->rgReal->SetItemIndex(mode);
    window->rgReal->OnClick();
  };
  Calculate(QStringLiteral("2*3"));
  SwitchToComplex(true);
  EXPECT_EQ(Result(), QString());  // no complex result yet
  Calculate(QStringLiteral("comp(1,2)"));
  EXPECT_EQ(Result(), QStringLiteral("1.0E+0+2.0E+0i"));
  switchTo(0);
  EXPECT_EQ(Result(), QStringLiteral("6.0E+0"));
  switchTo(1);
  EXPECT_EQ(Result(), QStringLiteral("1.0E+0+2.0E+0i"));
  Close();

  // The newest result is complex; the program starts in real mode, under the complex expression, where
  // the real last result is no result of the line.
  ResetEngine();
  engine::ComplexResult = engine::ComplexZero;
  Open();
  EXPECT_FALSE(window->ComplexMode);
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("comp(1,2)"));
  EXPECT_EQ(Result(), QString());
  SwitchToComplex(false);
  EXPECT_EQ(Result(), QStringLiteral("1.0E+0+2.0E+0i"));
  switchTo(0);
  EXPECT_EQ(Result(), QString());
  Calculate(QStringLiteral("?"));  // "?" is still the real last result
  EXPECT_EQ(Result(), QStringLiteral("6.0E+0"));
  Calculate(QStringLiteral("1+1"));
  switchTo(1);
  switchTo(0);
  EXPECT_EQ(Result(), QStringLiteral("2.0E+0"));
}

TEST_F(ComplexModeTest, AfterARestartTheQuestionMarkReadsTheLastComplexResultToAllItsDigits)
{
  Open();
  SwitchToComplex(true);
  Calculate(QStringLiteral("comp(1,2)/comp(3,0)"));
  const QString shown = Result();
  Close();
  ResetEngine();
  engine::ComplexResult = engine::ComplexZero;

  Open();
  SwitchToComplex(false);
  EXPECT_EQ(Result(), shown);
  Calculate(QStringLiteral("?-comp(1,2)/comp(3,0)"));
  EXPECT_EQ(Result(), QStringLiteral("0.0E+0+0.0E+0i"));
}

// After a restart "?" reads the value the result line shows: from the last results the settings file keeps,
// or, from an older file without them, from the newest result of the mode as the line shows it.
TEST_F(ComplexModeTest, AfterARestartTheQuestionMarkReadsTheValueTheResultLineShows)
{
  struct Case {
    bool keys;          // the settings file keeps the last results
    bool complex;
    int notation;       // item of the notation group
    int base;           // item of the base group (not kept: the restart is decimal)
    bool polar;
    const char* expression;
    const char* question;  // what "?" shows after the restart; nullptr: the result line's text
  };
  const Case cases[] = {
      {true, false, 0, 0, false, "11/3", nullptr},
      {false, false, 0, 0, false, "11/3", nullptr},
      {false, false, 1, 0, false, "-11/3", nullptr},
      {false, false, 3, 0, false, "11/3", nullptr},   // "3:40:0"
      {false, false, 0, 1, false, "255", "2.55E+2"},  // "FF"
      {true, true, 0, 0, false, "comp(11,-2)/comp(3,0)", nullptr},
      {false, true, 0, 0, false, "comp(11,-2)/comp(3,0)", nullptr},
      {false, true, 1, 0, false, "comp(11,-2)/comp(3,0)", nullptr},
      {false, true, 0, 0, true, "comp(11,-2)/comp(3,0)", nullptr},
  };
  const QString settingsFile = File(QStringLiteral("Vexal.INI"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression + std::string(c.keys ? ", keys kept" : ", no keys") + ", notation " +
                 std::to_string(c.notation) + (c.polar ? ", polar" : ""));
    QFile::remove(settingsFile);
    QFile::remove(File(QStringLiteral("Vexal.HST")));
    if (c.polar)  // the form is read, never written
      platform::WriteTextLines(settingsFile, {"[Calc Settings]", "Complex Form=0"});
    Open();
    if (c.complex)
      SwitchToComplex(true);
    for (platform::RadioGroup* group : {window->rgNotation, window->rgBase}) {
      group->SetItemIndex(group == window->rgNotation ? c.notation : c.base);
      group->OnClick();
    }
    Calculate(QString::fromLatin1(c.expression));
    const QString shown = Result();
    Close();
    if (!c.keys) {
      platform::TIniFile ini(settingsFile);
      ini.DeleteKey(QStringLiteral("Calc Settings"), QStringLiteral("Last Result"));
      ini.DeleteKey(QStringLiteral("Calc Settings"), QStringLiteral("Last Complex Result"));
    }
    ResetEngine();
    engine::ComplexResult = engine::ComplexZero;

    Open();
    if (c.complex)
      SwitchToComplex(false);
    EXPECT_EQ(Result(), shown);
    Calculate(QStringLiteral("?"));
    EXPECT_EQ(Result(), c.question ? QString::fromLatin1(c.question) : shown);
    Close();
    ResetEngine();
    engine::ComplexForm = engine::cfRectangular;
  }
}

// From a settings file without the last results, "?" reads the newest result of its mode back: the text of
// the largest value as that value; a text that shows no finite number leaves "?" as a start without
// results does.
TEST_F(ComplexModeTest, AfterARestartTheQuestionMarkReadsOnlyAFiniteResultBack)
{
  Open();
  Calculate(QStringLiteral("?"));
  const QString withoutResults = Result();
  SwitchToComplex(true);
  Calculate(QStringLiteral("?"));
  const QString withoutComplexResults = Result();
  Close();

  constexpr engine::Extended Largest = std::numeric_limits<engine::Extended>::max();
  struct Case {
    const char* text;  // the newest result of the history
    bool complex;
    engine::Extended real;  // "?" read back; 0 where it reads nothing
    engine::Extended imaginary;
  };
  const Case cases[] = {
      {"2.5E+0", false, 2.5L, 0},
      {"1.1897314954E+4932", false, Largest, 0},
      {"-1.1897314954E+4932", false, -Largest, 0},
      {"NAN", false, 0, 0},
      {"INF", false, 0, 0},
      {"-INF", false, 0, 0},
      {"1.0E+99999", false, 0, 0},
      {"1.0E+0+2.0E+0i", true, 1, 2},
      {"1.1897314954E+4932-1.0E+0i", true, Largest, -1},
      {"1.0E+0+INFi", true, 0, 0},
      {"NAN+0.0E+0i", true, 0, 0},
      {"1.0E+99999+1.0E+0i", true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QFile::remove(File(QStringLiteral("Vexal.INI")));
    platform::WriteTextLines(File(QStringLiteral("Vexal.HST")), {"1", "x", "1", c.text});
    ResetEngine();
    engine::ComplexResult = engine::ComplexZero;
    Open();
    if (c.complex)
      SwitchToComplex(true);
    EXPECT_EQ(c.complex ? engine::ComplexResult->X : engine::LastResult, c.real);
    EXPECT_EQ(c.complex ? engine::ComplexResult->Y : 0, c.imaginary);
    Calculate(QStringLiteral("?"));
    EXPECT_TRUE(ResultIsBlue());
    if (c.real == 0) {
      EXPECT_EQ(Result().toStdString(), (c.complex ? withoutComplexResults : withoutResults).toStdString());
    }
    Close();
  }
}

TEST_F(ComplexModeTest, BothPagesAndTheCaptionsFollowTheMode)
{
  Open();
  window->Graphics().rgPlot->SetItemIndex(4);  // Polar
  SwitchToComplex(true);
  for (platform::RadioGroup* group : {window->rgBase2, window->rgAngle2})
    EXPECT_EQ(group->Items().size(), 1);
  EXPECT_EQ(window->rgNotation2->Items(), (QStringList{"Scn", "Fix", "Eng"}));
  EXPECT_EQ(window->rgReal2->ItemIndex(), 1);
  EXPECT_EQ(window->Graphics().rgPlot->ItemIndex(), 3);  // Surface
  QToolButton* gamma = nullptr;
  QToolButton* log = nullptr;
  for (QToolButton* button : window->tsCalc->findChildren<QToolButton*>()) {
    if (button->property("Tag") == QVariant(26))
      gamma = button;
    if (button->property("Tag") == QVariant(17))
      log = button;
  }
  ASSERT_TRUE(gamma && log);
  EXPECT_EQ(gamma->text(), QStringLiteral("LnGm"));
  EXPECT_EQ(log->text(), QStringLiteral("comp"));

  window->rgReal2->Button(0)->click();  // back through the twin
  EXPECT_EQ(window->rgReal->ItemIndex(), 0);
  for (platform::RadioGroup* group : {window->rgBase, window->rgBase2})
    EXPECT_EQ(group->Items(), (QStringList{"dec", "hex", "bin"}));
  for (platform::RadioGroup* group : {window->rgAngle, window->rgAngle2})
    EXPECT_EQ(group->Items(), (QStringList{"Rad", "Deg"}));
  for (platform::RadioGroup* group : {window->rgNotation, window->rgNotation2})
    EXPECT_EQ(group->Items(), (QStringList{"Scn", "Fix", "Eng", "Sxg"}));
  EXPECT_EQ(gamma->text(), QString(QChar(0x0393)));  // the capital Gamma in a normal font
  EXPECT_EQ(log->text(), QStringLiteral("log"));
}

// In complex mode a function button works only where its code has a complex name, and a shortcut of
// a code without one types nothing: the line keeps what it holds.
TEST_F(ComplexModeTest, OnlyTheComplexNamesButtonsAndShortcutsTypeInComplexMode)
{
  Open();
  SwitchToComplex(true);
  std::map<int, bool> enabled;
  for (QToolButton* button : window->findChildren<QToolButton*>())
    if (button->property("Tag").isValid())
      enabled[button->property("Tag").toInt()] = button->isEnabled();
  for (int tag : {1, 12, 14, 16, 17, 26, 33, 40})
    EXPECT_TRUE(enabled.at(tag)) << tag;
  for (int tag : {0, 18, 22, 25, 27, 34, 39, 44, 87, 89, 129})
    EXPECT_FALSE(enabled.at(tag)) << tag;

  const auto shortcut = [&](Qt::Key key, Qt::KeyboardModifier modifier) {
    window->Edit1->clear();
    QKeyEvent press(QEvent::KeyPress, key, modifier);
    QApplication::sendEvent(window->Edit1, &press);
    return window->Edit1->text();
  };
  EXPECT_EQ(shortcut(Qt::Key_S, Qt::ControlModifier), QStringLiteral("sin()"));
  EXPECT_EQ(shortcut(Qt::Key_G, Qt::ControlModifier), QStringLiteral("comp(,)"));
  EXPECT_EQ(shortcut(Qt::Key_G, Qt::AltModifier), QStringLiteral("LnGamma()"));
  EXPECT_EQ(shortcut(Qt::Key_D, Qt::ControlModifier), QString());  // std(
  EXPECT_EQ(shortcut(Qt::Key_1, Qt::ControlModifier), QString());  // 10^(
  EXPECT_EQ(shortcut(Qt::Key_O, Qt::AltModifier), QString());      // solve(
}

TEST_F(ComplexModeTest, TheStopFlagIsClearedInComplexModeToo)
{
  Open();
  SwitchToComplex(true);
  engine::StopFlag = 1;  // left over from an earlier stop
  Calculate(QStringLiteral("comp(1,1)+comp(1,1)"));
  EXPECT_EQ(Result(), QStringLiteral("2.0E+0+2.0E+0i"));
  EXPECT_EQ(engine::StopFlag, 0);
}

// The parts of comp(,) are evaluated as texts of their own; an error is still placed on the typed line.
TEST_F(ComplexModeTest, AnErrorIsPlacedOnTheTypedLineWithItsBlanks)
{
  Open();
  SwitchToComplex(true);
  Calculate(QStringLiteral("comp(1,0) / comp(0, 0)"));
  EXPECT_TRUE(ResultIsRed());
  EXPECT_EQ(Result(), QStringLiteral("Division by zero: position 13"));
  EXPECT_EQ(window->Edit1->selectedText(), QStringLiteral("comp(0, 0)"));
  EXPECT_TRUE(window->LastWasError());
}

// Every plot type can be chosen whichever mode rebuilt the plot types.
TEST_F(ComplexModeTest, EveryPlotTypeStaysAvailableAfterEveryRebuildOfThePlotTypes)
{
  Open();
  window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
  const auto expectAvailable = [this](const char* when) {
    for (int type : {0, 1, 2, 3, 4})
      EXPECT_TRUE(window->Graphics().rgPlot->Button(type)->isEnabled()) << when << " type " << type;
    EXPECT_TRUE(window->Graphics().bbOK->isEnabled()) << when;
  };
  expectAvailable("at the start");
  SwitchToComplex(true);
  EXPECT_EQ(window->Graphics().rgPlot->Items()[3], QStringLiteral("Surface Z=|f(X+Yi)|"));
  for (int type : {3, 4})
    EXPECT_TRUE(window->Graphics().rgPlot->Button(type)->isEnabled()) << "complex, type " << type;
  testing_support::Click(*window->Graphics().rgPlot->Button(2));
  window->rgReal2->Button(0)->click();
  EXPECT_EQ(window->Graphics().rgPlot->Items()[3], QStringLiteral("Surface"));
  expectAvailable("back in real mode");
  testing_support::Click(*window->Graphics().rgPlot->Button(0));
  EXPECT_TRUE(window->Graphics().bbOK->isEnabled());
}

}  // namespace
}  // namespace app::testing
