#include "engine/KnownDigits.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// The decimal place (a power of 10) of the error's last unit, and the value's digits down to it.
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

// The widest display shows this many significant digits.
constexpr int WidestShownDigits = 17;
// Half a unit of the last place of Extended's 64-bit significand, relative to the value.
constexpr Extended HalfUnitOfReading = 0x1p-64L;
// Up to this ratio of |x f'(x)| to |f(x)| the reading of x stays below the widest display's last digit.
constexpr Extended WellConditioned = 10;

}  // namespace

Extended RoundToKnownDigits(Extended value, Extended error)
{
  if (!(error > 0) || error <= 1E-18L * std::fabs(value))
    return value;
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
  if (error > 0 && DigitsDownTo(value, ErrorPlace(error)) <= 0)
    return value;
  return RoundToKnownDigits(value, error);
}

Extended CutToArgumentReading(Extended value, Extended sensitivity)
{
  // The reading's error, and a few units of the value's own last place for the method's.
  const Extended error = (std::fabs(sensitivity) + 4 * std::fabs(value)) * HalfUnitOfReading;
  if (!std::isfinite(value) || value == 0 || !std::isfinite(error))
    return value;
  // A value that moves little more than its argument keeps the digits of its method: the reading leaves
  // the widest display's last digit to the rounding every function has.
  if (std::fabs(sensitivity) <= WellConditioned * std::fabs(value))
    return value;
  // The most digits on which every value within the error agrees: value - error and value + error
  // round alike there, so the digits kept are those of whatever decimal was typed.
  for (int digits = WidestShownDigits; digits > 0; --digits) {
    const Extended low = RoundToDigits(value - error, digits);
    if (low != RoundToDigits(value + error, digits))
      continue;
    return digits == WidestShownDigits ? value : low;
  }
  return value;
}

}  // namespace engine
