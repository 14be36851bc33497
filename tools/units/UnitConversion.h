#pragma once
// What the converter writes into every row of a category when one row holds a typed value.

#include "tools/units/UnitTable.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tools {

struct TUnitResult {
  enum TKind { Unchanged, Empty, Value, Overflow };  // Overflow: beyond the range of an extended value
  TKind Kind = Unchanged;
  long double Number = 0;
};

// A plain decimal number in the C locale ("1e3", "-40", ".5", blanks around it), read as an
// extended value; anything else (a comma, "1x", "inf", a value beyond the range) is none.
std::optional<long double> ReadTypedValue(std::string_view text);

// x rounded to a number of significant digits (correctly, from its exact binary value).
long double RoundToSignificant(long double x, int digits);

// The general category converted by the temperature formulas (exactly this name); its rows are, in
// order, Celsius, Fahrenheit, Kelvin, Rankine and Reaumur.
bool IsFormulaTemperature(std::string_view categoryName);

// By the factors: every other row gets x * factor rounded to the factor's kFactorDigits significant
// digits; an unknown factor (0) gives an empty cell, a product beyond the range an overflow.
std::vector<TUnitResult> ConvertByFactors(const TUnitCategory& category, int fromRow, long double x);

// By the temperature formulas, for a category of `rows` rows (only the first five are scales; a
// value typed below them changes nothing). Each scale's offset is taken off the typed value first,
// so 32 F is 0 C exactly; a scale beyond the range is an overflow.
std::vector<TUnitResult> ConvertTemperature(int rows, int fromRow, long double x);

}  // namespace tools
