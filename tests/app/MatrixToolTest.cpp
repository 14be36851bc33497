#include "MainWindowFixture.h"

#include "app/SetVarDialog.h"
#include "platform/StringGrid.h"
#include "tests/support/KeyInput.h"
#include "tools/matrix/MatrixWindow.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace app::testing {
namespace matrix_tool_test {

void ClickAt(QWidget& target, const QPointF& p)
{
  QMouseEvent press(QEvent::MouseButtonPress, p, target.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, p, target.mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&target, &release);
}

void Click(QWidget& button) { ClickAt(button, QPointF(button.width() / 2.0, button.height() / 2.0)); }

void ClickCell(platform::TStringGrid& grid, int col, int row)
{
  const platform::TRect r = grid.CellRect(col, row);
  ClickAt(grid, QPointF(r.Left + 3, r.Top + 3));
}

TEST_F(MainWindowTest, TheMatrixButtonOpensTheMatrixCalculator)
{
  Open();
  auto* button = window->findChild<QToolButton*>(QStringLiteral("sbMatrix"));
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  Click(*button);
  ASSERT_TRUE(window->fmMatrix);
  tools::TfmMatrix& matrix = *window->fmMatrix;
  EXPECT_TRUE(matrix.isVisible());
  EXPECT_EQ(matrix.windowTitle(), QStringLiteral("Matrix"));
  EXPECT_EQ(matrix.edOperation->text(), QStringLiteral("A*B=C"));  // the product is selected on showing

  // A determinant by mouse and keys; the cells are the calculator's expressions.
  Click(*matrix.btDeterminant);
  matrix.edARows->setFocus();
  matrix.edARows->selectAll();
  testing_support::TypeText(*matrix.edARows, QStringLiteral("2"));
  const char* cells[2][2] = {{"2^3", "sqrt(9)"}, {"1", "4/2"}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      ClickCell(*matrix.sgA, j + 1, i + 1);
      testing_support::TypeText(*matrix.sgA, QString::fromLatin1(cells[i][j]));
    }
  Click(*matrix.Button1);
  EXPECT_EQ(matrix.sgC->Cells(1, 1), QStringLiteral("13"));
  EXPECT_EQ(matrix.lbR->count(), 2);

  const QString shots = QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots");
  QDir().mkpath(shots);
  EXPECT_TRUE(matrix.grab().save(shots + QStringLiteral("/matrix_from_main_window.png")));

  // Shown again: the same window, its repository kept, the product selected.
  matrix.Hide();
  Click(*button);
  EXPECT_EQ(window->fmMatrix.get(), &matrix);
  EXPECT_EQ(matrix.lbR->count(), 2);
  EXPECT_EQ(matrix.edOperation->text(), QStringLiteral("A*B=C"));
}

// A cell that fails leaves the main window's "?" as it was: back in the main window "?" reads the last
// result of its own line.
TEST_F(MainWindowTest, AFailingCellLeavesTheLastResult)
{
  Open();
  Calculate(QStringLiteral("7"));
  Click(*window->findChild<QToolButton*>(QStringLiteral("sbMatrix")));
  tools::TfmMatrix& matrix = *window->fmMatrix;
  Click(*matrix.btDeterminant);
  matrix.edARows->setFocus();
  matrix.edARows->selectAll();
  testing_support::TypeText(*matrix.edARows, QStringLiteral("1"));
  for (const char* cell : {"ln(0)", "sqrt(-1)", "arcsin(2)", "1/0", "2+", "gauss(1)", "(1", "1E5000"}) {
    SCOPED_TRACE(cell);
    ClickCell(*matrix.sgA, 1, 1);
    testing_support::TypeText(*matrix.sgA, QString::fromLatin1(cell));
    ASSERT_EQ(matrix.sgA->Cells(1, 1), QString::fromLatin1(cell));
    {
      platform::ModalScript script;
      script.Press(platform::mrOk);  // the cell's error
      Click(*matrix.Button1);
      EXPECT_EQ(script.StepsLeft(), 0);
    }
    EXPECT_TRUE(matrix.sgC->Cells(1, 1).isEmpty());
    EXPECT_EQ(engine::LastResult, 7);
    window->activateWindow();
    Calculate(QStringLiteral("?+1"));
    EXPECT_EQ(Result(), QStringLiteral("8.0E+0"));
    Calculate(QStringLiteral("7"));
  }
}

// How the user answers the "Set variable" question.
enum class TAnswer { Escape, CancelButton, OkWithValue };

class MatrixQuestionTest : public MainWindowTest, public ::testing::WithParamInterface<TAnswer> {
protected:
  // The matrix window with the determinant of a 1 x 1 A chosen, opened from the main window.
  tools::TfmMatrix& OpenDeterminant()
  {
    Open();
    Click(*window->findChild<QToolButton*>(QStringLiteral("sbMatrix")));
    tools::TfmMatrix& matrix = *window->fmMatrix;
    Click(*matrix.btDeterminant);
    Retype(*matrix.edARows, QStringLiteral("1"));
    return matrix;
  }

  static void Answer(TSetVar& dialog, TAnswer answer)
  {
    switch (answer) {
    case TAnswer::Escape:
      QTest::keyClick(&dialog, Qt::Key_Escape);
      break;
    case TAnswer::CancelButton:
      dialog.CancelBtn->click();
      break;
    case TAnswer::OkWithValue:
      dialog.Edit1->setText(QStringLiteral("3"));
      dialog.OKBtn->click();
      break;
    }
  }
};

// A letter without a value typed into a cell asks nothing while it is typed, focused or the window is
// activated; "=" asks once, and the answer ends the question for good.
TEST_P(MatrixQuestionTest, AnUndefinedLetterIsAskedForOnceByTheCalculation)
{
  tools::TfmMatrix& matrix = OpenDeterminant();
  ASSERT_EQ(matrix.MatrixA().Rows(), 1);
  QStringList unexpected;
  {
    platform::ModalScript none([&](const QString& message) { unexpected << message; });
    ClickCell(*matrix.sgA, 1, 1);
    testing_support::TypeText(*matrix.sgA, QStringLiteral("y"));
    matrix.sgA->setFocus();
    matrix.activateWindow();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    if (QWidget* editor = QApplication::focusWidget())
      QApplication::sendEvent(editor, &focusIn);
    QApplication::processEvents();
    EXPECT_TRUE(matrix.sbAtoB->isEnabled());  // decided without evaluating the cell
  }
  EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QLatin1Char('\n')).toStdString();

  int questions = 0;
  {
    platform::ModalScript script([&](const QString& message) { unexpected << message; });
    script.Act([&](platform::Form& form) {
      ++questions;
      auto& dialog = dynamic_cast<TSetVar&>(form);
      EXPECT_EQ(dialog.lbValue->text(), QStringLiteral("Y"));
      Answer(dialog, GetParam());
    });
    testing_support::PressEnter(*matrix.sgA);
    // The window comes back to the front: nothing is asked again.
    matrix.activateWindow();
    if (QWidget* focused = QApplication::focusWidget()) {
      QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
      QApplication::sendEvent(focused, &focusIn);
    }
    QApplication::processEvents();
  }
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QLatin1Char('\n')).toStdString();

  if (GetParam() == TAnswer::OkWithValue) {
    EXPECT_EQ(matrix.sgC->Cells(1, 1), QStringLiteral("3"));
    EXPECT_EQ(matrix.lbR->count(), 2);
    return;
  }
  // Cancelled: the cell is the bad one, C stays empty, A's copy commands are off; the grid takes keys.
  EXPECT_EQ(matrix.sgC->Cells(1, 1), QString());
  EXPECT_EQ(matrix.lbR->count(), 0);
  EXPECT_TRUE(matrix.sgA->hasFocus() || (QApplication::focusWidget() && matrix.sgA->isAncestorOf(QApplication::focusWidget())));
  EXPECT_EQ(matrix.sgA->Col(), 1);
  EXPECT_EQ(matrix.sgA->Row(), 1);
  EXPECT_FALSE(matrix.sbAtoB->isEnabled());
  EXPECT_FALSE(matrix.sbAtoClip->isEnabled());
  {
    platform::ModalScript none([&](const QString& message) { unexpected << message; });
    testing_support::TypeText(*matrix.sgA, QStringLiteral("2"));
    testing_support::PressEnter(*matrix.sgA);
  }
  EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(matrix.sgA->Cells(1, 1), QStringLiteral("2"));
  EXPECT_EQ(matrix.sgC->Cells(1, 1), QStringLiteral("2"));
  EXPECT_TRUE(matrix.sbAtoB->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Answers, MatrixQuestionTest,
                         ::testing::Values(TAnswer::Escape, TAnswer::CancelButton, TAnswer::OkWithValue));

}  // namespace matrix_tool_test
}  // namespace app::testing
