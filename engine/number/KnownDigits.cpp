#include "engine/number/KnownDigits.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// The decimal place (a power of 10) of the error's last unit, and the value's digits down to it; both
// for finite values only, whose decimal exponents lie well within int.
int ErrorPlace(Extended error)
{
  return static_cast<int>(std::ceil(std::log10(error)));
}

int DigitsDownTo(Extended value, int place)
{
  return value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value)))) - place + 1;
}

// The value rounded to its leading significant digits (at least 1), through its decimal text.
Extended RoundToDigits(Extended value, int digits)
{
  // Terminated: the library's long double from_chars looks for the end of the text itself.
  char text[64] = {};
  const auto written = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::scientific, digits - 1);
  Extended rounded = value;
  if (written.ec == std::errc())
    std::from_chars(text, written.ptr, rounded);
  return rounded;
}

}  // namespace

Extended RoundToKnownDigits(Extended value, Extended error)
{
  if (!std::isfinite(value) || !(error > 0) || error <= 1E-18L * std::fabs(value))
    return value;
  // An error beyond every place leaves no digit, as one whose place is beyond the range does.
  if (std::isinf(error))
    return 0;
  const int unit = ErrorPlace(error);
  const int digits = DigitsDownTo(value, unit);
  if (digits <= 0) {
    const Extended step = std::pow(Extended(10), static_cast<Extended>(unit));
    return std::isfinite(step) ? std::nearbyint(value / step) * step : 0;
  }
  return RoundToDigits(value, digits);
}

Extended RoundToLeadingKnownDigits(Extended value, Extended error)
{
  if (!std::isfinite(value) || std::isinf(error) || (error > 0 && DigitsDownTo(value, ErrorPlace(error)) <= 0))
    return value;
  return RoundToKnownDigits(value, error);
}

}  // namespace engine
