/*
 * Keeps one bit for each of the 256 byte values; the string forms cast each char to unsigned char,
 * so bytes above 127 land on bits 128..255.
 */
#pragma once
// A set of 8-bit characters.

#include <bitset>
#include <string_view>

namespace engine {

class CharSet {
public:
  constexpr CharSet() = default;
  explicit CharSet(std::string_view chars) { Add(chars); }

  bool Contains(unsigned char c) const { return bits_.test(c); }
  void Add(unsigned char c) { bits_.set(c); }
  void Add(std::string_view chars)
  {
    for (const char c : chars)
      Add(static_cast<unsigned char>(c));
  }
  void Remove(unsigned char c) { bits_.reset(c); }
  bool operator==(const CharSet&) const = default;

private:
  std::bitset<256> bits_;
};

}  // namespace engine
