/*
 * Turns a value into display text. FormatResult builds a TNumberFormat from the modes through
 * CurrentNumberFormat and hands it to FormatNumber. FormatNumber picks one of three paths: whole
 * digits in another radix (BaseText), h:m:s (ToSexagesimal), or decimal (DecimalText, then
 * MagnitudeText). MagnitudeText starts from SciText or FixedText, then applies ToEngineering and
 * the two trimming steps. When the format cannot show the value, FormatResult records the error at
 * the end of the expression text. ExactNumberText stands apart: it writes the shortest text that
 * reads back as the same value.
 */
#include "engine/evaluator/ResultText.h"

#include "engine/state/EngineState.h"
#include "engine/state/ErrorCodes.h"
#include "engine/state/ErrorText.h"
#include "engine/evaluator/Host.h"
#include "engine/evaluator/KeptTrial.h"
#include "engine/number/NumberBases.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// 2^31 - 1 is the limit for both radix results and sexagesimal seconds.
constexpr Extended MaxIntegerResult = 2147483647;

// The text of a value that is not a finite number; no formatting step below sees one.
std::string NonFiniteText(Extended x)
{
  // NaN is tested first because every comparison with it is false, so x < 0 would let it through
  // as "INF".
  if (std::isnan(x))
    return "NAN";
  return x < 0 ? "-INF" : "INF";
}

// Error at the end of the expression text: the result cannot be shown.
void SetResultError(int code)
{
  ErrorFlag = true;
  ErrorCode = code;
  // The position is one past the last character, so for "1+2" the error sits at 4.
  ErrorPos = static_cast<int>(ExprString->size()) + 1;
  ErrorSpan = 1;
}

}  // namespace

int TrimExponentZeros(std::string& text)
{
  // The exponent digits begin two places after "E", past its sign. At most three zeros go, so one
  // digit always stays: "1.5E+0003" becomes "1.5E+3" and "1.0E+0000" becomes "1.0E+0".
  const auto e = text.find('E');
  if (e == std::string::npos || e + 2 > text.size())
    return 0;
  int count = 0;
  while (count < 3 && e + 2 < text.size() && text[e + 2] == '0') {
    text.erase(e + 2, 1);
    ++count;
  }
  return count;
}

namespace {

// The whole part in the radix of a base other than decimal, binary digits in groups; false beyond
// 31 bits.
bool BaseText(const TNumberFormat& format, int radix, Extended x, const std::string& sign, std::string& text)
{
  // The test is written as a negation, so any value not shown to be within 31 bits fails;
  // 2147483648 gives "0.0".
  if (!(x <= MaxIntegerResult)) {
    text = "0.0";
    return false;
  }
  // The fraction is dropped, so in hexadecimal 255.9 shows as "FF".
  const auto n = static_cast<std::uint64_t>(std::trunc(x));
  std::string digits = IntToBaseText(n, radix);
  if (!NumberBaseOf(format.Base).Grouped()) {
    text = sign + digits;
    return true;
  }
  // The group size is at least 1, so the loop always advances. Digits are padded with leading
  // zeros to whole groups, and every group, the last one included, is followed by a blank: 5 in
  // groups of 4 is "0101 ".
  const std::size_t group = static_cast<std::size_t>(std::max(format.DigitGroup, 1));
  if (digits.size() % group != 0)
    digits.insert(0, group - digits.size() % group, '0');
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); i += group)
    grouped += digits.substr(i, group) + ' ';
  text = sign + grouped;
  return true;
}

std::string DecimalText(const TNumberFormat& format, Extended value, Extended x)
{
  // Fix applies only for 0.0001 < x < 10000000; outside that range the text is scientific even in
  // Fix.
  const bool fixed = format.Notation == nmFix && x > 0.0001L && x < 10000000.0L;
  int q = value < 0 ? 1 : 0;
  // q is the characters kept off the width. In Fix, a positive fraction loses 2 (12 digits give 10
  // places), a negative value above 1 loses 4, and any other value loses 3. Otherwise q is 1 for a
  // minus sign and 0 for a positive value.
  if (fixed)
    q = value > 0 && x < 1 ? 2 : (value < 0 && x > 1 ? 4 : 3);
  return MagnitudeText(x, format, q, fixed);
}

// The number of digits a scientific text of w characters has.
int DigitsForWidth(int w)
{
  // The other 8 characters are the sign, point, "E", exponent sign and four exponent digits, so a
  // width of 20 gives 12 digits.
  return std::clamp(w - 8, 2, 18);
}

// The places ToEngineering moves the point of a scientific text.
int EngineeringShift(const std::string& text)
{
  const auto e = text.find('E');
  if (e == std::string::npos || e + 2 >= text.size())
    return 0;
  // This mirrors ToEngineering: E+0005 moves the point 2 places (to 500), and E-0004 also moves it
  // 2 places (1.2E-4 becomes 120E-6).
  const int r = std::atoi(text.c_str() + e + 2) % 3;
  if (r == 0)
    return 0;
  return text[e + 1] == '-' ? 3 - r : r;
}

// A scientific text of x with enough digits that moving its point for the engineering form leaves
// a digit after it: the shifted text shows only digits of x, never a zero put in to fill places.
std::string WithDigitsForEngineering(Extended x, int w, std::string text)
{
  for (int attempt = 0; attempt < 2; ++attempt) {
    // After the shift, shift + 1 digits stand before the point and one must follow it. A shift of
    // 2 needs 4 digits, so a width of 10, which gives 2 digits, is raised to 12.
    const int needed = EngineeringShift(text) + 2;
    if (DigitsForWidth(w) >= needed)
      break;
    w = needed + 8;  // the width with exactly that many digits (the count never drops below 2)
    text = SciText(x, w);  // more digits may round to another exponent: checked again
  }
  return text;
}

}  // namespace

bool ToSexagesimal(Extended x, std::string& text)
{
  // Both the hours and the seconds must fit in 31 bits; 596524 hours exceeds the limit in seconds.
  if (!(std::fabs(x) <= MaxIntegerResult && std::fabs(x) * 3600 <= MaxIntegerResult)) {
    text = "0:0:0";
    return false;
  }
  // Whole seconds, rounded half to even.
  const auto seconds = static_cast<std::int64_t>(std::nearbyint(x * 3600));
  // 3.6666667 hours gives 13200 seconds and so "3:40:0".
  text = std::to_string(seconds / 3600) + ":" + std::to_string(seconds % 3600 / 60) + ":" +
         std::to_string(seconds % 60);
  return true;
}

std::string MagnitudeText(Extended x, const TNumberFormat& format, int q, bool fixed)
{
  const int digits = format.Digits;
  const int notation = format.Notation;
  if (!std::isfinite(x))
    return NonFiniteText(x);
  std::string text;
  if (fixed) {
    text = FixedText(x, digits, std::max(digits - q, 0));
  } else {
    // First pass: measure what trimming removes, to widen the second.
    text = SciText(x, digits);
    if (notation == nmEng)
      text = ToEngineering(text);
    int trimmed = TrimNumberText(text, notation);
    trimmed += TrimExponentZeros(text);
    text = SciText(x, digits + trimmed - q);
    if (notation == nmEng)
      text = WithDigitsForEngineering(x, digits + trimmed - q, text);
  }
  // This is applied again to the final second-pass text; the counts the trims return are not
  // needed here.
  if (notation == nmEng)
    text = ToEngineering(text);
  TrimNumberText(text, notation);
  TrimExponentZeros(text);
  return text;
}

std::string ExactNumberText(Extended value)
{
  if (!std::isfinite(value))
    return NonFiniteText(value);
  char buffer[64];
  // Digit counts are tried from 1 upward until strtold reads the text back as the value, with
  // max_digits10 as the last try.
  for (int digits = 1;; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*Le", digits - 1, value);
    if (std::strtold(buffer, nullptr) == value || digits >= std::numeric_limits<Extended>::max_digits10)
      break;
  }
  const std::string converted = buffer;
  const auto e = converted.find('e');
  std::string mantissa = converted.substr(0, e);
  // A single digit gets ".0", so "5e+00" becomes "5.0E+0".
  if (mantissa.find('.') == std::string::npos)
    mantissa += ".0";
  const int exponent = std::atoi(converted.c_str() + e + 1);
  // The exponent has no leading zeros, as in "1.5E-3".
  return mantissa + "E" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

TNumberFormat CurrentNumberFormat(int digits)
{
  return {NotationMode, NumberBase, digits, Host().DigitGroup()};
}

bool FormatNumber(const TNumberFormat& format, Extended value, std::string& text, int& errorCode)
{
  errorCode = 0;
  // A non-finite value counts as shown, with no error.
  if (!std::isfinite(value)) {
    text = NonFiniteText(value);
    return true;
  }
  const std::string sign = value < 0 ? "-" : "";
  const Extended x = std::fabs(value);
  if (const TNumberBase& base = NumberBaseOf(format.Base); !base.TakesNotation()) {
    if (!BaseText(format, base.Radix, x, sign, text))
      errorCode = ecOverflow;
  } else if (format.Notation == nmSxg) {
    if (!ToSexagesimal(x, text))
      errorCode = ecChangeNotation;
    // The sign goes in front even of the failure text, which gives "-0:0:0".
    text = sign + text;
  } else {
    text = sign + DecimalText(format, value, x);
  }
  return errorCode == 0;
}

std::string FormatResult(int digits, Extended value)
{
  const TNumberFormat format = CurrentNumberFormat(digits);
  const bool sexagesimal = format.Notation == nmSxg && NumberBaseOf(format.Base).TakesNotation();
  // When an error is already recorded, a finite value in Sxg shows as a zero h:m:s with its sign,
  // and no further error is set.
  if (sexagesimal && ErrorFlag && std::isfinite(value))
    return value < 0 ? "-0:0:0" : "0:0:0";
  std::string text;
  int errorCode = 0;
  if (!FormatNumber(format, value, text, errorCode))
    SetResultError(errorCode);
  return text;
}

std::string ShownValueText(int digits, Extended value, int& errorCode)
{
  const TKeptTrial kept;
  std::string text = FormatResult(digits, value);
  errorCode = ErrorFlag ? *ErrorCode : 0;
  return text;
}

std::string ShownValueText(int digits, Extended value)
{
  int errorCode = 0;
  std::string text = ShownValueText(digits, value, errorCode);
  // When there is an error, the error's message replaces the text.
  return errorCode == 0 ? text : ErrorText(errorCode);
}

std::string FixedText(Extended x, int w, int d)
{
  if (!std::isfinite(x))
    return NonFiniteText(x);
  d = std::max(d, 0);
  // The first call only measures. The second writes size + 1 bytes so that snprintf's terminating
  // zero lands on the string's own terminator.
  const int size = std::snprintf(nullptr, 0, "%*.*Lf", w, d, x);
  std::string text(static_cast<std::size_t>(size), ' ');
  std::snprintf(text.data(), text.size() + 1, "%*.*Lf", w, d, x);
  return text;
}

std::string SciText(Extended x, int w)
{
  if (!std::isfinite(x))
    return NonFiniteText(x);
  const int n = DigitsForWidth(w);
  char buffer[64];
  // n - 1 places give n significant digits. The magnitude is written here and the sign is added by
  // hand.
  std::snprintf(buffer, sizeof buffer, "%.*Le", n - 1, std::fabs(x));
  const std::string converted = buffer;
  const auto e = converted.find('e');
  const int exponent = std::atoi(converted.c_str() + e + 1);
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "%04d", std::abs(exponent));
  // Blanks fill the text out to w characters only when w exceeds n + 8: width 30 gives 18 digits
  // and 4 blanks.
  std::string text(static_cast<std::size_t>(std::max(w - (n + 8), 0)), ' ');
  text += x < 0 ? '-' : ' ';
  text += converted.substr(0, e);
  text += 'E';
  text += exponent < 0 ? '-' : '+';
  text += exponentText;
  return text;
}

int TrimNumberText(std::string& text, int notation)
{
  const auto firstNonBlank = text.find_first_not_of(' ');
  // A text of blanks only counts as all of its length.
  const int trimmed = static_cast<int>(firstNonBlank == std::string::npos ? text.size() : firstNonBlank);
  text.erase(0, static_cast<std::size_t>(trimmed));
  const auto e = text.find('E');
  if (e == std::string::npos) {
    if (text.find('.') != std::string::npos)
      while (text.size() >= 2 && text.back() == '0' && text[text.size() - 2] != '.')
        text.pop_back();
    return trimmed;
  }
  std::size_t end = e;
  // The same rule applies to the mantissa: "1.2300E+0005" becomes "1.23E+0005".
  while (end >= 2 && text[end - 1] == '0' && text[end - 2] != '.')
    --end;
  text.erase(end, e - end);
  if (notation == nmFix) {
    // Only the four-digit form matches, so this step must come before TrimExponentZeros.
    const auto zeroExponent = text.find("E+0000");
    if (zeroExponent != std::string::npos)
      text.erase(zeroExponent, 6);
  }
  return trimmed;
}

std::string ToEngineering(const std::string& text)
{
  std::string result = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  const auto e = result.find('E');
  // The exponent's sign and four digits must be present.
  if (e == std::string::npos || e + 6 > result.size())
    return result;
  const bool negative = result[e + 1] == '-';
  const int exponent = std::atoi(result.c_str() + e + 2);
  const int r = exponent % 3;
  if (r == 0)
    return result;
  // For "1.2345E+0005", r is 2, which gives "123.45E+0003". For "1.2E-0004", r is 1, so the shift
  // is 2 and the exponent becomes 6, which gives "120.0E-0006".
  const int shift = negative ? 3 - r : r;
  const int newExponent = negative ? exponent - r + 3 : exponent - r;
  std::string mantissa = result.substr(0, e);
  const auto point = mantissa.find('.');
  std::string digits = mantissa.substr(0, point) + (point == std::string::npos ? "" : mantissa.substr(point + 1));
  const std::size_t newPoint = (point == std::string::npos ? mantissa.size() : point) + static_cast<std::size_t>(shift);
  // Zeros are appended so that at least one digit follows the point.
  if (digits.size() <= newPoint)
    digits.append(newPoint + 1 - digits.size(), '0');
  mantissa = digits.substr(0, newPoint) + "." + digits.substr(newPoint);
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "%04d", newExponent);
  return mantissa + result.substr(e, 2) + exponentText;
}

std::string IntToBaseText(std::uint64_t n, int radix)
{
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text;
  // The do-while makes 0 come out as "0". Each digit is put in front of the ones already written.
  do {
    text.insert(text.begin(), Digits[n % static_cast<std::uint64_t>(radix)]);
    n /= static_cast<std::uint64_t>(radix);
  } while (n != 0);
  return text;
}

}  // namespace engine
