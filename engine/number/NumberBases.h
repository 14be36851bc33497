#pragma once
// The number bases: one entry each, read by the engine (the radix of results and of a literal's fraction
// and exponent, the characters that start a number, the groups of a result's digits) and by the windows
// (the base buttons, the tape, the digits control). A base is its position in the table; any other number
// is no base and is refused.

#include <array>
#include <bit>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int nbDecimal = 0;
inline constexpr int nbHexadecimal = 1;
inline constexpr int nbBinary = 2;

// The sizes, in digits, of the groups a binary result may be shown in, smallest first.
inline constexpr int BinaryDigitGroups[] = {7, 8, 16, 32};

struct TNumberBase {
  int Radix;                       // also what the tape writes
  std::string_view Name;           // the base's button
  std::string_view NumberStart;    // the characters that may start a number typed in it
  std::span<const int> DigitGroups;  // the group sizes its results may be shown in, smallest first, if any

  // The notations (Scn, Fix, Eng, Sxg) show decimal results; a result in another radix is its whole digits.
  constexpr bool TakesNotation() const { return Radix == 10; }
  // The bits a digit holds where the radix is a power of two (an exponent then scales by whole bits), else 0.
  constexpr int DigitBits() const
  {
    const auto radix = static_cast<unsigned>(Radix);
    return std::has_single_bit(radix) ? std::countr_zero(radix) : 0;
  }
  // Whether its results are shown in groups of digits, whose size the digits control chooses.
  constexpr bool Grouped() const { return !DigitGroups.empty(); }
};

inline constexpr std::array<TNumberBase, 3> NumberBases{{
    {10, "dec", "#$.0123456789", {}},
    {16, "hex", "#$0123456789ABCDEF", {}},
    {2, "bin", "#$0123456789", BinaryDigitGroups},
}};

// The entry of a base; std::out_of_range for a number outside the table.
inline const TNumberBase& NumberBaseOf(int base)
{
  if (base < 0 || base >= static_cast<int>(NumberBases.size()))
    throw std::out_of_range("no number base " + std::to_string(base));
  return NumberBases[static_cast<std::size_t>(base)];
}

}  // namespace engine
