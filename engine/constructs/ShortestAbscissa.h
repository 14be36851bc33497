#pragma once
// The shortest decimal among the places where f takes its extremum. Where f is the same to its last
// place over a stretch, every number of it is as good an abscissa as any other: minx and maxx show the
// one with the fewest digits (0 before all), a place the text may well name.

#include "engine/constructs/FunctionAtPlace.h"
#include "engine/number/Extended.h"

#include <cstddef>
#include <vector>

namespace engine {

// The significant digits of the shortest decimal that reads back as x.
int ShortestDigits(Extended x);

// Where the values are least; where several numbers share the least, the shortest in decimal.
std::ptrdiff_t LeastPlace(const std::vector<Extended>& xs, const std::vector<Extended>& values);

// The decimal with the fewest significant digits in [a, b] (0 before all), as read.
Extended ShortestBetween(Extended a, Extended b);

// x, inside (lo, hi) where f is `value`, moved to the shortest decimal of the stretch around it where
// f stays `value` to the last place (f level up to the stretch's edges and not just beyond them). x
// stays where f differs at both its neighbours. False on a stop.
bool ShortestInLevelStretch(const PlaceProbe& f, Extended lo, Extended hi, Extended& x, Extended value);

}  // namespace engine
