/*
 * Keeps the undo and redo history as records laid back to back in one byte block: undo records run
 * from offset 0 up to current_, and redo records follow them. Each header stores the previous
 * record's size, for stepping back, and a group id. Add merges ungrouped typing into the newest
 * record when positions continue; otherwise Append writes a new record, and both discard the redo
 * records. When the block is full, MakeRoom drops whole groups, oldest first, and slides the rest
 * to offset 0. Paragraph records carry a 4-byte handle into handles_, and the parked paragraph is
 * released when its record is dropped.
 */
#include "controls/editor/UndoBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace controls {

namespace {

constexpr int MaxBufferSize = 65535;
constexpr int Header = TUndoNode::HeaderSize;

}  // namespace

TOvcUndoBuffer::TOvcUndoBuffer(int size)
{
  // If allocation fails the size is halved; at or below one header the loop stops with an empty
  // block, and every Add then refuses.
  size = std::clamp(size, 0, MaxBufferSize);
  while (size > Header) {
    try {
      block_.assign(std::size_t(size), 0);
      break;
    } catch (const std::bad_alloc&) {
      size -= size / 2;
    }
  }
  freeBytes_ = BufferSize();
}

bool TOvcUndoBuffer::BeginGroup()
{
  // Returns the previous flag; only the outermost call takes a new group id.
  const bool saved = grouping_;
  if (!grouping_) {
    grouping_ = true;
    NextGroupId();
  }
  return saved;
}

void TOvcUndoBuffer::EndGroup(bool saved)
{
  grouping_ = saved;
  // Closing the outermost group lets later groups record again after one broke.
  if (!saved)
    groupBroken_ = false;
}

bool TOvcUndoBuffer::AddRecord(TUndoType type, bool modified, int para, int pos, std::string_view data)
{
  return Add(type, modified, para, pos, data, {});
}

bool TOvcUndoBuffer::AddParaRecord(TUndoType type, bool modified, int para, int pos,
                                   std::unique_ptr<TParaNode> owned)
{
  if (block_.empty())
    return false;
  // The handle exists before the record is written; if Add refuses, releasing it destroys the
  // owned paragraph.
  const std::uint32_t handle = handles_.New(std::move(owned));
  // The handle is stored as four bytes, lowest byte first.
  const char data[TUndoNode::HandleSize] = {char(handle & 0xFF), char((handle >> 8) & 0xFF),
                                            char((handle >> 16) & 0xFF), char((handle >> 24) & 0xFF)};
  if (Add(type, modified, para, pos, std::string_view(data, sizeof data), {}))
    return true;
  handles_.Release(handle);
  return false;
}

bool TOvcUndoBuffer::AddReplaceRecord(bool modified, int para, int pos, std::string_view oldText,
                                      std::string_view newText)
{
  return Add(utReplaceText, modified, para, pos, oldText, newText);
}

bool TOvcUndoBuffer::Add(TUndoType type, bool modified, int para, int pos, std::string_view oldText,
                         std::string_view newText)
{
  if (block_.empty())
    return false;
  const std::string data = type == utReplaceText ? TUndoNode::ReplaceData(oldText, newText) : std::string(oldText);
  // Merging is tried only outside a group; inside one, every step becomes a record with the
  // group's id.
  if (!grouping_) {
    // Merging a replace appends to both texts stored in the record, so both sizes count as growth.
    const int extension = type == utReplaceText ? int(oldText.size() + newText.size()) : int(data.size());
    if (CanExtend(type, para, pos, extension)) {
      DiscardRedo();
      if (!MakeRoom(extension))
        return false;
      // Making room may have dropped the newest record itself; then the step starts a record of its own.
      if (undoCount_ > 0 && CanExtend(type, para, pos, extension)) {
        Extend(type, pos, oldText, newText);
        freeBytes_ -= extension;
        return true;
      }
    }
    // A step that is not merged starts a group of its own.
    NextGroupId();
  }
  return Append(type, modified, para, pos, data);
}

// The counter wraps at 256; a new group never takes the number of the newest record's group, so that
// undo and redo, which run while the number stays the same, stop at the border of neighbouring groups.
void TOvcUndoBuffer::NextGroupId()
{
  ++groupId_;
  // With wrapping, groupId_ 255 becomes 0, and if the newest record is in group 0 it becomes 1.
  if (undoCount_ > 0 && TUndoNode::Read(&block_[std::size_t(current_)]).Group == groupId_)
    ++groupId_;
}

bool TOvcUndoBuffer::Append(TUndoType type, bool modified, int para, int pos, std::string_view data)
{
  const int size = Header + int(data.size());
  // MakeRoom can drop records and slide the block, so the new record's offset is taken only
  // afterwards.
  if (!MakeRoom(size))
    return false;
  DiscardRedo();
  const int at = NextOffset();
  TUndoRecord record;
  record.Para = para;
  record.Pos = pos;
  record.DataLen = std::uint16_t(data.size());
  // PrevSize lets PopUndo step back to the previous record without walking from the block's start.
  record.PrevSize = std::uint16_t(undoCount_ > 0 ? TUndoNode::Size(&block_[std::size_t(current_)]) : 0);
  record.Type = type;
  record.Modified = modified;
  record.Group = groupId_;
  TUndoNode::Write(&block_[std::size_t(at)], record);
  if (!data.empty())  // an empty record may end where the buffer ends: no byte after its header to name
    std::memcpy(block_.data() + at + Header, data.data(), data.size());
  current_ = at;
  ++undoCount_;
  freeBytes_ -= size;
  return true;
}

bool TOvcUndoBuffer::CanExtend(TUndoType type, int para, int pos, int len) const
{
  if (undoCount_ == 0)
    return false;
  const std::uint8_t* at = &block_[std::size_t(current_)];
  const TUndoRecord record = TUndoNode::Read(at);
  // Only a step of the same type in the same paragraph merges; for insertion, a record at Pos 5
  // holding 3 characters takes the next one at Pos 8, and for deletion, pos equal to the record's
  // Pos is a forward delete and pos + len equal to it is Backspace.
  if (record.Type != type || record.Para != para)
    return false;
  switch (type) {
    case utInsertText:
      return pos == record.Pos + record.DataLen;
    case utDeleteText:
      return pos == record.Pos || pos + len == record.Pos;
    case utReplaceText:  // overwrite typing on: right after what the record's replacement put in
      return pos == record.Pos + int(TUndoNode::ReplacingText(TUndoNode::Data(at)).size());
    default:
      return false;
  }
}

void TOvcUndoBuffer::Extend(TUndoType type, int pos, std::string_view oldText, std::string_view newText)
{
  std::uint8_t* at = &block_[std::size_t(current_)];
  TUndoRecord record = TUndoNode::Read(at);
  const std::string_view data = TUndoNode::Data(at);
  std::string merged;
  if (type == utReplaceText) {
    merged = TUndoNode::ReplaceData(std::string(TUndoNode::ReplacedText(data)) + std::string(oldText),
                                    std::string(TUndoNode::ReplacingText(data)) + std::string(newText));
  } else if (type == utDeleteText && pos != record.Pos) {
    merged = std::string(oldText) + std::string(data);  // Backspace: the deleted characters come before
    record.Pos = pos;
  } else {
    merged = std::string(data) + std::string(oldText);
  }
  record.DataLen = std::uint16_t(merged.size());
  TUndoNode::Write(at, record);
  // The merged data runs past the old end into free bytes: MakeRoom reserved the growth, and the
  // redo records that followed were discarded.
  std::memcpy(at + Header, merged.data(), merged.size());
}

bool TOvcUndoBuffer::MakeRoom(int size)
{
  // Once a group has overflowed, each later step of it is refused until the outermost EndGroup.
  if (groupBroken_)
    return false;
  if (size > BufferSize()) {
    Clear();
    // Inside a group the group is marked broken, so the rest of it is refused instead of leaving a
    // partial group.
    groupBroken_ = grouping_;
    return false;
  }
  if (freeBytes_ >= size)
    return true;
  DiscardRedo();
  // At least a sixteenth of the block is freed, so that steps do not slide the block each time
  // (512 bytes of 8192). Whole groups are dropped, oldest first.
  const int need = std::max(BufferSize() / 16, size);
  int offset = 0;
  int dropped = 0;
  while (dropped < undoCount_ && freeBytes_ < need) {
    const std::uint8_t group = TUndoNode::Read(&block_[std::size_t(offset)]).Group;
    while (dropped < undoCount_ && TUndoNode::Read(&block_[std::size_t(offset)]).Group == group) {
      const int recordSize = TUndoNode::Size(&block_[std::size_t(offset)]);
      ReleaseRecord(offset);
      freeBytes_ += recordSize;
      offset += recordSize;
      ++dropped;
    }
  }
  // When everything was dropped, a group is broken and refused because its earlier records are
  // gone; outside a group the new record goes into the empty block.
  if (dropped == undoCount_) {
    Clear();
    groupBroken_ = grouping_;
    return !grouping_;
  }
  const int end = current_ + TUndoNode::Size(&block_[std::size_t(current_)]);
  // The kept records move to offset 0, and the first one's PrevSize is zeroed because nothing
  // precedes it.
  std::memmove(block_.data(), &block_[std::size_t(offset)], std::size_t(end - offset));
  TUndoRecord first = TUndoNode::Read(block_.data());
  first.PrevSize = 0;
  TUndoNode::Write(block_.data(), first);
  undoCount_ -= dropped;
  current_ = RecordAt(undoCount_);
  return true;
}

// Making room for a record frees at least a sixteenth of the block, taken from the oldest groups.
bool TOvcUndoBuffer::CanHoldGroup(std::int64_t size) const
{
  // The group must fit beside the space MakeRoom frees before it (at least a sixteenth of the
  // block, or one paragraph record), so that room made for its later records never drops its own
  // first ones.
  return !block_.empty() && size + std::max(BufferSize() / 16, Header + TUndoNode::HandleSize) <= BufferSize();
}

std::uint32_t TOvcUndoBuffer::NewestHandle() const
{
  if (undoCount_ == 0)
    return 0;
  const std::uint8_t* at = &block_[std::size_t(current_)];
  // 0 also when the newest record holds text rather than a paragraph handle.
  return TUndoNode::HoldsParagraph(TUndoNode::Read(at).Type) ? TUndoNode::Handle(at) : 0;
}

void TOvcUndoBuffer::Clear()
{
  // Parked paragraphs are released; the block's bytes stay as they are but are no longer counted
  // as records.
  handles_.Clear();
  freeBytes_ = BufferSize();
  undoCount_ = 0;
  redoCount_ = 0;
  current_ = 0;
  groupId_ = 0;
}

void TOvcUndoBuffer::ReleaseRecord(int offset)
{
  const std::uint8_t* at = &block_[std::size_t(offset)];
  if (TUndoNode::HoldsParagraph(TUndoNode::Read(at).Type))
    handles_.Release(TUndoNode::Handle(at));
}

void TOvcUndoBuffer::DiscardRedo()
{
  // Redo records lie right after the newest undo record; only their parked paragraphs need
  // releasing.
  int offset = NextOffset();
  for (int i = 0; i < redoCount_; ++i) {
    ReleaseRecord(offset);
    offset += TUndoNode::Size(&block_[std::size_t(offset)]);
  }
  redoCount_ = 0;
}

int TOvcUndoBuffer::RecordAt(int n) const
{
  int offset = 0;
  // Walks the sizes from the block's start, so n = 0 and n = 1 both give offset 0.
  for (int i = 1; i < n; ++i)
    offset += TUndoNode::Size(&block_[std::size_t(offset)]);
  return offset;
}

int TOvcUndoBuffer::NextOffset() const
{
  if (undoCount_ == 0)
    return 0;
  return current_ + TUndoNode::Size(&block_[std::size_t(current_)]);
}

TUndoStep TOvcUndoBuffer::StepAt(int offset) const
{
  const std::uint8_t* at = &block_[std::size_t(offset)];
  TUndoStep step;
  step.Record = TUndoNode::Read(at);
  step.Data = std::string(TUndoNode::Data(at));
  if (TUndoNode::HoldsParagraph(step.Record.Type))
    step.Handle = TUndoNode::Handle(at);
  return step;
}

TUndoStep TOvcUndoBuffer::PopUndo()
{
  TUndoStep step = StepAt(current_);
  --undoCount_;
  ++redoCount_;
  // The bytes count as free, but they stay in place as the first redo record until an Append or
  // DiscardRedo overwrites them.
  freeBytes_ += Header + step.Record.DataLen;
  current_ = undoCount_ == 0 ? 0 : current_ - step.Record.PrevSize;
  return step;
}

TUndoStep TOvcUndoBuffer::PopRedo(bool modifiedNow)
{
  const int at = NextOffset();
  // The current flag is written into the record before it is read, so a later undo restores the
  // state from before this redo.
  TUndoNode::SetModified(&block_[std::size_t(at)], modifiedNow);
  TUndoStep step = StepAt(at);
  --redoCount_;
  ++undoCount_;
  freeBytes_ -= Header + step.Record.DataLen;
  current_ = at;
  return step;
}

int TOvcUndoBuffer::UndoGroupId() const
{
  // -1 matches no group id (0 to 255), so the undo and redo loops end once the history runs out.
  return undoCount_ > 0 ? TUndoNode::Read(&block_[std::size_t(current_)]).Group : -1;
}

int TOvcUndoBuffer::RedoGroupId() const
{
  return redoCount_ > 0 ? TUndoNode::Read(&block_[std::size_t(NextOffset())]).Group : -1;
}

void TOvcUndoBuffer::MarkAllModified()
{
  int offset = 0;
  for (int i = 0; i < undoCount_ + redoCount_; ++i) {
    // Each undo and redo record is flagged, so undoing or redoing to any point leaves the text
    // marked modified.
    TUndoNode::SetModified(&block_[std::size_t(offset)], true);
    offset += TUndoNode::Size(&block_[std::size_t(offset)]);
  }
}

TUndoRecord TOvcUndoBuffer::RecordHeader(int n) const { return TUndoNode::Read(&block_[std::size_t(RecordAt(n))]); }

std::string_view TOvcUndoBuffer::RecordData(int n) const
{
  return TUndoNode::Data(&block_[std::size_t(RecordAt(n))]);
}

}  // namespace controls
