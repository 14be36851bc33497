// A "Set variable" answer that reads another variable without a value: that variable is asked for by a
// second question over the first, and both answers are used; a Cancel or Escape at either question ends
// the calculation with "User break"; a cycle of answers is an error of the answer, and nothing more is
// asked. The same in the runs of "Eval it" and the matrix calculator, which ask each variable once.

#include "tests/app/EvalItFixture.h"

#include "app/SetVarDialog.h"
#include "app/pages/VariablesPage.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include "tools/matrix/MatrixWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>
#include <QtTest/QTest>

#include <vector>

namespace app::testing {
namespace question_over_question_test {

// How a question is left when its answer is not taken.
enum class TLeave { CancelButton, Escape };

// One question as the user meets it: the letter it asks for; the answer typed and entered (none: left at
// once); the error the answer shows, the question staying open (none: the answer closes it).
struct TQuestion {
  const char* Letter;
  const char* Typed = nullptr;
  const char* Shown = nullptr;
};

// Answers the questions in order, each typed and entered as the user does; a question left is left so.
// The questions open over one another: each over every one before it that is still open.
class TAnswers {
 public:
  TAnswers(std::vector<TQuestion> questions, TLeave leave) : questions_(std::move(questions)), leave_(leave)
  {
    for (std::size_t i = 0; i < questions_.size(); ++i)
      script_.Act([this, i](platform::Form& form) { Answer(dynamic_cast<TSetVar&>(form), questions_[i]); });
  }

  int StepsLeft() const { return script_.StepsLeft(); }
  const QStringList& Unexpected() const { return unexpected_; }

 private:
  void Answer(TSetVar& dialog, const TQuestion& question)
  {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set variable"));
    EXPECT_EQ(dialog.lbValue->text(), QLatin1String(question.Letter));
    EXPECT_EQ(dialog.lbExp->text(), QLatin1String(question.Letter));
    EXPECT_EQ(dialog.Edit2->text(), QStringLiteral("undefined"));
    EXPECT_TRUE(dialog.isVisible());
    for (const TSetVar* under : open_) {
      EXPECT_NE(under, &dialog) << "the question over another is a form of its own";
      EXPECT_TRUE(under->isVisible()) << "the question under it stays open";
    }
    open_.push_back(&dialog);
    if (question.Typed) {
      dialog.Edit1->setFocus();
      testing_support::TypeText(*dialog.Edit1, QLatin1String(question.Typed));
      testing_support::PressEnter(*dialog.Edit1);
    }
    if (dialog.ModalResult() == platform::mrNone) {
      EXPECT_EQ(dialog.Edit2->text(), QLatin1String(question.Shown ? question.Shown : "undefined"));
      if (leave_ == TLeave::Escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
      else
        dialog.CancelBtn->click();
    } else {
      EXPECT_EQ(question.Shown, nullptr) << "the question closed instead of showing its error";
    }
    open_.pop_back();
  }

  std::vector<TQuestion> questions_;
  TLeave leave_;
  std::vector<const TSetVar*> open_;
  QStringList unexpected_;
  platform::ModalScript script_{[this](const QString& message) { unexpected_ << message; }};
};

class QuestionOverQuestion : public EvalItPageTest, public ::testing::WithParamInterface<TLeave> {
 protected:
  // The variables without values or definitions, as the Variables page shows them.
  void ForgetVariables()
  {
    ResetEngine();
    window->Variables().ShowVariables();
  }
};

// Through the expression line: the questions, what they show, and the result line after them.
TEST_P(QuestionOverQuestion, TheSecondQuestionShowsAndBothAnswersAreUsed)
{
  const struct {
    const char* Name;
    std::vector<TQuestion> Questions;
    const char* Result;
    engine::Extended X;
    engine::Extended Y;
  } cases[] = {
      {"both answered", {{"X", "y+1"}, {"Y", "3"}}, "8.0E+0", 4, 3},
      {"the first left", {{"X"}}, "User break: position 1", engine::UndefinedValue, engine::UndefinedValue},
      {"the second left", {{"X", "y+1"}, {"Y"}}, "User break: position 1", engine::UndefinedValue,
       engine::UndefinedValue},
      {"an answer reading itself", {{"X", "x+1", "Stack overflow: position 1"}}, "User break: position 1",
       engine::UndefinedValue, engine::UndefinedValue},
      {"two answers reading each other", {{"X", "y"}, {"Y", "x", "Stack overflow: position 1"}},
       "User break: position 1", engine::UndefinedValue, engine::UndefinedValue},
      {"a third question over two", {{"X", "y+z"}, {"Y", "z*2"}, {"Z", "5"}}, "3.0E+1", 15, 10},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ForgetVariables();
    {
      const TAnswers answers(c.Questions, GetParam());
      Calculate(QStringLiteral("x*2"));
      EXPECT_EQ(answers.StepsLeft(), 0);
      EXPECT_TRUE(answers.Unexpected().isEmpty()) << answers.Unexpected().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(Result(), QLatin1String(c.Result));
    EXPECT_EQ(ResultIsRed(), QLatin1String(c.Result).startsWith(QStringLiteral("User break")));
    EXPECT_EQ(engine::VarValues[1], c.X);
    EXPECT_EQ(engine::VarValues[2], c.Y);
    EXPECT_FALSE(window->SetVar.isVisible());
    EXPECT_FALSE(window->Calculating());
  }
  // The calculator goes on as before.
  Calculate(QStringLiteral("2+3"));
  EXPECT_EQ(Result(), QStringLiteral("5.0E+0"));
}

// Shown for real, as the user meets them: the second question is a modal window of its own over the
// first, which stays shown; a close of the program over both ends them, the calculation and the program.
TEST_F(MainWindowTest, TheSecondQuestionShowsForRealOverTheFirst)
{
  Open();
  std::vector<const QWidget*> shownQuestions;
  const auto answer = [&](const QString& typed) {
    return [&, typed](QWidget& shown) {
      ASSERT_NE(dynamic_cast<TSetVar*>(&shown), nullptr) << shown.metaObject()->className();
      EXPECT_TRUE(shown.isModal());
      for (const QWidget* under : shownQuestions) {
        EXPECT_NE(under, &shown);
        EXPECT_TRUE(under->isVisible());
      }
      shownQuestions.push_back(&shown);
      auto& dialog = static_cast<TSetVar&>(shown);
      if (typed.isEmpty()) {
        window->windowHandle()->close();  // as the window system closes it
        return;
      }
      testing_support::TypeText(*dialog.Edit1, typed);
      testing_support::PressEnter(*dialog.Edit1);
    };
  };
  {
    QStringList unexpected;
    platform::ModalScript script([&](const QString& message) { unexpected << message; });
    script.ShowAsForReal(answer(QStringLiteral("y+1"))).ShowAsForReal(answer(QStringLiteral("3")));
    Calculate(QStringLiteral("x*2"));
    EXPECT_EQ(script.StepsLeft(), 0);
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_EQ(shownQuestions.size(), 2u);
  EXPECT_EQ(Result(), QStringLiteral("8.0E+0"));

  ResetEngine();
  window->Variables().ShowVariables();
  shownQuestions.clear();
  QStringList unexpected;
  platform::ModalScript script([&](const QString& message) { unexpected << message; });
  script.ShowAsForReal(answer(QStringLiteral("y+1"))).ShowAsForReal(answer(QString()));
  const ProgramRun run = RunProgram([this] { Calculate(QStringLiteral("x*2")); });
  EXPECT_FALSE(run.endedByWatchdog);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(shownQuestions.size(), 2u);
  EXPECT_TRUE(Result().startsWith(QStringLiteral("User break"))) << Result().toStdString();
  for (const QWidget* other : QApplication::topLevelWidgets())
    EXPECT_FALSE(other->isVisible()) << other->metaObject()->className();
}

// "Eval it" asks each variable once in a run, the second over the first; a question left ends the run,
// and the text stays the source.
TEST_P(QuestionOverQuestion, EvalItAsksOverTheFirstQuestionOnceAndALeftQuestionEndsTheRun)
{
  OpenOnPage();
  for (const QChar c : QStringLiteral("x*2 y x"))
    Key(Qt::Key_unknown, Qt::NoModifier, QString(c));
  const Lines source = Paras();
  {
    const TAnswers answers({{"X", "y+1"}, {"Y"}}, GetParam());
    QTest::mouseClick(Page().SpeedButton7, Qt::LeftButton);
    EXPECT_EQ(answers.StepsLeft(), 0);
    EXPECT_TRUE(answers.Unexpected().isEmpty()) << answers.Unexpected().join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_EQ(Paras(), source);
  EXPECT_TRUE(Page().SpeedButton7->isEnabled());
  ForgetVariables();
  {
    const TAnswers answers({{"X", "y+1"}, {"Y", "3"}}, GetParam());
    QTest::mouseClick(Page().SpeedButton7, Qt::LeftButton);
    EXPECT_EQ(answers.StepsLeft(), 0);
    EXPECT_TRUE(answers.Unexpected().isEmpty()) << answers.Unexpected().join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_EQ(Paras(), (Lines{"     8.000      3.000      4.000", ""}));
}

// The matrix calculator's "=" asks over the first question too; a question left leaves C empty.
TEST_P(QuestionOverQuestion, TheMatrixCalculatorAsksOverTheFirstQuestion)
{
  Open();
  testing_support::Click(*window->findChild<QToolButton*>(QStringLiteral("sbMatrix")));
  tools::TfmMatrix& matrix = *window->fmMatrix;
  testing_support::Click(*matrix.btDeterminant);
  Retype(*matrix.edARows, QStringLiteral("1"));
  for (const bool answered : {false, true}) {
    SCOPED_TRACE(answered ? "answered" : "left");
    ForgetVariables();
    matrix.sgA->SetCells(1, 1, QStringLiteral("x*2"));
    {
      const TAnswers answers({{"X", "y+1"}, answered ? TQuestion{"Y", "3"} : TQuestion{"Y"}}, GetParam());
      testing_support::Click(*matrix.Button1);  // "="
      EXPECT_EQ(answers.StepsLeft(), 0);
      EXPECT_TRUE(answers.Unexpected().isEmpty()) << answers.Unexpected().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(matrix.sgC->Cells(1, 1), answered ? QStringLiteral("8") : QString());
  }
}

INSTANTIATE_TEST_SUITE_P(Leave, QuestionOverQuestion, ::testing::Values(TLeave::CancelButton, TLeave::Escape));

}  // namespace question_over_question_test
}  // namespace app::testing
