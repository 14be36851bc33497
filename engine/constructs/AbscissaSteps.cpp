#include "engine/constructs/AbscissaSteps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::abscissa {

namespace {

// Two steps that lie apart by more than this many times f's rounding in them differ by the order of
// their differences.
constexpr Extended NoiseAgreement = 2;
// Once two neighbouring steps lie this many times farther apart than the closest two, the order of the
// differences has taken over: the wider spacings add nothing.
constexpr Extended PartingRatio = 64;
// Once the closest pair pins the abscissa to this part of it (2^-48, below half a unit of the 14th
// digit it shows), a closer one would move it by no more: the walk over the spacings ends.
constexpr Extended TargetPart = 3.5527136788005009294E-15L;

}  // namespace

bool TClosestSteps::Walk()
{
  std::array<TNewtonTrial, SpacingLevels> steps{};
  int first = StartLevel();
  int last = first + 1;
  for (int level = first; level <= last; ++level) {
    if (!newton_.Step<Points>(level, steps[level]))
      return false;
  }
  for (;;) {
    best_ = {};
    smooth_ = false;
    Extended closest = std::numeric_limits<Extended>::infinity();
    int weighed = first;
    while (weighed < last && Weigh(steps[weighed], steps[weighed + 1], closest))
      ++weighed;
    if (best_.valid && best_.uncertainty <= TargetPart * std::fabs(best_.x))
      return true;
    const auto unseen = [this](const TNewtonTrial& a, const TNewtonTrial& b) {
      return !(a.valid && b.valid) && !best_.valid;
    };
    int next = -1;
    if (first > 0 && (unseen(steps[first], steps[first + 1]) || Lower(steps[first], steps[first + 1])))
      next = --first;
    else if (last < SpacingLevels - 1 && weighed == last)
      next = ++last;
    if (next < 0)
      return true;
    if (!newton_.Step<Points>(next, steps[next]))
      return false;
  }
}

bool TClosestSteps::WalkCoarse()
{
  return Steps<CoarsePoints>(1, SpacingLevels);
}

// Newton's steps from N points at the spacings 2^first .. 2^last units, weighed in turn until they
// part. False as Walk.
template <int N>
bool TClosestSteps::Steps(int first, int last)
{
  TNewtonTrial previous{};
  Extended closest = std::numeric_limits<Extended>::infinity();
  for (int level = first; level <= last; ++level) {
    TNewtonTrial step{};
    if (!newton_.Step<N>(level, step))
      return false;
    if (!Weigh(previous, step, closest))
      return true;
    previous = step;
  }
  return true;
}

// Two neighbouring steps into the choice, `closest` how near the closest two so far lie: false where
// they part by far more, the wider spacings adding nothing.
bool TClosestSteps::Weigh(const TNewtonTrial& previous, const TNewtonTrial& step, Extended& closest)
{
  if (!(previous.valid && step.valid))
    return true;
  const Extended apart = std::fabs(previous.x - step.x);
  // No pair yet: closest is infinite, and the floating unit multiplies by it slowly.
  if (std::isfinite(closest) && apart > PartingRatio * closest)
    return false;
  closest = std::min(closest, apart);
  // Far apart beyond f's rounding: the order of the differences moves the wider spacing more.
  const TNewtonTrial& taken = Parted(previous, step) ? previous : step;
  const Extended uncertainty = NoiseAgreement * std::max(apart, taken.noise);
  if (uncertainty < taken.stretch)
    smooth_ = true;
  if (!best_.valid || uncertainty < best_.uncertainty)
    best_ = {true, taken.stride, taken.x, uncertainty, taken.stretch, taken.spacing, taken.curvature};
  return true;
}

// Whether two neighbouring steps lie farther apart than f's rounding moves them.
bool TClosestSteps::Parted(const TNewtonTrial& narrower, const TNewtonTrial& wider)
{
  return std::fabs(narrower.x - wider.x) > NoiseAgreement * (narrower.noise + wider.noise);
}

// Whether a closer pair may lie below the lowest two: they lie apart by more than f's rounding, or the
// narrower's rounding alone bounds a pair of it and the level below more tightly than the best (beside
// an end the wider's points reach out farther on one side, and f's rounding moves it more).
bool TClosestSteps::Lower(const TNewtonTrial& narrower, const TNewtonTrial& wider) const
{
  if (!(narrower.valid && wider.valid))
    return false;
  return Parted(narrower, wider) || (best_.valid && NoiseAgreement * narrower.noise < best_.uncertainty);
}

// The lower of the two levels the walk starts from: the least below the widest two whose wider
// neighbour's step f's rounding moves by less than TargetPart of the abscissa, as f'' from f's move at
// the distance says; where it says nothing, or none is so sure, the narrowest, and the walk goes up
// from there as far as the steps keep agreeing.
int TClosestSteps::StartLevel() const
{
  if (!(move_.moved > 0))
    return 0;
  const Extended rounding = std::max(LastPlace * move_.size, move_.granule);
  // f's rounding over f'' spacing^2, as f moved by f'' distance^2 / 2, times the spacing.
  const Extended perDistance = rounding * CentralGain / (2 * move_.moved) * move_.distance;
  for (int level = 0; level < SpacingLevels - 2; ++level) {
    const Extended ratio = Extended(UnitsPerDistance) / (2 << level);  // distance over the wider spacing
    if (NoiseAgreement * perDistance * ratio <= TargetPart * std::fabs(x0_))
      return level;
  }
  return 0;
}

}  // namespace engine::abscissa
