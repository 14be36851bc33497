#include "engine/constructs/ExtremumSingularity.h"

#include "engine/constructs/ExtremumLadders.h"
#include "engine/constructs/ExtremumRungWalk.h"
#include "engine/constructs/BracketMiddle.h"
#include "engine/constructs/FunctionAtPlace.h"
#include "engine/evaluator/UserBreak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace engine {

namespace {

// The rungs whose falls decide, nearest the place first; the falls between them.
constexpr std::size_t DecidingRungs = 6;
// Most rungs looked at from the place outwards: f may fail on the nearest ones (1/x^2 overflows there).
constexpr std::size_t MostLooks = 48;
// A fall at the nearest rung at least this part of the farthest one: f grows without bound.
constexpr Extended KeptFall = 0.5L;
// Values closer than this part of their size differ by f's rounding.
constexpr Extended FallRounding = 8.8817841970012523234E-16L;  // 2^-50

// The first rung of the ladder whose place rounds to its origin (RungsAtMost + 1 where none does).
std::size_t FirstRungAtOrigin(const TLadder& ladder)
{
  std::size_t low = 0;
  std::size_t high = RungsAtMost + 1;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const Extended d = RungDistance(ladder, middle);
    if (d == 0 || PlaceAt(ladder, d) == ladder.origin)
      high = middle;
    else
      low = middle + 1;
  }
  return low;
}

// Whether the values, nearest the place first, fall toward it at every rung by more than their
// rounding, and at the nearest by no less than KeptFall of the farthest fall.
bool FallsOn(const std::array<Extended, DecidingRungs>& values)
{
  for (std::size_t i = 0; i + 1 < DecidingRungs; ++i) {
    const Extended fall = values[i + 1] - values[i];
    if (!(fall > FallRounding * std::fmax(std::fabs(values[i]), std::fabs(values[i + 1]))))
      return false;
  }
  const Extended nearest = values[1] - values[0];
  const Extended farthest = values[DecidingRungs - 1] - values[DecidingRungs - 2];
  return nearest >= KeptFall * farthest;
}

// sign * f on the DecidingRungs nearest rungs where f has values, from the place outwards past those
// where it fails; NoValue where fewer have values.
Tried ValuesNear(FunctionText& f, Extended sign, const TLadder& ladder, std::array<Extended, DecidingRungs>& values)
{
  const std::size_t end = FirstRungAtOrigin(ladder);
  std::size_t count = 0;
  for (std::size_t looks = 0; looks < MostLooks && looks < end && count < DecidingRungs; ++looks) {
    const Extended x = PlaceAt(ladder, RungDistance(ladder, end - 1 - looks));
    Extended value = 0;
    const Tried tried = TryPlace(f, x, value);
    if (tried == Tried::Stopped)
      return tried;
    if (tried == Tried::NoValue && count > 0)
      break;
    if (tried == Tried::Value)
      values[count++] = sign * value;
  }
  return count == DecidingRungs ? Tried::Value : Tried::NoValue;
}

// From the place, the numbers next to it while sign * f is lower at the next (at most MostSteps): a
// Peak where f has a value at each and the last is below `nearest`, the rung's value; Unbounded where
// f fails at one of them (the singular place itself, 1/(x - a) at a) or the steps run out.
Closing PeakAt(FunctionText& f, Extended sign, Extended a, Extended b, Extended place, Extended nearest,
               TExtremumPoint& peak)
{
  constexpr int MostSteps = 64;
  Extended x = place;
  Extended value = 0;
  const Tried tried = TryPlace(f, x, value);
  if (tried != Tried::Value)
    return tried == Tried::Stopped ? Closing::Stopped : Closing::Unbounded;
  if (!(sign * value < nearest))
    return Closing::Unbounded;
  for (int step = 0; step < MostSteps; ++step) {
    bool moved = false;
    for (const Extended toward : {a, b}) {
      const Extended next = std::nextafter(x, toward);
      Extended there = 0;
      if (next == x || !(next >= a && next <= b))
        continue;
      const Tried nextTried = TryPlace(f, next, there);
      if (nextTried != Tried::Value)
        return nextTried == Tried::Stopped ? Closing::Stopped : Closing::Unbounded;
      if (sign * there < sign * value) {
        x = next;
        value = there;
        moved = true;
        break;
      }
    }
    if (!moved) {
      peak = {x, value, value};
      return Closing::Peak;
    }
  }
  return Closing::Unbounded;
}

}  // namespace

Closing ClosingOn(FunctionText& f, Extended sign, Extended a, Extended b, Extended place, Extended than,
                  TExtremumPoint& peak)
{
  if (!(place >= a && place <= b))
    return Closing::Bounded;
  for (const Extended side : {-1.0L, 1.0L}) {
    const Extended reach = std::fmin(side < 0 ? place - a : b - place, std::numeric_limits<Extended>::max());
    if (!(reach > 0))
      continue;
    const TLadder ladder{place, side, reach, 0};
    std::array<Extended, DecidingRungs> values{};
    const Tried tried = ValuesNear(f, sign, ladder, values);
    if (tried == Tried::Stopped)
      return Closing::Stopped;
    if (tried != Tried::Value || !FallsOn(values))
      continue;
    const Closing closing = PeakAt(f, sign, a, b, place, values[0], peak);
    if (closing == Closing::Stopped || (closing == Closing::Peak ? sign * peak.value : values[0]) < than)
      return closing;
  }
  return Closing::Bounded;
}

Closing SingularityWithin(FunctionText& f, Extended sign, Extended a, Extended b, Extended than,
                          const UnboundedStretch& unbounded, TExtremumPoint& peak)
{
  constexpr int MostHalves = 2048;
  // The part of a place's size about it that its closing decides.
  constexpr Extended NearPart = 1.52587890625E-5L;  // 2^-16
  struct Stretch {
    Extended lo;
    Extended hi;
  };
  std::vector<Stretch> open{{a, b}};
  TPacedBreakCheck breakCheck;
  Closing found = Closing::Bounded;
  for (int halves = 0; !open.empty() && halves < MostHalves;) {
    if (breakCheck())
      return Closing::Stopped;
    const Stretch stretch = open.back();
    open.pop_back();
    const Extended middle = Middle(stretch.lo, stretch.hi, true);
    if (!(middle > stretch.lo && middle < stretch.hi)) {
      for (const Extended place : {stretch.lo, stretch.hi}) {
        TExtremumPoint beside{};
        const Closing closing = ClosingOn(f, sign, a, b, place, than, beside);
        if (closing == Closing::Peak) {
          // Another pole may rise higher (gamma's nearer 0): the best peak so far is the one to beat.
          found = closing;
          peak = beside;
          than = sign * beside.value;
        } else if (closing != Closing::Bounded) {
          return closing;
        }
      }
      // The stretches about the place are done with it: near a pole the bounds of f may not close
      // (tan's within a millionth of a half turn of it), and every stretch there would be halved.
      const Extended reach = NearPart * std::fabs(stretch.lo);
      std::erase_if(open, [&](const Stretch& other) {
        return other.lo >= stretch.lo - reach && other.hi <= stretch.hi + reach;
      });
      continue;
    }
    halves += 2;
    const bool lower = unbounded(stretch.lo, middle);
    if (unbounded(middle, stretch.hi))
      open.push_back({middle, stretch.hi});
    if (lower)
      open.push_back({stretch.lo, middle});
  }
  return found;
}

}  // namespace engine
