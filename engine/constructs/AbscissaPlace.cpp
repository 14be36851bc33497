/*
 * Reads f around the place found and keeps what it has read, so no point is evaluated twice.
 * AtPower probes at x0 plus or minus powers of 2 and records each result, including no value, in
 * powers_. SetUnit, called after the last AtPower, copies those results that land on whole stencil
 * units into the two TSide tables. At then serves stencil offsets from those tables, probing only
 * points still unknown.
 */
#include "engine/constructs/AbscissaPlace.h"

#include "engine/number/ExtendedBits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>

namespace engine::abscissa {

TAroundPlace::TAroundPlace(const PlaceProbe& f, Extended x0, Extended f0, Extended lo, Extended hi)
    : f_(f), x0_(x0), lo_(lo), hi_(hi), below_(std::min(x0 - lo, std::numeric_limits<Extended>::max())),
      above_(std::min(hi - x0, std::numeric_limits<Extended>::max())), f0_(f0)
{
}

bool TAroundPlace::Probe(Extended x, Extended& value)
{
  const Tried tried = f_(x, value);
  // stopped_ is rewritten by every probe, so Stopped() reports the latest one.
  stopped_ = tried == Tried::Stopped;
  return tried == Tried::Value && std::isfinite(value);
}

bool TAroundPlace::AtPower(int exponent, std::optional<Extended>& value)
{
  if (const std::optional<Extended>* seen = SeenAtPower(exponent)) {
    value = *seen;
    return true;
  }
  const Extended d = PowerOfTwo(exponent);
  Extended v = 0;
  value.reset();
  if (Probe(d <= above_ ? x0_ + d : x0_ - d, v))
    value = v;
  else if (stopped_)
    return false;
  // A missing value is recorded too, so that power is not probed again.
  powers_.emplace_back(exponent, value);
  return true;
}

void TAroundPlace::SetUnit(Extended unit)
{
  unit_ = unit;
  if (!(unit_ > 0))
    return;
  // MaxUnits is 256 here, so this is 8: powers from 1 up to 2^8 units fall on a stencil point.
  constexpr int MostDoublings = std::bit_width(static_cast<unsigned>(MaxUnits)) - 1;
  const int unitExponent = BinaryExponent(unit_);
  for (const auto& [exponent, seen] : powers_) {
    const int doublings = exponent - unitExponent;
    if (doublings < 0 || doublings > MostDoublings)
      continue;
    const int units = 1 << doublings;
    // AtPower's side: above where the room allows.
    Keep(units * unit_ <= above_ ? units : -units, seen ? Known::Value : Known::NoValue, seen.value_or(0));
  }
}

bool TAroundPlace::At(int offset, Extended& value)
{
  if (offset == 0) {
    value = f0_;
    return true;
  }
  const TSide& side = offset > 0 ? plus_ : minus_;
  // The offset's magnitude must not exceed MaxUnits, the tables' last index.
  const auto units = static_cast<std::size_t>(std::abs(offset));
  if (side.known[units] == Known::Not) {
    Extended v = 0;
    if (!Probe(x0_ + offset * unit_, v))
      return false;
    Keep(offset, Known::Value, v);
  }
  // Known::NoValue from AtPower ends up here, while a failed probe leaves Known::Not, so At tries
  // that point again next time.
  if (side.known[units] != Known::Value)
    return false;
  value = side.values[units];
  return true;
}

// f at x0 + 2^exponent where AtPower evaluated it; null where it did not.
const std::optional<Extended>* TAroundPlace::SeenAtPower(int exponent) const
{
  const auto same =
      std::find_if(powers_.begin(), powers_.end(), [exponent](const auto& p) { return p.first == exponent; });
  return same == powers_.end() ? nullptr : &same->second;
}

void TAroundPlace::Keep(int offset, Known known, Extended value)
{
  TSide& side = offset > 0 ? plus_ : minus_;
  const auto units = static_cast<std::size_t>(std::abs(offset));
  side.known[units] = known;
  side.values[units] = value;
}

}  // namespace engine::abscissa
