// The stretch is found from x outwards on each side: f at the neighbour, then at distances 2^e
// halving the exponents between the neighbour's and the room's, which leaves each edge between a
// distance where f is level and twice it, in a dozen evaluations or so. The decimals with fewer
// digits than x's shortest, fewest first (0, then x cut to 1, 2, ... digits and the next decimal of
// as many digits beyond it), are looked at where they may lie in the stretch: the first where f is
// `value` is taken.
#include "engine/constructs/ShortestAbscissa.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// Whether f at x is `value` (`same`): no value there counts as another. False on a stop.
bool LevelAt(const PlaceProbe& f, Extended x, Extended value, bool& same)
{
  Extended there = 0;
  const Tried tried = f(x, there);
  same = tried == Tried::Value && there == value;
  return tried != Tried::Stopped;
}

// How far from x towards `end` f may stay `value`: past `level` it need not, and at `beyond` it is
// not, or that is the end.
struct Reach {
  Extended level = 0;
  Extended beyond = 0;
};

// The reach towards `end`, f being `value` at x's neighbour there. False on a stop.
bool ReachTowards(const PlaceProbe& f, Extended x, Extended end, Extended value, Reach& reach)
{
  const Extended room = std::min(std::fabs(end - x), std::numeric_limits<Extended>::max());
  reach = {std::fabs(std::nextafter(x, end) - x), room};
  const Extended direction = end > x ? 1 : -1;
  int low = std::ilogb(reach.level);
  int high = std::ilogb(room);
  if (high <= low)
    return true;
  const auto levelAt = [&](int exponent, bool& same) {
    return LevelAt(f, x + direction * std::ldexp(Extended(1), exponent), value, same);
  };
  bool same = false;
  if (!levelAt(high, same))
    return false;
  if (same) {
    reach.level = std::ldexp(Extended(1), high);
    return true;
  }
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    if (!levelAt(middle, same))
      return false;
    (same ? low : high) = middle;
  }
  reach = {std::max(reach.level, std::ldexp(Extended(1), low)), std::ldexp(Extended(1), high)};
  return true;
}

// The decimal digits of |x|'s shortest decimal and its exponent.
bool DigitsOf(Extended x, std::string& digits, int& exponent)
{
  char text[64] = {};
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific);
  if (written.ec != std::errc())
    return false;
  const std::string whole(text, written.ptr);
  const std::size_t e = whole.find('e');
  digits.clear();
  for (std::size_t i = 0; i < e; ++i) {
    if (whole[i] != '.')
      digits.push_back(whole[i]);
  }
  exponent = std::atoi(whole.c_str() + e + 1);
  return true;
}

// The decimal one unit of its last digit beyond the digits given.
std::string NextUp(std::string digits)
{
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return digits;
    }
    digits[i] = '0';
  }
  return "1" + digits;
}

// The decimal `digits` times 10^place, negated where asked, as read.
Extended Read(const std::string& digits, int place, bool negative)
{
  const std::string text = (negative ? "-" : "") + digits + "E" + std::to_string(place);
  return std::strtold(text.c_str(), nullptr);
}

}  // namespace

int ShortestDigits(Extended x)
{
  std::string digits;
  int exponent = 0;
  if (!DigitsOf(x, digits, exponent))
    return std::numeric_limits<int>::max();
  digits.erase(digits.find_last_not_of('0') + 1);
  return std::max(1, static_cast<int>(digits.size()));
}

std::ptrdiff_t LeastPlace(const std::vector<Extended>& xs, const std::vector<Extended>& values)
{
  std::ptrdiff_t least = std::min_element(values.begin(), values.end()) - values.begin();
  const Extended lowest = values[static_cast<std::size_t>(least)];
  int digits = 0;
  for (std::size_t i = static_cast<std::size_t>(least) + 1; i < values.size(); ++i) {
    if (values[i] != lowest)
      continue;
    if (digits == 0)
      digits = ShortestDigits(xs[static_cast<std::size_t>(least)]);
    const int other = ShortestDigits(xs[i]);
    if (other < digits) {
      least = static_cast<std::ptrdiff_t>(i);
      digits = other;
    }
  }
  return least;
}

Extended ShortestBetween(Extended a, Extended b)
{
  if (a > b)
    std::swap(a, b);
  if (a <= 0 && b >= 0)
    return 0;
  const bool negative = b < 0;
  const Extended least = negative ? -b : a;
  const Extended most = negative ? -a : b;
  std::string digits;
  int exponent = 0;
  if (!DigitsOf(least, digits, exponent))
    return a;
  // least's digits cut to `count` lie below it, or are it; one unit of the last beyond, above. The
  // fewest digits where either reads inside [least, most] are sought by halving: where one of `count`
  // digits does, one of count + 1 does too (the cut rises towards least's digits, the unit beyond
  // falls towards them, and each reads between least and that one). All the digits read as least.
  Extended found = least;
  const auto inside = [&](std::size_t count) {
    const std::string cut = digits.substr(0, count);
    const int place = exponent - static_cast<int>(count) + 1;
    const Extended below = Read(cut, place, false);
    const Extended candidate = below >= least && below <= most ? below : Read(NextUp(cut), place, false);
    if (!(candidate >= least && candidate <= most))
      return false;
    found = candidate;
    return true;
  };
  std::size_t none = 0;              // of these many digits, none reads inside
  std::size_t some = digits.size();  // of these, one does: the one found
  while (some - none > 1) {
    const std::size_t middle = none + (some - none) / 2;
    (inside(middle) ? some : none) = middle;
  }
  return negative ? -found : found;
}

bool ShortestInLevelStretch(const PlaceProbe& f, Extended lo, Extended hi, Extended& x, Extended value)
{
  if (x == 0 || !(x > lo && x < hi))
    return true;
  Reach down{};
  Reach up{};
  for (const Extended end : {lo, hi}) {
    Reach& reach = end < x ? down : up;
    bool same = false;
    if (!LevelAt(f, std::nextafter(x, end), value, same))
      return false;
    if (same && !ReachTowards(f, x, end, value, reach))
      return false;
  }
  if (down.beyond == 0 && up.beyond == 0)
    return true;
  const Extended least = down.beyond == 0 ? x : x - down.beyond;
  const Extended most = up.beyond == 0 ? x : x + up.beyond;
  // A place that may lie in the stretch and where f is `value`: taken. False on a stop.
  bool taken = false;
  const auto take = [&](Extended place) {
    if (!(place >= least && place <= most && place >= lo && place <= hi) || place == x)
      return true;
    if (!LevelAt(f, place, value, taken))
      return false;
    if (taken)
      x = place;
    return true;
  };
  if (!take(0))
    return false;
  if (taken)
    return true;
  std::string digits;
  int exponent = 0;
  if (!DigitsOf(x, digits, exponent))
    return true;
  const bool negative = x < 0;
  for (std::size_t count = 1; count < digits.size(); ++count) {
    const std::string cut = digits.substr(0, count);
    const int place = exponent - static_cast<int>(count) + 1;
    const Extended toward = Read(cut, place, negative);
    const Extended away = Read(NextUp(cut), place, negative);
    const bool towardFirst = std::fabs(x - toward) <= std::fabs(away - x);
    for (const Extended candidate : {towardFirst ? toward : away, towardFirst ? away : toward}) {
      if (ShortestDigits(candidate) < static_cast<int>(count))
        continue;
      if (!take(candidate))
        return false;
      if (taken)
        return true;
    }
  }
  return true;
}

}  // namespace engine
