/*
 * The drop-down list grid of a combo and the combo box that owns it. TtsComboGrid lives on the
 * owner grid's drop-down form, sizes itself from a column and row count, and reports list-size
 * changes and style changes back to that owner grid. TtsComboBox creates one such grid, sets it up
 * through the owner's drop-downs unless the grid is loading, and deletes it in its destructor.
 * Reset copies the settings of a freshly built box into its own list, then resizes the drop-down
 * if this box's list is the one shown.
 */
#include "grid/dropdown/ComboGrid.h"

#include "grid/dropdown/Finally.h"
#include "grid/dropdown/GridDropDowns.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>

namespace grid {

namespace {

constexpr int kBorderWidth = 1;  // a single border's width and height

// Scroll bar width as the current application style reports it.
int ScrollBarExtent() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

// ssBoth counts as showing either bar.
bool ShowsBar(TScrollStyle style, bool vertical)
{
  return style == TScrollStyle::ssBoth || style == (vertical ? TScrollStyle::ssVertical : TScrollStyle::ssHorizontal);
}

}  // namespace

// owner_ is null when the form's owner is not a TtsBaseGrid; every owner notification below is
// then skipped.
TtsComboGrid::TtsComboGrid(TtsDropDownForm& form)
    : TtsBaseGrid(&form), owner_(dynamic_cast<TtsBaseGrid*>(form.OwnerGrid()))
{
  Model().IsComboGrid = true;
  if (owner_)
    SetName(owner_->Name() + ".Combo");
  hide();
}

void TtsComboGrid::SetDropDownRows(int rows) { SetListSize(dropDownRows_, rows); }
void TtsComboGrid::SetDropDownCols(int cols) { SetListSize(dropDownCols_, cols); }

// An unchanged value returns early, so ListSizeChanged fires only on a real change.
void TtsComboGrid::SetListSize(int& size, int value)
{
  if (value == size)
    return;
  size = value;
  if (owner_)
    owner_->DropDowns().ListSizeChanged(*this);
}

// Turning auto fill off leaves AutoSearch as it is.
void TtsComboGrid::SetAutoFill(bool on)
{
  autoFill_ = on;
  if (on && !Loading() && AutoSearch == asNone)
    AutoSearch = asTop;
}

void TtsComboGrid::SetDropDownStyle(TtsDropDownStyle style)
{
  if (style == dropDownStyle_)
    return;
  dropDownStyle_ = style;
  if (owner_)
    owner_->Model().RefreshEditor();
}

// cols only decides between the current width (cols <= 0) and a computed one; the count comes from
// dropDownCols_. Example: dropDownCols_ 2, widths 50, hidden, 70 give 120, plus 2 for a single
// border.
int TtsComboGrid::DropDownWidth(int cols) const
{
  if (cols <= 0)
    return width();
  int total = 0;
  int counted = 0;
  for (int displayCol = 1; displayCol <= Cols() && counted < dropDownCols_; ++displayCol) {
    const TtsCol* col = Model().ColAt(Model().DataColOf(displayCol));
    if (col && !col->Visible())
      continue;
    total += Model().ColWidth(displayCol);
    ++counted;
  }
  if (BorderStyle() == gbsSingle)
    total += 2 * kBorderWidth;
  if (RowBarOn())
    total += RowBarWidth();
  return total;
}

int TtsComboGrid::VisibleDataRows() const
{
  int count = 0;
  for (int dataRow = 1; dataRow <= Rows(); ++dataRow) {
    if (RowVisible(dataRow))
      ++count;
  }
  return count;
}

// Rows are clamped to 1 up to the visible data rows: rows 10, 3 visible, row height 20, single
// border, no heading give 2 + 60 = 62.
int TtsComboGrid::DropDownHeight(int rows) const
{
  if (rows <= 0)
    return height();
  int total = BorderStyle() == gbsSingle ? 2 * kBorderWidth : 0;
  if (HeadingOn())
    total += HeadingHeight();
  return total + DefaultRowHeight() * std::max(1, std::min(rows, VisibleDataRows()));
}

// A horizontal bar is added when forced, or when fewer than all columns are shown and they would
// be wider; a vertical bar is added when forced, or when more rows are visible than shown.
QSize TtsComboGrid::DropDownExtent(int cols, int rows) const
{
  int w = DropDownWidth(cols);
  int h = DropDownHeight(rows);
  const int allCols = DropDownWidth(Cols() > 0 ? Cols() : 0);
  if (rows > 0 && ShowsBar(ScrollBars(), false) &&
      (ShowsBar(AlwaysShowScrollBar(), false) || (cols > 0 && dropDownCols_ < Cols() && allCols > w)))
    h += ScrollBarExtent();
  if (cols > 0 && ShowsBar(ScrollBars(), true) &&
      (ShowsBar(AlwaysShowScrollBar(), true) || VisibleDataRows() > std::max(rows, 1)))
    w += ScrollBarExtent();
  return {w, h};
}

void TtsComboGrid::SizeDropDown(int cols, int rows)
{
  const QSize extent = DropDownExtent(cols, rows);
  if (extent != size())
    resize(extent);
  UpdateScrollBars();
}

void TtsComboGrid::AssignList(const TtsComboGrid& source)
{
  // Fields are copied directly, so neither ListSizeChanged nor RefreshEditor fires.
  Assign(static_cast<const TtsBaseGrid&>(source));
  dropDownRows_ = source.dropDownRows_;
  dropDownCols_ = source.dropDownCols_;
  ValueCol = source.ValueCol;
  ValueColSorted = source.ValueColSorted;
  CompareType = source.CompareType;
  AutoSearch = source.AutoSearch;
  autoFill_ = source.autoFill_;
  AutoFillConvertCase = source.AutoFillConvertCase;
  dropDownStyle_ = source.dropDownStyle_;
}

void TtsComboGrid::CellValueLoaded(int dataCol, int dataRow, TtsCellValue& value)
{
  if (owner_ && owner_->HasDropDowns())
    owner_->Fire(owner_->DropDowns().OnComboCellLoaded, *this, dataCol, dataRow, value);
}

TtsComboBox::TtsComboBox(TtsBaseGrid& grid) : grid_(grid)
{
  TtsGridDropDowns& dropDowns = grid.DropDowns();
  comboGrid_ = new TtsComboGrid(dropDowns.ComboDropDownForm());
  comboGrid_->SetCombo(this);
  comboGrid_->hide();
  // While loading, setup and InitCombo are skipped.
  if (grid.Loading())
    return;
  dropDowns.SetupComboGrid(*comboGrid_);
  dropDowns.InitCombo(*this);
}

TtsComboBox::~TtsComboBox() { delete comboGrid_.data(); }

void TtsComboBox::Assign(const TtsCombo& source)
{
  if (const TtsComboGrid* list = ComboGridOf(&source); list && list != comboGrid_)
    comboGrid_->AssignList(*list);
}

void TtsComboBox::Reset()
{
  TtsGridDropDowns& dropDowns = grid_.DropDowns();
  {
    comboGrid_->HoldResize(true);
    // Releases the resize hold on leaving the block, even on an exception.
    Finally release([this] { comboGrid_->HoldResize(false); });
    dropDowns.ComboChanged(*this, false);
    // A temporary box on the same grid supplies default settings; its own grid is deleted at the
    // end of the block.
    TtsComboBox fresh(grid_);
    comboGrid_->AssignList(*fresh.comboGrid_);
  }
  if (dropDowns.HasGridCombo() && &dropDowns.GridCombo() == this && dropDowns.IsComboDroppedDown())
    dropDowns.ResizeDropDown(comboGrid_->DropDownCols(), comboGrid_->DropDownRows(), false);
}

TtsComboGrid* ComboGridOf(const TtsCombo* combo)
{
  // A null combo or any other combo type gives null.
  const auto* box = dynamic_cast<const TtsComboBox*>(combo);
  return box ? &box->ComboGrid() : nullptr;
}

}  // namespace grid
