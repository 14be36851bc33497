#include "engine/constructs/ExtremumScales.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Rungs of a ladder are this many binary orders apart.
constexpr int RungOrders = 3;
constexpr int ManyOrders = 20;
// Around 0 a bracket too small for the floor is sought down to this many binary orders below its size.
constexpr int OrdersBelowSize = 64;

// e + direction * d for d from `top` down by RungOrders binary orders while d is at least `bottom`.
void AddLadder(Extended e, Extended direction, Extended top, Extended bottom, std::vector<Extended>& places)
{
  for (Extended d = std::ldexp(top, -RungOrders); d >= bottom && d > 0; d = std::ldexp(d, -RungOrders))
    places.push_back(e + direction * d);
}

// Four units of e's last place.
Extended LastPlaces(Extended e)
{
  return 4 * std::fabs(std::nextafter(e, Extended(0)) - e);
}

}  // namespace

Extended FloorOf(Extended lo, Extended hi)
{
  const Extended least = std::numeric_limits<Extended>::denorm_min();
  if ((lo > 0 && hi > 0) || (lo < 0 && hi < 0))
    return least;
  const Extended size = std::max(std::fabs(lo), std::fabs(hi));
  return std::min(AbscissaFloor, std::max(least, std::ldexp(size, -OrdersBelowSize)));
}

bool SpansManyOrders(Extended lo, Extended hi)
{
  const Extended width = hi / 2 - lo / 2;
  if (width >= std::ldexp(Extended(1), ManyOrders - 1))
    return true;
  const Extended small = std::min(std::fabs(lo), std::fabs(hi));
  const Extended large = std::max(std::fabs(lo), std::fabs(hi));
  return (lo > 0 || hi < 0) && large >= std::ldexp(small, ManyOrders);
}

std::vector<Extended> PlacesAtEveryScale(Extended lo, Extended hi, bool everyScale, Extended floor)
{
  std::vector<Extended> places;
  PlacesAtEveryScale(lo, hi, everyScale, floor, places);
  return places;
}

void PlacesAtEveryScale(Extended lo, Extended hi, bool everyScale, Extended floor, std::vector<Extended>& places)
{
  places.clear();
  if (lo < 0 && hi > 0)
    places.push_back(0);
  if (!(lo < hi) || !(everyScale || SpansManyOrders(lo, hi)))
    return;
  if (lo <= 0 && hi >= 0) {
    if (lo < 0)
      AddLadder(0, -1, -lo, floor, places);
    if (hi > 0)
      AddLadder(0, 1, hi, floor, places);
  }
  // Half the width (the whole may overflow): the ladder beside an end starts at an eighth of the bracket.
  const Extended half = hi / 2 - lo / 2;
  if (lo != 0)
    AddLadder(lo, 1, half, LastPlaces(lo), places);
  if (hi != 0)
    AddLadder(hi, -1, half, LastPlaces(hi), places);
  std::erase_if(places, [&](Extended x) { return !(x > lo && x < hi); });
}

}  // namespace engine
