/*
 * Drives the main window through the fixture's Open, Calculate and Close to check calculations
 * from end to end. The tests cover results and their colours, error messages with their selection
 * on the typed text, and the history and settings files written on close and read back on the next
 * open. They also cover stopping long calculations and input from keys, buttons and the mouse. The
 * window and the engine share globals such as VarValues, LastResult and AngleMode, so a test that
 * reopens the window calls ResetEngine between Close and Open. The written files are compared byte
 * for byte, CR included, through ReadBytes and DifferingLines.
 */
#include "MainWindowFixture.h"

#include "tests/app/CountedPumps.h"

#include "platform/IniFile.h"
#include "platform/MessageDlg.h"
#include "platform/TextFile.h"
#include "tests/support/MouseInput.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <limits>

namespace app::testing {
namespace {

// Gives the whole file, or an empty array when it can't be opened (missing, or a folder in its
// place), so a comparison with the expected bytes fails rather than throws.
QByteArray ReadBytes(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a written file that differ from those expected, one line of text each with its number;
// empty when the file is as expected. A line keeps its end, so a lost CR shows as a difference too.
std::string DifferingLines(const QByteArray& written, const QByteArray& expected)
{
  // Splitting on '\n' alone leaves each '\r' at the end of its line; a trailing "\r\n" gives a
  // final empty piece in both lists, so those still match.
  const QList<QByteArray> got = written.split('\n');
  const QList<QByteArray> wanted = expected.split('\n');
  // Quotes a line with its CR shown as the two characters backslash and r, or gives "no line" past
  // the end of a list.
  const auto shown = [](const QList<QByteArray>& lines, qsizetype i) {
    if (i >= lines.size())
      return std::string("no line");
    return '"' + QByteArray(lines[i]).replace("\r", "\\r").toStdString() + '"';
  };
  std::string differences;
  for (qsizetype i = 0; i < std::max(got.size(), wanted.size()); ++i)
    if (i >= got.size() || i >= wanted.size() || got[i] != wanted[i])
      differences +=
          "line " + std::to_string(i + 1) + ": expected " + shown(wanted, i) + ", written " + shown(got, i) + "\n";
  return differences;
}

// With J=1, K=1000000 and M=1, "for J to K step M do(J)" runs long enough that a stop or a close
// queued with a zero timer arrives while it is still running.
void SetLoopBounds()
{
  engine::VarValues[7] = 1;        // J
  engine::VarValues[8] = 1000000;  // K
  engine::VarValues[9] = 1;        // M
}

TEST_F(MainWindowTest, FirstStartCalculatesAndWritesHistoryAndSettings)
{
  Open();
  EXPECT_EQ(QApplication::focusWidget(), window->Edit1);
  Calculate(QStringLiteral("1+1"));
  EXPECT_EQ(Result(), QStringLiteral("2.0E+0"));
  EXPECT_TRUE(ResultIsBlue());
  Calculate(QStringLiteral("2*3"));
  EXPECT_EQ(Result(), QStringLiteral("6.0E+0"));
  // The history keeps each expression once and moves a repeated one to the top, while the results
  // list gains an entry on every calculation.
  Calculate(QStringLiteral("1+1"));  // once in the history, twice in the results
  Close();
  // Layout: a count, then that many expressions newest first, then a count and that many results
  // newest first, each line ending in CRLF; "1+1" leads after its repeat, while the results read
  // 2, 6, 2.
  const std::string history =
      DifferingLines(ReadBytes(File("Vexal.HST")), "2\r\n1+1\r\n2*3\r\n3\r\n2.0E+0\r\n6.0E+0\r\n2.0E+0\r\n");
  EXPECT_TRUE(history.empty()) << "Vexal.HST differs:\n" << history;
  // Every key of the window, in its fixed order.
  const std::string settings =
      DifferingLines(ReadBytes(File("Vexal.INI")),
                     "[Calc Settings]\r\nNotation=0\r\nAngle=1\r\nDigits=12\r\nPrecison=9\r\nAssistant=1\r\n"
                     "Hint=1\r\nShowComp=1\r\nLast Result=2.0E+0\r\n\r\n"
                     "[Graphics]\r\nPlot Type=0\r\nXx min=-10\r\nYx min=10\r\nXy min=-10\r\nYy min=10\r\n"
                     "Legend=f(1+1)\r\nTitle=\r\nX axis=X\r\nY axis=Y\r\nStepX0=200\r\nStepX1=40\r\nStepX2=40\r\n"
                     "StepX3=40\r\nStepX4=360\r\nStepY0=0\r\nStepY1=40\r\nStepY2=40\r\nStepY3=40\r\nStepY4=0\r\n\r\n"
                     "[Calc]\r\nLeft=0\r\nTop=0\r\n");
  EXPECT_TRUE(settings.empty()) << "Vexal.INI differs:\n" << settings;
}

TEST_F(MainWindowTest, TheAcceptanceHistoryFileHasItsSixLines)
{
  Open();
  Calculate(QStringLiteral("1+1"));
  Calculate(QStringLiteral("2*3"));
  Close();
  // An exact comparison: after "1+1" then "2*3", the newer "2*3" comes first in both the
  // expressions and the results.
  EXPECT_EQ(ReadBytes(File("Vexal.HST")), QByteArray("2\r\n2*3\r\n1+1\r\n2\r\n6.0E+0\r\n2.0E+0\r\n"));
}

TEST_F(MainWindowTest, ARestartRestoresHistoryAndSettings)
{
  Open();
  Calculate(QStringLiteral("1+1"));
  Calculate(QStringLiteral("2*3"));
  // Each group is set and then its OnClick called, so the engine mode (NotationMode, AngleMode)
  // follows the chosen item before Close saves it.
  window->rgNotation->SetItemIndex(1);
  window->rgNotation->OnClick();
  window->rgAngle->SetItemIndex(0);
  window->rgAngle->OnClick();
  window->Graphics().edFromX->setText(QStringLiteral("-5"));
  Close();
  // Resetting the engine between the two windows makes the checks below depend on what the files
  // kept rather than on values left in the globals.
  ResetEngine();

  Open();
  EXPECT_EQ(window->cbHistory->count(), 2);
  EXPECT_EQ(window->cbHistory->itemText(0), QStringLiteral("2*3"));
  EXPECT_EQ(window->cbResults->itemText(1), QStringLiteral("2.0E+0"));
  // The expression line reopens with the newest history entry.
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("2*3"));
  EXPECT_EQ(window->Edit2->text(), QStringLiteral("6.0"));  // the last result, as the notation kept shows it
  EXPECT_EQ(window->rgNotation->ItemIndex(), 1);
  EXPECT_EQ(engine::NotationMode, engine::nmFix);
  EXPECT_EQ(engine::AngleMode, 0);
  EXPECT_EQ(window->Graphics().edFromX->text(), QStringLiteral("-5"));
}

// After a restart "?" reads the value the result line shows, to all its digits, and another notation or
// digit count shows that value anew; the settings file keeps it.
TEST_F(MainWindowTest, AfterARestartTheQuestionMarkReadsTheLastResultToAllItsDigits)
{
  Open();
  Calculate(QStringLiteral("1/3"));
  EXPECT_EQ(Result(), QStringLiteral("3.3333333E-1"));
  Close();
  ResetEngine();

  Open();
  EXPECT_EQ(Result(), QStringLiteral("3.3333333E-1"));
  // One step up in digits adds a digit: 3.3333333E-1 becomes 3.33333333E-1.
  window->udDigits->Click(platform::btNext);
  EXPECT_EQ(Result(), QStringLiteral("3.33333333E-1"));
  window->rgNotation->SetItemIndex(1);
  window->rgNotation->OnClick();
  EXPECT_EQ(Result(), QStringLiteral("0.33333333333"));
  Calculate(QStringLiteral("?-1/3"));
  EXPECT_EQ(Result(), QStringLiteral("0.0"));

  // A settings file without the value, as an older one: the result line shows the newest result read.
  Close();
  // Only the Last Result key goes, so this restart checks the fallback: the result line shows the
  // newest result from the history file, the 0.0 of "?-1/3".
  platform::TIniFile ini(File(QStringLiteral("Vexal.INI")));
  ini.DeleteKey(QStringLiteral("Calc Settings"), QStringLiteral("Last Result"));
  ResetEngine();
  Open();
  EXPECT_EQ(Result(), QStringLiteral("0.0"));
}

// A last result kept as the result line shows the largest value, rounded up to its digits, is the largest
// value after a start, as "?" reads it; a text beyond it keeps no last result.
TEST_F(MainWindowTest, TheLargestValueAsTheResultLineShowsItIsTheLastResultAfterAStart)
{
  constexpr engine::Extended largest = std::numeric_limits<engine::Extended>::max();
  // kept is the text written to the settings file, read the value "?" must then hold; 0 marks a
  // text that keeps no last result, e.g. 1.2E+4932 is taken as the largest value while 1.3E+4932
  // is not.
  const struct {
    const char* kept;
    engine::Extended read;
  } cases[] = {
      {"1.1897314954E+4932", largest},
      {"-1.1897314954E+4932", -largest},
      {"1.18973149535723176502E+4932", largest},
      {"1.1897314955E+4932", 0},
      {"1.2E+4932", largest},  // rounded up to two digits
      {"1.3E+4932", 0},
      {"1E+4933", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept);
    // Without a history file no older result can supply "?", so only the settings key decides.
    QFile::remove(File(QStringLiteral("Vexal.HST")));
    platform::WriteTextLines(File(QStringLiteral("Vexal.INI")),
                             {"[Calc Settings]", std::string("Last Result=") + c.kept});
    ResetEngine();
    Open();
    EXPECT_EQ(engine::LastResult, c.read);
    // Halving shows that "?" is a usable number: half the largest value stays finite, and a
    // rejected text gives 0/2 = 0.
    Calculate(QStringLiteral("?/2"));
    EXPECT_TRUE(ResultIsBlue());
    EXPECT_EQ(engine::LastResult, c.read / 2);
    Close();
  }
}

TEST_F(MainWindowTest, ErrorsShowInRedWithTheirPositionOnTheTypedText)
{
  Open();
  struct Case {
    const char* typed;
    const char* shown;
    int selectionStart;
    int selectionLength;
  };
  const Case cases[] = {
      {"(1+2", "Missing \")\": position 4", 3, 1},
      {"1 / 0", "Division by zero: position 5", 4, 1},
      {"1+2)", "", 3, 1},
      {")1+2(", "Syntax error: position 1", 0, 1},
      {"mean(1,)", "Syntax error: position 8", 7, 1},  // an empty argument: its ")"
      {"mean(1, )", "Syntax error: position 9", 8, 1},
      {"mean(min(-1,1,),2)", "Syntax error: position 15", 14, 1},
      {"max(0,1E4,1/abs(x-3.3))", "Function singularity: position 11", 10, 12},  // f, beside its pole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Clearing the results first makes a count of 0 prove that the failed line added no result.
    window->cbResults->clear();
    Calculate(QString::fromLatin1(c.typed));
    EXPECT_TRUE(ResultIsRed());
    // An empty shown text skips the message check; for "1+2)" only the selection of the stray ")"
    // at index 3 is checked.
    if (*c.shown) {
      EXPECT_EQ(Result(), QString::fromLatin1(c.shown));
    }
    // The message position counts from 1 and the selection from 0: "position 4" selects from index
    // 3; the last case selects 12 characters from index 10, the whole "1/abs(x-3.3)".
    EXPECT_EQ(window->Edit1->selectionStart(), c.selectionStart);
    EXPECT_EQ(window->Edit1->selectedText().size(), c.selectionLength);
    EXPECT_TRUE(window->LastWasError());
    EXPECT_EQ(window->cbResults->count(), 0);
    EXPECT_TRUE(window->pcCalc->isEnabled());
    // The flag is down after each failure, so an error leaves nothing set for the next
    // calculation.
    EXPECT_FALSE(engine::ErrorFlag);
  }
}

TEST_F(MainWindowTest, ResultsTheBaseOrNotationCannotShowAreErrorsAndStayOutOfTheLists)
{
  Open();
  struct Case {
    platform::RadioGroup* group;
    int item;
    const char* expression;
  };
  const Case cases[] = {
      {window->rgBase, 1, "$FFFFFFFFF"},  // hexadecimal beyond 31 bits
      {window->rgBase, 2, "$FFFFFFFFF"},  // binary likewise
      {window->rgNotation, 3, "1E10"},    // Sxg beyond its seconds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    // Each case switches its group and resets it to item 0 at the end, so the next case starts
    // from the first base and notation.
    c.group->SetItemIndex(c.item);
    c.group->OnClick();
    window->cbResults->clear();
    // Both lists are cleared so that zero counts show the result that can't be shown went into
    // neither.
    window->cbHistory->clear();
    Calculate(QString::fromLatin1(c.expression));
    EXPECT_TRUE(ResultIsRed());
    EXPECT_TRUE(Result().contains(QStringLiteral(": position 1"))) << Result().toStdString();
    EXPECT_EQ(window->cbResults->count(), 0);
    EXPECT_EQ(window->cbHistory->count(), 0);
    EXPECT_TRUE(window->LastWasError());
    c.group->SetItemIndex(0);
    c.group->OnClick();
  }
}

TEST_F(MainWindowTest, TheTapeListsTheVariablesUsed)
{
  Open();
  // X (index 1) gets a value and its text directly, so "x+1" reads it without the dialog for an
  // undefined variable.
  engine::VarValues[1] = 2;
  engine::VarExprs[1] = "2";
  Calculate(QStringLiteral("x+1"));
  // A tape line holds the expression, its result and each variable it used with its value; the
  // newest line is at index 0.
  EXPECT_EQ(TapeLine(0), QStringLiteral("x+1 = 3.0E+0; X=2.0E+0; "));
  Calculate(QStringLiteral("x*x"));
  EXPECT_EQ(TapeLine(0), QStringLiteral("x*x = 4.0E+0; X=2.0E+0; "));
  EXPECT_EQ(TapeLine(1), QStringLiteral("x+1 = 3.0E+0; X=2.0E+0; "));
  // With chbRes checked the tape line holds only the result.
  window->Tape().chbRes->setChecked(true);
  Calculate(QStringLiteral("x-1"));
  EXPECT_EQ(TapeLine(0), QStringLiteral("1.0E+0"));
}

TEST_F(MainWindowTest, AnUndefinedVariableIsAskedFor)
{
  Open();
  {
    // The script answers the next modal form; X has no value here, so Calculate opens TSetVar and
    // the lambda runs inside it.
    platform::ModalScript script;
    script.Act([](platform::Form& form) {
      auto& dialog = dynamic_cast<TSetVar&>(form);
      EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set variable"));
      EXPECT_EQ(dialog.Edit2->text(), QStringLiteral("undefined"));
      dialog.Edit1->setText(QStringLiteral("1/0"));
      dialog.OKBtn->click();  // the error keeps the dialog open
      // The dialog reports the error of its own expression, with the position in that text.
      EXPECT_EQ(dialog.Edit2->text(), QStringLiteral("Division by zero: position 3"));
      dialog.Edit1->setText(QStringLiteral("2"));
      dialog.OKBtn->click();
    });
    Calculate(QStringLiteral("x+1"));
    // No steps left proves the dialog really opened during the calculation.
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(Result(), QStringLiteral("3.0E+0"));
  EXPECT_EQ(engine::VarValues[1], 2.0L);
  EXPECT_EQ(engine::VarExprs[1], "2");

  {
    platform::ModalScript script;
    // Cancelling the dialog ends the calculation as a user break at the variable's position.
    script.Act([](platform::Form& form) { dynamic_cast<TSetVar&>(form).CancelBtn->click(); });
    Calculate(QStringLiteral("y+1"));
  }
  EXPECT_EQ(Result(), QStringLiteral("User break: position 1"));
  EXPECT_TRUE(ResultIsRed());
}

TEST_F(MainWindowTest, ALongCalculationStopsWithTheStopButtonAndYes)
{
  Open();
  int questions = 0;
  bool secondEnterIgnored = false;
  // While the loop pumps events: a second Enter does nothing, then Stop and Yes end it.
  QTimer::singleShot(0, window.get(), [&] {
    const int before = window->cbResults->count();
    PressEnter();
    // An ignored Enter leaves the results count as it was, with the calculation still running.
    secondEnterIgnored = window->cbResults->count() == before && window->Calculating();
    window->sbStop->click();
  });
  platform::ModalScript script;
  script.Then([&](platform::ModalSubject& subject) {
    ++questions;
    EXPECT_TRUE(subject.Describe().contains(QStringLiteral("Do you really want to stop the calculation?")));
    return platform::mrYes;
  });
  SetLoopBounds();
  Calculate(QStringLiteral("for J to K step M do(J)"));
  // Exactly one question, answered Yes.
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(secondEnterIgnored);
  EXPECT_TRUE(Result().startsWith(QStringLiteral("User break"))) << Result().toStdString();
  EXPECT_TRUE(window->pcCalc->isEnabled());
  // The next calculation starts without the old stop.
  Calculate(QStringLiteral("1+1"));
  EXPECT_EQ(Result(), QStringLiteral("2.0E+0"));
}

// The window's host pumping at every step, without the window's events, counting the outer search's looks
// at f in the nest below (each writes t=5).
class TOuterLooks : public TCountedPumps {
 public:
  using TCountedPumps::TCountedPumps;

  // The count of outer looks at f so far, read by the pump callback to decide when to stop.
  int Looks() const { return looks_; }

  int SetUserVariable(const std::string& name, engine::Extended value) override
  {
    // Only the outer min's argument sets t to 5; the inner one sets t=7, so inner looks are not
    // counted.
    looks_ += name == "t" && value == 5 ? 1 : 0;
    // Forwards so that t is still set and the counted pumps go on as in the base.
    return TCountedPumps::SetUserVariable(name, value);
  }

 private:
  int looks_ = 0;
};

// The stop comes while the outer search of a nest looks at its places, each an inner search: one
// question, and its Yes ends the whole calculation there, unpumped. The stop lands at the first pump after
// the outer search's 500th look, past its samples and the refinements beside its ends (the first few
// hundred looks) and far from its last (some thousands).
TEST_F(MainWindowTest, OneYesEndsANestOfSearchesAfterOneQuestion)
{
  Open();
  int extraBoxes = 0;
  // The callback counts message boxes beyond the scripted ones, so zero extra shows that only one
  // question came.
  platform::ModalScript script([&](const QString&) { ++extraBoxes; });
  script.ExpectMessage(QStringLiteral("Do you really want to stop the calculation?"), platform::mrYes);
  constexpr int StopLook = 500;
  int stopPump = 0;
  // The pump callback reads this pointer, so it is set to the object before Calculate starts
  // pumping.
  const TOuterLooks* counted = nullptr;
  TOuterLooks looks(
      [&](int pump) {
        // stopPump being zero makes the click happen once, at the first pump after the 500th outer
        // look.
        if (stopPump == 0 && counted->Looks() >= StopLook) {
          stopPump = pump;
          testing_support::Click(*window->sbStop);
        }
      },
      TWindowEvents::Skipped);
  counted = &looks;
  // The outer min searches x in [-1,1] over an argument that sets t=5 and holds an inner min which
  // sets t=7; "+t" reads it afterwards.
  Calculate(QStringLiteral("min(-1,1,(t=5)*0+min(-1,1,(t=7)*0+abs(x-0.3))+t)"));
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(extraBoxes, 0);
  // Exactly 500 looks and no pump after the click show that the Yes ended both searches at once.
  EXPECT_EQ(looks.Looks(), StopLook);
  EXPECT_EQ(looks.Pumps(), stopPump);
  EXPECT_TRUE(Result().startsWith(QStringLiteral("User break"))) << Result().toStdString();
  EXPECT_TRUE(ResultIsRed());
}

TEST_F(MainWindowTest, ClosingDuringACalculationStopsItAndThenCloses)
{
  Open();
  // Closing the window while the loop runs stops the calculation first.
  QTimer::singleShot(0, window.get(), [&] { window->close(); });
  SetLoopBounds();
  Calculate(QStringLiteral("for J to K step M do(J)"));
  EXPECT_TRUE(Result().startsWith(QStringLiteral("User break")));
  // Up to five rounds of events let the close that follows the break finish.
  for (int i = 0; i < 5 && window->isVisible(); ++i)
    QApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  // The history file is written on that close too.
  EXPECT_TRUE(QFile::exists(File("Vexal.HST")));
}

TEST_F(MainWindowTest, AnEmptyExpressionChangesNothing)
{
  Open();
  Calculate(QStringLiteral("2+2"));
  // An empty line is no calculation: the result and the results list keep their state.
  Calculate(QString());
  EXPECT_EQ(Result(), QStringLiteral("4.0E+0"));
  EXPECT_EQ(window->cbResults->count(), 1);
}

TEST_F(MainWindowTest, FunctionButtonsInsertTheirNameWithTheCaretInside)
{
  Open();
  window->Edit1->setText(QStringLiteral("old"));
  // With all the text selected, the inserted name replaces "old".
  window->Edit1->selectAll();
  window->Clicker(1);  // sin
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("sin()"));
  // The caret sits at 4, between the parentheses of "sin()".
  EXPECT_EQ(window->Edit1->cursorPosition(), 4);
}

}  // namespace
}  // namespace app::testing

namespace app::testing {
namespace {

TEST_F(MainWindowTest, DamagedFilesStillLetTheProgramStart)
{
  // The count says 3 but only two expressions follow; the list keeps the two present.
  platform::WriteTextLines(File("Vexal.HST"), {"3", "1+1", "2*3"});
  // "abc" is no number, so Digits falls back to 12; the broken section header and the stray "x" do
  // not stop the read.
  platform::WriteTextLines(File("Vexal.INI"), {"[Calc Settings]", "Digits=abc", "Angle=0", "[Graphics", "x"});
  platform::WriteTextLines(File("Vexal.CON"), {"pi = 3.14", "e = 2.71"});
  Open(false);
  EXPECT_EQ(window->cbHistory->count(), 2);
  EXPECT_EQ(window->DisplayDigits, 12);
  EXPECT_EQ(engine::AngleMode, 0);
  // The constants list shows "e = 2.71" first, though the file lists pi first.
  EXPECT_EQ(window->Constants().lbConst->ItemText(0), QStringLiteral("e = 2.71"));
  Calculate(QStringLiteral("1+2"));
  EXPECT_EQ(Result(), QStringLiteral("3.0E+0"));
}

TEST_F(MainWindowTest, AnUnwritableHistoryKeepsTheOldFileAndSaysSo)
{
  Open();
  Calculate(QStringLiteral("1+1"));
  // A folder in the way of the history file: the rewrite fails, the message names the file.
  QDir(folder.path()).mkdir(QStringLiteral("Vexal.HST"));
  platform::ModalScript script;
  script.Then([](platform::ModalSubject& subject) {
    EXPECT_TRUE(subject.Describe().contains(QStringLiteral("Can't create file"))) << subject.Describe().toStdString();
    return platform::mrOk;
  });
  Close();
  EXPECT_EQ(script.StepsLeft(), 0);
  // The settings file is still written after the history failed.
  EXPECT_TRUE(QFileInfo(File("Vexal.INI")).isFile());
}

}  // namespace
}  // namespace app::testing

namespace app::testing {
namespace {

TEST_F(MainWindowTest, ThePowerSwitchClosesTheWindowAndWritesTheFiles)
{
  Open();
  Calculate(QStringLiteral("3*3"));
  // Press and release go straight to the switch with sendEvent, so the window is checked right
  // after, without pumping events.
  const QPointF centre(window->RxSwitch1->width() / 2.0, window->RxSwitch1->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, centre, window->RxSwitch1->mapToGlobal(centre), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window->RxSwitch1, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, window->RxSwitch1->mapToGlobal(centre), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(window->RxSwitch1, &release);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(QFile::exists(File("Vexal.INI")));
  // One expression and one result, each preceded by its count.
  EXPECT_EQ(ReadBytes(File("Vexal.HST")), QByteArray("1\r\n3*3\r\n1\r\n9.0E+0\r\n"));
}

TEST_F(MainWindowTest, ShortcutsAndEscapeFillTheExpressionLine)
{
  Open();
  Calculate(QStringLiteral("2+2"));
  window->Edit1->selectAll();
  // After the line is cleared, Escape brings the last expression back.
  window->Edit1->del();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(window->Edit1, &escape);
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("2+2"));
  EXPECT_TRUE(window->isVisible());  // Escape does not close the main window
  window->Edit1->selectAll();
  // Ctrl+S replaces the selection with "sin()", the caret inside the parentheses.
  QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
  QApplication::sendEvent(window->Edit1, &ctrlS);
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("sin()"));
  EXPECT_EQ(window->Edit1->cursorPosition(), 4);
}

TEST_F(MainWindowTest, AnAssignmentDefinesAVariableThatLaterReadsIt)
{
  Open();
  // 2+3 gives 5 and times 2 shows 1.0E+1; X keeps its defining text "2+3".
  Calculate(QStringLiteral("(x=2+3)*2"));
  EXPECT_EQ(Result(), QStringLiteral("1.0E+1"));
  EXPECT_EQ(engine::VarExprs[1], "2+3");
  Calculate(QStringLiteral("(rate=0.05)"));
  // "RATE" reads the variable made as "rate"; the user variable list shows that one entry only.
  Calculate(QStringLiteral("RATE*100"));
  EXPECT_EQ(Result(), QStringLiteral("5.0E+0"));
  EXPECT_EQ(window->UserVariables().lbVars->count(), 1);
}

}  // namespace
}  // namespace app::testing

namespace app::testing {
namespace {

// Finds the first tool button under parent whose caption matches exactly, or nullptr when none
// does.
QToolButton* ButtonNamed(QWidget* parent, const QString& caption)
{
  for (QToolButton* button : parent->findChildren<QToolButton*>())
    if (button->text() == caption)
      return button;
  return nullptr;
}

TEST_F(MainWindowTest, KeypadButtonsInsertAtTheCaret)
{
  Open();
  Calculate(QStringLiteral("2*3"));
  // After a calculation the first key replaces the calculated line "2*3" rather than adding to it.
  ButtonNamed(window->tsCalc, QStringLiteral("7"))->click();
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("7"));
  ButtonNamed(window->tsCalc, QStringLiteral("sin"))->click();
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("7sin()"));
  ButtonNamed(window->tsCalc, QStringLiteral("2"))->click();
  // "sin" left the caret inside its parentheses, so "2" lands there.
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("7sin(2)"));
  window->Edit1->setCursorPosition(0);
  ButtonNamed(window->tsCalc, QStringLiteral("1"))->click();
  // With the caret moved to the start, "1" goes in front of the line.
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("17sin(2)"));
}

}  // namespace
}  // namespace app::testing

namespace app::testing {
namespace {

TEST_F(MainWindowTest, NoToTheStopQuestionLetsTheCalculationFinishWithoutAskingAgain)
{
  Open();
  // Ending at 2000, the loop finishes soon after the No.
  engine::VarValues[7] = 1;     // J
  engine::VarValues[8] = 2000;  // K
  engine::VarValues[9] = 1;     // M
  QTimer::singleShot(0, window.get(), [&] { window->sbStop->click(); });
  platform::ModalScript script;
  script.Press(platform::mrNo);  // asked once only
  Calculate(QStringLiteral("for J to K step M do(J)"));
  // No steps left shows the one question was asked; the blue 2.0E+3 is the loop's last J.
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_TRUE(ResultIsBlue());
  EXPECT_EQ(Result(), QStringLiteral("2.0E+3"));
}

}  // namespace
}  // namespace app::testing
