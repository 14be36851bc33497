#pragma once
// The modes the windows choose for the calculations of the current context.

#include <cstdint>

namespace engine {

// 0 radians, 1 degrees.
void SetAngleMode(int mode);
// nmScn, nmFix, nmEng or nmSxg.
void SetNotation(int notation);
// A base of NumberBases (nbDecimal, nbHexadecimal, nbBinary), with the characters that may start a
// number in it; std::out_of_range for any other number, which leaves the base as it was.
void SetNumberBase(int base);
// cfRectangular or cfPolar: how complex values are shown.
void SetComplexForm(std::uint8_t form);
// Digits of interval bounds as text.
void SetProcDigits(int digits);

}  // namespace engine
