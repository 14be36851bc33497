/*
 * Converts text between the window's Unicode strings and the engine's one-byte text. EngineChar
 * holds the per-character rule: an operator sign maps to its engine byte through MeaningOf, and
 * any other character keeps its code when that code fits a byte and is not a control character or
 * the end marker. ToEngineText and EngineBytes both build on EngineChar. The first records where
 * the first refused character sits; the second lets tabs and line breaks through. File names skip
 * this mapping and use Qt's file-name encoding instead.
 */
#include "tools/EngineText.h"

#include "engine/number/CharClasses.h"
#include "platform/CodePage.h"

#include <QFile>

#include <algorithm>

namespace tools {

namespace {

// Refused by EngineChar in the same way as a control character.
constexpr unsigned char kEndMarker = 127;

// Characters outside Latin-1, and Latin-1 signs users type for operators, with their engine meaning.
unsigned char MeaningOf(char16_t c)
{
  switch (c) {
    case u'\u221A': return engine::chRoot;     // square root
    case u'\u03C0': return engine::chPilcrow;  // pi
    case u'\u2212': return '-';                // minus sign
    case u'\u00D7': return '*';                // multiplication sign
    case u'\u00F7': return '/';                // division sign
    case u'\u22C5': return '*';                // dot operator
    default: return 0;
  }
}

}  // namespace

unsigned char EngineChar(QChar c)
{
  const char16_t code = c.unicode();
  // The meaning is checked first. "√" and "π" lie above 255 and would otherwise be refused, while
  // "×" and "÷" are Latin-1 and would otherwise reach the engine unchanged.
  if (const unsigned char meaning = MeaningOf(code))
    return meaning;
  // 0x80 to 0x9F is Unicode's C1 control range. Any code above 255 has no single byte.
  const bool highControl = code >= 0x80 && code < 0xA0;
  if (code < 32 || code == kEndMarker || highControl || code > 255)
    return 0;
  return static_cast<unsigned char>(code);
}

TEngineText ToEngineText(const QString& text)
{
  TEngineText result;
  result.Text.reserve(std::size_t(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const unsigned char byte = EngineChar(text[i]);
    if (byte == 0 && result.NotAllowedAt < 0)
      result.NotAllowedAt = int(i);
    result.Text.push_back(byte == 0 ? kNotAllowed : static_cast<char>(byte));
  }
  return result;
}

std::string EngineBytes(const QString& text)
{
  std::string bytes;
  bytes.reserve(std::size_t(text.size()));
  for (const QChar c : text) {
    const bool lineBreakOrTab = c == u'\t' || c == u'\n' || c == u'\r';
    // EngineChar would refuse these because they are below 32, so they are passed through by their
    // own code.
    const unsigned char byte = lineBreakOrTab ? static_cast<unsigned char>(c.unicode()) : EngineChar(c);
    bytes.push_back(byte == 0 ? kNotAllowed : static_cast<char>(byte));
  }
  return bytes;
}

QString WithEngineChars(const QString& text)
{
  QString result = text;
  // Unlike ToEngineText, a character without a byte is left as it is. Only characters that have a
  // meaning are replaced, by the QChar of their engine byte.
  for (QChar& c : result)
    if (const unsigned char meaning = MeaningOf(c.unicode()))
      c = QChar(meaning);
  return result;
}

QString FromEngineText(std::string_view text)
{
  return platform::FromCodePage(text);
}

std::string EngineFileName(const QString& path)
{
  return QFile::encodeName(path).toStdString();
}

QString FromEngineFileName(const std::string& path)
{
  return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace tools
