// Around a smooth extremum f is flat to its last place over about the square root of the unit
// roundoff, which leaves the search's abscissa with half of f's digits. f' has a simple root there, and
// a central difference of eighth order finds it from values far enough away to differ in most of their
// digits: Newton's step from the place found, with the difference quotients of f' and f'' over nine
// points. The spacings come from the distance at which f has moved by a small part of its size: six,
// each twice the one before, from a sixty-fourth of it up, until two neighbouring ones agree and fix
// the abscissa (mostly the first two: 17 evaluations of f in all). A flat extremum (f'' = 0, x^4)
// shows itself by f moving faster than f'' says, and keeps its place, as does any other where the
// spacings never agree.
#include "engine/constructs/ExtremumAbscissa.h"

#include "engine/state/EngineState.h"
#include "engine/constructs/FunctionText.h"
#include "engine/state/KeptErrorState.h"
#include "engine/evaluator/UserBreak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

namespace {

// The distance at which f has moved by this part of its size sets the spacings (2^-10).
constexpr Extended MovedPart = 9.765625E-4L;
constexpr int SpacingLevels = 6;
// Spacings as multiples of a sixty-fourth of that distance: the stencil of level j has its points at
// k 2^j units from the place found (k = 1..4).
constexpr int UnitsPerDistance = 64;
constexpr int MaxUnits = 4 << (SpacingLevels - 1);
// Two neighbouring spacings agree to this part of the abscissa (2^-44): it is fixed.
constexpr Extended SpacingAgreement = 5.6843418860808014870E-14L;
// f at the outermost points moves as f'' says to within this part, or the extremum is no simple one.
constexpr Extended QuadraticPart = 0.25L;
// f at the abscissa found may exceed f at the place found by this part of its size (2^-52): rounding.
constexpr Extended RoundingPart = 2.2204460492503130808E-16L;

// The weights of the eighth-order central differences: f'(0) s = sum a_k (f(ks) - f(-ks)), and
// f''(0) s^2 = b_0 f(0) + sum b_k (f(ks) + f(-ks)).
constexpr std::array<Extended, 4> FirstWeights{4.0L / 5, -1.0L / 5, 4.0L / 105, -1.0L / 280};
constexpr Extended CentreWeight = -205.0L / 72;
constexpr std::array<Extended, 4> SecondWeights{8.0L / 5, -1.0L / 5, 8.0L / 315, -1.0L / 560};

// One Newton step from the place found, at one spacing.
struct NewtonTrial {
  bool valid = false;
  Extended x = 0;
  Extended spacing = 0;
};

class Sharpening {
public:
  Sharpening(const AbscissaProbe& f, Extended sign, Extended x0, Extended reach)
      : f_(f), sign_(sign), x0_(x0), reach_(reach)
  {
  }

  // The sharpened abscissa, or nothing where the place found stays. False on a stop.
  bool Run(std::optional<Extended>& sharpened)
  {
    if (!Probe(x0_, f0_))
      return !stopped_;
    Extended distance = 0;
    if (!MovedDistance(distance))
      return !stopped_;
    unit_ = distance / UnitsPerDistance;
    NewtonTrial previous{};
    for (int level = 0; level < SpacingLevels; ++level) {
      NewtonTrial step{};
      if (!NewtonStep(level, step))
        return !stopped_;
      Extended agreed = 0;
      if (previous.valid && step.valid && Agree(previous, step, agreed))
        return Check(agreed, sharpened);
      previous = step;
    }
    return true;
  }

private:
  bool Probe(Extended x, Extended& value)
  {
    const AbscissaProbeResult result = f_(x, value);
    stopped_ = result == AbscissaProbeResult::Stop;
    return result == AbscissaProbeResult::Value && std::isfinite(value);
  }

  // Whether f at x0 + d has moved from f(x0) by the part of its size; no value there counts as moved.
  // False on a stop.
  bool MovedAt(Extended d, bool& moved, Extended& value)
  {
    if (!Probe(x0_ + d, value)) {
      moved = true;
      return !stopped_;
    }
    moved = std::fabs(value - f0_) > MovedPart * std::max(std::fabs(f0_), std::fabs(value));
    return true;
  }

  // The least power of 2, from a few units of x0's last place up to half the reach, at which f has
  // moved. False where it moves within a few last places (the search pinned x0 to them), where it has
  // not moved at all at the farthest (nothing to see), or on a stop. Where f has moved by less than the
  // part at the farthest, that is the distance.
  bool MovedDistance(Extended& distance)
  {
    const Extended last = std::nextafter(std::fabs(x0_), std::numeric_limits<Extended>::infinity()) - std::fabs(x0_);
    const int lowest = std::ilogb(4 * last) + 1;
    int low = lowest;
    int high = std::ilogb(reach_ / (MaxUnits / UnitsPerDistance));
    if (high < low)
      return false;
    bool moved = false;
    Extended value = 0;
    if (!MovedAt(std::ldexp(Extended(1), high), moved, value) || (!moved && value == f0_))
      return false;
    if (moved) {
      // Moved at high, taken as not moved at low until tried. Near a smooth extremum f moves with the
      // square of the distance: the first try is where that puts the part, the second beside it, the
      // rest halve what is left.
      const Extended ratio = MovedPart * std::fabs(f0_) / std::fabs(value - f0_);
      const Extended guess = high + std::ceil(std::log2(ratio) / 2);
      for (int tries = 0; high - low > 1; ++tries) {
        int middle = low + (high - low) / 2;
        if (tries == 0 && std::isfinite(guess))
          middle = static_cast<int>(std::clamp(guess, Extended(low + 1), Extended(high - 1)));
        else if (tries == 1)
          middle = moved ? high - 1 : low + 1;
        if (!MovedAt(std::ldexp(Extended(1), middle), moved, value))
          return false;
        (moved ? high : low) = middle;
      }
      if (low == lowest && (!MovedAt(std::ldexp(Extended(1), low), moved, value) || moved))
        return false;
    }
    distance = std::ldexp(Extended(1), high);
    return true;
  }

  // f at x0 + side * multiple units, each place evaluated once. False where it has no value.
  bool At(int multiple, int side, Extended& value)
  {
    auto& slot = (side > 0 ? plus_ : minus_)[static_cast<std::size_t>(multiple)];
    if (!slot) {
      Extended v = 0;
      if (!Probe(x0_ + side * multiple * unit_, v))
        return false;
      slot = v;
    }
    value = *slot;
    return true;
  }

  // Newton's step at the spacing 2^level units, where f'' has the extremum's sign and f at the
  // outermost points moves as f'' says. False where f has no value at a point, where it is f(x0) at
  // every point (the distance came from f's rounding: nothing to see), or on a stop.
  bool NewtonStep(int level, NewtonTrial& step)
  {
    const int stride = 1 << level;
    Extended first = 0;
    Extended second = CentreWeight * f0_;
    std::array<Extended, 4> even{};
    bool unmoved = true;
    for (int k = 1; k <= 4; ++k) {
      Extended right = 0;
      Extended left = 0;
      if (!At(k * stride, 1, right) || !At(k * stride, -1, left))
        return false;
      first += FirstWeights[k - 1] * (right - left);
      second += SecondWeights[k - 1] * (right + left);
      even[k - 1] = right + left - 2 * f0_;
      unmoved = unmoved && right == f0_ && left == f0_;
    }
    if (unmoved)
      return false;
    const Extended spacing = stride * unit_;
    step.spacing = spacing;
    // second / spacing^2 is f''; f at +-4 spacings moves by 16 f'' spacing^2 together.
    const bool curved = sign_ * second > 0;
    const bool quadratic = std::fabs(even[3] / (16 * second) - 1) <= QuadraticPart;
    step.x = x0_ - first / second * spacing;
    step.valid = curved && quadratic && std::isfinite(step.x) && std::fabs(step.x - x0_) <= spacing;
    return true;
  }

  // Two neighbouring spacings agree to a part of the abscissa they give; or they give 0 to that part
  // of their spacing, where the place found lies off 0 by no more than f's rounding shows.
  static bool Agree(const NewtonTrial& a, const NewtonTrial& b, Extended& agreed)
  {
    if (std::fabs(a.x - b.x) <= SpacingAgreement * std::fabs(a.x)) {
      agreed = a.x;
      return true;
    }
    agreed = 0;
    return std::max(std::fabs(a.x), std::fabs(b.x)) <= SpacingAgreement * a.spacing;
  }

  // The abscissa stands where f there is no worse than at the place found, beyond rounding.
  bool Check(Extended x, std::optional<Extended>& sharpened)
  {
    if (x == x0_) {
      sharpened = x;
      return true;
    }
    Extended value = 0;
    if (!Probe(x, value))
      return !stopped_;
    if (sign_ * (value - f0_) <= RoundingPart * std::max(std::fabs(f0_), std::fabs(value)))
      sharpened = x;
    return true;
  }

  const AbscissaProbe& f_;
  Extended sign_;
  Extended x0_;
  Extended reach_;
  Extended f0_ = 0;
  Extended unit_ = 0;
  bool stopped_ = false;
  std::array<std::optional<Extended>, MaxUnits + 1> plus_{};
  std::array<std::optional<Extended>, MaxUnits + 1> minus_{};
};

}  // namespace

bool SharpenAbscissa(const AbscissaProbe& f, Extended sign, Extended lo, Extended hi, Extended& x)
{
  if (hi < lo)
    std::swap(lo, hi);
  // An end, or 0 (the place a symmetric extremum lies, as exact as any other digits show it), stays.
  if (!(x > lo && x < hi) || x == 0)
    return true;
  // The probes stay inside the bracket.
  const Extended reach = std::min(x - lo, hi - x);
  if (!std::isfinite(reach))
    return true;
  Sharpening sharpening(f, sign, x, reach);
  std::optional<Extended> sharpened;
  if (!sharpening.Run(sharpened))
    return false;
  if (sharpened && *sharpened > lo && *sharpened < hi)
    x = *sharpened;
  return true;
}

bool SharpenExtremumAbscissa(FunctionText& f, bool isMax, Extended lo, Extended hi, Extended& x)
{
  const AbscissaProbe probe = [&f](Extended at, Extended& value) {
    if (PumpAndCheckBreak())
      return AbscissaProbeResult::Stop;
    const TKeptErrorState kept;
    value = f.At(at);
    return ErrorFlag ? AbscissaProbeResult::NoValue : AbscissaProbeResult::Value;
  };
  return SharpenAbscissa(probe, isMax ? -1 : 1, lo, hi, x);
}

}  // namespace engine
