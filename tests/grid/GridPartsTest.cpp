// Copying a grid by parts, copying only its data, and resetting column, row and cell properties.

#include "grid/window/Grid.h"
#include "grid/window/GridCell.h"

#include "ErrorOf.h"
#include "NumberedCells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grid {
namespace {

// Wraps a std::string as a text cell value so tests can write Text("...") wherever a TtsCellValue
// is expected.
TtsCellValue Text(const std::string& text) { return TtsCellValue(text); }

// Three columns, five rows, values everywhere, one change of each part.
void Fill(TtsBaseGrid& grid)
{
  // Every cell gets the text "column,row" of its data position, so any later read shows where a
  // value came from.
  FillNumberedCells(grid, 3, 5);
  // The grid-settings part: grid lines differ from the default glBoth.
  grid.SetGridLines(glVertLines);
  // The column part: data column 2 gets a colour of its own.
  grid.Model().Col(2).SetColor(platform::clBlue);
  // Also column part: data column 3 is shown first, giving display order 3, 1, 2.
  grid.SetDisplayColOfData(3, 1);
  // The row part: data row 4 is coloured; after the move below it sits at display row 5.
  grid.SetRowColor(4, platform::clRed);
  // Data row 5 is shown first, giving display order 5, 1, 2, 3, 4.
  grid.MoveRowTo(5, 1);
  // The cell part: one cell record with a colour, at data column 1, row 2.
  grid.CellAt(1, 2).SetColor(platform::clGreen);
}

// Copies each part kind on its own, then all kinds, and checks that each of the five changes made
// by Fill arrives exactly when its kind was asked for.
TEST(GridParts, EachKindCopiesItsOwnPartOnly)
{
  TtsGrid source;
  Fill(source);
  struct Case {
    TtsPropKinds Kinds;
    bool Settings;
    bool Cols;
    bool Rows;
    bool Cells;
  };
  const Case cases[] = {
      {PropKindBit(pkGrid), true, false, false, false},
      {PropKindBit(pkCols), false, true, false, false},
      {PropKindBit(pkRows), false, false, true, false},
      {PropKindBit(pkCells), false, false, false, true},
      {kAllPropKinds, true, true, true, true},
  };
  for (const Case& test : cases) {
    TtsGrid copy;
    // A fresh grid per case, so nothing from an earlier case can make a check pass.
    copy.AssignGridParts(source, test.Kinds, false);
    // Converted to int so gtest prints the kind bits in a failure message.
    const int kinds = test.Kinds;
    EXPECT_EQ(copy.GridLines() == glVertLines, test.Settings) << kinds;
    EXPECT_EQ(copy.Cols() == 3, test.Cols) << kinds;
    // ColAt is tested first, so the colour is read only where a column object for data column 2
    // exists in the copy.
    EXPECT_EQ(copy.Model().ColAt(2) && copy.Model().Col(2).Color() == platform::clBlue, test.Cols) << kinds;
    EXPECT_EQ(copy.DisplayColOfData(3) == 1, test.Cols) << kinds;
    EXPECT_EQ(copy.Rows() == 5, test.Rows || test.Cells) << kinds;  // cells grow the grid to hold them
    // The row-count guard keeps RowColor(4) from being asked of a grid too short to have row 4;
    // with pkCells alone the count is 5, but the colour must still be missing.
    EXPECT_EQ(copy.Rows() >= 4 && copy.RowColor(4) == platform::clRed, test.Rows) << kinds;
    EXPECT_EQ(copy.CellAt(1, 2).Color() == platform::clGreen, test.Cells) << kinds;
    // Fill stored values in source, yet no kind here carries data, so the copy stays without a
    // store.
    EXPECT_FALSE(copy.StoreData()) << kinds;  // no data asked for
  }
}

TEST(GridParts, WithoutDataStoredValuesThatNoLongerSuitTheirCellsAreDropped)
{
  TtsGrid source;
  source.Model().Col(2).SetControlType(ctCheck);
  TtsGrid copy;
  copy.SetStoreData(true);
  copy.SetCell(1, 1, Text("kept"));
  copy.SetCell(2, 1, Text("text in a future check cell"));
  copy.SetCell(2, 2, TtsCellValue(std::int32_t(1)));
  // Only the column part is copied, so column 2 becomes a check column while the copy keeps its
  // own store and values.
  copy.AssignGridParts(source, PropKindBit(pkCols), false);
  // The copy had its store switched on before, and a column copy does not turn it off.
  EXPECT_TRUE(copy.StoreData());
  EXPECT_EQ(copy.Cell(1, 1).Text(), "kept");
  // Both the text and the number left in the new check column keep the kind number that a stored
  // value has here.
  EXPECT_EQ(copy.Store()->GetKind(2, 1), 1);  // a check cell keeps texts (its value texts)
  EXPECT_EQ(copy.Store()->GetKind(2, 2), 1);

  // A second source makes column 1 a picture column, where the stored text "kept" no longer fits.
  TtsGrid pictures;
  pictures.Model().Col(1).SetControlType(ctPicture);
  copy.AssignGridParts(pictures, PropKindBit(pkCols), false);
  EXPECT_EQ(copy.Store()->GetKind(1, 1), 0);  // a text is no picture
}

// Row selections and row changed marks belong to the row part, so a column copy leaves them out
// and a row copy brings them.
TEST(GridParts, SelectionsAndRowChangedMarksFollowTheirKinds)
{
  TtsGrid source;
  source.SetRowSelected(2, true);
  source.SetRowChangedMark(3, true);
  TtsGrid copy;
  // The copy gets only the column part here, so neither row flag may appear yet.
  copy.AssignGridParts(source, PropKindBit(pkCols), false);
  EXPECT_FALSE(copy.RowSelected(2));
  EXPECT_FALSE(copy.RowChangedMark(3));
  // The same copy, now given the row part, takes both flags from source.
  copy.AssignGridParts(source, PropKindBit(pkRows), false);
  EXPECT_TRUE(copy.RowSelected(2));
  EXPECT_TRUE(copy.RowChangedMark(3));
}

// Assigning a smaller grid pulls the current cell back inside it and fires the change events for
// each move.
TEST(GridParts, ACopyThatMovesTheCurrentCellReportsIt)
{
  TtsGrid source;
  source.SetCols(2);
  source.SetRows(2);
  TtsGrid copy;
  // Current cell (4, 4) lies outside the 2 by 2 source, so Assign must move it to (2, 2).
  copy.SetCurrentDataCol(4);
  copy.SetCurrentDataRow(4);
  std::vector<std::string> events;
  copy.OnColChanged = [&](TtsBaseGrid&, int from, int to) {
    events.push_back("col " + std::to_string(from) + ">" + std::to_string(to));
  };
  copy.OnRowChanged = [&](TtsBaseGrid&, int from, int to) {
    events.push_back("row " + std::to_string(from) + ">" + std::to_string(to));
  };
  copy.Assign(source);
  EXPECT_EQ(copy.CurrentDataCol(), 2);
  EXPECT_EQ(copy.CurrentDataRow(), 2);
  // Both events fire, the column event before the row event, each with the old and new data index.
  EXPECT_EQ(events, (std::vector<std::string>{"col 4>2", "row 4>2"}));
}

// CopyGrid takes values only: the copy keeps its own 2 by 3 size and settings, and source values
// outside that size are not stored.
TEST(GridParts, CopyGridTakesOnlyTheValuesThatFit)
{
  TtsGrid source;
  Fill(source);
  source.ImageListIds().Add("Tools");
  TtsGrid copy;
  copy.SetCols(2);
  copy.SetRows(3);
  // source is 3 by 5, with display order changed and parts coloured; only data within 2 columns
  // and 3 rows may arrive.
  copy.CopyGrid(source);
  EXPECT_EQ(copy.Cols(), 2);
  EXPECT_EQ(copy.Rows(), 3);
  // The copy keeps its own default grid lines, not the glVertLines set by Fill.
  EXPECT_EQ(copy.GridLines(), glBoth);
  EXPECT_EQ(copy.Model().Col(2).Color(), platform::clNone);
  // Copying values turns the copy's store on.
  EXPECT_TRUE(copy.StoreData());
  // Values go by data position: source shows column 3 and row 5 first, yet data cell (2, 3) still
  // holds "2,3" (display (2, 3) of source would be "1,2").
  EXPECT_EQ(copy.Cell(2, 3).Text(), "2,3");
  // Image-list names come with the data.
  EXPECT_EQ(copy.ImageListIds().IndexOf("Tools"), 0);
  // Column 3 and row 4 lie outside the 2 by 3 copy, so nothing is stored there.
  EXPECT_EQ(copy.Store()->GetKind(3, 1), 0);
  EXPECT_EQ(copy.Store()->GetKind(1, 4), 0);
  // Grown again, the grid shows nothing of the source beyond its old counts.
  copy.SetCols(3);
  copy.SetRows(5);
  EXPECT_TRUE(copy.Cell(3, 1).IsEmpty());
  EXPECT_TRUE(copy.Cell(1, 5).IsEmpty());
}

// While source is designing, Assign turns source's display order into the copy's data order, so
// cells, colours and positions all shift with it.
TEST(GridParts, ACopyOfAGridBeingDesignedTakesItsDisplayOrderAsDataOrder)
{
  TtsGrid source;
  Fill(source);  // data column 3 shown first, data row 5 shown first
  source.Model().Designing = true;
  TtsGrid copy;
  copy.Assign(source);
  EXPECT_TRUE(copy.Designing());
  // In the copy every data column sits at its own display position again.
  for (int c = 1; c <= 3; ++c)
    EXPECT_EQ(copy.DisplayColOfData(c), c);
  // Display order was columns 3, 1, 2 and rows 5, 1, 2, 3, 4, so copy cell (1, 1) holds source
  // data (3, 5), (2, 1) holds (1, 5), and (3, 2) holds (2, 1).
  EXPECT_EQ(copy.Cell(1, 1).Text(), "3,5");
  EXPECT_EQ(copy.Cell(2, 1).Text(), "1,5");
  EXPECT_EQ(copy.Cell(3, 2).Text(), "2,1");
  EXPECT_EQ(copy.Model().Col(3).Color(), platform::clBlue);  // data column 2 was shown third
  // Data row 4 was shown fifth, so its colour moves to row 5.
  EXPECT_EQ(copy.RowColor(5), platform::clRed);
  EXPECT_EQ(copy.CellAt(2, 3).Color(), platform::clGreen);  // source cell (1, 2) sat at display (2, 3)
}

// ResetColProperties resets only the column properties named in its mask bits.
TEST(GridReset, ColumnPropertiesByMask)
{
  TtsGrid grid;
  grid.Model().Col(1).SetColor(platform::clRed);
  grid.Model().Col(1).SetReadOnly(true);
  grid.Model().Col(2).SetWidth(90);
  grid.SetDisplayColOfData(4, 1);
  // An empty mask resets nothing.
  grid.ResetColProperties(0);
  EXPECT_EQ(grid.Model().Col(1).Color(), platform::clRed);

  grid.ResetColProperties(PropBit(piColor) | PropBit(piDisplayPos));
  EXPECT_EQ(grid.Model().Col(1).Color(), platform::clNone);
  EXPECT_TRUE(grid.Model().Col(1).ReadOnly());
  // The display-position bit puts data column 4 back at position 4.
  EXPECT_EQ(grid.DisplayColOfData(4), 4);
  EXPECT_EQ(grid.Model().Col(2).Width(), 90);  // not in the mask

  grid.SetDefaultColWidth(50);
  grid.ResizeCols = rcAll;
  grid.SetRowBarWidth(20);
  // The width bit sets every column to DefaultColWidth, 50 here, in all four columns of a default
  // grid, while the row bar keeps its own width of 20.
  grid.ResetColProperties(PropBit(piColWidth));
  for (int c = 1; c <= 4; ++c)
    EXPECT_EQ(grid.Model().Col(c).Width(), 50) << c;
  EXPECT_EQ(grid.RowBarWidth(), 20);
}

// ResetRowProperties resets only the row properties named in its mask bits.
TEST(GridReset, RowPropertiesByMask)
{
  TtsGrid grid;
  grid.SetRows(6);
  grid.SetRowHeightOf(2, 30);
  grid.SetRowColor(3, platform::clRed);
  grid.MoveRowTo(6, 1);
  grid.SetRowSelected(4, true);
  grid.SetHeadingHeight(20);

  // Selection and display position go, colour stays because it is outside the mask.
  grid.ResetRowProperties(PropBit(piSelected) | PropBit(piDisplayPos));
  EXPECT_FALSE(grid.RowSelected(4));
  EXPECT_EQ(grid.DisplayRowOfData(6), 6);
  EXPECT_EQ(grid.RowColor(3), platform::clRed);

  // Asserted first so the height check below runs with the default rrAll.
  ASSERT_EQ(grid.ResizeRows, rrAll);
  grid.ResetRowProperties(PropBit(piRowHeight));
  for (int r = 1; r <= 6; ++r)
    EXPECT_EQ(grid.RowHeightOf(r), 14) << r;  // DefaultRowHeight never set
  EXPECT_EQ(grid.HeadingHeight(), 20);
  EXPECT_EQ(grid.RowColor(3), platform::clRed);
  // Once the colour is reset, row 3 holds nothing that differs from its defaults.
  grid.ResetRowProperties(PropBit(piColor));
  EXPECT_EQ(grid.Model().GridRows().At(3), nullptr);  // back at its defaults, the row object goes
}

// ResetCellProperties clears the masked properties in every cell and ResetCellProperty clears one
// whole cell, checking both indices against the grid.
TEST(GridReset, CellPropertiesAndOneCell)
{
  TtsGrid grid;
  grid.SetName("Units");
  grid.CellAt(1, 1).SetColor(platform::clRed);
  grid.CellAt(1, 1).SetIs3D(true);
  grid.CellAt(2, 2).SetColor(platform::clBlue);
  grid.Model().SelectedRange = {1, 1, 2, 2};
  // Only colour is reset: cell (1, 1) keeps its 3D flag and with it its record.
  grid.ResetCellProperties(PropBit(piColor));
  EXPECT_EQ(grid.CellAt(1, 1).Color(), platform::clNone);
  EXPECT_TRUE(grid.CellAt(1, 1).Is3D());
  // Cell (2, 2) had nothing but a colour, so its record goes entirely.
  EXPECT_FALSE(grid.CellAt(2, 2).HasRecord());
  // The selected cell range is not touched by a colour reset.
  EXPECT_TRUE(grid.Model().HasCellRange());
  // The selection bit clears the selected cell range.
  grid.ResetCellProperties(PropBit(piSelected));
  EXPECT_FALSE(grid.Model().HasCellRange());

  // Resetting one cell drops its record even with a property left that was outside any mask.
  grid.ResetCellProperty(1, 1);
  EXPECT_FALSE(grid.CellAt(1, 1).HasRecord());
  // Errors start with the grid's name; column 5 lies beyond the default grid's four columns.
  EXPECT_EQ(ErrorOf([&] { grid.ResetCellProperty(5, 1); }), "Units: Column index 5 out of range");
  // Row indices start at 1, so 0 is refused.
  EXPECT_EQ(ErrorOf([&] { grid.ResetCellProperty(1, 0); }), "Units: Row index 0 out of range");
}

// After ResetGridProperties a filled grid saves the same bytes as a new grid, except that the name
// is kept.
TEST(GridReset, TheWholeGridGoesBackToANewGrids)
{
  TtsGrid grid;
  Fill(grid);
  grid.SetName("Kept");
  grid.ResetGridProperties();
  TtsGrid fresh;
  TtsByteWriter a;
  TtsByteWriter b;
  // Whole saves of both grids are compared byte for byte, so any property left over would show.
  grid.SaveGridToStream(a, true);
  fresh.SaveGridToStream(b, true);
  EXPECT_EQ(a.Bytes(), b.Bytes());
  // The store Fill switched on is off again.
  EXPECT_FALSE(grid.StoreData());
  EXPECT_EQ(grid.Name(), "Kept");
}

}  // namespace
}  // namespace grid
