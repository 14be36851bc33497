// What part of the grid is on screen: the last column or row shown, how many fit from a column or
// row on or one page back, and the page sizes.

#include "grid/window/GridAxis.h"

#include <algorithm>

namespace grid {

namespace {

int LastShownFrom(const TtsGridAxis& axis, int from)
{
  // The sum starts after the fixed part and adds extents until it reaches the client size. So a
  // last, partly shown item counts. If `from` is already past the end, `from` itself is returned.
  int x = axis.FixedExtent();
  int last = from;
  for (int i = from; x < axis.Client() && i < axis.Count(); ++i) {
    x += axis.Extent(i);
    last = i;
  }
  return last;
}

// Whole extents counted from index `from` on, their grid line aside.
int FullyVisibleFrom(const TtsGridAxis& axis, int from)
{
  int x = axis.FixedExtent();
  int count = 0;
  for (int i = from; i < axis.Count(); ++i) {
    if (x + axis.Extent(i) - axis.LineWidth() > axis.Client())
      break;
    x += axis.Extent(i);
    ++count;
  }
  return count;
}

// How many listed columns (rows) fit from the left column (top row) on, or before it.
int ListFittingAtFirst(const TtsBaseGrid& grid, bool rows, bool before)
{
  const TtsGridAxis axis{grid, rows};
  // The left column (top row) is turned into its position in the list of visible ones before
  // counting.
  const int position = axis.PositionOf(rows ? grid.TopRow() : grid.LeftCol());
  return before ? axis.ListFittingBefore(position) : axis.ListFittingFrom(position);
}

// The first and the last visible column (row); 1 and 0 when none is visible.
int FirstVisibleItem(const TtsVisibleItems& items) { return items.VisibleCount() > 0 ? items.Get(1) : 1; }
// With none visible, first is 1 and last is 0, so first is greater than last.
int LastVisibleItem(const TtsVisibleItems& items) { return items.VisibleCount() > 0 ? items.Get(items.VisibleCount()) : 0; }

}  // namespace

int TtsGridAxis::FittingFrom(int from) const
{
  // The sum starts one grid line short of the fixed extent, and an item fits while the running
  // total stays within the client.
  int x = FixedExtent() - LineWidth();
  int count = 0;
  for (int i = from; i < Count() && x + Extent(i) <= Client(); ++i) {
    x += Extent(i);
    ++count;
  }
  return count;
}

int TtsGridAxis::ListFittingFrom(int position) const
{
  int x = FixedExtent() - LineWidth();
  int count = 0;
  // A position below 1 counts from the first listed item.
  for (int p = std::max(position, 1); p <= ListCount(); ++p) {
    const int extent = Extent(ItemAt(p));
    if (x + extent > Client())
      break;
    x += extent;
    ++count;
  }
  return count;
}

int TtsGridAxis::ListFittingBefore(int position) const
{
  int x = FixedExtent() - LineWidth();
  int count = 0;
  // The count goes backwards from the item just before `position`, starting at most at the last
  // listed item. It stops at the first fixed item.
  for (int p = std::min(position, ListCount() + 1) - 1; p >= 1; --p) {
    const int item = ItemAt(p);
    if (item < Fixed())
      break;
    const int extent = Extent(item);
    if (x + extent > Client())
      break;
    x += extent;
    ++count;
  }
  return count;
}

int TtsBaseGrid::LastColShownFrom(int col) const { return LastShownFrom({*this, false}, col); }
int TtsBaseGrid::LastRowShownFrom(int row) const { return LastShownFrom({*this, true}, row); }
int TtsBaseGrid::ColsFittingFrom(int col) const { return TtsGridAxis{*this, false}.FittingFrom(col); }
int TtsBaseGrid::RowsFittingFrom(int row) const { return TtsGridAxis{*this, true}.FittingFrom(row); }

int TtsBaseGrid::ColsFittingFromLeftCol() const { return ListFittingAtFirst(*this, false, false); }
int TtsBaseGrid::RowsFittingFromTopRow() const { return ListFittingAtFirst(*this, true, false); }
int TtsBaseGrid::ColsFittingBeforeLeftCol() const { return ListFittingAtFirst(*this, false, true); }
int TtsBaseGrid::RowsFittingBeforeTopRow() const { return ListFittingAtFirst(*this, true, true); }

int TtsBaseGrid::FullyVisibleColCount() const { return FullyVisibleFrom({*this, false}, LeftCol()); }
int TtsBaseGrid::FullyVisibleRowCount() const { return FullyVisibleFrom({*this, true}, TopRow()); }

int TtsBaseGrid::LastVisibleCol() const
{
  // When the fully visible columns reach the grid's end, the last enterable column is the last one
  // visible.
  if (LeftCol() + FullyVisibleColCount() == GridCols())
    return LastEnterableCol();
  // Otherwise the column under the client's right edge is used. A negative X means there is no
  // cell there, and the last enterable column is used instead.
  const int col = CellAtPoint(ClientWidth() - 1, 0).X;
  return col >= 0 ? col : LastEnterableCol();
}

int TtsBaseGrid::LastVisibleRow() const
{
  if (TopRow() + FullyVisibleRowCount() < GridRows()) {
    const int row = CellAtPoint(0, ClientHeight() - 1).Y;
    if (row >= 0)
      return row;
  }
  // In edit-insert mode the last grid row counts as visible, which can be a row past
  // LastEnterableRow.
  if (GridMode() == gmEditInsert)
    return GridRows() - 1;
  return LastEnterableRow();
}

int TtsBaseGrid::RowsPerPage(int height, int top) const
{
  // For example, client 300, top 20 and height 25 give 280/25+1 = 12, capped at GridRows()-1. A
  // height of zero or less is taken as 1, so there is no division by zero.
  return std::min((ClientHeight() - top) / std::max(height, 1) + 1, GridRows() - 1);
}

int TtsBaseGrid::ColsPerPage(int width) const
{
  return std::min((ClientWidth() - FixedWidth()) / std::max(width, 1) + 1, GridCols() - 1);
}

int TtsBaseGrid::LastRowBottom() const
{
  int y = FixedHeight();
  // Row heights are added from TopRow until the client is filled, and the result never exceeds
  // ClientHeight.
  for (int r = TopRow(); r < GridRows() && y < ClientHeight(); ++r)
    y += RowHeight(r);
  return std::min(y, ClientHeight());
}

int TtsBaseGrid::FirstEnterableRow() const { return FirstVisibleItem(model_.VisibleRows()); }
int TtsBaseGrid::LastEnterableRow() const { return LastVisibleItem(model_.VisibleRows()); }
int TtsBaseGrid::FirstEnterableCol() const { return FirstVisibleItem(model_.VisibleCols()); }
int TtsBaseGrid::LastEnterableCol() const { return LastVisibleItem(model_.VisibleCols()); }

}  // namespace grid
