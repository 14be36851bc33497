// The editing operations of the text store.
#include "controls/editor/ParaList.h"

#include "controls/editor/TextColumns.h"
#include "platform/ScopedValue.h"

#include <algorithm>
#include <new>

namespace controls {

void TOvcParaList::ChangeEnd(int para, TParaEnd end)
{
  TParaNode* node = GetNode(para);
  if (!node || node->End() == end)
    return;
  // The undo record holds the old and the new end as two characters.
  const char ends[] = {char(node->End()), char(end)};
  Record(utParaEnd, para, 1, std::string_view(ends, sizeof ends));
  node->SetEnd(end);
  modified_ = true;
}

TParaEnd TOvcParaList::BrokenEnd(int para) const
{
  // Searches from para itself upwards. With paragraph ends A, none, none, BrokenEnd(3) is A; with
  // no end anywhere above, it is firstEnd_. Every paragraph 1..para must exist.
  for (int p = para; p >= 1; --p)
    if (const TParaEnd end = GetNode(p)->End(); end != NoParaEnd)
      return end;
  return firstEnd_;
}

int TOvcParaList::InsertText(TParaListEditor* editor, int para, int pos, std::string_view text)
{
  TParaNode* node = GetNode(para);
  if (!node)
    return ecOK;
  pos = std::max(pos, 1);
  const int oldLen = node->Length();
  // A position past the end is filled with blanks. With a length of 3 and pos 7, the gap is 3, and
  // the text is inserted at index 6, the new end.
  const int gap = std::max(0, pos - 1 - oldLen);
  const int added = gap + int(text.size());
  if (added == 0)
    return ecOK;
  // The blanks that fill a gap count against the limits like the text itself.
  if (const int code = CheckLimits(para, 0, added))
    return code;
  std::string& buffer = node->MutableText();
  try {
    // Reserving first means an allocation failure returns before the text has changed.
    buffer.reserve(std::size_t(oldLen + added));
  } catch (const std::bad_alloc&) {
    return ecOutOfMemory;
  }
  buffer.append(std::size_t(gap), ' ');
  buffer.insert(std::size_t(pos - 1), text);
  // With a gap, the blanks and the text are recorded as one inserted run starting just after the
  // old end.
  if (gap > 0)
    Record(utInsertText, para, oldLen + 1, node->Text().substr(std::size_t(oldLen), std::size_t(added)));
  else
    Record(utInsertText, para, pos, text);
  const int oldLines = node->LineCount();
  // Re-wrapping starts at the insertion point, or at the old end when a gap was filled.
  const int firstLine = node->ReWrap(EffectiveWrapColumn(), tabSize_, std::min(pos - 1, oldLen));
  textBytes_ += added;
  TextChanged(para, firstLine, oldLines);
  modified_ = true;
  // The count passed on covers the text only, not the gap blanks.
  NotifyTextInserted(editor, para, pos, int(text.size()));
  return ecOK;
}

void TOvcParaList::DeleteText(TParaListEditor* editor, int para, int pos, int count)
{
  TParaNode* node = GetNode(para);
  if (!node)
    return;
  pos = std::max(pos, 1);
  const int len = node->Length();
  if (count < 0 || len == 0)
    count = 0;
  // The count is cut to what remains from pos; with a length of 5, pos 4 and a count of 10, it
  // becomes 2.
  if (pos + count - 1 > len)
    count = std::max(0, len - pos + 1);
  if (count > 0) {
    Record(utDeleteText, para, pos, node->Text().substr(std::size_t(pos - 1), std::size_t(count)));
    node->MutableText().erase(std::size_t(pos - 1), std::size_t(count));
    const int oldLines = node->LineCount();
    const int firstLine = node->ReWrap(EffectiveWrapColumn(), tabSize_, pos - 1);
    textBytes_ -= count;
    TextChanged(para, firstLine, oldLines);
    modified_ = true;
  }
  // The notification is sent even when nothing was deleted.
  NotifyTextDeleted(editor, para, pos, count);
}

int TOvcParaList::ReplaceText(TParaListEditor* editor, int para, int pos, int oldLen, std::string_view text)
{
  TParaNode* node = GetNode(para);
  if (!node)
    return ecOK;
  pos = std::max(pos, 1);
  const int len = node->Length();
  // A position beyond end+1 turns the call into an insert with gap filling.
  if (pos > len + 1)
    return InsertText(editor, para, pos, text);
  oldLen = std::clamp(oldLen, 0, len - pos + 1);
  const int newLen = int(text.size());
  const int delta = newLen - oldLen;
  // Limits are checked only when the text grows.
  if (delta > 0) {
    if (const int code = CheckLimits(para, 0, delta))
      return code;
  }
  std::string& buffer = node->MutableText();
  try {
    buffer.reserve(std::size_t(len + std::max(delta, 0)));
  } catch (const std::bad_alloc&) {
    return ecOutOfMemory;
  }
  if (!inUndoRedo_)
    undoBuffer_->AddReplaceRecord(modified_, para, pos, node->Text().substr(std::size_t(pos - 1), std::size_t(oldLen)),
                                  text);
  buffer.replace(std::size_t(pos - 1), std::size_t(oldLen), text);
  const int oldLines = node->LineCount();
  const int firstLine = node->ReWrap(EffectiveWrapColumn(), tabSize_, pos - 1);
  textBytes_ += delta;
  TextChanged(para, firstLine, oldLines);
  modified_ = true;
  // A same-length replace is reported as a zero insert at pos. Growth is reported as an insert
  // after the old length; shrinkage as a delete after the new text. For pos 3, an old length of 5
  // and "ab", that is a delete of 3 at 5.
  if (delta == 0)
    NotifyTextInserted(editor, para, pos, 0);
  else if (delta > 0)
    NotifyTextInserted(editor, para, pos + oldLen, delta);
  else
    NotifyTextDeleted(editor, para, pos + newLen, -delta);
  return ecOK;
}

void TOvcParaList::Link(TParaListEditor* editor, int index, std::unique_ptr<TParaNode> node)
{
  node->Wrap(EffectiveWrapColumn(), tabSize_);
  const int lines = node->LineCount();
  // Each paragraph counts two bytes beyond its text for its line break, matching Unlink and
  // CheckLimits.
  textBytes_ += node->Length() + 2;
  paras_.insert(paras_.begin() + index, std::move(node));
  // index is the zero-based slot, so the new paragraph is number index+1.
  ParaLinked(index + 1, lines);
  firstChangedLine_ = FirstLineOf(index + 1);
  lastChangedLine_ = MaxLimit;
  modified_ = true;
  NotifyParaSplit(editor, index + 1, 1, 0);
}

int TOvcParaList::InsertParaBefore(TParaListEditor* editor, int para, std::string_view text)
{
  if (!GetNode(para))
    return ecOK;
  // The new paragraph counts against the limits as its text plus two bytes.
  if (const int code = CheckLimits(para, 1, std::int64_t(text.size()) + 2))
    return code;
  TUndoGroup group(*undoBuffer_);
  // This must be worked out before linking, which moves the old paragraph to para+1.
  const bool textEnd = para == ParaCount() && GetParaLength(para) == 0;
  std::unique_ptr<TParaNode> node = NewNode(text);
  node->SetEnd(BrokenEnd(para));
  if (!inUndoRedo_)
    undoBuffer_->AddParaRecord(utInsertParaBefore, modified_, para, 1, nullptr);
  // The paragraph is linked into slot para-1, so the new one becomes para and the old one para+1.
  Link(editor, para - 1, std::move(node));
  // An empty last paragraph broken is the text's end after the part before it.
  if (textEnd)
    ChangeEnd(para + 1, NoParaEnd);
  return ecOK;
}

// A paragraph after the last is typed on the text's end.
int TOvcParaList::InsertParaAfter(TParaListEditor* editor, int para, std::string_view text)
{
  return BreakAfter(editor, para, text, para == ParaCount());
}

int TOvcParaList::BreakAfter(TParaListEditor* editor, int para, std::string_view text, bool textEnd)
{
  TParaNode* broken = GetNode(para);
  if (!broken)
    return ecOK;
  TUndoGroup group(*undoBuffer_);
  std::unique_ptr<TParaNode> node = NewNode(text);
  // The new paragraph takes the end of the paragraph it was broken from, unless it lands on the
  // text's end.
  node->SetEnd(textEnd ? NoParaEnd : broken->End());
  if (!inUndoRedo_)
    undoBuffer_->AddParaRecord(utInsertParaAfter, modified_, para, 1, nullptr);
  Link(editor, para, std::move(node));
  // BrokenEnd reads para's own end first, so para keeps any end it had and otherwise takes the
  // nearest one above.
  ChangeEnd(para, BrokenEnd(para));
  return ecOK;
}

std::unique_ptr<TParaNode> TOvcParaList::Unlink(TParaListEditor* editor, int para)
{
  std::unique_ptr<TParaNode> node = std::move(paras_[std::size_t(para - 1)]);
  paras_.erase(paras_.begin() + (para - 1));
  textBytes_ -= node->Length() + 2;
  ParaUnlinked(para, node->LineCount());
  // When the last paragraph was removed, the changed range starts at the new last paragraph.
  firstChangedLine_ = FirstLineOf(std::min(para, ParaCount()));
  lastChangedLine_ = MaxLimit;
  modified_ = true;
  NotifyParaDeleted(editor, para);
  return node;
}

void TOvcParaList::DeletePara(TParaListEditor* editor, int para)
{
  TUndoGroup group(*undoBuffer_);
  // Length and end are read before the paragraph goes, because the next paragraph then takes its
  // number.
  const bool empty = GetParaLength(para) == 0;
  const TParaEnd end = GetParaEnd(para);
  if (!RemovePara(editor, para))
    return;
  // An empty paragraph deleted before an empty one that is not the last leaves its end to it, as a
  // deletion from the first's end through the second's would.
  if (empty && para < ParaCount() && GetParaLength(para) == 0)
    ChangeEnd(para, end);
}

bool TOvcParaList::RemovePara(TParaListEditor* editor, int para)
{
  // The list always keeps one paragraph.
  if (!GetNode(para) || ParaCount() == 1)
    return false;
  TUndoGroup group(*undoBuffer_);
  const bool last = para == ParaCount();
  // Unlink sets modified_, so the record keeps the state from before the deletion.
  const bool modifiedBefore = modified_;
  std::unique_ptr<TParaNode> node = Unlink(editor, para);
  const TParaEnd end = node->End();
  // A refused record destroys the paragraph at once (the node goes out of scope).
  if (!inUndoRedo_)
    undoBuffer_->AddParaRecord(utDeletePara, modifiedBefore, para, 1, std::move(node));
  // The paragraph above becomes the last: it keeps its own end where it has text (the one deleted is
  // the text's end, or was typed there), else it takes the last one's.
  if (last && GetParaLength(para - 1) == 0)
    ChangeEnd(para - 1, end);
  return true;
}

// Splitting at the start is the same as inserting an empty paragraph before. Otherwise the inner
// steps run with notifications off, and one ParaSplit is sent at the end.
int TOvcParaList::SplitPara(TParaListEditor* editor, int para, int pos, bool trimBlanks, int& indent,
                            int indentTabSize)
{
  TParaNode* node = GetNode(para);
  if (!node)
    return ecOK;
  const int len = node->Length();
  pos = std::clamp(pos, 1, len + 1);
  if (pos == 1)
    return InsertParaBefore(editor, para, {});
  TUndoGroup group(*undoBuffer_);
  Record(utPosition, para, pos);
  int code = ecOK;
  {
    const platform::TScopedValue<bool> quiet(notifyEditors_, false);
    // The tail is copied into its own string before it is used.
    const std::string tail(node->Text().substr(std::size_t(pos - 1)));
    // Splitting at or past the end of the last paragraph puts the new paragraph on the text's end.
    code = BreakAfter(editor, para, tail, pos > len && para == ParaCount());
    if (code != ecOK)
      return code;
    if (pos <= len) {
      // trimBlanks also removes the blanks before the split. For "ab  cd" at pos 5 there are 2
      // blanks, so 4 characters are deleted from position 3, leaving "ab".
      const int blanks = trimBlanks ? node->BlanksBefore(pos - 1) : 0;
      DeleteText(editor, para, pos - blanks, len - (pos - blanks) + 1);
    }
    if (indent > 0) {
      std::string blanks;
      // The indent becomes tabs and then spaces. For an indent of 10 with a tab size of 4, that is
      // 2 tabs and 2 spaces, so indent becomes 4 characters.
      if (indentTabSize > 0)
        blanks = std::string(std::size_t(indent / indentTabSize), '\t') +
                 std::string(std::size_t(indent % indentTabSize), ' ');
      else
        blanks = std::string(std::size_t(indent), ' ');
      indent = int(blanks.size());
      InsertText(editor, para + 1, 1, blanks);
    }
    // This position record marks the start of the new paragraph's text, just after the indent.
    Record(utPosition, para + 1, indent + 1);
  }
  NotifyParaSplit(editor, para, pos, std::max(indent, 0));
  return code;
}

int TOvcParaList::JoinParas(TParaListEditor* editor, int para, int pos)
{
  TParaNode* node = GetNode(para);
  TParaNode* next = GetNode(para + 1);
  if (!node || !next)
    return ecOK;
  TUndoGroup group(*undoBuffer_);
  // A join at position 1 or before simply deletes paragraph para, so the next one takes its place.
  if (pos <= 1) {
    {
      const platform::TScopedValue<bool> quiet(notifyEditors_, false);
      DeletePara(editor, para);
    }
    NotifyParasJoined(editor, para, 1);
    return ecOK;
  }
  const int nextLen = next->Length();
  // The growth counts the gap blanks as well. With a length of 4, pos 7 and a next paragraph of
  // length 3, that is 5. Any limit failure is reported as ecCannotJoin.
  if (CheckLimits(para, 0, std::int64_t(nextLen) + pos - node->Length() - 1) != ecOK)
    return ecCannotJoin;
  int code = ecOK;
  {
    const platform::TScopedValue<bool> quiet(notifyEditors_, false);
    if (nextLen > 0)
      code = InsertText(editor, para, pos, std::string(next->Text()));
    // The next paragraph's end goes with its text; an empty last one's as RemovePara says.
    if (code == ecOK && nextLen > 0)
      ChangeEnd(para, next->End());
    if (code == ecOK)
      RemovePara(editor, para + 1);
  }
  if (code == ecOK) {
    Record(utPosition, para, pos);
    NotifyParasJoined(editor, para, pos);
  }
  return code;
}

void TOvcParaList::DeleteRegion(TParaListEditor* editor, int para1, int pos1, int para2, int pos2)
{
  // Needs para1 before para2 and both paragraphs present; otherwise nothing happens.
  if (para1 >= para2 || !GetNode(para1) || !GetNode(para2))
    return;
  TUndoGroup group(*undoBuffer_);
  // The paragraph left ends as the first when none of the last's text is left and the first's head is
  // (or it was empty, before a last that is not the text's last paragraph); else as the last.
  const int len1 = GetParaLength(para1);
  const bool tailLeft = pos2 <= GetParaLength(para2);
  const bool keepFirst = !tailLeft && (pos1 > 1 || (len1 == 0 && para2 < ParaCount()));
  const TParaEnd end = GetParaEnd(keepFirst ? para1 : para2);
  // When both positions are at paragraph starts, whole paragraphs para1..para2-1 are removed, each
  // time at index para1.
  if (pos1 == 1 && pos2 == 1) {
    for (int i = para1; i < para2; ++i)
      RemovePara(editor, para1);
  } else {
    if (pos1 <= len1)
      DeleteText(editor, para1, pos1, len1 - pos1 + 1);
    if (pos2 > 1)
      DeleteText(editor, para2, 1, pos2 - 1);
    // Removing the middle paragraphs at para1+1 each time leaves the old para2 right after para1.
    for (int i = para1 + 1; i < para2; ++i)
      RemovePara(editor, para1 + 1);
    // A join the length limit refuses leaves both paragraphs with their ends.
    if (JoinParas(editor, para1, GetParaLength(para1) + 1) != ecOK)
      return;
  }
  // The end chosen before the edits is applied to the paragraph that remains.
  ChangeEnd(para1, end);
}

int TOvcParaList::InsertTextWithBreaks(TParaListEditor* editor, int& para, int& pos, std::string_view text)
{
  text = text.substr(0, text.find('\0'));  // a zero-terminated text: nothing after a zero
  if (text.find_first_of("\r\n") == std::string_view::npos) {
    const int code = InsertText(editor, para, pos, text);
    if (code == ecOK)
      pos += int(text.size());
    return code;
  }
  TUndoGroup group(*undoBuffer_);
  int col = 0;
  const int startLine = std::max(1, ParaPosToLine(para, pos, col) - 1);
  int code = ecOK;
  std::size_t start = 0;
  while (code == ecOK && start < text.size()) {
    // CR LF, LF and CR each end a line, as they do in a file read.
    const std::size_t end = text.find_first_of("\r\n", start);
    const bool broke = end != std::string_view::npos;
    const std::string_view chunk = text.substr(start, broke ? end - start : std::string_view::npos);
    // CR LF counts as a single break, while a lone CR or LF counts as one each.
    start = !broke ? text.size() : end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    // A break at the start of a paragraph puts the chunk into a new paragraph before it; moving to
    // para+1 then lands on the same old paragraph.
    if (broke && pos == 1) {
      code = InsertParaBefore(editor, para, chunk);
    } else {
      code = InsertText(editor, para, pos, chunk);
      if (code == ecOK)
        pos += int(chunk.size());
      if (code == ecOK && broke)
        code = CheckLimits(0, 1, 2);
      // For "ab\r\ncd" at paragraph 2, pos 3: "ab" goes in, pos becomes 5, the split happens
      // there, then "cd" goes into paragraph 3 at pos 1, leaving pos 3.
      if (code == ecOK && broke) {
        int indent = 0;
        code = SplitPara(editor, para, pos, true, indent, 0);
      }
    }
    if (code == ecOK && broke) {
      ++para;
      pos = 1;
    }
  }
  // This widens whatever narrower range the individual steps set.
  firstChangedLine_ = startLine;
  lastChangedLine_ = MaxLimit;
  return code;
}

std::unique_ptr<TParaNode> TOvcParaList::LoadedNode(std::string_view text, bool trimBlanks) const
{
  std::unique_ptr<TParaNode> node = NewNode(text);
  // The paragraph is re-wrapped only if trimming removed something.
  if (trimBlanks && node->TrimTrailingBlanks() > 0)
    node->Wrap(EffectiveWrapColumn(), tabSize_);
  return node;
}

int TOvcParaList::AddPara(std::string_view text, bool trimBlanks, TParaEnd end)
{
  std::unique_ptr<TParaNode> node = LoadedNode(text, trimBlanks);
  node->SetEnd(end);
  textBytes_ += node->Length() + 2;
  lineCount_ += node->LineCount();
  // Inserting before the last paragraph keeps the existing last one as the text's last. The cache
  // is reset, but the changed-line range is left as it was.
  paras_.insert(paras_.end() - 1, std::move(node));
  cachePara_ = 1;
  cacheLine_ = 1;
  return ecOK;
}

}  // namespace controls
