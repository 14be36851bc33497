/*
 * The grid's in-cell text editor keeps its text as one 8-bit string in which a line break is
 * stored as "\r\n", with lines_ holding the start offset of each laid-out line. Caret, selection
 * (selStart_, selLength_), the single-line scroll offset and the multi-line top line are all
 * offsets into that string. Every change follows the same order: BeginModify, then the mask check
 * for typed or pasted keys, then SaveUndoState, then the edit itself. AfterTextChange then re-lays
 * out the text, lets the grid resize the editor and scrolls the caret into view. Layout must run
 * before any caret or hit computation, because those read lines_ and the current height.
 */
#include "grid/editor/GridEditBox.h"

#include "grid/editor/GallopSearch.h"
#include "grid/paint/TextRun.h"
#include "platform/Canvas.h"
#include "platform/ClipboardText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace grid {

using platform::TCanvas;
using platform::TMouseButton;
using platform::TShiftState;

namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }
// Word moves treat spaces, tabs, either line-break character and NUL as separators.
bool IsNonBlankChar(char c) { return c != ' ' && c != '\t' && !IsLineBreak(c) && c != '\0'; }

// The clipboard's text in the editor's 8-bit form; nothing when it holds no text.
std::optional<std::string> ClipboardEightBitText(const TtsEditorHooks& hooks)
{
  // With no converter set, the platform's own 8-bit clipboard text is used as it is.
  if (!hooks.EightBitText)
    return platform::ClipboardText();
  const std::optional<QString> text = platform::ClipboardUnicodeText();
  if (!text)
    return std::nullopt;
  return hooks.EightBitText(*text);
}



}  // namespace

// StrongFocus lets the editor take the focus both by tabbing and by clicking.
TtsGridEditBox::TtsGridEditBox(QWidget* parent) : TtsGridControl(parent)
{
  SetCursorNumber(platform::crIBeam);
  setFocusPolicy(Qt::StrongFocus);
}

TtsGridEditBox::~TtsGridEditBox() = default;

// The cast makes bytes above 127 edit characters too; of the control characters only backspace
// counts.
bool TtsGridEditBox::IsEditChar(char ch) const { return ch == '\b' || static_cast<unsigned char>(ch) >= 32; }

// Layout ----------------------------------------------------------------------------------------------

TtsTextMetrics TtsGridEditBox::Metrics() const
{
  // The font is copied onto the measuring canvas on every call, so measurements follow a changed
  // font without any separate notice.
  measure_.Canvas().Font().Assign(Font());
  return ReadTextMetrics(measure_.Canvas());
}

bool TtsGridEditBox::IsMultiLine() const
{
  const TtsTextMetrics metrics = Metrics();
  // The result depends on the current height, so a resize alone can switch the editor between the
  // single-line and multi-line paths.
  return WordWrap() != wwOff &&
         IsMultiLineHeight(height() - metrics.ExtraLineSpacing, metrics.ExtraLineSpacing + metrics.Height);
}

void TtsGridEditBox::Layout()
{
  measure_.Canvas().Font().Assign(Font());
  LayoutLines(measure_.Canvas(), Metrics(), text_, height(), 0, lines_, WordWrap() != wwOff, HorzAlignment(),
              width());
  // Empty text still gets one line starting at 0, so lines_[0] can always be read.
  if (lines_.empty())
    lines_.push_back(0);
}

void TtsGridEditBox::Relayout()
{
  Layout();
  // Right-aligned text is scrolled to its end and other text to its start.
  scrollOffset_ = IsRightAligned() ? int(text_.size()) : 0;
  topLine_ = 0;
  UpdateCaret();
  ScrollCaretIntoView(kQuarterMargin);
  Repaint();
}

void TtsGridEditBox::SetHorzAlignment(TtsHorzAlignment value)
{
  if (value == HorzAlignment())
    return;
  TtsGridControl::SetHorzAlignment(value);
  // A one-pixel right margin is kept for right and default alignment.
  rightMargin_ = value == htaRight || value == htaDefault ? 1 : 0;
  Relayout();
}

void TtsGridEditBox::SetVertAlignment(TtsVertAlignment value)
{
  if (value == VertAlignment())
    return;
  TtsGridControl::SetVertAlignment(value);
  Relayout();
}

void TtsGridEditBox::SetWordWrap(TtsWordWrap value)
{
  if (value == WordWrap())
    return;
  TtsGridControl::SetWordWrap(value);
  Relayout();
}

void TtsGridEditBox::Resized() { Relayout(); }

int TtsGridEditBox::LineEnd(int line, bool withBreak) const
{
  // The end is the next line's start, or the text end for the last line; without withBreak,
  // trailing '\r' and '\n' are stripped, but never back past the line's own start.
  int end = line + 1 < LineCount() ? lines_[std::size_t(line + 1)] : int(text_.size());
  if (!withBreak) {
    const int start = lines_[std::size_t(line)];
    while (end > start && IsLineBreak(text_[std::size_t(end - 1)]))
      --end;
  }
  return end;
}

int TtsGridEditBox::LineOf(int offset) const
{
  int line = 0;
  // A linear scan for the last line that starts at or before the offset.
  while (line + 1 < LineCount() && lines_[std::size_t(line + 1)] <= offset)
    ++line;
  // At a soft line end the caret may stay at the end of the line before.
  if (line > 0 && offset == lines_[std::size_t(line)] && !caretOnNextLine_ &&
      !IsLineBreak(text_[std::size_t(offset - 1)]))
    --line;
  return line;
}

int TtsGridEditBox::FirstTop() const
{
  const TtsTextMetrics metrics = Metrics();
  const platform::TRect rect{-TextOffset(), 0, width(), height()};
  if (IsMultiLine())
    return FirstLineTop(0, rect, &lines_, metrics, VertAlignment());
  if (VertAlignment() == vtaBottom)
    return height() - metrics.Height;
  // Example: height 20 and a text height of 14 give a top of 3; a height of 15 or less falls
  // through to the extra line spacing.
  if (VertAlignment() == vtaCenter && height() > metrics.Height + 1)
    return (height() - metrics.Height) / 2;
  return metrics.ExtraLineSpacing;
}

int TtsGridEditBox::LineLeft(int line) const
{
  const TtsTextMetrics metrics = Metrics();
  const int start = lines_[std::size_t(line)];
  const int lineWidth =
      TextWidth(measure_.Canvas(), metrics, std::string_view(text_).substr(std::size_t(start),
                                                                            std::size_t(LineEnd(line, false) - start)));
  if (HorzAlignment() == htaCenter)
    return std::max((width() + TextOffset() - lineWidth) / 2 - TextOffset(), 0);
  if (IsRightAligned())
    return RightEdge() - lineWidth;
  return 0;
}

int TtsGridEditBox::CaretXAt(int offset, int line) const
{
  if (!IsMultiLine())
    return SingleLineX(offset, scrollOffset_);
  const int start = lines_[std::size_t(line)];
  return LineLeft(line) + WidthBetween(start, std::min(offset, LineEnd(line, false)));
}

int TtsGridEditBox::WidthBetween(int from, int to) const
{
  return TextWidth(measure_.Canvas(), Metrics(),
                   std::string_view(text_).substr(std::size_t(from), std::size_t(to - from)));
}

// Prefixes twice as long each time, until one is as wide as the bound or the whole is measured.
int TtsGridEditBox::WidthUpTo(int from, int to, int bound) const
{
  // The length doubles from 64, and jumps to the whole range once doubling would pass half of it.
  // For 300 characters the prefixes are 64, 128, 256 and then 300. The result is the width of the
  // first prefix that reaches the bound, not the width at the bound.
  for (int length = 64;; length = length > (to - from) / 2 ? to - from : length * 2) {
    const int end = std::min(to, from + length);
    const int width = WidthBetween(from, end);
    if (width >= bound || end == to)
      return width;
  }
}

int TtsGridEditBox::SingleLineX(int offset, int scroll) const
{
  if (IsRightAligned()) {
    // In right-aligned text the scroll offset is the character whose edge sits at RightEdge, and 0
    // stands for the text's end. Offsets to its left are measured back from the edge, offsets to
    // its right go beyond it.
    const int end = scroll == 0 ? int(text_.size()) : scroll;
    const int edge = RightEdge();
    return offset <= end ? edge - WidthBetween(offset, end) : edge + WidthBetween(end, offset);
  }
  int left = 0;
  if (HorzAlignment() == htaCenter) {
    // From this width on the text starts at 0: what lies beyond it need not be measured.
    const int wide = width() + 2 * std::abs(TextOffset()) + 2;
    const int shown = WidthUpTo(scroll, int(text_.size()), wide);
    left = std::max((width() + TextOffset() - shown) / 2 - TextOffset(), 0);
  }
  // Offsets left of the scroll offset get negative x.
  return offset >= scroll ? left + WidthBetween(scroll, offset) : left - WidthBetween(offset, scroll);
}

void TtsGridEditBox::UpdateCaret()
{
  caretPos_ = std::clamp(caretPos_, 0, int(text_.size()));
  caretLine_ = IsMultiLine() ? LineOf(caretPos_) : 0;
  // Only the multi-line case adds one line height per line between the top line and the caret
  // line.
  const int top = FirstTop() + (IsMultiLine() ? (caretLine_ - topLine_) * LineHeight() : 0);
  caretPoint_ = {CaretXAt(caretPos_, caretLine_), top};
  // caretPoint_ is kept in either case, because scrolling reads it.
  if (OwnsCaret())
    SetCaretPos(caretPoint_.X, caretPoint_.Y);
}

int TtsGridEditBox::HitTest(int x, int y) const
{
  if (!IsMultiLine())
    return SingleLineHit(x);
  const int top = FirstTop();
  int line = LineCount();
  for (int k = topLine_; k < LineCount(); ++k) {
    // The hit line is the first visible line whose bottom lies below y; a y below the last line
    // gives the text's end.
    if (top + (k - topLine_ + 1) * LineHeight() > y) {
      line = k;
      break;
    }
  }
  if (line >= LineCount())
    return int(text_.size());
  line = std::max(line, 0);
  const int from = lines_[std::size_t(line)];
  const int to = LineEnd(line, false);
  int best = from;
  int bestDistance = std::abs(CaretXAt(from, line) - x);
  // Stepping with NextChar keeps the result off the middle of a "\r\n"; the offset > from test
  // ends the walk once NextChar stops advancing.
  for (int offset = NextChar(from); offset <= to && offset > from; offset = NextChar(offset)) {
    const int distance = std::abs(CaretXAt(offset, line) - x);
    // An exact middle goes to the right-hand edge, in right-aligned text to the left-hand one.
    if (distance < bestDistance || (distance == bestDistance && !IsRightAligned())) {
      best = offset;
      bestDistance = distance;
    }
    if (offset == to)
      break;
  }
  return best;
}

// The caret x grows with the offset, so the nearest character edges are those on either side of the
// first offset at or right of x, found outwards from the scroll offset (what the window shows).
int TtsGridEditBox::SingleLineHit(int x) const
{
  // Example: left-aligned "ab", each character 10 px wide, scroll 0, x = 14: the first edge at or
  // right of 14 is offset 2 (x 20), the one before is 1 (x 10); 4 is less than 6, so 1 wins. At x
  // = 15 the distances tie at 5 and offset 2 wins.
  const int size = int(text_.size());
  const auto xAt = [this](int offset) { return SingleLineX(offset, scrollOffset_); };
  const int shown = IsRightAligned() && scrollOffset_ == 0 ? size : scrollOffset_;
  const int first = FirstHolding(size + 1, shown, [&](int offset) { return xAt(StepForwardTo(0, offset)) >= x; });
  // If no edge reaches x, x lies past the whole text and the end is taken; if the first such edge
  // is 0, only that edge is a candidate.
  const int after = first <= size ? StepForwardTo(0, first) : -1;
  const int before = after < 0 ? size : after > 0 ? PrevChar(after) : -1;
  // An exact middle goes to the right-hand edge, in right-aligned text to the left-hand one; of edges
  // at one place, the last or the first.
  const bool toAfter = before < 0 || (after >= 0 && (IsRightAligned() ? xAt(after) - x < x - xAt(before)
                                                                       : xAt(after) - x <= x - xAt(before)));
  int best = toAfter ? after : before;
  const int place = xAt(best);
  if (IsRightAligned()) {
    while (best > 0 && xAt(PrevChar(best)) == place)
      best = PrevChar(best);
  } else {
    while (best < size && xAt(NextChar(best)) == place)
      best = NextChar(best);
  }
  return best;
}

void TtsGridEditBox::ScrollCaretIntoView(double margin)
{
  UpdateCaret();
  bool scrolled = false;
  if (IsMultiLine()) {
    // The caret's y moves by a line height for each line scrolled.
    const int lineHeight = LineHeight();
    const auto yAt = [&](int top) { return caretPoint_.Y - (top - topLine_) * lineHeight; };
    int top = topLine_;
    while (yAt(top) + lineHeight > height() && top < caretLine_)
      ++top;
    while (yAt(top) < 0 && top > 0)
      --top;
    scrolled = top != topLine_;
    topLine_ = top;
  } else {
    // Where scrolling characters out at the left, or in, one at a time would first bring the caret far
    // enough in: found near the caret, so that only the text near it is measured.
    const int overhang = Metrics().Overhang;
    const int size = int(text_.size());
    // Right-aligned non-empty text stops at 1, because a scroll offset of 0 there means the text's
    // end in SingleLineX.
    const int lowest = IsRightAligned() && size > 0 ? 1 : 0;
    const int start = scrollOffset_;
    if (caretPoint_.X + overhang >= width()) {
      // Example: margin 0.25 and width 200 give a limit of 150. The search looks for the fewest
      // characters scrolled out that bring the caret's right side below 150, starting from a guess
      // of the distance to the caret.
      const int limit = int(std::trunc((1 - margin) * width()));
      // If nothing holds before the end, steps equals size - start and the scroll offset lands at
      // the text end.
      const int steps = FirstHolding(size - start, caretPos_ - start, [&](int step) {
        const int scroll = StepForwardTo(start, start + step);
        return scroll >= size || SingleLineX(caretPos_, scroll) + overhang < limit;
      });
      scrollOffset_ = StepForwardTo(start, start + steps);
    } else if (caretPoint_.X < 0) {
      // With the same numbers the caret must come back to at least x 50. The guess start -
      // caretPos_ may be negative, and FirstHolding clamps it.
      const int limit = int(std::trunc(width() * margin));
      const int steps = FirstHolding(start - lowest, start - caretPos_, [&](int step) {
        const int scroll = StepBackTo(start, start - step);
        return scroll <= lowest || SingleLineX(caretPos_, scroll) >= limit;
      });
      scrollOffset_ = StepBackTo(start, start - steps);
    }
    scrolled = scrollOffset_ != start;
  }
  if (scrolled) {
    // The caret point is recomputed for the new scroll offset before repainting.
    UpdateCaret();
    Repaint();
  }
}

// Caret moves ------------------------------------------------------------------------------------------

int TtsGridEditBox::NextChar(int offset) const
{
  if (offset >= int(text_.size()))
    return int(text_.size());
  // A "\r\n" pair is one step, so the caret never stops between its two characters.
  if (text_[std::size_t(offset)] == '\r' && offset + 1 < int(text_.size()) && text_[std::size_t(offset + 1)] == '\n')
    return offset + 2;
  return offset + 1;
}

bool TtsGridEditBox::InsideLineBreak(int offset) const
{
  return offset > 0 && offset < int(text_.size()) && text_[std::size_t(offset - 1)] == '\r' &&
         text_[std::size_t(offset)] == '\n';
}

// Example: in "a\r\nb", offset 2 lies inside the break; moving forward past start it becomes 3,
// and StepBackTo makes it 1. An offset equal to start is left as it is.
int TtsGridEditBox::StepForwardTo(int start, int offset) const
{
  return offset > start && InsideLineBreak(offset) ? offset + 1 : offset;
}

int TtsGridEditBox::StepBackTo(int start, int offset) const
{
  return offset < start && InsideLineBreak(offset) ? offset - 1 : offset;
}

int TtsGridEditBox::PrevChar(int offset) const
{
  if (offset <= 0)
    return 0;
  if (offset >= 2 && text_[std::size_t(offset - 1)] == '\n' && text_[std::size_t(offset - 2)] == '\r')
    return offset - 2;
  return offset - 1;
}

int TtsGridEditBox::NextWord(int offset) const
{
  const int size = int(text_.size());
  // Skips the rest of the current word and then the blanks, landing at the next word's start or at
  // the text end.
  while (offset < size && IsNonBlankChar(text_[std::size_t(offset)]))
    ++offset;
  while (offset < size && !IsNonBlankChar(text_[std::size_t(offset)]))
    ++offset;
  return offset;
}

int TtsGridEditBox::PrevWord(int offset) const
{
  // Skips blanks back, then the word, landing at that word's start.
  while (offset > 0 && !IsNonBlankChar(text_[std::size_t(offset - 1)]))
    --offset;
  while (offset > 0 && IsNonBlankChar(text_[std::size_t(offset - 1)]))
    --offset;
  return offset;
}

void TtsGridEditBox::MoveCaretTo(int offset, bool extend, double margin)
{
  offset = std::clamp(offset, 0, int(text_.size()));
  if (extend) {
    // The anchor is the end of the selection away from the caret. Example: selStart 2, length 3,
    // caret at 5 gives anchor 2, and extending to 7 selects 2..7; with the caret at 2 the anchor
    // would be 5.
    const int anchor = selLength_ == 0 ? caretPos_ : caretPos_ == selStart_ ? selStart_ + selLength_ : selStart_;
    selStart_ = std::min(anchor, offset);
    selLength_ = std::abs(offset - anchor);
  } else {
    selStart_ = offset;
    selLength_ = 0;
  }
  caretPos_ = offset;
  ScrollCaretIntoView(margin);
  Repaint();
}

// Selection --------------------------------------------------------------------------------------------

void TtsGridEditBox::SetSelStart(int start)
{
  // Out-of-range starts are ignored, and the call does nothing when the caret is already there
  // with no selection.
  if (start < 0 || start > int(text_.size()))
    return;
  if (start == selStart_ && selLength_ == 0)
    return;
  // Setting caretOnNextLine_ makes a caret at a soft line end show at the start of the following
  // line.
  caretOnNextLine_ = true;
  MoveCaretTo(start, false, kQuarterMargin);
  CallEditChange(false);
}

void TtsGridEditBox::SetSelLength(int length)
{
  if (length < 0)
    return;
  // The length is clipped to the text end, and the caret is not moved.
  length = std::min(length, int(text_.size()) - selStart_);
  if (length == selLength_)
    return;
  selLength_ = length;
  Repaint();
  CallEditChange(false);
}

std::string TtsGridEditBox::SelText() const { return text_.substr(std::size_t(selStart_), std::size_t(selLength_)); }

void TtsGridEditBox::SetSelText(const std::string& text)
{
  // Replacing an empty selection with nothing is no change. BeginModify(false) is not a user edit,
  // so AllowEdit does not stop it there.
  if ((text.empty() && selLength_ == 0) || !BeginModify(false))
    return;
  SaveUndoState();
  ReplaceSelection(text);
  CallEditChange(true);
  CallEditValueChanged(true, false, false);
}

void TtsGridEditBox::SelectAll()
{
  caretPos_ = !IsMultiLine() && IsRightAligned() ? int(text_.size()) : 0;
  selStart_ = 0;
  selLength_ = int(text_.size());
  ScrollCaretIntoView(0);
  Repaint();
}

// Values -----------------------------------------------------------------------------------------------

void TtsGridEditBox::SetValue(const std::string& text)
{
  // CanModify is asked directly, and byUser false in AssignText drops the undo state, so the new
  // text becomes the unmodified value.
  if (CanModify(false))
    AssignText(text, false, false);
}

void TtsGridEditBox::SetEditedValue(const std::string& text, bool edited)
{
  if (BeginModify(false))
    AssignText(text, true, edited);
}

// The value ends at the first NUL, if the text holds one.
std::string TtsGridEditBox::Value() const { return text_.substr(0, text_.find('\0')); }

void TtsGridEditBox::SaveUndoState()
{
  // Only the text before the first change is kept, so every later edit returns to the same undo
  // point until modified_ is cleared.
  if (!modified_) {
    undoText_ = text_;
    modified_ = true;
  }
}

void TtsGridEditBox::AssignText(const std::string& text, bool byUser, bool edited)
{
  // Undo state is kept only for an edited user assignment while editing or selecting is allowed;
  // any other assignment resets the modified flag.
  if (byUser && edited && (AllowEdit() || AllowSelect()))
    SaveUndoState();
  else
    modified_ = false;
  text_ = text;
  Layout();
  caretPos_ = 0;
  caretOnNextLine_ = true;
  selStart_ = selLength_ = 0;
  topLine_ = 0;
  if (byUser) {
    CallEditChange(true);
    // The grid may resize the editor in CallTextResized; lines depend on the height, so the layout
    // is redone if the height changed.
    const int oldHeight = height();
    CallTextResized(edited);
    if (height() != oldHeight)
      Layout();
  }
  // The caret goes to the text's end only for single-line right-aligned text, and to 0 otherwise.
  scrollOffset_ = IsRightAligned() ? int(text_.size()) : 0;
  caretPos_ = IsMultiLine() || !IsRightAligned() ? 0 : int(text_.size());
  selStart_ = caretPos_;
  ScrollCaretIntoView(0);
  Repaint();
  CallEditChange(true);
  CallEditValueChanged(byUser, edited, false);
}

void TtsGridEditBox::AfterTextChange(int caret, double margin)
{
  // The layout runs before the caret is placed and again if the grid resized the editor for the
  // new text.
  Layout();
  caretPos_ = caret;
  selStart_ = caret;
  selLength_ = 0;
  const int oldHeight = height();
  CallTextResized(true);
  if (height() != oldHeight)
    Layout();
  ScrollCaretIntoView(margin);
  Repaint();
}

void TtsGridEditBox::SetMaskName(const std::string& name)
{
  if (name != maskName_) {
    maskName_ = name;
    ForgetMask();
  }
}

void TtsGridEditBox::SetMaskDefs(TtsMaskLookup lookup)
{
  maskDefs_ = std::move(lookup);
  ForgetMask();
}

TtsEditMask* TtsGridEditBox::Mask()
{
  // The mask is looked up on first use and cached; SetMaskName and SetMaskDefs call ForgetMask so
  // the next use looks it up again.
  if (!editMask_ && maskDefs_ && !maskName_.empty())
    editMask_ = maskDefs_(maskName_);
  return editMask_;
}

// A mask that checks while typing must accept the keys, or the grid must accept its refusal.
bool TtsGridEditBox::MaskAccepts(std::string& keys)
{
  // Without a mask, or with the lowest check-mode bit clear, any keys pass.
  if (!Mask() || (editMask_->GetCheckModes() & 1) == 0)
    return true;
  if (editMask_->Validate(text_, keys, selStart_ + 1, false, (editMask_->GetMaskOptions() & 1) != 0))
    return true;
  // keys is passed by reference, so Validate or the hook can change it, and the caller inserts
  // whatever it holds afterwards.
  bool accept = false;
  if (Hooks.OnInvalidKeys)
    Hooks.OnInvalidKeys(*this, keys, accept);
  return accept;
}

bool TtsGridEditBox::InsertText(const std::string& given)
{
  // A copy, so the mask check can rewrite the keys.
  std::string text = given;
  // A lone "\r" counts twice because it is stored as "\r\n". Example: maximum 10, 9 characters, no
  // selection: a "\r" gives 11 and is refused.
  if (editMaxLength_ > 0 &&
      int(text_.size()) + int(text.size()) + (text == "\r" ? 1 : 0) - selLength_ > editMaxLength_)
    return false;
  if (!BeginModify(true) || !MaskAccepts(text))
    return false;
  SaveUndoState();
  if (selLength_ > 0)
    text_.erase(std::size_t(selStart_), std::size_t(selLength_));
  int caret = selStart_;
  std::string inserted;
  // Each typed '\r' is stored as "\r\n".
  for (const char c : text) {
    inserted += c;
    if (c == '\r')
      inserted += '\n';
  }
  text_.insert(std::size_t(caret), inserted);
  // Text inserted before the scroll offset, or at it in right-aligned text, moves the offset along
  // so the same characters stay in view.
  if (caret < scrollOffset_ || (IsRightAligned() && caret == scrollOffset_))
    scrollOffset_ += int(inserted.size());
  caret += int(inserted.size());
  caretOnNextLine_ = true;
  AfterTextChange(caret, kQuarterMargin);
  return true;
}

bool TtsGridEditBox::DeleteSelection(bool byUser)
{
  if (selLength_ == 0 || (byUser && !BeginModify(true)))
    return false;
  SaveUndoState();
  const int end = selStart_ + selLength_;
  text_.erase(std::size_t(selStart_), std::size_t(selLength_));
  // Example: selStart 5, length 4 and scroll 7 give 5; scroll 12 gives 8.
  if (scrollOffset_ > selStart_)
    scrollOffset_ = std::max(selStart_, scrollOffset_ - (std::min(end, scrollOffset_) - selStart_));
  caretOnNextLine_ = true;
  AfterTextChange(selStart_, kQuarterMargin);
  return true;
}

bool TtsGridEditBox::DeleteChar(bool backwards)
{
  if (selLength_ > 0)
    return DeleteSelection(true);
  // Backwards removes the character before the caret, and a "\r\n" goes as one; at either end of
  // the text from equals to and nothing happens.
  const int from = backwards ? PrevChar(caretPos_) : caretPos_;
  const int to = backwards ? caretPos_ : NextChar(caretPos_);
  if (from == to || !BeginModify(true))
    return false;
  SaveUndoState();
  text_.erase(std::size_t(from), std::size_t(to - from));
  if (scrollOffset_ > from)
    scrollOffset_ = std::max(from, scrollOffset_ - (to - from));
  AfterTextChange(from, kQuarterMargin);
  return true;
}

// BeginModify and SaveUndoState are not called here; every caller runs them first.
void TtsGridEditBox::ReplaceSelection(const std::string& text)
{
  const int start = selStart_;
  text_.erase(std::size_t(start), std::size_t(selLength_));
  text_.insert(std::size_t(start), text);
  if (start < scrollOffset_)
    scrollOffset_ = std::max(start, scrollOffset_ - selLength_ + int(text.size()));
  AfterTextChange(start + int(text.size()), kQuarterMargin);
}

bool TtsGridEditBox::UndoEdit()
{
  // Nothing is undone without a change, or when the grid's undo handler reports that it handled
  // the undo.
  if (!modified_ || CallUndoRequest())
    return false;
  AssignText(undoText_, false, false);
  CallEditChange(true);
  CallTextResized(true);
  modified_ = false;
  return true;
}

// Clipboard --------------------------------------------------------------------------------------------

void TtsGridEditBox::CopyToClipboard() const
{
  if (selLength_ > 0)
    platform::SetClipboardText(SelText());
}

void TtsGridEditBox::CutToClipboard(bool byUser)
{
  // BeginModify runs before SaveUndoState, so a refused cut leaves the undo point as it was.
  if (selLength_ == 0 || !BeginModify(byUser))
    return;
  SaveUndoState();
  CopyToClipboard();
  ReplaceSelection({});
  CallEditChange(true);
  CallEditValueChanged(true, byUser, false);
}

void TtsGridEditBox::PasteFromClipboard(bool byUser)
{
  std::optional<std::string> text = ClipboardEightBitText(Hooks);
  if (!text)
    return;
  // Pasted text is inserted as it is, without the '\r' expansion that typing applies.
  if (editMaxLength_ > 0 && int(text_.size()) + int(text->size()) - selLength_ > editMaxLength_)
    return;
  if (!BeginModify(byUser) || !MaskAccepts(*text))
    return;
  SaveUndoState();
  ReplaceSelection(*text);
  CallEditChange(true);
  CallEditValueChanged(true, byUser, true);
}

}  // namespace grid
