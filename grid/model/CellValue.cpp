/*
 * Implements TtsCellValue, a value tagged with a TVarType whose payload is an int64 (ordinal types
 * and Boolean), a double (Single, Double, Currency, Date) or a string. The named constructors
 * build the payload through a plain constructor and then overwrite the tag. The As conversions
 * read across kinds: strings are parsed as plain numbers, floats are rounded half to even for
 * integers, and floats are printed with at most 15 significant digits. Null, unparseable text and
 * values out of range throw EVariantTypeCastError. Equality holds only between values of the same
 * type.
 */
#include "grid/model/CellValue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace grid {

namespace {

// Shortest general form with up to 15 significant digits, "." as the decimal separator; an
// exponent ("1.5E+20", "1E-5") only below 1E-4 or from 1E15 on.
std::string FloatText(double value)
{
  // Both 0 and -0 end here as "0", which keeps the exponent logic below away from zero.
  if (value == 0)
    return "0";
  char buffer[64];
  int digits = 1;
  // Tries 1 to 14 significant digits and keeps the first whose text reads back as exactly the
  // value. When none does, the loop ends at 15 digits. For example, 0.1 stops at one digit
  // ("1e-01").
  for (; digits < 15; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    if (std::strtod(buffer, nullptr) == value)
      break;
  }
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
  const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  // For 1.5E20 the digits are 2 and the buffer is "1.5e+20", so the result is "1.5E+20". For
  // 0.00001 the exponent is -5, which gives "1E-5".
  if (exponent < -4 || exponent >= 15) {
    std::string mantissa(buffer, std::strchr(buffer, 'e'));
    return mantissa + "E" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
  }
  // The decimals are digits - 1 - exponent, so 123.45 (5 digits, exponent 2) keeps 2 decimals. For
  // 1.5E14 the count is max(0, -13) = 0, which prints "150000000000000".
  std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, digits - 1 - exponent), value);
  return buffer;
}

double ParsePlainNumber(const std::string& text)
{
  // Only spaces and tabs are trimmed. A text that is empty or all blanks fails.
  std::size_t begin = text.find_first_not_of(" \t");
  std::size_t end = text.find_last_not_of(" \t");
  if (begin == std::string::npos)
    throw EVariantTypeCastError();
  const std::string trimmed = text.substr(begin, end - begin + 1);
  char* stop = nullptr;
  const double value = std::strtod(trimmed.c_str(), &stop);
  // Trailing characters after the number fail, as do infinities and NaN.
  if (stop != trimmed.c_str() + trimmed.size() || !std::isfinite(value))
    throw EVariantTypeCastError();
  return value;
}

std::int64_t RoundToInt64(double value)
{
  // Under the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
  const double rounded = std::nearbyint(value);  // half to even
  // The accepted range is -2^63 inclusive to 2^63 exclusive. A NaN fails both comparisons and so
  // throws.
  if (!(rounded >= -9.2233720368547758e18 && rounded < 9.2233720368547758e18))
    throw EVariantTypeCastError();
  return std::int64_t(rounded);
}

}  // namespace

EVariantTypeCastError::EVariantTypeCastError() : std::runtime_error("Invalid variant type conversion") {}

TtsCellValue TtsCellValue::Null()
{
  TtsCellValue v;
  v.type_ = TVarType::varNull;
  return v;
}

TtsCellValue TtsCellValue::Smallint(std::int16_t value)
{
  TtsCellValue v{int(value)};
  v.type_ = TVarType::varSmallint;
  return v;
}

TtsCellValue TtsCellValue::Byte(std::uint8_t value)
{
  TtsCellValue v{int(value)};
  v.type_ = TVarType::varByte;
  return v;
}

TtsCellValue TtsCellValue::Int64(std::int64_t value)
{
  TtsCellValue v;
  v.type_ = TVarType::varInt64;
  v.int_ = value;
  return v;
}

TtsCellValue TtsCellValue::Single(float value)
{
  TtsCellValue v{double(value)};
  v.type_ = TVarType::varSingle;
  return v;
}

TtsCellValue TtsCellValue::Currency(double value)
{
  // Kept to four decimals: 1.23456 becomes 12345.6, then 12346, then 1.2346.
  TtsCellValue v(std::nearbyint(value * 10000) / 10000);
  v.type_ = TVarType::varCurrency;
  return v;
}

TtsCellValue TtsCellValue::Date(double value)
{
  TtsCellValue v(value);
  v.type_ = TVarType::varDate;
  return v;
}

bool TtsCellValue::IsOrdinal() const
{
  switch (type_) {
    case TVarType::varSmallint:
    case TVarType::varInteger:
    case TVarType::varByte:
    case TVarType::varInt64:
    case TVarType::varBoolean:
      return true;
    default:
      return false;
  }
}

bool TtsCellValue::IsFloat() const
{
  return type_ == TVarType::varSingle || type_ == TVarType::varDouble || type_ == TVarType::varCurrency ||
         type_ == TVarType::varDate;
}

std::string TtsCellValue::AsString() const
{
  switch (type_) {
    case TVarType::varEmpty:
      return {};
    case TVarType::varNull:
      throw EVariantTypeCastError();
    case TVarType::varString:
      return text_;
    case TVarType::varBoolean:
      return int_ ? "True" : "False";
    default:
      // Ordinals print as decimal integers. Double, Single, Currency and Date all go through
      // FloatText, so a date prints as its day number.
      return IsOrdinal() ? std::to_string(int_) : FloatText(real_);
  }
}

// Strings reach RoundToInt64 through AsDouble, so "2.5" gives 2.
std::int64_t TtsCellValue::AsInt64() const { return IsOrdinal() ? int_ : RoundToInt64(AsDouble()); }

std::int32_t TtsCellValue::AsInteger() const
{
  const std::int64_t value = AsInt64();
  // Int64 values outside 32 bits throw rather than wrap.
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    throw EVariantTypeCastError();
  return std::int32_t(value);
}

double TtsCellValue::AsDouble() const
{
  switch (type_) {
    case TVarType::varEmpty:
      return 0;
    case TVarType::varNull:
      throw EVariantTypeCastError();
    case TVarType::varString:
      return ParsePlainNumber(text_);
    default:
      return IsOrdinal() ? double(int_) : real_;
  }
}

bool TtsCellValue::AsBoolean() const
{
  // Only the three exact spellings are words. Any other string, including "tRUE", is parsed as a
  // number, so "0" is false, "2.5" is true and "yes" throws.
  if (type_ == TVarType::varString) {
    if (text_.size() == 4 && (text_ == "True" || text_ == "true" || text_ == "TRUE"))
      return true;
    if (text_.size() == 5 && (text_ == "False" || text_ == "false" || text_ == "FALSE"))
      return false;
  }
  return AsDouble() != 0;
}

bool operator==(const TtsCellValue& a, const TtsCellValue& b)
{
  // Types must match, so Integer 1 differs from Int64 1 and from Double 1.
  if (a.type_ != b.type_)
    return false;
  if (a.IsString())
    return a.text_ == b.text_;
  if (a.IsOrdinal())
    return a.int_ == b.int_;
  return a.real_ == b.real_;
}

}  // namespace grid
