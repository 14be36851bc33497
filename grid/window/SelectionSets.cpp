// The column and row selection sets: ranges selected, unselected and toggled, with their changes
// marked for OnSelectChanged, the columns or rows repainted and the kind of selection kept.

#include "grid/window/Grid.h"

#include <algorithm>
#include <utility>

namespace grid {

namespace {

// The range in order, from 1 and up to `last`; false when nothing is left.
bool ClampRange(int& a, int& b, int last)
{
  // For example, a=5, b=2 and last=4 become a=2, b=4 and give true. With last=0, b becomes 0 and
  // the result is false. Index 0 is always cut off.
  if (b < a)
    std::swap(a, b);
  b = std::min(b, last);
  a = std::max(a, 1);
  return b >= 1;
}

// The selection kind of the column (row) set.
std::uint8_t OwnKind(bool cols) { return cols ? 1 : 2; }

}  // namespace

bool TtsBaseGrid::DisplayColVisible(int displayCol) const
{
  bool visible = false;
  model_.VisibleCols().Find(displayCol, visible);
  return visible;
}

bool TtsBaseGrid::DisplayRowVisible(int displayRow) const
{
  bool visible = false;
  model_.VisibleRows().Find(displayRow, visible);
  return visible;
}

bool TtsBaseGrid::SelectInSet(bool cols, int a, int b, int last)
{
  if (!ClampRange(a, b, last))
    return false;
  TtsSelection& set = cols ? model_.ColSelection() : model_.RowSelection();
  bool changed = false;
  for (int i = a; i <= b; ++i) {
    // Items that are already selected and hidden items are skipped, so `changed` means that at
    // least one visible item was newly selected.
    if (set.Selected(i) || !(cols ? DisplayColVisible(i) : DisplayRowVisible(i)))
      continue;
    set.Set(i, true);
    cols ? InvalidateCol(i) : InvalidateRow(i);
    changed = true;
  }
  // One SelectionChanged is made for the whole range, not one per item.
  if (changed)
    SelectionChanged(cols ? kSelectCols : kSelectRows);
  // The kind is taken only when no kind is held, so a kind already set by the other set or a cell
  // range is kept.
  if (set.Count() > 0 && selectionKind_ == 0)
    selectionKind_ = OwnKind(cols);
  return changed;
}

bool TtsBaseGrid::UnselectInSet(bool cols, int a, int b, int last)
{
  if (!ClampRange(a, b, last))
    return false;
  TtsSelection& set = cols ? model_.ColSelection() : model_.RowSelection();
  // With an empty set there is nothing to unselect, and no event is marked.
  if (set.Count() == 0)
    return false;
  bool changed = false;
  // Only selected items are visited, by NextSelected from `a`, until -1 or past `b`. Unlike
  // selecting, hidden items are unselected too.
  for (int i = set.Selected(a) ? a : set.NextSelected(a); i != -1 && i <= b; i = set.NextSelected(i)) {
    set.Set(i, false);
    cols ? InvalidateCol(i) : InvalidateRow(i);
    changed = true;
  }
  SetChangeDone(cols, changed);
  return changed;
}

void TtsBaseGrid::ToggleInSet(bool cols, int a, int b, int last)
{
  if (!ClampRange(a, b, last))
    return;
  TtsSelection& set = cols ? model_.ColSelection() : model_.RowSelection();
  if (set.Count() == 0) {
    // Toggling an empty set is plain selecting, which skips hidden and already selected items.
    SelectInSet(cols, a, b, last);
    return;
  }
  bool changed = false;
  for (int i = a; i <= b; ++i) {
    if (!(cols ? DisplayColVisible(i) : DisplayRowVisible(i)))
      continue;
    // Each visible item in the range is flipped, so any visible item in the range makes a change.
    set.Set(i, !set.Selected(i));
    cols ? InvalidateCol(i) : InvalidateRow(i);
    changed = true;
  }
  SetChangeDone(cols, changed);
  if (set.Count() > 0 && selectionKind_ == 0)
    selectionKind_ = OwnKind(cols);
}

void TtsBaseGrid::SetChangeDone(bool cols, bool changed)
{
  if (changed)
    SelectionChanged(cols ? kSelectCols : kSelectRows);
  const TtsSelection& set = cols ? model_.ColSelection() : model_.RowSelection();
  // The kind is cleared only when this set is empty and the kind was this set's own, so a kind
  // held by the other set survives.
  if (set.Count() == 0 && selectionKind_ == OwnKind(cols))
    selectionKind_ = 0;
}

void TtsBaseGrid::KeepSelectionKind()
{
  // The kind held is kept while its own selection still exists. Otherwise it is worked out again
  // from scratch.
  const bool holds = (selectionKind_ == 1 && model_.ColSelection().Count() > 0) ||
                     (selectionKind_ == 2 && model_.RowSelection().Count() > 0) ||
                     (selectionKind_ == 3 && model_.HasCellRange());
  if (!holds)
    UpdateSelectionKind();
}

void TtsBaseGrid::UpdateSelectionKind()
{
  // The order of preference is columns, then rows, then a cell range, then none (0).
  if (model_.ColSelection().Count() > 0)
    selectionKind_ = 1;
  else if (model_.RowSelection().Count() > 0)
    selectionKind_ = 2;
  else
    selectionKind_ = model_.HasCellRange() ? 3 : 0;
}

// The last display column is GridCols()-1. Column 0 is dropped by ClampRange.
void TtsBaseGrid::SelectCols(int a, int b) { SelectInSet(true, a, b, GridCols() - 1); }
void TtsBaseGrid::UnselectCols(int a, int b) { UnselectInSet(true, a, b, GridCols() - 1); }
void TtsBaseGrid::ToggleCols(int a, int b) { ToggleInSet(true, a, b, GridCols() - 1); }

void TtsBaseGrid::UnselectAllCols() { UnselectCols(1, GridCols() - 1); }

void TtsBaseGrid::SelectOnlyCols(int a, int b)
{
  UnselectAllCols();
  SelectCols(a, b);
}

void TtsBaseGrid::UnselectAllRows() { UnselectRows(1, GridRows() - 1); }

void TtsBaseGrid::SelectRows(int a, int b) { SelectInSet(false, a, b, GridRows() - 1); }
void TtsBaseGrid::UnselectRows(int a, int b) { UnselectInSet(false, a, b, GridRows() - 1); }

void TtsBaseGrid::ToggleRows(int a, int b)
{
  // Rows() is the bound here, where SelectRows uses GridRows()-1, so the row after the data rows
  // is never toggled.
  ToggleInSet(false, a, b, Rows());  // the insert row is never toggled
}

void TtsBaseGrid::SelectOnlyRows(int a, int b)
{
  UnselectAllRows();
  SelectRows(a, b);
}

int TtsBaseGrid::CountSelectedCols(int a, int b) const { return model_.ColSelection().CountSelected(a, b); }

int TtsBaseGrid::CountSelectedRows(int a, int b) const { return model_.RowSelection().CountSelected(a, b); }

void TtsBaseGrid::ClearSelectionsByMouse()
{
  UnselectAllRows();
  UnselectAllCols();
  if (model_.HasCellRange()) {
    // The empty rectangle makes RepaintRangeInState work out the pixels from the range. The range
    // is repainted unselected before it is cleared.
    RepaintRangeInState(model_.SelectedRange, {}, false);
    model_.ClearCellRange();
  }
}

}  // namespace grid
