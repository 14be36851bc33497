#include "tests/app/MainWindowFixture.h"
#include "tests/app/WindowKeys.h"
#include "tests/support/KeyInput.h"

#include "platform/TextFile.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace app::testing {
namespace {

QPushButton* TapeEval(TfmCalc& window) { return window.findChild<QPushButton*>(QStringLiteral("SpeedButton85")); }

TEST_F(MainWindowTest, TheTapeCalculatorJoinsItsLinesAndAppendsTheResult)
{
  Open();
  Calculate(QStringLiteral("7*6"));
  window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
  window->TapeCalc().OET->setPlainText(QStringLiteral("  1+ \n 2"));
  ASSERT_NE(TapeEval(*window), nullptr);
  ASSERT_TRUE(TapeEval(*window)->isEnabled());
  TapeEval(*window)->click();
  const QStringList lines = window->TapeCalc().OET->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[2], QStringLiteral("----------------------"));
  EXPECT_EQ(lines[3].trimmed(), QStringLiteral("3.0E+0"));
  // The calculator's own expression and result come back.
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("7*6"));
  EXPECT_EQ(Result().trimmed(), QStringLiteral("4.2E+1"));
}

TEST_F(MainWindowTest, ATapeThatFailsAppendsNothingInEitherMode)
{
  Open();
  for (const bool complex : {false, true}) {
    SCOPED_TRACE(complex);
    window->ComplexMode = complex;
    window->TapeCalc().OET->setPlainText(QStringLiteral("1+\n*2"));
    platform::ModalScript script;
    script.ExpectMessage(QStringLiteral("Error! See detail in the top of calculator"), platform::mrOk);
    TapeEval(*window)->click();
    EXPECT_EQ(script.StepsLeft(), 0);
    EXPECT_EQ(window->TapeCalc().OET->toPlainText(), QStringLiteral("1+\n*2"));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("1+*2"));
  }
  window->ComplexMode = false;
  window->TapeCalc().OET->setPlainText(QStringLiteral("  \n"));
  TapeEval(*window)->click();  // nothing to calculate, nothing asked
  EXPECT_EQ(window->TapeCalc().OET->toPlainText(), QStringLiteral("  \n"));
}

TEST_F(MainWindowTest, ATapeLongerThanTheExpressionLineIsRefusedNotCut)
{
  Open();
  Calculate(QStringLiteral("7*6"));
  // 20000 ones: cut to what the line holds they would sum to 16384.
  QStringList lines(19999, QStringLiteral("1+"));
  lines << QStringLiteral("1");
  window->TapeCalc().OET->setPlainText(lines.join(QLatin1Char('\n')));
  platform::ModalScript script;
  script.ExpectMessage(QStringLiteral("The text is too long: at most 32767 characters fit. Nothing was calculated."),
                       platform::mrOk);
  TapeEval(*window)->click();
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(window->TapeCalc().OET->document()->blockCount(), 20000);
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("7*6"));
  EXPECT_EQ(Result().trimmed(), QStringLiteral("4.2E+1"));
}

// Pastes text into the tape calculator's memo with Ctrl+V, as a user does.
void PasteInto(QWidget& target, const QString& text)
{
  QGuiApplication::clipboard()->setText(text);
  target.setFocus();
  testing_support::PressKey(target, Qt::Key_V, Qt::ControlModifier);
}

// The text box undoes each edit of the user's by Ctrl+Z, newest first: typing, a paste by Ctrl+V (not
// merged with the typing before it), a paste by the page's button (the focus back in the box), a cut and
// a delete; Ctrl+Y and Ctrl+Shift+Z redo them. A new edit after an undo leaves nothing to redo.
TEST_F(MainWindowTest, TheTapeCalculatorsTextBoxUndoesAndRedoesTheUsersEdits)
{
  Open();
  TfmCalc& calc = *window;
  calc.pcCalc->setCurrentWidget(calc.TapeCalc().tsTapeCalc);
  QPlainTextEdit& box = *calc.TapeCalc().OET;
  box.setFocus();
  ASSERT_TRUE(box.hasFocus());
  QStringList texts{QString()};  // after each edit
  TypeInWindow(calc, QStringLiteral("1+2"));
  texts << box.toPlainText();
  QGuiApplication::clipboard()->setText(QStringLiteral("*3"));
  PressCtrl(calc, Qt::Key_V);
  texts << box.toPlainText();
  QGuiApplication::clipboard()->setText(QStringLiteral("\r\n4"));
  QTest::mouseClick(calc.TapeCalc().SpeedButton93, Qt::LeftButton);
  texts << box.toPlainText();
  PressInWindow(calc, Qt::Key_Left, Qt::ShiftModifier);
  PressInWindow(calc, Qt::Key_Left, Qt::ShiftModifier);
  PressCtrl(calc, Qt::Key_X);
  texts << box.toPlainText();
  PressInWindow(calc, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
  texts << box.toPlainText();
  ASSERT_EQ(texts, (QStringList{QString(), QStringLiteral("1+2"), QStringLiteral("1+2*3"), QStringLiteral("1+2*3\n4"),
                                QStringLiteral("1+2*3"), QStringLiteral("1+2*")}));

  for (int i = int(texts.size()) - 2; i >= 0; --i) {
    PressCtrl(calc, Qt::Key_Z);
    EXPECT_EQ(box.toPlainText(), texts[i]) << i;
  }
  PressCtrl(calc, Qt::Key_Z);  // nothing more to undo
  EXPECT_EQ(box.toPlainText(), QString());
  for (int i = 1; i < int(texts.size()); ++i) {
    if (i % 2)
      PressCtrl(calc, Qt::Key_Y);
    else
      PressCtrl(calc, Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(box.toPlainText(), texts[i]) << i;
  }
  PressCtrl(calc, Qt::Key_Z);
  PressCtrl(calc, Qt::Key_Z);
  EXPECT_EQ(box.toPlainText(), texts[3]);
  TypeInWindow(calc, QStringLiteral("5"));
  PressCtrl(calc, Qt::Key_Y);  // the new edit ended what could be redone
  EXPECT_EQ(box.toPlainText(), texts[3] + QStringLiteral("5"));
  PressCtrl(calc, Qt::Key_Z);
  EXPECT_EQ(box.toPlainText(), texts[3]);
  // None of these keys wrote into the calculator's expression line.
  EXPECT_EQ(calc.Edit1->text(), QString());
}

// A click below the last line puts the caret at the end of a memo and the focus in it.
void ClickAtTheEnd(QPlainTextEdit& memo)
{
  QWidget& lines = *memo.viewport();
  QTest::mouseClick(&lines, Qt::LeftButton, Qt::NoModifier, QPoint(lines.width() - 2, lines.height() - 2));
}

// The tape's undo takes back the user's edits alone: the lines the calculations wrote stay, and a user's
// edit made before a new line is undone and redone at its own place, a deletion of the whole tape too.
TEST_F(MainWindowTest, TheTapesUndoTakesBackTheUsersEditsNeverTheCalculationsLines)
{
  Open();
  TfmCalc& calc = *window;
  Calculate(QStringLiteral("1+2"));
  Calculate(QStringLiteral("3*4"));
  const QString written = QStringLiteral("3*4 = 1.2E+1; \n1+2 = 3.0E+0; ");
  const auto calculate = [this, &calc](const QString& text) {
    calc.pcCalc->setCurrentWidget(calc.tsCalc);
    Calculate(text);
    calc.pcCalc->setCurrentWidget(calc.Tape().tsTape);
    ClickAtTheEnd(*calc.Tape().mmTape);
  };
  calc.pcCalc->setCurrentWidget(calc.Tape().tsTape);
  QPlainTextEdit& tape = *calc.Tape().mmTape;
  ClickAtTheEnd(tape);
  ASSERT_TRUE(tape.hasFocus());
  ASSERT_EQ(tape.toPlainText(), written);
  PressCtrl(calc, Qt::Key_Z);
  PressCtrl(calc, Qt::Key_Z);
  EXPECT_EQ(tape.toPlainText(), written);
  TypeInWindow(calc, QStringLiteral("x"));
  PressCtrl(calc, Qt::Key_Z);
  EXPECT_EQ(tape.toPlainText(), written);
  PressCtrl(calc, Qt::Key_Y);
  EXPECT_EQ(tape.toPlainText(), written + QStringLiteral("x"));

  TypeInWindow(calc, QStringLiteral("abc"));
  calculate(QStringLiteral("5-1"));
  const QString newer = QStringLiteral("5-1 = 4.0E+0; \n");
  EXPECT_EQ(tape.toPlainText(), newer + written + QStringLiteral("xabc"));
  PressCtrl(calc, Qt::Key_Z);
  EXPECT_EQ(tape.toPlainText(), newer + written + QStringLiteral("x"));
  PressCtrl(calc, Qt::Key_Z);
  PressCtrl(calc, Qt::Key_Z);
  EXPECT_EQ(tape.toPlainText(), newer + written);
  PressCtrl(calc, Qt::Key_Y);
  PressCtrl(calc, Qt::Key_Z, Qt::ShiftModifier);
  EXPECT_EQ(tape.toPlainText(), newer + written + QStringLiteral("xabc"));

  const QString whole = tape.toPlainText();
  PressCtrl(calc, Qt::Key_A);
  PressInWindow(calc, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
  ASSERT_EQ(tape.toPlainText(), QString());
  calculate(QStringLiteral("7"));
  const QString newest = QStringLiteral("7 = 7.0E+0; ");
  EXPECT_EQ(tape.toPlainText(), newest);
  PressCtrl(calc, Qt::Key_Z);
  EXPECT_EQ(tape.toPlainText(), newest + QStringLiteral("\n") + whole);
  PressCtrl(calc, Qt::Key_Y);
  EXPECT_EQ(tape.toPlainText(), newest);
}

// The tape calculator's rule and result are none of the user's edits: after the calculation (the focus
// back in the box) Ctrl+Z undoes the user's typing around them, the menu's Undo too.
TEST_F(MainWindowTest, TheTapeCalculatorsRuleAndResultStayThroughUndoAndRedo)
{
  Open();
  TfmCalc& calc = *window;
  calc.pcCalc->setCurrentWidget(calc.TapeCalc().tsTapeCalc);
  TLinesMemo& box = *calc.TapeCalc().OET;
  ClickAtTheEnd(box);
  TypeInWindow(calc, QStringLiteral("1+"));
  PressInWindow(calc, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  TypeInWindow(calc, QStringLiteral("2"));
  QTest::mouseClick(calc.TapeCalc().SpeedButton85, Qt::LeftButton);
  const QString answer = QStringLiteral("----------------------\n3.0E+0");
  ASSERT_EQ(box.toPlainText(), QStringLiteral("1+\n2\n") + answer);
  const QStringList undone{QStringLiteral("1+\n\n") + answer, QStringLiteral("1+\n") + answer, answer, answer};
  for (const QString& text : undone) {
    PressCtrl(calc, Qt::Key_Z);
    EXPECT_EQ(box.toPlainText(), text);
  }
  for (int i = 0; i < 3; ++i)
    PressCtrl(calc, Qt::Key_Y);
  EXPECT_EQ(box.toPlainText(), QStringLiteral("1+\n2\n") + answer);

  const std::unique_ptr<QMenu> menu(box.EditMenu({}));
  const QList<QAction*> items = menu->actions();
  const auto found = std::ranges::find(items, QStringLiteral("edit-undo"), &QAction::objectName);
  ASSERT_NE(found, items.end());
  QAction* undo = *found;
  ASSERT_TRUE(undo->isEnabled());
  undo->trigger();
  EXPECT_EQ(box.toPlainText(), undone[0]);
}

TEST_F(MainWindowTest, TapeTextBeyondLatin1IsSavedAndLoadedWhole)
{
  const QString text = QStringLiteral("1+2 ; \u6570\u5B66 \U0001F600 e\u0301 \u05E9\u05DC\u05D5\u05DD x\u00B2\nend");
  Open();
  window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
  PasteInto(*window->TapeCalc().OET, text);
  ASSERT_EQ(window->TapeCalc().OET->toPlainText(), text);
  const QString path = File("tape.txt");
  {
    platform::ModalScript script;
    script.Choose(path);
    window->TapeCalc().SpeedButton84->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  window->TapeCalc().OET->clear();
  {
    platform::ModalScript script;
    script.Choose(path);
    window->TapeCalc().SpeedButton83->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(window->TapeCalc().OET->toPlainText(), text);

  // The calculator's tape, saved to a text file.
  window->Tape().mmTape->setPlainText(text);
  const QString tape = File("results.TXT");
  {
    platform::ModalScript script;
    script.Choose(tape);
    window->Tape().btToFile->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(platform::ReadUnicodeLines(tape).join(QLatin1Char('\n')), text);
}

}  // namespace
}  // namespace app::testing

namespace app::testing {
namespace {

// The tape calculator's result becomes "?", but never the result shown under the calculator's own
// expression: a change of notation shows the line's own value anew. After a restart the line's value is
// known only as written: a change of form calculates the line as Enter would.
TEST_F(MainWindowTest, TheResultLineShowsTheResultOfItsOwnExpressionAfterTheTapeCalculator)
{
  Open();
  Calculate(QStringLiteral("7*6"));
  window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
  window->TapeCalc().OET->setPlainText(QStringLiteral("1+1"));
  TapeEval(*window)->click();
  window->pcCalc->setCurrentWidget(window->tsCalc);
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("7*6"));
  EXPECT_EQ(Result(), QStringLiteral("4.2E+1"));
  window->rgNotation->Button(1)->click();  // Fix
  EXPECT_EQ(Result(), QStringLiteral("42.0"));
  EXPECT_TRUE(ResultIsBlue());
  EXPECT_EQ(engine::LastResult, 2);
  window->rgNotation->Button(0)->click();
  EXPECT_EQ(Result(), QStringLiteral("4.2E+1"));
  CloseDroppingWork();
  ResetEngine();

  Open();
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("7*6"));
  EXPECT_EQ(Result(), QStringLiteral("4.2E+1"));
  EXPECT_TRUE(ResultIsBlue());
  EXPECT_EQ(engine::LastResult, 2);  // still the tape calculator's
  window->rgNotation->Button(1)->click();
  EXPECT_EQ(Result(), QStringLiteral("42.0"));
  EXPECT_EQ(engine::LastResult, 42);
  window->rgNotation->Button(0)->click();
  EXPECT_EQ(Result(), QStringLiteral("4.2E+1"));
}

// An error on the line comes back red after the tape calculator, and stays through a change of notation.
TEST_F(MainWindowTest, AnErrorOnTheLineStaysAfterTheTapeCalculator)
{
  Open();
  Calculate(QStringLiteral("7*6"));
  Calculate(QStringLiteral("1/0"));
  const QString error = Result();
  window->TapeCalc().OET->setPlainText(QStringLiteral("1+1"));
  TapeEval(*window)->click();
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("1/0"));
  EXPECT_EQ(Result(), error);
  EXPECT_TRUE(ResultIsRed());
  window->rgNotation->Button(1)->click();
  EXPECT_EQ(Result(), error);
  EXPECT_TRUE(ResultIsRed());
}

}  // namespace
}  // namespace app::testing
