// Brent's search in two stages. Over a bracket that spans orders of magnitude (or 0) it first runs in
// a logarithmic coordinate, which narrows a bracket of any width to one whose ends are within a
// factor of 2 in a few dozen steps. The coordinate is linear below a small part of the bracket's size
// (where f, flat to its last place near 0, would otherwise show a plateau that hides the extremum),
// and a bracket narrowed into that part starts the coordinate afresh, down to a floor near 0 (a
// bracket of one sign, which has no such floor, down to its own scale: the subnormal numbers). Then
// the search runs in x itself, with a tolerance relative to x, down to a few units of x's last place.
// There every number of the bracket is evaluated, so the least value is the least f takes there, and
// its digits are pinned as far as f varies monotonically around it.
#include "engine/constructs/ExtremumRefinement.h"

#include "engine/state/EngineState.h"
#include "engine/state/ErrorCodes.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/constructs/ExtremumScales.h"
#include "engine/constructs/FunctionAtPlace.h"
#include "engine/constructs/FunctionText.h"
#include "engine/constructs/ShortestAbscissa.h"
#include "engine/number/KnownDigits.h"
#include "engine/state/MathError.h"
#include "engine/evaluator/UserBreak.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

constexpr int MaxStageSteps = 500;
// A smooth extremum is flat to the last place of f within about this part of |x| (the square root
// of the unit roundoff); a sharp one is sought down to this part (two units of the last place).
constexpr Extended SmoothTolerance = 2.3283064365386962891E-10L;  // 2^-32
constexpr Extended TightTolerance = 2.1684043449710088680E-19L;   // 2^-62
// The tolerance of the logarithmic stage, in its own coordinate, and where it turns linear: this part
// of the bracket's size.
constexpr Extended ScaledTolerance = 0.01L;
constexpr Extended LinearPart = 2.3283064365386962891E-10L;  // 2^-32
// Most numbers of a final bracket evaluated one by one.
constexpr int MaxEnumerated = 64;
// A value whose error is below this part of it is f's own to the last place; ends whose values
// exceed the best by no more than this part of it leave it flat there.
constexpr Extended FullPrecision = 1E-18L;
constexpr Extended FlatPart = 1.0842021724855044340E-19L;  // 2^-63
// An error above this part of f's scale at the samples leaves nothing pinned: f oscillates there.
constexpr Extended PinnedLevel = 1E-6L;
constexpr Extended Golden = 0.38196601125010515180L;  // (3 - sqrt 5) / 2
// A place found is looked beside at this part of |x|; f lower there by more than this part of it (its
// rounding) leaves the place on a slope, and the search goes on at most this many times.
constexpr Extended SlopeStep = 5.9604644775390625E-8L;       // 2^-24
constexpr Extended SlopeRounding = 9.094947017729282379E-13L;  // 2^-40
constexpr int SlopeRestarts = 8;

// The logarithmic coordinate sign(x) ln(1 + |x| / linear), without overflow, and its inverse.
Extended LogCoordinate(Extended x, Extended linear)
{
  const Extended size = std::fabs(x);
  const Extended t = size < linear * 1E10L ? std::log1p(size / linear) : std::log(size) - std::log(linear);
  return x < 0 ? -t : t;
}

Extended FromLogCoordinate(Extended t, Extended linear)
{
  const Extended size = std::fabs(t);
  const Extended x = size < 20 ? linear * std::expm1(size) : std::exp(size + std::log(linear));
  return t < 0 ? -x : x;
}

// Ends within a factor of 2 of each other: x alone refines such a bracket.
bool Narrow(Extended low, Extended high)
{
  if (low > 0)
    return high <= 2 * low;
  if (high < 0)
    return low >= 2 * high;
  return false;
}

bool WithinFloor(Extended low, Extended high, Extended floor)
{
  return std::fabs(low) <= 4 * floor && std::fabs(high) <= 4 * floor;
}

// sign * f at x, as TryPlace gives f there.
Tried SignedAt(FunctionText& f, Extended sign, Extended x, Extended& value)
{
  const Tried tried = TryPlace(f, x, value);
  value = sign * value;
  return tried;
}

// A point of the search: t its coordinate in the current stage, x the abscissa, value sign * f(x).
struct Trial {
  Extended t;
  Extended x;
  Extended value;
};

// The step of Brent's search from the best point: the vertex of the parabola through the three
// best points where it falls inside the bracket and shrinks faster than the step before last,
// else a golden section of the larger side.
struct BrentStep {
  Extended step = 0;
  Extended previous = 0;

  void Next(const Trial& low, const Trial& best, const Trial& second, const Trial& third, const Trial& high,
            Extended tolerance)
  {
    const Extended t = best.t;
    const Extended middle = low.t / 2 + high.t / 2;
    Extended p = 0;
    Extended q = 0;
    if (std::fabs(previous) > tolerance) {
      const Extended r = (t - second.t) * (best.value - third.value);
      q = (t - third.t) * (best.value - second.value);
      p = (t - third.t) * q - (t - second.t) * r;
      q = 2 * (q - r);
      p = q > 0 ? -p : p;
      q = std::fabs(q);
    }
    if (std::fabs(p) < std::fabs(q * previous / 2) && p > q * (low.t - t) && p < q * (high.t - t)) {
      previous = step;
      step = p / q;
      if (t + step - low.t < 2 * tolerance || high.t - (t + step) < 2 * tolerance)
        step = t < middle ? tolerance : -tolerance;
    } else {
      previous = (t < middle ? high.t : low.t) - t;
      step = Golden * previous;
    }
  }
};

enum class StageEnd { Converged, Pinned, Failed };

// Where one search ended: the best, the error its value carries, and the bracket it closed on. An end
// of the bracket as low as the best proves nothing on that side (f may be level there, on a step of
// its rounding, and fall again beyond it, where ties drew the bracket away from the extremum); an end
// above it does, as f falls on one side of its extremum and rises on the other.
struct SearchEnd {
  Trial best{};
  Extended error = 0;
  Extended width = 0;
  bool lowOpen = false;
  bool highOpen = false;
};

class Refinement {
public:
  Refinement(FunctionText& f, Extended sign, Extended a, Extended b, Extended scale)
      : f_(f), sign_(sign), a_(a), b_(b), scale_(scale), floor_(FloorOf(a, b))
  {
  }

  bool Start(Extended c)
  {
    return Evaluate(a_, a_, low_) && Evaluate(c, c, best_) && Evaluate(b_, b_, high_);
  }

  bool NeedsScaledStage() const { return !Narrow(a_, b_) && !WithinFloor(a_, b_, floor_); }

  // The logarithmic stage, afresh for each bracket narrowed into the coordinate's linear part, until
  // the bracket is narrow, or within the floor, or its value pinned.
  StageEnd RunScaled()
  {
    for (;;) {
      const Extended size = std::fabs(low_.x) + std::fabs(high_.x);
      const Extended linear = std::max(floor_, size * LinearPart);
      if (!RunStage(linear))
        return StageEnd::Failed;
      if (pinned_ || Flat())
        return StageEnd::Pinned;
      if (Narrow(low_.x, high_.x) || linear <= floor_)
        return StageEnd::Converged;
    }
  }

  // The stage in x, until converged to the smooth tolerance with f flat to its last place there, or
  // to the tight one.
  StageEnd RunPlain()
  {
    if (!RunStage(0))
      return StageEnd::Failed;
    return pinned_ ? StageEnd::Pinned : StageEnd::Converged;
  }

  // After the stage in x has converged: every number of the bracket, when they are few. The least
  // value becomes the best; the error is how far f runs against its slope around it (rounding),
  // or where the numbers are too many (near 0), how much the ends' values exceed it.
  bool Finish(Extended& error)
  {
    std::vector<Extended> xs{low_.x};
    while (xs.back() < high_.x && static_cast<int>(xs.size()) <= MaxEnumerated)
      xs.push_back(std::nextafter(xs.back(), high_.x));
    if (xs.back() < high_.x) {
      if (!TryZero())
        return false;
      error = Spread();
      return true;
    }
    std::vector<Extended> values(xs.size());
    values.front() = low_.value;
    values.back() = high_.value;
    for (std::size_t i = 1; i + 1 < xs.size(); ++i) {
      if (breakCheck_())
        return false;
      Trial u{};
      if (!Evaluate(xs[i], xs[i], u))
        return false;
      values[i] = u.value;
    }
    const std::ptrdiff_t least = LeastPlace(xs, values);
    error = 0;
    for (std::ptrdiff_t i = 0; i + 1 < static_cast<std::ptrdiff_t>(values.size()); ++i) {
      const Extended rise = i < least ? values[i + 1] - values[i] : values[i] - values[i + 1];
      error = std::max(error, rise);
    }
    best_ = {xs[least], xs[least], values[least]};
    return true;
  }

  Extended Spread() const { return std::max(low_.value, high_.value) - best_.value; }

  // Where a failed search closed: the place of f's error, else its best so far.
  Extended Closing() const { return std::isnan(failedAt_) ? best_.x : failedAt_; }

  SearchEnd End(Extended error) const
  {
    return {best_, error, high_.x - low_.x, !(low_.value > best_.value), !(high_.value > best_.value)};
  }

private:
  // Brent's search in the logarithmic coordinate linear there below `linear` (until the bracket is
  // narrow or within 4 linear), or in x (linear 0); either ends early where f is flat to its last
  // place over the bracket (in x, once it is converged to the smooth tolerance).
  bool RunStage(Extended linear)
  {
    const bool scaled = linear > 0;
    for (Trial* trial : {&low_, &best_, &high_})
      trial->t = scaled ? LogCoordinate(trial->x, linear) : trial->x;
    second_ = third_ = best_;
    pinned_ = false;
    BrentStep step;
    for (int i = 0; i < MaxStageSteps; ++i) {
      if (breakCheck_())
        return false;
      if (scaled && (Narrow(low_.x, high_.x) || WithinFloor(low_.x, high_.x, linear)))
        return true;
      if ((scaled || Within(SmoothTolerance * std::fabs(best_.x) + floor_)) && Flat()) {
        pinned_ = true;
        return true;
      }
      const Extended tolerance =
          scaled ? ScaledTolerance : TightTolerance * std::fabs(best_.x) + floor_;
      if (Within(tolerance))
        return true;
      step.Next(low_, best_, second_, third_, high_, tolerance);
      const Extended s = step.step;
      const Extended t = best_.t + (std::fabs(s) >= tolerance ? s : (s > 0 ? tolerance : -tolerance));
      Trial u{};
      if (!Evaluate(t, scaled ? Clamped(FromLogCoordinate(t, linear)) : t, u))
        return false;
      Update(u);
    }
    SetEvalErrorAt(ecExtremumNotFound, f_.Start(), f_.End() - f_.Start());
    return false;
  }

  // The ends' values exceed the best by no more than its last place; or, around 0, the best is 0 and
  // they exceed it by nothing f's scale can show. Elsewhere a 0 is a place f passes through on its way
  // (|x - c| - 3 at c + 3), not a sign that it is flat.
  bool Flat() const
  {
    const Extended spread = Spread();
    const bool aroundZero = low_.x <= 0 && high_.x >= 0;
    return spread <= FlatPart * std::fabs(best_.value) ||
           (best_.value == 0 && aroundZero && spread <= FlatPart * scale_);
  }

  // Within the floor around 0 the numbers are too many to try: 0 itself, the place the floor stands
  // for, is tried too (f may have a cusp there). An error at 0 leaves the best as it is. False on a
  // user break.
  bool TryZero()
  {
    if (!(low_.x <= 0 && high_.x >= 0))
      return true;
    Extended value = 0;
    const Tried tried = SignedAt(f_, sign_, 0, value);
    if (tried != Tried::Value)
      return tried != Tried::Stopped;
    if (value < best_.value)
      best_ = {0, 0, value};
    return true;
  }

  // f at a trial point, "?" kept; an error there fails the search. But a value too small for Extended
  // there (f^4 of the floor's numbers) is 0 to the search, which seeks beside the samples what it must
  // not report as the user's error: that error is dropped.
  bool Evaluate(Extended t, Extended x, Trial& trial)
  {
    Extended value = 0;
    {
      TKeptTrial kept;
      value = f_.At(x);
      const Tried tried = kept.Outcome();
      if (tried == Tried::NoValue && ErrorCode == ecUnderflow)
        value = 0;
      else if (tried != Tried::Value)
        kept.PassError();
    }
    if (ErrorFlag) {
      if (!FailedByBreak())
        failedAt_ = x;
      return false;
    }
    trial = {t, x, sign_ * value};
    return true;
  }

  // An abscissa of the logarithmic stage inside the bracket (the coordinate's rounding and the
  // ends of the range may carry it past).
  Extended Clamped(Extended x) const
  {
    if (!(x >= a_))
      return a_;
    if (!(x <= b_))
      return b_;
    return x;
  }

  bool Within(Extended tolerance) const
  {
    return std::fabs(best_.t - (low_.t / 2 + high_.t / 2)) <= 2 * tolerance - (high_.t / 2 - low_.t / 2);
  }

  void Update(const Trial& u)
  {
    if (u.value <= best_.value) {
      (u.t < best_.t ? high_ : low_) = best_;
      third_ = second_;
      second_ = best_;
      best_ = u;
      return;
    }
    (u.t < best_.t ? low_ : high_) = u;
    if (u.value <= second_.value || second_.t == best_.t) {
      third_ = second_;
      second_ = u;
    } else if (u.value <= third_.value || third_.t == best_.t || third_.t == second_.t) {
      third_ = u;
    }
  }

  FunctionText& f_;
  Extended sign_;
  Extended a_;
  Extended b_;
  Extended scale_;
  Extended floor_;
  // A step of the search costs less than a break check.
  TPacedBreakCheck breakCheck_;
  bool pinned_ = false;
  Extended failedAt_ = std::numeric_limits<Extended>::quiet_NaN();
  Trial low_{};
  Trial best_{};
  Trial second_{};
  Trial third_{};
  Trial high_{};
};

// The decimal digits of a value down to the error's place, as a count of significant digits; 0 or
// less where the error reaches above the leading digit.
int PinnedDigits(Extended value, Extended error)
{
  if (value == 0)
    return 0;
  const int place = static_cast<int>(std::ceil(std::log10(error)));
  return static_cast<int>(std::floor(std::log10(std::fabs(value)))) - place + 1;
}

// Whether the value written with `digits` significant digits ends in 5: rounded once more to fewer
// digits it lies on a tie, which its binary neighbours break either way.
bool EndsInFive(Extended value, int digits)
{
  char text[64] = {};
  const auto written = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::scientific, digits - 1);
  if (written.ec != std::errc())
    return false;
  const char* mantissaEnd = std::find(text, written.ptr, 'e');
  return mantissaEnd != text && mantissaEnd[-1] == '5';
}

// The value to the digits its error leaves. A value below its error is 0 to that place, which the
// search pins only where the error is negligible against f's scale; a value with no digit left is
// not pinned. A rounding that ends in 5 leans towards the value, so that a display with fewer digits
// rounds it as it would round the value. But a spike's neighbours tell nothing of f's rounding: its
// value is shown as f gives it there, with the digits f's own evaluation leaves.
bool PinnedValue(Extended value, Extended error, Extended scale, bool spike, Extended& shown)
{
  if (error <= FullPrecision * std::fabs(value)) {
    shown = value;
    return true;
  }
  if (!(error <= PinnedLevel * scale))
    return false;
  if (spike) {
    shown = value;
    return true;
  }
  const int digits = PinnedDigits(value, error);
  if (digits <= 0) {
    if (std::fabs(value) >= std::pow(Extended(10), std::ceil(std::log10(error))) / 2)
      return false;
    shown = 0;
    return true;
  }
  shown = RoundToKnownDigits(value, error);
  if (shown != value && EndsInFive(shown, digits)) {
    shown = std::nextafter(shown, value);
    shown = std::nextafter(shown, value);
  }
  return true;
}

// One search from c: in the logarithmic coordinate first where `scaled` and the bracket needs it. Where
// it fails, `closing` is where it closed.
bool Search(FunctionText& f, Extended sign, Extended a, Extended c, Extended b, Extended scale, bool scaled,
            SearchEnd& found, Extended& closing)
{
  Refinement search(f, sign, a, b, scale);
  closing = c;
  bool ended = search.Start(c);
  StageEnd end = !ended                                     ? StageEnd::Failed
                 : scaled && search.NeedsScaledStage() ? search.RunScaled()
                                                         : StageEnd::Converged;
  if (end == StageEnd::Converged)
    end = search.RunPlain();
  Extended error = 0;
  ended = end != StageEnd::Failed && (end == StageEnd::Pinned || search.Finish(error));
  if (!ended) {
    closing = search.Closing();
    return false;
  }
  found = search.End(error);
  return true;
}

// A place beside the best, inside [a, b], where sign * f is lower by more than f's rounding there
// (and the error the search left): the best is then a point on a slope, not the extremum. Beyond an
// end the search left open, distances doubling from the bracket's width are looked at while f stays
// level, however far: a step of f's rounding may be far wider than x's own (|x - c - 0.3| steps by
// 2.7E-20 at x = 3E-16, where the step below is 2E-23); there f lower by any amount is taken, and
// `withinRounding` says whether by no more than its rounding (a kink on a large constant, |x - 1.3| +
// 1E10, is a staircase of steps of 9.3E-10 that the search can leave two steps above the least). Then
// both sides at the step.
// f beside the best at one step on each side, as LowerBeside looked at it (NaN where it did not).
struct StepBeside {
  Extended step = 0;
  Extended values[2] = {std::numeric_limits<Extended>::quiet_NaN(), std::numeric_limits<Extended>::quiet_NaN()};
};

// The larger of the width and a unit of x's last place. Below 2^-16319 the unit is a subnormal number,
// less than a normal width: it is not formed (its arithmetic costs a microsecond on some processors).
Extended WidthOrUnit(Extended width, Extended x)
{
  constexpr Extended normalUnitFrom = std::numeric_limits<Extended>::min() * 9223372036854775808.0L;  // 2^63
  const Extended size = std::fabs(x);
  if (size < normalUnitFrom && width >= std::numeric_limits<Extended>::min())
    return width;
  return std::max(width, std::nextafter(size, HUGE_VALL) - size);
}

bool LowerBeside(FunctionText& f, Extended sign, Extended a, Extended b, const SearchEnd& found, Trial& beside,
                 bool& withinRounding, StepBeside& stepBeside)
{
  constexpr int MaxRungs = 64;
  const Trial& best = found.best;
  const Extended step = std::max(std::fabs(best.x) * SlopeStep, FloorOf(a, b));
  const Extended level = best.value - std::max(found.error, SlopeRounding * std::fabs(best.value));
  for (const Extended side : {-1.0L, 1.0L}) {
    if (!(side < 0 ? found.lowOpen : found.highOpen))
      continue;
    Extended distance = 2 * WidthOrUnit(found.width, best.x);
    for (int rung = 0; rung < MaxRungs; ++rung, distance *= 2) {
      const Extended x = side < 0 ? std::max(a, best.x - distance) : std::min(b, best.x + distance);
      Extended value = 0;
      if (x == best.x || SignedAt(f, sign, x, value) != Tried::Value)
        break;
      if (value < best.value) {
        beside = {x, x, value};
        withinRounding = !(value < level);
        return true;
      }
      if (value > best.value || x == a || x == b)
        break;
    }
  }
  stepBeside = {step};
  for (const int side : {0, 1}) {
    const Extended x = side == 0 ? best.x - step : best.x + step;
    Extended value = 0;
    if (!(x >= a && x <= b) || SignedAt(f, sign, x, value) != Tried::Value)
      continue;
    stepBeside.values[side] = value;
    if (value < level) {
      beside = {x, x, value};
      withinRounding = false;
      return true;
    }
  }
  return false;
}

// Whether f a step beside the best, on a side where it has a value, lies nearer 0 than half the best's
// value: the best is a spike (beside a pole, tan(x) - x at -pi/2), whose value no level stretch of
// f's rounding surrounds. The numbers next to it then differ by as much as the value itself, which
// says nothing of the digits f has there; against f's scale elsewhere (1E300 at the end of a wide
// bracket) that would pass for a rounding, and the value for 0.
bool Spike(const StepBeside& beside, Extended value)
{
  return std::fabs(beside.values[0]) < std::fabs(value) / 2 || std::fabs(beside.values[1]) < std::fabs(value) / 2;
}

// A kink: f rises from the best along a line on each side, by twice as much at twice the step as at
// the step (a smooth extremum rises four times as much). The search may close its bracket a step of f's
// rounding above the least (|x - 1.3| + 1E5 steps by 7.1E-15): where the lines meet, f lower than the
// best takes its place.
void MeetingOfLines(FunctionText& f, Extended sign, Extended a, Extended b, const StepBeside& beside,
                    SearchEnd& found)
{
  const Trial best = found.best;
  const Extended step = beside.step;
  Extended far[2] = {0, 0};
  for (const int side : {0, 1}) {
    const Extended x = side == 0 ? best.x - 2 * step : best.x + 2 * step;
    const Extended rise = beside.values[side] - best.value;
    if (!(x >= a && x <= b) || !(rise > 0) || SignedAt(f, sign, x, far[side]) != Tried::Value)
      return;
    const Extended ratio = (far[side] - best.value) / rise;
    if (!(ratio > 1.75L && ratio < 2.25L))
      return;
  }
  // The lines through the points at one and two steps on each side, rising away from the best.
  const Extended left = (far[0] - beside.values[0]) / step;
  const Extended right = (far[1] - beside.values[1]) / step;
  const Extended meeting =
      best.x + (beside.values[0] - beside.values[1] + (right - left) * step) / (left + right);
  // The values' rounding places the meeting to about a step of f's rounding in x: that step on each
  // side of it too.
  const Extended unit = std::nextafter(std::fabs(best.value), HUGE_VALL) - std::fabs(best.value);
  const Extended width = unit / std::max(left, right);
  for (const Extended x : {meeting, meeting - width, meeting + width}) {
    Extended value = 0;
    if (x > best.x - step && x < best.x + step && x != found.best.x &&
        SignedAt(f, sign, x, value) == Tried::Value && value < found.best.value)
      found.best = {x, x, value};
  }
}

}  // namespace

bool RefineExtremum(FunctionText& f, Extended sign, Extended a, Extended c, Extended b, Extended scale,
                    TExtremumPoint& found, Extended& closing)
{
  SearchEnd refined{};
  if (!Search(f, sign, a, c, b, scale, true, refined, closing))
    return false;
  // Near 0 the logarithmic coordinate reaches places where f, level to its last digit there, ties with
  // the best and draws the bracket away from an extremum a little off 0 (x^2 shifted by 3E-8 in a
  // bracket of 1E5). Where it ended off 0, the search in x alone from the same start, which meets no
  // such places, may find it better; a failure of that second look leaves the first.
  const Extended floor = FloorOf(a, b);
  if (!Narrow(a, b) && !WithinFloor(a, b, floor) && std::fabs(refined.best.x) > 4 * floor) {
    SearchEnd plain{};
    bool searched = false;
    Extended plainClosing = 0;
    if (TryKept([&] { searched = Search(f, sign, a, c, b, scale, false, plain, plainClosing); }) == Tried::Stopped)
      return false;
    if (searched && plain.best.value < refined.best.value)
      refined = plain;
  }
  // A search does not stop on a slope, nor on a level step of f's rounding with the extremum beyond
  // it: it goes on from the lower place beside it, on that side, a few times; still on a slope, the
  // extremum is not found (still on steps within f's rounding, the lowest so far stands).
  StepBeside around;
  for (int restart = 0;; ++restart) {
    Trial beside{};
    bool withinRounding = false;
    StepBeside stepBeside;
    if (PumpAndCheckBreak())
      return false;
    if (!LowerBeside(f, sign, a, b, refined, beside, withinRounding, stepBeside)) {
      MeetingOfLines(f, sign, a, b, stepBeside, refined);
      around = stepBeside;
      break;
    }
    if (restart == SlopeRestarts && withinRounding)
      break;
    if (restart == SlopeRestarts) {
      closing = beside.x;
      SetEvalErrorAt(ecExtremumNotFound, f.Start(), f.End() - f.Start());
      return false;
    }
    const Extended low = beside.x < refined.best.x ? a : refined.best.x;
    const Extended high = beside.x < refined.best.x ? refined.best.x : b;
    SearchEnd further{};
    if (!Search(f, sign, low, beside.x, high, scale, true, further, closing))
      return false;
    refined = further.best.value < beside.value ? further : SearchEnd{beside};
  }
  // A user break beside the best (SignedAt) ends the refinement.
  if (ErrorFlag)
    return false;
  Extended shown = 0;
  if (!PinnedValue(refined.best.value, refined.error, scale, Spike(around, refined.best.value), shown)) {
    closing = refined.best.x;
    SetEvalErrorAt(ecExtremumNotFound, f.Start(), f.End() - f.Start());
    return false;
  }
  // A value pinned to 0 is 0, not -0 of a negated maximum.
  found = {refined.best.x, sign * refined.best.value, shown == 0 ? 0 : sign * shown};
  return true;
}

}  // namespace engine
