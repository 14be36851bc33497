// A press in a data cell: the current cell moves there, and a press on the current cell starts
// its edit; a press on a cell's button holds the button until the release fires its events; the
// hot look of flat buttons under the pointer; headings acting as buttons.

#include "grid/dropdown/GridDropDowns.h"
#include "grid/window/CellGeometry.h"
#include "grid/window/Grid.h"
#include "grid/window/ScopeEnd.h"

#include <algorithm>

namespace grid {

using platform::TShiftState;

// A read-only cell in a row or column that may not be selected takes no press.
bool TtsBaseGrid::PressRefused(int displayCol, int displayRow) const
{
  // Both tests must hold: a read-only cell in a selectable row, or an editable cell in a row or
  // column that may not be selected, still takes the press.
  return !IsSelectable(displayCol, displayRow) && model_.IsCellReadOnly(DataColAt(displayCol), DataRowAt(displayRow));
}

// Note the argument order (x, row, column, y). In list-box mode only the row matters. Otherwise
// the cell-leave check and a quiet move come first, then a possible edit start, the editor and
// focus shown again, and either a button press or a press point kept for the editor.
void TtsBaseGrid::CellClick(TShiftState shift, int x, int displayRow, int displayCol, int y, bool left)
{
  // With row selection on, a left press acts as a press on the row bar (display column 0).
  // Otherwise the row changes and the current column stays.
  if (GridMode() == gmListBox) {
    if (RowSelectMode() != rsNone && left) {
      RowBarPress(shift, x, y, 0, displayRow);
    } else if (IsSelectable(-1, displayRow)) {
      MoveCurrentCell(model_.CurrentDisplayCol(), displayRow);
      SelectionFollowsRow();
    }
    FirePendingSelectChanged();
    return;
  }
  // A refused press returns before anything changes, so no events fire.
  if (PressRefused(displayCol, displayRow))
    return;
  const int dataCol = DataColAt(displayCol);
  const int dataRow = DataRowAt(displayRow);
  const bool readOnly = model_.IsCellReadOnly(dataCol, dataRow);
  int targetCol = displayCol;
  // Only a column that is read-only as a whole redirects the press, and only while read-only cells
  // are skipped. Example: current (2, 3), a press on read-only column 4 at row 5 gives target (2,
  // 5).
  if (readOnly && model_.Col(dataCol).ReadOnly() && SkipsReadOnly())
    targetCol = model_.CurrentDisplayCol();
  const bool moves = targetCol != model_.CurrentDisplayCol() || displayRow != model_.CurrentDisplayRow();
  const bool selection = SelectionKind() != 0;
  TtsDropDownStyle style = ddDropDown;
  const TtsButtonType button = model_.ResolveButtonType(dataCol, dataRow, style);
  // Drop-down-list combos and date-time cells take their value from the list, so a second press on
  // them starts no edit.
  const bool dropDownList = (button == btCombo || button == btDateTimeDropDown || button == btDateTimePopup) &&
                            style == ddDropDownList;
  // An edit starts only on a left press on the cell that was already current, with no selection,
  // no edit running and the column not redirected.
  const bool editStart = !moves && !selection && !CellEditing() && left && targetCol == displayCol && !dropDownList;
  if (moves || selection) {
    // The leave check gets the target's data column with the pressed data row. A refusal leaves
    // the cell, the editor and the selections as they were.
    if (!CanLeaveCell(model_.DataColOf(targetCol), dataRow, true))
      return;
    // The editor and focus are hidden before the quiet move; ShowEditor and ShowFocus below bring
    // them back at the new cell.
    HideEditor(false);
    HideFocus(false);
    ClearSelectionsByMouse();
    MoveCurrentQuietly(targetCol, displayRow);
  }
  if (editStart && CanEditCells() && IsCellEditable(dataCol, dataRow)) {
    // A check-box cell enters edit mode only if StartEdit agrees; other types enter it directly,
    // with the caret kept (start kind 2).
    const bool check = model_.ResolveControlType(dataCol, dataRow) == ctCheck;
    if (!check || StartEdit())
      EnterEditMode(2, true);
  }
  ShowEditor();
  ShowFocus(false);
  // A press on the cell's button goes to CellButtonPress, which repeats the leave check and takes
  // the capture. This path returns before NotifyCellMoved and FirePendingSelectChanged below.
  if (left && targetCol == displayCol && PointInButton(x, y, displayCol, displayRow)) {
    CellButtonPress(shift, x, displayRow, displayCol, y);
    return;
  }
  if (left && targetCol == displayCol) {
    mouse_.PressPoint = {x, y};
    const QWidget* editor = ActiveEditor().Handle();
    // The press is marked for forwarding only when the active editor has a window that is not
    // hidden.
    mouse_.PressForwardPending = editor != nullptr && !editor->isHidden();
  }
  NotifyCellMoved();
  FirePendingSelectChanged();
}

void TtsBaseGrid::CellButtonPress(TShiftState shift, int x, int displayRow, int displayCol, int y)
{
  // In list-box mode a button press is handled as a plain left press.
  if (GridMode() == gmListBox) {
    CellClick(shift, x, displayRow, displayCol, y, true);
    return;
  }
  const int dataCol = DataColAt(displayCol);
  const int dataRow = DataRowAt(displayRow);
  if (PressRefused(displayCol, displayRow) || !CanLeaveCell(dataCol, dataRow, true))
    return;
  ClearSelectionsByMouse();
  MoveCurrentQuietly(displayCol, displayRow);
  ShowEditor();
  // Earlier press state is cleared. A press beside the button therefore leaves ButtonPressPending
  // false, so TrackCellButton never presses it later.
  ClearPressedButton();
  mouse_.PressForwardPending = false;
  mouse_.ButtonPressPending = false;
  SetMouseStatus(msCellButton);
  SetMouseCapture(true);
  TtsDropDownStyle style = ddDropDown;
  const TtsButtonType type = model_.ResolveButtonType(dataCol, dataRow, style);
  int part = 0;
  if (PointInButton(x, y, displayCol, displayRow)) {
    // Only spin buttons take a part (the half under the point); every other button type uses part
    // 0.
    part = IsSpinButton(type) ? SpinPartAt(x, y, displayCol, displayRow) : 0;
    mouse_.ButtonPressPending = true;
    mouse_.PendingPart = part;
    // A spin half is not held here; PressSpinButton below holds it after the down event, and only
    // for a nonzero part.
    if (!IsSpinButton(type))
      PressCellButton({displayCol, displayRow});
    RepaintCellButton(displayCol, displayRow);
  }
  // A handler that raises leaves no button pressed.
  bool fired = false;
  AtScopeEnd unpress{[&] {
    if (!fired) {
      ClearPressedButton();
      RepaintCellButton(displayCol, displayRow);
    }
  }};
  const bool dropDowns = HasDropDowns();
  // Existing drop-downs close for any other button type. Combo and date-time buttons toggle their
  // own drop-down instead of closing it.
  if (dropDowns && type != btCombo && type != btDateTimePopup && type != btDateTimeDropDown)
    DropDowns().CloseDropDowns(false);
  switch (type) {
    case btCombo: ToggleComboByMouse(dataCol, dataRow); break;
    case btDateTimeDropDown: DropDowns().ToggleDateTimeDropDown(dataCol, dataRow); break;
    case btNormal:
    // A date-time popup fires only the down event here; ReleaseCellButton toggles the popup.
    case btDateTimePopup: Fire(OnButtonDown, dataCol, dataRow); break;
    case btVertSpin:
    case btHorzSpin:
      Fire(OnSpinButtonDown, dataCol, dataRow, part);
      // A press on a spin button outside both halves (part 0) fires the down event but neither
      // repeats nor holds. A half fires OnSpinRepeat with count 1, then PressSpinButton holds it
      // and steps once.
      if (part != 0) {
        Fire(OnSpinRepeat, dataCol, dataRow, 1, part);
        PressSpinButton({displayCol, displayRow}, part);
      }
      break;
    default: break;
  }
  // Reached only when the switch completes, so the button keeps its pressed look until the
  // release.
  fired = true;
}

// A list opened by its button may take over the press when the pointer moves into it; until the
// pointer is over its rows it does not scroll by itself.
void TtsBaseGrid::ToggleComboByMouse(int dataCol, int dataRow)
{
  TtsGridDropDowns& dropDowns = DropDowns();
  dropDowns.ToggleComboDropDown(dataCol, dataRow);
  if (!dropDowns.IsComboDroppedDown())
    return;
  TtsBaseGrid& list = dropDowns.GridCombo().ComboGrid();
  // The list takes over the press only at run time, never while the grid is designed.
  list.SetCaptureHandOver(!DesignTime());
  list.SetAutoscrollBlocked(true);
}

void TtsBaseGrid::TrackCellButton(int x, int y, int /*displayCol*/, int /*displayRow*/)
{
  // Once the press has passed into the drop-down, this grid stops tracking it.
  if (HandOverToDropDown(x, y))
    return;
  // CellButtonPress moved the current cell to the pressed cell, so tracking reads the current cell
  // and ignores the passed one.
  const int col = model_.CurrentDisplayCol();
  const int row = model_.CurrentDisplayRow();
  const bool onButton = PointInButton(x, y, col, row);
  const bool pressed = CellButtonPressed;
  // The button is pressed again only while a press is pending and, for a spin button, over the
  // same half. Example: PendingPart 1 with the pointer over half 2 presses nothing.
  if (onButton && !pressed && mouse_.ButtonPressPending &&
      (mouse_.PendingPart == 0 || SpinPartAt(x, y, col, row) == mouse_.PendingPart)) {
    if (mouse_.PendingPart == 0)
      PressCellButton({col, row});
    else
      PressSpinButton({col, row}, mouse_.PendingPart, false);  // back on the half: no step of its own
    RepaintCellButton(col, row);
    return;
  }
  // A held spin half counts as left when the pointer is over the other half or beside both halves.
  const bool leftPart = pressed && PressedButtonPart != 0 && SpinPartAt(x, y, col, row) != PressedButtonPart;
  if (pressed && (!onButton || leftPart)) {
    ClearPressedButton();
    SetHotButton({col, row});
    RepaintCellButton(col, row);
  }
}

void TtsBaseGrid::ReleaseCellButton(int x, int y)
{
  // Read before ClearPressedButton resets the pressed state.
  const int part = PressedButtonPart;
  const bool spinPressed = CellButtonPressed && part != 0;
  if (CellButtonPressed) {
    const TGridCoord cell = PressedButtonCell;
    ClearPressedButton();
    RepaintCellButton(cell.X, cell.Y);
  }
  if (MouseCapture())
    SetMouseCapture(false);
  const platform::TPoint under = grid::CellAtPoint(*this, x, y);
  // The hot look stays when the release lands on the hot cell itself.
  if (HotButtonCell.X != -1 && (HotButtonCell.X != under.X || HotButtonCell.Y != under.Y)) {
    const TGridCoord hot = HotButtonCell;
    ClearHotButton();
    RepaintCellButton(hot.X, hot.Y);
  }
  mouse_.ButtonPressPending = false;
  // After a double-click press the looks and capture are already reset, but no click or up events
  // fire.
  if (mouse_.DblClickHandled)
    return;
  const platform::TPoint down = mouse_.DownCell;
  const int dataCol = DataColAt(model_.CurrentDisplayCol());
  const int dataRow = DataRowAt(model_.CurrentDisplayRow());
  const int downCol = DataColAt(down.X);
  const int downRow = DataRowAt(down.Y);
  // The hit counts only for a down cell in the data area (column and row 1 or more) with the
  // release over that cell's button.
  const bool hit = down.X >= 1 && down.Y >= 1 && PointInButton(x, y, down.X, down.Y);
  // The events follow the pressed cell's button: a release over another cell still ends the press
  // with its up event.
  TtsDropDownStyle style = ddDropDown;
  const TtsButtonType type = down.X >= 1 && down.Y >= 1 ? model_.ResolveButtonType(downCol, downRow, style) : btNone;
  switch (type) {
    case btNormal:
      // The click needs the release over the button and names the down cell; the up event always
      // fires and names the current cell.
      if (hit)
        Fire(OnButtonClick, downCol, downRow);
      Fire(OnButtonUp, dataCol, dataRow);
      break;
    case btCombo:
    case btDateTimeDropDown:
    case btDateTimePopup:
      // Drop-down buttons fire the click whether or not the release is over the button.
      Fire(OnButtonClick, downCol, downRow);
      if (type == btDateTimePopup)
        DropDowns().ToggleDateTimeDropDown(downCol, downRow);
      Fire(OnButtonUp, dataCol, dataRow);
      break;
    default:
      // Both spin events need a half still held at the release. Example: the pointer slid off the
      // half, TrackCellButton cleared the press, spinPressed is false, and nothing fires.
      if (hit && spinPressed)
        Fire(OnSpinButtonClick, downCol, downRow, part);
      if (spinPressed)
        Fire(OnSpinButtonUp, dataCol, dataRow, part);
      break;
  }
}

void TtsBaseGrid::HotTrack(int x, int y, int displayCol, int displayRow)
{
  const bool onButton = displayCol >= 1 && displayRow >= 1 && PointInButton(x, y, displayCol, displayRow);
  const TGridCoord hot = HotButtonCell;
  const bool isHot = hot.X == displayCol && hot.Y == displayRow;
  // The old hot cell is cleared when the pointer leaves every button or reaches another cell's
  // button.
  if (hot.X != -1 && (!onButton || !isHot)) {
    ClearHotButton();
    RepaintCellButton(hot.X, hot.Y);
  }
  // List-box and browse modes never show hot buttons; a button that is already hot needs no
  // change.
  if (!onButton || isHot || GridMode() == gmListBox || GridMode() == gmBrowse)
    return;
  const int dataCol = DataColAt(displayCol);
  const int dataRow = DataRowAt(displayRow);
  if (model_.IsCellReadOnly(dataCol, dataRow))
    return;
  TtsDropDownStyle style = ddDropDown;
  const TtsButtonType type = model_.ResolveButtonType(dataCol, dataRow, style);
  const bool current = displayCol == model_.CurrentDisplayCol() && displayRow == model_.CurrentDisplayRow();
  // Flat non-spin buttons always turn hot. Other buttons do so only off the current cell and when
  // InactiveButtonState is not ibsBackGround.
  if ((!FlatButtons || IsSpinButton(type)) && (current || InactiveButtonState == ibsBackGround))
    return;
  SetHotButton({displayCol, displayRow});
  RepaintCellButton(displayCol, displayRow);
}

// Heading buttons --------------------------------------------------------------------------------------

void TtsBaseGrid::RepaintHeading(int dataCol)
{
  const int displayCol = model_.DisplayColOf(dataCol);
  // A negative display column means no heading to repaint.
  if (displayCol >= 0)
    InvalidateCell(displayCol, 0);
}

bool TtsBaseGrid::HitHeadingButton(int x, int y, int displayCol)
{
  if (!model_.HasHeadingButton(displayCol))
    return false;
  const TtsCellPaintInfo info = GetCellPaintInfo(displayCol, 0, true);
  const platform::TRect& b = info.ButtonRect;
  if (!info.HasButton || b.IsEmpty())
    return false;
  // The point must lie in [Left, Right) horizontally and below the smaller of Top + 14 and Bottom.
  // Example: Top 2, Bottom 30 gives y < 16.
  return x >= b.Left && x < b.Right && y < std::min(b.Top + 14, b.Bottom);
}

bool TtsBaseGrid::CanPressHeading(int x, int y, int displayCol)
{
  // Refused while another heading press runs, outside columns 1..Cols, or on a selected heading.
  if (PressedHeadingCol != -1 || displayCol < 1 || displayCol > Cols() || IsCellSelected(displayCol, 0))
    return false;
  if (model_.HasHeadingButton(displayCol) && HitHeadingButton(x, y, displayCol))
    return true;
  // A heading acting as a button takes a press anywhere within the heading height while headings
  // are on.
  return model_.HeadingIsButton(displayCol) && HeadingOn() && y <= HeadingHeight();
}

void TtsBaseGrid::TrackHeadingButton(int x, int y, platform::TPoint cell, bool above)
{
  // PressedHeadingCol holds a data column, converted to its display column at each move.
  const int displayCol = model_.DisplayColOf(PressedHeadingCol);
  const bool onHeading = cell.X == displayCol && cell.Y == 0 && !above;
  // A press on a heading button needs the point on that button; a heading acting as a button needs
  // only the heading cell. A point marked above never counts.
  const bool inside = onHeading && (!PressedHeadingIsButton || HitHeadingButton(x, y, displayCol));
  // The heading is repainted only when its down look changes.
  if (inside != HeadingShownDown) {
    HeadingShownDown = inside;
    RepaintHeading(PressedHeadingCol);
  }
}

void TtsBaseGrid::ReleaseHeadingButton()
{
  const int dataCol = PressedHeadingCol;
  const bool shownDown = HeadingShownDown;
  // The press state is cleared before the events fire, so handlers see no heading press.
  PressedHeadingCol = -1;
  PressedHeadingIsButton = false;
  if (shownDown) {
    HeadingShownDown = false;
    RepaintHeading(dataCol);
  }
  // Without a press under way nothing fires; OnHeadingClick needs the heading shown down at the
  // release.
  if (dataCol == -1)
    return;
  Fire(OnHeadingUp, dataCol);
  if (shownDown)
    Fire(OnHeadingClick, dataCol);
}

}  // namespace grid
