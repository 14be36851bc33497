#pragma once
// The number bases: one entry each, read by the engine (the radix of results and of a literal's fraction
// and exponent, the characters that start a number) and by the windows (the base buttons, the tape). A
// base is its position in the table; any other number is no base and is refused.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int nbDecimal = 0;
inline constexpr int nbHexadecimal = 1;
inline constexpr int nbBinary = 2;

struct TNumberBase {
  int Radix;                     // also what the tape writes
  std::string_view Name;         // the base's button
  std::string_view NumberStart;  // the characters that may start a number typed in it
};

inline constexpr std::array<TNumberBase, 3> NumberBases{{
    {10, "dec", "#$.0123456789"},
    {16, "hex", "#$0123456789ABCDEF"},
    {2, "bin", "#$0123456789"},
}};

// The entry of a base; std::out_of_range for a number outside the table.
inline const TNumberBase& NumberBaseOf(int base)
{
  if (base < 0 || base >= static_cast<int>(NumberBases.size()))
    throw std::out_of_range("no number base " + std::to_string(base));
  return NumberBases[static_cast<std::size_t>(base)];
}

}  // namespace engine
