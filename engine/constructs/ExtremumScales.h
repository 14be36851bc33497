#pragma once
// The places an extremum search looks at beside its samples when the bracket spans many orders of
// magnitude: on each side of 0 inside the bracket and beside each end, distances a few binary orders
// apart from the bracket's size down to the floor near 0, or to the end's last places.

#include "engine/number/Extended.h"

#include <vector>

namespace engine {

// Near 0 the abscissa is sought to this absolute tolerance (f of anything closer is f(0) to the last
// place for the functions the search is meant for, and its square does not underflow).
inline constexpr Extended AbscissaFloor = 1E-2400L;

// The absolute tolerance of a search over [lo, hi]. Around 0 (a bracket that holds it or ends there)
// the floor, or for a bracket too small for it a part of its size; a bracket of one sign has its own
// scale everywhere, down to the least subnormal number.
Extended FloorOf(Extended lo, Extended hi);

// Whether [lo, hi] spans many orders: wider than 2^20 (the scale of 1 and its neighbours lie far
// below its samples' spacing), or with ends of one sign 2^20 or more apart in size.
bool SpansManyOrders(Extended lo, Extended hi);

// The places inside (lo, hi), in no particular order: 0 where it lies inside, and where the bracket
// spans many orders, or `everyScale` asks for them, the ladders of distances from 0 (down to `floor`)
// and from each end.
std::vector<Extended> PlacesAtEveryScale(Extended lo, Extended hi, bool everyScale, Extended floor = AbscissaFloor);
// The same into `places`, which it empties first.
void PlacesAtEveryScale(Extended lo, Extended hi, bool everyScale, Extended floor, std::vector<Extended>& places);

}  // namespace engine
