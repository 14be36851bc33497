#pragma once
// Fuzz target of the unit-table reader (Vexal.gun, Vexal.unt) and of the typed values of the converter.

#include <string_view>

namespace fuzz {

// Any bytes, held in a buffer of their exact size with nothing after it: the reader reads nothing past
// the end, every category it keeps has a square table of usable or unknown (0) factors, and what it
// left out or does not know is named within the limit.
void UnitTableTarget(std::string_view bytes);

}  // namespace fuzz
