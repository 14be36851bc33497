// Copying a grid from another, whole or by parts: settings, counts, columns, rows, cell attributes,
// selections and data.

#include "grid/window/Grid.h"
#include "grid/window/GridCell.h"

#include <stdexcept>
#include <vector>

namespace grid {
namespace {

// Puts items 1..count at the display positions they have in the source. Placing each position in
// turn leaves the positions before it in place; an item already at its position is not moved, so a
// copy in the same order takes one pass.
template <class SourcePosition, class TargetPosition, class Place>
void FollowDisplayOrder(int count, SourcePosition sourcePosition, TargetPosition targetPosition, Place place)
{
  // Maps each display position to the item shown there. Index 0 is unused and 0 marks an empty
  // slot. Positions outside 1..count are ignored, and if two items claim one position, the later
  // item wins.
  std::vector<int> itemAt(static_cast<std::size_t>(count) + 1, 0);
  for (int item = 1; item <= count; ++item) {
    const int position = sourcePosition(item);
    if (position >= 1 && position <= count)
      itemAt[static_cast<std::size_t>(position)] = item;
  }
  for (int position = 1; position <= count; ++position) {
    const int item = itemAt[static_cast<std::size_t>(position)];
    // For source positions 1→2, 2→1, 3→3, itemAt is {2,1,3}. Position 1 gets item 2, then items 1
    // and 3 are checked at 2 and 3. Each item is placed only where the target reports another
    // position.
    if (item != 0 && targetPosition(item) != position)
      place(item, position);
  }
}

// Marks a copy under way inside an update block, both undone whatever happens.
class CopyScope {
 public:
  // Saves the earlier flag, so a nested copy restores it instead of clearing it.
  CopyScope(TtsBaseGrid& grid, bool& copying) : grid_(grid), copying_(copying), was_(copying)
  {
    copying_ = true;
    grid_.BeginUpdate();
  }
  CopyScope(const CopyScope&) = delete;
  CopyScope& operator=(const CopyScope&) = delete;
  // Runs on exceptions too, so every BeginUpdate gets its EndUpdate. EndUpdate runs while copying_
  // is still set.
  ~CopyScope()
  {
    grid_.EndUpdate();
    copying_ = was_;
  }

 private:
  TtsBaseGrid& grid_;
  bool& copying_;
  bool was_;
};

}  // namespace

void TtsBaseGrid::Assign(const TtsBaseGrid& source)
{
  // Copying a grid onto itself does nothing. Only a grid that is not already designing takes the
  // source's Designing value. Every part is then copied, data included.
  if (&source == this)
    return;
  if (!Designing())
    model_.Designing = source.Designing();
  AssignGridParts(source, kAllPropKinds, true);
}

void TtsBaseGrid::AssignGridParts(const TtsBaseGrid& source, TtsPropKinds kinds, bool withData)
{
  if (&source == this)
    return;
  {
    // The scope sets copying_ and opens an update block. It ends with this inner block, so
    // EndUpdate and the restored flag come before the scroll bars, repaint and notifications
    // below.
    const CopyScope scope(*this, copying_);
    // Settings go first, so that counts and default sizes are in place before columns, rows and
    // cell properties are copied into them.
    if (HasPropKind(kinds, pkGrid))
      AssignSettings(source, kinds);
    if (HasPropKind(kinds, pkCols))
      AssignCols(source);
    if (HasPropKind(kinds, pkRows))
      AssignRows(source);
    if (HasPropKind(kinds, pkCells))
      AssignCellProps(source);
    // Selections are copied only at run time and never for combo grids. Each selection goes with
    // the part it selects in.
    if (!Designing() && !model_.IsComboGrid) {
      if (HasPropKind(kinds, pkCols))
        model_.ColSelection() = source.model_.ColSelection();
      if (HasPropKind(kinds, pkRows))
        model_.RowSelection() = source.model_.RowSelection();
      if (HasPropKind(kinds, pkCells))
        model_.SelectedRange = source.model_.SelectedRange;
    }
    // Without data, the values already held are rechecked against the new settings instead.
    if (withData)
      AssignData(source);
    else
      RecheckStoredValues(-1, -1);
  }
  UpdateScrollBars();
  Invalidate();
  NotifyCellMoved();
  ReportGridStatus();
}

void TtsBaseGrid::CopyGrid(const TtsBaseGrid& source)
{
  // Copies data only. The store is then cut to this grid's counts where the source is larger. For
  // example, with 10 rows here, 20 in the source and a store reaching row 20, rows 11..20 are
  // deleted from the store.
  if (&source == this)
    return;
  AssignData(source);
  Invalidate();
  if (!store_)
    return;
  if (source.Rows() > Rows() && store_->LastRow() > Rows())
    store_->DeleteRows(Rows() + 1, store_->LastRow());
  if (source.Cols() > Cols())
    store_->DeleteCols(Cols() + 1, source.Cols());
}

void TtsBaseGrid::Assign(const QObject& source)
{
  // Only another TtsBaseGrid can be assigned. Any other QObject throws invalid_argument naming its
  // class.
  if (const auto* grid = dynamic_cast<const TtsBaseGrid*>(&source)) {
    Assign(*grid);
    return;
  }
  throw std::invalid_argument(std::string("Cannot assign ") + source.metaObject()->className() + " to TtsGrid");
}

// The grid's own settings; the counts and default sizes only with the columns (rows) they size.
void TtsBaseGrid::AssignSettings(const TtsBaseGrid& source, TtsPropKinds kinds)
{
  if (HasPropKind(kinds, pkCols)) {
    SetCols(source.Cols());
    SetDefaultColWidth(source.DefaultColWidth());
  }
  if (HasPropKind(kinds, pkRows)) {
    SetRows(source.Rows());
    SetDefaultRowHeight(source.DefaultRowHeight());
  }
  model_.Font.Assign(source.model_.Font);
  SetFixedColCount(source.FixedColCount());
  SetFixedRowCount(source.FixedRowCount());
  SetHeadingOn(source.HeadingOn());
  SetHeadingHeight(source.HeadingHeight());
  SetRowBarOn(source.RowBarOn());
  SetRowBarWidth(source.RowBarWidth());
  SetGridLines(source.GridLines());
  // Combo grids keep their own grid mode and row select mode.
  if (!model_.IsComboGrid) {
    SetGridMode(source.GridMode());
    SetRowSelectMode(source.RowSelectMode());
  }
  SetDrawOverlap(source.DrawOverlap());
  SetRowChangedIndicator(source.RowChangedIndicator());
  SetCheckBoxValues(source.CheckBoxValues());
  SetAutoScale(source.AutoScale());
  SetGridColor(source.GridColor());
  SetHeadingColor(source.HeadingColor());
  SetIs3D(source.Is3D());
  SetHeading3D(source.Heading3D());
  SetHeadingParentFont(source.HeadingParentFont);
  // The heading font is copied only when the source does not take it from the parent.
  if (!source.HeadingParentFont)
    model_.HeadingFont.Assign(source.model_.HeadingFont);
  SetScrollBars(source.ScrollBars());
  SetAlwaysShowScrollBar(source.AlwaysShowScrollBar());
  SetBorderStyle(source.BorderStyle());
  model_.SetDateTimeDef(source.model_.DateTimeDef());

  // The plain grid-level attributes; those with effects went through their setters above.
  const TtsGridMode mode = model_.Level.GridMode;
  model_.Level = source.model_.Level;
  model_.Level.GridMode = mode;

  LineColor = source.LineColor;
  FixedLineColor = source.FixedLineColor;
  EditColor = source.EditColor;
  EditFontColor = source.EditFontColor;
  TransparentColor = source.TransparentColor;
  ColSelectMode = source.ColSelectMode;
  CellSelectMode = source.CellSelectMode;
  ResizeCols = source.ResizeCols;
  ResizeRows = source.ResizeRows;
  ScrollSpeed = source.ScrollSpeed;
  FocusBorder = source.FocusBorder;
  SelectionType = source.SelectionType;
  CheckBoxStyle = source.CheckBoxStyle;
  SelectFixed = source.SelectFixed;
  AlwaysShowEditor = source.AlwaysShowEditor;
  ClickSelectsValue = source.ClickSelectsValue;
  AlwaysShowFocus = source.AlwaysShowFocus;
  SkipReadOnly = source.SkipReadOnly;
  WantTabs = source.WantTabs;
  TabRowWrap = source.TabRowWrap;
  RowBarIndicator = source.RowBarIndicator;
  ColMoving = source.ColMoving;
  RowMoving = source.RowMoving;
  ResizeColsInGrid = source.ResizeColsInGrid;
  ResizeRowsInGrid = source.ResizeRowsInGrid;
  ThumbTracking = source.ThumbTracking;
  SelectionColor = source.SelectionColor;
  SelectionFontColor = source.SelectionFontColor;
  FocusColor = source.FocusColor;
  FocusFontColor = source.FocusFontColor;
  InactiveButtonState = source.InactiveButtonState;
  FlatButtons = source.FlatButtons;
  ButtonEdgeWidth = source.ButtonEdgeWidth;
  DefaultButtonWidth = source.DefaultButtonWidth;
  DefaultButtonHeight = source.DefaultButtonHeight;
  SpinButtonWidth = source.SpinButtonWidth;
  SpinButtonHeight = source.SpinButtonHeight;
  SetSpinStartDelay(source.SpinStartDelay());
  SetSpinRepeatDelay(source.SpinRepeatDelay());
  RowBarAlignment = source.RowBarAlignment;
  ComboRowHeight = source.ComboRowHeight;
  FastScrollDelay = source.FastScrollDelay;
  SlowScrollDelay = source.SlowScrollDelay;
}

// A design-mode copy takes the source's items in display order as its data order.
void TtsBaseGrid::AssignCols(const TtsBaseGrid& source)
{
  SetCols(source.Cols());
  if (DefaultColWidth() != source.DefaultColWidth())
    SetDefaultColWidth(source.DefaultColWidth());
  const bool byDisplay = Designing();
  // Column 0 is copied as it stands and never reordered.
  model_.Col(0).Assign(source.model_.Col(0));
  for (int c = 1; c <= Cols(); ++c)
    model_.Col(c).Assign(source.model_.Col(byDisplay ? source.model_.DataColOf(c) : c));
  if (byDisplay)
    return;
  // Outside design mode, data order matches the source. The display positions are then copied
  // separately.
  FollowDisplayOrder(
      Cols(), [&](int c) { return source.DisplayColOfData(c); }, [this](int c) { return DisplayColOfData(c); },
      [this](int c, int position) { SetDisplayColOfData(c, position); });
}

void TtsBaseGrid::AssignRows(const TtsBaseGrid& source)
{
  SetRows(source.Rows());
  if (DefaultRowHeight() != source.DefaultRowHeight())
    SetDefaultRowHeight(source.DefaultRowHeight());
  const bool byDisplay = Designing();
  for (int r = 1; r <= Rows(); ++r) {
    // At can yield null for a row with no stored properties. Such a row is reset to defaults,
    // except for its row-changed flag.
    const TtsRow* from = source.model_.GridRows().At(byDisplay ? source.model_.DataRowOf(r) : r);
    model_.ChangeRow(r, [from, byDisplay, r](TtsRow& row) {
      if (from)
        row.Assign(*from);
      else
        row.Reset(kAllProperties & ~PropBit(piRowChanged));
      // In design mode each row is shown at its own data index, since data order already follows
      // the source's display order.
      if (byDisplay)
        row.SetDisplayRow(r);
    });
  }
  if (byDisplay)
    return;
  FollowDisplayOrder(
      Rows(), [&](int r) { return source.DisplayRowOfData(r); }, [this](int r) { return DisplayRowOfData(r); },
      [this](int r, int position) { MoveRowTo(r, position); });
  // Row-changed marks are copied after reordering, and only where they differ.
  for (int r = 1; r <= Rows(); ++r) {
    if (RowChangedMark(r) != source.RowChangedMark(r))
      SetRowChangedMark(r, source.RowChangedMark(r));
  }
}

void TtsBaseGrid::AssignCellProps(const TtsBaseGrid& source)
{
  // The grid grows to hold the copied cells; a source without cell properties needs no room.
  const bool anyCells = source.model_.CellProps().ToList().Count() > 0;
  if (anyCells && Cols() < source.Cols())
    SetCols(source.Cols());
  if (anyCells && Rows() < source.Rows())
    SetRows(source.Rows());
  // At run time the whole collection of cell properties is copied as it is.
  if (!Designing()) {
    model_.CellProps().Assign(source.model_.CellProps());
    return;
  }
  // In design mode, each source cell that has properties goes to the cell at its source display
  // position. Cells with no display position below 1 are skipped.
  model_.CellProps().Clear();
  for (int c = 1; c <= source.Cols(); ++c) {
    for (int r = 1; r <= source.Rows(); ++r) {
      if (!source.model_.CellProps().Find(c, r))
        continue;
      const int displayCol = source.DisplayColOfData(c);
      const int displayRow = source.DisplayRowOfData(r);
      if (displayCol < 1 || displayRow < 1)
        continue;
      TtsCell to = CellAt(displayCol, displayRow);
      // CellAt is not const, which is why source is cast here.
      CopyPropertiesExcept(to, const_cast<TtsBaseGrid&>(source).CellAt(c, r), "");
    }
  }
}

void TtsBaseGrid::AssignData(const TtsBaseGrid& source)
{
  // The store setting is copied first. A grid left without a store has no data to copy.
  SetStoreData(source.StoreData());
  if (!store_)
    return;
  imageListIds_ = source.imageListIds_;
  if (!Designing()) {
    store_->Assign(*source.store_);
    return;
  }
  // Each value moves to the data cell of its display position in the source.
  const Tts2DStorage& from = *source.store_;
  store_->ClearAll();
  for (int r = 1; r <= from.LastRow(); ++r) {
    for (int c = 1; c <= from.ColCount(r); ++c) {
      const std::uint8_t kind = from.GetKind(c, r);
      const int displayCol = source.DisplayColOfData(c);
      const int displayRow = source.DisplayRowOfData(r);
      // Only cells with a non-zero kind and a display position are copied. For example, a value at
      // data cell (2,5), shown in column 4 and row 1, lands at (4,1).
      if (kind != 0 && displayCol >= 1 && displayRow >= 1)
        store_->SetValue(displayCol, displayRow, kind, from.GetValue(c, r));
    }
  }
}

}  // namespace grid
