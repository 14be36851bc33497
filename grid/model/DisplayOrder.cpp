// Moving columns and rows in display order: the maps, each column's DisplayCol or each row's
// display position, the visible lists, the extents, the selections and the current cell follow.

#include "grid/model/GridModel.h"

#include <algorithm>

namespace grid {

namespace {

// Moves the entry at `from` to `to`, shifting the ones between toward `from`.
template <class Vector>
void MoveEntry(Vector& items, int from, int to)
{
  // Out-of-range or equal positions leave the vector untouched, so callers can pass positions
  // without first checking them against this vector's size.
  if (from == to || from < 0 || to < 0 || from >= int(items.size()) || to >= int(items.size()))
    return;
  // Moving right rotates from..to left by one, and moving left rotates to..from right by one. For
  // example, [a,b,c,d] with from 1 and to 3 gives [a,c,d,b], and with from 3 and to 1 gives
  // [a,d,b,c].
  if (from < to)
    std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
  else
    std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
}

// The selection of 0..count with the entry at `from` moved to `to`.
void MoveSelectionEntry(TtsSelection& selection, int count, int from, int to)
{
  // When CountIn finds nothing selected between the two positions, every bit stays where it is, so
  // the copy is skipped.
  if (selection.CountIn(from, to) == 0)
    return;
  // Positions run from 0 to count, so there are count + 1 bits, and position 0 is copied along
  // with the rest.
  std::vector<bool> bits(std::size_t(count + 1));
  for (int i = 0; i <= count; ++i)
    bits[std::size_t(i)] = selection.Selected(i);
  MoveEntry(bits, from, to);
  for (int i = 0; i < int(bits.size()); ++i)
    selection.Set(i, bits[std::size_t(i)]);
}

// The current position after a move of `from` to `to`.
int Follow(int current, int from, int to)
{
  // For example, with current 2, from 2 and to 7 the result is 7; with current 5 the position lies
  // in (2, 7], so it shifts down to 4.
  if (current == from)
    return to;
  if (to < from && current >= to && current < from)
    return current + 1;
  if (to > from && current > from && current <= to)
    return current - 1;
  return current;
}

}  // namespace

void TtsGridModel::MoveOneColumn(int from, int to, bool patchVisible)
{
  // colMap_ is indexed by display position and holds data columns. After the move, only the
  // positions between from and to hold different columns, so only their objects get a new
  // DisplayCol.
  MoveEntry(colMap_, from, to);
  for (int c = std::min(from, to); c <= std::max(from, to); ++c)
    Col(colMap_[std::size_t(c)]).StoreDisplayCol(c);
  // The visible list is patched only when the caller asks and VisibleCount differs from cols_.
  // Block moves of 100 or more columns pass false and rebuild the list instead.
  if (patchVisible && visibleCols_.VisibleCount() != cols_)
    visibleCols_.Move(from, to);
}

void TtsGridModel::MoveColumnWidth(int from, int to) { MoveEntry(colWidths_, from, to); }

void TtsGridModel::MoveColumnSelection(int from, int to) { MoveSelectionEntry(colSelection_, cols_, from, to); }
void TtsGridModel::FollowColumnMove(int from, int to) { FollowMove(currentCol_, from, to); }

void TtsGridModel::FollowMove(int& current, int from, int to)
{
  const int moved = Follow(current, from, to);
  // Services hear of the current cell only when its position really changed.
  if (moved == current)
    return;
  current = moved;
  services_.CurrentCellMoved();
}

void TtsGridModel::FinishMove()
{
  services_.InvalidateGrid();
  services_.UpdateScrollBars();
  RefreshEditor();
}

void TtsGridModel::FinishSingleMove(bool onScreen)
{
  // Unlike FinishMove, this repaints only when the source or target is on screen, and it reapplies
  // the top-left cell.
  if (onScreen)
    services_.InvalidateGrid();
  services_.UpdateScrollBars();
  services_.ReapplyTopLeft(false);
  RefreshEditor();
}

void TtsGridModel::MoveColumn(int from, int to)
{
  // Positions below 1 are refused, so column 0 (the row bar) never moves.
  if (from == to || from < 1 || to < 1 || from > cols_ || to > cols_)
    return;
  MoveOneColumn(from, to, true);
  // Width, selection, current column and notification all follow in FollowSingleMove.
  FollowSingleMove(true, from, to);
}

void TtsGridModel::MoveOneRow(int from, int to)
{
  // The data-to-display row map is created on the first row move; MakeMap does nothing once the
  // map exists.
  rowsOf_.MakeMap();
  MoveEntry(rowMap_, from, to);
  // The rowsOf_ map is the inverse of rowMap_, so each data row in the moved span is given its new
  // display row.
  for (int r = std::min(from, to); r <= std::max(from, to); ++r)
    rowsOf_.SetDisplayRowOf(rowMap_[std::size_t(r)], r);
  if (visibleRows_.VisibleCount() != rows_)
    visibleRows_.Move(from, to);
}

void TtsGridModel::MoveRowHeight(int from, int to) { MoveEntry(rowHeights_, from, to); }

void TtsGridModel::MoveRowSelection(int from, int to) { MoveSelectionEntry(rowSelection_, rows_, from, to); }
void TtsGridModel::FollowRowMove(int from, int to) { FollowMove(currentRow_, from, to); }

void TtsGridModel::MoveRow(int dataRow, int to)
{
  if (dataRow < 1 || dataRow > rows_ || to < 1 || to > rows_)
    return;
  // Unlike MoveColumn, this takes a data row, which is turned into its display row before the
  // equal-position check.
  const int from = DisplayRowOf(dataRow);
  if (from == to)
    return;
  MoveOneRow(from, to);
  FollowSingleMove(false, from, to);
}

void TtsGridModel::FollowSingleMove(bool columns, int from, int to)
{
  MoveEntry(columns ? colWidths_ : rowHeights_, from, to);
  MoveSelectionEntry(columns ? colSelection_ : rowSelection_, columns ? cols_ : rows_, from, to);
  FollowMove(columns ? currentCol_ : currentRow_, from, to);
  // While ReadingStream is set, the move happens without a ColMoved or RowMoved notification; all
  // other bookkeeping still runs.
  if (!ReadingStream) {
    if (columns)
      services_.ColMoved(to, 1, false);
    else
      services_.RowMoved(to, 1, false);
  }
  // This is checked after the move, at both ends: a change shows if either the source or the
  // target position is on screen.
  const bool onScreen = columns ? services_.ColOnScreen(from) || services_.ColOnScreen(to)
                                : services_.RowOnScreen(from) || services_.RowOnScreen(to);
  FinishSingleMove(onScreen);
}

void TtsGridModel::RebuildVisibleColumns()
{
  // When every column is visible, no rebuild is needed.
  if (visibleCols_.VisibleCount() == cols_)
    return;
  int position = 0;
  // Display positions are visited in order, and each visible one fills the next slot from 1
  // upward; the walk stops once Count slots are filled.
  for (int c = 1; c <= cols_ && position < visibleCols_.Count(); ++c) {
    if (Col(DataColOf(c)).Visible())
      visibleCols_.Put(++position, c);
  }
}

void TtsGridModel::RebuildVisibleRows()
{
  if (visibleRows_.VisibleCount() == rows_)
    return;
  int position = 0;
  for (int r = 1; r <= rows_ && position < visibleRows_.Count(); ++r) {
    const TtsRow* row = rowsOf_.At(DataRowOf(r));
    // A row without an object counts as visible.
    if (!row || row->Visible())
      visibleRows_.Put(++position, r);
  }
}

namespace {

// The single steps of a block move: the selected entries gathered into one block around `to`, in
// their present order. Each step is (from, to) in display positions at the time of the step.
std::vector<std::pair<int, int>> BlockSteps(const TtsSelection& selection, int count, int from, int to)
{
  std::vector<int> before;  // selected positions left of (or, moving right, at or left of) `to`
  std::vector<int> after;
  for (int p = 1; p <= count; ++p) {
    if (!selection.Selected(p))
      continue;
    if (to < from ? p < to : p <= to)
      before.push_back(p);
    else
      after.push_back(p);
  }
  std::vector<std::pair<int, int>> steps;
  // Moving left, entries before `to` go right to left into to-1, to-2, ..., and then the rest go
  // left to right into to, to+1, .... Each step shifts only positions on the side already done.
  // For example, with {2,5,7} selected and to 4, the steps (2,3), (5,4), (7,5) put 2, 5 and 7 at
  // positions 3, 4 and 5.
  if (to < from) {
    int target = to - 1;
    for (auto p = before.rbegin(); p != before.rend(); ++p)
      steps.emplace_back(*p, target--);
    target = to;
    for (int p : after)
      steps.emplace_back(p, target++);
  } else {
    // Moving right, entries after `to` fill to+1, to+2, ... left to right, and then the rest fill
    // to, to-1, ... right to left. For example, with {2,5} selected and to 4, step (5,5) does
    // nothing and (2,4) leaves 2 and 5 at positions 4 and 5.
    int target = to + 1;
    for (int p : after)
      steps.emplace_back(p, target++);
    target = to;
    for (auto p = before.rbegin(); p != before.rend(); ++p)
      steps.emplace_back(*p, target--);
  }
  return steps;
}

}  // namespace

void TtsGridModel::MoveColumns(int from, int to)
{
  if (from == to || from < 1 || to < 1 || from > cols_ || to > cols_)
    return;
  const int selected = colSelection_.Count();
  // With nothing selected only `from` moves, and the notification names just `to` with a count of
  // 1.
  if (selected == 0) {
    MoveOneColumn(from, to, true);
    MoveColumnWidth(from, to);
    if (!ReadingStream)
      services_.ColMoved(to, 1, true);
    FinishMove();
    return;
  }
  // With 100 or more selected columns the visible list is rebuilt once at the end.
  const bool patchVisible = selected < 100;
  // When `due` is set, the destructor rebuilds the visible columns as the function exits. That
  // happens after ColMoved and FinishMove, or when an exception leaves the loop.
  struct Rebuild {
    TtsGridModel& grid;
    bool due;
    ~Rebuild()
    {
      if (due)
        grid.RebuildVisibleColumns();
    }
  } rebuild{*this, !patchVisible};
  // `from` only sets the direction, so the selected columns move whether or not `from` itself is
  // selected.
  for (const auto& [stepFrom, stepTo] : BlockSteps(colSelection_, cols_, from, to)) {
    MoveOneColumn(stepFrom, stepTo, patchVisible);
    MoveColumnWidth(stepFrom, stepTo);
    // Moving the selection with each step leaves it on the block, so First() below gives the
    // block's first display column.
    MoveColumnSelection(stepFrom, stepTo);
  }
  if (!ReadingStream)
    services_.ColMoved(colSelection_.First(), selected, true);
  FinishMove();
}

void TtsGridModel::MoveRows(int from, int to)
{
  if (from == to || from < 1 || to < 1 || from > rows_ || to > rows_)
    return;
  // In insert mode, the insert row at the end is deselected so that it does not travel with the
  // block.
  if (Level.GridMode == gmEditInsert && IsInsertRow(RowCount() - 1))
    rowSelection_.Set(RowCount() - 1, false);
  const int selected = rowSelection_.Count();
  if (selected == 0) {
    MoveOneRow(from, to);
    MoveRowHeight(from, to);
    if (!ReadingStream)
      services_.RowMoved(to, 1, true);
    FinishMove();
    return;
  }
  // Unlike columns, the visible row list is patched on every step, however many rows are selected.
  for (const auto& [stepFrom, stepTo] : BlockSteps(rowSelection_, rows_, from, to)) {
    MoveOneRow(stepFrom, stepTo);
    MoveRowHeight(stepFrom, stepTo);
    MoveRowSelection(stepFrom, stepTo);
  }
  if (!ReadingStream)
    services_.RowMoved(rowSelection_.First(), selected, true);
  FinishMove();
}

void TtsGridModel::SetInsertRowPresent(int present)
{
  previousInsertRowPresent_ = insertRowPresent_;
  insertRowPresent_ = present;
}

}  // namespace grid
