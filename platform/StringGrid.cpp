/*
 * Implements a self-drawn grid of text cells whose columns and rows share one set of routines
 * through AxisShape, which binds the fixed count, extents, default extent and coordinate member of
 * one axis. Changes of size, extents and options go through SizeChanged, which clamps the current
 * cell, anchor and top-left into the scrollable range, syncs the scroll bars, moves the editor and
 * repaints. The selection is the rectangle between current_ and anchor_, and MoveCurrent asks
 * OnSelectCell before moving. The in-place editor is created on first use, follows the current
 * cell through UpdateEditor, and writes each user edit straight into the cells through
 * EditorTextChanged.
 */
#include "platform/StringGrid.h"

#include "platform/ChangeTo.h"
#include "platform/StringGridEditor.h"

#include <algorithm>

namespace platform {

// Five columns and rows agree with the one fixed column and row and with current_ starting at (1,
// 1).
TStringGrid::TStringGrid(QWidget* parent)
    : CustomControl(parent), cells_(5, 5), colWidths_(5, defaultColWidth_), rowHeights_(5, defaultRowHeight_)
{
  SetColor(clWindow);
  resize(320, 120);
  // A font change reaches an open editor too, so its text matches the cells.
  font_.OnChange = [this] {
    if (editor_)
      editor_->setFont(ToQFont(font_.Data()));
    Invalidate();
  };
}

TStringGrid::~TStringGrid() = default;

// Size

TStringGrid::TAxisShape TStringGrid::AxisShape(TAxis axis)
{
  // The shape holds references into this grid, so writing shape.fixed or shape.extents changes the
  // grid's own fields.
  if (axis == TAxis::Columns)
    return {fixedCols_, colWidths_, defaultColWidth_, &TGridCoord::X,
            "Fixed column count must be less than column count"};
  return {fixedRows_, rowHeights_, defaultRowHeight_, &TGridCoord::Y, "Fixed row count must be less than row count"};
}

void TStringGrid::SetCount(TAxis axis, int count)
{
  const TAxisShape shape = AxisShape(axis);
  TGridCoord size = CellCounts();
  // Counts below 1 become 1; when the fixed count would reach the new count it first drops to
  // count - 1, so 3 fixed columns and a new count of 2 leave 1 fixed and SetFixedCount does not
  // throw.
  count = std::max(count, 1);
  if (count == size.*shape.coord)
    return;
  if (shape.fixed >= count)
    SetFixedCount(axis, count - 1);
  size.*shape.coord = count;
  // Resize keeps the text of surviving cells; added columns or rows take the default extent and
  // removed ones lose theirs.
  cells_.Resize(size.X, size.Y);
  shape.extents.resize(std::size_t(count), shape.defaultExtent);
  SizeChanged();
}

void TStringGrid::SetFixedCount(TAxis axis, int count)
{
  const TAxisShape shape = AxisShape(axis);
  // Setting the present count returns before the range checks, so it never throws.
  if (count == shape.fixed)
    return;
  if (count < 0)
    throw EInvalidGridOperation(QStringLiteral("Grid index out of range"));
  if (count >= CellCounts().*shape.coord)
    throw EInvalidGridOperation(QString::fromLatin1(shape.tooManyFixed));
  shape.fixed = count;
  // The current cell, anchor and top-left all go to the first scrollable index: 2 fixed rows put
  // them on row 2.
  current_.*shape.coord = anchor_.*shape.coord = topLeft_.*shape.coord = count;
  SizeChanged();
}

void TStringGrid::SizeChanged()
{
  // Clamping comes first so the scroll bars and the editor see valid positions.
  ClampPositions();
  SyncScrollBars();
  UpdateEditor();
  Invalidate();
}

void TStringGrid::ClampPositions()
{
  const auto clampCoord = [this](TGridCoord& c) {
    c.X = std::clamp(c.X, fixedCols_, ColCount() - 1);
    c.Y = std::clamp(c.Y, fixedRows_, RowCount() - 1);
  };
  clampCoord(current_);
  clampCoord(anchor_);
  topLeft_.X = std::clamp(topLeft_.X, fixedCols_, Columns().FirstShowing(ColCount() - 1));
  topLeft_.Y = std::clamp(topLeft_.Y, fixedRows_, Rows().FirstShowing(RowCount() - 1));
}

// Cells

void TStringGrid::SetCells(int col, int row, const QString& text)
{
  // Cells outside the grid and unchanged text are ignored; an editor open on this cell shows the
  // new text without counting it as a user edit.
  if (!cells_.Contains(col, row) || cells_.Cell(col, row) == text)
    return;
  cells_.SetCell(col, row, text);
  if (editor_ && editorCell_ == TGridCoord{col, row} && editor_->text() != text)
    editor_->SetTextQuietly(text);
  Invalidate();
}

// Extents

void TStringGrid::SetDefaultExtent(TAxis axis, int extent)
{
  const TAxisShape shape = AxisShape(axis);
  // The new default replaces every existing extent of the axis, not only those of cells added
  // later; a negative one becomes 0.
  shape.defaultExtent = std::max(extent, 0);
  std::fill(shape.extents.begin(), shape.extents.end(), shape.defaultExtent);
  SizeChanged();
}

void TStringGrid::SetExtent(TAxis axis, int index, int extent)
{
  const TAxisShape shape = AxisShape(axis);
  // An out-of-range index throws here, while ColWidths and RowHeights answer the default for one.
  if (index < 0 || index >= CellCounts().*shape.coord)
    throw EInvalidGridOperation(QStringLiteral("Grid index out of range"));
  shape.extents[std::size_t(index)] = std::max(extent, 0);
  SizeChanged();
}

int TStringGrid::ColWidths(int col) const
{
  return col >= 0 && col < ColCount() ? colWidths_[std::size_t(col)] : defaultColWidth_;
}

int TStringGrid::RowHeights(int row) const
{
  return row >= 0 && row < RowCount() ? rowHeights_[std::size_t(row)] : defaultRowHeight_;
}

void TStringGrid::SetGridLineWidth(int width)
{
  lineWidth_ = std::max(width, 0);
  SizeChanged();
}

void TStringGrid::SetOptions(TGridOptions options)
{
  // goRowSelect strips goAlwaysShowEditor, since the editor is never shown with row select.
  if (options & (1u << goRowSelect))
    options &= ~(1u << goAlwaysShowEditor);
  options_ = options;
  SetWantTabs(HasOption(goTabs));
  if (!HasOption(goEditing) || HasOption(goRowSelect))
    HideEditor();
  SizeChanged();
}

void TStringGrid::SetScrollBars(TScrollStyle style)
{
  scrollBars_ = style;
  SizeChanged();
}

TGridAxis TStringGrid::Columns() const
{
  // The line width counts only while a line option of this axis is on; otherwise lines take no
  // space.
  const bool lines = HasOption(goFixedVertLine) || HasOption(goVertLine);
  return {colWidths_, fixedCols_, topLeft_.X, ClientWidth(), lines ? lineWidth_ : 0};
}

TGridAxis TStringGrid::Rows() const
{
  const bool lines = HasOption(goFixedHorzLine) || HasOption(goHorzLine);
  return {rowHeights_, fixedRows_, topLeft_.Y, ClientHeight(), lines ? lineWidth_ : 0};
}

// Current cell and selection

void TStringGrid::SetCol(int col)
{
  MoveCurrent(col, current_.Y, true);
}

void TStringGrid::SetRow(int row)
{
  MoveCurrent(current_.X, row, true);
}

TGridRect TStringGrid::Selection() const
{
  // The corners are ordered whichever side the anchor lies on; with goRowSelect the rectangle
  // spans every scrollable column.
  TGridRect r{std::min(current_.X, anchor_.X), std::min(current_.Y, anchor_.Y), std::max(current_.X, anchor_.X),
              std::max(current_.Y, anchor_.Y)};
  if (HasOption(goRowSelect)) {
    r.Left = fixedCols_;
    r.Right = ColCount() - 1;
  }
  return r;
}

void TStringGrid::SetSelection(const TGridRect& selection)
{
  current_ = {selection.Left, selection.Top};
  // The bottom-right becomes the anchor, and both corners are clamped before scrolling.
  anchor_ = {selection.Right, selection.Bottom};
  ClampPositions();
  ScrollIntoView(current_.X, current_.Y);
  UpdateEditor();
  Invalidate();
}

bool TStringGrid::MoveCurrent(int col, int row, bool moveAnchor, bool scrollIntoView)
{
  col = std::clamp(col, fixedCols_, ColCount() - 1);
  row = std::clamp(row, fixedRows_, RowCount() - 1);
  const TGridCoord target{col, row};
  // OnSelectCell is asked only when the cell really changes; a refusal leaves the current cell and
  // the anchor as they were and returns false.
  if (target != current_) {
    bool canSelect = true;
    if (OnSelectCell)
      OnSelectCell(col, row, canSelect);
    if (!canSelect)
      return false;
    if (!HasOption(goAlwaysShowEditor))
      HideEditor();
    current_ = target;
  }
  // Without goRangeSelect the anchor follows the current cell, so the selection is that one cell.
  if (moveAnchor || !HasOption(goRangeSelect))
    anchor_ = current_;
  if (scrollIntoView)
    ScrollIntoView(col, row);
  UpdateEditor();
  Invalidate();
  return true;
}

void TStringGrid::MoveAnchor(int col, int row)
{
  // Without range select, extending the selection is a move of the current cell.
  if (!HasOption(goRangeSelect)) {
    MoveCurrent(col, row, true);
    return;
  }
  anchor_ = {std::clamp(col, fixedCols_, ColCount() - 1), std::clamp(row, fixedRows_, RowCount() - 1)};
  ScrollIntoView(anchor_.X, anchor_.Y);
  Invalidate();
}

// The editor

void TStringGrid::SetEditorMode(bool on)
{
  if (on)
    ShowEditor();
  else
    HideEditor();
}

void TStringGrid::ShowEditor()
{
  if (!HasOption(goEditing) || HasOption(goRowSelect))
    return;
  editorMode_ = true;
  UpdateEditor();
}

void TStringGrid::HideEditor()
{
  if (!editorMode_)
    return;
  editorMode_ = false;
  editorCell_ = {-1, -1};
  // The focus goes back to the grid only if the editor had it, so hiding never takes the focus
  // from another control.
  if (editor_ && !editor_->isHidden()) {
    const bool hadFocus = editor_->hasFocus();
    editor_->hide();
    if (hadFocus)
      setFocus();
  }
  Invalidate();
}

QString TStringGrid::EditorText() const
{
  return editor_ && editorMode_ ? editor_->text() : QString();
}

// Puts the editor over the current cell while the grid is in editor mode (always with
// goAlwaysShowEditor); a new cell's text comes through OnGetEditText.
void TStringGrid::UpdateEditor()
{
  const bool editable = HasOption(goEditing) && !HasOption(goRowSelect);
  if (!editable || (!editorMode_ && !HasOption(goAlwaysShowEditor))) {
    HideEditor();
    return;
  }
  editorMode_ = true;
  if (!editor_) {
    editor_ = new TInplaceEdit(*this);  // owned by the grid as its child
    editor_->setFont(ToQFont(font_.Data()));
  }
  // Text is loaded only when the editor comes to a new cell, so repositioning keeps what the user
  // typed; OnGetEditText may show a text other than the cell's.
  if (editorCell_ != current_) {
    editorCell_ = current_;
    textBeforeEdit_ = Cells(current_.X, current_.Y);
    QString text = textBeforeEdit_;
    if (OnGetEditText)
      OnGetEditText(current_.X, current_.Y, text);
    editor_->SetTextQuietly(text);
    editor_->selectAll();
  }
  const TRect r = CellRect(current_.X, current_.Y);
  // A cell out of view hides the editor but keeps editor mode and editorCell_, so the editor
  // returns with its text when the cell is shown again.
  if (r.IsEmpty()) {
    editor_->hide();
    return;
  }
  editor_->setGeometry(r.Left, r.Top, r.Width(), r.Height());
  if (editor_->isHidden()) {
    const bool focused = hasFocus();  // the editor takes the grid's focus, never another control's
    editor_->show();
    if (focused)
      editor_->setFocus();
  }
}

void TStringGrid::EditorTextChanged(const QString& text)
{
  // After HideEditor, editorCell_ is {-1, -1}, so a late change of the editor's text reaches no
  // cell.
  if (!cells_.Contains(editorCell_.X, editorCell_.Y))
    return;
  cells_.SetCell(editorCell_.X, editorCell_.Y, text);
  if (OnSetEditText)
    OnSetEditText(editorCell_.X, editorCell_.Y, text);
}

// Escape: the cell gets back the text it had when the editor came to it.
void TStringGrid::CancelEdit()
{
  if (!editorMode_ || !editor_)
    return;
  // The old text is put back through EditorTextChanged so the cell and OnSetEditText see it too.
  if (editor_->text() != textBeforeEdit_) {
    editor_->SetTextQuietly(textBeforeEdit_);
    EditorTextChanged(textBeforeEdit_);
  }
  if (HasOption(goAlwaysShowEditor))
    editor_->selectAll();
  else
    HideEditor();
}

void TStringGrid::FocusWithinChanged()
{
  const bool within = hasFocus() || (editor_ && editor_->hasFocus());
  // ChangeTo reports only a change, so the focus moving between the grid and its editor fires
  // neither OnEnter nor OnExit.
  if (!ChangeTo(focusWithin_, within))
    return;
  Invalidate();
  if (within && OnEnter)
    OnEnter();
  if (!within && OnExit)
    OnExit();
}

}  // namespace platform
