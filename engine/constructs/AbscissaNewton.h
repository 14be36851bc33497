#pragma once
// Newton's step from the place an extremum search found towards the root of f' beside it, at one of the
// stencils' spacings: f' and f'' from the differences of f over nine points (central, or beside an end
// moved inwards by whole spacings), or five at twice the spacing.

#include "engine/constructs/AbscissaMove.h"
#include "engine/constructs/AbscissaPlace.h"
#include "engine/number/Extended.h"

#include <optional>

namespace engine::abscissa {

// Where the nine points show no abscissa, five of them at twice the spacing may: f's rounding moves
// their step far less (beside an end, 5 of its last places where the nine's move it by 78).
inline constexpr int CoarsePoints = 5;
// How many of f's last places one of f' spacing may carry in the central differences.
inline constexpr Extended CentralGain = 2 * (4.0L / 5 + 1.0L / 5 + 4.0L / 105 + 1.0L / 280);

// One Newton step from the place found, at one spacing; its numbers are read only where valid.
struct TNewtonTrial {
  bool valid = false;
  int stride = 0;        // the spacing in units
  Extended x = 0;
  Extended spacing = 0;
  Extended noise = 0;    // how far f's rounding may move x
  Extended stretch = 0;  // how far from x f stays level to its last place, as f'' says
  Extended curvature = 0;  // f''
};

class TNewtonSteps {
public:
  // sign * f has its minimum at the place; f moves away from it as `move` says.
  TNewtonSteps(TAroundPlace& place, Extended sign, const TMoveAway& move) : place_(place), sign_(sign), move_(move) {}

  // Newton's step from N points (Points or CoarsePoints) at the spacing 2^level units, valid where f''
  // has the extremum's sign and f at the outermost points moves as f'' says. False where f has no
  // value at a point, where it is f(x0) at every point (the distance came from f's rounding: nothing
  // to see), or on a stop. A spacing at which no N points fit inside the bracket gives no step.
  template <int N>
  bool Step(int level, TNewtonTrial& step);

private:
  // f' spacing and f'' spacing^2 at x0 from n points at one spacing.
  struct Differences {
    Extended first = 0;
    Extended second = 0;
    Extended curvature = 0;  // f'' spacing^2 / 2 as f at the outermost points shows it
    Extended gain = 0;       // how many of f's last places one of f' spacing may carry
    bool unmoved = true;     // f(x0) at every point
  };

  std::optional<int> Shift(Extended spacing, int half) const;
  bool Central(int stride, Differences& d);
  template <int N>
  bool Shifted(int shift, int stride, Differences& d);

  TAroundPlace& place_;
  Extended sign_;
  const TMoveAway& move_;
};

}  // namespace engine::abscissa
