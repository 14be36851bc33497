/*
 * Holds the grid's line counts and, by display position, its extents (-1 meaning the default),
 * display-to-data maps, selections and visible lists. It also holds the column and row objects and
 * an index of the cells that have properties. SetLineCount sizes all of these to count + 1, so
 * position 0 (the row bar or heading row) always has an entry. A visibility change runs through
 * LineVisibilityChanged, which updates the visible list, extents, selection, current cell and cell
 * range before services rescroll and refresh. Painting goes to the services object: Invalidate
 * calls are held back while it updates, and Repaint calls also while it paints.
 */
#include "grid/model/GridModel.h"

#include <algorithm>
#include <functional>

namespace grid {

namespace {

// A column width or row height by display position: the default for -1 or a position outside.
int ExtentAt(const std::vector<int>& extents, int position, int defaultExtent)
{
  // Any negative stored extent means the default. For example, stored [-1, 80, 0] gives the
  // default, 80 and 0 for positions 0 to 2, so a hidden line's 0 stays 0.
  if (position < 0 || position >= int(extents.size()) || extents[std::size_t(position)] < 0)
    return defaultExtent;
  return extents[std::size_t(position)];
}

void StoreExtentAt(std::vector<int>& extents, int position, int extent)
{
  if (position >= 0 && position < int(extents.size()))
    extents[std::size_t(position)] = extent;
}

// Runs `invalidate` unless the window is inside an update or a paint; whether it ran.
template <class Invalidate>
bool InvalidateUnlessBusy(const TtsGridServices& services, Invalidate invalidate)
{
  // Does nothing and returns false while the window updates or paints.
  if (services.Updating() || services.Painting())
    return false;
  invalidate();
  return true;
}

}  // namespace

TtsGridModel::TtsGridModel(TtsGridServices& services, int cols, int rows)
    : services_(services), colsOf_(*this), rowsOf_(*this), cellProps_(*this)
{
  SetCols(cols);
  SetRows(rows);
}

TtsGridModel::~TtsGridModel()
{
  // This is set first so that DateTimeDefRemoved, if reached during teardown, skips
  // DropDateTimeStateFor.
  destroying_ = true;
  // Cell properties go before rows and columns, and the date-time definition is unlinked last.
  cellProps_.Clear();
  rowsOf_.Resize(0);
  colsOf_.Resize(0);
  DateTimeLinkRemove(dateTimeDef_);
}

// Throws EInvalidGridOperation with the grid's Name in front, so callers can count on it not
// returning.
void TtsGridModel::GridError(const std::string& text) const { throw EInvalidGridOperation(Name + ": " + text); }

std::unique_ptr<TtsCombo> TtsGridModel::CreateCombo()
{
  std::unique_ptr<TtsCombo> combo = services_.CreateCombo();
  // A null combo from services throws instead of being returned.
  if (!combo)
    GridError("Cannot create combo box. Method CreateCombo has not been not implemented in derived class");
  return combo;
}

void TtsGridModel::MakeOwnCombo(std::unique_ptr<TtsCombo>& combo, TtsAttributes& owner)
{
  combo = CreateCombo();
  // The owner stops using its parent's combo and takes this one, with its own drop-down style.
  owner.ParentCombo = false;
  combo->SetDropDownStyle(owner.DropDownStyle);
}

void TtsGridModel::ReplaceDateTimeDef(TtsDateTimeDefComponent*& field, TtsDateTimeDefComponent* definition)
{
  DateTimeLinkRemove(field);
  field = definition;
  DateTimeLinkAdd(definition);
}

void TtsGridModel::DateTimeLinkAdd(TtsDateTimeDefComponent* definition) { dateTimeLink_.Attach(definition); }

void TtsGridModel::DateTimeLinkRemove(TtsDateTimeDefComponent* definition) { dateTimeLink_.Detach(definition); }

void TtsGridModel::SetDateTimeDef(TtsDateTimeDefComponent* definition)
{
  // Setting the same definition again does nothing. Otherwise the state for the old one is dropped
  // before it is unlinked and the new one is linked.
  if (definition == dateTimeDef_)
    return;
  services_.DropDateTimeStateFor(dateTimeDef_);
  ReplaceDateTimeDef(dateTimeDef_, definition);
}

void TtsGridModel::DateTimeDefRemoved(TtsDateTimeDefComponent& definition)
{
  if (!destroying_)
    services_.DropDateTimeStateFor(&definition);
  if (dateTimeDef_ == &definition)
    dateTimeDef_ = nullptr;
  // Only lines with objects can hold a reference, so missing ones are skipped; both ranges include
  // position 0.
  for (int c = 0; c <= cols_; ++c) {
    if (TtsCol* col = colsOf_.At(c))
      col->ForgetDateTimeDef(definition);
  }
  for (int r = 0; r <= rows_; ++r) {
    if (TtsRow* row = rowsOf_.At(r))
      row->ForgetDateTimeDef(definition);
  }
  cellProps_.ForgetDateTimeDef(definition);
  definition.RemoveLink(dateTimeLink_, true);
}

void TtsGridModel::SetCols(int count) { SetLineCount(true, count); }
void TtsGridModel::SetRows(int count) { SetLineCount(false, count); }

void TtsGridModel::SetLineCount(bool columns, int count)
{
  // Negative counts become 0, and each per-position array gets count + 1 entries so that position
  // 0 has one.
  count = std::max(count, 0);
  int& lines = columns ? cols_ : rows_;
  const int old = lines;
  lines = count;
  (columns ? colWidths_ : rowHeights_).resize(std::size_t(count + 1), -1);
  std::vector<int>& map = columns ? colMap_ : rowMap_;
  // Shrinking truncates the map. For example, growing from 3 to 5 sets map[4] to 4 and map[5] to
  // 5.
  map.resize(std::size_t(count + 1));
  for (int i = old + 1; i <= count; ++i)  // entries already there keep their data index
    map[std::size_t(i)] = i;
  (columns ? colSelection_ : rowSelection_).SetSize(count + 1);
  TtsVisibleItems& visible = columns ? visibleCols_ : visibleRows_;
  // Shrinking drops visible entries from count + 1 on, while growing counts the new lines old +
  // 1..count as visible.
  if (count < old)
    visible.DropFrom(count + 1);
  else
    visible.SetCount(visible.VisibleCount() + (count - old), old + 1);
  if (columns)
    colsOf_.Resize(count + 1);
  else
    rowsOf_.Resize(count + 1);
  (columns ? cellRowsOfCol_ : cellColsOfRow_).SetCount(count + 1);
}

void TtsGridModel::SetDefaultColWidth(int width) { SetDefaultExtent(defaultColWidth_, colWidths_, width); }
void TtsGridModel::SetDefaultRowHeight(int height) { SetDefaultExtent(defaultRowHeight_, rowHeights_, height); }

void TtsGridModel::SetDefaultExtent(int& defaultExtent, std::vector<int>& extents, int value)
{
  defaultExtent = value;
  std::fill(extents.begin(), extents.end(), -1);  // every column (row) takes the new default
  services_.InvalidateGrid();
}

int TtsGridModel::ColWidth(int displayCol) const { return ExtentAt(colWidths_, displayCol, defaultColWidth_); }
void TtsGridModel::StoreColWidth(int displayCol, int width) { StoreExtentAt(colWidths_, displayCol, width); }
int TtsGridModel::RowHeight(int displayRow) const { return ExtentAt(rowHeights_, displayRow, defaultRowHeight_); }
void TtsGridModel::StoreRowHeight(int displayRow, int height) { StoreExtentAt(rowHeights_, displayRow, height); }

int TtsGridModel::DataColOf(int displayCol) const
{
  // Display positions out of range come back unchanged.
  return displayCol >= 0 && displayCol <= cols_ ? colMap_[std::size_t(displayCol)] : displayCol;
}

int TtsGridModel::DisplayColOf(int dataCol) const
{
  const TtsCol* col = colsOf_.At(dataCol);
  // A data column without an object maps to itself.
  return col ? col->DisplayCol() : dataCol;
}

int TtsGridModel::DataRowOf(int displayRow) const
{
  return displayRow >= 0 && displayRow <= rows_ ? rowMap_[std::size_t(displayRow)] : displayRow;
}

// Returns 0 when the current column is outside 1..cols_.
int TtsGridModel::CurrentDataCol() const { return currentCol_ >= 1 && currentCol_ <= cols_ ? DataColOf(currentCol_) : 0; }

int TtsGridModel::CurrentDataRow() const { return currentRow_ >= 1 && currentRow_ <= rows_ ? DataRowOf(currentRow_) : 0; }

void TtsGridModel::SetCurrentCell(int displayCol, int displayRow)
{
  // Unlike FollowMove, this sends no CurrentCellMoved notification.
  currentCol_ = displayCol;
  currentRow_ = displayRow;
}

TtsCol& TtsGridModel::Col(int dataCol) const
{
  TtsCol* col = colsOf_.At(dataCol);
  if (!col)
    GridError("Column index " + std::to_string(dataCol) + " out of range");
  return *col;
}

void TtsGridModel::IndexCellProps(int dataCol, int dataRow)
{
  auto add = [](TtsIntegerSetList& index, int at, int value) {
    // An index outside a list is skipped, so a cell may end up recorded in only one of the two
    // lists.
    if (at < 0 || at >= index.Count())
      return;
    if (!index.Get(at))
      index.Put(at, std::make_unique<TtsIntegerSet>());
    index.Get(at)->Add(value);
  };
  add(cellRowsOfCol_, dataCol, dataRow);
  add(cellColsOfRow_, dataRow, dataCol);
}

bool TtsGridModel::MayHaveCellProps(int dataCol, int dataRow) const
{
  const bool colIndexed = dataCol >= 0 && dataCol < cellRowsOfCol_.Count();
  const bool rowIndexed = dataRow >= 0 && dataRow < cellColsOfRow_.Count();
  // False only when an in-range index has no set. For example, column 3 with a set and row 9
  // beyond the row list still gives true.
  return (!colIndexed || cellRowsOfCol_.Get(dataCol)) && (!rowIndexed || cellColsOfRow_.Get(dataRow));
}

void TtsGridModel::UnindexCellProps(int dataCol, int dataRow)
{
  auto remove = [](TtsIntegerSetList& index, int at, int value) {
    TtsIntegerSet* set = index.Get(at);
    if (!set)
      return;
    set->Remove(value);
    // An emptied set is dropped, so MayHaveCellProps reports false for that line again.
    if (set->Count() == 0)
      index.Put(at, nullptr);
  };
  remove(cellRowsOfCol_, dataCol, dataRow);
  remove(cellColsOfRow_, dataRow, dataCol);
}

void TtsGridModel::RenewFontCopies()
{
  for (int i = 0; i < keepCopyCols_.Count(); ++i) {
    // The lists hold data indexes, and indexes without an object are skipped.
    if (TtsCol* col = colsOf_.At(keepCopyCols_.Get(i)))
      col->RenewFontCopy();
  }
  for (int i = 0; i < keepCopyRows_.Count(); ++i) {
    if (TtsRow* row = rowsOf_.At(keepCopyRows_.Get(i)))
      row->RenewFontCopy();
  }
  RenewCellFontCopies();
}

void TtsGridModel::RenewCellFontCopies()
{
  int position = 0;
  int col = 0;
  int row = 0;
  while (keepCopyCells_.Next(position, col, row)) {
    if (TtsCellElement* element = cellProps_.Find(col, row))
      element->RenewFontCopy();
  }
}

void TtsGridModel::InvalidateDisplayCol(int displayCol)
{
  // Skipped only while updating; RepaintDisplayCol also skips while painting and reports whether
  // it ran.
  if (!services_.Updating())
    services_.InvalidateCol(displayCol);
}

bool TtsGridModel::RepaintDisplayCol(int displayCol)
{
  return InvalidateUnlessBusy(services_, [&] { services_.InvalidateCol(displayCol); });
}

void TtsGridModel::InvalidateDisplayRow(int displayRow)
{
  if (!services_.Updating())
    services_.InvalidateRow(displayRow);
}

bool TtsGridModel::RepaintDisplayRow(int displayRow)
{
  return InvalidateUnlessBusy(services_, [&] { services_.InvalidateRow(displayRow); });
}

void TtsGridModel::InvalidateCell(int displayCol, int displayRow)
{
  if (!services_.Updating())
    services_.InvalidateCell(displayCol, displayRow);
}

bool TtsGridModel::RepaintCell(int displayCol, int displayRow)
{
  return InvalidateUnlessBusy(services_, [&] { services_.InvalidateCell(displayCol, displayRow); });
}

int TtsGridModel::NextVisibleCol(int displayCol) const
{
  // Searches right first, then left, stopping at 1 so the row bar is never chosen, and returns 0
  // when no other column is visible. For example, from 5 with columns 6..cols_ hidden and 4
  // visible, it returns 4.
  for (int c = displayCol + 1; c <= cols_; ++c) {
    if (Col(DataColOf(c)).Visible())
      return c;
  }
  for (int c = displayCol - 1; c >= 1; --c) {
    if (Col(DataColOf(c)).Visible())
      return c;
  }
  return 0;
}

int TtsGridModel::NextVisibleRow(int displayRow) const
{
  // A row without an object counts as visible.
  auto visible = [&](int r) {
    const TtsRow* row = rowsOf_.At(DataRowOf(r));
    return !row || row->Visible();
  };
  for (int r = displayRow + 1; r <= rows_; ++r) {
    if (visible(r))
      return r;
  }
  for (int r = displayRow - 1; r >= 1; --r) {
    if (visible(r))
      return r;
  }
  return 0;
}

void TtsGridModel::ColumnVisibilityChanged(TtsCol& col)
{
  LineVisibilityChanged(true, col.DisplayCol(), col.Visible(), col.Width());
  AfterVisibilityChange();
}

void TtsGridModel::RowVisibilityChanged(TtsRow& row)
{
  LineVisibilityChanged(false, row.DisplayRow(), row.Visible(), row.Height());
  // Rows also let services bring the selection along with the row.
  services_.SelectionFollowsRow();
  AfterVisibilityChange();
}

void TtsGridModel::LineVisibilityChanged(bool columns, int position, bool visible, int extent)
{
  const auto storeExtent = [&](int value) {
    if (columns)
      StoreColWidth(position, value);
    else
      StoreRowHeight(position, value);
  };
  int& current = columns ? currentCol_ : currentRow_;
  if (position == 0) {  // the row bar or the heading row: only its extent
    storeExtent(visible ? extent : 0);
  } else if (visible) {
    (columns ? visibleCols_ : visibleRows_).Add(position);
    storeExtent(extent);
    services_.UpdateScrollRange(true);
    if (current < 1 || current > (columns ? cols_ : rows_)) {  // none current: this one takes it
      current = position;
      services_.CurrentCellMoved();
    }
  } else {
    (columns ? visibleCols_ : visibleRows_).Remove(position);
    // The hidden line's extent becomes 0, which ExtentAt returns as is; showing the line again
    // stores the object's extent back.
    storeExtent(0);
    TtsSelection& selection = columns ? colSelection_ : rowSelection_;
    if (selection.Selected(position)) {
      selection.Set(position, false);
      services_.SelectionChanged(columns ? kSelectCols : kSelectRows);
    }
    if (current == position) {
      // This can become 0 when no other line is visible.
      current = columns ? NextVisibleCol(position) : NextVisibleRow(position);
      services_.CurrentCellMoved();
    }
    // The scroll range is recomputed only when the hidden line is at or after the first scrolled
    // one.
    if (position >= (columns ? services_.FirstScrolledCol() : services_.FirstScrolledRow()))
      services_.UpdateScrollRange(false);
  }
  // Only hiding can take a line out of the cell range, so only hiding narrows it.
  if (visible)
    return;
  if (columns)
    NarrowCellRangeForHiddenCol(position);
  else
    NarrowCellRangeForHiddenRow(position);
}

void TtsGridModel::AfterVisibilityChange()
{
  services_.UpdateScrollBars();
  RefreshEditor();
  services_.FirePendingSelectChanged();
  services_.UpdateStatus();
}

bool TtsGridModel::HasCellRange() const
{
  // Each pair needs a low end of 0 or more that does not pass its high end.
  return SelectedRange.Left >= 0 && SelectedRange.Left <= SelectedRange.Right && SelectedRange.Top >= 0 &&
         SelectedRange.Top <= SelectedRange.Bottom;
}

void TtsGridModel::ClearCellRange()
{
  if (!HasCellRange())
    return;
  SelectedRange = kNoCellRange;
  services_.SelectionChanged(kSelectCellRange);
}

void TtsGridModel::NarrowCellRange(bool columns, int edge, const std::function<bool(int)>& hidden)
{
  int& low = columns ? SelectedRange.Left : SelectedRange.Top;
  int& high = columns ? SelectedRange.Right : SelectedRange.Bottom;
  // Only a line at an edge of the range changes it; hiding one inside the range leaves the range
  // as it is.
  if (!HasCellRange() || (edge != low && edge != high))
    return;
  if (low == edge) {
    // Hidden lines are skipped inward from the hidden edge. For example, with Left 2 and Right 4
    // and columns 2 and 3 hidden, hiding 2 moves Left to 4.
    while (low <= high && hidden(low))
      ++low;
  }
  if (high == edge) {
    while (high >= low && hidden(high))
      --high;
  }
  // Services are notified before an emptied range is reset to kNoCellRange.
  services_.SelectionChanged(kSelectCellRange);
  if (!HasCellRange())
    SelectedRange = kNoCellRange;
}

void TtsGridModel::NarrowCellRangeForHiddenCol(int displayCol)
{
  // Positions outside 1..cols_ count as shown, which stops the walk.
  NarrowCellRange(true, displayCol, [this](int c) { return c >= 1 && c <= cols_ && !Col(DataColOf(c)).Visible(); });
}

void TtsGridModel::NarrowCellRangeForHiddenRow(int displayRow)
{
  NarrowCellRange(false, displayRow, [this](int r) {
    // A row that has no object, or is out of range, counts as shown.
    const TtsRow* row = r >= 1 && r <= rows_ ? rowsOf_.At(DataRowOf(r)) : nullptr;
    return row && !row->Visible();
  });
}

}  // namespace grid
