#pragma once
// The place an extremum search found and f around it, as the sharpening of its abscissa reads f: each
// place evaluated once, at powers of 2 from the place (where the distance f moves over is sought) and
// at whole units of the stencils' spacings, which take the value at a power of 2 where one fell there.

#include "engine/constructs/FunctionAtPlace.h"
#include "engine/number/Extended.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace engine::abscissa {

// The stencils' spacings: six levels, the spacing of level j 2^j units, a unit a sixty-fourth of the
// distance at which f has moved by a small part of its size. The nine points lie at k 2^j units from the
// place found (k = 1..4), or beside an end up to 8 2^j units on one side.
inline constexpr int SpacingLevels = 6;
inline constexpr int UnitsPerDistance = 64;
inline constexpr int Points = 9;
inline constexpr int HalfPoints = Points / 2;
inline constexpr int CentralUnits = HalfPoints << (SpacingLevels - 1);
inline constexpr int MaxUnits = 2 * CentralUnits;
// A unit of f's last place, as a part of its size (2^-63).
inline constexpr Extended LastPlace = 1.0842021724855044340E-19L;

class TAroundPlace {
public:
  // The place found x0, where f is f0, in [lo, hi]: `below` and `above` of room to the ends.
  TAroundPlace(const PlaceProbe& f, Extended x0, Extended f0, Extended lo, Extended hi);
  TAroundPlace(const TAroundPlace&) = delete;
  TAroundPlace& operator=(const TAroundPlace&) = delete;

  Extended X0() const { return x0_; }
  Extended F0() const { return f0_; }
  Extended Lo() const { return lo_; }
  Extended Hi() const { return hi_; }
  Extended Below() const { return below_; }
  Extended Above() const { return above_; }

  // f at x where it has a finite value. False where not, or on a stop.
  bool Probe(Extended x, Extended& value);
  // Whether a probe met the stop of the calculation.
  bool Stopped() const { return stopped_; }
  // f at x0 + 2^exponent (x0 - 2^exponent where only that side has room), each place evaluated once;
  // nothing where it has no value. False on a stop.
  bool AtPower(int exponent, std::optional<Extended>& value);

  // The stencils' unit, a power of 2 (or 0), once the distance is known (after the last AtPower):
  // the places AtPower evaluated that fall on the stencils' points serve them.
  void SetUnit(Extended unit);
  Extended Unit() const { return unit_; }
  // f at x0 + offset units, each place evaluated once. False where it has no value.
  bool At(int offset, Extended& value);

private:
  // What is known of f at a stencil's point: nothing yet (or no value where At evaluated it, which
  // tries again), its value, or none where AtPower found none.
  enum class Known : unsigned char { Not, Value, NoValue };
  // f at the points on one side of x0, by their units from it.
  struct TSide {
    std::array<Known, MaxUnits + 1> known{};
    std::array<Extended, MaxUnits + 1> values;  // read only where known (not cleared: 4 KB a side)
  };

  const std::optional<Extended>* SeenAtPower(int exponent) const;
  void Keep(int offset, Known known, Extended value);

  const PlaceProbe& f_;
  Extended x0_;
  Extended lo_;
  Extended hi_;
  Extended below_;
  Extended above_;
  Extended f0_;
  Extended unit_ = 0;
  bool stopped_ = false;
  TSide plus_;
  TSide minus_;
  std::vector<std::pair<int, std::optional<Extended>>> powers_;  // f at x0 + 2^exponent
};

}  // namespace engine::abscissa
