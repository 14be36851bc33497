/*
 * Converts the program's font description to Qt and back, and reads symbol-font text as Unicode.
 * TFont keeps its size in points and its height in pixels linked through PixelsPerInch: the height
 * is -points * PixelsPerInch / 72, so changing either one changes the other. Every setter passes
 * its new value through ChangeValue or Change of the drawing tool base. ToQFont is the one way a
 * description becomes a drawable QFont, with the face name mapped to a free face first.
 */
#include "platform/Font.h"

#include "platform/CanvasRounding.h"

#include <QFont>
#include <QFontMetricsF>
#include <cmath>
#include <utility>

namespace platform {

int TFont::Size() const
{
  // Height is negative for a character height, so negating gives positive points: -11 at 96 ppi is
  // 11 * 72 / 96 = 8.25 before MulDiv's rounding.
  return -MulDiv(data_.Height, 72, data_.PixelsPerInch);
}

void TFont::SetName(const QString& name)
{
  ChangeValue(&TFontData::Name, name);
}

void TFont::SetSize(int points)
{
  ChangeValue(&TFontData::Height, -MulDiv(points, data_.PixelsPerInch, 72));
}

void TFont::SetHeight(int pixels)
{
  ChangeValue(&TFontData::Height, pixels);
}

void TFont::SetStyle(TFontStyles style)
{
  ChangeValue(&TFontData::Style, style);
}

void TFont::SetColor(TColor color)
{
  ChangeValue(&TFontData::Color, color);
}

void TFont::SetCharset(int charset)
{
  ChangeValue(&TFontData::Charset, charset);
}

void TFont::SetPitch(TFontPitch pitch)
{
  ChangeValue(&TFontData::Pitch, pitch);
}

void TFont::SetEscapement(int tenthsOfDegree)
{
  // The modulo keeps the sign in C++, so 4500 becomes 900 and -900 stays -900.
  ChangeValue(&TFontData::Escapement, tenthsOfDegree % 3600);
}

void TFont::SetPixelsPerInch(int ppi)
{
  // Zero or a negative resolution would make every size-to-height conversion divide by nothing, so
  // the fixed screen resolution is used instead.
  ChangeValue(&TFontData::PixelsPerInch, ppi > 0 ? ppi : kScreenPixelsPerInch);
}

void TFont::SetData(const TFontData& data)
{
  TFontData d = data;
  if (d.PixelsPerInch <= 0)
    d.PixelsPerInch = kScreenPixelsPerInch;
  Change(d);
}

void TFont::Assign(const TFont& other)
{
  TFontData d = other.data_;
  if (d.PixelsPerInch != data_.PixelsPerInch) {
    // The height is rebuilt from the other font's points at this resolution, so a 12-point font at
    // 120 ppi (height -20) arrives here at 96 ppi as -MulDiv(12, 96, 72) = -16.
    d.Height = -MulDiv(other.Size(), data_.PixelsPerInch, 72);
    d.PixelsPerInch = data_.PixelsPerInch;
  }
  Change(d);
}

QString MapFaceName(const QString& name)
{
  // Names are compared trimmed and lower-cased, and an empty name falls to the sans face; a name
  // matching no list is returned as given, untrimmed.
  const QString n = name.trimmed().toLower();
  if (n == u"arial" || n == u"ms sans serif" || n == u"helvetica" || n == u"tahoma"
      || n == u"verdana" || n == u"system" || n == u"ms shell dlg" || n == u"ms shell dlg 2"
      || n == u"small fonts" || n.isEmpty())
    return QStringLiteral("Liberation Sans");
  if (n == u"times new roman" || n == u"times" || n == u"ms serif" || n == u"symbol")
    return QStringLiteral("Liberation Serif");
  if (n == u"courier new" || n == u"courier" || n == u"fixedsys" || n == u"terminal")
    return QStringLiteral("Liberation Mono");
  return name;
}

bool IsSymbolFont(const TFontData& font)
{
  return font.Charset == SYMBOL_CHARSET || font.Name.trimmed().compare(u"symbol", Qt::CaseInsensitive) == 0;
}

namespace {

// Signs of the symbol encoding outside the letters; any other code stands for itself.
char16_t SymbolSignToUnicode(char16_t code)
{
  static constexpr std::pair<char16_t, char16_t> kSigns[] = {
    {0xA5, 0x221E},  // infinity
    {0xD6, 0x221A},  // square root
    {0xB4, 0x00D7},  // times
    {0xB8, 0x00F7},  // divide
    {0xA3, 0x2264},  // less or equal
    {0xB3, 0x2265},  // greater or equal
    {0xB9, 0x2260},  // not equal
    {0xE5, 0x2211},  // sum
    {0xF2, 0x222B},  // integral
  };
  for (const auto& [symbol, unicode] : kSigns)
    if (code == symbol)
      return unicode;
  return code;
}

}  // namespace

QString SymbolToUnicode(const QString& text)
{
  // Letters of the symbol encoding, 'A'..'Z' then 'a'..'z'.
  static const char16_t kUpper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
  static const char16_t kLower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    // Letters index the tables by their distance from 'A' or 'a'; every other code goes through
    // the sign table and otherwise stays as it is.
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z')
      out += QChar(kUpper[u - 'A']);
    else if (u >= 'a' && u <= 'z')
      out += QChar(kLower[u - 'a']);
    else
      out += QChar(SymbolSignToUnicode(u));
  }
  return out;
}

TFontStyles FontStylesOf(const QFont& font)
{
  TFontStyles style = 0;
  if (font.bold())
    style |= fsBold;
  if (font.italic())
    style |= fsItalic;
  if (font.underline())
    style |= fsUnderline;
  if (font.strikeOut())
    style |= fsStrikeOut;
  return style;
}

QFont ToQFont(const TFontData& font)
{
  QFont q(MapFaceName(font.Name));
  q.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  q.setHintingPreference(QFont::PreferFullHinting);
  q.setKerning(false);
  q.setBold(font.Style & fsBold);
  q.setItalic(font.Style & fsItalic);
  q.setUnderline(font.Style & fsUnderline);
  q.setStrikeOut(font.Style & fsStrikeOut);
  if (font.Pitch == TFontPitch::fpFixed)
    q.setFixedPitch(true);
  int pixels = std::abs(font.Height);
  // A positive height measures the whole cell, so the face is measured at 1000 pixels and scaled:
  // a height of 13 with ascent plus descent of 1150 gives 13 * 1000 / 1150, about 11 pixels.
  if (font.Height > 0) {
    // A cell height: take off the internal leading of the face.
    q.setPixelSize(1000);
    const QFontMetricsF m(q);
    const double cell = m.ascent() + m.descent();
    if (cell > 0)
      pixels = SafeRound(font.Height * 1000.0 / cell);
  }
  // A height of 0 falls back to 11 pixels, and nothing smaller than 1 reaches setPixelSize.
  q.setPixelSize(std::max(1, pixels == 0 ? 11 : pixels));
  return q;
}

}  // namespace platform
