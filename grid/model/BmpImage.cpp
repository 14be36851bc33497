/*
 * Checks a BMP file at the stream's current position and then takes exactly its bytes. The file
 * header and the info header's size field are looked at with Peek first. The code then checks, in
 * order: the signature; the declared file size against the headers and the bytes left; the image
 * size; the bit depth; the pixel data offset; and, for uncompressed data, that the pixel rows fit.
 * Any failed check throws EReadError through RequireBmp. Only after every check passes does
 * ReadBytes take the fileSize bytes and return them. All header fields are read little-endian by
 * U32 and U16.
 */
#include "grid/model/BmpImage.h"

#include <cstdlib>

namespace grid {

namespace {

constexpr std::size_t kFileHeaderSize = 14;

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at)
{
  // Little-endian: the bytes 01 02 03 04 give 0x04030201.
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); }

bool KnownInfoHeaderSize(std::uint32_t size)
{
  // Size 12 is the small header with 16-bit fields. The other sizes share the layout with 32-bit
  // width and height, bit depth at 28 and compression at 30.
  return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

void RequireBmp(bool condition)
{
  if (!condition)
    throw EReadError();
}

}  // namespace

std::span<const std::uint8_t> ReadBmpImage(TtsByteReader& stream)
{
  // Eighteen bytes: the 14-byte file header plus the 4-byte size field that opens the info header
  // at offset 14.
  const auto header = stream.Peek(kFileHeaderSize + 4);
  RequireBmp(header[0] == 'B' && header[1] == 'M');
  const std::uint32_t fileSize = U32(header, 2);
  const std::uint32_t infoSize = U32(header, kFileHeaderSize);
  RequireBmp(KnownInfoHeaderSize(infoSize));
  // Once fileSize covers both headers, every fixed offset read below lies inside image. With
  // infoSize 12 the last field read ends at 26 = 14 + 12; with 40 or more the last ends at 34,
  // below 54.
  RequireBmp(fileSize >= kFileHeaderSize + infoSize && fileSize <= stream.Remaining());
  const auto image = stream.Peek(fileSize);

  long long width = 0;
  long long height = 0;
  int bitsPerPixel = 0;
  std::uint32_t compression = 0;
  if (infoSize == 12) {
    width = U16(image, 18);
    height = U16(image, 20);
    bitsPerPixel = U16(image, 24);
  } else {
    width = std::int32_t(U32(image, 18));
    // A negative height means rows stored top-down, so only its magnitude counts. Doing this in
    // long long keeps the INT32_MIN case from overflowing. A negative width is not adjusted; it
    // fails the width > 0 check below.
    height = std::llabs(std::int32_t(U32(image, 22)));
    bitsPerPixel = U16(image, 28);
    compression = U32(image, 30);
  }
  RequireBmp(width > 0 && height > 0 && width <= kMaxStreamPictureSide && height <= kMaxStreamPictureSide);
  // Both sides are already bounded, so this long long product cannot overflow.
  RequireBmp(width * height <= kMaxStreamPicturePixels);
  RequireBmp(bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16 ||
          bitsPerPixel == 24 || bitsPerPixel == 32);
  const std::uint32_t pixelOffset = U32(image, 10);
  RequireBmp(pixelOffset >= kFileHeaderSize + infoSize && pixelOffset <= fileSize);
  // Only compression 0 and 3 have a row size that follows from width and depth. Compressed data
  // gets no length check beyond pixelOffset <= fileSize.
  if (compression == 0 || compression == 3) {  // uncompressed: the pixels must all be there
    // Rows are padded to whole 4-byte words. For example, width 3 at 24 bits is 72 bits, and (72 +
    // 31) / 32 * 4 = 12 bytes.
    const long long stride = (width * bitsPerPixel + 31) / 32 * 4;
    RequireBmp(pixelOffset + stride * height <= fileSize);
  }
  return stream.ReadBytes(fileSize);
}

}  // namespace grid
