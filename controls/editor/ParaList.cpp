/*
 * Looks up the paragraphs of a one-based vector and maps them to display lines and back. To avoid
 * walking from the top each time, it caches one paragraph and the global number of its first line,
 * then starts each walk from whichever of paragraph 1, the cache or the last paragraph is nearest.
 * The bookkeeping hooks adjust the line count and that cache whenever paragraphs are re-wrapped,
 * linked or unlinked. Setting changes re-wrap everything. Notifications first move the bookmarks,
 * then tell the editor, but only while notifyEditors_ is set.
 */
#include "controls/editor/ParaList.h"

#include "controls/editor/Exceptions.h"
#include "controls/editor/TextColumns.h"
#include "platform/ChangeTo.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace controls {

TOvcParaList::TOvcParaList(TParaListEditor* editor, bool wordWrap, int undoBufferSize)
    : editor_(editor), undoBuffer_(std::make_unique<TOvcUndoBuffer>(undoBufferSize)), wordWrap_(wordWrap)
{
  // The list starts with one empty paragraph and never drops below one, so paras_.back() is always
  // valid.
  paras_.push_back(NewNode({}));
}

// The undo buffer goes first: it releases the paragraphs its records own.
TOvcParaList::~TOvcParaList() { undoBuffer_.reset(); }

// Wraps the new paragraph at the current effective column and turns an allocation failure into
// EOutOfMemory.
std::unique_ptr<TParaNode> TOvcParaList::NewNode(std::string_view text) const
{
  try {
    return std::make_unique<TParaNode>(text, EffectiveWrapColumn(), tabSize_);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

// Gives nullptr for any paragraph outside 1..ParaCount.
TParaNode* TOvcParaList::GetNode(int para)
{
  if (para < 1 || para > ParaCount())
    return nullptr;
  return paras_[std::size_t(para - 1)].get();
}

const TParaNode* TOvcParaList::GetNode(int para) const
{
  if (para < 1 || para > ParaCount())
    return nullptr;
  return paras_[std::size_t(para - 1)].get();
}

TParaEnd TOvcParaList::GetParaEnd(int para) const
{
  const TParaNode* node = GetNode(para);
  return node ? node->End() : NoParaEnd;
}

int TOvcParaList::GetParaLength(int para) const
{
  const TParaNode* node = GetNode(para);
  return node ? node->Length() : 0;
}

std::string_view TOvcParaList::GetParaText(int para) const
{
  const TParaNode* node = GetNode(para);
  return node ? node->Text() : std::string_view();
}

// Walks from the nearest of paragraph 1, the cached paragraph and the last one.
int TOvcParaList::FirstLineOf(int para)
{
  para = std::clamp(para, 1, ParaCount());
  // Without a wrap column the paragraph number is returned as its own line number.
  if (EffectiveWrapColumn() == NoWrapColumn || EffectiveWrapColumn() <= 0)
    return para;
  const int last = ParaCount();
  // This is the first display line of the last paragraph; with 10 lines in all and a 3-line last
  // paragraph it is 8.
  const int lastLine = lineCount_ - paras_.back()->LineCount() + 1;
  int p = 1;
  int line = 1;
  const int fromFirst = para - 1;
  const int fromCache = std::abs(para - cachePara_);
  const int fromLast = last - para;
  // A tie with paragraph 1 goes to paragraph 1, and a tie with the last goes to the cache. For
  // paragraph 50 of 100 with the cache on 40, the distances are 49, 10 and 50, so the walk starts
  // from the cache.
  if (fromCache < fromFirst && fromCache <= fromLast) {
    p = cachePara_;
    line = cacheLine_;
  } else if (fromLast < fromFirst) {
    p = last;
    line = lastLine;
  }
  for (; p < para; ++p)
    line += paras_[std::size_t(p - 1)]->LineCount();
  // Walking backwards subtracts the line count of the paragraph above p, which is at index p-2.
  for (; p > para; --p)
    line -= paras_[std::size_t(p - 2)]->LineCount();
  cachePara_ = para;
  cacheLine_ = line;
  return line;
}

// Without wrapping the offset stays 0 and the line is returned unclamped as its paragraph. With
// wrapping, the distances to the three anchors are measured in lines.
int TOvcParaList::LineToPara(int line, int& offset)
{
  offset = 0;
  if (EffectiveWrapColumn() == NoWrapColumn || EffectiveWrapColumn() <= 0)
    return line;
  line = std::clamp(line, 1, lineCount_);
  const int lastLine = lineCount_ - paras_.back()->LineCount() + 1;
  int p = 1;
  int first = 1;
  const int fromFirst = line - 1;
  const int fromCache = std::abs(line - cacheLine_);
  const int fromLast = std::abs(line - lastLine);
  if (fromCache < fromFirst && fromCache <= fromLast) {
    p = cachePara_;
    first = cacheLine_;
  } else if (fromLast < fromFirst) {
    p = ParaCount();
    first = lastLine;
  }
  // Moves forward while the line lies past the last line of paragraph p.
  while (line >= first + paras_[std::size_t(p - 1)]->LineCount()) {
    first += paras_[std::size_t(p - 1)]->LineCount();
    ++p;
  }
  while (line < first) {
    --p;
    first -= paras_[std::size_t(p - 1)]->LineCount();
  }
  cachePara_ = p;
  cacheLine_ = first;
  offset = paras_[std::size_t(p - 1)]->LineStart(line - first + 1);
  return p;
}

int TOvcParaList::GetLine(int line, std::string_view& text)
{
  text = {};
  if (line < 1 || line > lineCount_)
    return 0;
  int offset = 0;
  const int para = LineToPara(line, offset);
  const TParaNode* node = GetNode(para);
  // LineToPara has just cached this paragraph, so FirstLineOf finds it at distance 0.
  text = node->LineText(line - FirstLineOf(para) + 1);
  return para;
}

int TOvcParaList::GetLineLength(int line)
{
  std::string_view text;
  GetLine(line, text);
  return int(text.size());
}

// Counts columns with tabs expanded by the list's tab size, not bytes.
int TOvcParaList::GetLineColumns(int line)
{
  std::string_view text;
  GetLine(line, text);
  return TextColumns(text, int(text.size()), tabSize_);
}

int TOvcParaList::ParaPosToLine(int para, int pos, int& col)
{
  para = std::clamp(para, 1, ParaCount());
  // The node gives the line within the paragraph and the column, and the paragraph's first line
  // turns that into a global line.
  const int lineInPara = GetNode(para)->PosToLine(pos, col);
  return FirstLineOf(para) + lineInPara - 1;
}

int TOvcParaList::ColumnToPos(std::string_view text, int len, int col) const
{
  return controls::ColumnToPos(text, len, col, tabSize_);
}

int TOvcParaList::PosToColumn(std::string_view text, int len, int pos) const
{
  return controls::PosToColumn(text, len, pos, tabSize_);
}

// Only paragraphs after para start on a different line, so the cache moves only when it lies below
// the change.
void TOvcParaList::LinesChanged(int para, int delta)
{
  lineCount_ += delta;
  if (cachePara_ > para)
    cacheLine_ += delta;
}

// A paragraph inserted at or before the cached one pushes the cache down one paragraph and by the
// new paragraph's lines.
void TOvcParaList::ParaLinked(int para, int lines)
{
  lineCount_ += lines;
  if (cachePara_ >= para) {
    ++cachePara_;
    cacheLine_ += lines;
  }
}

void TOvcParaList::ParaUnlinked(int para, int lines)
{
  lineCount_ -= lines;
  if (cachePara_ > para) {
    --cachePara_;
    cacheLine_ -= lines;
  } else if (cachePara_ == para) {
    cachePara_ = 1;
    cacheLine_ = 1;
  }
}

void TOvcParaList::TextChanged(int para, int firstLineInPara, int oldLines)
{
  const int newLines = GetNode(para)->LineCount();
  LinesChanged(para, newLines - oldLines);
  const int first = FirstLineOf(para);
  firstChangedLine_ = first + firstLineInPara - 1;
  // If the line count changed, every line below moves, so the changed range runs to MaxLimit;
  // otherwise it ends at the paragraph's last line.
  lastChangedLine_ = newLines != oldLines ? MaxLimit : first + newLines - 1;
}

bool TOvcParaList::Record(TUndoType type, int para, int pos, std::string_view data)
{
  // Nothing is recorded while an undo or redo is replaying, and false is returned.
  if (inUndoRedo_)
    return false;
  return undoBuffer_->AddRecord(type, modified_, para, pos, data);
}

// The limits are checked in order: paragraph count, total bytes, then paragraph length, and the
// first one exceeded gives the code. An empty last paragraph allows one paragraph over the limit;
// with a limit of 5, five paragraphs and an empty last one, adding one is still allowed. The
// length check applies only to an edit inside an existing paragraph (para nonzero, no new
// paragraphs).
int TOvcParaList::CheckLimits(int para, int newParas, std::int64_t newBytes) const
{
  if (newParas > 0 || para > paraLimit_) {
    std::int64_t allowed = paraLimit_;
    if (para <= paraLimit_ && paras_.back()->Length() == 0 && paraLimit_ != MaxLimit)
      ++allowed;
    if (std::int64_t(ParaCount()) + newParas > allowed)
      return ecTooManyParas;
  }
  if (textBytes_ + newBytes > byteLimit_)
    return ecBufferTooBig;
  if (para != 0 && newParas == 0) {
    if (const TParaNode* node = GetNode(para); node && node->Length() + newBytes > paraLengthLimit_)
      return ecParaTooLong;
  }
  return ecOK;
}

void TOvcParaList::SetWordWrap(bool wordWrap)
{
  if (platform::ChangeTo(wordWrap_, wordWrap))
    ReWrapAndLayOut();
}

void TOvcParaList::SetWrapColumn(int column)
{
  if (platform::ChangeTo(wrapColumn_, column) && wordWrap_)
    ReWrapAndLayOut();
}

void TOvcParaList::SetTabSize(int tabSize)
{
  // The tab size is kept within 0..255, and without word wrap the list is not re-wrapped.
  if (platform::ChangeTo(tabSize_, std::clamp(tabSize, 0, 255)) && wordWrap_)
    ReWrapAndLayOut();
}

void TOvcParaList::ReWrapAndLayOut()
{
  ReWrapAll();
  if (editor_)
    editor_->UpdateLayout();
}

void TOvcParaList::SetUndoBufferSize(int size)
{
  // The old buffer is destroyed before the new one exists, so all history goes, along with any
  // paragraphs its records own.
  undoBuffer_.reset();
  undoBuffer_ = std::make_unique<TOvcUndoBuffer>(size);
}

void TOvcParaList::SetBookmark(int index, int para, int pos)
{
  // Bookmark indexes outside 0..BookmarkCount-1 are ignored.
  if (index < 0 || index >= BookmarkCount)
    return;
  bookmarks_[std::size_t(index)] = {para, pos};
}

void TOvcParaList::SetBookmarkAtLine(int index, int line, int col)
{
  if (index < 0 || index >= BookmarkCount)
    return;
  int offset = 0;
  const int para = LineToPara(line, offset);
  // The stored position is the column added to the start offset of that display line in its
  // paragraph.
  bookmarks_[std::size_t(index)] = {para, col + offset};
}

void TOvcParaList::ReWrapAll()
{
  // The busy hook is used only when it is set and the text is over 10000 bytes. The Restore guard
  // calls it with false even if wrapping throws.
  const bool busy = textBytes_ > 10000 && busyHook_;
  if (busy)
    busyHook_(true);
  struct Restore {
    const std::function<void(bool)>* hook;
    ~Restore()
    {
      if (hook)
        (*hook)(false);
    }
  } restore{busy ? &busyHook_ : nullptr};
  int lines = 0;
  for (auto& node : paras_) {
    node->Wrap(EffectiveWrapColumn(), tabSize_);
    lines += node->LineCount();
  }
  // Recomputes the line count from scratch, resets the cache and marks every line as changed.
  lineCount_ = lines;
  cachePara_ = 1;
  cacheLine_ = 1;
  firstChangedLine_ = 1;
  lastChangedLine_ = MaxLimit;
}

template <typename... Args>
void TOvcParaList::Notify(TParaListEditor* editor, void (*shift)(TParaPos&, Args...),
                          void (TParaListEditor::*tell)(Args...), Args... args)
{
  // When notifications are off, even the bookmarks stay put. Compound edits turn them off so that
  // they can send one notification at the end.
  if (!notifyEditors_)
    return;
  for (TParaPos& mark : bookmarks_)
    shift(mark, args...);
  if (editor)
    (editor->*tell)(args...);
}

void TOvcParaList::NotifyParaDeleted(TParaListEditor* editor, int para)
{
  Notify(editor, ShiftOnParaDeleted, &TParaListEditor::ParaDeleted, para);
}

void TOvcParaList::NotifyTextDeleted(TParaListEditor* editor, int para, int pos, int count)
{
  Notify(editor, ShiftOnTextDeleted, &TParaListEditor::TextDeleted, para, pos, count);
}

void TOvcParaList::NotifyParaSplit(TParaListEditor* editor, int para, int pos, int indent)
{
  Notify(editor, ShiftOnParaSplit, &TParaListEditor::ParaSplit, para, pos, indent);
}

void TOvcParaList::NotifyTextInserted(TParaListEditor* editor, int para, int pos, int count)
{
  Notify(editor, ShiftOnTextInserted, &TParaListEditor::TextInserted, para, pos, count);
}

void TOvcParaList::NotifyParasJoined(TParaListEditor* editor, int para, int pos)
{
  Notify(editor, ShiftOnParasJoined, &TParaListEditor::ParasJoined, para, pos);
}

}  // namespace controls
