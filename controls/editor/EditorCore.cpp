/*
 * Caret, top line, horizontal offset and selection over the paragraph list `list_`. The caret is
 * kept twice: as display line and column, and as paragraph plus `caretOffset_`, so that
 * `CaretPara()` is `caretOffset_ + caretCol_`. The top line is also kept as a paragraph position
 * in `topPos_`, so `SyncTop` can find the same text again after a relayout. Every move ends in
 * `MoveCaret`, which clamps the target and updates the selection. It then either asks the view to
 * place the caret or scrolls through `ScrollView`, which reports `ViewScrolled` and then
 * `PositionCaret`.
 */
#include "controls/editor/EditorCore.h"

#include "controls/editor/Exceptions.h"
#include "controls/editor/TextColumns.h"
#include "platform/ChangeTo.h"

#include <algorithm>

namespace controls {
namespace {

constexpr std::string_view WordDelimiters = "\t'\r\n ,./?;:`\"<>[]{}-=\\+|()%@&^$#!~*";

// Orders by paragraph first, then by position; `ExtendSelection` uses it to keep `selStart_` no
// later than `selEnd_`.
bool Before(TParaPos a, TParaPos b) { return a.Para < b.Para || (a.Para == b.Para && a.Pos < b.Pos); }

}  // namespace

bool IsWordDelimiter(char ch) { return WordDelimiters.find(ch) != std::string_view::npos; }

// A null view falls back to the core's own `defaultView_`, so `View()` never dereferences null;
// `list_` starts on the list this core owns.
TOvcEditorCore::TOvcEditorCore(TOvcEditorView* view)
    : view_(view ? view : &defaultView_), ownedList_(std::make_unique<TOvcParaList>(this, false))
{
  list_ = ownedList_.get();
}

TOvcEditorCore::~TOvcEditorCore() { LeaveRing(); }

// Queries

std::string TOvcEditorCore::GetLine(int line) const
{
  if (line < 1 || line > GetLineCount())
    throw EInvalidLineOrPara();
  std::string_view text;
  list_->GetLine(line, text);
  // Only text holding a tab is expanded to the current tab size; other lines are returned
  // unchanged.
  if (!HasTab(text, int(text.size())))
    return std::string(text);
  return DetabText(text, TabSize());
}

std::string_view TOvcEditorCore::GetPara(int para) const
{
  if (para < 1 || para > GetParaCount())
    throw EInvalidLineOrPara();
  return list_->GetParaText(para);
}

// In and out parameters: on return `para` holds the display line and `pos` the column within that
// line.
void TOvcEditorCore::ParaPosToLineCol(int& para, int& pos) const
{
  if (para < 1 || para > GetParaCount())
    throw EInvalidLineOrPara();
  int col = 0;
  para = list_->ParaPosToLine(para, pos, col);
  pos = col;
}

int TOvcEditorCore::DisplayColumn(int line, int col) const
{
  std::string_view text;
  list_->GetLine(line, text);
  return list_->PosToColumn(text, int(text.size()), col);
}

int TOvcEditorCore::CharColumn(int line, int displayCol) const
{
  std::string_view text;
  list_->GetLine(line, text);
  return list_->ColumnToPos(text, int(text.size()), displayCol);
}

int TOvcEditorCore::CaretDisplayColumn() const { return DisplayColumn(caretLine_, caretCol_); }

bool TOvcEditorCore::CaretInView() const
{
  // With no known height (`Rows() <= 0`), every line from the top down counts as in view.
  return caretLine_ >= topLine_ && (Rows() <= 0 || caretLine_ <= topLine_ + Rows() - 1);
}

TParaPos TOvcEditorCore::CutToPara(TParaPos p) const
{
  // Caps a position at one past the paragraph's end, e.g. length 5 and Pos 9 give Pos 6;
  // scroll-past-end columns never reach the selection.
  p.Pos = std::min(p.Pos, ParaLength(p.Para) + 1);
  return p;
}

// Sets the caret to a paragraph position without moving the view.
void TOvcEditorCore::SyncCaret(int para, int pos)
{
  para = std::clamp(para, 1, GetParaCount());
  int col = 1;
  caretLine_ = list_->ParaPosToLine(para, std::max(pos, 1), col);
  // Under word wrap the caret may not sit beyond the wrapped line's end.
  if (WordWrap())
    col = std::min(col, LineLength(caretLine_) + 1);
  caretCol_ = col;
  caretPara_ = list_->LineToPara(caretLine_, caretOffset_);
}

// The top line number again from its paragraph position.
void TOvcEditorCore::SyncTop()
{
  int col = 1;
  topPos_.Para = std::clamp(topPos_.Para, 1, GetParaCount());
  SetTopLine(list_->ParaPosToLine(topPos_.Para, std::max(topPos_.Pos, 1), col));
}

void TOvcEditorCore::SetTopLine(int line)
{
  line = std::clamp(line, 1, GetLineCount());
  int offset = 0;
  topPos_ = {list_->LineToPara(line, offset), 0};
  // `topPos_` records where the top line starts inside its paragraph (offset + 1), so `SyncTop`
  // can recompute the line number after rewrapping.
  topPos_.Pos = offset + 1;
  if (!platform::ChangeTo(topLine_, line))
    return;
  if (OnTopLineChanged)
    OnTopLineChanged(topLine_);
}

// Moves

void TOvcEditorCore::MoveCaret(int deltaCol, int deltaLine, bool absoluteCol, bool extend, bool keepRow)
{
  const int rows = Rows();
  // `row` is the caret's distance from the top; `keepRow` (paging) keeps it, but only while the
  // caret is visible.
  int row = caretLine_ - topLine_;
  if (!CaretInView()) {
    row = 0;
    keepRow = false;
  }
  int line = caretLine_ + deltaLine;
  if (line < 1)
    line = 1;
  if (line > GetLineCount()) {
    line = GetLineCount();
    // Already on the last line: a further move down returns without touching the selection or the
    // view.
    if (line == caretLine_)
      return;
  }
  int col = caretCol_;
  if (line != caretLine_ && !absoluteCol)
    col = CharColumn(line, DisplayColumn(caretLine_, caretCol_));
  const int limit = list_->ParaLengthLimit();
  int maxCol = scrollPastEnd_ ? limit + 1 : LineLength(line) + 1;
  // The column may not carry the display column past the paragraph length limit.
  if (DisplayColumn(line, maxCol) > limit)
    maxCol = CharColumn(line, limit) + 1;
  col = std::clamp(col + deltaCol, 1, std::max(maxCol, 1));
  const int oldLine = caretLine_;
  caretLine_ = line;
  caretCol_ = col;
  caretPara_ = list_->LineToPara(line, caretOffset_);
  if (extend)
    ExtendSelection();
  else
    CollapseSelection();

  // The caret's cell, not only its line, must be in view; else a caret walking past the right edge
  // would leave the view behind.
  const int display = CaretDisplayColumn();
  const int columns = View().Columns();
  const bool cellInView = CaretInView() && display > hOffset_ && display <= hOffset_ + columns;
  if (!keepRow && (rows <= 0 || cellInView)) {
    View().PositionCaret();
    return;
  }
  int top = topLine_;
  if (keepRow)
    top = line - row;
  else if (line < topLine_)
    top = line;
  else if (line > topLine_ + rows - 1)
    top = line - (rows - 1);
  top = std::max({top, 1, line - (rows - 1)});

  int offset = hOffset_;
  // E.g. `hOffset_` 10 and display 5 give offset 4, so the caret lands in the first column.
  // Columns 80 and display 95 give offset 15, so it lands in the last.
  if (display < hOffset_ + 1)
    offset = display > 2 ? display - 1 : 0;
  else if (display > hOffset_ + columns)
    offset = display - columns;
  int deltaOffset = offset - hOffset_;
  if (line > oldLine && deltaOffset != 0)
    deltaOffset = -hOffset_;
  ScrollView(deltaOffset, top - topLine_);
}

void TOvcEditorCore::MoveCaretTo(int line, int col, bool extend)
{
  // `absoluteCol` stops `MoveCaret` from remapping the column through display columns.
  MoveCaret(col - caretCol_, line - caretLine_, true, extend, false);
}

void TOvcEditorCore::MoveCaretToPara(int para, int pos, bool extend)
{
  para = std::clamp(para, 1, GetParaCount());
  int col = 1;
  const int line = list_->ParaPosToLine(para, std::max(pos, 1), col);
  MoveCaretTo(line, col, extend);
}

void TOvcEditorCore::ScrollView(int deltaCols, int deltaLines)
{
  const int oldOffset = hOffset_;
  const int oldTop = topLine_;
  // The offset never goes below 0. The top is capped so the last line can fill the bottom row,
  // e.g. 100 lines and 20 rows give top 81 at most, then raised to 1 for short text.
  hOffset_ = deltaCols < 0 && -deltaCols > hOffset_ ? 0 : hOffset_ + deltaCols;
  int top = std::min(topLine_ + deltaLines, GetLineCount() - Rows() + 1);
  top = std::max(top, 1);
  if (top != topLine_)
    SetTopLine(top);
  // `ViewScrolled` only fires on a real change; the caret is placed either way.
  if (topLine_ == oldTop && hOffset_ == oldOffset) {
    View().PositionCaret();
    return;
  }
  View().ViewScrolled(hOffset_ - oldOffset, topLine_ - oldTop);
  View().PositionCaret();
}

void TOvcEditorCore::Left(bool extend)
{
  const TParaPos caret = CaretPara();
  if (caret.Pos > 1)
    MoveCaretToPara(caret.Para, caret.Pos - 1, extend);
  else if (WrapAtLeft() && caretLine_ > 1)
    MoveCaretTo(caretLine_ - 1, LineLength(caretLine_ - 1) + 1, extend);
}

void TOvcEditorCore::Right(bool extend)
{
  const TParaPos caret = CaretPara();
  if (caret.Pos <= ParaLength(caret.Para))
    MoveCaretToPara(caret.Para, caret.Pos + 1, extend);
  else if (scrollPastEnd_)
    MoveCaret(1, 0, false, extend, false);
  else if (caretLine_ < GetLineCount())
    MoveCaretTo(caretLine_ + 1, 1, extend);
}

void TOvcEditorCore::WordLeft(bool extend)
{
  const std::string_view text = list_->GetParaText(caretPara_);
  int pos = std::min(CaretPara().Pos, int(text.size()) + 1);
  if (pos == 1) {
    if (caretPara_ > 1)
      MoveCaretTo(caretLine_ - 1, LineLength(caretLine_ - 1) + 1, extend);
    return;
  }
  // Skips delimiters before the caret, then word characters. E.g. "ab  cd" from pos 7 gives pos 5,
  // the 'c'.
  while (pos > 1 && IsWordDelimiter(text[std::size_t(pos - 2)]))
    --pos;
  while (pos > 1 && !IsWordDelimiter(text[std::size_t(pos - 2)]))
    --pos;
  MoveCaretToPara(caretPara_, pos, extend);
}

void TOvcEditorCore::WordRight(bool extend)
{
  const std::string_view text = list_->GetParaText(caretPara_);
  const int len = int(text.size());
  int pos = CaretPara().Pos;
  if (pos > len) {
    if (caretLine_ < GetLineCount())
      MoveCaretTo(caretLine_ + 1, 1, extend);
    return;
  }
  // Skips the rest of the word, then the delimiters. E.g. "ab  cd" from pos 1 gives pos 5.
  while (pos <= len && !IsWordDelimiter(text[std::size_t(pos - 1)]))
    ++pos;
  while (pos <= len && IsWordDelimiter(text[std::size_t(pos - 1)]))
    ++pos;
  MoveCaretToPara(caretPara_, pos, extend);
}

void TOvcEditorCore::TopOfPage(bool extend)
{
  // With the caret out of view, a plain command scrolls the caret line to the top; an extending
  // one does nothing.
  if (!CaretInView()) {
    if (!extend)
      ScrollView(0, caretLine_ - topLine_);
    return;
  }
  MoveCaret(0, topLine_ - caretLine_, false, extend, false);
}

void TOvcEditorCore::BotOfPage(bool extend)
{
  // The last visible line, capped at the line count; `Rows()` is treated as at least 1.
  const int last = std::min(topLine_ + std::max(Rows(), 1) - 1, GetLineCount());
  if (!CaretInView()) {
    if (!extend)
      ScrollView(0, std::max(caretLine_ - (Rows() - 1), 1) - topLine_);
    return;
  }
  MoveCaret(0, last - caretLine_, false, extend, false);
}

// Selection

void TOvcEditorCore::InvalidatePara(TParaPos a, TParaPos b)
{
  int col = 0;
  View().InvalidateLines(list_->ParaPosToLine(a.Para, a.Pos, col), list_->ParaPosToLine(b.Para, b.Pos, col));
}

void TOvcEditorCore::CollapseSelection()
{
  // The old selection is repainted before being dropped; start, end and moving edge all collapse
  // to the capped caret.
  const TParaPos caret = CutToPara(CaretPara());
  if (HasSelection())
    InvalidatePara(selStart_, selEnd_);
  selStart_ = selEnd_ = selMoving_ = caret;
}

void TOvcEditorCore::ExtendSelection()
{
  const TParaPos caret = CutToPara(CaretPara());
  // The edge that follows the caret is the one equal to `selMoving_`. E.g. start (1,5), end (1,9)
  // moving, caret to (1,2): the end becomes (1,2), then the swap gives (1,2)–(1,5).
  TParaPos& moving = selMoving_ == selStart_ ? selStart_ : selEnd_;
  InvalidatePara(moving, caret);
  moving = caret;
  if (Before(selEnd_, selStart_))
    std::swap(selStart_, selEnd_);
  selMoving_ = caret;
}

void TOvcEditorCore::SetSelection(int line1, int col1, int line2, int col2, bool caretAtEnd)
{
  if (list_->TextBytes() == 0)
    return;
  // Clamping lets callers pass oversized values, as `SelectAll` does with 32767.
  line1 = std::clamp(line1, 1, GetLineCount());
  line2 = std::clamp(line2, 1, GetLineCount());
  col1 = std::clamp(col1, 1, LineLength(line1) + 1);
  col2 = std::clamp(col2, 1, LineLength(line2) + 1);
  // The first move collapses at the anchor and the second extends, so the caret ends at whichever
  // end `caretAtEnd` chose.
  if (caretAtEnd) {
    MoveCaretTo(line1, col1, false);
    MoveCaretTo(line2, col2, true);
  } else {
    MoveCaretTo(line2, col2, false);
    MoveCaretTo(line1, col1, true);
  }
}

void TOvcEditorCore::SetSelectionPara(int para1, int pos1, int para2, int pos2, bool caretAtEnd)
{
  para1 = std::clamp(para1, 1, GetParaCount());
  para2 = std::clamp(para2, 1, GetParaCount());
  int col1 = 1;
  int col2 = 1;
  const int line1 = list_->ParaPosToLine(para1, std::max(pos1, 1), col1);
  const int line2 = list_->ParaPosToLine(para2, std::max(pos2, 1), col2);
  SetSelection(line1, col1, line2, col2, caretAtEnd);
}

// Settings

void TOvcEditorCore::SetTabSize(int size)
{
  // A size of zero or less, or the current size, is ignored.
  if (size > 0 && size != TabSize())
    list_->SetTabSize(size);
}

void TOvcEditorCore::SetScrollPastEnd(bool on)
{
  scrollPastEnd_ = on;
  // Scroll-past-end and word wrap exclude each other: turning either on turns the other off.
  if (on)
    SetWordWrap(false);
}

void TOvcEditorCore::SetWordWrap(bool on)
{
  if (on) {
    wrapAtLeft_ = true;
    scrollPastEnd_ = false;
  }
  if (on != WordWrap())
    list_->SetWordWrap(on);
}

}  // namespace controls
