// The stretch is found from x outwards on each side: f at the neighbour, then at distances 2^e
// halving the exponents between the neighbour's and the room's, which leaves each edge between a
// distance where f is level and twice it, in a dozen evaluations or so. The decimals with fewer
// digits than x's shortest, fewest first (0, then x cut to 1, 2, ... digits and the next decimal of
// as many digits beyond it), are looked at where they may lie in the stretch: the first where f is
// `value` is taken.
#include "engine/constructs/ShortestAbscissa.h"

#include "engine/number/ExactDecimal.h"
#include "engine/number/ExtendedBits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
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

using WideDigits = unsigned __int128;

// 10^k in integers, for the cuts of a number's digits and (by 2^k less) the scales of its value.
constexpr std::array<WideDigits, 28> PowersOfTen = [] {
  std::array<WideDigits, 28> powers{};
  WideDigits power = 1;
  for (WideDigits& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// The decimal `digits` times 10^place, as strtold reads it: exactly rounded in one operation where
// the digits fit in 64 bits and the power of ten is exact (ExactDecimal), else read from its text.
Extended ReadScaledDigits(WideDigits digits, int place)
{
  if (digits >> 64 == 0 && HasExactDecimal(place))
    return ExactDecimal(static_cast<std::uint64_t>(digits), place);
  std::array<char, 64> text{};
  char* end = text.data() + 32;
  char* start = end;
  do {
    *--start = static_cast<char>('0' + static_cast<int>(digits % 10));
    digits /= 10;
  } while (digits != 0);
  *end++ = 'E';
  end = std::to_chars(end, text.data() + text.size() - 1, place).ptr;
  *end = '\0';
  return std::strtold(start, nullptr);
}

// The cuts of a positive number's decimal digits: Cut(count) its first `count` digits, which hold
// 10^Place(count), its value's digits cut for every count below `bound`.
struct TDecimalCuts {
  WideDigits digits = 0;  // the first `length` digits
  int length = 0;
  int exponent = 0;  // the power of 10 of the first digit
  int bound = 0;

  WideDigits Cut(int count) const { return digits / PowersOfTen[static_cast<std::size_t>(length - count)]; }
  int Place(int count) const { return exponent - count + 1; }
};

// The most digits a shortest decimal of an Extended has.
constexpr int MostShortestDigits = 21;

// The cuts of x from its value in integers where x lies in [2^-23, 2^66): x 10^(20 - e) rounded down,
// e the least of the two powers of 10 x's binary exponent allows, fits in 128 bits and has 21 or 22
// digits. False where x lies elsewhere.
bool ExactCutsOf(Extended x, TDecimalCuts& cuts)
{
  constexpr int Lowest = -23;
  constexpr int Highest = 65;
  const TBinaryParts parts = BinaryPartsOf(x);
  if (parts.exponent < Lowest || parts.exponent > Highest)
    return false;
  const int exponent = (parts.exponent * 78913) >> 18;  // floor(exponent log10 2) over this range
  const int scale = MostShortestDigits - 1 - exponent;  // 0 < scale <= 27
  const WideDigits scaled = parts.significand * (PowersOfTen[static_cast<std::size_t>(scale)] >> scale);
  const int shift = scale + parts.exponent - 63;
  cuts.digits = shift >= 0 ? scaled << shift : scaled >> -shift;
  const bool above = cuts.digits >= PowersOfTen[MostShortestDigits];
  cuts.length = MostShortestDigits + (above ? 1 : 0);
  cuts.exponent = exponent + (above ? 1 : 0);
  cuts.bound = MostShortestDigits;
  return true;
}

// The cuts of x, positive: from its value (ExactCutsOf), or from its shortest decimal, whose digits
// cut below its length are those of the value (a multiple of 10^place between the value and the
// shortest decimal would read as x too, with fewer digits). False where x is no number.
bool CutsOf(Extended x, TDecimalCuts& cuts)
{
  if (!std::isfinite(x))
    return false;
  if (ExactCutsOf(x, cuts))
    return true;
  std::string digits;
  if (!DigitsOf(x, digits, cuts.exponent))
    return false;
  cuts.digits = 0;
  for (const char digit : digits)
    cuts.digits = 10 * cuts.digits + static_cast<WideDigits>(digit - '0');
  cuts.length = static_cast<int>(digits.size());
  cuts.bound = cuts.length;
  return true;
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
  TDecimalCuts cuts;
  if (!CutsOf(least, cuts))
    return negative ? -least : least;
  // least's cut to `count` digits reads below least unless a decimal of as few digits reads as least,
  // which then stands. One unit of its last digit beyond reads at least as least; where it reads as
  // most or below, so does the one of count + 1, which lies between least and it. The fewest digits
  // where it does are sought by halving, below the digits of least's shortest decimal (below all a
  // shortest decimal can have, where the cuts are exact).
  Extended found = least;
  const auto inside = [&](int count) {
    const Extended above = ReadScaledDigits(cuts.Cut(count) + 1, cuts.Place(count));
    if (!(above <= most))
      return false;
    found = above;
    return true;
  };
  int none = 0;           // of these many digits, none reads inside
  int some = cuts.bound;  // of these, one does: the one found
  while (some - none > 1) {
    const int middle = none + (some - none) / 2;
    (inside(middle) ? some : none) = middle;
  }
  if (some < cuts.bound && ReadScaledDigits(cuts.Cut(some), cuts.Place(some)) == least)
    found = least;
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
