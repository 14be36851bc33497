/*
 * Formats a double by a picture string of '0' and '#' placeholders, ',' for grouping, '.' for
 * decimals, E+ or E- exponents and quoted literals, with up to three ';'-separated sections for
 * positive, negative and zero values. FormatFloatPicture splits the picture, chooses the section
 * and reads it once into a TParsedPicture. FormatMagnitude then renders the absolute value, and
 * the minus sign is added only when no negative section is in use. NaN, infinities, empty pictures
 * and values too large for fixed notation go to FormatFloatGeneral instead.
 */
#include "chart/support/NumberPicture.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace chart {

namespace {
// Pictures without an exponent switch to general format at or above this magnitude.
constexpr double kGeneralAbove = 1e18;
// Caps the decimals asked of QString::number, however many placeholders follow the dot.
constexpr int kMaxDecimals = 18;

bool IsDigitPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

// One section of a picture, read once.
struct TParsedPicture {
  QString Prefix;  // text before the first placeholder
  QString Suffix;  // text after it, in order
  // Count of '0' before the dot: the least number of integer digits, padded with zeros.
  int IntZeros = 0;
  bool Thousands = false;
  int DecZeros = 0;   // decimals always shown
  int DecPlaces = 0;  // decimals shown at most
  // Every placeholder before the dot; in scientific form it sets how many mantissa digits stand
  // left of the decimal separator.
  int IntPlaceholders = 0;
  bool Scientific = false;
  QChar ExpChar;
  bool ExpAlwaysSigned = false;
  // Number of '0' after E+ or E-, the least width of the exponent.
  int ExpDigits = 0;
};

QStringList SplitSections(const QString& picture)
{
  // Starts with one empty section so an empty picture or a leading ';' still yields section 0;
  // quote characters stay in the section text for ReadPicture to treat as literals.
  QStringList sections{QString()};
  QChar quote;
  for (const QChar c : picture) {
    if (!quote.isNull()) {
      if (c == quote)
        quote = QChar();
    } else if (c == u'\'' || c == u'"') {
      // While quote is set, a ';' is plain text, not a separator.
      quote = c;
    } else if (c == u';') {
      // The ';' itself goes into neither section.
      sections.append(QString());
      continue;
    }
    sections.last().append(c);
  }
  return sections;
}

TParsedPicture ReadPicture(const QString& section)
{
  TParsedPicture p;
  bool seenPlaceholder = false;
  bool afterDecimal = false;
  // Literal text before the first placeholder goes to Prefix and everything after to Suffix, so
  // "$#,##0.00 USD" gives Prefix "$" and Suffix " USD".
  auto literal = [&](const QString& text) { (seenPlaceholder ? p.Suffix : p.Prefix) += text; };
  for (qsizetype i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (c == u'\'' || c == u'"') {
      const qsizetype end = section.indexOf(c, i + 1);
      // An unclosed quote takes the rest of the section as literal text.
      literal(section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1));
      i = end < 0 ? section.size() : end;
    } else if (IsDigitPlaceholder(c) && !p.Scientific) {
      seenPlaceholder = true;
      if (afterDecimal) {
        ++p.DecPlaces;
        // DecZeros tracks the position of the last '0', so "0.0#0" keeps all three decimals; a '#'
        // after the last '0' allows a digit but does not force it.
        if (c == u'0')
          p.DecZeros = p.DecPlaces;
      } else {
        ++p.IntPlaceholders;
        if (c == u'0')
          ++p.IntZeros;
      }
    } else if (c == u'.' && !afterDecimal && !p.Scientific) {
      afterDecimal = true;
    } else if (c == u',' && !afterDecimal && !p.Scientific) {
      p.Thousands = true;
    } else if ((c == u'E' || c == u'e') && !p.Scientific && seenPlaceholder && i + 1 < section.size() &&
               (section[i + 1] == u'+' || section[i + 1] == u'-')) {
      // An E counts as exponent only after a placeholder and with a sign right after it; otherwise
      // it is literal. Once it is read, further placeholders, dots and commas also become literal
      // text.
      p.Scientific = true;
      p.ExpChar = c;
      // Steps onto the sign; '+' asks for a sign on positive exponents too.
      p.ExpAlwaysSigned = section[++i] == u'+';
      while (i + 1 < section.size() && section[i + 1] == u'0') {
        ++p.ExpDigits;
        ++i;
      }
    } else {
      literal(QString(c));
    }
  }
  return p;
}

QString GroupThousands(const QString& digits, QChar separator)
{
  QString grouped;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    // A separator goes before each digit that starts a group of three counted from the right:
    // "1234567" gives "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0)
      grouped.append(separator);
    grouped.append(digits[i]);
  }
  return grouped;
}

QString TrimDecimals(QString decimals, int keep)
{
  // Drops trailing zeros beyond the forced ones: "500" with keep 1 becomes "5".
  while (decimals.size() > keep && decimals.endsWith(u'0'))
    decimals.chop(1);
  return decimals;
}

bool AllZero(const QString& digits)
{
  return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c == u'0'; });
}

// The digits of magnitude by the picture, and whether they are all zero.
QString FormatMagnitude(const TParsedPicture& p, double magnitude, TNumberSeparators separators, bool& zero)
{
  const int places = std::min(p.DecPlaces, kMaxDecimals);
  QString intPart;
  QString decimals;
  QString exponent;
  if (p.Scientific) {
    const int intDigits = std::max(1, p.IntPlaceholders);
    const QString text = QString::number(magnitude, 'e', intDigits - 1 + places);  // d.ddde+XX
    const qsizetype e = text.indexOf(u'e');
    const QString mantissa = QString(text.left(e)).remove(u'.');
    // The power is lowered by the extra integer digits taken into the mantissa, so the value is
    // unchanged: 1234.5 with "00.0E+00" gives mantissa "123", power 3 - 1 = 2, and "12.3E+02".
    int power = text.mid(e + 1).toInt() - (intDigits - 1);
    // Zero would otherwise get a negative power from the shift above.
    if (magnitude == 0)
      power = 0;
    intPart = mantissa.left(intDigits);
    decimals = TrimDecimals(mantissa.mid(intDigits), p.DecZeros);
    QString powerDigits = QString::number(std::abs(power)).rightJustified(p.ExpDigits, u'0');
    exponent = QString(p.ExpChar) + (power < 0 ? "-" : p.ExpAlwaysSigned ? "+" : "") + powerDigits;
  } else {
    const QString text = QString::number(magnitude, 'f', places);
    const qsizetype dot = text.indexOf(u'.');
    intPart = dot < 0 ? text : text.left(dot);
    decimals = TrimDecimals(dot < 0 ? QString() : text.mid(dot + 1), p.DecZeros);
  }
  // Decided before padding, on the rounded digits, so -0.004 with "0.00" counts as zero and prints
  // "0.00" with no minus.
  zero = AllZero(intPart) && AllZero(decimals);
  // A lone "0" is cleared so '#' shows no integer digit: 0.5 with "#.##" gives ".5", while "0.##"
  // pads back to "0.5".
  if (AllZero(intPart))
    intPart.clear();
  intPart = intPart.rightJustified(p.IntZeros, u'0');
  if (p.Thousands)
    intPart = GroupThousands(intPart, separators.Thousands);
  QString result = intPart;
  if (!decimals.isEmpty())
    result += separators.Decimal + decimals;
  return result + exponent;
}
}  // namespace

QString FormatFloatGeneral(double value, TNumberSeparators separators)
{
  if (std::isnan(value))
    return QStringLiteral("NAN");
  if (std::isinf(value))
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  // 15 significant digits; 'g' picks exponent form on its own, which is then rewritten without the
  // '+' and leading zeros: 1e20 gives "1E20", 1.5e-7 gives "1.5E-7".
  QString text = QString::number(value, 'g', 15).toUpper();
  const qsizetype e = text.indexOf(u'E');
  if (e >= 0) {
    const int power = text.mid(e + 1).toInt();
    text = text.left(e) + u'E' + QString::number(power);
  }
  // Only the decimal point is localized; no thousands separator is used here.
  return text.replace(u'.', separators.Decimal);
}

QString FormatFloatPicture(const QString& picture, double value, TNumberSeparators separators)
{
  if (picture.isEmpty() || !std::isfinite(value))
    return FormatFloatGeneral(value, separators);
  const QStringList sections = SplitSections(picture);
  // The negative section is used only when present and non-empty; it carries its own sign text, so
  // -5 with "0;(0)" gives "(5)" and no minus is added.
  const bool ownNegative = value < 0 && sections.size() >= 2 && !sections[1].isEmpty();
  TParsedPicture p = ReadPicture(sections[ownNegative ? 1 : 0]);
  const double magnitude = std::fabs(value);
  if (magnitude >= kGeneralAbove && !p.Scientific)
    return FormatFloatGeneral(value, separators);
  bool zero = false;
  QString digits = FormatMagnitude(p, magnitude, separators, zero);
  // The zero section replaces the output only when the chosen section rendered all zeros: 0.001
  // with "0.0;;'none'" gives "none".
  if (zero && sections.size() >= 3 && !sections[2].isEmpty()) {
    p = ReadPicture(sections[2]);
    digits = FormatMagnitude(p, 0, separators, zero);
    return p.Prefix + digits + p.Suffix;
  }
  const bool minus = value < 0 && !ownNegative && !zero;
  return (minus ? QStringLiteral("-") : QString()) + p.Prefix + digits + p.Suffix;
}

}  // namespace chart
