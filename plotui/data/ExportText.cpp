/*
 * Turns series points into export text. Numbers get a general format with a set count of
 * significant digits, and the separator and the padding of the automatic layout are chosen here.
 * BuildExportLines writes one block per series: name, title lines, axis header, point rows in the
 * column order the options give, foot lines, then an empty line. ExportBytes turns the finished
 * lines into file bytes. The column rule in ExportColumnsAccepted is checked both by the dialog
 * before copying and inside BuildExportLines.
 */
#include "plotui/data/ExportText.h"

#include "plotui/series/Series.h"

#include <cmath>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

namespace plotui {

namespace {

// Nine significant digits for exported coordinates; the import grid shows fewer.
constexpr int kDigits = 9;

// The text's trailing zeros and a needless point removed.
void TrimZeros(std::string& digits)
{
  // Without this check an integer text such as "100" would lose its zeros. "1.500000" becomes
  // "1.5" and "2.000" becomes "2".
  if (digits.find('.') == std::string::npos)
    return;
  while (!digits.empty() && digits.back() == '0')
    digits.pop_back();
  if (!digits.empty() && digits.back() == '.')
    digits.pop_back();
}

}  // namespace

QString ExportNumber(double value) { return GeneralNumber(value, kDigits); }

QString GeneralNumber(double value, int digits)
{
  if (std::isnan(value))
    return QStringLiteral("NAN");
  if (std::isinf(value))
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (value == 0)
    return QStringLiteral("0");
  // The decimal exponent after rounding to the digits kept decides the notation; the conversions
  // are the locale-free ones, so the decimal point is always ".".
  char buffer[400];
  // Scientific notation with digits - 1 decimals gives exactly `digits` significant digits, so the
  // exponent read back is the one after rounding. 999999999.5 with 9 digits rounds to
  // "1.00000000e+09", exponent 9. atoi reads "+09" as 9.
  const auto sci = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
  const std::string scientific(buffer, sci.ptr);
  const std::size_t e = scientific.find('e');
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string text;
  // 0.00001 has exponent -5 and goes fixed with 9 - 1 + 5 = 13 decimals, "0.0000100000000",
  // trimmed to "0.00001". 1e-6 has exponent -6 and gives "1E-6".
  if (exponent >= -5 && exponent < digits) {
    const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                     std::max(0, digits - 1 - exponent));
    text.assign(buffer, fixed.ptr);
    TrimZeros(text);
  } else {
    // Only the mantissa is trimmed, before "E" and the bare exponent are added: "1.50000000e+20"
    // becomes "1.5E20".
    text = scientific.substr(0, e);
    TrimZeros(text);
    text += 'E';
    text += std::to_string(exponent);
  }
  return QString::fromLatin1(text);
}

QString PadAuto(const QString& text)
{
  const int n = int(text.size());
  // A 3-character text pads to 24 (21 spaces) and a 9-character text to 12. From 10 characters on
  // the width is 16, and a text already that long gets no padding.
  const int length = n < 10 ? 30 - 2 * n : 16;
  return n < length ? text + QString(length - n, QLatin1Char(' ')) : text;
}

QString ExportSeparator(const TExportOptions& options)
{
  switch (options.Delimiter) {
  case TExportDelimiter::Comma:
    return QStringLiteral(",");
  case TExportDelimiter::Tab:
    return QStringLiteral("\t");
  case TExportDelimiter::Slash:
    return QStringLiteral("/");
  case TExportDelimiter::UserDefine:
    return options.UserText;
  case TExportDelimiter::Automatic:
  case TExportDelimiter::Space:
    break;
  }
  // Automatic and Space both join with a space; BuildExportLines pads the first field for
  // Automatic only.
  return QStringLiteral(" ");
}

bool ExportColumnsAccepted(const TExportOptions& options)
{
  // With either axis line off, any column texts are accepted, but point rows are still written
  // only for "1","2" or "2","1".
  if (!options.XAxis || !options.YAxis)
    return true;
  const auto columns = [&](const char* x, const char* y) {
    return options.XColumn == QLatin1String(x) && options.YColumn == QLatin1String(y);
  };
  return columns("1", "2") || columns("2", "1");
}

bool BuildExportLines(const std::vector<TSeries*>& series, const TExportOptions& options,
                      const TExportSource& source, QStringList& lines)
{
  const QString separator = ExportSeparator(options);
  const bool automatic = options.Delimiter == TExportDelimiter::Automatic;
  auto pair = [&](const QString& first, const QString& second) {
    return (automatic ? PadAuto(first) : first) + separator + second;
  };
  const bool xFirst = options.XColumn == QLatin1String("1") && options.YColumn == QLatin1String("2");
  const bool yFirst = options.XColumn == QLatin1String("2") && options.YColumn == QLatin1String("1");
  for (TSeries* s : series) {
    if (options.Name)
      lines.append(s->Name);
    if (options.Title)
      lines.append(source.TitleLines);
    // The check runs after the first series' name and title lines, so those are already in lines
    // when false returns. An empty series list returns true with no lines.
    if (!ExportColumnsAccepted(options))
      return false;
    if (options.XAxis && options.YAxis) {
      // Both axes on and accepted means xFirst or yFirst holds, so the header order matches the
      // point columns.
      lines.append(xFirst ? pair(source.XAxisName, source.YAxisName) : pair(source.YAxisName, source.XAxisName));
    } else if (options.XAxis) {
      lines.append(source.XAxisName);
    } else if (options.YAxis) {
      lines.append(source.YAxisName);
    }
    if (xFirst || yFirst) {
      const int count = s->GetCount();
      lines.reserve(lines.size() + count);
      for (int i = 0; i < count; ++i) {
        const plot::TFloatPoint p = s->GetPoint(i);
        const QString x = ExportNumber(p.X), y = ExportNumber(p.Y);
        lines.append(xFirst ? pair(x, y) : pair(y, x));
      }
    }
    if (options.Foot)
      lines.append(source.FootLines);
    // An empty line closes each series block.
    lines.append(QString());
  }
  return true;
}

QByteArray ExportBytes(const QStringList& lines)
{
  QString text;
  for (const QString& line : lines) {
    text += line;
    text += QStringLiteral("\r\n");
  }
  // "µ" (0xB5) keeps the file in Latin-1 as one byte; a single character above 0xFF makes the
  // whole text UTF-8.
  for (const QChar c : text)
    if (c.unicode() > 0xFF)
      return text.toUtf8();
  return text.toLatin1();
}

}  // namespace plotui
