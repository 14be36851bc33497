// The grid's repaint and scroll engine: invalidating cells, rows, columns and ranges; the update,
// layout and direct-paint locks; and the move of the pixels when the top-left cell changes, as a
// plan of scrolled and repainted strips carried out on the back buffer.

#include "grid/window/GridAxis.h"
#include "grid/window/MemoryCanvas.h"
#include "grid/window/ScopeEnd.h"

#include <algorithm>
#include <cstdlib>

namespace grid {

using platform::TRect;

namespace {

// Converts a rectangle with exclusive right and bottom edges to a QRect, whose right and bottom
// are inclusive. For example, TRect{0,0,10,5} becomes (0,0)-(9,4), still 10 pixels wide. An empty
// input gives a null QRect.
QRect ToQRectOrNull(const TRect& r) { return r.IsEmpty() ? QRect() : QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)); }

// The inverse conversion: one is added back to the inclusive right and bottom edges, and an empty
// QRect gives an empty TRect.
TRect ToTRect(const QRect& r) { return r.isEmpty() ? TRect{} : TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

}  // namespace

// Locks ----------------------------------------------------------------------------------------------

bool TtsBaseGrid::CanPaintDirect() const { return LayoutUnlocked() && !GridPaintCanvas().IsLockedByOtherGrid(this); }

// Update locks nest through updateCount_. The outermost lock also takes a layout lock and clears
// pendingUpdates_. An unlock with no lock held is ignored.
void TtsBaseGrid::UpdateLock(bool lock)
{
  if (lock) {
    if (!IsUpdating()) {
      LockLayout(false);
      pendingUpdates_ = 0;
    }
    ++updateCount_;
    return;
  }
  if (updateCount_ == 0)
    return;
  --updateCount_;
  if (IsUpdating())
    return;
  // Releases the layout lock taken by the outermost lock, even if the deferred work below throws.
  AtScopeEnd unlock{[this] { LockLayout(true); }};
  // Bit 1 records a top-left reapply deferred by ReapplyTopLeft. It is passed true because the
  // layout lock is still held.
  if (pendingUpdates_ & 1)
    ReapplyTopLeft(true);
  // Bit 2 records a notification deferred by AfterTopLeftMove. The full Invalidate that follows
  // repaints everything that was skipped.
  if (pendingUpdates_ & 2)
    NotifyTopLeft();
  pendingUpdates_ = 0;
  Invalidate();
}

// The argument means unlock. The counter is never decremented below zero.
void TtsBaseGrid::LockLayout(bool unlock)
{
  if (!unlock)
    ++layoutLockCount_;
  else if (layoutLockCount_ > 0)
    --layoutLockCount_;
}

// Counts nested direct-paint sections. A leave with none entered is ignored.
void TtsBaseGrid::DirectPaintLock(bool enter)
{
  if (enter)
    ++directPaintDepth_;
  else if (directPaintDepth_ > 0)
    --directPaintDepth_;
}

// Re-clamps the current left column and top row through SetTopLeftLimited. During an update it
// only sets bit 1, which UpdateLock acts on later.
void TtsBaseGrid::ReapplyTopLeft(bool alreadyLocked)
{
  if (IsUpdating()) {
    pendingUpdates_ |= 1;
    return;
  }
  if (!alreadyLocked)
    LockLayout(false);
  AtScopeEnd unlock{[this, alreadyLocked] {
    if (!alreadyLocked)
      LockLayout(true);
  }};
  SetTopLeftLimited(LeftCol(), TopRow());
}

// Invalidation ---------------------------------------------------------------------------------------

bool TtsBaseGrid::IsCellShowing(int displayCol, int displayRow) const { return !CellBounds(displayCol, displayRow).isEmpty(); }

// Does nothing during an update, because UpdateLock invalidates the whole grid at the end. A cell
// in display column 0 also has its row bar painted at once.
void TtsBaseGrid::InvalidateCell(int displayCol, int displayRow)
{
  if (IsUpdating())
    return;
  RepaintCell(displayCol, displayRow);
  if (displayCol == 0)
    PaintRowBarNow(displayRow);
}

// The row bar's glyphs follow the current row and the edit state at once; the cell stays marked,
// so it is painted again once the change under way is done.
void TtsBaseGrid::PaintRowBarNow(int displayRow)
{
  // Only data rows get this immediate paint; row 0 is excluded by the check.
  if (!RowBarOn() || displayRow < 1 || displayRow >= GridRows() || !DirectPaintPossible())
    return;
  const QRect cell = RangeBounds({0, displayRow, 0, displayRow}, true);
  if (cell.isEmpty())
    return;
  const DirectPaintScope scope(*this);
  PaintRectNow(cell);
}

// Marks the scrolled part of the row from LeftCol() to the last visible column. When the row bar
// is on or columns are frozen, it also marks 0 to min(last, frozenColCount_). Example: with 2
// frozen columns, LeftCol() 5 and last 9, the ranges are 5 to 9 and 0 to 2.
void TtsBaseGrid::InvalidateRow(int displayRow)
{
  if (IsUpdating())
    return;
  const int last = LastVisibleCol();
  TCustomGrid_ts::RepaintRange({LeftCol(), displayRow, last, displayRow});
  if (RowBarOn() || frozenColCount_ > 0)
    TCustomGrid_ts::RepaintRange({0, displayRow, std::min(last, frozenColCount_), displayRow});
}

// Works like InvalidateRow but for a column: the scrolled rows from TopRow(), plus row 0 to the
// last frozen row when the heading is on or rows are frozen.
void TtsBaseGrid::InvalidateCol(int displayCol)
{
  if (IsUpdating())
    return;
  const int last = LastVisibleRow();
  TCustomGrid_ts::RepaintRange({displayCol, TopRow(), displayCol, last});
  if (HeadingOn() || frozenRowCount_ > 0)
    TCustomGrid_ts::RepaintRange({displayCol, 0, displayCol, std::min(last, frozenRowCount_)});
}

void TtsBaseGrid::InvalidateFocusCell(int displayCol, int displayRow, bool always)
{
  if (IsUpdating())
    return;
  // With a single or double focus frame, or when always is set, the cell rectangle is widened by
  // one pixel to the left and top before invalidation.
  if (FocusBorder == fbSingle || FocusBorder == fbDouble || always) {
    const QRect cell = CellBounds(displayCol, displayRow);
    if (!cell.isEmpty())
      InvalidateRect(cell.adjusted(-1, -1, 0, 0));
    return;
  }
  InvalidateCell(displayCol, displayRow);
}

// Repainting -----------------------------------------------------------------------------------------

void TtsBaseGrid::RepaintRange(int left, int top, int right, int bottom, bool selected)
{
  // A bottom row that lies past the frozen rows but above TopRow() is scrolled out, so it is
  // clamped to the last frozen row. Example: with 2 frozen rows and TopRow() 10, a bottom of 6
  // becomes 2. Columns are treated the same way below.
  if (bottom > frozenRowCount_ && bottom < TopRow())
    bottom = frozenRowCount_;
  if (right > frozenColCount_ && right < LeftCol())
    right = frozenColCount_;
  // When direct painting is not possible, the range is only marked for the next paint, and
  // selected has no effect.
  if (!DirectPaintPossible()) {
    TCustomGrid_ts::RepaintRange({left, top, right, bottom});
    return;
  }
  // Painted at once in the state asked for.
  DirectPaintLock(true);
  AtScopeEnd leave{[this] { DirectPaintLock(false); }};
  RepaintRangeInState(MakeRange(left, top, right, bottom), {}, selected);
}

// Repaints the frozen part of the row, or, when there are fixed columns, the fully visible
// scrolled columns from LeftCol(). In that case the range starts at column 0 if a frozen part
// exists, so a single range covers both parts.
void TtsBaseGrid::RepaintRow(int displayRow, bool selected)
{
  const int last = LastVisibleCol();
  const bool frozenPart = RowBarOn() || frozenColCount_ > 0;
  TGridRect part{0, displayRow, std::min(frozenColCount_, last), displayRow};
  bool exists = frozenPart;
  if (FixedCols() > 0 && FixedCols() <= GridCols() - 1 && GridCols() > 1) {
    TGridRect scrolled{LeftCol(), displayRow, std::min(LeftCol() + FullyVisibleColCount(), GridCols() - 1), displayRow};
    if (frozenPart)
      scrolled.Left = part.Left;
    part = scrolled;
    exists = true;
  }
  if (exists)
    RepaintRange(part.Left, part.Top, part.Right, part.Bottom, selected);
}

// partCode 1 covers the heading cell only, and 3 covers row 0 through the frozen rows. Any other
// code covers the frozen rows from row 1 when rows are frozen. Codes 2 and 3 also repaint the
// fully visible scrolled rows from TopRow().
void TtsBaseGrid::RepaintColParts(int displayCol, int partCode, bool selected)
{
  const int last = LastVisibleRow();
  if ((HeadingOn() && (partCode == 1 || partCode == 3)) || frozenRowCount_ > 0) {
    if (partCode == 1)
      RepaintRange(displayCol, 0, displayCol, 0, selected);
    else if (partCode == 3)
      RepaintRange(displayCol, 0, displayCol, std::min(frozenRowCount_, last), selected);
    else
      RepaintRange(displayCol, 1, displayCol, std::min(frozenRowCount_, last), selected);
  }
  if ((partCode == 2 || partCode == 3) && FixedRows() > 0 && GridRows() - 1 >= FixedRows())
    RepaintRange(displayCol, TopRow(), displayCol, std::min(TopRow() + FullyVisibleRowCount(), GridRows() - 1), selected);
}

// Repaints column 0 for the frozen rows 1 to frozenRowCount_, then for the scrolled rows from
// TopRow() to the last visible row.
void TtsBaseGrid::RepaintRowBar(bool selected)
{
  if (!RowBarOn())
    return;
  if (frozenRowCount_ > 0)
    RepaintRange(0, 1, 0, frozenRowCount_, selected);
  if (GridRows() - 1 >= FixedRows() && GridRows() > 1)
    RepaintRange(0, TopRow(), 0, LastVisibleRow(), selected);
}

// Scrolling ------------------------------------------------------------------------------------------

void TtsBaseGrid::ScrollToTopLeft(int leftCol, int topRow, int mode)
{
  // The mode and the two keep rectangles live only for this move. ScrollContents copies them into
  // the plan input, and the scope end clears them again.
  scrollMode_ = mode;
  AtScopeEnd reset{[this] {
    scrollMode_ = 0;
    scrollKeepRect_ = {};
    scrollKeepRowRect_ = {};
  }};
  // The keep rectangle is the previous current cell with its left edge moved in 3 pixels. When
  // that cell shows a single or double focus frame, the rectangle grows by one pixel up and to the
  // left.
  scrollKeepRect_ = ToTRect(CellBounds(previousCurrent_.X, previousCurrent_.Y));
  if (!scrollKeepRect_.IsEmpty()) {
    scrollKeepRect_.Left += 3;
    if (IsFocusCell(previousCurrent_.X, previousCurrent_.Y, true) && (FocusBorder == fbSingle || FocusBorder == fbDouble)) {
      scrollKeepRect_.Left -= 1;
      scrollKeepRect_.Top -= 1;
    }
  }
  scrollKeepRowRect_ = ToTRect(CellBounds(0, previousCurrent_.Y));
  // A move on both axes uses a single limited call. A move on one axis uses that axis's setter,
  // and no move does nothing.
  if (leftCol != LeftCol() && topRow != TopRow())
    SetTopLeftLimited(leftCol, topRow);
  else if (leftCol != LeftCol())
    SetLeftCol(leftCol);
  else if (topRow != TopRow())
    SetTopRow(topRow);
}

// During an update, only bit 2 is recorded, and the full Invalidate at unlock replaces the scroll.
void TtsBaseGrid::AfterTopLeftMove(TGridCoord oldTopLeft)
{
  if (IsUpdating()) {
    pendingUpdates_ |= 2;
    return;
  }
  // The pixels between the old and the new first scrolled column and row.
  auto shift = [this](bool vertical, int oldFirst, int& amount) {
    // Sums the extents of the lines between the old and new first lines. Example: moving from 3 to
    // 5 over extents 20 and 25 gives 45 pixels, and amount becomes -45 because the content moves
    // up or left. The lambda returns whether that shift fits in the client area beyond the fixed
    // part.
    const TtsGridAxis axis{*this, vertical};
    const int newFirst = axis.First();
    int sum = 0;
    for (int i = std::min(oldFirst, newFirst); i < std::max(oldFirst, newFirst); ++i)
      sum += axis.Extent(i);
    amount = newFirst > oldFirst ? -sum : sum;
    return sum <= axis.Client() - axis.FixedExtent();
  };
  int dx = 0;
  int dy = 0;
  const bool fits = shift(false, oldTopLeft.X, dx);
  // The vertical shift is computed before the test, so dy is always set. Only when both axes fit
  // are the pixels moved; otherwise the whole client area is repainted and recorded as one
  // Invalidate step.
  if (shift(true, oldTopLeft.Y, dy) && fits) {
    ScrollContents(dx, dy, {});
  } else {
    lastScrollPlan_ = {{TtsScrollStepKind::Invalidate, {0, 0, ClientWidth(), ClientHeight()}}};
    Invalidate();
  }
  NotifyTopLeft();
}

// Copies the geometry and the keep rectangles into the plan input. The result of PlanScroll is
// stored in lastScrollPlan_ and then carried out.
void TtsBaseGrid::ScrollContents(int dx, int dy, const TGridLayout& /*layout*/)
{
  TtsScrollInput in;
  in.DX = dx;
  in.DY = dy;
  in.Mode = scrollMode_;
  in.ClientWidth = ClientWidth();
  in.ClientHeight = ClientHeight();
  in.FixedWidth = FixedWidth();
  in.FixedHeight = FixedHeight();
  in.HorzLineWidth = HorzLineWidth();
  in.LastRowBottom = LastRowBottom();
  in.FocusFrameOnFixedRow = focusFrameOnFixedRow_;
  in.FocusFrameOnFixedCol = focusFrameOnFixedCol_;
  in.KeepRect = scrollKeepRect_;
  in.KeepRowRect = scrollKeepRowRect_;
  in.DirectPaint = CanPaintDirect();
  auto fitEnd = [this](bool vertical, int shift) {
    const TtsGridAxis axis{*this, vertical};
    // Finds where the whole scrolled lines end after the shift. Example: a fixed extent of 20, a
    // shift of 45, lines of 30 and a client of 150 give 65, 95 and 125, and the next line, ending
    // at 155, does not fit.
    int d = axis.FixedExtent() + std::abs(shift);
    for (int i = axis.First(); i < axis.Count() && d + axis.Extent(i) <= axis.Client(); ++i)
      d += axis.Extent(i);
    return std::min(d, axis.Client());
  };
  in.RowsFitBottom = fitEnd(true, dy);
  in.ColsFitRight = fitEnd(false, dx);
  lastScrollPlan_ = PlanScroll(in);
  RunScrollPlan(lastScrollPlan_);
}

// Scroll, Invalidate and BaseScroll steps all invalidate their rectangles, with empty ones
// becoming null QRects. Validate and Update steps do nothing.
void TtsBaseGrid::RunScrollPlan(const TtsScrollPlan& plan)
{
  // The back buffer is drawn whole at each paint: a scrolled strip is painted again like any other.
  for (const TtsScrollStep& step : plan) {
    switch (step.Kind) {
      case TtsScrollStepKind::Scroll:
      case TtsScrollStepKind::Invalidate:
      case TtsScrollStepKind::BaseScroll:
        InvalidateRect(ToQRectOrNull(step.Rect));
        break;
      case TtsScrollStepKind::Validate:
      case TtsScrollStepKind::Update:
        break;
    }
  }
}

}  // namespace grid
