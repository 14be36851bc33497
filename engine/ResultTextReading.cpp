// Result texts read back: the value a text of FormatResult or ComplexToText shows.
#include "engine/ComplexEvaluator.h"
#include "engine/ResultText.h"

#include <cstdlib>
#include <limits>

namespace engine {

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t i)
{
  while (i < text.size() && IsDecimalDigit(text[i]))
    ++i;
  return i;
}

// A decimal magnitude as MagnitudeText writes it: digits with at most one point, then an exponent "E"
// with its sign and digits. A text that lacks the exponent's sign ("1E5") is no decimal one: hexadecimal.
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
  value = std::strtold(std::string(text).c_str(), nullptr);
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

}  // namespace

bool ReadResultText(std::string_view text, Extended& value)
{
  const bool negative = !text.empty() && text.front() == '-';
  if (negative)
    text.remove_prefix(1);
  Extended magnitude = 0;
  if (text == "INF")
    magnitude = std::numeric_limits<Extended>::infinity();
  else if (text == "NAN" && !negative)
    magnitude = std::numeric_limits<Extended>::quiet_NaN();
  else if (!ReadSexagesimal(text, magnitude) && !ReadBinary(text, magnitude) && !ReadDecimal(text, magnitude) &&
           !ReadWhole(text, 16, magnitude))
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

}  // namespace engine
