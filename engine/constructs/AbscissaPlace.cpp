#include "engine/constructs/AbscissaPlace.h"

#include "engine/number/ExtendedBits.h"

#include <algorithm>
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
  stopped_ = tried == Tried::Stopped;
  return tried == Tried::Value && std::isfinite(value);
}

bool TAroundPlace::AtPower(int exponent, std::optional<Extended>& value)
{
  const auto same =
      std::find_if(powers_.begin(), powers_.end(), [exponent](const auto& p) { return p.first == exponent; });
  if (same != powers_.end()) {
    value = same->second;
    return true;
  }
  const Extended d = PowerOfTwo(exponent);
  Extended v = 0;
  value.reset();
  if (Probe(d <= above_ ? x0_ + d : x0_ - d, v))
    value = v;
  else if (stopped_)
    return false;
  powers_.emplace_back(exponent, value);
  return true;
}

bool TAroundPlace::At(int offset, Extended& value)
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

// f at x0 + offset units where AtPower evaluated it there (a power of 2 away, on the side it took):
// its value, or nothing where it had none; nothing at all where it did not.
std::optional<std::optional<Extended>> TAroundPlace::SeenAt(int offset) const
{
  const int units = std::abs(offset);
  if ((units & (units - 1)) != 0)
    return std::nullopt;
  const Extended d = units * unit_;
  if ((offset > 0) != (d <= above_))
    return std::nullopt;
  const int exponent = BinaryExponent(d);
  const auto same =
      std::find_if(powers_.begin(), powers_.end(), [exponent](const auto& p) { return p.first == exponent; });
  if (same == powers_.end())
    return std::nullopt;
  return same->second;
}

}  // namespace engine::abscissa
