// Work not saved when the program closes: the Eval it text, the Tape calc lines and the user functions
// each ask whether to save them first, as Eval it's Open does, and only when they changed since they were
// last saved or loaded; the program closes whatever the answers. A load of functions over rows not saved
// asks too.
#include "MainWindowFixture.h"
#include "WindowKeys.h"

#include "app/pages/UserFunctionsPage.h"
#include "controls/small/TextListBox.h"
#include "controls/textfile/TextFileEditor.h"
#include "platform/MessageDlg.h"
#include "tests/support/MouseInput.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

namespace app::testing {
namespace unsaved_work_at_close_test {

const QString kEvalQuestion = QStringLiteral("The Eval it text has changes that are not saved. Save them first?");
const QString kTapeQuestion = QStringLiteral("The Tape calc text has changes that are not saved. Save them first?");
const QString kFunctionsQuestion =
    QStringLiteral("The user functions have changes that are not saved. Save them first?");
const QByteArray kFunctionsFile = "SQ(a)=a*a\r\nCUBE(a)=a*a*a\r\n";

class UnsavedWorkAtCloseTest : public MainWindowTest {
 protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    WriteFile(QStringLiteral("Vexal.FNC"), kFunctionsFile);
    WriteFile(QStringLiteral("other.FNC"), "HALF(x)=x/2\r\n");
    WriteFile(QStringLiteral("lines.txt"), "1+2\r\n3*4\r\n");
  }

  void TypeIntoEvalIt(const QString& text)
  {
    window->pcCalc->setCurrentWidget(window->EvalIt().tsEval);
    window->EvalIt().OE->setFocus();
    TypeInWindow(*window, text);
  }

  void TypeIntoTapeCalc(const QString& text)
  {
    window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
    window->TapeCalc().OET->setFocus();
    TypeInWindow(*window, text);
  }

  void AddFunction(const QString& name, const QString& body)
  {
    TUserFunctionsPage& page = window->UserFunctions();
    window->pcCalc->setCurrentWidget(page.tsUserFuncs);
    Retype(*page.edFuncName, name);
    Retype(*page.edFuncExpres, body);
    testing_support::Click(*page.bbAddFunc);
  }

  void DeleteFirstFunction()
  {
    TUserFunctionsPage& page = window->UserFunctions();
    testing_support::ClickAt(*page.lbFuncs->viewport(), page.lbFuncs->visualItemRect(page.lbFuncs->item(0)).center());
    testing_support::Click(*page.bbDeleteFunc);
  }

  // Clicks a button whose file dialog chooses the file of the program folder named.
  void ClickChoosing(QPushButton& button, const QString& name)
  {
    platform::ModalScript script;
    script.Choose(File(name));
    testing_support::Click(button);
    EXPECT_EQ(script.StepsLeft(), 0);
  }

  // Closes the program as its window's close does: the questions asked, and that it closed.
  QStringList CloseAsked(platform::ModalScript& script)
  {
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(script.StepsLeft(), 0);
    window.reset();
    return script.Answered();
  }

  // A step that answers a question of Yes and No with the text given.
  static platform::ModalScript::Step Question(const QString& text, platform::TModalResult answer)
  {
    return [text, answer](platform::ModalSubject& subject) {
      auto* box = dynamic_cast<platform::MessageBoxSubject*>(&subject);
      EXPECT_NE(box, nullptr) << subject.Describe().toStdString();
      if (box) {
        EXPECT_EQ(box->Text(), text);
        EXPECT_EQ(box->Buttons(), platform::mbYesNo);  // the close goes on: no Cancel
      }
      return answer;
    };
  }
};

struct UnchangedCase {
  const char* what;
  std::function<void()> act;
};

// Work saved or loaded last, or changed and changed back: the close asks nothing.
TEST_F(UnsavedWorkAtCloseTest, NoQuestionWhenNothingChangedSinceItWasSavedOrLoaded)
{
  const UnchangedCase cases[] = {
      {"nothing done", [] {}},
      {"a function added and deleted",
       [this] {
         AddFunction(QStringLiteral("PAR3(r1,r2,r3)"), QStringLiteral("r1+r2+r3"));
         DeleteFirstFunction();
       }},
      {"a function added and saved",
       [this] {
         AddFunction(QStringLiteral("G(x)"), QStringLiteral("x+1"));
         testing_support::Click(*window->UserFunctions().BitBtn7);
       }},
      {"functions loaded from another file",
       [this] { ClickChoosing(*window->UserFunctions().BitBtn8, QStringLiteral("other.FNC")); }},
      {"an Eval it text typed and saved",
       [this] {
         TypeIntoEvalIt(QStringLiteral("2+2"));
         ClickChoosing(*window->EvalIt().spbSave, QStringLiteral("eval.txt"));
       }},
      {"an Eval it text opened, evaluated and shown again",
       [this] {
         window->pcCalc->setCurrentWidget(window->EvalIt().tsEval);
         ClickChoosing(*window->EvalIt().sbtNewProject, QStringLiteral("lines.txt"));
         testing_support::Click(*window->EvalIt().SpeedButton7);
         testing_support::Click(*window->EvalIt().SpeedButton39);
       }},
      {"Tape calc lines typed and saved",
       [this] {
         TypeIntoTapeCalc(QStringLiteral("5*6"));
         ClickChoosing(*window->TapeCalc().SpeedButton84, QStringLiteral("tape.txt"));
       }},
      {"Tape calc lines opened",
       [this] {
         window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
         ClickChoosing(*window->TapeCalc().SpeedButton83, QStringLiteral("lines.txt"));
       }},
  };
  for (const UnchangedCase& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    c.act();
    QStringList reports;
    platform::ModalScript script([&reports](const QString& report) { reports << report; });
    EXPECT_EQ(CloseAsked(script), QStringList());
    EXPECT_EQ(reports, QStringList());
  }
}

struct AnswerCase {
  const char* what;
  platform::TModalResult answer;
  QByteArray eval;       // the files afterwards
  QByteArray tape;
  QByteArray functions;
};

// Each page with changes asks in turn; Yes saves through the page's own Save (a save dialog for the
// texts, the functions file for the rows), No leaves the files as they were, and the program closes.
TEST_F(UnsavedWorkAtCloseTest, EachPageWithChangesAsksAtCloseAndYesSavesThroughItsOwnSave)
{
  const AnswerCase cases[] = {
      {"Yes", platform::mrYes, "typed 1+1\r\n", "12+3\r\n",
       "PAR3(r1,r2,r3) = r1+r2*r3\r\nSQ(a)=a*a\r\nCUBE(a)=a*a*a\r\n"},
      {"No", platform::mrNo, "<missing>", "<missing>", kFunctionsFile},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    TypeIntoEvalIt(QStringLiteral("typed 1+1"));
    TypeIntoTapeCalc(QStringLiteral("12+3"));
    AddFunction(QStringLiteral("PAR3(r1,r2,r3)"), QStringLiteral("r1+r2*r3"));
    platform::ModalScript script;
    script.Then(Question(kEvalQuestion, c.answer));
    if (c.answer == platform::mrYes)
      script.Choose(File(QStringLiteral("eval.txt")));
    script.Then(Question(kTapeQuestion, c.answer));
    if (c.answer == platform::mrYes)
      script.Choose(File(QStringLiteral("tape.txt")));
    script.Then(Question(kFunctionsQuestion, c.answer));
    EXPECT_EQ(CloseAsked(script).size(), c.answer == platform::mrYes ? 5 : 3);
    EXPECT_EQ(ReadFile(QStringLiteral("eval.txt")), c.eval);
    EXPECT_EQ(ReadFile(QStringLiteral("tape.txt")), c.tape);
    EXPECT_EQ(ReadFile(QStringLiteral("Vexal.FNC")), c.functions);
    QFile::remove(File(QStringLiteral("eval.txt")));
    QFile::remove(File(QStringLiteral("tape.txt")));
    WriteFile(QStringLiteral("Vexal.FNC"), kFunctionsFile);
    ResetEngine();
  }
}

// Only the pages with changes ask; a Yes whose save dialog is cancelled saves nothing, and the program
// still closes. Lines a calculation wrote on the Tape calc page are changes too.
TEST_F(UnsavedWorkAtCloseTest, OnlyThePagesWithChangesAskAndACancelledSaveStillCloses)
{
  Open();
  TypeIntoTapeCalc(QStringLiteral("2*21"));
  ClickChoosing(*window->TapeCalc().SpeedButton84, QStringLiteral("tape.txt"));
  testing_support::Click(*window->TapeCalc().SpeedButton85);
  ASSERT_EQ(window->TapeCalc().OET->toPlainText(), QStringLiteral("2*21\n----------------------\n4.2E+1"));
  platform::ModalScript script;
  script.Then(Question(kTapeQuestion, platform::mrYes));
  script.Dismiss(platform::ModalKind::SaveDialog);
  EXPECT_EQ(CloseAsked(script).size(), 2);
  EXPECT_EQ(ReadFile(QStringLiteral("tape.txt")), "2*21\r\n");
  EXPECT_EQ(ReadFile(QStringLiteral("Vexal.FNC")), kFunctionsFile);
}

struct LoadCase {
  const char* what;
  platform::TModalResult answer;
  QStringList rows;     // afterwards
  QByteArray saved;     // Vexal.FNC afterwards
  bool closeAsks;       // rows still not saved
};

// A load of functions over rows added and not saved asks first: Yes saves them to the functions file and
// loads, No loads, Cancel keeps the rows.
TEST_F(UnsavedWorkAtCloseTest, LoadingFunctionsOverRowsNotSavedAsksFirst)
{
  const QStringList added{QStringLiteral("G2(x) = x*2"), QStringLiteral("SQ(a)=a*a"), QStringLiteral("CUBE(a)=a*a*a")};
  const LoadCase cases[] = {
      {"Cancel", platform::mrCancel, added, kFunctionsFile, true},
      {"No", platform::mrNo, {QStringLiteral("HALF(x)=x/2")}, kFunctionsFile, false},
      {"Yes", platform::mrYes, {QStringLiteral("HALF(x)=x/2")}, "G2(x) = x*2\r\nSQ(a)=a*a\r\nCUBE(a)=a*a*a\r\n", false},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(QStringLiteral("Vexal.FNC"), kFunctionsFile);
    ResetEngine();
    Open();
    AddFunction(QStringLiteral("G2(x)"), QStringLiteral("x*2"));
    {
      platform::ModalScript script;
      script.Choose(File(QStringLiteral("other.FNC")));
      script.ExpectMessage(kFunctionsQuestion, c.answer);
      testing_support::Click(*window->UserFunctions().BitBtn8);
      ASSERT_EQ(script.StepsLeft(), 0);
    }
    EXPECT_EQ(window->UserFunctions().lbFuncs->Items(), c.rows);
    EXPECT_EQ(ReadFile(QStringLiteral("Vexal.FNC")), c.saved);
    Calculate(QStringLiteral("g2(4)"));
    EXPECT_EQ(ResultIsRed(), c.answer != platform::mrCancel) << Result().toStdString();
    platform::ModalScript script;
    if (c.closeAsks)
      script.ExpectMessage(kFunctionsQuestion, platform::mrNo);
    CloseAsked(script);
  }
}

}  // namespace unsaved_work_at_close_test
}  // namespace app::testing
