/*
 * Encodes and decodes the 14-byte header of an undo record, which sits in a byte block just ahead
 * of its DataLen bytes of data. Fields are little-endian: Para at offset 0, Pos at 4, DataLen at
 * 8, PrevSize at 10, the type in the low seven bits of byte 12 with the Modified flag in its top
 * bit, and Group at 13. Replace-text data is a two-byte old length, then the old text, then the
 * new text.
 */
#include "controls/editor/UndoRecord.h"

#include <type_traits>

namespace controls {

namespace {

// Builds the value one byte at a time, least significant byte first, so the result does not depend
// on host byte order or alignment; bytes 0x34, 0x12 read as uint16 give 0x1234.
template <typename T>
T Get(const std::uint8_t* at)
{
  T value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i)
    value = T(value | T(T(at[i]) << (8 * i)));
  return value;
}

template <typename T>
void Put(std::uint8_t* at, T value)
{
  using U = std::make_unsigned_t<T>;
  // Shifting the unsigned form writes a negative value's two's-complement bytes, so Get of the
  // unsigned type followed by a cast restores it.
  const U bits = U(value);
  for (std::size_t i = 0; i < sizeof(T); ++i)
    at[i] = std::uint8_t(bits >> (8 * i));
}

}  // namespace

TUndoRecord TUndoNode::Read(const std::uint8_t* at)
{
  TUndoRecord record;
  record.Para = std::int32_t(Get<std::uint32_t>(at));
  record.Pos = std::int32_t(Get<std::uint32_t>(at + 4));
  record.DataLen = Get<std::uint16_t>(at + 8);
  record.PrevSize = Get<std::uint16_t>(at + 10);
  record.Type = TUndoType(at[12] & 0x7F);
  record.Modified = (at[12] & 0x80) != 0;
  record.Group = at[13];
  return record;
}

void TUndoNode::Write(std::uint8_t* at, const TUndoRecord& record)
{
  Put<std::int32_t>(at, record.Para);
  Put<std::int32_t>(at + 4, record.Pos);
  Put<std::uint16_t>(at + 8, record.DataLen);
  Put<std::uint16_t>(at + 10, record.PrevSize);
  at[12] = std::uint8_t(record.Type | (record.Modified ? 0x80 : 0));
  at[13] = record.Group;
}

std::string_view TUndoNode::Data(const std::uint8_t* at)
{
  return std::string_view(reinterpret_cast<const char*>(at + HeaderSize), Read(at).DataLen);
}

bool TUndoNode::HoldsParagraph(TUndoType type)
{
  return type == utInsertParaBefore || type == utInsertParaAfter || type == utDeletePara;
}

std::uint32_t TUndoNode::Handle(const std::uint8_t* at) { return Get<std::uint32_t>(at + HeaderSize); }

std::string TUndoNode::ReplaceData(std::string_view oldText, std::string_view newText)
{
  std::string data(2, '\0');
  Put<std::uint16_t>(reinterpret_cast<std::uint8_t*>(data.data()), std::uint16_t(oldText.size()));
  data += oldText;
  data += newText;
  return data;
}

std::string_view TUndoNode::ReplacedText(std::string_view data)
{
  // The two-byte prefix bounds the old text; substr clamps the count to the bytes actually
  // present.
  return data.substr(2, Get<std::uint16_t>(reinterpret_cast<const std::uint8_t*>(data.data())));
}

// The new text is everything after the prefix and the old text.
std::string_view TUndoNode::ReplacingText(std::string_view data) { return data.substr(2 + ReplacedText(data).size()); }

void TUndoNode::SetModified(std::uint8_t* at, bool modified)
{
  at[12] = std::uint8_t((at[12] & 0x7F) | (modified ? 0x80 : 0));
}

}  // namespace controls
