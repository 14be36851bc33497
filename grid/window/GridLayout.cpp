// Layout settings: fixed (frozen) columns and rows, heading and row bar, grid lines, the grid mode
// with its insert row, and the settings that only repaint.

#include "grid/window/Grid.h"

#include "grid/model/CheckValues.h"

#include <algorithm>
#include <cctype>

namespace grid {

// Matching ignores case because the identifier is lowercased first. "emNone", "emEditInsert" and
// "emBrowse" give their modes. Any other text, empty text included, gives gmEdit.
TtsGridMode GridModeOfEditMode(const std::string& identifier)
{
  std::string lower = identifier;
  // Each char is cast to unsigned char before std::tolower, because passing a negative char value
  // to tolower is undefined behaviour.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (lower == "emnone")
    return gmListBox;
  if (lower == "emeditinsert")
    return gmEditInsert;
  if (lower == "embrowse")
    return gmBrowse;
  return gmEdit;
}

// Settings that change cell editing use this as well as repainting. It makes the editor follow the
// new setting.
void TtsBaseGrid::Changed()
{
  Invalidate();
  model_.RefreshEditor();
}

// Fixed columns and rows ---------------------------------------------------------------------------------

int TtsBaseGrid::FixedWidth() const
{
  // Adds the widths of the leading FixedCols() columns, so it is 0 when no column is fixed.
  int width = 0;
  for (int c = 0; c < FixedCols(); ++c)
    width += ColWidth(c);
  return width;
}

int TtsBaseGrid::FixedHeight() const
{
  int height = 0;
  for (int r = 0; r < FixedRows(); ++r)
    height += RowHeight(r);
  return height;
}

// A negative count is ignored without notice. The stored count leaves out the row bar column;
// ApplyFixedCount adds one for it.
void TtsBaseGrid::SetFixedColCount(int count)
{
  if (count < 0)
    return;
  fixedColCount_ = count;
  ApplyFixedColCount();
}

void TtsBaseGrid::SetFixedRowCount(int count)
{
  if (count < 0)
    return;
  fixedRowCount_ = count;
  ApplyFixedRowCount();
}

void TtsBaseGrid::ApplyFixedColCount() { ApplyFixedCount(true); }
void TtsBaseGrid::ApplyFixedRowCount() { ApplyFixedCount(false); }

// Shared by columns and rows. frozenCount is a reference to the matching member, so it is updated
// in place.
void TtsBaseGrid::ApplyFixedCount(bool columns)
{
  const int lines = columns ? GridCols() : GridRows();
  const int fixedCount = columns ? fixedColCount_ : fixedRowCount_;
  int& frozenCount = columns ? frozenColCount_ : frozenRowCount_;
  const auto fixedNow = [&] { return columns ? FixedCols() : FixedRows(); };
  // One extra line is fixed for the row bar or heading, capped at lines - 1 so one line can still
  // scroll. With 5 lines and a count of 2, fixed is 3. With 3 lines and a count of 5, fixed is 2
  // and frozen becomes 1. With no lines, fixed is 0.
  const int fixed = lines <= 0 ? 0 : std::min(lines - 1, fixedCount + 1);
  // Returns when both the frozen count and the grid's fixed count already match, so repeated calls
  // neither touch the grid nor refresh the editor.
  if (std::max(0, fixed - 1) == frozenCount && fixed == fixedNow())
    return;
  try {
    if (columns)
      SetFixedCols(fixed);
    else
      SetFixedRows(fixed);
  } catch (...) {
    // If the grid rejects the new count, the frozen count is first resynchronised with what the
    // grid holds, and the exception is then rethrown.
    frozenCount = std::max(0, fixedNow() - 1);
    throw;
  }
  // The frozen count comes from the fixed count the grid took, not the one requested, so a capped
  // request records the capped value.
  frozenCount = std::max(0, fixedNow() - 1);
  model_.RefreshEditor();
}

// First makes sure the row bar column is fixed whenever there is more than one column. It then
// reapplies the stored count if the grid disagrees with it.
void TtsBaseGrid::NormalizeFixedCols()
{
  if (FixedCols() == 0 && GridCols() > 1)
    SetFixedCols(1);
  if (FixedCols() != fixedColCount_ + 1)
    ApplyFixedColCount();
}

void TtsBaseGrid::NormalizeFixedRows()
{
  if (FixedRows() == 0 && GridRows() > 1)
    SetFixedRows(1);
  if (FixedRows() != fixedRowCount_ + 1)
    ApplyFixedRowCount();
}

// Heading and row bar: data row 0 and data column 0 -------------------------------------------------------

bool TtsBaseGrid::HeadingOn() const
{
  // The heading is data row 0. A missing row object counts as visible.
  const TtsRow* heading = model_.GridRows().At(0);
  return !heading || heading->Visible();
}

void TtsBaseGrid::SetHeadingOn(bool on)
{
  model_.ChangeRow(0, [on](TtsRow& heading) { heading.SetVisible(on); });
}

int TtsBaseGrid::HeadingHeight() const { return model_.GridRows().HeightOf(0); }

void TtsBaseGrid::SetHeadingHeight(int height)
{
  model_.ChangeRow(0, [height](TtsRow& heading) { heading.SetHeight(height); });
}

// The row bar is data column 0. Its visibility and width are the column's own.
bool TtsBaseGrid::RowBarOn() const { return model_.Col(0).Visible(); }

void TtsBaseGrid::SetRowBarOn(bool on) { model_.Col(0).SetVisible(on); }

int TtsBaseGrid::RowBarWidth() const { return model_.Col(0).Width(); }

void TtsBaseGrid::SetRowBarWidth(int width) { model_.Col(0).SetWidth(width); }

// Settings with more to do -----------------------------------------------------------------------------

void TtsBaseGrid::SetGridLines(TtsGridLines lines)
{
  // An unchanged value returns early, so no repaint or editor refresh happens.
  if (lines == gridLines_)
    return;
  gridLines_ = lines;
  Changed();
}

void TtsBaseGrid::SetGridColor(platform::TColor color)
{
  if (color == model_.Level.Color)
    return;
  model_.Level.Color = color;
  SetColor(color);
  Changed();
}

// The heading colour only needs a repaint, so it skips Changed and the editor refresh.
void TtsBaseGrid::SetHeadingColor(platform::TColor color)
{
  if (color == model_.Level.HeadingColor)
    return;
  model_.Level.HeadingColor = color;
  Invalidate();
}

void TtsBaseGrid::SetIs3D(bool on)
{
  if (on == model_.Level.Is3D)
    return;
  model_.Level.Is3D = on;
  Changed();
}

void TtsBaseGrid::SetHeading3D(bool on)
{
  if (on == model_.Level.Heading3D)
    return;
  model_.Level.Heading3D = on;
  Invalidate();
}

void TtsBaseGrid::SetGridMode(TtsGridMode mode)
{
  // A combo grid keeps its mode except while designing. Asking for the current mode does nothing.
  if ((model_.IsComboGrid && !Designing()) || mode == GridMode())
    return;
  // Switching to list box mode is refused while the current cell cannot be left.
  if (mode == gmListBox && !CanLeaveCell())
    return;
  // Only gmEditInsert has an insert row, counted as 1.
  const int insertRow = mode == gmEditInsert ? 1 : 0;
  if (insertRow != InsertRowPresent()) {
    // The row count and whether the cursor sits on the insert row are taken before the insert row
    // is toggled. After the toggle, the last display row no longer means the same thing.
    const int rows = Rows();
    const bool onInsertRow = InsertRowPresent() && model_.CurrentDisplayRow() == GridRows() - 1;
    model_.Level.GridMode = mode;
    model_.SetInsertRowPresent(insertRow);
    // Reapplies the captured data row count after the insert row was added or removed.
    SetDisplayRowCount(rows);
    // When the insert row the cursor was on is removed, the cursor moves to NearestRow(rows) in
    // the same column.
    if (onInsertRow)
      PlaceCurrentCell(model_.CurrentDisplayCol(), NearestRow(rows));
  }
  // Set again here for the path where the insert row doesn't change.
  model_.Level.GridMode = mode;
  Changed();
  ReportGridStatus();
}

void TtsBaseGrid::SetEditMode(int ordinal)
{
  // Ordinals outside gmListBox..gmBrowse fall back to gmEdit.
  SetGridMode(ordinal >= gmListBox && ordinal <= gmBrowse ? TtsGridMode(ordinal) : gmEdit);
}

void TtsBaseGrid::SetDrawOverlap(TtsDrawOverlap overlap)
{
  if (overlap == DrawOverlap())
    return;
  model_.Level.DrawOverlap = overlap;
  Changed();
  RecheckStoredValues(-1, -1);
}

void TtsBaseGrid::SetRowChangedIndicator(TtsRowChangedIndicator indicator)
{
  if (indicator == rowChangedIndicator_)
    return;
  rowChangedIndicator_ = indicator;
  // Turning the indicator on keeps the flags and returns without a repaint. Any other setting
  // clears the changed flag of each data row 1..Rows() that has one, then repaints.
  if (indicator == riOn)
    return;
  for (int r = 1; r <= model_.Rows(); ++r) {
    // Rows without a row object have no flag to clear and are skipped.
    if (const TtsRow* row = model_.GridRows().At(r); row && row->RowChanged())
      model_.ChangeRow(r, [](TtsRow& changed) { changed.SetRowChanged(false); });
  }
  Invalidate();
}

void TtsBaseGrid::SetRowSelectMode(TtsRowSelectMode mode)
{
  if ((model_.IsComboGrid && !Designing()) || mode == rowSelectMode_)
    return;
  rowSelectMode_ = mode;
  TtsSelection& rows = model_.RowSelection();
  // rsMulti keeps the selection. Any other mode clears every display row. rsSingle then reselects
  // the current row if that row was selected.
  if (rows.Count() > 0 && mode != rsMulti) {
    const int current = model_.CurrentDisplayRow();
    const bool keepCurrent = mode == rsSingle && rows.Selected(current);
    for (int r = 0; r < GridRows(); ++r)
      rows.Set(r, false);
    if (keepCurrent)
      rows.Set(current, true);
    Invalidate();
  }
  ReportGridStatus();
}

void TtsBaseGrid::SetCheckBoxValues(const std::string& values)
{
  // Text that fails IsValidCheckValues raises GridError before anything is stored.
  if (!IsValidCheckValues(values))
    GridError("Invalid CheckBoxValues. CheckBoxValues have the format 'Checked|Unchecked|Grayed'. The Grayed value is optional");
  model_.Level.CheckBoxValues = values;
  Invalidate();
}

void TtsBaseGrid::SetAutoScale(bool on)
{
  // Combo grids ignore this setting.
  if (!model_.IsComboGrid)
    autoScale_ = on;
}

}  // namespace grid
