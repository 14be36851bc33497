/*
 * Tests TStringGrid as an editable grid: keyboard and mouse moves, the in-place editor that
 * typing, F2 or Enter opens and Enter or Escape closes, handlers that may change keys or refuse
 * moves, range selection, geometry and scrolling, painting, and the editor's focus, key forwarding
 * and repainting. The EditGrid fixture builds a 4 by 4 grid with one heading row and column and
 * editing on, so the current cell starts at (1,1). Most tests send real key and mouse events
 * through the test helpers and check Col, Row, Cells and EditorMode after each step.
 */
#include "platform/CanvasRecording.h"
#include "platform/StringGrid.h"
#include "platform/StringGridEditor.h"
#include "tests/support/KeyInput.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

using testing_support::PressEnter;
using testing_support::PressKey;
using testing_support::TypeText;

// A grid as the matrix window uses it: one heading row and column, a 3 by 3 matrix, editing on.
struct EditGrid : ::testing::Test {
  TStringGrid grid;
  void SetUp() override
  {
    // A fixed size keeps cell rectangles and visible rows the same on every run.
    grid.resize(400, 200);
    // With one heading row and column, counts of 4 leave cells 1..3 in each direction for the
    // matrix.
    grid.SetColCount(4);
    grid.SetRowCount(4);
    grid.SetDefaultColWidth(40);
    // goEditing is added to the existing options rather than replacing them, so defaults such as
    // goRangeSelect, which a later test clears, stay on.
    grid.SetOptions(grid.Options() | GridOptions({goEditing}));
  }
  void Click(int col, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    const TRect r = grid.CellRect(col, row);
    // The point is 3 pixels inside the cell's top-left corner, so it falls in the cell and not on
    // a grid line.
    const QPointF p(r.Left + 3, r.Top + 3);
    // A press and a release are sent straight to the grid, which it sees as one click.
    QMouseEvent press(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(&grid, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, modifiers);
    QApplication::sendEvent(&grid, &release);
  }
};

TEST_F(EditGrid, TypingOpensTheEditorOnTheCurrentCellAndEnterClosesIt)
{
  std::vector<QString> edits;
  // OnSetEditText is called as the editor's text changes, with the column, the row and the new
  // text.
  grid.OnSetEditText = [&](int col, int row, const QString& text) {
    edits.push_back(QStringLiteral("%1,%2:%3").arg(col).arg(row).arg(text));
  };
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 1);
  // Typing on a cell with the editor closed opens the editor and writes through to Cells at once,
  // before any Enter.
  TypeText(grid, QStringLiteral("2*pi"));
  EXPECT_TRUE(grid.EditorMode());
  EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("2*pi"));
  EXPECT_EQ(edits.back(), QStringLiteral("1,1:2*pi"));
  PressEnter(grid);
  EXPECT_FALSE(grid.EditorMode());
  EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("2*pi"));

  // A new character replaces the cell's text; Enter opens the editor with the text kept.
  TypeText(grid, QStringLiteral("7"));
  // A character typed with the editor closed replaces the whole text.
  EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("7"));
  // The first Enter closes the editor that typing opened; the second opens it again on the kept
  // text.
  PressEnter(grid);
  PressEnter(grid);
  EXPECT_TRUE(grid.EditorMode());
  EXPECT_EQ(grid.EditorText(), QStringLiteral("7"));
  PressKey(grid, Qt::Key_End);  // stays in the editor
  TypeText(grid, QStringLiteral("5"));
  // With the caret at the end, 5 is appended, so 7 becomes 75.
  EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("75"));
}

TEST_F(EditGrid, ArrowKeysMoveBetweenCellsWithinTheMatrixAndCloseTheEditor)
{
  // Typing 1 opens the editor on (1,1), so the editor handles the next Right and Col stays 1.
  TypeText(grid, QStringLiteral("1"));
  PressKey(grid, Qt::Key_Right);  // inside the editor: the caret's move
  EXPECT_EQ(grid.Col(), 1);
  // Down is not kept by the editor: it closes the editor, keeping the 1, and moves to row 2.
  PressKey(grid, Qt::Key_Down);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_FALSE(grid.EditorMode());
  TypeText(grid, QStringLiteral("2"));
  PressEnter(grid);
  // With the editor closed by Enter, Right moves the current cell from (1,2) to (2,2).
  PressKey(grid, Qt::Key_Right);
  TypeText(grid, QStringLiteral("3"));
  PressEnter(grid);
  EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("1"));
  EXPECT_EQ(grid.Cells(1, 2), QStringLiteral("2"));
  EXPECT_EQ(grid.Cells(2, 2), QStringLiteral("3"));

  // The heading row and column are never current; moves stop at the edges.
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    int col;
    int row;
  } moves[] = {
      {Qt::Key_Up, Qt::NoModifier, 2, 1},      {Qt::Key_Up, Qt::NoModifier, 2, 1},
      {Qt::Key_Left, Qt::NoModifier, 1, 1},    {Qt::Key_Left, Qt::NoModifier, 1, 1},
      {Qt::Key_End, Qt::ControlModifier, 3, 3}, {Qt::Key_Down, Qt::NoModifier, 3, 3},
      {Qt::Key_Home, Qt::NoModifier, 1, 3},    {Qt::Key_Home, Qt::ControlModifier, 1, 1},
      {Qt::Key_PageDown, Qt::NoModifier, 1, 3},
  };
  // Each move starts where the last one ended, (2,2) at first: Up to row 1 and then stopped by the
  // heading row, Left to column 1 and then stopped, Ctrl+End to the last cell (3,3), Down stopped
  // on the last row, Home to column 1, Ctrl+Home to the first matrix cell, and PageDown to the
  // last row.
  for (const auto& m : moves) {
    PressKey(grid, m.key, m.modifiers);
    // Printing the key code tells the failing step apart.
    EXPECT_EQ(grid.Col(), m.col) << m.key;
    EXPECT_EQ(grid.Row(), m.row) << m.key;
  }
}

TEST_F(EditGrid, EscapeGivesTheCellItsTextBack)
{
  // SetCells puts the text in without opening the editor.
  grid.SetCells(1, 1, QStringLiteral("sin(1)"));
  // F2 opens the editor on the cell's existing text.
  PressKey(grid, Qt::Key_F2);
  ASSERT_TRUE(grid.EditorMode());
  EXPECT_EQ(grid.EditorText(), QStringLiteral("sin(1)"));
  TypeText(grid, QStringLiteral("9"));  // the whole text was selected
  // The editor's changes reach Cells at once, which is why Escape has to restore the text held
  // before editing.
  EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("9"));
  // Escape is sent with its control character as its text, as a keyboard sends it.
  PressKey(grid, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
  EXPECT_FALSE(grid.EditorMode());
  EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("sin(1)"));
}

TEST_F(EditGrid, ALongTextIsEditedAndPastedWhole)
{
  // 100000 characters; the checks compare whole strings, not just lengths.
  const QString held(100000, QLatin1Char('1'));
  grid.SetCells(1, 1, held);
  PressKey(grid, Qt::Key_F2);
  ASSERT_TRUE(grid.EditorMode());
  EXPECT_EQ(grid.EditorText().size(), held.size());
  // End puts the caret after the held text, so the paste appends to it rather than replacing a
  // selection.
  PressKey(grid, Qt::Key_End);
  const QString pasted(100000, QLatin1Char('2'));
  QApplication::clipboard()->setText(pasted);
  PressKey(grid, Qt::Key_V, Qt::ControlModifier);
  // The comparison sits inside EXPECT_TRUE so that a failure prints the length instead of 200000
  // characters.
  EXPECT_TRUE(grid.Cells(1, 1) == held + pasted) << grid.Cells(1, 1).size() << " characters";
  PressEnter(grid);
  // The text must still be whole after Enter closes the editor.
  EXPECT_TRUE(grid.Cells(1, 1) == held + pasted) << grid.Cells(1, 1).size() << " characters";
}

TEST_F(EditGrid, KeyDownHandlerSeesEditorKeysFirstAndMayGrowTheGrid)
{
  // As the matrix window: Enter in an open editor runs the calculation; Down on the last row adds one.
  int calculations = 0;
  // OnKeyDown gets the key by reference before the grid acts on it, so it can count, grow the
  // grid, or set the key to 0 to swallow it.
  grid.OnKeyDown = [&](int& key, TShiftState) {
    // Only an Enter with the editor open counts; an Enter that opens the editor must not.
    if (key == VK_RETURN && grid.EditorMode())
      ++calculations;
    // On the last row with the editor closed, Down first adds a row, so that the grid's own move
    // then lands on it.
    if (key == VK_DOWN && !grid.EditorMode() && grid.Row() == grid.RowCount() - 1)
      grid.SetRowCount(grid.RowCount() + 1);
    if (key == VK_DELETE && !grid.EditorMode())
      key = 0;
  };
  TypeText(grid, QStringLiteral("4"));
  // Typing opened the editor, so this Enter counts one calculation and closes it.
  PressEnter(grid);
  EXPECT_EQ(calculations, 1);
  PressEnter(grid);  // opens the editor: no calculation
  EXPECT_EQ(calculations, 1);
  PressEnter(grid);
  // Ctrl+End goes to the last cell, which is on row 3 of rows 0..3.
  PressKey(grid, Qt::Key_End, Qt::ControlModifier);
  ASSERT_EQ(grid.Row(), 3);
  PressKey(grid, Qt::Key_Down);
  // A row count of 5 and a current row of 4 show that the handler added the row before the grid
  // moved.
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.Row(), 4);
  // The handler turns Delete into 0, so the grid ignores it and the typed 4 stays.
  PressKey(grid, Qt::Key_Delete);
  EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("4"));
}

TEST_F(EditGrid, SelectCellHandlerCanRefuseAMove)
{
  // canSelect is false for column 2, so any move onto that column is refused and the current cell
  // stays where it is.
  grid.OnSelectCell = [](int col, int, bool& canSelect) { canSelect = col != 2; };
  PressKey(grid, Qt::Key_Right);
  EXPECT_EQ(grid.Col(), 1);
  // SetCol(3) skips column 2 and is allowed.
  grid.SetCol(3);
  EXPECT_EQ(grid.Col(), 3);
  // A click on (2,2) is refused as a whole: neither the column nor the row changes.
  Click(2, 2);
  EXPECT_EQ(grid.Col(), 3);
  EXPECT_EQ(grid.Row(), 1);
}

TEST_F(EditGrid, ShiftKeysAndShiftClicksSelectARangeWhoseCurrentCellStays)
{
  // Shift extends the selection from the current cell (1,1), which stays as the anchor, so Col and
  // Row do not change.
  PressKey(grid, Qt::Key_Right, Qt::ShiftModifier);
  PressKey(grid, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 2, 2}));
  EXPECT_EQ(grid.Col(), 1);
  // A Shift-click extends the same range to the clicked cell.
  Click(3, 3, Qt::ShiftModifier);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 3, 3}));
  // A move without Shift collapses the selection onto the new current cell (1,2).
  PressKey(grid, Qt::Key_Down);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 1, 2}));

  // Without goRangeSelect, Shift does not select: Right just moves to (2,2).
  grid.SetOptions(grid.Options() & ~GridOptions({goRangeSelect}));
  PressKey(grid, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(grid.Selection(), (TGridRect{2, 2, 2, 2}));

  // goRowSelect widens the selection at once to the whole matrix row 2, columns 1..3.
  grid.SetOptions(grid.Options() | GridOptions({goRowSelect}));
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 3, 2}));
  TypeText(grid, QStringLiteral("1"));  // no editing in row selection
  EXPECT_FALSE(grid.EditorMode());
}

TEST_F(EditGrid, ClicksMoveTheCurrentCellAndASecondClickEdits)
{
  int clicks = 0;
  // OnClick counts every click, including one on a heading that moves nothing.
  grid.OnClick = [&] { ++clicks; };
  Click(2, 3);
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_FALSE(grid.EditorMode());
  // A second click on the cell that is already current opens the editor.
  Click(2, 3);
  EXPECT_TRUE(grid.EditorMode());
  Click(0, 0);  // a heading: no move
  EXPECT_EQ(grid.Col(), 2);
  // Three clicks in all, each one reported although the last changed nothing.
  EXPECT_EQ(clicks, 3);
}

TEST_F(EditGrid, TabMovesAlongTheRowsOnlyWithGoTabs)
{
  // The test starts from the last column of row 1.
  grid.SetCol(3);
  // Without goTabs, Tab does not move the grid to the next row; the row stays 1.
  PressKey(grid, Qt::Key_Tab);
  EXPECT_EQ(grid.Row(), 1);
  grid.SetOptions(grid.Options() | GridOptions({goTabs}));
  // With goTabs, Tab from the last column wraps to the first matrix column of the next row.
  PressKey(grid, Qt::Key_Tab);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 2);
  // Shift+Tab wraps back from column 1 of row 2 to column 3 of row 1.
  PressKey(grid, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(grid.Col(), 3);
  EXPECT_EQ(grid.Row(), 1);
}

TEST_F(EditGrid, AlwaysShownEditorFollowsTheCurrentCellAndPassesEdgesOn)
{
  grid.SetCells(1, 1, QStringLiteral("ab"));
  grid.SetCells(2, 1, QStringLiteral("cd"));
  // goAlwaysShowEditor opens the editor on the current cell at once, without any key.
  grid.SetOptions(grid.Options() | GridOptions({goAlwaysShowEditor}));
  ASSERT_TRUE(grid.EditorMode());
  EXPECT_EQ(grid.EditorText(), QStringLiteral("ab"));
  PressKey(grid, Qt::Key_End);     // the caret to the text's end
  PressKey(grid, Qt::Key_Right);   // and on to the next cell
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_TRUE(grid.EditorMode());
  EXPECT_EQ(grid.EditorText(), QStringLiteral("cd"));
  PressEnter(grid);  // selects the text, stays open
  EXPECT_TRUE(grid.EditorMode());
}

TEST_F(EditGrid, TheEditorLiesOverTheCurrentCellAndMovesWhenTheViewScrolls)
{
  // Headings fill the heading row and column so that the saved image shows them.
  for (int i = 1; i < 4; ++i) {
    grid.SetCells(0, i, QStringLiteral("A[%1,J]").arg(i));
    grid.SetCells(i, 0, QStringLiteral("A[I,%1]").arg(i));
  }
  // A wider heading column shifts the matrix cells to the right, so the editor's position is not
  // checked at a trivial offset.
  grid.SetColWidths(0, 60);
  grid.SetCells(1, 1, QStringLiteral("1"));
  grid.SetCells(2, 1, QStringLiteral("2"));
  PressKey(grid, Qt::Key_Down);
  // Typing on (1,2) opens the editor over that cell.
  TypeText(grid, QStringLiteral("3.5"));
  // The editor is looked up as the grid's QLineEdit child.
  const auto* editor = grid.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  const TRect r = grid.CellRect(1, 2);
  // The editor's geometry is exactly the cell rectangle, width and height included.
  EXPECT_EQ(editor->geometry(), QRect(r.Left, r.Top, r.Width(), r.Height()));
  grid.grab().save(QStringLiteral(VEXAL_TEST_OUTPUT_DIR "string-grid-editing.png"));

  grid.resize(400, 60);  // the editor hides while its cell is scrolled out of view
  // With 40 rows the view can scroll; top row 10 pushes row 2 out of view while the editor stays
  // open.
  grid.SetRowCount(40);
  grid.SetTopRow(10);
  EXPECT_TRUE(editor->isHidden());
  EXPECT_TRUE(grid.EditorMode());
  // Scrolling back shows the editor again, and the typed text is intact.
  grid.SetTopRow(1);
  EXPECT_FALSE(editor->isHidden());
  EXPECT_EQ(grid.Cells(1, 2), QStringLiteral("3.5"));
}

TEST(StringGrid, AnEditorShownByTheProgramLeavesTheFocusWhereItIs)
{
  QWidget window;
  auto* other = new QLineEdit(&window);
  auto* grid = new TStringGrid(&window);
  window.show();
  window.activateWindow();
  QApplication::processEvents();
  // The focus is put on the other widget before the editor opens.
  other->setFocus();
  // Opening the editor from code must not take the focus away from the other widget.
  grid->SetOptions(grid->Options() | GridOptions({goEditing, goAlwaysShowEditor}));
  ASSERT_TRUE(grid->EditorMode());
  EXPECT_EQ(window.focusWidget(), other);
  grid->setFocus();  // the focus that comes to the grid goes on to its open editor
  grid->SetCol(2);
  EXPECT_EQ(window.focusWidget(), grid->findChild<QLineEdit*>());
}

// Keys the open editor leaves to others go on to the window once; they never come back to the editor.
TEST(StringGrid, KeysTheEditorLeavesGoOnToTheWindowOnce)
{
  // The window counts every key press that reaches it and accepts it, so the key goes no further.
  struct Window : QWidget {
    int keys = 0;
    void keyPressEvent(QKeyEvent* event) override
    {
      ++keys;
      event->accept();
    }
  } window;
  auto* grid = new TStringGrid(&window);
  grid->resize(300, 150);
  grid->SetOptions(grid->Options() | GridOptions({goEditing}));
  window.show();
  TypeText(*grid, QStringLiteral("2"));
  ASSERT_TRUE(grid->EditorMode());
  auto* editor = grid->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  int expected = 0;
  // Each key is sent first straight to the editor and then to the grid; on both paths it must
  // reach the window exactly once, so the count rises by one for each key.
  for (QWidget* target : {static_cast<QWidget*>(editor), static_cast<QWidget*>(grid)})
    for (const int key : {int(Qt::Key_Shift), int(Qt::Key_Control), int(Qt::Key_F5)}) {
      SCOPED_TRACE(key);
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(target, &press);
      EXPECT_EQ(window.keys, ++expected);
    }
  // The keys neither close the editor nor change the cell.
  EXPECT_TRUE(grid->EditorMode());
  EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("2"));
}

TEST(StringGrid, CountsKeepFixedCellsBelowThemAndDropCellsOutside)
{
  TStringGrid grid;
  // A new grid has 5 columns and one heading row.
  EXPECT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(grid.FixedRows(), 1);
  grid.SetCells(4, 4, QStringLiteral("x"));
  grid.SetCells(1, 1, QStringLiteral("y"));
  // Selecting (4,4) makes it the current cell, so shrinking the grid has to move the current cell
  // back inside.
  grid.SetSelection({4, 4, 4, 4});
  // Shrinking to 3 by 3 moves the current cell to (2,2), the last cell left, and drops the cells
  // beyond.
  grid.SetColCount(3);
  grid.SetRowCount(3);
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 2);
  // Growing back shows that (4,4) lost its text, while (1,1), which stayed inside, kept its own.
  grid.SetColCount(5);
  grid.SetRowCount(5);
  EXPECT_EQ(grid.Cells(4, 4), QString());
  EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("y"));
  // Reading outside the grid gives an empty string.
  EXPECT_EQ(grid.Cells(9, 9), QString());
  grid.SetCells(9, 9, QStringLiteral("lost"));  // outside: nothing is written
  EXPECT_EQ(grid.Cells(9, 9), QString());

  // Fixed columns must be fewer than the column count, fixed rows can't be negative, and widths
  // exist only for columns 0..4.
  EXPECT_THROW(grid.SetFixedCols(5), EInvalidGridOperation);
  EXPECT_THROW(grid.SetFixedRows(-1), EInvalidGridOperation);
  EXPECT_THROW(grid.SetColWidths(5, 10), EInvalidGridOperation);
  grid.SetColCount(1);  // the fixed column gives way
  EXPECT_EQ(grid.FixedCols(), 0);
  EXPECT_EQ(grid.Col(), 0);
  // A row count of 0 is raised to 1, and the fixed row gives way as the fixed column did.
  grid.SetRowCount(0);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.FixedRows(), 0);
}

TEST(StringGrid, GeometryFollowsWidthsLinesAndScrolling)
{
  TStringGrid grid;
  // 200 by 100 pixels is too small for 10 columns or 30 rows, so both bars are needed.
  grid.resize(200, 100);
  grid.SetColCount(10);
  grid.SetRowCount(30);
  grid.SetDefaultRowHeight(20);
  grid.SetColWidths(0, 30);
  // Column 0 is 30 wide and rows are 20 high, with a 1-pixel grid line after each cell, so cell
  // (1,1) starts at 31,21 and, at the default width of 64, ends at 95.
  EXPECT_EQ(grid.CellRect(0, 0), (TRect{0, 0, 30, 20}));
  EXPECT_EQ(grid.CellRect(1, 1), (TRect{31, 21, 95, 41}));
  EXPECT_EQ(grid.MouseCoord(31, 21), (TGridCoord{1, 1}));
  EXPECT_EQ(grid.MouseCoord(30, 21), (TGridCoord{0, 1}));  // the line belongs to the cell before it
  // A point outside every cell gives -1,-1.
  EXPECT_EQ(grid.MouseCoord(1000, 5), (TGridCoord{-1, -1}));
  EXPECT_TRUE(grid.ScrollBarShown(SB_VERT));
  EXPECT_TRUE(grid.ScrollBarShown(SB_HORZ));

  // Moving down past the view scrolls it so that the current row shows whole.
  const int visible = grid.VisibleRowCount();
  ASSERT_GT(visible, 0);
  // Row 1 + visible is one past the last visible row, so the view scrolls down by one and the top
  // row becomes 2.
  grid.SetRow(1 + visible);
  EXPECT_EQ(grid.TopRow(), 2);
  EXPECT_TRUE(grid.CellRect(1, grid.Row()).Bottom <= grid.ClientHeight());
  // Row 1 is now scrolled out of view, so its rectangle is empty.
  EXPECT_TRUE(grid.CellRect(1, 1).IsEmpty());
  EXPECT_EQ(grid.GetScrollPos(SB_VERT), 2);

  // The top row never goes beyond the one that shows the last row at the bottom.
  grid.SetTopRow(1000);
  // Rows run 0..29, so the highest top row that still shows row 29 at the bottom is 29 - visible +
  // 1 = 30 - visible.
  EXPECT_EQ(grid.TopRow(), 30 - visible);
  grid.SetTopRow(-5);
  // A top row below the first matrix row is raised to 1.
  EXPECT_EQ(grid.TopRow(), 1);

  // Everything fits: no bars.
  grid.SetColCount(2);
  grid.SetRowCount(3);
  EXPECT_FALSE(grid.ScrollBarShown(SB_VERT));
  EXPECT_FALSE(grid.ScrollBarShown(SB_HORZ));
}

TEST(StringGrid, PaintsFixedCellsTextSelectionAndTellsOnDrawCellTheState)
{
  TStringGrid grid;
  grid.resize(200, 100);
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetCells(1, 0, QStringLiteral("A[I,1]"));
  grid.SetCells(1, 1, QStringLiteral("12"));
  grid.SetSelection({1, 1, 2, 2});
  std::vector<std::pair<TGridCoord, TGridDrawState>> drawn;
  // OnDrawCell is called for each cell with its state; here the calls are collected in paint
  // order.
  grid.OnDrawCell = [&](TCanvas&, int col, int row, const TRect&, TGridDrawState state) {
    drawn.push_back({{col, row}, state});
  };
  const QImage image = grid.PaintToImage();
  // 3 by 3 cells give 9 calls; index 4 is (1,1), the current cell, and index 8 is (2,2).
  ASSERT_EQ(drawn.size(), 9u);
  EXPECT_EQ(drawn[0].second, gdFixed);
  EXPECT_EQ(drawn[4].first, (TGridCoord{1, 1}));
  // The current cell is reported as selected, but it is painted without the highlight, as the
  // pixel check below shows.
  EXPECT_EQ(drawn[4].second, gdSelected);
  EXPECT_EQ(drawn[8].second, gdSelected);

  const auto colourAt = [&](int x, int y) { return image.pixelColor(x, y); };
  const TRect fixed = grid.CellRect(0, 1);
  // Fixed cells are filled with clBtnFace and selected ones with clHighlight.
  EXPECT_EQ(colourAt(fixed.Left + 20, fixed.Top + 10), ColorToQColor(clBtnFace));
  const TRect selected = grid.CellRect(2, 2);
  EXPECT_EQ(colourAt(selected.Left + 20, selected.Top + 10), ColorToQColor(clHighlight));
  const TRect current = grid.CellRect(1, 1);  // the current cell is not highlighted
  EXPECT_EQ(colourAt(current.Right - 3, current.Bottom - 3), ColorToQColor(clWindow));
  // A black pixel anywhere in the first 14 pixel columns of the current cell shows that its text
  // was drawn.
  bool textInk = false;
  for (int x = current.Left + 2; x < current.Left + 16; ++x)
    for (int y = current.Top + 2; y < current.Bottom - 2; ++y)
      textInk = textInk || colourAt(x, y) == QColor(Qt::black);
  EXPECT_TRUE(textInk);
  EXPECT_EQ(colourAt(current.Right, current.Top + 5), ColorToQColor(clSilver));  // the grid line

  // The image is saved for inspection only.
  image.save(QStringLiteral(VEXAL_TEST_OUTPUT_DIR "string-grid.png"));
}

TEST(StringGrid, DraggingAColumnEdgeSizesItWithGoColSizing)
{
  TStringGrid grid;
  grid.resize(300, 100);
  grid.SetOptions(grid.Options() | GridOptions({goColSizing}));
  // The right edge of column 1's rectangle is the grid line where a drag sizes the column.
  const int edge = grid.CellRect(1, 0).Right;
  const auto send = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
    const QPointF p(x, 5);
    QMouseEvent event(type, p, p, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&grid, &event);
  };
  // Pressing on the line and dragging 25 pixels to the right widens column 1 from the default 64
  // to 89.
  send(QEvent::MouseButtonPress, edge, Qt::LeftButton);
  send(QEvent::MouseMove, edge + 25, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, edge + 25, Qt::NoButton);
  EXPECT_EQ(grid.ColWidths(1), 89);
  // A sizing drag does not move the current cell.
  EXPECT_EQ(grid.Col(), 1);
}

// The editor over a long pasted text does no work while idle: its caret does not blink there, so nothing
// repaints it (a line edit lays its whole text out again to paint). Over a short text the caret blinks.
TEST(StringGrid, AnIdleEditorOverALongTextIsNotRepainted)
{
  // The flash time is cut to 40 ms so that a 300 ms idle spell spans several blinks; the old value
  // is restored at the end.
  const int flashTime = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(40);
  QWidget window;
  auto* grid = new TStringGrid(&window);
  grid->resize(300, 150);
  grid->SetOptions(grid->Options() | GridOptions({goEditing, goAlwaysShowEditor}));
  window.show();
  window.activateWindow();
  QApplication::processEvents();
  grid->setFocus();
  auto* editor = grid->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // Counts the paint events that reach the editor without stopping them.
  struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
      paints += event->type() == QEvent::Paint ? 1 : 0;
      return false;
    }
  } count;
  editor->installEventFilter(&count);
  // A short text, then one just past TInplaceEdit::kLongText, is pasted in turn over the editor's
  // whole text.
  for (const int length : {20, TInplaceEdit::kLongText + 1}) {
    SCOPED_TRACE(length);
    QApplication::clipboard()->setText(QString(length, QLatin1Char('7')));
    // Ctrl+A selects everything, so the paste replaces the previous text instead of adding to it.
    PressKey(*editor, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    PressKey(*editor, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    ASSERT_EQ(editor->text().size(), length);
    // Paints still pending from the paste are flushed before the count is reset.
    QApplication::processEvents();
    count.paints = 0;
    // 300 ms of idle event loop: the blinking caret must repaint the short text and must not
    // repaint the long one at all.
    QEventLoop idle;
    QTimer::singleShot(300, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_EQ(count.paints > 0, length < TInplaceEdit::kLongText);
  }
  QApplication::setCursorFlashTime(flashTime);
}

}  // namespace
}  // namespace platform
