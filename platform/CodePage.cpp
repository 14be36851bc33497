/*
 * Converts between the program's 8-bit text and Unicode. A 32-entry table covers bytes 0x80-0x9F,
 * and every other byte maps to the code point of the same number. ToCodePage stops at the first
 * character with no byte and reports it together with its index.
 */
#include "platform/CodePage.h"

#include <array>

namespace platform {

namespace {

// The characters of the bytes 0x80-0x9F; an unused byte stands for the control character of its number.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',  // 0x80
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',  // 0x88
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',  // 0x90
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',  // 0x98
};

}  // namespace

QChar CodePageChar(unsigned char byte)
{
  // Example: byte 0x80 reads entry 0 and byte 0x9F reads entry 31.
  if (byte >= 0x80 && byte < 0xA0)
    return QChar(kHighControls[byte - 0x80]);
  return QChar(char16_t(byte));
}

unsigned char CodePageByte(char16_t c)
{
  // Characters below 0x80 and from 0xA0 to 0xFF map to their own number. Characters from 0x80 to
  // 0x9F fall through to the table search, which holds the five control characters at their own
  // index.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
    return static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c)
      return static_cast<unsigned char>(0x80 + i);
  // 0 also means NUL, so ToCodePage checks c != 0 before treating it as a failure.
  return 0;
}

QString FromCodePage(std::string_view bytes)
{
  // Sized to the byte count, since every byte becomes exactly one UTF-16 unit.
  QString text(qsizetype(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char byte : bytes)
    *out++ = CodePageChar(static_cast<unsigned char>(byte));
  return text;
}

TCodePageText ToCodePage(const QString& text)
{
  TCodePageText result;
  result.Text.reserve(std::size_t(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    const unsigned char byte = CodePageByte(c);
    if (byte == 0 && c != 0) {
      result.NotHeldAt = i;
      // A high surrogate followed by a low one is reported as a single code point. A lone
      // surrogate is reported as its own unit.
      const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
      result.NotHeld = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : char32_t(c);
      return result;
    }
    result.Text.push_back(static_cast<char>(byte));
  }
  return result;
}

QString DescribedCharacter(char32_t c)
{
  // The code is padded to at least four upper-case hex digits; a code point above FFFF shows five
  // or six.
  return QLatin1Char('"') + QString::fromUcs4(&c, 1) + QStringLiteral("\" (U+") +
         QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper() + QLatin1Char(')');
}

}  // namespace platform
