#pragma once
// The refinement of one candidate of an extremum search: Brent's search for the least of sign * f
// near a sample, down to the last places of the abscissa, and the value to the digits it pins.

#include "engine/number/Extended.h"

namespace engine {

class FunctionText;

struct TExtremumPoint {
  Extended x = 0;
  Extended value = 0;  // f(x)
  Extended shown = 0;  // f(x) cut to the digits the search has pinned
};

// The extremum of f in [a, b] (the least of sign * f) from the sample c inside, where |f| reaches
// `scale` at the samples. False on an evaluation error, a stop, or an extremum whose value the
// search cannot pin (error 6 recorded); `closing` is then where the search closed: the place of f's
// error, or the best it had.
bool RefineExtremum(FunctionText& f, Extended sign, Extended a, Extended c, Extended b, Extended scale,
                    TExtremumPoint& found, Extended& closing);

}  // namespace engine
