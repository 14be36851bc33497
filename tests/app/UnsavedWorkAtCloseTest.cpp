// Work not saved when the program closes: the Eval it text, the Tape calc lines and the user functions
// each ask whether to save them first, as Eval it's Open does, and only when they changed since they were
// last saved or loaded. Yes saves, No drops, and the program closes; Cancel, Escape, a cancelled or failed
// save keep it open as it was, and a close asked while the question is up adds nothing. A load of
// functions over rows not saved asks too.
#include "MainWindowFixture.h"
#include "WindowKeys.h"

#include "app/pages/UserFunctionsPage.h"
#include "controls/small/TextListBox.h"
#include "controls/textfile/TextFileEditor.h"
#include "platform/MessageDlg.h"
#include "tests/support/MouseInput.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <map>

namespace app::testing {
namespace unsaved_work_at_close_test {

const QString kEvalQuestion = QStringLiteral("The Eval it text has changes that are not saved. Save them first?");
const QString kTapeQuestion = QStringLiteral("The Tape calc text has changes that are not saved. Save them first?");
const QString kFunctionsQuestion =
    QStringLiteral("The user functions have changes that are not saved. Save them first?");
const QString kResultSourceQuestion =
    QStringLiteral("The source of the Eval it result has changes that are not saved. Save the source first?");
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

  // Backspace pressed count times in the widget with the focus.
  void DeleteBack(int count)
  {
    for (int i = 0; i < count; ++i)
      PressInWindow(*window, Qt::Key_Backspace);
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

  // Asks the program to close as the window system does, from inside its event loop; true when the
  // program ended, false when the close left its window open.
  bool CloseEndsTheProgram()
  {
    constexpr int kStillOpen = 7;
    const ProgramRun run = RunProgram([this] {
      QCloseEvent close;
      QCoreApplication::sendEvent(window->windowHandle(), &close);
      if (window->isVisible())
        QCoreApplication::exit(kStillOpen);
    });
    EXPECT_FALSE(run.endedByWatchdog);
    EXPECT_TRUE(run.code == 0 || run.code == kStillOpen) << run.code;
    return run.code == 0 && !window->isVisible();
  }

  // The files of the program folder and their bytes.
  std::map<QString, QByteArray> FolderFiles() const
  {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
      files[name] = ReadFile(name);
    return files;
  }

  // A step that answers a question of Yes, No and Cancel with the text given.
  static platform::ModalScript::Step Question(const QString& text, platform::TModalResult answer)
  {
    return [text, answer](platform::ModalSubject& subject) {
      auto* box = dynamic_cast<platform::MessageBoxSubject*>(&subject);
      EXPECT_NE(box, nullptr) << subject.Describe().toStdString();
      if (box) {
        EXPECT_EQ(box->Text(), text);
        EXPECT_EQ(box->Buttons(), platform::mbYesNoCancel);
      }
      return answer;
    };
  }

  // A step that shows the question to the user as a box, checks it, and lets act end it.
  static void ShowQuestion(platform::ModalScript& script, const QString& text,
                           const std::function<void(QMessageBox&)>& act)
  {
    script.ShowAsForReal([text, act](QWidget& shown) {
      auto* box = qobject_cast<QMessageBox*>(&shown);
      ASSERT_NE(box, nullptr) << shown.metaObject()->className();
      EXPECT_EQ(box->text(), text);
      EXPECT_NE(box->button(QMessageBox::Cancel), nullptr);
      act(*box);
    });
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
      {"an Eval it text typed and deleted again",
       [this] {
         TypeIntoEvalIt(QStringLiteral("2+2"));
         DeleteBack(3);
       }},
      {"an Eval it text opened, typed into and deleted again",
       [this] {
         window->pcCalc->setCurrentWidget(window->EvalIt().tsEval);
         ClickChoosing(*window->EvalIt().sbtNewProject, QStringLiteral("lines.txt"));
         TypeIntoEvalIt(QStringLiteral("9"));
         DeleteBack(1);
       }},
      {"an Eval it text opened and evaluated, the result back by Undo after Edit source",
       [this] {
         window->pcCalc->setCurrentWidget(window->EvalIt().tsEval);
         ClickChoosing(*window->EvalIt().sbtNewProject, QStringLiteral("lines.txt"));
         testing_support::Click(*window->EvalIt().SpeedButton7);
         testing_support::Click(*window->EvalIt().SpeedButton39);
         testing_support::Click(*window->EvalIt().SpeedButton40);
         ASSERT_TRUE(window->EvalIt().SpeedButton39->isEnabled());
       }},
      {"Tape calc lines typed and deleted again",
       [this] {
         TypeIntoTapeCalc(QStringLiteral("5*6"));
         DeleteBack(3);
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

// Only the pages with changes ask. Lines a calculation wrote on the Tape calc page are changes too.
TEST_F(UnsavedWorkAtCloseTest, OnlyThePagesWithChangesAskAndLinesACalculationWroteAreChanges)
{
  Open();
  TypeIntoTapeCalc(QStringLiteral("2*21"));
  ClickChoosing(*window->TapeCalc().SpeedButton84, QStringLiteral("tape.txt"));
  testing_support::Click(*window->TapeCalc().SpeedButton85);
  ASSERT_EQ(window->TapeCalc().OET->toPlainText(), QStringLiteral("2*21\n----------------------\n4.2E+1"));
  platform::ModalScript script;
  script.Then(Question(kTapeQuestion, platform::mrNo));
  EXPECT_EQ(CloseAsked(script).size(), 1);
  EXPECT_EQ(ReadFile(QStringLiteral("tape.txt")), "2*21\r\n");
  EXPECT_EQ(ReadFile(QStringLiteral("Vexal.FNC")), kFunctionsFile);
}

enum class TAnswer { YesSaved, YesDialogCancelled, YesSaveFails, No, Cancel, Escape, SecondClose };

struct TAnswerRow {
  const char* what;
  TAnswer answer;
  bool ends;  // the program
};

struct TWorkKind {
  const char* what;
  QString question;
  std::function<void()> change;
  QString target;      // the file a Yes writes, there before with its bytes
  bool chosen;         // in a save dialog (else the functions file, written at once)
  QByteArray saved;    // its bytes after a Yes
  std::function<QString()> shown;  // the work as the page shows it
};

// Each kind of work at each answer to the close's question: whether the program ends, and the files on
// disk afterwards. A program that stays is as it was, files and work, and its next close asks again.
TEST_F(UnsavedWorkAtCloseTest, EachAnswerToTheCloseQuestionEndsTheProgramOrLeavesItAsItWas)
{
  const QByteArray kOldText = "old text\r\n";
  const TWorkKind kinds[] = {
      {"Eval it text", kEvalQuestion, [this] { TypeIntoEvalIt(QStringLiteral("2+2")); }, QStringLiteral("saved.txt"),
       true, "2+2\r\n", [this] { return QString::fromStdString(window->EvalIt().OE->FileText()); }},
      {"Tape calc lines", kTapeQuestion, [this] { TypeIntoTapeCalc(QStringLiteral("5*6")); },
       QStringLiteral("saved.txt"), true, "5*6\r\n", [this] { return window->TapeCalc().OET->toPlainText(); }},
      {"user functions", kFunctionsQuestion,
       [this] { AddFunction(QStringLiteral("G(x)"), QStringLiteral("x+1")); }, QStringLiteral("Vexal.FNC"), false,
       "G(x) = x+1\r\n" + kFunctionsFile,
       [this] { return window->UserFunctions().lbFuncs->Items().join(QLatin1Char('\n')); }},
  };
  const TAnswerRow answers[] = {
      {"Yes, saved", TAnswer::YesSaved, true},
      {"Yes, the save dialog cancelled", TAnswer::YesDialogCancelled, false},
      {"Yes, the save failing", TAnswer::YesSaveFails, false},
      {"No", TAnswer::No, true},
      {"Cancel", TAnswer::Cancel, false},
      {"Escape", TAnswer::Escape, false},
      {"a second close while the question is up, then Cancel", TAnswer::SecondClose, false},
  };
  for (const TWorkKind& kind : kinds)
    for (const TAnswerRow& row : answers) {
      if (row.answer == TAnswer::YesDialogCancelled && !kind.chosen)
        continue;
      SCOPED_TRACE(std::string(kind.what) + ", " + row.what);
      const QString target = File(kind.target);
      QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
      WriteFile(kind.target, kind.target == QStringLiteral("Vexal.FNC") ? kFunctionsFile : kOldText);
      QFile::remove(File(QStringLiteral("Vexal.INI")));
      QFile::remove(File(QStringLiteral("Vexal.HST")));
      ResetEngine();
      Open();
      kind.change();
      if (row.answer == TAnswer::YesSaveFails) {
        ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
      }
      const std::map<QString, QByteArray> before = FolderFiles();
      const QString shownBefore = kind.shown();

      platform::ModalScript script;
      const auto yes = [&] {
        script.Then(Question(kind.question, platform::mrYes));
        if (!kind.chosen)
          return;
        script.Choose(target);
        script.ExpectMessage(target + QStringLiteral(" already exists.\nDo you want to replace it?"), platform::mrYes);
      };
      switch (row.answer) {
        case TAnswer::YesSaved:
          yes();
          break;
        case TAnswer::YesDialogCancelled:
          script.Then(Question(kind.question, platform::mrYes));
          script.Dismiss(platform::ModalKind::SaveDialog);
          break;
        case TAnswer::YesSaveFails:
          yes();
          script.ExpectMessage(QStringLiteral("Can't create file ") + target, platform::mrOk);
          break;
        case TAnswer::No:
          script.Then(Question(kind.question, platform::mrNo));
          break;
        case TAnswer::Cancel:
          script.Then(Question(kind.question, platform::mrCancel));
          break;
        case TAnswer::Escape:
          ShowQuestion(script, kind.question, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
          break;
        case TAnswer::SecondClose:
          ShowQuestion(script, kind.question, [this](QMessageBox& box) {
            window->close();  // as the close of a window a modal window blocks is honoured
            QCloseEvent again;
            QCoreApplication::sendEvent(window->windowHandle(), &again);
            EXPECT_TRUE(window->isVisible());
            box.button(QMessageBox::Cancel)->click();
          });
          break;
      }
      EXPECT_EQ(CloseEndsTheProgram(), row.ends);
      EXPECT_EQ(script.StepsLeft(), 0);
      std::map<QString, QByteArray> after = FolderFiles();
      if (row.ends) {
        EXPECT_EQ(after[kind.target], row.answer == TAnswer::YesSaved ? kind.saved : before.at(kind.target));
        EXPECT_TRUE(after.contains(QStringLiteral("Vexal.INI")));
        for (const QString& name : {kind.target, QStringLiteral("Vexal.INI"), QStringLiteral("Vexal.HST")})
          after.erase(name);
        std::map<QString, QByteArray> others = before;
        others.erase(kind.target);
        EXPECT_EQ(after, others);
        window.reset();
        continue;
      }
      EXPECT_EQ(after, before);
      EXPECT_TRUE(window->isVisible());
      EXPECT_EQ(kind.shown(), shownBefore);
      QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
      platform::ModalScript again;
      again.Then(Question(kind.question, platform::mrNo));
      EXPECT_TRUE(CloseEndsTheProgram());
      EXPECT_EQ(again.StepsLeft(), 0);
      window.reset();
    }
}

struct TResultCase {
  const char* what;
  std::function<void()> act;
  QStringList questions;  // each answered Yes, its save dialog choosing the file of the same place
  QList<QByteArray> saved;
};

// While Eval it shows the result of a source not saved, the close asks for the source and Yes saves the
// source; a text shown with changes of its own (a result typed into, the source shown again) asks as
// before and Yes saves the text shown.
TEST_F(UnsavedWorkAtCloseTest, TheSourceOfAResultShownIsWhatTheCloseOffersToSave)
{
  const auto typeAndEvaluate = [this] {
    TypeIntoEvalIt(QStringLiteral("2+3"));
    testing_support::Click(*window->EvalIt().SpeedButton7);
    ASSERT_TRUE(window->EvalIt().SpeedButton39->isEnabled());
  };
  const TResultCase cases[] = {
      {"a source typed and evaluated", typeAndEvaluate, {kResultSourceQuestion}, {"2+3\r\n"}},
      {"a source typed and evaluated, the result typed into",
       [&] {
         typeAndEvaluate();
         TypeIntoEvalIt(QStringLiteral("x"));
       },
       {kResultSourceQuestion, kEvalQuestion},
       {"2+3\r\n", "x     5.000\r\n"}},
      {"a source typed, saved and evaluated, the result typed into",
       [&] {
         TypeIntoEvalIt(QStringLiteral("2+3"));
         ClickChoosing(*window->EvalIt().spbSave, QStringLiteral("first.txt"));
         testing_support::Click(*window->EvalIt().SpeedButton7);
         TypeIntoEvalIt(QStringLiteral("x"));
       },
       {kEvalQuestion},
       {"x     5.000\r\n"}},
      {"a source typed and evaluated, shown again and typed into",
       [&] {
         typeAndEvaluate();
         testing_support::Click(*window->EvalIt().SpeedButton39);
         TypeIntoEvalIt(QStringLiteral("1+"));
       },
       {kEvalQuestion},
       {"1+2+3\r\n"}},
      {"a source typed and evaluated, shown again, and the result back by Undo",
       [&] {
         typeAndEvaluate();
         testing_support::Click(*window->EvalIt().SpeedButton39);
         testing_support::Click(*window->EvalIt().SpeedButton40);
       },
       {kResultSourceQuestion},
       {"2+3\r\n"}},
  };
  for (const TResultCase& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    c.act();
    platform::ModalScript script;
    for (int i = 0; i < c.questions.size(); ++i) {
      script.Then(Question(c.questions[i], platform::mrYes));
      script.Choose(File(QStringLiteral("saved%1.txt").arg(i)));
    }
    CloseAsked(script);
    for (int i = 0; i < c.saved.size(); ++i) {
      EXPECT_EQ(ReadFile(QStringLiteral("saved%1.txt").arg(i)), c.saved[i]);
      QFile::remove(File(QStringLiteral("saved%1.txt").arg(i)));
    }
    ResetEngine();
  }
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
