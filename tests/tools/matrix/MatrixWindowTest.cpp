/*
 * Drives the matrix calculator window with synthetic mouse and keyboard events, as a user would.
 * The fixture builds a fresh TfmMatrix per test in a temporary folder, wired to a save dialog, the
 * question dialog and the matrix viewer. Modal boxes, menus and dialogs opened by a click are
 * answered by a platform::ModalScript set up before the click; StepsLeft() of 0 afterwards proves
 * each expected modal appeared. Results are read back from the grids sgA, sgB and sgC, the
 * stored-result list lbR, the enabled state of commands, and the text files or PDFs written to the
 * folder.
 */
#include "tools/matrix/MatrixWindow.h"

#include "tools/matrix/MatrixQuestion.h"
#include "tools/matrix/MatrixView.h"

#include "engine/state/EngineState.h"
#include "platform/Application.h"
#include "platform/ClipboardText.h"
#include "platform/FileDialogs.h"
#include "platform/Hints.h"
#include "platform/Menus.h"
#include "platform/MessageDlg.h"
#include "platform/ModalRun.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "platform/StringGrid.h"
#include "tests/support/FullDisk.h"
#include "tests/support/KeyInput.h"
#include "tests/support/KeyStorm.h"
#include "tests/support/MouseInput.h"
#include "tests/support/InstalledProgram.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace tools {
namespace {

using platform::TStringGrid;
using testing_support::PressEnter;
using testing_support::PressKey;
using testing_support::TypeText;

class MatrixWindowTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Everything the window writes, its INI file included, goes under this folder, so an invalid
    // folder stops the test before the window is built.
    ASSERT_TRUE(folder.isValid());
    window = std::make_unique<TfmMatrix>(saveDialog, folder.filePath("Vexal.INI"), fmMult, frmViewR);
    window->ShowWindow();
  }

  // A mouse click on a cell, as a user makes it.
  static void ClickCell(TStringGrid& grid, int col, int row, Qt::MouseButton button = Qt::LeftButton)
  {
    // The point 3 pixels inside the cell's top-left corner avoids the grid lines, so the grid maps
    // it to this cell and not to its neighbour.
    const platform::TRect r = grid.CellRect(col, row);
    const QPointF p(r.Left + 3, r.Top + 3);
    QMouseEvent press(QEvent::MouseButtonPress, p, p, button, button, Qt::NoModifier);
    QApplication::sendEvent(&grid, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, p, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&grid, &release);
  }

  static void Click(QAbstractButton* button)
  {
    // The press and the release both go to the button's centre, so the button sees a complete
    // click inside itself and emits clicked, as a real one would.
    const QPointF p(button->width() / 2.0, button->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, p, button->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, button->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(button, &release);
  }

  // Types a new value into a size edit.
  static void TypeSize(QLineEdit* edit, const QString& text)
  {
    edit->setFocus();
    // Selecting all first makes the typed text replace the current size, not append to it: "3"
    // typed over "2" gives 3, not 23.
    edit->selectAll();
    TypeText(*edit, text);
  }

  // Fills a grid's matrix cells through the model, row by row.
  static void Put(TGridMatrix& m, const std::vector<std::vector<std::string>>& rows)
  {
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (std::size_t j = 0; j < rows[i].size(); ++j)
        m.SetCell(int(i + 1), int(j + 1), rows[i][j]);
  }

  // Clicks a button that shows one message box, answered with OK.
  template <typename Button>
  static void ClickExpecting(Button button, const QString& message)
  {
    platform::ModalScript script;
    // The script expects exactly this text; a different box or no box leaves a step unused, and
    // the check below fails.
    script.ExpectMessage(message, platform::mrOk);
    Click(button);
    EXPECT_EQ(script.StepsLeft(), 0);
  }

  // A + B of two 2 x 2 matrices, calculated.
  void AddTwoByTwoMatrices()
  {
    Click(window->btAAddB);
    TypeSize(window->edARows, "2");
    TypeSize(window->edACols, "2");
    Put(window->MatrixA(), {{"1", "2"}, {"3", "4"}});
    Put(window->MatrixB(), {{"10", "20"}, {"30", "40"}});
    // Button1 runs the selected operation, so A and B must be sized and filled before it. The sum
    // puts 44 (4 + 40) at column 2, row 2 of C.
    Click(window->Button1);
  }

  QStringList ListItems() const
  {
    QStringList items;
    for (int i = 0; i < window->lbR->count(); ++i)
      items << window->lbR->item(i)->text();
    return items;
  }

  QString PdfText(const QString& pdf) const
  {
    // -layout keeps the grid's columns apart in the extracted text, and "-" writes it to standard
    // output for InstalledProgramOutput to return.
    return testsupport::InstalledProgramOutput("pdftotext", {"-layout", pdf, "-"});
  }

  void UsePdfPrinter(const QString& pdf)
  {
    platform::TPrinter& printer = platform::Printer();
    // The PDF printer is chosen by its position in the platform's printer list, so later printouts
    // land in the given file instead of on paper.
    printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(platform::kPdfPrinterName)));
    printer.SetFileName(pdf);
  }

  // Answers the question dialog with an entry.
  static void Answer(platform::ModalScript& script, const QString& entry)
  {
    // The dialog's edit is set and the script then answers the dialog itself, so each call covers
    // exactly one showing of the question.
    script.Edit<TfmMult>([entry](TfmMult& dialog) { dialog.Edit1->setText(entry); });
  }

  // Members are destroyed in reverse order, so the window goes first, while the save dialog,
  // question dialog and viewer it was built with still exist.
  QTemporaryDir folder;
  platform::TSaveDialog saveDialog;
  TfmMult fmMult;
  TfrmViewR frmViewR;
  std::unique_ptr<TfmMatrix> window;
};

TEST_F(MatrixWindowTest, DeterminantByMouseAndKeys)
{
  Click(window->btDeterminant);
  EXPECT_EQ(window->edOperation->text(), "det |A|=C[1,1]");
  TypeSize(window->edARows, "3");
  // Determinant forces A square: typing 3 rows also sets 3 columns.
  EXPECT_EQ(window->edACols->text(), "3");  // square
  // Counts include the heading row and column, so a 3 x 3 matrix shows as 4 x 4.
  EXPECT_EQ(window->sgA->RowCount(), 4);
  EXPECT_EQ(window->sgA->ColCount(), 4);
  EXPECT_EQ(window->sgA->Cells(0, 2), "A[2,J]");
  EXPECT_EQ(window->sgA->Cells(3, 0), "A[I,3]");

  const char* cells[3][3] = {{"6", "1", "1"}, {"4", "-2", "5"}, {"2", "8", "7"}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      ClickCell(*window->sgA, j + 1, i + 1);
      TypeText(*window->sgA, QString::fromLatin1(cells[i][j]));
    }
  // Enter in an open cell editor runs the calculation, as Button1 does.
  PressEnter(*window->sgA);  // Enter in the cell editor runs "="

  // The determinant expands along row 1: 6(-2·7 − 5·8) − 1(4·7 − 5·2) + 1(4·8 − (−2)·2) = −324 −
  // 18 + 36 = −306.
  EXPECT_EQ(window->sgC->Cells(1, 1), "-306");
  EXPECT_EQ(window->edCRows->text(), "1");
  // A determinant stores two entries, A and the 1 x 1 C, each named by its size and operation.
  EXPECT_EQ(ListItems(), (QStringList{"A33Det", "C11Det"}));
  EXPECT_TRUE(window->sbPrint->isEnabled());
  EXPECT_TRUE(window->sbCtoA->isEnabled());

  // The macro and the literal join into one path at compile time; the image is kept as an artefact
  // of the run.
  const QString shots = QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots");
  QDir().mkpath(shots);
  const QImage shot = window->grab().toImage();
  EXPECT_TRUE(shot.save(shots + "/matrix_determinant.png"));
  EXPECT_GT(shot.width(), 600);
}

TEST_F(MatrixWindowTest, InverseAndItsFailures)
{
  Click(window->btInverse);
  TypeSize(window->edARows, "2");
  Put(window->MatrixA(), {{"4", "7"}, {"2", "6"}});
  Click(window->Button1);
  // For [[4,7],[2,6]] the determinant is 24 − 14 = 10, so the inverse is [[6,−7],[−2,4]] / 10.
  // Cells takes column first, which puts −0.7 at column 2, row 1.
  EXPECT_EQ(window->sgC->Cells(1, 1), "0.6");
  EXPECT_EQ(window->sgC->Cells(2, 1), "-0.7");
  EXPECT_EQ(window->sgC->Cells(1, 2), "-0.2");
  EXPECT_EQ(window->sgC->Cells(2, 2), "0.4");
  EXPECT_EQ(ListItems(), (QStringList{"A22Inverse", "C22Inverse"}));

  TypeSize(window->edARows, "3");
  // Row 3 minus row 2 equals row 2 minus row 1, so this matrix has determinant 0 and no inverse.
  // The failure stores nothing, which leaves lbR at 2.
  Put(window->MatrixA(), {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
  {
    platform::ModalScript script;
    script.ExpectMessage("Could not inverse this matrix", platform::mrOk);
    Click(window->Button1);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(window->lbR->count(), 2);

  // A cell that does not evaluate gets the focus and shows its error; nothing is stored.
  Put(window->MatrixA(), {{"1", "0", "0"}, {"0", "2)*3", "0"}, {"0", "0", "1"}});
  // The stray ")" in "2)*3" is reported at position 2 of the cell's text, with the cell named as
  // A[2,2].
  ClickExpecting(window->Button1, QStringLiteral("A[2,2]: Too many \")\": position 2"));
  EXPECT_EQ(window->sgA->Col(), 2);
  EXPECT_EQ(window->sgA->Row(), 2);
  EXPECT_EQ(window->lbR->count(), 2);
}

// Keys as a keyboard sends them to the focused control: a shortcut override, then press and release;
// a shifted sign comes after a press of Shift alone.
void KeyboardType(QWidget& window, const QString& text)
{
  for (const QChar c : text) {
    // These four signs are the ones sent as shifted; every other character goes as an unshifted
    // key.
    const bool shifted = QStringLiteral(")*+(").contains(c);
    if (shifted)
      QTest::keyPress(window.focusWidget(), Qt::Key_Shift, Qt::ShiftModifier);
    // The Qt key code comes from the upper-case code point because Qt letter keys share their
    // codes with the upper-case ASCII letters; the text carries the character actually typed.
    QTest::sendKeyEvent(QTest::Click, window.focusWidget(), Qt::Key(c.toUpper().unicode()), QString(c),
                        shifted ? Qt::ShiftModifier : Qt::NoModifier);
    if (shifted)
      QTest::keyRelease(window.focusWidget(), Qt::Key_Shift);
  }
}

TEST_F(MatrixWindowTest, CellsThatDoNotEvaluateThenEqualsOrEnterKeepTheWindow)
{
  const struct {
    const char* text;
    bool enter;  // else the "=" button
  } cases[] = {{"2)*3", true}, {"2)*3", false}, {"2+", true}, {"2+", false}, {"sqrt(-1)", true}, {"sqrt(-1)", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.enter ? " Enter" : " ="));
    // A is reset each round so the previous round's text does not carry over into the next one.
    Put(window->MatrixA(), {{"1", "0"}, {"0", "1"}});
    ClickCell(*window->sgA, 2, 2);
    window->sgA->setFocus();
    KeyboardType(*window, QString::fromLatin1(c.text));
    ASSERT_TRUE(window->sgA->EditorMode());
    platform::ModalScript script;
    // Any one box is answered OK here; only its count matters, and the exact wording is checked in
    // ACellThatDoesNotEvaluateShowsItsError.
    script.Press(platform::mrOk);  // the cell's error
    if (c.enter)
      QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    else
      Click(window->Button1);
    EXPECT_EQ(script.StepsLeft(), 0);
    EXPECT_EQ(window->sgA->Col(), 2);  // the cell that fails has the focus
    EXPECT_EQ(window->sgA->Row(), 2);
    EXPECT_EQ(window->lbR->count(), 0);
    // Ctrl+A on the selected cell, with and without its editor, and typing on.
    window->sgA->HideEditor();
    QTest::keyClick(window->sgA, Qt::Key_A, Qt::ControlModifier);
    KeyboardType(*window, QStringLiteral("1E-20"));
    QTest::keyClick(window->focusWidget(), Qt::Key_A, Qt::ControlModifier);
    window->sgA->HideEditor();
  }
}

// A cell that does not evaluate, on "=" or Enter in its editor: its error is shown, naming the cell and the
// place in its text, the cell has the focus, and C no longer shows a result beside it.
TEST_F(MatrixWindowTest, ACellThatDoesNotEvaluateShowsItsError)
{
  const struct {
    const char* text;
    const char* message;
  } cases[] = {{"12/4,5", "A[2,2]: Syntax error: position 5"},
               {"1+", "A[2,2]: Syntax error: position 2"},
               {"sin(", "A[2,2]: Missing \")\": position 4"},
               {"2)*3", "A[2,2]: Too many \")\": position 2"}};
  for (const auto& c : cases)
    for (const bool enter : {false, true}) {
      SCOPED_TRACE(std::string(c.text) + (enter ? " Enter" : " ="));
      AddTwoByTwoMatrices();
      // Each round starts from a fresh, correct sum, so C holds a result that the failing cell
      // must then clear.
      ASSERT_EQ(window->sgC->Cells(2, 2), "44");
      ClickCell(*window->sgA, 2, 2);
      KeyboardType(*window, QString::fromLatin1(c.text));
      ASSERT_TRUE(window->sgA->EditorMode());
      {
        platform::ModalScript script;
        script.ExpectMessage(QString::fromLatin1(c.message), platform::mrOk);
        if (enter)
          QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        else
          Click(window->Button1);
        EXPECT_EQ(script.StepsLeft(), 0);
      }
      EXPECT_EQ(window->sgA->Col(), 2);
      EXPECT_EQ(window->sgA->Row(), 2);
      // The focus may sit on the grid's in-place editor, which is a child of the grid, or on the
      // grid itself.
      EXPECT_TRUE(window->sgA->isAncestorOf(window->focusWidget()) || window->focusWidget() == window->sgA);
      // All four cells of C are emptied, and C to A is disabled, so no stale result can be copied
      // or mistaken for the new one.
      for (int col = 1; col <= 2; ++col)
        for (int row = 1; row <= 2; ++row)
          EXPECT_EQ(window->sgC->Cells(col, row), QString());
      EXPECT_FALSE(window->sbCtoA->isEnabled());
    }
}

TEST_F(MatrixWindowTest, EveryKeyWithEveryModifierOnEveryControl)
{
  // The storm reaches the print command: its printouts go to the test's folder, not the home folder.
  UsePdfPrinter(folder.filePath(QStringLiteral("storm.pdf")));
  Click(window->btInverse);
  // Cells that fail to evaluate and a value near zero are put in A and copied to the clipboard, so
  // the storm's calculate and paste keys meet the error paths.
  Put(window->MatrixA(), {{"2)*3", "2+"}, {"sqrt(-1)", "1E-20"}});
  Click(window->sbAtoClip);
  ClickCell(*window->sgA, 1, 1);
  TypeText(*window->sgA, QStringLiteral("2"));  // an open editor among the controls
  // The lambda shows the window again and restores 2 x 2 sizes. It is passed to KeyStorm and run
  // once more afterwards, so the closing inverse starts from a known shape.
  const auto reshape = [this] {
    window->ShowWindow();
    window->MatrixA().SetSize(2, 2);
    window->MatrixB().SetSize(2, 2);
  };
  testing_support::KeyStorm(*window, reshape);
  reshape();
  // The window must still calculate after the storm: the inverse of [[4,7],[2,6]] again starts
  // with 0.6.
  Put(window->MatrixA(), {{"4", "7"}, {"2", "6"}});
  Click(window->btInverse);
  Click(window->Button1);
  EXPECT_EQ(window->sgC->Cells(1, 1), "0.6");
}

TEST_F(MatrixWindowTest, EnterInASizeOrFillEditOnlyAppliesIt)
{
  EXPECT_EQ(window->edOperation->text(), "A*B=C");
  window->edARows->setFocus();
  window->edARows->selectAll();
  QTest::keyClicks(window->edARows, "3");
  QTest::keyClick(window->edARows, Qt::Key_Return);
  // Enter in the row edit applies 3 rows, and RowCount adds the heading row to make 4.
  EXPECT_EQ(window->sgA->RowCount(), 4);
  window->edAValue->setFocus();
  window->edAValue->selectAll();
  QTest::keyClicks(window->edAValue, "7");
  QTest::keyClick(window->edAValue, Qt::Key_Enter);
  EXPECT_EQ(window->sgA->Cells(1, 1), "7");
  // The fill value reaches every cell, from the first to column 4 of row 3.
  EXPECT_EQ(window->sgA->Cells(4, 3), "7");
  EXPECT_EQ(window->edOperation->text(), "A*B=C");  // no button was pressed
  EXPECT_EQ(window->lbR->count(), 0);
}

TEST_F(MatrixWindowTest, TheRepositoryListShowsItsNewestEntry)
{
  Click(window->btAAddB);
  for (int run = 0; run < 15; ++run)
    Click(window->Button1);
  // Each sum stores three entries, A, B and C, so 15 runs give 45, and item 44 is the newest.
  ASSERT_EQ(window->lbR->count(), 45);
  // Pending layout and scrolling are handled first, so the item's rectangle is read where the list
  // finally shows it.
  QApplication::processEvents();
  const QRect last = window->lbR->visualItemRect(window->lbR->item(44));
  EXPECT_TRUE(window->lbR->viewport()->rect().contains(last)) << last.y();
}

TEST_F(MatrixWindowTest, AClickOnAHalfVisibleColumnLeavesTheGridUnderTheMouse)
{
  TypeSize(window->edACols, "8");
  TStringGrid& grid = *window->sgA;
  int half = -1;
  for (int col = 1; col < grid.ColCount() && half < 0; ++col) {
    const platform::TRect r = grid.CellRect(col, 1);
    // The first column whose right edge reaches the grid's client width is only partly shown; a
    // width of zero or less means a hidden column and is skipped.
    if (r.Right > r.Left && r.Right >= grid.ClientWidth() - 1)
      half = col;
  }
  ASSERT_GT(half, 0);
  const int left = grid.LeftCol();
  ClickCell(grid, half, 1);
  EXPECT_EQ(grid.Col(), half);
  // Selecting the half-shown column must not scroll the grid, so the cell stays under the mouse
  // for a second click.
  EXPECT_EQ(grid.LeftCol(), left);
  ClickCell(grid, half, 1);  // the same cell again: its editor opens
  EXPECT_EQ(grid.Col(), half);
  EXPECT_TRUE(grid.EditorMode());
}

// Clicks on a cell of A and keys typed, as the mouse and the keyboard deliver them: typing after a
// click replaces the value the cell holds, however many clicks it took (the click after the one that
// opens the editor lands in the editor); once the user has typed, a click places the caret.
TEST_F(MatrixWindowTest, TypingAfterAClickReplacesTheCellsValue)
{
  TStringGrid& grid = *window->sgA;
  // Row 1 starts with 0 in every column, so any typed digit that is appended instead of replacing
  // shows up as a leading 0.
  Put(window->MatrixA(), {{"0", "0", "0", "0"}});
  enum TStep { ClickRight, ClickLeft, Type };  // a click right of the text or at the cell's left edge
  struct Step {
    TStep kind;
    const char* typed = "";
  };
  struct Case {
    const char* what;
    int col;
    std::vector<Step> steps;
    const char* shown;
  };
  const Case cases[] = {
      {"a click on another cell", 2, {{ClickRight}, {Type, "4"}}, "4"},
      {"a click into the editor the click before opened", 3, {{ClickRight}, {ClickRight}, {ClickRight}, {Type, "4"}}, "4"},
      {"a click into a value typed places the caret", 4,
       {{ClickRight}, {ClickRight}, {Type, "12"}, {ClickLeft}, {Type, "3"}}, "312"},
  };
  for (const Case& c : cases) {
    for (const Step& step : c.steps) {
      const platform::TRect r = grid.CellRect(c.col, 1);
      // Each click is placed at the vertical middle of the cell in row 1, at the column the case
      // names.
      const int y = (r.Top + r.Bottom) / 2;
      if (step.kind == Type)
        TypeText(grid, QString::fromLatin1(step.typed));
      else
        testing_support::ClickShownAt(grid, QPoint(step.kind == ClickLeft ? r.Left + 1 : r.Right - 4, y));
    }
    EXPECT_EQ(grid.Cells(c.col, 1), c.shown) << c.what;
    // The cell and its open editor must both show the result, so neither can lag behind the other.
    EXPECT_EQ(grid.EditorText(), c.shown) << c.what;
  }
}

TEST_F(MatrixWindowTest, SolvePowerAndProductSizes)
{
  Click(window->Solve);
  TypeSize(window->edARows, "2");
  // Solve sizes B as a column of as many rows as A.
  EXPECT_EQ(window->edBRows->text(), "2");
  EXPECT_EQ(window->edBCols->text(), "1");
  Put(window->MatrixA(), {{"2", "1"}, {"1", "3"}});
  Put(window->MatrixB(), {{"3"}, {"5"}});
  Click(window->Button1);
  // Cramer's rule with determinant 2·3 − 1·1 = 5 gives x = (3·3 − 1·5)/5 = 0.8 and y = (2·5 −
  // 1·3)/5 = 1.4.
  EXPECT_EQ(window->sgC->Cells(1, 1), "0.8");
  EXPECT_EQ(window->sgC->Cells(1, 2), "1.4");
  EXPECT_EQ(ListItems().first(), "A22Solve");

  {
    platform::ModalScript script;
    Answer(script, "10");
    Click(window->ptPowerA);
  }
  EXPECT_EQ(window->edOperation->text(), "Power(A,10)=C");
  Put(window->MatrixA(), {{"1", "1"}, {"1", "0"}});
  Click(window->Button1);
  // [[1,1],[1,0]] to the power 10 is [[89,55],[55,34]], the Fibonacci numbers 89, 55 and 34.
  EXPECT_EQ(window->sgC->Cells(1, 1), "89");
  EXPECT_EQ(window->sgC->Cells(2, 1), "55");
  EXPECT_EQ(window->sgC->Cells(2, 2), "34");

  Click(window->btAMultB);
  TypeSize(window->edARows, "2");
  TypeSize(window->edACols, "3");
  EXPECT_EQ(window->edBRows->text(), "3");
  TypeSize(window->edBCols, "4");
  // In a product, B takes its rows from A's columns, and C takes A's rows and B's columns: 2 x 3
  // times 3 x 4 gives 2 x 4.
  EXPECT_EQ(window->edCRows->text(), "2");
  EXPECT_EQ(window->edCCols->text(), "4");
  TypeSize(window->edBCols, "0");  // out of range: red, nothing changes
  EXPECT_TRUE(window->edBCols->styleSheet().contains("#ff0000"));
  // The rejected 0 leaves B at 4 columns, shown as 5 with the heading column.
  EXPECT_EQ(window->sgB->ColCount(), 5);
}

TEST_F(MatrixWindowTest, QuestionsAskAgainUntilTheEntryIsSound)
{
  // The engine's shared expression text is set beforehand to prove that the questions restore it
  // afterwards.
  engine::ExprString = "1+1";
  {
    platform::ModalScript script;
    // The first showing checks the dialog's texts, including the label as spelled, then answers
    // 2.5, which is not a whole power, so the question comes back.
    script.Then([](platform::ModalSubject& subject) {
      auto& dialog = dynamic_cast<TfmMult&>(subject);
      EXPECT_EQ(dialog.objectName(), "fmMult");
      EXPECT_EQ(dialog.windowTitle(), "Power(A,n)");
      EXPECT_EQ(dialog.Label1->text(), "Expession");
      EXPECT_EQ(dialog.Label1->palette().color(dialog.Label1->foregroundRole()), QColor(Qt::red));
      EXPECT_EQ(dialog.Edit1->text(), "2");
      EXPECT_EQ(dialog.btOK->text(), "       &OK");
      EXPECT_EQ(dialog.btCancel->text(), "     &Cancel");
      EXPECT_EQ(dialog.btHelp->text(), "       &Help");
      dialog.Edit1->setText("2.5");
      return platform::mrOk;
    });
    Answer(script, "1/0");
    // "1/0" fails to evaluate and the question is asked again; "6/2" is whole and sets the power
    // to 3.
    Answer(script, "6/2");  // not whole, an error, then 3
    Click(window->ptPowerA);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(TfmMult::HelpContext, 3);
  EXPECT_EQ(*engine::ExprString, "1+1");  // the engine's text is given back
  EXPECT_EQ(window->edOperation->text(), "Power(A,3)=C");
  {
    platform::ModalScript script;
    Answer(script, "-2^-1");
    Click(window->sbMultArA);
  }
  // −2^−1 gives −0.5, so [4, −0] becomes −2 and 0, and the minus sign is not kept on zero.
  EXPECT_EQ(window->edOperation->text(), "-0.5*A=C");
  TypeSize(window->edARows, "1");
  TypeSize(window->edACols, "2");
  Put(window->MatrixA(), {{"4", "-0"}});
  Click(window->Button1);
  EXPECT_EQ(window->sgC->Cells(1, 1), "-2");
  EXPECT_EQ(window->sgC->Cells(2, 1), "0");
  {
    // A syntax error asks again; an error that depends on A's value does not.
    platform::ModalScript script;
    script.Then([](platform::ModalSubject& subject) {
      auto& dialog = dynamic_cast<TfmMult&>(subject);
      EXPECT_EQ(dialog.windowTitle(), "Function f(A)");
      EXPECT_EQ(dialog.Edit1->text(), "sin(A)+cos(A)/3");
      dialog.Edit1->setText("sin((A)");
      return platform::mrOk;
    });
    // "sin((A)" fails as syntax and is asked again. "ln((A)-1)" is accepted even though its value
    // would depend on A.
    Answer(script, "ln((A)-1)");
    Click(window->Button2);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(window->edOperation->text(), "ln((A)-1)=C");
  // Cancel keeps the operation and its settings.
  {
    platform::ModalScript script;
    script.Press(platform::mrCancel);
    Click(window->ptPowerA);
  }
  EXPECT_EQ(window->edOperation->text(), "ln((A)-1)=C");
  // Cancel leaves both the shown operation and the stored power of 3 untouched.
  EXPECT_EQ(window->Calculator().PowerN, 3);
}

// Each question shows every control of the window whole, in a window fixed at the size they need.
TEST_F(MatrixWindowTest, TheQuestionWindowShowsEveryControlWhole)
{
  platform::ModalScript script;
  for (QPushButton* command : {window->ptPowerA, window->sbMultArA, window->Button2}) {
    // One step is queued per command; each checks the showing it receives and cancels it, so the
    // three clicks below use them up in order.
    script.Then([&](platform::ModalSubject& subject) {
      auto& dialog = dynamic_cast<TfmMult&>(subject);
      QApplication::processEvents();
      SCOPED_TRACE(dialog.windowTitle().toStdString());
      // Minimum and maximum both equal the size, so the question window cannot be resized.
      EXPECT_EQ(dialog.minimumSize(), dialog.size());
      EXPECT_EQ(dialog.maximumSize(), dialog.size());
      EXPECT_GE(dialog.height(), dialog.sizeHint().height());
      const QImage shown = dialog.grab().toImage();
      EXPECT_EQ(shown.size(), dialog.size());
      for (QWidget* control : std::initializer_list<QWidget*>{dialog.Label1, dialog.Edit1, dialog.btOK, dialog.btCancel,
                                                              dialog.btHelp}) {
        EXPECT_TRUE(control->isVisible());
        // Each control must fit inside the dialog and be at least as tall as its minimum size
        // hint, so none is clipped.
        EXPECT_TRUE(dialog.rect().contains(control->geometry())) << control->objectName().toStdString();
        EXPECT_GE(control->height(), control->minimumSizeHint().height()) << control->objectName().toStdString();
      }
      return platform::mrCancel;
    });
    Click(command);
  }
  EXPECT_EQ(script.StepsLeft(), 0);
}

TEST_F(MatrixWindowTest, KeysChangeTheShapeOfA)
{
  Click(window->btAAddB);
  TypeSize(window->edARows, "2");
  TypeSize(window->edACols, "2");
  Put(window->MatrixA(), {{"1", "2"}, {"3", "4"}});
  ClickCell(*window->sgA, 1, 1);
  // Escape closes the editor opened by clicking the current cell, so the next keys reach the grid
  // and not the editor.
  PressKey(*window->sgA, Qt::Key_Escape);  // a click on the current cell opened its editor
  PressKey(*window->sgA, Qt::Key_Insert);
  // Insert adds an empty row above the current row 1; the old row 1 moves to row 2, and in a sum B
  // follows to 3 rows.
  EXPECT_EQ(window->edARows->text(), "3");
  EXPECT_EQ(window->edBRows->text(), "3");  // B and C follow A in a sum
  EXPECT_EQ(window->sgA->Cells(1, 1), "");
  EXPECT_EQ(window->sgA->Cells(1, 2), "1");
  PressKey(*window->sgA, Qt::Key_Delete);
  EXPECT_EQ(window->edARows->text(), "2");
  EXPECT_EQ(window->sgA->Cells(1, 1), "1");
  // Shift+Insert adds an empty column in the same way, and C's columns follow A's.
  PressKey(*window->sgA, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(window->edACols->text(), "3");
  EXPECT_EQ(window->edCCols->text(), "3");
  ClickCell(*window->sgA, 1, 2);
  PressKey(*window->sgA, Qt::Key_Escape);
  // Down on the last row, row 2, appends a row, giving 3.
  PressKey(*window->sgA, Qt::Key_Down);
  EXPECT_EQ(window->edARows->text(), "3");
  // Entering A made it the grid of the row and column buttons.
  ASSERT_TRUE(window->sbASwap->isEnabled());
  Click(window->sbAddCol);
  EXPECT_EQ(window->edACols->text(), "4");
  // Deleting the empty column 1 brings "1" back to the first cell.
  Click(window->sbDelCol);  // the current column 1, the empty one
  EXPECT_EQ(window->sgA->Cells(1, 1), "1");
  // Swap transposes the now 3 x 3 A, so row 1's 2 and column 1's 3 trade places.
  Click(window->sbASwap);
  EXPECT_EQ(window->edARows->text(), "3");
  EXPECT_EQ(window->edACols->text(), "3");
  EXPECT_EQ(window->sgA->Cells(2, 1), "3");
  EXPECT_EQ(window->sgA->Cells(1, 2), "2");
}

TEST_F(MatrixWindowTest, ClipboardCopyAndPaste)
{
  Click(window->btAAddB);
  TypeSize(window->edARows, "2");
  TypeSize(window->edACols, "2");
  Put(window->MatrixA(), {{"1", "2"}, {"3", "4"}});
  window->sgA->setFocus();
  ASSERT_TRUE(window->sbAtoClip->isEnabled());
  Click(window->sbAtoClip);
  // Copying writes tab-separated cells with CR LF after every row, the last included.
  EXPECT_EQ(platform::ClipboardText().value_or(""), "1\t2\r\n3\t4\r\n");
  ClearGrid(window->MatrixB());
  ClickCell(*window->sgB, 1, 1);
  ASSERT_TRUE(window->sbPasteToB->isEnabled());
  Click(window->sbPasteToB);
  EXPECT_EQ(window->sgB->Cells(1, 1), "1");
  EXPECT_EQ(window->sgB->Cells(2, 1), "2");
  EXPECT_EQ(window->sgB->Cells(1, 2), "3");
  EXPECT_EQ(window->sgB->Cells(2, 2), "4");

  // Text with LF line ends and no final break.
  platform::SetClipboardText("7 8\n9 10");
  ClickCell(*window->sgB, 1, 1);
  Click(window->sbPasteToB);
  EXPECT_EQ(window->sgB->Cells(2, 2), "10");
}

TEST_F(MatrixWindowTest, SignsBeyondLatin1ReadAsTheirMeaningNeverAsTheLastResult)
{
  // LastResult is set to a recognisable 42 so that a sign read wrongly as "?" would show up in the
  // result.
  engine::LastResult = 42;  // what "?" reads
  Click(window->btDeterminant);
  TypeSize(window->edARows, "2");
  const QString cells[2][2] = {{QStringLiteral("\u03C0"), QStringLiteral("4\u221A")},
                               {QStringLiteral("\u22121"), QStringLiteral("2")}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      ClickCell(*window->sgA, j + 1, i + 1);
      TypeText(*window->sgA, cells[i][j]);
    }
  PressEnter(*window->sgA);
  // The determinant is π·2 − (4√)·(−1), and the expected 8.283185… is 2π + 2, with no trace of 42.
  EXPECT_TRUE(window->sgC->Cells(1, 1).startsWith("8.283185")) << window->sgC->Cells(1, 1).toStdString();

  // A character without a meaning is a cell that does not evaluate.
  for (const QString& text : {QStringLiteral("\u6570"), QStringLiteral("\U0001F600"), QStringLiteral("2\u00002")}) {
    ClickCell(*window->sgA, 1, 2);
    window->sgA->SetCells(1, 2, text);
    ClickCell(*window->sgA, 2, 2);
    {
      platform::ModalScript script;
      script.Press(platform::mrOk);  // the cell's error
      Click(window->Button1);
      EXPECT_EQ(script.StepsLeft(), 0);
    }
    EXPECT_EQ(window->sgA->Col(), 1);
    EXPECT_EQ(window->sgA->Row(), 2);
    // Each failure leaves lbR at the 2 entries from the first determinant.
    EXPECT_EQ(window->lbR->count(), 2);
  }

  // Pasted text as well.
  QGuiApplication::clipboard()->setText(QStringLiteral("\u03C0\t2\n3\t4"));
  ClickCell(*window->sgA, 1, 1);
  Click(window->sbPasteToA);
  Click(window->Button1);
  // The pasted π reads as π: the determinant is 4π − 2·3 = 6.56637….
  EXPECT_TRUE(window->sgC->Cells(1, 1).startsWith("6.56637")) << window->sgC->Cells(1, 1).toStdString();
}

TEST_F(MatrixWindowTest, SaveAfterASumWritesItsLines)
{
  Click(window->btAAddB);
  TypeSize(window->edARows, "2");
  TypeSize(window->edACols, "3");
  Put(window->MatrixA(), {{"1", "2", "3"}, {"4", "5", "6"}});
  Put(window->MatrixB(), {{"1", "1", "1"}, {"1", "1", "2^2"}});
  Click(window->Button1);
  ASSERT_TRUE(window->sbSave->isEnabled());
  const QString path = folder.filePath("SUM.TXT");
  {
    platform::ModalScript script;
    script.Choose(path);
    Click(window->sbSave);
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Each matrix is written one line per column, with values comma-separated, and B's cell keeps
  // the text "2^2" as typed while C holds its value 10.
  EXPECT_EQ(file.readAll(), QByteArray("A+B=C\r\nMatrix A\r\n1,4\r\n2,5\r\n3,6\r\nMatrix B\r\n1,1\r\n1,1\r\n1,2^2\r\n"
                                       "Matrix C\r\n2,5\r\n3,6\r\n4,10\r\n"));
  EXPECT_EQ(saveDialog.Title, "Save to Text File");
  EXPECT_EQ(saveDialog.Filter, "Text files (*.TXT)|*.TXT");

  // A file that cannot be created is said so and nothing else changes.
  const QString bad = folder.filePath("missing/SUM.TXT");
  {
    platform::ModalScript script;
    // The file name is chosen inside a folder that does not exist, so the file cannot be created
    // and the box names its path.
    script.Choose(bad).ExpectMessage("Can not create file " + bad, platform::mrOk);
    Click(window->sbSave);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
}

// A printout whose file can't be written (a full disk) is reported in a box; the window stays usable.
TEST_F(MatrixWindowTest, APrintoutOnAFullDiskIsReportedAndTheWindowGoesOn)
{
  const testsupport::FullDisk disk;
  // The test is skipped with the reason given when no full disk can be mounted.
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  AddTwoByTwoMatrices();
  const QString pdf = QString::fromStdString(disk.Path("grids.pdf"));
  UsePdfPrinter(pdf);
  // The disk is filled only after the printer points at it, so the print itself is what fails.
  disk.Fill();
  ClickExpecting(window->sbPrint, "Can't create file " + pdf);
  EXPECT_FALSE(platform::Printer().Printing());
  // A failed printout leaves no printing in progress and no partial file behind.
  EXPECT_FALSE(QFile::exists(pdf));
  const QString elsewhere = folder.filePath("grids.pdf");
  UsePdfPrinter(elsewhere);
  ClickExpecting(window->sbPrint, "The matrices were printed to the file " + QDir::toNativeSeparators(elsewhere));
  EXPECT_TRUE(PdfText(elsewhere).contains("A+B=C"));
}

TEST_F(MatrixWindowTest, PrintoutsHoldHeadingsAndValues)
{
  AddTwoByTwoMatrices();
  const QString pdf = folder.filePath("grids.pdf");
  UsePdfPrinter(pdf);
  // Each printout says where it went; a second one goes to a new file beside the first.
  const QString second = folder.filePath("grids (2).pdf");
  // The second printout to the same name goes to "grids (2).pdf" instead of overwriting the first
  // file.
  for (const QString& written : {pdf, second})
    ClickExpecting(window->sbPrint, "The matrices were printed to the file " + QDir::toNativeSeparators(written));
  const QString text = PdfText(pdf);
  for (const char* expected : {"A+B=C", "A[I,1]", "A[2,J]", "B[I,2]", "C[1,J]", "44"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
  EXPECT_EQ(PdfText(second), text);

  // Row 2 of the list is C22Add from the sum, the third entry stored after A and B.
  window->lbR->setCurrentRow(2);
  ASSERT_TRUE(window->sbRPrint->isEnabled());
  const QString stored = folder.filePath("stored.pdf");
  UsePdfPrinter(stored);
  ClickExpecting(window->sbRPrint, "The matrix was printed to the file " + QDir::toNativeSeparators(stored));
  const QString storedText = PdfText(stored);
  EXPECT_TRUE(storedText.contains("C22Add"));
  // 33 is 3 + 30, C's cell at column 1, row 2.
  EXPECT_TRUE(storedText.contains("33"));

  // The viewer numbers rows and columns from 1 and closes with Escape, Enter or OK.
  for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Return), 0}) {
    SCOPED_TRACE(key);
    platform::ModalScript script;
    script.Then([key](platform::ModalSubject& subject) {
      auto& view = dynamic_cast<TfrmViewR&>(subject);
      EXPECT_EQ(view.objectName(), "frmViewR");
      EXPECT_EQ(view.windowTitle(), "View matrix");
      EXPECT_EQ(view.sgA->Cells(2, 2), "44");
      EXPECT_EQ(view.sgA->Cells(0, 1), "R([1,J]");
      EXPECT_EQ(view.sgA->Cells(2, 0), "R([I,2]");
      if (key != 0)
        PressKey(*view.sgA, key);
      else
        Click(view.btOK);
      EXPECT_EQ(view.ModalResult(), platform::mrOk);
      return view.ModalResult();
    });
    Click(window->sbRView);
    EXPECT_EQ(script.StepsLeft(), 0);
  }

  // Without B in the operation, B is not printed.
  Click(window->btInverse);
  Put(window->MatrixA(), {{"4", "7"}, {"2", "6"}});
  Click(window->Button1);
  const QString inverse = folder.filePath("inverse.pdf");
  UsePdfPrinter(inverse);
  {
    platform::ModalScript script;
    script.ExpectMessage("The matrices were printed to the file " + QDir::toNativeSeparators(inverse), platform::mrOk);
    Click(window->sbPrint);
  }
  const QString inverseText = PdfText(inverse);
  EXPECT_TRUE(inverseText.contains("A[I,1]"));
  EXPECT_TRUE(inverseText.contains("C[I,1]"));
  // No "B[" heading appears, so the inverse printed no grid for B.
  EXPECT_FALSE(inverseText.contains("B[")) << inverseText.toStdString();
  Click(window->sbRtoA);
  // With row 2 still selected, R to A copies C22Add into A, bringing 44 back to column 2, row 2.
  EXPECT_EQ(window->sgA->Cells(2, 2), "44");
}

TEST_F(MatrixWindowTest, PopupPasteOfGridA)
{
  // The lines end in CR alone and must still split into rows.
  platform::SetClipboardText("5\t6\r7\t8\r");
  {
    platform::ModalScript script;
    script.ChooseItem(QStringLiteral("Paste"));
    ClickCell(*window->sgA, 1, 1, Qt::RightButton);
  }
  EXPECT_EQ(window->sgA->Cells(1, 1), "5");
  EXPECT_EQ(window->sgA->Cells(2, 1), "6");
  EXPECT_EQ(window->sgA->Cells(1, 2), "7");
  EXPECT_EQ(window->sgA->Cells(2, 2), "8");

  // Without text on the clipboard the item is there but disabled.
  QGuiApplication::clipboard()->clear();
  {
    platform::ModalScript script;
    script.Then([](platform::ModalSubject& subject) {
      auto& menu = dynamic_cast<platform::TPopupMenu&>(subject);
      // The item is looked up by its object name, Paste1, not by its caption.
      EXPECT_FALSE(menu.Items().Find(QStringLiteral("Paste1"))->Enabled());
      return platform::mrCancel;
    });
    ClickCell(*window->sgA, 1, 1, Qt::RightButton);
  }
  EXPECT_EQ(window->sgA->Cells(1, 1), "5");
}

TEST_F(MatrixWindowTest, HelpButtonOpensTheHelpPageAndHintsStayLonger)
{
  platform::ApplicationHints().HintHidePause = 2500;
  TfmMatrix another(saveDialog, folder.filePath("Vexal.INI"), fmMult, frmViewR);
  // Building the window raises the hint pause to 7000, whatever it was before.
  EXPECT_EQ(platform::ApplicationHints().HintHidePause, 7000);
  EXPECT_EQ(TfmMatrix::HelpContext, 38);
  const QString programFolder = platform::ProgramFolder();
  // The program folder is pointed at the empty temporary folder and URL opening is captured, so
  // the test neither finds an installed help page nor opens a browser.
  platform::SetProgramFolder(folder.path());
  QList<QUrl> opened;
  platform::SetUrlOpener([&opened](const QUrl& url) {
    opened << url;
    return true;
  });
  {
    platform::ModalScript script;
    script.ExpectMessage(QStringLiteral("No help is installed."), platform::mrOk);
    Click(window->SpeedButton1);
  }
  EXPECT_TRUE(opened.isEmpty());
  QFile page(folder.filePath(QStringLiteral("Vexal.html")));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.close();
  // An empty Vexal.html in the program folder is enough for it to be opened as a local file URL.
  Click(window->SpeedButton1);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(folder.filePath(QStringLiteral("Vexal.html"))));
  // The URL opener and the program folder are process-wide, so both are restored for the tests
  // that follow.
  platform::SetUrlOpener({});
  platform::SetProgramFolder(programFolder);
}

}  // namespace
}  // namespace tools
