// The grid edited from the keyboard: real key events typed into a shown grid and its in-cell editor,
// with the events of the edit lifecycle in their order.
#include "grid/window/Grid.h"

#include "platform/ClipboardText.h"
#include "tests/grid/ShownGrid.h"
#include "tests/support/KeyInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace grid_keyboard_test {

using grid::TtsBaseGrid;
using grid::TtsGrid;

// The cases in KeysMoveTheCurrentCellAroundTheGrid read the digits back from fixed places in this
// string, which holds only while both numbers have one digit.
std::string Str(int col, int row) { return std::to_string(col) + "," + std::to_string(row); }

// A shown form with a storing 3 x 3 grid holding "col,row" and an edit after it; the grid has the focus.
class KeyedGrid : public ::testing::Test {
 protected:
  // Storing is turned on before the cells are filled, and the handlers are set only after the form
  // is shown and focused, so the set-up moves never reach the log.
  KeyedGrid()
  {
    grid = grid::PlaceGridAboveEdit(form, after);
    grid->SetStoreData(true);
    grid->SetCols(3);
    grid->SetRows(3);
    for (int c = 1; c <= 3; ++c)
      for (int r = 1; r <= 3; ++r)
        grid->SetCell(c, r, Str(c, r));
    grid::ShowFocused(form, *grid, 400, 200);
    Record();
  }

  // Keys go where a user's would: to the widget with the focus.
  QWidget& Target() const { return grid::KeyTarget(*grid); }
  // text is the character a key produces; Escape and Tab below pass theirs.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
  {
    testing_support::PressKey(Target(), key, modifiers, text);
  }
  void Type(const QString& text) { testing_support::TypeText(Target(), text); }
  void Enter() { testing_support::PressEnter(Target()); }
  void Escape() { Press(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")); }
  void Tab() { Press(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); }
  // Tab pressed on a data cell made current first.
  void TabFrom(int dataCol, int dataRow)
  {
    grid->SetCurrentDataRow(dataRow);
    grid->SetCurrentDataCol(dataCol);
    Tab();
  }

  // Reports data coordinates, not display ones.
  std::string Current() const { return Str(grid->CurrentDataCol(), grid->CurrentDataRow()); }
  std::string Text(int col, int row) const { return grid->Cell(col, row).AsString(); }

  void Record()
  {
    // The handlers leave every cancel flag alone, so each edit and move they see goes through.
    grid->OnEndCellEdit = [this](TtsBaseGrid&, int c, int r, bool&) { log.push_back("end cell " + Str(c, r)); };
    grid->OnEndRowEdit = [this](TtsBaseGrid&, int r, bool&) { log.push_back("end row " + std::to_string(r)); };
    grid->OnUndoCellEdit = [this](TtsBaseGrid&, int c, int r, bool, bool&) { log.push_back("undo cell " + Str(c, r)); };
    grid->OnUndoRowEdit = [this](TtsBaseGrid&, int r, bool, bool&) { log.push_back("undo row " + std::to_string(r)); };
    // "col o,n" and "row o,n" hold the old index then the new one, while "cell c,r" holds only the
    // new cell's column and row.
    grid->OnColChanged = [this](TtsBaseGrid&, int o, int n) { log.push_back("col " + Str(o, n)); };
    grid->OnRowChanged = [this](TtsBaseGrid&, int o, int n) { log.push_back("row " + Str(o, n)); };
    grid->OnCellChanged = [this](TtsBaseGrid&, int, int nc, int, int nr) { log.push_back("cell " + Str(nc, nr)); };
  }

  QWidget form;
  TtsGrid* grid = nullptr;
  QLineEdit* after = nullptr;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(KeyedGrid, TypingALetterStartsAnEditHoldingIt)
{
  // The editor already shows on the current cell (1, 1) before any key.
  ASSERT_TRUE(grid->TextEditor().Visible());
  Type("a");
  EXPECT_TRUE(grid->CellEditing());
  EXPECT_TRUE(grid->RowEditing());
  EXPECT_EQ(grid->TextEditor().Value().AsString(), "a");
  // The cell reads "a" while the edit is still open.
  EXPECT_EQ(Text(1, 1), "a");
}

TEST_F(KeyedGrid, TypingOnTheGridItselfStartsTheEditToo)
{
  grid->setFocus();
  testing_support::TypeText(*grid, "q");
  EXPECT_TRUE(grid->CellEditing());
  EXPECT_EQ(Text(1, 1), "q");
}

TEST_F(KeyedGrid, EnterEndsTheCellEditThenReportsTheColumnAndCell)
{
  Type("a");
  Enter();
  // Enter ends the cell edit and moves right in the row, "col 1,2" being column 1 to 2; the row
  // edit stays open.
  EXPECT_EQ(log, (Log{"end cell 1,1", "col 1,2", "cell 2,1"}));
  EXPECT_EQ(Current(), "2,1");
  EXPECT_FALSE(grid->CellEditing());
  EXPECT_TRUE(grid->RowEditing());
  EXPECT_EQ(Text(1, 1), "a");
}

TEST_F(KeyedGrid, LeavingTheRowEndsTheCellThenTheRowBeforeTheMoveIsReported)
{
  // Starting in the last column, so the Tab below leaves row 1.
  grid->SetCurrentDataCol(3);
  log.clear();
  Type("z");
  Tab();
  // The cell edit ends, then the row edit, and only then are the column, row and cell moves
  // reported; the edited row keeps its changed mark.
  EXPECT_EQ(log, (Log{"end cell 3,1", "end row 1", "col 3,1", "row 1,2", "cell 1,2"}));
  EXPECT_FALSE(grid->RowEditing());
  EXPECT_TRUE(grid->RowChangedMark(1));
  log.clear();
  // With nothing edited, Down reports only the row and the cell.
  Press(Qt::Key_Down);  // nothing edited: only the move
  EXPECT_EQ(log, (Log{"row 2,3", "cell 1,3"}));
}

TEST_F(KeyedGrid, TabWrapsToTheNextRowOnlyWithTabRowWrap)
{
  // From (3, 1), Tab goes on to (1, 2) with wrapping and stays put without it.
  for (const bool wrap : {true, false}) {
    grid->TabRowWrap = wrap;
    TabFrom(3, 1);
    EXPECT_EQ(Current(), wrap ? "1,2" : "3,1") << wrap;
  }
  grid->SetCurrentDataCol(2);
  // Shift+Tab from column 2 goes back to column 1.
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Current(), "1,1");
}

TEST_F(KeyedGrid, SkipReadOnlyPassesOverAReadOnlyColumn)
{
  // With column 1 read-only, Tab from (3, 1) lands on (2, 2) when skipping and on (1, 2) when not.
  grid->Model().Col(1).SetReadOnly(true);
  for (const bool skip : {true, false}) {
    grid->SkipReadOnly = skip;
    TabFrom(3, 1);
    EXPECT_EQ(Current(), skip ? "2,2" : "1,2") << skip;
  }
}

TEST_F(KeyedGrid, CtrlTabLeavesTheGrid)
{
  Type("a");
  // Ctrl+Tab hands the focus to the edit after the grid, and the current cell stays.
  Press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_TRUE(after->hasFocus());
  EXPECT_EQ(Current(), "1,1");
}

TEST_F(KeyedGrid, EscapeUndoesTheCellThenTheRow)
{
  Type("x");
  Tab();
  Type("y");
  log.clear();
  // The first Escape undoes only cell (2, 1): the "x" in (1, 1) and the row edit stay.
  Escape();
  EXPECT_EQ(log, (Log{"undo cell 2,1"}));
  EXPECT_EQ(Text(2, 1), "2,1");
  EXPECT_EQ(Text(1, 1), "x");
  EXPECT_EQ(grid->TextEditor().Value().AsString(), "2,1");
  EXPECT_TRUE(grid->RowEditing());
  // The second Escape undoes the row, putting back (1, 1)'s "1,1".
  Escape();
  EXPECT_EQ(log, (Log{"undo cell 2,1", "undo row 1"}));
  EXPECT_EQ(Text(1, 1), "1,1");
  EXPECT_FALSE(grid->RowEditing());
  EXPECT_FALSE(grid->RowModified());
}

TEST_F(KeyedGrid, EscapeOnTheFirstEditedCellUndoesCellAndRowAtOnce)
{
  Type("x");
  // With the only edited cell undone, the row is undone by the same press.
  Escape();
  EXPECT_EQ(log, (Log{"undo cell 1,1", "undo row 1"}));
  EXPECT_EQ(Text(1, 1), "1,1");
  EXPECT_EQ(grid->TextEditor().Value().AsString(), "1,1");
}

// A refusal, by Cancel or by an exception, keeps the current cell and the edit where they were.
TEST_F(KeyedGrid, ARefusingEndCellEditBlocksEveryMove)
{
  // Each refusal mode is tried against key moves and against moves by program alike.
  Type("a");
  for (const bool raise : {false, true}) {
    // A throwing handler refuses just as a cancelling one does.
    grid->OnEndCellEdit = [raise](TtsBaseGrid&, int, int, bool& cancel) {
      if (raise)
        throw std::runtime_error("no");
      cancel = true;
    };
    Tab();
    Enter();
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    Press(Qt::Key_End, Qt::ControlModifier);
    grid->MoveCurrentCell(2, 2);
    grid->SetCurrentDataRow(3);
    EXPECT_EQ(Current(), "1,1") << raise;
    EXPECT_TRUE(grid->CellEditing()) << raise;
    EXPECT_EQ(Text(1, 1), "a");
  }
  // Without the handler the edit ends and Down moves.
  grid->OnEndCellEdit = nullptr;
  Press(Qt::Key_Down);
  EXPECT_EQ(Current(), "1,2");
}

TEST_F(KeyedGrid, MaxLengthRefusesTheSixthCharacterTypedOrPasted)
{
  // The editor is refreshed and emptied, so the seven typed characters go into an empty editor and
  // only five fit.
  grid->Model().Col(1).SetMaxLength(5);
  grid->RefreshEditor(true);
  grid->TextEditor().SetValue(std::string());
  Type("abcdefg");
  EXPECT_EQ(grid->TextEditor().Value().AsString(), "abcde");
  EXPECT_EQ(Text(1, 1), "abcde");
  // A paste by program is held to the same length.
  grid->SetCurrentDataRow(2);
  // All three characters of "1,2" are selected: pasting six over them would make six characters,
  // so the paste is refused whole and the cell is unchanged, while four fit.
  grid->CurrentCell().SetSelStart(0);
  grid->CurrentCell().SetSelLength(3);
  platform::SetClipboardText("123456");
  grid->CurrentCell().PasteFromClipboard(false);
  EXPECT_EQ(Text(1, 2), "1,2");
  platform::SetClipboardText("1234");
  grid->CurrentCell().PasteFromClipboard(false);
  EXPECT_EQ(Text(1, 2), "1234");
}

TEST_F(KeyedGrid, ACheckBoxCellCyclesThroughThreeStatesWithAllowGrayed)
{
  grid->Model().Col(2).SetControlType(grid::ctCheck);
  grid->Model().Col(2).SetAllowGrayed(true);
  // The cell starts at 0; with grayed allowed, each Space moves it on 0, 1, 2 and back to 0.
  grid->SetCell(2, 1, 0);
  grid->SetCurrentDataCol(2);
  ASSERT_TRUE(grid->CheckEditor().Visible());
  std::vector<int> states;
  for (int i = 0; i < 3; ++i) {
    Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    states.push_back(grid->Cell(2, 1).AsInteger());
  }
  EXPECT_EQ(states, (std::vector<int>{1, 2, 0}));
  EXPECT_TRUE(grid->CellEditing());
}

TEST_F(KeyedGrid, ACheckBoxValueOutsideItsStatesShowsGrayed)
{
  grid::TtsGridCheckBox& box = grid->CheckEditor().Box();
  // Any value outside the three states shows as grayed, and its glyph index still lies inside the
  // glyph cells.
  for (const int value : {-1, 3, 255, 1 << 20}) {
    box.SetValue(value);
    EXPECT_EQ(box.State(), grid::cbGrayed) << value;
    const int cell = box.GlyphCell(box.State(), true);
    EXPECT_TRUE(cell >= 0 && cell < grid::kCheckGlyphCells) << value;
  }
  box.SetValue(1);
  EXPECT_EQ(box.State(), grid::cbChecked);
}

TEST_F(KeyedGrid, KeysMoveTheCurrentCellAroundTheGrid)
{
  // Right on the last column wraps to the next row, and Left on the first column wraps back; Up on
  // the first row stays; Ctrl+Right and Ctrl+Down go to the last column or row; on three rows
  // PageDown and PageUp reach the last and the first row.
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::string from, to;
  } cases[] = {
      {Qt::Key_Down, Qt::NoModifier, "2,1", "2,2"},       {Qt::Key_Up, Qt::NoModifier, "2,1", "2,1"},
      {Qt::Key_Right, Qt::NoModifier, "3,1", "1,2"},      {Qt::Key_Left, Qt::NoModifier, "1,2", "3,1"},
      {Qt::Key_End, Qt::ControlModifier, "1,1", "3,3"},   {Qt::Key_Home, Qt::ControlModifier, "3,3", "1,1"},
      {Qt::Key_Right, Qt::ControlModifier, "1,2", "3,2"}, {Qt::Key_Down, Qt::ControlModifier, "2,1", "2,3"},
      {Qt::Key_PageDown, Qt::NoModifier, "1,1", "1,3"},   {Qt::Key_PageUp, Qt::NoModifier, "1,3", "1,1"},
  };
  for (const Case& c : cases) {
    // from[2] is the row digit and from[0] the column digit.
    grid->SetCurrentDataRow(c.from[2] - '0');
    grid->SetCurrentDataCol(c.from[0] - '0');
    Press(c.key, c.modifiers);
    EXPECT_EQ(Current(), c.to) << c.key << " from " << c.from;
  }
}

TEST_F(KeyedGrid, DownOnTheLastRowFiresNothing)
{
  grid->SetCurrentDataRow(3);
  log.clear();
  Press(Qt::Key_Down);
  EXPECT_EQ(Current(), "1,3");
  // A move that goes nowhere fires no event.
  EXPECT_TRUE(log.empty());
}

TEST_F(KeyedGrid, F2KeepsTheCaretAndSuspendedKeysDoNothing)
{
  // With AlwaysShowEditor off the editor starts hidden; F2 opens it with no selection.
  grid->AlwaysShowEditor = false;
  grid->SetCurrentDataCol(2);
  EXPECT_FALSE(grid->InEditMode());
  grid->setFocus();
  testing_support::PressKey(*grid, Qt::Key_F2);
  EXPECT_TRUE(grid->InEditMode());
  EXPECT_EQ(grid->TextEditor().SelLength(), 0);
  // SuspendKeys(false) counts one suspension, so Down is ignored; two resumes after it still leave
  // the keys active.
  grid->SuspendKeys(false);
  testing_support::PressKey(*grid, Qt::Key_Down);
  EXPECT_EQ(Current(), "2,1");
  grid->SuspendKeys(true);
  grid->SuspendKeys(true);  // stops at 0
  EXPECT_FALSE(grid->KeysSuspended());
}

TEST_F(KeyedGrid, BrowseModeTypesNothing)
{
  grid->SetGridMode(grid::gmBrowse);
  grid->setFocus();
  testing_support::TypeText(*grid, "k");
  EXPECT_FALSE(grid->CellEditing());
  EXPECT_EQ(Text(1, 1), "1,1");
}

// Deleting columns or rows while the current cell is edited ----------------------------------------

enum class TDeleteBy { Range, Selection, Count };

// A delete case in data indexes: what goes, by which call, the cell edited, and what was typed
// there.
struct TDeleteWhileEditing {
  const char* Name;
  bool Cols;  // columns, else rows
  TDeleteBy By;
  int From, To;  // the data columns or rows that go
  int EditCol, EditRow;
  const char* Typed;  // typed into the editor and not committed; empty: the editor only shows the cell
};

// gtest prints a case by its Name.
void PrintTo(const TDeleteWhileEditing& c, std::ostream* out) { *out << c.Name; }

class DeleteWhileEditing : public KeyedGrid, public ::testing::WithParamInterface<TDeleteWhileEditing> {
 protected:
  const TDeleteWhileEditing& Case() const { return GetParam(); }
  int Deleted() const { return Case().To - Case().From + 1; }
  // Picks the coordinate on the axis being deleted.
  int Along(int col, int row) const { return Case().Cols ? col : row; }
  bool EditedGoes() const
  {
    const int edited = Along(Case().EditCol, Case().EditRow);
    return edited >= Case().From && edited <= Case().To;
  }
  bool Typed() const { return *Case().Typed != 0; }

  // What the cell holds after the delete: the cell that moved there, with the typed text where it was typed.
  std::string Expected(int col, int row) const
  {
    // Maps an index after the delete back to the one before it: with row 1 deleted, (2, 1) must
    // hold what (2, 2) held, "2,2".
    int& index = Case().Cols ? col : row;
    if (index >= Case().From)
      index += Deleted();
    if (Typed() && col == Case().EditCol && row == Case().EditRow)
      return Case().Typed;
    return Str(col, row);
  }

  // The data cell that is current after the delete: the edited one where it moved to, or, when it went,
  // the one that took its place (the last one when nothing came after it).
  std::string ExpectedCurrent() const
  {
    int col = Case().EditCol;
    int row = Case().EditRow;
    int& index = Case().Cols ? col : row;
    if (EditedGoes())
      index = std::min(Case().From, 3 - Deleted());
    else if (index > Case().To)
      index -= Deleted();
    return Str(col, row);
  }

  void Delete()
  {
    const int from = Case().From;
    const int to = Case().To;
    switch (Case().By) {
      case TDeleteBy::Range:
        Case().Cols ? grid->DeleteCols(from, to) : grid->DeleteRows(from, to);
        return;
      case TDeleteBy::Selection:
        // Columns are selected as one range; rows one by one, the loop running only for rows.
        if (Case().Cols)
          grid->SelectCols(from, to);
        for (int i = from; i <= to && !Case().Cols; ++i)
          grid->SetRowSelected(i, true);
        Case().Cols ? grid->DeleteSelectedCols() : grid->DeleteSelectedRows();
        return;
      case TDeleteBy::Count:
        // The count drops to From - 1, removing From to the end; every Count case has To = 3.
        Case().Cols ? grid->SetCols(from - 1) : grid->SetRows(from - 1);
        return;
    }
  }

  // Every cell holds what Expected says.
  ::testing::AssertionResult CellsAsExpected() const
  {
    const int cols = Case().Cols ? 3 - Deleted() : 3;
    const int rows = Case().Cols ? 3 : 3 - Deleted();
    if (grid->Cols() != cols || grid->Rows() != rows)
      return ::testing::AssertionFailure() << grid->Cols() << " x " << grid->Rows() << " cells";
    for (int c = 1; c <= cols; ++c)
      for (int r = 1; r <= rows; ++r)
        if (Text(c, r) != Expected(c, r))
          return ::testing::AssertionFailure() << "cell " << Str(c, r) << " holds " << Text(c, r);
    return ::testing::AssertionSuccess();
  }
};

TEST_P(DeleteWhileEditing, NoValueLandsInAnotherCellAndTheScreenShowsTheCellsThatMoved)
{
  // The edited cell is reached by keys, as a user would reach it.
  for (int r = 1; r < Case().EditRow; ++r)
    Press(Qt::Key_Down);
  for (int c = 1; c < Case().EditCol; ++c)
    Tab();
  ASSERT_EQ(Current(), Str(Case().EditCol, Case().EditRow));
  ASSERT_TRUE(grid->TextEditor().Visible());
  ASSERT_EQ(grid->TextEditor().Value().AsString(), Text(Case().EditCol, Case().EditRow));
  if (Typed())
    Type(Case().Typed);
  // Only typing opens a cell edit; a shown value alone does not.
  ASSERT_EQ(grid->CellEditing(), Typed());
  log.clear();

  Delete();

  EXPECT_TRUE(CellsAsExpected());
  EXPECT_EQ(Current(), ExpectedCurrent());
  const bool keeps = !EditedGoes();
  // A delete of the edited cell ends its edit first (within its row, only the cell edit); any other
  // leaves the edit open on its cell.
  EXPECT_EQ(grid->CellEditing(), Typed() && keeps);
  // A column delete keeps the edited row, so its row edit stays open; a row delete ends it.
  EXPECT_EQ(grid->RowEditing(), Typed() && (keeps || Case().Cols));
  if (Typed() && !keeps) {
    const std::string cell = Str(Case().EditCol, Case().EditRow);
    // A column delete ends only the cell; a row delete ends the cell and then the row, whose
    // number is the digit after the comma.
    const Log ends = Case().Cols ? Log{"end cell " + cell} : Log{"end cell " + cell, "end row " + cell.substr(2)};
    ASSERT_GE(log.size(), ends.size());
    EXPECT_EQ(Log(log.begin(), log.begin() + std::ptrdiff_t(ends.size())), ends);
  }
  // The editor sits on the current cell and shows its value, or what was typed there.
  const grid::TtsEditGridControl& editor = grid->TextEditor();
  // CellBounds takes display coordinates, so the model's current display column and row are used.
  const QRect cell = grid->CellBounds(grid->Model().CurrentDisplayCol(), grid->Model().CurrentDisplayRow());
  EXPECT_TRUE(editor.Visible());
  EXPECT_TRUE(cell.contains(editor.Window().geometry())) << editor.Left() << "," << editor.Top();
  EXPECT_EQ(editor.Value().AsString(), Text(grid->CurrentDataCol(), grid->CurrentDataRow()));
  if (Typed() && keeps) {
    EXPECT_EQ(editor.Value().AsString(), Case().Typed);
    if (Case().By != TDeleteBy::Selection) {  // a selection drops the kept value: the editor reloads it
      // The caret sits after the typed text.
      EXPECT_EQ(editor.SelStart(), int(std::string(Case().Typed).size()));
    }
  }

  // The screen shows the cells that moved up or left: every cell but the current one as a grid that
  // holds the expected values draws it.
  const QImage shown = grid::OnScreen(*grid);
  // A second grid holding the expected values, with the same current cell and shown at the same
  // size, gives reference pixels for each cell.
  QWidget form2;
  QLineEdit* after2 = nullptr;
  TtsGrid* expected = grid::PlaceGridAboveEdit(form2, after2);
  expected->SetStoreData(true);
  expected->SetCols(grid->Cols());
  expected->SetRows(grid->Rows());
  for (int c = 1; c <= grid->Cols(); ++c)
    for (int r = 1; r <= grid->Rows(); ++r)
      expected->SetCell(c, r, Expected(c, r));
  expected->SetCurrentDataRow(grid->CurrentDataRow());
  expected->SetCurrentDataCol(grid->CurrentDataCol());
  grid::ShowFocused(form2, *expected, form.width(), form.height());
  // Both grids must be the same size, so the same cell rectangles cut both images.
  ASSERT_EQ(expected->size(), grid->size());
  const QImage drawn = grid::OnScreen(*expected);
  for (int c = 1; c <= grid->Cols(); ++c)
    for (int r = 1; r <= grid->Rows(); ++r) {
      // The current cell, under the editor, is left out.
      if (c == grid->CurrentDataCol() && r == grid->CurrentDataRow())
        continue;
      const QRect bounds = grid->CellBounds(c, r);
      EXPECT_EQ(shown.copy(bounds), drawn.copy(bounds)) << "the screen shows a stale cell " << Str(c, r);
    }

  // Ending the edit writes what was typed into its own cell only.
  form.activateWindow();
  grid->setFocus();
  QApplication::processEvents();
  Enter();
  EXPECT_FALSE(grid->CellEditing());
  // The typed text lands only in its own cell.
  EXPECT_TRUE(CellsAsExpected());
}

// Fields: name, columns or rows, how, first and last data index that go, edited column and row,
// typed text.
const TDeleteWhileEditing kDeletesWhileEditing[] = {
    {"RowBeforeShown", false, TDeleteBy::Range, 1, 1, 1, 2, ""},
    {"RowBeforeTyped", false, TDeleteBy::Range, 1, 1, 2, 3, "xy"},
    {"RowAtShown", false, TDeleteBy::Range, 1, 1, 1, 1, ""},
    {"RowAtTyped", false, TDeleteBy::Range, 2, 2, 2, 2, "xy"},
    {"LastRowAtTyped", false, TDeleteBy::Range, 3, 3, 1, 3, "xy"},
    {"RowAfterTyped", false, TDeleteBy::Range, 2, 3, 2, 1, "xy"},
    {"ColBeforeShown", true, TDeleteBy::Range, 1, 1, 2, 1, ""},
    {"ColBeforeTyped", true, TDeleteBy::Range, 1, 2, 3, 2, "xy"},
    {"ColAtShown", true, TDeleteBy::Range, 1, 1, 1, 2, ""},
    {"ColAtTyped", true, TDeleteBy::Range, 2, 2, 2, 3, "xy"},
    {"ColAfterTyped", true, TDeleteBy::Range, 3, 3, 2, 2, "xy"},
    {"SelectedRowBeforeTyped", false, TDeleteBy::Selection, 1, 1, 1, 2, "xy"},
    {"SelectedRowAtTyped", false, TDeleteBy::Selection, 2, 2, 1, 2, "xy"},
    {"SelectedColBeforeTyped", true, TDeleteBy::Selection, 1, 1, 3, 1, "xy"},
    {"SelectedColAtTyped", true, TDeleteBy::Selection, 2, 3, 3, 1, "xy"},
    {"FewerRowsPastTyped", false, TDeleteBy::Count, 2, 3, 1, 3, "xy"},
    {"FewerColsPastTyped", true, TDeleteBy::Count, 2, 3, 3, 3, "xy"},
    {"FewerRowsBelowTyped", false, TDeleteBy::Count, 3, 3, 2, 2, "xy"},
};

// Each case is named by its Name.
INSTANTIATE_TEST_SUITE_P(Deletes, DeleteWhileEditing, ::testing::ValuesIn(kDeletesWhileEditing),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace grid_keyboard_test
