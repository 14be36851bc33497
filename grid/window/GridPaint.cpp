// Painting a grid: the paint entry with the shared off-screen canvas, the grid lines drawn first
// as runs of one colour, the walk over the fixed and the visible rows and columns, and the grid
// colour beyond the last cell.

#include "grid/window/GridPainter.h"

#include "grid/window/GridAxis.h"
#include "grid/window/MemoryCanvas.h"

#include "platform/CanvasEdge.h"

#include <algorithm>
#include <array>

namespace grid {

using namespace platform;

namespace {

// Sets the flag while in scope and clears it when leaving, exceptions included.
struct PaintingScope {
  explicit PaintingScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~PaintingScope() { flag_ = false; }
  bool& flag_;
};

// Walks the axis from 0: its fixed items, then its list from the first scrolled one, while they
// start before `high`; `paint` gets each item reaching past `low` (a fixed one only with an
// extent), its start and its extent. Where the list ran out, `end` is kept at most the last end.
template <class Paint>
void PaintAlong(const TtsGridAxis& axis, int low, int high, int& end, Paint paint)
{
  // Fixed items with zero extent are skipped. List items are passed on even with zero extent once
  // they start past low. Example: low 30, extents 20 and 25. Item 0 ends at 20 and is skipped.
  // Item 1 ends at 45 and is painted at 20.
  int at = 0;
  for (int item = 0; item < axis.Fixed() && at < high; ++item) {
    const int extent = axis.Extent(item);
    if (extent > 0 && at + extent > low)
      paint(item, at, extent);
    at += extent;
  }
  int p = axis.PositionOf(axis.First());
  for (; p <= axis.ListCount() && at < high; ++p) {
    const int item = axis.ItemAt(p);
    const int extent = axis.Extent(item);
    if (at + extent > low)
      paint(item, at, extent);
    at += extent;
  }
  // end shrinks only when the list ran out before reaching high. Otherwise it keeps its starting
  // value past the client, and nothing is filled there.
  if (p > axis.ListCount())
    end = std::min(end, at);
}

}  // namespace

const TBitmap& GlyphBitmap(TtsGlyph glyph)
{
  // The bitmaps are built once, on the first call. Static local initialisation happens once even
  // with concurrent callers. Later calls only index by the glyph's value.
  static const std::array<TBitmap, kGlyphCount> glyphs = [] {
    std::array<TBitmap, kGlyphCount> made;
    for (int i = 0; i < kGlyphCount; ++i)
      made[i] = MakeGlyph(TtsGlyph(i));
    return made;
  }();
  return glyphs[int(glyph)];
}

// Paint entry ------------------------------------------------------------------------------------------

void TtsBaseGrid::Paint(TCanvas& canvas)
{
  ForgetLoadedRow();
  {
    // isPainting_ holds only for the cell drawing. Mouse feedback and the deferred scroll bar
    // updates run after it is cleared.
    PaintingScope painting(isPainting_);
    // The first paint draws straight onto the target canvas, clipped to the asked area. Every
    // later paint goes through the off-screen buffer.
    if (!firstPaintDone_) {
      canvas.SaveState();
      canvas.IntersectClipRect(PaintArea());
      TtsGridPainter(*this, canvas).PaintGridArea();
      canvas.RestoreState();
      Fire(OnPaint);
      firstPaintDone_ = true;
    } else {
      PaintBuffered(canvas);
    }
  }
  PaintMouseFeedback(canvas);
  // Scroll bar and scroll position updates requested earlier are run after painting.
  if (scrollBarsPending_)
    UpdateScrollBars();
  if (scrollPosPending_)
    UpdateScrollPos();
}

// The part of the client area the paint event asked for; all of it outside a paint event.
TRect TtsBaseGrid::PaintArea() const
{
  const TRect client{0, 0, ClientWidth(), ClientHeight()};
  if (paintRect_.isEmpty())
    return client;
  // right() and bottom() are taken as inclusive edges, hence the +1. Example: left 10 and right 49
  // give Right 50, which a client width of 40 cuts to 40.
  return {std::max(client.Left, paintRect_.left()), std::max(client.Top, paintRect_.top()),
          std::min(client.Right, paintRect_.right() + 1), std::min(client.Bottom, paintRect_.bottom() + 1)};
}

void TtsBaseGrid::PaintBuffered(TCanvas& canvas)
{
  TtsMemoryCanvas& memory = GridPaintCanvas();
  // The memory canvas is shared, so it is locked for this grid for the whole paint.
  const TtsCanvasLock lock(memory, this);
  const int width = ClientWidth();
  const int height = ClientHeight();
  // The first buffered paint attaches the buffer at client size. Later ones call Grow with the
  // current client size.
  if (canvasAttached_) {
    memory.Grow(width, height);
  } else {
    memory.Attach(width, height);
    canvasAttached_ = true;
  }
  const TRect area = PaintArea();
  // The buffer is clipped to the asked area, and only that area is copied back to the target.
  memory.SetClipRect(area);
  TCanvas& buffer = *memory.Canvas();
  TtsGridPainter(*this, buffer).PaintGridArea();
  Fire(OnPaint);
  canvas.CopyRect(area, buffer, area);
}

// Grid area ------------------------------------------------------------------------------------------

TtsGridPainter::TtsGridPainter(TtsBaseGrid& grid, TCanvas& canvas)
    : grid_(grid), model_(grid.model_), canvas_(canvas), clientWidth_(grid.ClientWidth()),
      clientHeight_(grid.ClientHeight())
{
}

void TtsGridPainter::SetBrush(TColor color)
{
  // The brush is touched only when its colour or style differs, so repeated calls with one colour
  // cost nothing.
  if (canvas_.Brush().Color() != color || canvas_.Brush().Style() != TBrushStyle::bsSolid) {
    canvas_.Brush().SetStyle(TBrushStyle::bsSolid);
    canvas_.Brush().SetColor(color);
  }
}

void TtsGridPainter::PaintGridArea()
{
  // The clip box is clamped to the client area, so no line or cell is drawn past it.
  clip_ = canvas_.ClipBox();
  clip_.Left = std::max(clip_.Left, 0);
  clip_.Top = std::max(clip_.Top, 0);
  clip_.Right = std::min(clip_.Right, clientWidth_);
  clip_.Bottom = std::min(clip_.Bottom, clientHeight_);
  canvas_.Pen().SetStyle(TPenStyle::psSolid);
  canvas_.Pen().SetWidth(1);
  canvas_.Pen().SetMode(TPenMode::pmCopy);
  // Horizontal lines are drawn first, then vertical lines, before any cell.
  PaintGridLines(clip_, false);
  PaintGridLines(clip_, true);
  // Both ends start one past the client edge. They shrink only where an axis runs out, and
  // FillOutsideCells fills beyond them with the grid colour.
  int rightEnd = clientWidth_ + 1;
  int bottomEnd = clientHeight_ + 1;
  PaintRows(rightEnd, bottomEnd);
  FillOutsideCells(rightEnd, bottomEnd);
}

namespace {

// The fixed indexes 1..Fixed-1 with an extent, then the visible list from the first scrolled one,
// while visit answers true.
template <class Visit>
void WalkLineAxis(const TtsGridAxis& axis, Visit visit)
{
  // Index 0 is skipped because its extent is covered by the caller's start offset.
  for (int i = 1; i < axis.Fixed(); ++i) {
    if (axis.Extent(i) > 0 && !visit(i))
      return;
  }
  for (int p = axis.PositionOf(axis.First()); p <= axis.ListCount(); ++p) {
    if (!visit(axis.ItemAt(p)))
      return;
  }
}

}  // namespace

// Lines between rows (vertical false) or between columns (vertical true).
void TtsGridPainter::PaintGridLines(TRect clip, bool vertical)
{
  // For horizontal lines this is the row axis, and each line is drawn at the end of a row.
  const TtsGridAxis lines{grid_, !vertical};  // the axis whose cells end at each line
  const int startOffset = vertical ? grid_.ColWidth(0) : grid_.RowHeight(0);
  const int segmentStart = vertical ? grid_.RowHeight(0) : grid_.ColWidth(0);
  if (vertical) {
    // Lines start past row 0 and column 0 in both directions, so the heading and the row bar get
    // no grid lines from here.
    clip.Left = std::max(clip.Left, startOffset);
    clip.Top = std::max(clip.Top, segmentStart);
  } else {
    clip.Top = std::max(clip.Top, startOffset);
    clip.Left = std::max(clip.Left, segmentStart);
  }
  const int clipStart = vertical ? clip.Left : clip.Top;
  const int clipEnd = vertical ? clip.Right : clip.Bottom;
  const bool wanted = vertical ? grid_.VertLineWidth() > 0 : grid_.HorzLineWidth() > 0;
  // The line under the last frozen row (right of the last frozen column).
  int fixedLineIndex = -1;
  // Finds the last frozen index with a nonzero extent. Example: with 3 fixed items and extent 0 at
  // index 2, the line after index 1 gets FixedLineColor.
  if (lines.Fixed() >= 2 && grid_.FixedLineColor != clNone && wanted) {
    for (int i = lines.Fixed() - 1; i >= 1; --i) {
      if (lines.Extent(i) > 0) {
        fixedLineIndex = i;
        break;
      }
    }
  }
  int at = startOffset;
  WalkLineAxis(lines, [&](int index) {
    // Fixed items are always walked. Scrolled items stop once their start reaches clipEnd.
    if (index >= lines.Fixed() && at >= clipEnd)
      return false;
    at += lines.Extent(index);
    // The line is drawn on each item's last pixel. With a start offset of 20 and an extent of 18,
    // it falls at 37.
    if (at >= clipStart && lines.Extent(index) > 0)
      PaintLineSegments(vertical, index, at - 1, index == fixedLineIndex, clip);
    return true;
  });
}

void TtsGridPainter::PaintLineSegments(bool vertical, int lineIndex, int at, bool fixedLine, const TRect& clip)
{
  const TtsGridAxis along{grid_, vertical};
  const bool wanted = vertical ? grid_.VertLineWidth() > 0 : grid_.HorzLineWidth() > 0;
  const int end = vertical ? clip.Bottom : clip.Right;
  int pos = vertical ? grid_.RowHeight(0) : grid_.ColWidth(0);
  int runStart = pos;
  TColor runColor = clNone;
  bool run3D = false;
  // Draws the pending run, cut at the clip end. Empty and clNone runs are skipped. A 3D run is
  // drawn even when this direction's line width is 0.
  auto flush = [&](int runEnd) {
    if (runEnd <= runStart || runColor == clNone || !(run3D || wanted))
      return;
    canvas_.Pen().SetColor(runColor);
    if (vertical) {
      canvas_.MoveTo(at, runStart);
      canvas_.LineTo(at, std::min(runEnd, end));
    } else {
      canvas_.MoveTo(runStart, at);
      canvas_.LineTo(std::min(runEnd, end), at);
    }
  };
  WalkLineAxis(along, [&](int index) {
    if (pos >= end)
      return false;
    const int extent = along.Extent(index);
    if (extent <= 0)
      return true;
    // For a vertical line, lineIndex is the column and index is the row; for a horizontal line it
    // is the other way round.
    const int dataCol = model_.DataColOf(vertical ? lineIndex : index);
    const int dataRow = model_.DataRowOf(vertical ? index : lineIndex);
    const bool is3D = model_.ResolveIs3D(dataCol, dataRow);
    // FixedLineColor takes precedence, then gray for 3D cells, then LineColor.
    const TColor color = fixedLine ? grid_.FixedLineColor : is3D ? clGray : grid_.LineColor;
    // Consecutive cells with the same colour and 3D flag share one segment. Three 18-pixel cells
    // from 20 draw a single line from 20 to 74.
    if (color != runColor || is3D != run3D) {
      flush(pos);
      runStart = pos;
      runColor = color;
      run3D = is3D;
    }
    pos += extent;
    return true;
  });
  // Draws the last run the walk left open.
  flush(pos);
}

void TtsGridPainter::PaintRows(int& rightEnd, int& bottomEnd)
{
  PaintAlong(TtsGridAxis{grid_, true}, clip_.Top, clip_.Bottom, bottomEnd,
             [&](int displayRow, int y, int) { PaintRow(displayRow, y, rightEnd); });
}

void TtsGridPainter::PaintRow(int displayRow, int top, int& rightEnd)
{
  const int height = grid_.RowHeight(displayRow);
  // rightEnd is shared by all rows, so it ends as the smallest end where a row's columns ran out.
  PaintAlong(TtsGridAxis{grid_, false}, clip_.Left, clip_.Right, rightEnd, [&](int displayCol, int x, int width) {
    PaintCell(displayCol, displayRow, {x, top, x + width, top + height});
  });
}

void TtsGridPainter::FillOutsideCells(int rightEnd, int bottomEnd)
{
  SetBrush(grid_.GridColor());
  // The area right of the last column is filled only down to the last row. The area below the last
  // row is filled across the full width.
  if (rightEnd < clientWidth_ && bottomEnd > 0)
    canvas_.FillRect({rightEnd, 0, clientWidth_, std::min(bottomEnd, clientHeight_)});
  if (bottomEnd < clientHeight_)
    canvas_.FillRect({0, bottomEnd, clientWidth_, clientHeight_});
}

void TtsGridPainter::PaintCell(int displayCol, int displayRow, const TRect& rect)
{
  PaintCellSelected(displayCol, displayRow, rect, grid_.PaintsSelected(displayCol, displayRow));
}

void TtsGridPainter::PaintCellSelected(int displayCol, int displayRow, const TRect& rect, bool selected)
{
  // Cells of zero width or height are neither painted nor inverted.
  if (grid_.ColWidth(displayCol) <= 0 || grid_.RowHeight(displayRow) <= 0)
    return;
  const int currentCol = model_.CurrentDisplayCol();
  const int currentRow = model_.CurrentDisplayRow();
  const int fixedHeight = grid_.FixedHeight();
  const int fixedWidth = grid_.FixedWidth();
  // A cell of the current column that straddles the lower edge of the fixed rows clears
  // focusFrameOnFixedRow_. The same rule clears the column flag for a cell straddling the fixed
  // columns' right edge.
  if (displayCol == currentCol && rect.Top <= fixedHeight && fixedHeight < rect.Bottom)
    grid_.focusFrameOnFixedRow_ = false;
  if (displayRow == currentRow && rect.Left <= fixedWidth && fixedWidth < rect.Right)
    grid_.focusFrameOnFixedCol_ = false;
  // Only the heading row and the row bar column count as fixed here; other frozen rows and columns
  // do not.
  const bool fixedCell = displayCol == 0 || displayRow == 0;
  if (fixedCell) {
    const bool pressed = displayRow == 0 && displayCol > 0 && grid_.HeadingShownDown && !grid_.PressedHeadingIsButton &&
                         model_.DataColOf(displayCol) == grid_.PressedHeadingCol;
    const TColor color = model_.ResolveColor(model_.DataColOf(displayCol), displayRow == 0 ? 0 : model_.DataRowOf(displayRow), false);
    // Heading cells use the column's resolved colour. The row bar and the corner cell use
    // HeadingColor.
    PaintFixedBackground(rect, displayRow == 0 && displayCol > 0 ? color : grid_.HeadingColor(), pressed,
                         grid_.Heading3D());
    PaintFixedFrameLine(rect, grid_.Heading3D() ? clGray : clBlack);
  }
  TtsCellPaintInfo info = grid_.FillCellPaintInfo(displayCol, displayRow, rect, false);
  // When the hook answers true, it has painted the cell and default painting is skipped. Selection
  // inversion below still applies.
  if (!grid_.PaintCellHook(info, selected)) {
    if (displayCol == 0) {
      const bool insertMode = grid_.GridMode() == gmEditInsert;
      const bool lastRow = displayRow == grid_.GridRows() - 1;
      // The indicator is left out in insert mode when the grid has only two rows, the heading and
      // the insert row. Otherwise, in insert mode, the last row bar cell gets the insert glyph.
      if (displayRow == currentRow && displayRow > 0 && !(insertMode && grid_.GridRows() <= 2))
        PaintRowIndicator(displayRow);
      else if (insertMode && lastRow && displayRow > 0)
        PaintRowBarGlyph(displayRow, TtsGlyph::InsertRow, false, cmMergeCopy);
    } else if (displayRow == 0) {
      PaintHeading(displayCol, rect);
    } else {
      TtsCellPaintInfo full = grid_.FillCellPaintInfo(displayCol, displayRow, rect, true);
      // The insert row is always painted empty, whatever its cells' control type.
      const bool emptyInsertRow = grid_.InsertRowPresent() == 1 && displayRow == grid_.GridRows() - 1;
      if (full.ControlType == ctNone || emptyInsertRow)
        PaintEmptyCell(full, selected);
      else
        PaintDataCell(full, selected);
    }
  }
  // Fixed cells always show selection by inversion. Data cells are inverted only when selection
  // isn't coloured. The inverted area stops before the lines: 1 pixel for fixed cells, the line
  // widths for data cells. A rect from 0 to 64 with a line width of 1 inverts 0 to 63.
  if (selected && (fixedCell || !grid_.IsSelectionColored())) {
    TRect inverted = rect;
    inverted.Right -= fixedCell ? 1 : grid_.VertLineWidth();
    inverted.Bottom -= fixedCell ? 1 : grid_.HorzLineWidth();
    if (!inverted.IsEmpty())
      canvas_.PatBlt(inverted, cmDstInvert);
  }
}

}  // namespace grid
