#pragma once
// Whether an extremum search closes on a singularity: a place toward which f grows without bound in
// the search's direction (up for max, down for min), as 1/|x - a|, ln|x - a| or gamma's poles do. A
// refinement that fails there meets f's error at the place, or f's values running away from every
// digit it could pin; the samples' best is then no answer, as f beats it nearer the place.

#include "engine/constructs/ExtremumRefinement.h"
#include "engine/number/Extended.h"

#include <functional>

namespace engine {

class FunctionText;

enum class Closing {
  Bounded,    // f does not grow without bound toward the place
  Peak,       // it does, and is best at a number next to the place, f having a value at each number
              // about it (tan at pi/2)
  Unbounded,  // it does, and fails at the place or next to it (1/(x - a) at a)
  Stopped,    // a user break
};

// Whether sign * f falls without bound toward `place` from one side inside [a, b]: on the rungs of
// distances falling by eighths to the place's own last places (the nearest numbers f has a value at,
// at most a few dozen looked at), it falls at each of the last rungs by more than its rounding, and
// by no less at the last than a part of the fall before (f bounded there levels off: a smooth f falls
// by an eighth as much at each rung, a cusp |x - a|^q by 8^-q), and it falls below `than`, the
// search's best so far: at the peak, or where f fails at the place, at the nearest rung. Among the
// numbers a singularity is as high as f gets beside it: one f's rounding makes of a hole (N/(x - a),
// N rounded near 0 where it is 0 at a) stays far below the best. At a Peak, `peak` is f's best there.
Closing ClosingOn(FunctionText& f, Extended sign, Extended a, Extended b, Extended place, Extended than,
                  TExtremumPoint& peak);

// Whether f's bounds over [lo, hi] let sign * f fall without bound there.
using UnboundedStretch = std::function<bool(Extended lo, Extended hi)>;

// A singularity in [a, b], whose bounds let sign * f fall without bound, that no probe came near (the
// pole of 1/|x - c| + x between two samples): the halves whose bounds still do, the first first, down
// to two neighbouring numbers, each then decided by ClosingOn (a hole, x/x at 0, is no singularity),
// at most a few thousand halves in all: the first Unbounded, else the best Peak, else Bounded.
Closing SingularityWithin(FunctionText& f, Extended sign, Extended a, Extended b, Extended than,
                          const UnboundedStretch& unbounded, TExtremumPoint& peak);

}  // namespace engine
