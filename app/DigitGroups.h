#pragma once
// The digit groups of a base whose results are grouped (engine/number/NumberBases.h), as the digits
// control steps through them.

#include <span>

namespace app {

// The group a click of the digits control to position chooses among groups (smallest first): a position
// next to a group steps past it to the next group that way, one beyond the smallest or the largest group
// is that group, and a group or any other position stays.
int SteppedDigitGroup(std::span<const int> groups, int position);

}  // namespace app
