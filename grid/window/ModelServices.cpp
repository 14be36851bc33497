// What the grid answers its model: whether a column or row is on screen, the scroll range, the
// selection-changed and status events, the list-box row selection and the current cell's place.

#include "grid/window/Grid.h"

namespace grid {

bool TtsBaseGrid::ColOnScreen(int displayCol) const
{
  // Fixed columns always count as on screen, whatever the scroll position; a scrolling column
  // counts only from LeftCol to LastVisibleCol, both ends included.
  return displayCol < FixedCols() || (displayCol >= LeftCol() && displayCol <= LastVisibleCol());
}

bool TtsBaseGrid::RowOnScreen(int displayRow) const
{
  return displayRow < FixedRows() || (displayRow >= TopRow() && displayRow <= LastVisibleRow());
}

void TtsBaseGrid::UpdateScrollRange(bool keepPainting)
{
  // The top-left cell is put back within its limits before the scroll bars are updated, so the
  // bars are set from the corrected position.
  ReapplyTopLeft(keepPainting);
  UpdateScrollBars();
}

void TtsBaseGrid::SelectionChanged(int kind)
{
  // Each kind from kSelectRows to kSelectCellRange has one bit, so several changes of the same
  // kind make one pending event. Any other kind sets no bit but still reaches KeepSelectionKind.
  if (kind >= kSelectRows && kind <= kSelectCellRange)
    pendingSelectChanges_ |= 1u << kind;
  KeepSelectionKind();
}

void TtsBaseGrid::FirePendingSelectChanged()
{
  for (int kind = kSelectRows; kind <= kSelectCellRange; ++kind) {
    const unsigned bit = 1u << kind;
    if ((pendingSelectChanges_ & bit) == 0)
      continue;
    // The bit is cleared before the event fires. A handler that changes the same kind sets the bit
    // again, and that change waits for the next call.
    pendingSelectChanges_ &= ~bit;
    FireChange(OnSelectChanged, TtsSelectType(kind), false);
  }
}

void TtsBaseGrid::SelectionFollowsRow()
{
  // Only a list-box grid with single row selection makes the selection follow the current row.
  if (GridMode() != gmListBox || rowSelectMode_ != rsSingle)
    return;
  const int dataRow = CurrentDataRow();
  // A current data row outside 1..Rows() selects nothing.
  if (dataRow >= 1 && dataRow <= Rows())
    SetRowSelected(dataRow, true);
}

void TtsBaseGrid::PlaceCurrentCol(int displayCol)
{
  const int col = NearestCol(displayCol, SkipsReadOnly());
  // A result below 1 means no column was found, and the current cell stays where it is.
  if (col >= 1)
    MoveOrRefreshCurrent(col, model_.CurrentDisplayRow());
}

void TtsBaseGrid::PlaceCurrentRow(int displayRow)
{
  const int row = NearestRow(displayRow, SkipsReadOnly());
  if (row >= 1)
    MoveOrRefreshCurrent(model_.CurrentDisplayCol(), row);
}

void TtsBaseGrid::MoveOrRefreshCurrent(int displayCol, int displayRow)
{
  // If the cell is unchanged, only the editor is refreshed and the current cell is not placed
  // again.
  if (displayCol == model_.CurrentDisplayCol() && displayRow == model_.CurrentDisplayRow())
    model_.RefreshEditor();
  else
    PlaceCurrentCell(displayCol, displayRow);
}

}  // namespace grid
