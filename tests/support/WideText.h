#pragma once
// The bytes of text in UTF-16 or UTF-32, either byte order, without a mark: fixtures of wide text files.

#include <string>
#include <string_view>

namespace testsupport {

enum class TOrder { Little, Big };

// Each character in code units of unitSize bytes (2: UTF-16, a surrogate pair beyond U+FFFF; 4: UTF-32).
inline std::string WideBytes(std::u32string_view text, std::size_t unitSize, TOrder order)
{
  std::string bytes;
  const auto unit = [&](char32_t value) {
    for (std::size_t i = 0; i < unitSize; ++i) {
      const std::size_t shift = 8 * (order == TOrder::Big ? unitSize - 1 - i : i);
      bytes += char((value >> shift) & 0xFF);
    }
  };
  for (const char32_t c : text) {
    if (unitSize == 2 && c > 0xFFFF) {
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      unit(c);
    }
  }
  return bytes;
}

inline std::string Utf16LE(std::u32string_view text) { return WideBytes(text, 2, TOrder::Little); }
inline std::string Utf16BE(std::u32string_view text) { return WideBytes(text, 2, TOrder::Big); }
// UTF-32 after its byte-order mark.
inline std::string MarkedUtf32LE(std::u32string_view text)
{
  return std::string("\xFF\xFE\0\0", 4) + WideBytes(text, 4, TOrder::Little);
}
inline std::string MarkedUtf32BE(std::u32string_view text)
{
  return std::string("\0\0\xFE\xFF", 4) + WideBytes(text, 4, TOrder::Big);
}

}  // namespace testsupport
