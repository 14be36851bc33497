// A bad "Data" stream fails with the read error: no huge allocation, no reading past its end.
#include "grid/model/CellStorage.h"

#include <gtest/gtest.h>

namespace grid {
namespace data_stream_hostile_test {

using Bytes = std::vector<std::uint8_t>;

// Appends the value as four little-endian bytes, going through the unsigned form so a negative
// keeps its two's-complement bits: -5 gives FB FF FF FF.
void Put32(Bytes& bytes, std::int32_t value)
{
  for (int i = 0; i < 4; ++i)
    bytes.push_back(std::uint8_t(std::uint32_t(value) >> (8 * i)));
}

// Each value becomes four bytes in order, so Ints({1, 0}) is eight bytes: a 1 and then a 0.
Bytes Ints(std::initializer_list<std::int32_t> values)
{
  Bytes bytes;
  for (std::int32_t v : values)
    Put32(bytes, v);
  return bytes;
}

// A row-1 cell naming picture 1, then a picture table of one entry with the given BMP header.
Bytes PictureStream(std::int32_t fileSize, std::int32_t width, std::int32_t height, std::size_t pixelBytes)
{
  // As these tests build a stream: blocks of a row number and a cell count, each cell a kind byte
  // and its payload, closed by a row of 0, then a picture count and that many pictures.
  Bytes bytes = Ints({1, 1});
  bytes.push_back(skPicture);
  Put32(bytes, 1);
  // The row of 0 closes the cells, and the next int is the picture count.
  Put32(bytes, 0);
  Put32(bytes, 1);
  // The 14-byte file header and the 40-byte info header add up to the 54 written as the pixel
  // offset.
  bytes.push_back('B');
  bytes.push_back('M');
  Put32(bytes, fileSize);
  Put32(bytes, 0);
  Put32(bytes, 54);  // pixel offset
  Put32(bytes, 40);  // info header size
  Put32(bytes, width);
  Put32(bytes, height);
  // One plane and 32 bits per pixel, each a two-byte little-endian field.
  bytes.push_back(1);
  bytes.push_back(0);
  bytes.push_back(32);
  bytes.push_back(0);
  // The six remaining info-header fields, compression through important colours, all zero.
  for (int i = 0; i < 6; ++i)
    Put32(bytes, 0);
  // At 32 bits a 2 x 2 bitmap needs 16 pixel bytes, so PictureStream(54 + 16, 2, 2, 16) agrees
  // with itself.
  bytes.resize(bytes.size() + pixelBytes, 0x7F);
  return bytes;
}

TEST(DataStreamHostile, BadCountsLengthsAndPicturesFailWithTheReadError)
{
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // A text cell whose length prefix claims 0x7FFFFFFF bytes, with none following.
  Bytes textCell = Ints({1, 1});
  textCell.push_back(skText);
  Put32(textCell, 0x7FFFFFFF);
  Bytes pictureZero = Ints({1, 1});
  pictureZero.push_back(skPicture);
  Put32(pictureZero, 0);
  Bytes pictureHuge = Ints({1, 1});
  pictureHuge.push_back(skPicture);
  Put32(pictureHuge, 0x7FFFFFFF);
  // In the last three cases a file size of 4000 meets 70 bytes of stream; 100000 x 100000 at 4
  // bytes a pixel meets 16 pixel bytes; 64 x 64 needs 16384 pixel bytes but gets 16.
  const Case cases[] = {
      {"no terminator", Ints({1, 0})},
      {"huge cell count", Ints({1, 0x7FFFFFFF, 0, 0})},
      {"negative cell count", Ints({1, -5, 0, 0})},
      {"huge row number", Ints({0x7FFFFFFF, 0, 0, 0})},
      {"huge text length", textCell},
      {"picture number 0", pictureZero},
      {"huge picture number", pictureHuge},
      {"huge picture count", Ints({0, 0x7FFFFFFF})},
      {"picture table missing", Ints({0, 1})},
      {"bitmap longer than the stream", PictureStream(4000, 2, 2, 16)},
      {"bitmap of huge size", PictureStream(54 + 16, 100000, 100000, 16)},
      {"bitmap without its pixels", PictureStream(54 + 16, 64, 64, 16)},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty store and from a reader at the start of its own bytes.
    Tts2DStorage store;
    TtsByteReader reader(c.bytes);
    EXPECT_THROW(store.LoadFromStream(reader), EReadError) << c.what;
  }
}

TEST(DataStreamHostile, ASmallValidBitmapLoads)
{
  const Bytes bytes = PictureStream(54 + 16, 2, 2, 16);
  Tts2DStorage store;
  TtsByteReader reader(bytes);
  store.LoadFromStream(reader);
  // A Remaining() of 0 shows the load consumed exactly the header and the 16 pixel bytes.
  EXPECT_EQ(reader.Remaining(), 0u);
  EXPECT_EQ(store.GetKind(1, 1), skPicture);
}

TEST(DataStreamHostile, CellsReadBeforeAFailureStay)
{
  // Row 2 with one integer cell of 9, then the row number of a block for row 3 that stops before
  // its cell count.
  Bytes bytes = Ints({2, 1});
  bytes.push_back(skInteger);
  Put32(bytes, 9);
  Put32(bytes, 3);  // row 3 ...
  Tts2DStorage store;
  TtsByteReader reader(bytes);
  EXPECT_THROW(store.LoadFromStream(reader), EReadError);
  // The first cell of a block lands in column 1, so 9 stays at (1, 2) even though the load threw.
  EXPECT_EQ(store.GetValue(1, 2), TtsCellValue(9));
}

TEST(DataStreamHostile, CellsOutsideTheGridAreReadAndDropped)
{
  // Row -4 is outside the grid, yet its two cells, text "hi" and integer 1, must still be read
  // past so the closing 0 and the picture count that follow line up.
  Bytes bytes = Ints({-4, 2});
  bytes.push_back(skText);
  Put32(bytes, 2);
  bytes.push_back('h');
  bytes.push_back('i');
  bytes.push_back(skInteger);
  Put32(bytes, 1);
  Put32(bytes, 0);
  Put32(bytes, 0);
  Tts2DStorage store;
  TtsByteReader reader(bytes);
  store.LoadFromStream(reader);
  EXPECT_EQ(reader.Remaining(), 0u);
  // A LastRow of 0 shows that nothing from row -4 was stored.
  EXPECT_EQ(store.LastRow(), 0);
}

}  // namespace data_stream_hostile_test
}  // namespace grid
