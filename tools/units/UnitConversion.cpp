#include "tools/units/UnitConversion.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tools {
namespace {

enum TScale { Celsius, Fahrenheit, Kelvin, Rankine, Reaumur, ScaleCount };

constexpr long double kKelvinOffset = 273.15L;
constexpr long double kRankineOffset = 459.67L;  // Rankine of 0 F
constexpr long double kRankineOfFreezing = 491.67L;  // Rankine of 0 C

// x * n / d, dividing first only where the product alone would leave the range.
long double Ratio(long double x, int n, int d)
{
  const long double product = x * n;
  return std::isfinite(product) ? product / d : x / d * n;
}

// Every scale from the typed one, each by the shortest way from the typed value.
std::array<long double, ScaleCount> TemperatureScales(TScale from, long double x)
{
  switch (from) {
    case Celsius:
      return {x, Ratio(x, 9, 5) + 32, x + kKelvinOffset, Ratio(x + kKelvinOffset, 9, 5), Ratio(x, 4, 5)};
    case Fahrenheit:
      return {Ratio(x - 32, 5, 9), x, Ratio(x + kRankineOffset, 5, 9), x + kRankineOffset, Ratio(x - 32, 4, 9)};
    case Kelvin:
      return {x - kKelvinOffset, Ratio(x, 9, 5) - kRankineOffset, x, Ratio(x, 9, 5), Ratio(x - kKelvinOffset, 4, 5)};
    case Rankine:
      return {Ratio(x - kRankineOfFreezing, 5, 9), x - kRankineOffset, Ratio(x, 5, 9), x,
              Ratio(x - kRankineOfFreezing, 4, 9)};
    case Reaumur:
    case ScaleCount:
      break;
  }
  const long double celsius = Ratio(x, 5, 4);
  return {celsius, Ratio(x, 9, 4) + 32, celsius + kKelvinOffset, Ratio(celsius + kKelvinOffset, 9, 5), x};
}

// A result as a cell shows it: its value, or an overflow where the calculation left the range.
TUnitResult ResultOf(long double value)
{
  return std::isfinite(value) ? TUnitResult{TUnitResult::Value, value} : TUnitResult{TUnitResult::Overflow};
}

}  // namespace

std::optional<long double> ReadTypedValue(std::string_view text)
{
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars takes no plus sign; a digit must lead the mantissa, so "inf", "nan" and a second sign
  // are no numbers.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  const std::size_t mantissa = !plus && !text.empty() && text.front() == '-' ? 1 : 0;
  const std::size_t digit = mantissa < text.size() && text[mantissa] == '.' ? mantissa + 1 : mantissa;
  if (digit >= text.size() || text[digit] < '0' || text[digit] > '9') return std::nullopt;
  return ReadExtended(text);
}

long double RoundToSignificant(long double x, int digits)
{
  if (!std::isfinite(x) || x == 0) return x;
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, digits - 1);
  if (written.ec != std::errc()) return x;
  return ReadExtended(std::string_view(text, static_cast<std::size_t>(written.ptr - text))).value_or(x);
}

bool IsFormulaTemperature(std::string_view categoryName) { return categoryName == "Temperature"; }

std::vector<TUnitResult> ConvertByFactors(const TUnitCategory& category, int fromRow, long double x)
{
  const int rows = static_cast<int>(category.Units.size());
  std::vector<TUnitResult> results(rows);
  if (fromRow < 0 || fromRow >= rows) return results;
  for (int t = 0; t < rows; ++t) {
    if (t == fromRow) continue;
    const long double factor = category.Factors[fromRow][t];
    results[t] =
        factor == 0 ? TUnitResult{TUnitResult::Empty} : ResultOf(RoundToSignificant(x * factor, kFactorDigits));
  }
  return results;
}

std::vector<TUnitResult> ConvertTemperature(int rows, int fromRow, long double x)
{
  std::vector<TUnitResult> results(rows > 0 ? rows : 0);
  if (fromRow < 0 || fromRow >= ScaleCount || fromRow >= rows) return results;
  const auto scales = TemperatureScales(static_cast<TScale>(fromRow), x);
  for (int t = 0; t < rows && t < ScaleCount; ++t) {
    if (t != fromRow) results[t] = ResultOf(scales[t]);
  }
  return results;
}

}  // namespace tools
