// Around a smooth extremum f is flat to its last place over about the square root of the unit
// roundoff, which leaves the search's abscissa with half of f's digits. f' has a simple root there, and
// a central difference of eighth order finds it from values far enough away to differ in most of their
// digits: Newton's step from the place found, with the difference quotients of f' and f'' over nine
// points. The spacings come from the distance at which f has moved by a small part of its size: six,
// each twice the one before, from a sixty-fourth of it up. f's rounding moves a step the less the wider
// the spacing, the order of the differences the more (by 2^8 a spacing): the two neighbouring steps
// that lie closest together stand, sure to twice how far apart they lie or how far f's rounding moves
// them, whichever is more. That holds whatever the last bits of f's values (the C library's functions
// round them as the processor has them), where taking the first two that agree did not: a step of f's
// rounding can make two agree by chance while both are off. Only the spacings that may hold the
// closest pair are evaluated: from the narrowest at which f's rounding, as f's move at the distance
// foretells it, leaves the steps sure to a small part of the abscissa, outwards while a closer pair
// may lie beyond, and no farther once a pair is that sure. The distance's own evaluations at powers
// of 2 serve the stencils where they fall on their points, and f(x0) is the search's value. A flat extremum (f'' = 0, x^4) shows
// itself by f moving faster than f'' says, and keeps its place, as does any other where the closest
// steps pin it no finer than the stretch over which f is level, anywhere in which the search may have
// ended. Beside an end the nine points move inwards by whole spacings, and the differences are those
// of the polynomial through them, taken at the place found; where the room keeps the spacings small
// and the nine pin nothing, five of the points at twice the spacing, whose step f's rounding moves far
// less, may. The search's place may be an end where f is level to its last place a hair inside: unless
// f leaves it as a slope, the points start there. f's size is |f(x0)|, or where f is 0 at the extremum
// but rounded as the larger numbers it is made of (1 - cos u, -4 ln(1 + u^2)), the size its first step
// away from f(x0) is a last place of; that step is also how far f's rounding moves its values. Where the
// abscissa is sure only to a stretch holding a decimal far shorter than chance gives (0, 1, 1.25), that
// decimal shows, the same on every Enter.
#include "engine/constructs/ExtremumAbscissa.h"

#include "engine/state/EngineState.h"
#include "engine/constructs/FunctionText.h"
#include "engine/constructs/ShortestAbscissa.h"
#include "engine/evaluator/UserBreak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

// The distance at which f has moved by this part of its size sets the spacings (2^-10).
constexpr Extended MovedPart = 9.765625E-4L;
constexpr int SpacingLevels = 6;
// Spacings as multiples of a sixty-fourth of that distance: the stencil of level j has its points at
// k 2^j units from the place found (k = 1..4), or beside an end up to 8 2^j units on one side.
constexpr int UnitsPerDistance = 64;
constexpr int Points = 9;
constexpr int HalfPoints = Points / 2;
constexpr int CentralUnits = HalfPoints << (SpacingLevels - 1);
constexpr int MaxUnits = 2 * CentralUnits;
// The first step of f away from f(x0) is a few units of the last place of a size about this many
// times it (2^59).
constexpr Extended StepsPerSize = 5.764607523034234880E17L;
// Two steps that lie apart by more than this many times f's rounding in them differ by the order of
// their differences.
constexpr Extended NoiseAgreement = 2;
// Once two neighbouring steps lie this many times farther apart than the closest two, the order of the
// differences has taken over: the wider spacings add nothing.
constexpr Extended PartingRatio = 64;
// Once the closest pair pins the abscissa to this part of it (2^-48, below half a unit of the 14th
// digit it shows), a closer one would move it by no more: the walk over the spacings ends.
constexpr Extended TargetPart = 3.5527136788005009294E-15L;
// A decimal this many digits shorter than the stretch the steps pin needs is no chance.
constexpr int ShorterDigits = 2;
// f's slope at the stencil's edge moves it by this many of its rounding steps over the uncertainty:
// unmoved, f is a staircase in its argument.
constexpr Extended StaircaseUnits = 4;
// 0 this many uncertainties from the sharpened abscissa is as likely where f is the same there.
constexpr Extended ZeroUncertainties = 4;
// The abscissa is never surer than this many units of its last place.
constexpr Extended Ulps = 8;
// A unit of f's last place, as a part of its size (2^-63).
constexpr Extended LastPlace = 1.0842021724855044340E-19L;
// f at the outermost points moves as f'' says to within this part, or the extremum is no simple one.
constexpr Extended QuadraticPart = 0.25L;
// f at the abscissa found may exceed f at the place found by this part of its size (2^-52): rounding.
constexpr Extended RoundingPart = 2.2204460492503130808E-16L;
// f there below the search's value by more than this part of it (2^-60) is a value the search missed.
constexpr Extended BetterPart = 8.6736173798840354721E-19L;

// An end is left as f's slope leaves it where f there moves by 2 +- this part of its move at half the
// distance, the distance this part of the end (2^-40).
constexpr Extended SlopeRatio = 0.5L;
constexpr Extended EndStep = 9.094947017729282379E-13L;

// The weights of the eighth-order central differences: f'(0) s = sum a_k (f(ks) - f(-ks)), and
// f''(0) s^2 = b_0 f(0) + sum b_k (f(ks) + f(-ks)).
constexpr std::array<Extended, 4> FirstWeights{4.0L / 5, -1.0L / 5, 4.0L / 105, -1.0L / 280};
constexpr Extended CentreWeight = -205.0L / 72;
constexpr std::array<Extended, 4> SecondWeights{8.0L / 5, -1.0L / 5, 8.0L / 315, -1.0L / 560};
// How many of f's last places one of f' spacing may carry in the central differences.
constexpr Extended CentralGain = 2 * (4.0L / 5 + 1.0L / 5 + 4.0L / 105 + 1.0L / 280);

// Where the nine points show no abscissa, five of them at twice the spacing may: f's rounding moves
// their step far less (beside an end, 5 of its last places where the nine's move it by 78).
constexpr int CoarsePoints = 5;

// The weights of the derivatives 1 and 2 at 0 of the polynomial through f at the n points
// shift - n / 2 .. shift + n / 2 (in spacings from the place found), by Fornberg's recurrence.
template <int N>
struct ShiftedWeights {
  std::array<Extended, N> first{};
  std::array<Extended, N> second{};
};

template <int N>
ShiftedWeights<N> WeightsAt(int shift)
{
  std::array<std::array<Extended, N>, 3> c{};
  const auto node = [shift](int i) { return Extended(shift - N / 2 + i); };
  c[0][0] = 1;
  Extended c1 = 1;
  Extended c4 = node(0);
  for (int i = 1; i < N; ++i) {
    const int orders = std::min(i, 2);
    Extended c2 = 1;
    const Extended c5 = c4;
    c4 = node(i);
    for (int j = 0; j < i; ++j) {
      const Extended c3 = node(i) - node(j);
      c2 *= c3;
      if (j == i - 1) {
        for (int k = orders; k >= 1; --k)
          c[k][i] = c1 * (k * c[k - 1][i - 1] - c5 * c[k][i - 1]) / c2;
        c[0][i] = -c1 * c5 * c[0][i - 1] / c2;
      }
      for (int k = orders; k >= 1; --k)
        c[k][j] = (c4 * c[k][j] - k * c[k - 1][j]) / c3;
      c[0][j] = c4 * c[0][j] / c3;
    }
    c1 = c2;
  }
  return {c[1], c[2]};
}

// An abscissa sharpened, and f there.
struct Sharpened {
  Extended x = 0;
  Extended value = 0;
};

// One Newton step from the place found, at one spacing.
struct NewtonTrial {
  bool valid = false;
  int stride = 0;        // the spacing in units
  Extended x = 0;
  Extended spacing = 0;
  Extended noise = 0;    // how far f's rounding may move x
  Extended stretch = 0;  // how far from x f stays level to its last place, as f'' says
  Extended curvature = 0;  // f''
};

class Sharpening {
public:
  // The place found x0, with `below` and `above` of room to the bracket's ends.
  Sharpening(const PlaceProbe& f, Extended sign, Extended x0, Extended f0, Extended lo, Extended hi)
      : f_(f), sign_(sign), x0_(x0), lo_(lo), hi_(hi),
        below_(std::min(x0 - lo, std::numeric_limits<Extended>::max())),
        above_(std::min(hi - x0, std::numeric_limits<Extended>::max())), f0_(f0)
  {
  }

  // The sharpened abscissa and f there, or nothing where the place found stays. False on a stop.
  bool Run(std::optional<Sharpened>& sharpened)
  {
    if (!std::isfinite(f0_))
      return true;
    size_ = std::fabs(f0_);
    Extended distance = 0;
    if (!MovedDistance(distance))
      return !stopped_;
    // Among the subnormal numbers the unit may round to nothing: no stencil to see.
    unit_ = distance / UnitsPerDistance;
    if (!(unit_ > 0))
      return true;
    // The five coarser points only where the nine pin nothing.
    if (!Walk())
      return !stopped_;
    if (!(best_.valid && best_.uncertainty < best_.stretch) && !Steps<CoarsePoints>(1, SpacingLevels))
      return !stopped_;
    // The closest pair stands where it pins the abscissa more finely than the stretch over which f
    // is level, anywhere in which the place found may lie.
    if (!best_.valid || !(best_.uncertainty < best_.stretch))
      return true;
    // A hair outside the bracket, as far as the steps can tell: the end.
    const Extended inside = std::clamp(best_.x, lo_, hi_);
    if (std::fabs(inside - best_.x) > best_.uncertainty)
      return true;
    bool responds = true;
    if (!RespondsAtTheStencil(responds))
      return !stopped_;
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
  Extended Uncertainty() const { return std::max(best_.uncertainty, Ulps * Ulp(best_.x)); }

private:
  // The likeliest abscissa: of the two neighbouring steps that lie closest together, the one with
  // the wider spacing where f's rounding moves them more than their stencils' order does, and how
  // far they lie apart.
  struct Choice {
    bool valid = false;
    int stride = 0;
    Extended x = 0;
    Extended uncertainty = 0;
    Extended stretch = 0;
    Extended spacing = 0;
    Extended curvature = 0;
  };

  // Newton's steps from n points at the spacings 2^first .. 2^last units. Near enough to the
  // place found, f's rounding moves the steps, the less the wider the spacing; farther, the order of
  // the differences, by 2^8 more at each spacing: their neighbours lie closest where the two meet,
  // within how far either may be off, and once they part again the rest adds nothing. False where
  // a step ends the sharpening (f without a value, or unmoved), or on a stop.
  template <int N>
  bool Steps(int first, int last)
  {
    NewtonTrial previous{};
    Extended closest = std::numeric_limits<Extended>::infinity();
    for (int level = first; level <= last; ++level) {
      NewtonTrial step{};
      if (!NewtonStep<N>(level, step))
        return false;
      if (!Weigh(previous, step, closest, best_))
        return true;
      previous = step;
    }
    return true;
  }

  // Two neighbouring steps into the choice, `closest` how near the closest two so far lie: false
  // where they part by far more, the wider spacings adding nothing.
  bool Weigh(const NewtonTrial& previous, const NewtonTrial& step, Extended& closest, Choice& best)
  {
    if (!(previous.valid && step.valid))
      return true;
    const Extended apart = std::fabs(previous.x - step.x);
    if (apart > PartingRatio * closest)
      return false;
    closest = std::min(closest, apart);
    // Far apart beyond f's rounding: the order of the differences moves the wider spacing more.
    const NewtonTrial& taken = Parted(previous, step) ? previous : step;
    const Extended uncertainty = NoiseAgreement * std::max(apart, taken.noise);
    if (uncertainty < taken.stretch)
      smooth_ = true;
    if (!best.valid || uncertainty < best.uncertainty)
      best = {true, taken.stride, taken.x, uncertainty, taken.stretch, taken.spacing, taken.curvature};
    return true;
  }

  // Whether two neighbouring steps lie farther apart than f's rounding moves them.
  static bool Parted(const NewtonTrial& narrower, const NewtonTrial& wider)
  {
    return std::fabs(narrower.x - wider.x) > NoiseAgreement * (narrower.noise + wider.noise);
  }

  // The nine points' steps, from the two levels where f's rounding moves them by less than the
  // abscissa needs (as f's move at the distance foretells it) outwards, one level at a time, for as
  // long as a closer pair may lie beyond: downwards while the lowest two lie apart by more than f's
  // rounding (the order of the differences moves them) or no pair has shown itself, upwards until
  // the steps part as Steps has them. The choice is made once the closest pair pins the abscissa to
  // TargetPart of it: the levels beyond would move it by no more. False as Steps.
  bool Walk()
  {
    std::array<NewtonTrial, SpacingLevels> steps{};
    int first = StartLevel();
    int last = first + 1;
    for (int level = first; level <= last; ++level) {
      if (!NewtonStep<Points>(level, steps[level]))
        return false;
    }
    for (;;) {
      best_ = {};
      smooth_ = false;
      Extended closest = std::numeric_limits<Extended>::infinity();
      int weighed = first;
      while (weighed < last && Weigh(steps[weighed], steps[weighed + 1], closest, best_))
        ++weighed;
      if (best_.valid && best_.uncertainty <= TargetPart * std::fabs(best_.x))
        return true;
      const auto unseen = [this](const NewtonTrial& a, const NewtonTrial& b) {
        return !(a.valid && b.valid) && !best_.valid;
      };
      int next = -1;
      if (first > 0 && (unseen(steps[first], steps[first + 1]) || Lower(steps[first], steps[first + 1])))
        next = --first;
      else if (last < SpacingLevels - 1 && weighed == last)
        next = ++last;
      if (next < 0)
        return true;
      if (!NewtonStep<Points>(next, steps[next]))
        return false;
    }
  }

  // Whether a closer pair may lie below the lowest two: they lie apart by more than f's rounding, or
  // the narrower's rounding alone bounds a pair of it and the level below more tightly than the best
  // (beside an end the wider's points reach out farther on one side, and f's rounding moves it more).
  bool Lower(const NewtonTrial& narrower, const NewtonTrial& wider) const
  {
    if (!(narrower.valid && wider.valid))
      return false;
    return Parted(narrower, wider) || (best_.valid && NoiseAgreement * narrower.noise < best_.uncertainty);
  }

  // The lower of the two levels the walk starts from: the least below the widest two whose wider
  // neighbour's step f's rounding moves by less than TargetPart of the abscissa, as f'' from f's move
  // at the distance says; where it says nothing, or none is so sure, the narrowest, and the walk goes
  // up from there as far as the steps keep agreeing.
  int StartLevel() const
  {
    if (!(moved_ > 0))
      return 0;
    const Extended rounding = std::max(LastPlace * size_, granule_);
    // f's rounding over f'' spacing^2, as f moved by f'' distance^2 / 2, times the spacing.
    const Extended perDistance = rounding * CentralGain / (2 * moved_) * distance_;
    for (int level = 0; level < SpacingLevels - 2; ++level) {
      const Extended ratio = Extended(UnitsPerDistance) / (2 << level);  // distance over the wider spacing
      if (NoiseAgreement * perDistance * ratio <= TargetPart * std::fabs(x0_))
        return level;
    }
    return 0;
  }

  // Whether f at the stencil's outermost point moves when its argument moves by the uncertainty,
  // where f's slope there says it must by more than f's rounding: f rounded through a large number
  // its argument is added to ((x + 1E15) - 1E15) is a staircase there, the same at every place of a
  // step, and its steps pin the abscissa no finer than a step. False on a stop.
  bool RespondsAtTheStencil(bool& responds)
  {
    responds = true;
    const Extended reach = HalfPoints * best_.spacing;
    const int outermost = HalfPoints * best_.stride;
    const Extended point = above_ >= reach ? x0_ + reach : x0_ - reach;
    const Extended shift = Uncertainty();
    Extended there = 0;
    if (!At(above_ >= reach ? outermost : -outermost, there))
      return !stopped_;
    const Extended move = std::fabs(best_.curvature) * reach * shift;
    if (!(move > StaircaseUnits * std::max(LastPlace * std::max(size_, std::fabs(there)), granule_)))
      return true;
    for (const Extended side : {point - shift, point + shift}) {
      Extended moved = 0;
      if (!(side > lo_ && side < hi_))
        continue;
      if (!Probe(side, moved))
        return !stopped_;
      if (moved != there)
        return true;
    }
    responds = false;
    return true;
  }

  static Extended Ulp(Extended x)
  {
    return std::nextafter(std::fabs(x), std::numeric_limits<Extended>::infinity()) - std::fabs(x);
  }

private:
  bool Probe(Extended x, Extended& value)
  {
    const Tried tried = f_(x, value);
    stopped_ = tried == Tried::Stopped;
    return tried == Tried::Value && std::isfinite(value);
  }

  // f at x0 + 2^exponent (x0 - 2^exponent where only that side has room), each place evaluated once;
  // nothing where it has no value. False on a stop.
  bool AtPower(int exponent, std::optional<Extended>& value)
  {
    const auto same =
        std::find_if(powers_.begin(), powers_.end(), [exponent](const auto& p) { return p.first == exponent; });
    if (same != powers_.end()) {
      value = same->second;
      return true;
    }
    const Extended d = std::ldexp(Extended(1), exponent);
    Extended v = 0;
    value.reset();
    if (Probe(d <= above_ ? x0_ + d : x0_ - d, v))
      value = v;
    else if (stopped_)
      return false;
    powers_.emplace_back(exponent, value);
    return true;
  }

  // Whether f at 2^exponent from x0 has moved from f(x0) by the part of its size; no value there
  // counts as moved. False on a stop.
  bool MovedAt(int exponent, bool& moved, std::optional<Extended>& value)
  {
    if (!AtPower(exponent, value))
      return false;
    moved = !value || std::fabs(*value - f0_) > MovedPart * std::max(size_, std::fabs(*value));
    return true;
  }

  // The least power of 2, from a few units of x0's last place up to what the room allows (a half of
  // it on the nearer side, or a quarter on the farther), at which f has moved. False where it moves
  // within a few last places (the search pinned x0 to them), where it is f(x0) at the farthest
  // (nothing to see), or on a stop. Where f has moved by less than the part at the farthest, that is
  // the distance. f's size is f(x0), or where f first leaves f(x0) by a step of its rounding larger
  // than f(x0)'s last place (f is 0 at the extremum but rounded as the numbers it is made of are),
  // the size that step is the last place of. Where f(x0) lies within its rounding, f moves by the
  // part of f(x0) first at that step: the least power at which it has moved, where f is still f(x0)
  // just below, is the step, and the distance is sought again above it.
  bool MovedDistance(Extended& distance)
  {
    const Extended last = std::nextafter(std::fabs(x0_), std::numeric_limits<Extended>::infinity()) - std::fabs(x0_);
    const int lowest = std::ilogb(4 * last) + 1;
    const Extended nearer = std::min(below_, above_) / (CentralUnits / UnitsPerDistance);
    const Extended farther = std::max(below_, above_) / (MaxUnits / UnitsPerDistance);
    const int highest = std::ilogb(std::max(nearer, farther));
    if (highest <= lowest)
      return false;
    std::optional<Extended> value;
    if (!AtPower(highest, value) || (value && *value == f0_))
      return false;
    int least = 0;
    if (!LeastMoved(lowest - 1, highest, least))
      return false;
    distance_ = std::ldexp(Extended(1), least);
    if (!AtPower(least, value))
      return false;
    moved_ = value ? std::fabs(*value - f0_) : 0;
    int first = least;
    granule_ = moved_;
    if (least > lowest) {
      std::optional<Extended> below;
      if (!AtPower(least - 1, below))
        return false;
      if ((!below || *below != f0_) && !FirstStep(lowest, least - 1, first, granule_))
        return false;
    }
    if (StepsPerSize * granule_ > size_) {
      size_ = StepsPerSize * granule_;
      if (!LeastMoved(first - 1, highest, least))
        return false;
    }
    // Moved within a few last places of x0.
    if (least <= lowest)
      return false;
    distance = std::ldexp(Extended(1), least);
    distance_ = distance;
    if (!AtPower(least, value))
      return false;
    moved_ = value ? std::fabs(*value - f0_) : 0;
    return true;
  }

  // The least power of 2 above `low` (taken as not moved until tried) up to `high` at which f has
  // moved, or `high` where it has moved by less than the part there. False on a stop.
  bool LeastMoved(int low, int high, int& least)
  {
    least = high;
    bool moved = false;
    std::optional<Extended> value;
    if (!MovedAt(high, moved, value))
      return false;
    if (!moved)
      return true;
    // Near a smooth extremum f moves with the square of the distance: the first try is where that
    // puts the part, the second beside it, the rest halve what is left.
    const Extended ratio = value ? MovedPart * size_ / std::fabs(*value - f0_) : 0;
    const Extended guess = high + std::ceil(std::log2(ratio) / 2);
    for (int tries = 0; high - low > 1; ++tries) {
      int middle = low + (high - low) / 2;
      if (tries == 0 && std::isfinite(guess))
        middle = static_cast<int>(std::clamp(guess, Extended(low + 1), Extended(high - 1)));
      else if (tries == 1)
        middle = moved ? high - 1 : low + 1;
      if (!MovedAt(middle, moved, value))
        return false;
      (moved ? high : low) = middle;
    }
    least = high;
    return true;
  }

  // Where f first leaves f(x0) (or has no value) from `lowest` up to `highest`, where it has left,
  // and by how much (`step`, where it has a value): from where f'' says f moves by a last place of its
  // size, upwards to the least power at which it differs; where it differs there already, its move
  // is within f's rounding there and one power below, and the larger of the two is the step. False
  // on a stop.
  bool FirstStep(int lowest, int highest, int& first, Extended& step)
  {
    first = highest;
    const Extended at = moved_ > 0 ? distance_ * std::sqrt(LastPlace * size_ / moved_) : 0;
    int low = lowest - 1;
    int middle = std::isfinite(at) && at > 0 ? std::clamp(std::ilogb(at), lowest, highest) : lowest;
    std::optional<Extended> value;
    for (int tries = 0; first - low > 1; ++tries) {
      if (!AtPower(middle, value))
        return false;
      if (value && *value == f0_) {
        low = middle;
      } else {
        first = middle;
        if (tries == 0 && middle > lowest) {
          step = value ? std::fabs(*value - f0_) : 0;
          if (!AtPower(middle - 1, value))
            return false;
          if (value && *value != f0_) {
            first = middle - 1;
            step = std::max(step, std::fabs(*value - f0_));
          }
          return true;
        }
      }
      // The guess's neighbour above, then halving what is left.
      middle = tries == 0 ? low + 1 : low + (first - low) / 2;
    }
    if (!AtPower(first, value))
      return false;
    step = value ? std::fabs(*value - f0_) : 0;
    return true;
  }

  // f at x0 + offset units, each place evaluated once. False where it has no value.
  bool At(int offset, Extended& value)
  {
    if (offset == 0) {
      value = f0_;
      return true;
    }
    auto& slot = (offset > 0 ? plus_ : minus_)[static_cast<std::size_t>(std::abs(offset))];
    if (!slot) {
      Extended v = 0;
      const std::optional<std::optional<Extended>> seen = SeenAt(offset);
      if (seen) {
        if (!*seen)
          return false;
        v = **seen;
      } else if (!Probe(x0_ + offset * unit_, v)) {
        return false;
      }
      slot = v;
    }
    value = *slot;
    return true;
  }

  // f at x0 + offset units where the distance's search evaluated it there (a power of 2 away, on the
  // side it took): its value, or nothing where it had none; nothing at all where it did not.
  std::optional<std::optional<Extended>> SeenAt(int offset) const
  {
    const int units = std::abs(offset);
    if ((units & (units - 1)) != 0)
      return std::nullopt;
    const Extended d = units * unit_;
    if ((offset > 0) != (d <= above_))
      return std::nullopt;
    const int exponent = std::ilogb(d);
    const auto same =
        std::find_if(powers_.begin(), powers_.end(), [exponent](const auto& p) { return p.first == exponent; });
    if (same == powers_.end())
      return std::nullopt;
    return same->second;
  }

  // The whole spacings the nine points move inwards to stay inside the bracket: 0 where the
  // central ones fit; nothing where no n fit.
  std::optional<int> Shift(Extended spacing, int half) const
  {
    const auto room = [spacing, half](Extended side) {
      return static_cast<int>(std::min(std::floor(side / spacing), Extended(2 * half)));
    };
    const int below = room(below_);
    const int above = room(above_);
    if (below >= half && above >= half)
      return 0;
    if (below + above < 2 * half)
      return std::nullopt;
    return above < half ? above - half : half - below;
  }

  // f' spacing and f'' spacing^2 at x0 from n points at one spacing.
  struct Differences {
    Extended first = 0;
    Extended second = 0;
    Extended curvature = 0;  // f'' spacing^2 / 2 as f at the outermost points shows it
    Extended gain = 0;       // how many of f's last places one of f' spacing may carry
    bool unmoved = true;     // f(x0) at every point
  };

  // The central differences at 2^level units. False where f has no value at a point, or on a stop.
  bool Central(int stride, Differences& d)
  {
    d.second = CentreWeight * f0_;
    for (int k = 1; k <= HalfPoints; ++k) {
      Extended right = 0;
      Extended left = 0;
      if (!At(k * stride, right) || !At(-k * stride, left))
        return false;
      d.first += FirstWeights[k - 1] * (right - left);
      d.second += SecondWeights[k - 1] * (right + left);
      d.gain += 2 * std::fabs(FirstWeights[k - 1]);
      d.unmoved = d.unmoved && right == f0_ && left == f0_;
      // f at +-4 spacings moves by 16 f'' spacing^2 together.
      d.curvature = (right + left - 2 * f0_) / (2 * k * k);
    }
    return true;
  }

  // The differences of the polynomial through the n points moved by `shift` spacings.
  template <int N>
  bool Shifted(int shift, int stride, Differences& d)
  {
    const ShiftedWeights<N> weights = WeightsAt<N>(shift);
    std::array<Extended, N> values{};
    for (int i = 0; i < N; ++i) {
      if (!At((shift - N / 2 + i) * stride, values[i]))
        return false;
      d.first += weights.first[i] * values[i];
      d.second += weights.second[i] * values[i];
      d.gain += std::fabs(weights.first[i]);
      d.unmoved = d.unmoved && values[i] == f0_;
    }
    // The outermost point on the far side, less f's slope there, moves by f'' spacing^2 k^2 / 2.
    const int far = shift > 0 ? N - 1 : 0;
    const int k = shift - N / 2 + far;
    d.curvature = (values[far] - f0_ - k * d.first) / (k * k);
    return true;
  }

  // Newton's step from n points at the spacing 2^level units, where f'' has the extremum's sign and
  // f at the outermost points moves as f'' says. False where f has no value at a point, where it is
  // f(x0) at every point (the distance came from f's rounding: nothing to see), or on a stop. A
  // spacing at which no n points fit inside the bracket gives no step.
  template <int N>
  bool NewtonStep(int level, NewtonTrial& step)
  {
    const int stride = 1 << level;
    const Extended spacing = stride * unit_;
    step.spacing = spacing;
    step.stride = stride;
    const std::optional<int> shift = Shift(spacing, N / 2);
    if (!shift)
      return true;
    Differences d;
    const bool central = N == Points && *shift == 0;
    if (!(central ? Central(stride, d) : Shifted<N>(*shift, stride, d)) || d.unmoved)
      return false;
    const bool curved = sign_ * d.second > 0;
    const bool quadratic = std::fabs(2 * d.curvature / d.second - 1) <= QuadraticPart;
    step.x = x0_ - d.first / d.second * spacing;
    step.noise = std::max(LastPlace * size_, granule_) * d.gain / std::fabs(d.second) * spacing;
    // f'' x^2 / 2 is f's last place at this distance.
    step.stretch = std::sqrt(2 * LastPlace * size_ / std::fabs(d.second)) * spacing;
    step.curvature = d.second / (spacing * spacing);
    step.valid = curved && quadratic && std::isfinite(step.x) && std::fabs(step.x - x0_) <= spacing;
    return true;
  }

  // The abscissa stands where f there is no worse than at the place found, beyond rounding.
  bool Check(Extended x, std::optional<Sharpened>& sharpened)
  {
    if (x == x0_) {
      sharpened = {x, f0_};
      smooth_ = true;
      return true;
    }
    Extended value = 0;
    if (!Probe(x, value))
      return !stopped_;
    if (sign_ * (value - f0_) <= RoundingPart * std::max(size_, std::fabs(value))) {
      sharpened = {x, value};
      smooth_ = true;
    }
    return true;
  }

  const PlaceProbe& f_;
  Extended sign_;
  Extended x0_;
  Extended lo_;
  Extended hi_;
  Extended below_;
  Extended above_;
  Extended f0_;
  Extended size_ = 0;  // |f(x0)|, or the size f's rounding stands for where f(x0) lies within it
  Extended granule_ = 0;  // f's first step away from f(x0): how far f's rounding moves its values
  Extended unit_ = 0;
  Extended distance_ = 0;  // where f has moved by the part of its size
  Extended moved_ = 0;     // how far f has moved there
  bool stopped_ = false;
  bool smooth_ = false;
  Choice best_{};
  std::array<std::optional<Extended>, MaxUnits + 1> plus_{};
  std::array<std::optional<Extended>, MaxUnits + 1> minus_{};
  std::vector<std::pair<int, std::optional<Extended>>> powers_;  // f at x0 + 2^exponent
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
  const PlaceProbe probe = [&f](Extended at, Extended& value) {
    return PumpAndCheckBreak() ? Tried::Stopped : TryPlace(f, at, value);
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
