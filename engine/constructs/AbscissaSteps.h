#pragma once
// The likeliest abscissa among Newton's steps at the stencils' spacings. Near enough to the place found,
// f's rounding moves the steps, the less the wider the spacing; farther, the order of the differences,
// by 2^8 more at each spacing: the two neighbouring steps that lie closest together stand, sure to twice
// how far apart they lie or how far f's rounding moves them, whichever is more. That holds whatever the
// last bits of f's values (the C library's functions round them as the processor has them), where
// taking the first two that agree did not: a step of f's rounding can make two agree by chance while
// both are off.

#include "engine/constructs/AbscissaMove.h"
#include "engine/constructs/AbscissaNewton.h"
#include "engine/number/Extended.h"

namespace engine::abscissa {

// The likeliest abscissa: of the two neighbouring steps that lie closest together, the one with the
// wider spacing where f's rounding moves them more than their stencils' order does, and how far they
// lie apart.
struct TStepChoice {
  bool valid = false;
  int stride = 0;
  Extended x = 0;
  Extended uncertainty = 0;
  Extended stretch = 0;
  Extended spacing = 0;
  Extended curvature = 0;
};

class TClosestSteps {
public:
  // The steps from the place x0, f moving away from it as `move` says.
  TClosestSteps(TNewtonSteps& newton, const TMoveAway& move, Extended x0) : newton_(newton), move_(move), x0_(x0) {}
  TClosestSteps(const TClosestSteps&) = delete;
  TClosestSteps& operator=(const TClosestSteps&) = delete;

  // The nine points' steps, from the two levels where f's rounding moves them by less than the
  // abscissa needs (as f's move at the distance foretells it) outwards, one level at a time, for as
  // long as a closer pair may lie beyond: downwards while the lowest two lie apart by more than f's
  // rounding (the order of the differences moves them) or no pair has shown itself, upwards until
  // the steps part by far more than the closest two. The choice is made once the closest pair pins the
  // abscissa to a small part of it: the levels beyond would move it by no more. False where a step
  // ends the sharpening (f without a value, or unmoved), or on a stop.
  bool Walk();
  // The five coarser points' steps at every spacing from twice the narrowest, into the choice the walk
  // made: where the nine pin nothing. False as Walk.
  bool WalkCoarse();

  const TStepChoice& Best() const { return best_; }
  // Whether a smooth extremum showed itself: two neighbouring steps that agree more closely than the
  // stretch over which f is level.
  bool Smooth() const { return smooth_; }

private:
  template <int N>
  bool Steps(int first, int last);
  bool Weigh(const TNewtonTrial& previous, const TNewtonTrial& step, Extended& closest);
  static bool Parted(const TNewtonTrial& narrower, const TNewtonTrial& wider);
  bool Lower(const TNewtonTrial& narrower, const TNewtonTrial& wider) const;
  int StartLevel() const;

  TNewtonSteps& newton_;
  const TMoveAway& move_;
  Extended x0_;
  bool smooth_ = false;
  TStepChoice best_{};
};

}  // namespace engine::abscissa
