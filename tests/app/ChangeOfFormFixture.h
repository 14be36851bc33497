#pragma once
// The main window in each state its expression line can be in when the user changes the form of results
// (base, notation, digits, complex form) with the mouse, and what the user then sees.

#include "ModeChangeFixture.h"

#include "controls/textfile/TextFileEditor.h"
#include "engine/evaluator/Variables.h"
#include "platform/StringGrid.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "tools/matrix/MatrixWindow.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QToolButton>

namespace app::testing {

// A change of form and the form it starts from.
struct TFormChange {
  enum TGroup { Base, Notation, Digits, ComplexForm };
  const char* name;
  TGroup group;
  int from;  // the item checked before
  int to;    // the item clicked; for the digits +1 (up) or -1 (down)
};

// The states the line is in when the change comes.
enum class TLineState { Calculated, Typed, Edited, Picked, Failed, AfterTapeCalc, AfterEvalIt, AfterMatrix };

inline const char* StateName(TLineState state)
{
  static const char* const names[] = {"calculated", "typed",         "edited",          "picked from the history",
                                      "failed",     "after Tape calc", "after Eval it", "after the matrix window"};
  return names[int(state)];
}

// What the user sees after a change: the two lines, "?", X, the newest entries of the lists and how many
// the change added, and the lines it added to the tape.
struct TSeen {
  QString Expression;
  QString Result;
  bool Red = false;
  engine::Extended Question = 0;
  engine::TComplex ComplexQuestion;
  engine::Extended X = 0;
  QString HistoryTop;
  int HistoryAdded = 0;
  QString ResultsTop;
  int ResultsAdded = 0;
  QStringList TapeAdded;
};

class ChangeOfFormTest : public ModeChangeTest {
 protected:
  // The texts of a mode: two calculations before ("?" is the second), the line in its states, what an edit
  // adds to it, a line that fails, another line, a literal of the line's value for the calculated states, and
  // the tape calculator's lines (109).
  struct TTexts {
    const char* First;
    const char* Second;
    const char* Line;
    const char* Edit;
    const char* Failing;
    const char* Other;
    const char* Literal;
    const char* TapeCalc;
  };
  static constexpr TTexts kReal{"7", "$A", "(x=?/3)", "+1", "1E5000/0", "7", "$A/3", "100+\n9"};
  static constexpr TTexts kComplex{"comp(3,0)",   "comp(1,2)", "?/comp(3,0)",         "+comp(1,0)",
                                   "?/comp(0,0)", "comp(7,0)", "comp(1,2)/comp(3,0)", "comp(100,0)+\ncomp(9,0)"};

  const TTexts& Texts() const { return window->ComplexMode ? kComplex : kReal; }

  platform::RadioGroup& Group(TFormChange::TGroup group) const
  {
    return group == TFormChange::Base ? *window->rgBase
           : group == TFormChange::Notation ? *window->rgNotation
                                            : *window->rgComplexForm;
  }

  // The arrow of the digit control: up or down.
  QToolButton& DigitsArrow(int step) const
  {
    const QList<QToolButton*> arrows = window->udDigits->findChildren<QToolButton*>();
    return *arrows.at(step > 0 ? 0 : 1);
  }

  // An empty line (no change of form calculates it), the forms to start from, and the two calculations
  // before: "?" holds the second.
  void Prepare(const TFormChange& change)
  {
    Retype(*window->Edit1, QString());
    if (!window->ComplexMode)
      ClickItem(*window->rgBase, 0);
    ClickItem(*window->rgNotation, 0);
    if (window->ComplexMode)
      ClickItem(*window->rgComplexForm, 1);
    window->udDigits->SetPosition(12);
    window->udDigits->OnClick(platform::btNext);
    ASSERT_EQ(window->DisplayDigits, 12);
    if (change.group != TFormChange::Digits)
      ClickItem(Group(change.group), change.from);
    engine::VarValues[1] = 0;
    Calculate(QString::fromLatin1(Texts().First));
    Calculate(QString::fromLatin1(Texts().Second));
    ASSERT_TRUE(ResultIsBlue());
  }

  // The line in its state.
  void Reach(TLineState state)
  {
    const TTexts& texts = Texts();
    const QString line = QString::fromLatin1(texts.Line);
    if (state == TLineState::Typed) {
      Retype(*window->Edit1, line);
      return;
    }
    Calculate(line);
    switch (state) {
      case TLineState::Edited:
        testing_support::PressKey(*window->Edit1, Qt::Key_End);
        testing_support::TypeText(*window->Edit1, QString::fromLatin1(texts.Edit));
        break;
      case TLineState::Picked:
        Calculate(QString::fromLatin1(texts.Other));
        PickFromHistory(1);
        ASSERT_EQ(window->Edit1->text(), line);
        break;
      case TLineState::Failed:
        Calculate(QString::fromLatin1(texts.Failing));
        ASSERT_TRUE(ResultIsRed());
        break;
      case TLineState::AfterTapeCalc: TapeCalculator(); break;
      case TLineState::AfterEvalIt: EvalIt(); break;
      case TLineState::AfterMatrix: MatrixDeterminant(); break;
      default: break;
    }
  }

  // Opens the history with a click and picks an entry with the arrow keys and Enter.
  void PickFromHistory(int entry)
  {
    QComboBox& list = *window->cbHistory;
    testing_support::Click(list);
    QAbstractItemView* view = list.view();
    ASSERT_TRUE(view->isVisible());
    view->setCurrentIndex(list.model()->index(0, 0));
    for (int i = 0; i < entry; ++i)
      testing_support::PressKey(*view, Qt::Key_Down);
    testing_support::PressKey(*view, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  }

  // The Tape calc page calculates its lines ("?" takes the result), and the user goes back.
  void TapeCalculator()
  {
    window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
    window->TapeCalc().OET->setPlainText(QString::fromLatin1(Texts().TapeCalc));
    testing_support::Click(*window->TapeCalc().SpeedButton85);
    window->pcCalc->setCurrentWidget(window->tsCalc);
    if (window->ComplexMode)
      ASSERT_EQ(engine::ComplexResult->X, 109);
    else
      ASSERT_EQ(engine::LastResult, 109);
  }

  // The Eval it page evaluates "5" ("?" takes it), and the user goes back.
  void EvalIt()
  {
    TEvalItPage& page = window->EvalIt();
    window->pcCalc->setCurrentWidget(page.tsEval);
    if (!page.SpeedButton7->isEnabled())
      testing_support::Click(*page.SpeedButton39);  // back to the source
    else
      page.OE->InsertString("5");
    testing_support::Click(*page.SpeedButton7);
    window->pcCalc->setCurrentWidget(window->tsCalc);
    ASSERT_EQ(engine::LastResult, 5);
  }

  // The matrix window's determinant of the 1 x 1 matrix (3), and the user goes back to the main window.
  void MatrixDeterminant()
  {
    testing_support::Click(*window->findChild<QToolButton*>(QStringLiteral("sbMatrix")));
    tools::TfmMatrix& matrix = *window->fmMatrix;
    testing_support::Click(*matrix.btDeterminant);
    Retype(*matrix.edARows, QStringLiteral("1"));
    const platform::TRect cell = matrix.sgA->CellRect(1, 1);
    testing_support::ClickAt(*matrix.sgA, QPointF(cell.Left + 3, cell.Top + 3));
    testing_support::TypeText(*matrix.sgA, QStringLiteral("3"));
    testing_support::Click(*matrix.Button1);
    ASSERT_EQ(matrix.sgC->Cells(1, 1), QStringLiteral("3"));
    matrix.Hide();
    window->activateWindow();
  }

  // The change, made with the mouse.
  void Make(const TFormChange& change)
  {
    if (change.group == TFormChange::Digits)
      testing_support::Click(DigitsArrow(change.to));
    else
      ClickItem(Group(change.group), change.to);
    QApplication::processEvents();
  }

  // "?", X, and what the lists and the tape hold before the change, to tell what it added.
  struct TBefore {
    engine::Extended Question = 0;
    engine::TComplex ComplexQuestion;
    engine::Extended X = 0;
    QString HistoryTop;
    int History = 0;
    int Results = 0;
    int Tape = 0;
  };
  TBefore Before() const
  {
    return {engine::LastResult,          engine::ComplexResult,      engine::VarValues[1],
            window->cbHistory->itemText(0), window->cbHistory->count(), window->cbResults->count(),
            int(TapeLines().size())};
  }

  TSeen Seen(const TBefore& before) const
  {
    TSeen seen;
    seen.Expression = window->Edit1->text();
    seen.Result = Result();
    seen.Red = ResultIsRed();
    seen.Question = engine::LastResult;
    seen.ComplexQuestion = engine::ComplexResult;
    seen.X = engine::VarValues[1];
    seen.HistoryTop = window->cbHistory->itemText(0);
    seen.HistoryAdded = window->cbHistory->count() - before.History;
    seen.ResultsTop = window->cbResults->itemText(0);
    seen.ResultsAdded = window->cbResults->count() - before.Results;
    const QStringList tape = TapeLines();
    seen.TapeAdded = tape.mid(0, int(tape.size()) - before.Tape);
    return seen;
  }
};

}  // namespace app::testing
