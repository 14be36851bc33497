#pragma once
// The abscissa of a smooth extremum to nearly all its digits. The search pins an abscissa only as far
// as f's values differ, about half of their digits; where f'' is not 0 there, the root of a difference
// of high order beside the place found (central, or beside an end moved inwards) pins it to 13 digits
// or more, or where f is flat against its size (1E-10 (x - c)^2 + 1), to as many as f's rounding
// leaves.

#include "engine/constructs/ExtremumRefinement.h"
#include "engine/constructs/FunctionAtPlace.h"
#include "engine/number/Extended.h"

namespace engine {

class FunctionText;

// The extremum of sign * f (1 a minimum, -1 a maximum) found at x in [lo, hi], to the digits the
// differences pin; `value` is f(x) on entry (not evaluated again), and f there where x moves: x keeps the place found at an end that f leaves
// as a slope, at 0, at a flat extremum (f'' = 0), where f has no value at a probe, or where the steps
// pin it no finer than the stretch over which f is level. A decimal far shorter than chance gives
// within how sure the abscissa is (0, 1) is taken where f there is as good. `smooth` where f'' showed
// itself at x: x sharpened (or confirmed). False on a stop.
bool SharpenAbscissa(const PlaceProbe& f, Extended sign, Extended lo, Extended hi, Extended& x,
                     Extended& value, bool& smooth);

// The same for a search's best point; an error at a probe never shows. Where f at the sharpened
// abscissa is better than the search's value beyond its last places, that is the value. Where no
// smooth extremum showed itself and the place found is inside, the shortest decimal of the stretch
// around it where f is level to its last place (ShortestInLevelStretch). False on a stop, error 22 recorded.
bool SharpenExtremumAbscissa(FunctionText& f, bool isMax, Extended lo, Extended hi, TExtremumPoint& best);

}  // namespace engine
