// Result texts read back: the value a text of FormatResult or ComplexToText shows.
#include "engine/evaluator/ComplexEvaluator.h"
#include "engine/state/EngineState.h"
#include "engine/evaluator/ResultText.h"
#include "engine/number/NumberBases.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>

namespace engine {

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t i)
{
  while (i < text.size() && IsDecimalDigit(text[i]))
    ++i;
  return i;
}

// The significant digits of a decimal text (no leading or trailing zeros) and the power of ten that
// makes them a fraction: "118.90E+4930" is 0.1189 x 10^4933. The exponent saturates far beyond the range.
struct TDecimalDigits {
  std::string Digits;
  long Exponent = 0;
  bool operator==(const TDecimalDigits&) const = default;
};

TDecimalDigits SignificantDigits(std::string_view text)
{
  TDecimalDigits read;
  const std::size_t e = text.find_first_of("Ee");
  const std::string_view mantissa = text.substr(0, e);
  long point = static_cast<long>(mantissa.find('.') == std::string_view::npos ? mantissa.size() : mantissa.find('.'));
  for (const char c : mantissa) {
    if (c == '.')
      continue;
    if (read.Digits.empty() && c == '0')
      --point;  // a leading zero
    else
      read.Digits += c;
  }
  while (!read.Digits.empty() && read.Digits.back() == '0')
    read.Digits.pop_back();
  long exponent = 0;
  if (e != std::string_view::npos) {
    for (const char c : text.substr(e + 2))
      exponent = std::min(exponent * 10 + (c - '0'), 1000000L);
    if (text[e + 1] == '-')
      exponent = -exponent;
  }
  read.Exponent = exponent + point;
  return read;
}

// A text beyond the largest value that is that value rounded up to the text's digits, as a result text
// shows it (1.1897314954E+4932).
bool IsLargestValueRounded(std::string_view text)
{
  const TDecimalDigits read = SignificantDigits(text);
  if (read.Digits.empty())
    return false;
  char buffer[64];
  const int places = std::min(static_cast<int>(read.Digits.size()), std::numeric_limits<Extended>::max_digits10) - 1;
  std::snprintf(buffer, sizeof buffer, "%.*Le", places, std::numeric_limits<Extended>::max());
  return SignificantDigits(buffer) == read;
}

// A decimal magnitude as MagnitudeText writes it: digits with at most one point, then an exponent "E"
// with its sign and digits. A text that lacks the exponent's sign ("1E5") is no decimal one: hexadecimal.
// A text beyond the range is no value, unless it is the largest value rounded.
bool ReadDecimal(std::string_view text, Extended& value)
{
  std::size_t i = SkipDigits(text, 0);
  std::size_t digits = i;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = i + 1;
    i = SkipDigits(text, fraction);
    digits += i - fraction;
  }
  if (digits == 0)
    return false;
  if (i < text.size() && text[i] == 'E') {
    if (i + 1 >= text.size() || (text[i + 1] != '+' && text[i + 1] != '-'))
      return false;
    const std::size_t exponent = i + 2;
    i = SkipDigits(text, exponent);
    if (i == exponent)
      return false;
  }
  if (i != text.size())
    return false;
  const Extended read = std::strtold(std::string(text).c_str(), nullptr);
  if (std::isinf(read)) {
    if (!IsLargestValueRounded(text))
      return false;
    value = std::numeric_limits<Extended>::max();
    return true;
  }
  if (read == 0 && !SignificantDigits(text).Digits.empty())
    return false;  // below the range
  value = read;
  return true;
}

// Whole digits of a radix, hexadecimal ones in capitals as IntToBaseText writes them.
bool ReadWhole(std::string_view text, int radix, Extended& value)
{
  if (text.empty())
    return false;
  Extended whole = 0;
  for (const char c : text) {
    const int digit = IsDecimalDigit(c) ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : radix;
    if (digit >= radix)
      return false;
    whole = whole * radix + digit;
  }
  value = whole;
  return true;
}

// Groups of bits, each followed by a blank.
bool ReadBinary(std::string_view text, Extended& value)
{
  if (text.empty() || text.back() != ' ')
    return false;
  std::string bits;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ' ')
      bits += text[i];
    else if (i == 0 || text[i - 1] == ' ')
      return false;  // a group is never empty
  }
  return ReadWhole(bits, 2, value);
}

// Hours, minutes and whole seconds: "h:m:s".
bool ReadSexagesimal(std::string_view text, Extended& value)
{
  const auto first = text.find(':');
  const auto second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos)
    return false;
  const std::string_view parts[] = {text.substr(0, first), text.substr(first + 1, second - first - 1),
                                    text.substr(second + 1)};
  Extended seconds = 0;
  for (const std::string_view part : parts) {
    Extended n = 0;
    if (part.empty() || SkipDigits(part, 0) != part.size() || !ReadWhole(part, 10, n))
      return false;
    seconds = seconds * 60 + n;
  }
  value = seconds / 3600;
  return true;
}

// One part of a complex text with its sign ("+" or "-" in front of the imaginary part and the angle).
bool ReadSignedPart(std::string_view text, Extended& value)
{
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  return !text.empty() && text.front() != '+' && ReadResultText(text, value);
}

bool FormatShows(const TNumberFormat& format, Extended value, std::string_view text)
{
  std::string shown;
  int errorCode = 0;
  return FormatNumber(format, value, shown, errorCode) && shown == text;
}

}  // namespace

bool ReadResultText(std::string_view text, Extended& value)
{
  const bool negative = !text.empty() && text.front() == '-';
  if (negative)
    text.remove_prefix(1);
  Extended magnitude = 0;
  if (!ReadSexagesimal(text, magnitude) && !ReadBinary(text, magnitude) && !ReadDecimal(text, magnitude) &&
      !ReadWhole(text, 16, magnitude))
    return false;
  if (!std::isfinite(magnitude))
    return false;
  value = negative ? -magnitude : magnitude;
  return true;
}

bool ReadComplexResultText(std::string_view text, TComplex& value)
{
  static constexpr std::string_view Exp = "*exp(";
  static constexpr std::string_view PolarEnd = "i)";
  const auto exp = text.find(Exp);
  if (exp != std::string_view::npos) {
    if (text.size() < exp + Exp.size() + PolarEnd.size() || text.substr(text.size() - PolarEnd.size()) != PolarEnd)
      return false;
    const std::string_view angle = text.substr(exp + Exp.size(), text.size() - PolarEnd.size() - exp - Exp.size());
    TComplex read{cfPolar, 0, 0};
    if (!ReadResultText(text.substr(0, exp), read.X) || !ReadSignedPart(angle, read.Y))
      return false;
    value = read;
    return true;
  }
  if (text.empty() || text.back() != 'i')
    return false;
  text.remove_suffix(1);
  // The imaginary part begins at the last sign that is not an exponent's.
  std::size_t split = text.size();
  while (split > 1 && !((text[split - 1] == '+' || text[split - 1] == '-') && text[split - 2] != 'E'))
    --split;
  if (split <= 1)
    return false;
  TComplex read{cfRectangular, 0, 0};
  if (!ReadResultText(text.substr(0, split - 1), read.X) || !ReadSignedPart(text.substr(split - 1), read.Y))
    return false;
  value = read;
  return true;
}

bool ShowsValue(std::string_view text, Extended value, int digits)
{
  static constexpr int Notations[] = {nmScn, nmFix, nmEng, nmSxg};
  static constexpr int AnyGroup[] = {TNumberFormat{}.DigitGroup};
  for (std::size_t base = 0; base < NumberBases.size(); ++base) {
    const TNumberBase& entry = NumberBases[base];
    // A result in a radix other than ten shows in any notation alike, an ungrouped one in any group.
    const std::span<const int> notations = entry.TakesNotation() ? std::span(Notations) : std::span(Notations).first(1);
    const std::span<const int> groups = entry.Grouped() ? entry.DigitGroups : std::span<const int>(AnyGroup);
    for (const int notation : notations)
      for (const int group : groups)
        if (FormatShows({notation, static_cast<int>(base), digits, group}, value, text))
          return true;
  }
  return false;
}

bool ShowsComplexValue(std::string_view text, const TComplex& value, int digits)
{
  const std::uint8_t form = ComplexForm;
  const int notation = NotationMode;
  bool shows = false;
  for (const std::uint8_t shownForm : {cfRectangular, cfPolar})
    for (const int shownNotation : {nmScn, nmFix, nmEng}) {
      ComplexForm = shownForm;
      NotationMode = shownNotation;
      shows = shows || ComplexToText(value, digits) == text;
    }
  ComplexForm = form;
  NotationMode = notation;
  return shows;
}

}  // namespace engine
