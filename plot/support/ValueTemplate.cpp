/*
 * Formats one number through a printf-like template. Plain text is copied and "%%" gives a percent
 * sign. A conversion has an optional "index:" prefix, "-" for left justification, a width, a "."
 * precision and a type letter f, e, g, n or m in either case. FormatValueTemplate scans the
 * template, ReadNumber reads each digit run, Convert makes the text through std::to_chars or
 * GeneralText, and the text is padded to the width. A malformed template, or one that asks for a
 * second value, gives std::nullopt.
 */
#include "plot/support/ValueTemplate.h"

#include "plot/support/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace plot {

namespace {

// Requested precisions above this are lowered to it.
constexpr int kMaxTemplatePrecision = 18;

struct TConversion {
  bool leftJustify = false;
  int width = 0;
  int precision = -1;  // none given
  char type = 0;
};

QString Chars(double value, std::chars_format format, int precision)
{
  std::array<char, 512> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
  // The buffer holds no terminator, so the length comes from result.ptr.
  return QString::fromLatin1(buffer.data(), int(result.ptr - buffer.data()));
}

QString WithThousands(const QString& fixed)
{
  const int point = int(fixed.indexOf(QLatin1Char('.')));
  const int start = fixed.startsWith(QLatin1Char('-')) ? 1 : 0;
  QString text = fixed;
  // Commas go in every three digits leftwards from the point (or the end), stopping before a
  // leading minus. Inserting right to left keeps the lower positions valid: "-1234567.50" becomes
  // "-1,234,567.50".
  for (int i = (point < 0 ? int(fixed.size()) : point) - 3; i > start; i -= 3)
    text.insert(i, QLatin1Char(','));
  return text;
}

// d.ddd with precision digits in all, "E", the exponent's sign and at least three digits.
QString Scientific(double value, int precision)
{
  // to_chars counts digits after the point, so precision - 1 gives precision significant digits:
  // 1234.5 at precision 3 is "1.23e+03", rewritten as "1.23E+003".
  const QString text = Chars(value, std::chars_format::scientific, precision - 1);
  const int e = int(text.indexOf(QLatin1Char('e')));
  const int exponent = text.mid(e + 1).toInt();
  return text.left(e) + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
         QString::number(std::abs(exponent)).rightJustified(3, QLatin1Char('0'));
}

QString Convert(const TConversion& c, double value)
{
  if (std::isnan(value))
    return QStringLiteral("NAN");
  if (std::isinf(value))
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  // Without a precision, f, n and m use 2 decimals, and e and g use 15 significant digits; e and g
  // are clamped to 1..18.
  switch (c.type) {
  case 'f':
    return Chars(value, std::chars_format::fixed, c.precision < 0 ? 2 : std::min(c.precision, kMaxTemplatePrecision));
  case 'n':
  // n and m are the same: fixed notation with thousands separators.
  case 'm':
    return WithThousands(
        Chars(value, std::chars_format::fixed, c.precision < 0 ? 2 : std::min(c.precision, kMaxTemplatePrecision)));
  case 'e':
    return Scientific(value, std::clamp(c.precision < 0 ? 15 : c.precision, 1, kMaxTemplatePrecision));
  default:
    // Only 'g' reaches this branch, since FormatValueTemplate rejects other letters.
    return QString::fromLatin1(GeneralText(value, std::clamp(c.precision < 0 ? 15 : c.precision, 1, kMaxTemplatePrecision)));
  }
}

// Reads a run of digits at i; -1 when there is none.
int ReadNumber(const QString& s, int& i)
{
  int n = -1;
  while (i < int(s.size()) && s[i].isDigit() && s[i].unicode() < 128) {
    // Capped at 9999 so long digit runs can't overflow. A -1 start tells "no digits" apart from
    // "0".
    n = std::min((n < 0 ? 0 : n) * 10 + (s[i].unicode() - '0'), 9999);
    ++i;
  }
  return n;
}

}  // namespace

std::optional<QString> FormatValueTemplate(const QString& format, double value)
{
  QString out;
  int nextArgument = 0;
  const int n = int(format.size());
  for (int i = 0; i < n; ++i) {
    if (format[i] != QLatin1Char('%')) {
      out += format[i];
      continue;
    }
    // A '%' as the last character makes the template malformed.
    if (++i >= n)
      return std::nullopt;
    if (format[i] == QLatin1Char('%')) {
      out += QLatin1Char('%');
      continue;
    }
    TConversion c;
    const int start = i;
    // Digits followed by ':' are an argument index. Otherwise i goes back, and the same digits are
    // read again as the width.
    if (const int index = ReadNumber(format, i); i < n && format[i] == QLatin1Char(':')) {
      // "%:f", with no digits, means index 0.
      nextArgument = std::max(index, 0);
      ++i;
    } else {
      i = start;  // a width, read again below
    }
    if (i < n && format[i] == QLatin1Char('-')) {
      c.leftJustify = true;
      ++i;
    }
    c.width = std::max(ReadNumber(format, i), 0);
    if (i < n && format[i] == QLatin1Char('.')) {
      ++i;
      c.precision = std::max(ReadNumber(format, i), 0);
    }
    // Only argument 0 exists. After the first conversion nextArgument is 1, so "%f %f" fails,
    // while "%f %0:f" formats the value twice.
    if (i >= n || nextArgument != 0)
      return std::nullopt;  // only the one value
    c.type = char(format[i].toLower().unicode());
    if (c.type != 'f' && c.type != 'e' && c.type != 'g' && c.type != 'n' && c.type != 'm')
      return std::nullopt;
    ++nextArgument;
    const QString text = Convert(c, value);
    // Padding uses spaces and never truncates: width 8 on "3.14" gives "    3.14".
    out += c.leftJustify ? text.leftJustified(c.width) : text.rightJustified(c.width);
  }
  return out;
}

}  // namespace plot
