// Around a smooth extremum f is flat to its last place over about the square root of the unit
// roundoff, which leaves the search's abscissa with half of f's digits. f' has a simple root there, and
// a central difference of eighth order finds it from values far enough away to differ in most of their
// digits: Newton's step from the place found, with the difference quotients of f' and f'' over nine
// points. The sharpening goes in named steps:
// - f around the place found, each place evaluated once (AbscissaPlace.h);
// - the distance at which f has moved by a small part of its size (AbscissaMove.h): the spacings are
//   six, each twice the one before, from a sixty-fourth of it up;
// - Newton's step at one spacing (AbscissaNewton.h);
// - the walk over the spacings to the two neighbouring steps that lie closest together (AbscissaSteps.h):
//   f's rounding moves a step the less the wider the spacing, the order of the differences the more (by
//   2^8 a spacing). Only the spacings that may hold the closest pair are evaluated: from the narrowest
//   at which f's rounding, as f's move at the distance foretells it, leaves the steps sure to a small
//   part of the abscissa, outwards while a closer pair may lie beyond, and no farther once a pair is
//   that sure. The distance's own evaluations at powers of 2 serve the stencils where they fall on
//   their points, and f(x0) is the search's value;
// - the checks here: the closest pair must pin the abscissa more finely than the stretch over which f
//   is level, f must respond at the stencil's edge, and f at the abscissa must be as good as at the
//   place found.
// A flat extremum (f'' = 0, x^4) shows itself by f moving faster than f'' says, and keeps its place, as
// does any other where the closest steps pin it no finer than the stretch over which f is level,
// anywhere in which the search may have ended. Beside an end the nine points move inwards by whole
// spacings, and the differences are those of the polynomial through them, taken at the place found;
// where the room keeps the spacings small and the nine pin nothing, five of the points at twice the
// spacing, whose step f's rounding moves far less, may. The search's place may be an end where f is
// level to its last place a hair inside: unless f leaves it as a slope, the points start there. f's
// size is |f(x0)|, or where f is 0 at the extremum but rounded as the larger numbers it is made of
// (1 - cos u, -4 ln(1 + u^2)), the size its first step away from f(x0) is a last place of; that step is
// also how far f's rounding moves its values. Where the abscissa is sure only to a stretch holding a
// decimal far shorter than chance gives (0, 1, 1.25), that decimal shows, the same on every Enter.
#include "engine/constructs/ExtremumAbscissa.h"

#include "engine/constructs/AbscissaMove.h"
#include "engine/constructs/AbscissaNewton.h"
#include "engine/constructs/AbscissaPlace.h"
#include "engine/constructs/AbscissaSteps.h"
#include "engine/constructs/FunctionText.h"
#include "engine/constructs/ShortestAbscissa.h"
#include "engine/evaluator/UserBreak.h"
#include "engine/number/ExtendedBits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {

namespace {

using abscissa::TAroundPlace;

// A decimal this many digits shorter than the stretch the steps pin needs is no chance.
constexpr int ShorterDigits = 2;
// f's slope at the stencil's edge moves it by this many of its rounding steps over the uncertainty:
// unmoved, f is a staircase in its argument.
constexpr Extended StaircaseUnits = 4;
// 0 this many uncertainties from the sharpened abscissa is as likely where f is the same there.
constexpr Extended ZeroUncertainties = 4;
// The abscissa is never surer than this many units of its last place.
constexpr Extended Ulps = 8;
// f at the abscissa found may exceed f at the place found by this part of its size (2^-52): rounding.
constexpr Extended RoundingPart = 2.2204460492503130808E-16L;
// f there below the search's value by more than this part of it (2^-60) is a value the search missed.
constexpr Extended BetterPart = 8.6736173798840354721E-19L;

// An end is left as f's slope leaves it where f there moves by 2 +- this part of its move at half the
// distance, the distance this part of the end (2^-40).
constexpr Extended SlopeRatio = 0.5L;
constexpr Extended EndStep = 9.094947017729282379E-13L;

// An abscissa sharpened, and f there.
struct Sharpened {
  Extended x = 0;
  Extended value = 0;
};

class Sharpening {
public:
  // The place found x0, where f is f0, in [lo, hi]; sign * f has its minimum there.
  Sharpening(const PlaceProbe& f, Extended sign, Extended x0, Extended f0, Extended lo, Extended hi)
      : place_(f, x0, f0, lo, hi), sign_(sign)
  {
  }

  // The sharpened abscissa and f there, or nothing where the place found stays. False on a stop.
  bool Run(std::optional<Sharpened>& sharpened)
  {
    if (!std::isfinite(place_.F0()))
      return true;
    if (!abscissa::FindMoveAway(place_, move_))
      return !place_.Stopped();
    // Among the subnormal numbers the unit may round to nothing: no stencil to see.
    place_.SetUnit(move_.distance / abscissa::UnitsPerDistance);
    if (!(place_.Unit() > 0))
      return true;
    abscissa::TNewtonSteps newton(place_, sign_, move_);
    abscissa::TClosestSteps steps(newton, move_, place_.X0());
    // The five coarser points only where the nine pin nothing.
    const bool walked = steps.Walk() && (PinsFinely(steps.Best()) || steps.WalkCoarse());
    best_ = steps.Best();
    smooth_ = steps.Smooth();
    if (!walked)
      return !place_.Stopped();
    // The closest pair stands where it pins the abscissa more finely than the stretch over which f
    // is level, anywhere in which the place found may lie.
    if (!PinsFinely(best_))
      return true;
    // A hair outside the bracket, as far as the steps can tell: the end.
    const Extended inside = std::clamp(best_.x, place_.Lo(), place_.Hi());
    if (std::fabs(inside - best_.x) > best_.uncertainty)
      return true;
    bool responds = true;
    if (!RespondsAtTheStencil(responds))
      return !place_.Stopped();
    if (!responds) {
      smooth_ = false;
      return true;
    }
    return Check(inside, sharpened);
  }

  // Whether a smooth extremum showed itself: two neighbouring steps that agree more closely than the
  // stretch over which f is level.
  bool Smooth() const { return smooth_; }

  // How far from the sharpened abscissa the extremum may lie.
  Extended Uncertainty() const { return std::max(best_.uncertainty, Ulps * LastPlaceUnit(best_.x)); }

private:
  static bool PinsFinely(const abscissa::TStepChoice& choice)
  {
    return choice.valid && choice.uncertainty < choice.stretch;
  }

  // Whether f at the stencil's outermost point moves when its argument moves by the uncertainty,
  // where f's slope there says it must by more than f's rounding: f rounded through a large number
  // its argument is added to ((x + 1E15) - 1E15) is a staircase there, the same at every place of a
  // step, and its steps pin the abscissa no finer than a step. False on a stop.
  bool RespondsAtTheStencil(bool& responds)
  {
    responds = true;
    const Extended x0 = place_.X0();
    const Extended reach = abscissa::HalfPoints * best_.spacing;
    const int outermost = abscissa::HalfPoints * best_.stride;
    const Extended point = place_.Above() >= reach ? x0 + reach : x0 - reach;
    const Extended shift = Uncertainty();
    Extended there = 0;
    if (!place_.At(place_.Above() >= reach ? outermost : -outermost, there))
      return !place_.Stopped();
    const Extended move = std::fabs(best_.curvature) * reach * shift;
    if (!(move > StaircaseUnits *
                     std::max(abscissa::LastPlace * std::max(move_.size, std::fabs(there)), move_.granule)))
      return true;
    for (const Extended side : {point - shift, point + shift}) {
      Extended moved = 0;
      if (!(side > place_.Lo() && side < place_.Hi()))
        continue;
      if (!place_.Probe(side, moved))
        return !place_.Stopped();
      if (moved != there)
        return true;
    }
    responds = false;
    return true;
  }

  // The abscissa stands where f there is no worse than at the place found, beyond rounding.
  bool Check(Extended x, std::optional<Sharpened>& sharpened)
  {
    const Extended f0 = place_.F0();
    if (x == place_.X0()) {
      sharpened = {x, f0};
      smooth_ = true;
      return true;
    }
    Extended value = 0;
    if (!place_.Probe(x, value))
      return !place_.Stopped();
    if (sign_ * (value - f0) <= RoundingPart * std::max(move_.size, std::fabs(value))) {
      sharpened = {x, value};
      smooth_ = true;
    }
    return true;
  }

  TAroundPlace place_;
  Extended sign_;
  abscissa::TMoveAway move_;
  bool smooth_ = false;
  abscissa::TStepChoice best_{};
};

// Whether f leaves the end x towards `inside` as a slope does: at d and 2 d inwards (d a small part
// of x, or a few of its last places) it has moved from `value`, the second time about twice as far.
// From a smooth extremum a hair inside f moves by nothing its rounding shows there, or four times as
// far. No value there counts as a slope. False on a stop.
bool LeavesAsASlope(const PlaceProbe& f, Extended x, Extended inside, Extended value, bool& slope)
{
  const Extended unit = std::fabs(std::nextafter(x, inside) - x);
  const Extended d = std::min(std::max(std::fabs(x) * EndStep, 4 * unit), std::fabs(inside - x) / 4);
  const Extended direction = inside > x ? 1 : -1;
  std::array<Extended, 2> moved{};
  slope = true;
  for (int k = 1; k <= 2; ++k) {
    Extended there = 0;
    const Tried tried = f(x + direction * k * d, there);
    if (tried == Tried::Stopped)
      return false;
    if (tried == Tried::NoValue || !std::isfinite(there))
      return true;
    moved[k - 1] = std::fabs(there - value);
  }
  slope = moved[0] > 0 && std::fabs(moved[1] / moved[0] - 2) <= SlopeRatio;
  return true;
}

}  // namespace

bool SharpenAbscissa(const PlaceProbe& f, Extended sign, Extended lo, Extended hi, Extended& x, Extended& value,
                     bool& smooth)
{
  smooth = false;
  if (hi < lo)
    std::swap(lo, hi);
  // 0 (the place a symmetric extremum lies, as exact as any other digits show it) stays, and so does
  // an end that f leaves as a slope. Where it does not, the extremum may lie a hair inside, where the
  // search's values could not show it.
  if (!(x >= lo && x <= hi) || x == 0 || !(lo < hi))
    return true;
  if (x == lo || x == hi) {
    bool slope = false;
    if (!LeavesAsASlope(f, x, x == lo ? hi : lo, value, slope))
      return false;
    if (slope)
      return true;
  }
  // The probes stay inside the bracket.
  const Extended below = x - lo;
  const Extended above = hi - x;
  if (!std::isfinite(std::min(below, above)))
    return true;
  Sharpening sharpening(f, sign, x, value, lo, hi);
  std::optional<Sharpened> sharpened;
  if (!sharpening.Run(sharpened))
    return false;
  smooth = sharpening.Smooth();
  if (!sharpened)
    return true;
  x = sharpened->x;
  value = sharpened->value;
  // The shortest decimal as near as the steps pin the abscissa, where f there is as good and it has
  // too few digits to lie there by chance (0, or two digits fewer than the stretch needs): an
  // extremum at 0 or 1 shows 0 or 1 however f's rounding moved the steps, on every Enter, and one
  // that only happens to lie near keeps the steps' digits.
  // 0 a few uncertainties away, where f is the same to its last place, is as likely: f rounded
  // through a large number its argument is added to ((x + 1E15) - 1E15) is level over a step of it.
  const Extended uncertainty = sharpening.Uncertainty();
  Extended shorter = ShortestBetween(std::max(x - uncertainty, lo), std::min(x + uncertainty, hi));
  if (shorter != 0 && std::fabs(x) <= ZeroUncertainties * uncertainty && lo < 0 && hi > 0)
    shorter = 0;
  if (shorter == x)
    return true;
  const Extended byChance = std::ceil(std::log10(std::fabs(x) / (2 * uncertainty))) + 1;
  if (shorter != 0 && !(ShortestDigits(shorter) + ShorterDigits <= byChance))
    return true;
  Extended there = 0;
  const Tried tried = f(shorter, there);
  if (tried == Tried::Stopped)
    return false;
  if (tried != Tried::Value || !std::isfinite(there))
    return true;
  const bool asGood = std::fabs(shorter - x) <= uncertainty
                          ? sign * (there - value) <= RoundingPart * std::max(std::fabs(there), std::fabs(value))
                          : there == value;
  if (asGood) {
    x = shorter;
    value = there;
  }
  return true;
}

bool SharpenExtremumAbscissa(FunctionText& f, bool isMax, Extended lo, Extended hi, TExtremumPoint& best)
{
  TPacedBreakCheck breakCheck;
  const PlaceProbe probe = [&f, &breakCheck](Extended at, Extended& value) {
    return breakCheck() ? Tried::Stopped : TryPlace(f, at, value);
  };
  const Extended sign = isMax ? -1 : 1;
  Extended value = best.value;
  bool smooth = false;
  if (!SharpenAbscissa(probe, sign, lo, hi, best.x, value, smooth))
    return false;
  // Where no smooth extremum showed itself (a kink, a plateau, a flat extremum), f may be level around
  // the place found: the stretch's shortest decimal. A smooth one keeps its abscissa's digits, though
  // f is level to its last place around it too.
  if (!smooth && !ShortestInLevelStretch(probe, std::min(lo, hi), std::max(lo, hi), best.x, best.value))
    return false;
  // f better there than the search's value beyond its last places: the search stopped on a step of
  // f's rounding beside the extremum, whose value is f's at the abscissa.
  if (sign * (value - best.value) < -BetterPart * std::fabs(best.value))
    best = {best.x, value, value};
  return true;
}

}  // namespace engine
