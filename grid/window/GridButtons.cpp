// Where a cell's button is active and lies, the background of a button at rest, and the setters of
// the button sizes and the grid's alignments.

#include "grid/window/CellGeometry.h"
#include "grid/window/Grid.h"

#include "platform/ChangeTo.h"

namespace grid {

using platform::TColor;

bool TtsBaseGrid::PointInDropDown(int screenX, int screenY) const
{
  if (DropDownWindow == nullptr || !DropDownWindow->isVisible())
    return false;
  return DropDownWindow->frameGeometry().contains(screenX, screenY);
}

bool TtsBaseGrid::IsButtonActive(int x, int y, int displayCol, int displayRow, TtsButtonType type) const
{
  // Maps the client point into screen coordinates, because PointInDropDown compares against the
  // drop-down window's frame in screen space. A point covered by an open, visible drop-down
  // therefore never activates the button of the cell beneath it.
  const QPoint screen = mapToGlobal(QPoint(x, y));
  if (PointInDropDown(screen.x(), screen.y()))
    return false;
  // List-box and browse modes never show an active button, and neither does a cell whose resolved
  // type is btNone.
  if (GridMode() == gmListBox || GridMode() == gmBrowse || type == btNone)
    return false;
  // Display column 0 and row 0 always refuse. Points past the client width or height also refuse;
  // a point exactly on the edge still passes.
  if (displayCol < 1 || displayRow < 1 || x > ClientWidth() || y > ClientHeight())
    return false;
  // The read-only test uses data coordinates mapped from the display position.
  return !model_.IsCellReadOnly(model_.DataColOf(displayCol), model_.DataRowOf(displayRow));
}

bool TtsBaseGrid::PointInButton(int x, int y, int displayCol, int displayRow)
{
  if (displayCol < 1 || displayRow < 1)
    return false;
  // ResolveButtonType fills style as an out-parameter; ddDropDown is only the value it starts
  // with.
  TtsDropDownStyle style = ddDropDown;
  const TtsButtonType type = model_.ResolveButtonType(model_.DataColOf(displayCol), model_.DataRowOf(displayRow), style);
  if (!IsButtonActive(x, y, displayCol, displayRow, type))
    return false;
  // The hit area comes from the cell's top-left corner, its width and height, both line widths and
  // the button's outer size.
  const platform::TRect cell = CellRect(*this, displayCol, displayRow);
  const platform::TSize button = ButtonOuterSize(type);
  const TtsButtonArea area = ButtonArea({cell.Left, cell.Top}, ColWidth(displayCol), RowHeight(displayRow),
                                        VertLineWidth(), HorzLineWidth(), button.cx, button.cy);
  return area.Contains(x, y);
}

bool TtsBaseGrid::IsOverCellButton(int x, int y, int displayCol, int displayRow)
{
  // Besides the button area itself, a combo or date-time drop-down cell in ddDropDownList style
  // counts as over its button at any active point of the cell.
  if (PointInButton(x, y, displayCol, displayRow))
    return true;
  if (displayCol < 1 || displayRow < 1)
    return false;
  TtsDropDownStyle style = ddDropDown;
  const TtsButtonType type = model_.ResolveButtonType(model_.DataColOf(displayCol), model_.DataRowOf(displayRow), style);
  return (type == btCombo || type == btDateTimeDropDown) && style == ddDropDownList &&
         IsButtonActive(x, y, displayCol, displayRow, type);
}

TColor TtsBaseGrid::InactiveButtonColor(int displayCol, int displayRow) const
{
  // With ibsBackGround, every resting button gets the button face. Otherwise only the current cell
  // does, and only while it is being edited.
  if (InactiveButtonState == ibsBackGround)
    return platform::clBtnFace;
  // Edit mode counts only in gmEdit or gmEditInsert and while SelectionKind is 0.
  const bool editing = (GridMode() == gmEdit || GridMode() == gmEditInsert) && SelectionKind() == 0;
  const bool current = displayCol == model_.CurrentDisplayCol() && displayRow == model_.CurrentDisplayRow();
  // The current cell qualifies only outside a direct paint and when it is not read-only; every
  // other cell returns clNone.
  if (current && editing && !InDirectPaint() &&
      !model_.IsCellReadOnly(model_.DataColOf(displayCol), model_.DataRowOf(displayRow)))
    return platform::clBtnFace;
  return platform::clNone;
}

// Invalidation shorthands -------------------------------------------------------------------------------

void TtsBaseGrid::InvalidateCellNow(int displayCol, int displayRow)
{
  // The cell is marked like any other, then painted at once unless an update is in progress,
  // instead of waiting for the next paint.
  InvalidateCell(displayCol, displayRow);
  if (!IsUpdating())
    repaint(CellBounds(displayCol, displayRow));
}

void TtsBaseGrid::InvalidateCellUnlessMemPaint(int displayCol, int displayRow)
{
  // While InDirectPaint is true, these three shorthands mark nothing.
  if (!InDirectPaint())
    InvalidateCell(displayCol, displayRow);
}

void TtsBaseGrid::InvalidateRowUnlessMemPaint(int displayRow)
{
  if (!InDirectPaint())
    InvalidateRow(displayRow);
}

void TtsBaseGrid::InvalidateColUnlessMemPaint(int displayCol)
{
  if (!InDirectPaint())
    InvalidateCol(displayCol);
}

void TtsBaseGrid::InvalidateHeadingUnlessMemPaint()
{
  // The heading is display row 0 and is marked only while it is shown.
  if (HeadingOn())
    InvalidateRowUnlessMemPaint(0);
}

void TtsBaseGrid::DropDownFillLock(bool unlock)
{
  // Locks nest as a counter: each lock adds one and each unlock removes one. An unlock at zero is
  // ignored, so the count never goes negative.
  if (!unlock)
    ++dropDownFillLock_;
  else if (dropDownFillLock_ > 0)
    --dropDownFillLock_;
}

// Setters -------------------------------------------------------------------------------------------------

namespace {

// A setting of the cells' buttons: the cells measure and draw their buttons with it, and the editor
// is placed again.
template <class T>
void SetButtonSetting(TtsBaseGrid& grid, T& field, T value)
{
  // Nothing is repainted or refreshed unless ChangeTo reports a change.
  if (!platform::ChangeTo(field, value))
    return;
  // Every cell with a button is affected, so the whole window is repainted. The editor is
  // refreshed because ConfigureEditor narrows it by the button's outer width.
  grid.Invalidate();
  grid.Model().RefreshEditor();
}

}  // namespace

// The member pointer lets each setter choose its repaint: only the heading row for heading
// settings, or the whole window for cell settings.
template <class T>
void TtsBaseGrid::SetLevelSetting(T& field, T value, void (TtsBaseGrid::*repaint)())
{
  if (platform::ChangeTo(field, value))
    (this->*repaint)();
}

void TtsBaseGrid::SetInactiveButtonState(TtsInactiveButtonState state) { SetButtonSetting(*this, InactiveButtonState, state); }

void TtsBaseGrid::SetButtonEdgeWidth(int width) { SetButtonSetting(*this, ButtonEdgeWidth, width); }

void TtsBaseGrid::SetDefaultButtonWidth(int width) { SetButtonSetting(*this, DefaultButtonWidth, width); }

void TtsBaseGrid::SetDefaultButtonHeight(int height) { SetButtonSetting(*this, DefaultButtonHeight, height); }

void TtsBaseGrid::SetSpinButtonWidth(int width) { SetButtonSetting(*this, SpinButtonWidth, width); }

void TtsBaseGrid::SetSpinButtonHeight(int height) { SetButtonSetting(*this, SpinButtonHeight, height); }

void TtsBaseGrid::SetHeadingButton(TtsHeadingButton button)
{
  if (platform::ChangeTo(model_.Level.HeadingButton, button) && HeadingOn())
    InvalidateRow(0);
}

void TtsBaseGrid::SetHeadingHorzAlignment(TtsHorzAlignment alignment)
{
  if (!platform::ChangeTo(model_.Level.HeadingHorzAlignment, alignment))
    return;
  // Keeps the integer form in step with the alignment: right stores 1, center stores 2, any other
  // alignment stores 0.
  legacyHeadingAlignment_ = alignment == htaRight ? 1 : alignment == htaCenter ? 2 : 0;
  InvalidateHeadingUnlessMemPaint();
}

void TtsBaseGrid::SetLegacyHeadingAlignment(int value)
{
  if (value == legacyHeadingAlignment_)
    return;
  legacyHeadingAlignment_ = value;
  // The reverse mapping: 1 gives htaRight, 2 gives htaCenter, and any other value, for example 5,
  // is stored as is and gives htaDefault.
  model_.Level.HeadingHorzAlignment = value == 1 ? htaRight : value == 2 ? htaCenter : htaDefault;
  InvalidateHeadingUnlessMemPaint();
}

void TtsBaseGrid::SetHeadingVertAlignment(TtsVertAlignment alignment)
{
  SetLevelSetting(model_.Level.HeadingVertAlignment, alignment, &TtsBaseGrid::InvalidateHeadingUnlessMemPaint);
}

void TtsBaseGrid::SetHeadingWordWrap(TtsWordWrap wrap)
{
  SetLevelSetting(model_.Level.HeadingWordWrap, wrap, &TtsBaseGrid::InvalidateHeadingUnlessMemPaint);
}

void TtsBaseGrid::SetHorzAlignment(TtsHorzAlignment alignment)
{
  SetLevelSetting(model_.Level.HorzAlignment, alignment, &TtsBaseGrid::Invalidate);
}

void TtsBaseGrid::SetVertAlignment(TtsVertAlignment alignment)
{
  SetLevelSetting(model_.Level.VertAlignment, alignment, &TtsBaseGrid::Invalidate);
}

void TtsBaseGrid::SetRowBarAlignment(TtsVertAlignment alignment)
{
  // The row bar is display column 0 and is repainted only while it is shown.
  if (platform::ChangeTo(RowBarAlignment, alignment) && RowBarOn())
    InvalidateCol(0);
}

}  // namespace grid
