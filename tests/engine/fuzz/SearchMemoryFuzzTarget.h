#pragma once
// The fuzz target of the extremum search's memory: any bytes make a small text of searches nested in
// searches, integrals, solves, loops and user functions, with assignments, counters and random draws
// among them; calculated twice over from the same start with the searches' answers from memory and
// without, it leaves the same, bit for bit.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The text the bytes make: every byte string makes one, at most two constructs that repeat their
// text deep (a search, an integral, a solve, a loop, a user function that searches), at most four in all.
std::string NestedSearchText(const std::uint8_t* data, std::size_t size);

// Calculates the text of the bytes both ways and ends the program where the two differ. False where
// the text was left uncompared: searched anew at every probe it takes too many steps.
bool SearchMemoryTarget(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
