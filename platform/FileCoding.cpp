#include "platform/FileCoding.h"

#include "platform/CodePage.h"
#include "platform/FileFormBytes.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";
constexpr std::string_view kUtf32LEMark{"\xFF\xFE\0\0", 4};
constexpr std::string_view kUtf32BEMark{"\0\0\xFE\xFF", 4};
constexpr char32_t kMarkCharacter = 0xFEFF;

bool IsUtf32(TFileCoding coding)
{
  return coding == TFileCoding::Utf32LE || coding == TFileCoding::Utf32BE;
}

bool BigEndian(TFileCoding coding)
{
  return coding == TFileCoding::Utf16BE || coding == TFileCoding::Utf32BE;
}

std::string_view MarkOf(TFileCoding coding)
{
  switch (coding) {
  case TFileCoding::Utf8:
    return kUtf8Mark;
  case TFileCoding::Utf16LE:
    return kUtf16LEMark;
  case TFileCoding::Utf16BE:
    return kUtf16BEMark;
  case TFileCoding::Utf32LE:
    return kUtf32LEMark;
  case TFileCoding::Utf32BE:
    return kUtf32BEMark;
  case TFileCoding::CodePage:
    break;
  }
  return {};
}

// Valid UTF-8 beyond plain ASCII (a mark alone counts).
bool ReadsAsUtf8(std::string_view bytes)
{
  const bool beyondAscii = std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
  if (!beyondAscii)
    return false;
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
  return !decoder.hasError();
}

// Valid UTF-8 as text, a mark's character at its start kept.
QString Utf8Text(std::string_view bytes)
{
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// The code unit of `size` bytes at `at`.
char32_t UnitAt(std::string_view bytes, std::size_t at, std::size_t size, bool bigEndian)
{
  char32_t unit = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[at + (bigEndian ? i : size - 1 - i)]);
    unit = (unit << 8) | byte;
  }
  return unit;
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// A control character that text has no use for: C0 but tab, LF, VT, FF and CR; DEL and C1.
bool IsStrayControl(char32_t unit)
{
  return (unit < 0x20 && (unit < 0x09 || unit > 0x0D)) || (unit >= 0x7F && unit < 0xA0);
}

// UTF-16 without a mark in that byte order: more than half its characters at U+0001-U+00FF (each a NUL
// byte on the high side), none NUL or a stray control, no U+FFFE or U+FFFF, every surrogate paired.
bool ReadsAsUnmarkedUtf16(std::string_view bytes, bool bigEndian)
{
  const std::size_t units = bytes.size() / 2;
  std::size_t latin = 0;
  bool highBefore = false;
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t unit = UnitAt(bytes, 2 * i, 2, bigEndian);
    if (highBefore != IsLowSurrogate(unit) || unit == 0 || unit == 0xFFFE || unit == 0xFFFF || IsStrayControl(unit))
      return false;
    highBefore = IsHighSurrogate(unit);
    latin += unit < 0x100;
  }
  return !highBefore && 2 * latin > units;
}

std::optional<TFileCoding> UnmarkedUtf16(std::string_view bytes)
{
  if (bytes.size() < 2 || bytes.size() % 2 != 0 || bytes.find('\0') == std::string_view::npos)
    return std::nullopt;
  if (ReadsAsUnmarkedUtf16(bytes, false))
    return TFileCoding::Utf16LE;
  if (ReadsAsUnmarkedUtf16(bytes, true))
    return TFileCoding::Utf16BE;
  return std::nullopt;
}

// The coding a file's bytes are read in and the length of their mark.
struct TDetected {
  TFileCoding Coding = TFileCoding::CodePage;
  std::size_t Mark = 0;
};

TDetected Detected(std::string_view bytes)
{
  for (const TFileCoding marked : {TFileCoding::Utf32LE, TFileCoding::Utf32BE, TFileCoding::Utf16LE,
                                   TFileCoding::Utf16BE}) {
    const std::string_view mark = MarkOf(marked);
    if (bytes.substr(0, mark.size()) == mark)
      return {marked, mark.size()};
  }
  if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark && ReadsAsUtf8(bytes))
    return {TFileCoding::Utf8, kUtf8Mark.size()};
  if (const std::optional<TFileCoding> utf16 = UnmarkedUtf16(bytes))
    return {*utf16, 0};
  if (ReadsAsUtf8(bytes))
    return {TFileCoding::Utf8, 0};
  return {};
}

// The text of UTF-16 or UTF-32 bytes (after the mark); nothing for a length that is no whole number of
// code units, an unpaired surrogate, or in UTF-32 a code beyond U+10FFFF.
std::optional<QString> WideText(std::string_view bytes, TFileCoding coding)
{
  const std::size_t unitSize = IsUtf32(coding) ? 4 : 2;
  if (bytes.size() % unitSize != 0)
    return std::nullopt;
  QString text;
  text.reserve(qsizetype(bytes.size() / 2));
  for (std::size_t at = 0; at < bytes.size(); at += unitSize) {
    const char32_t unit = UnitAt(bytes, at, unitSize, BigEndian(coding));
    if (unitSize == 4 && (unit > 0x10FFFF || IsHighSurrogate(unit) || IsLowSurrogate(unit)))
      return std::nullopt;
    if (QChar::requiresSurrogates(unit)) {
      text += QChar(QChar::highSurrogate(unit));
      text += QChar(QChar::lowSurrogate(unit));
    } else {
      text += QChar(char16_t(unit));
    }
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
      ++i;
    else if (text[i].isSurrogate())
      return std::nullopt;
  }
  return text;
}

void AppendUnit(QByteArray& bytes, char32_t unit, std::size_t size, bool bigEndian)
{
  for (std::size_t i = 0; i < size; ++i) {
    const std::size_t shift = 8 * (bigEndian ? size - 1 - i : i);
    bytes += char((unit >> shift) & 0xFF);
  }
}

// The bytes of UTF-16 or UTF-32 text. A text that starts with the mark's character gets the mark too, so
// that reading drops the mark alone; UTF-32 always has it, and UTF-16 without one whose bytes would not
// read as UTF-16 again gets it.
QByteArray WideBytes(const QString& text, TFileCoding coding, bool mark)
{
  const bool utf32 = IsUtf32(coding);
  const bool bigEndian = BigEndian(coding);
  QByteArray bytes;
  bytes.reserve(text.size() * (utf32 ? 4 : 2) + 4);
  if (utf32) {
    for (const char32_t c : text.toUcs4())
      AppendUnit(bytes, c, 4, bigEndian);
  } else {
    for (const QChar c : text)
      AppendUnit(bytes, c.unicode(), 2, bigEndian);
  }
  const std::string_view unmarked(bytes.constData(), std::size_t(bytes.size()));
  if (mark || utf32 || text.startsWith(QChar(char16_t(kMarkCharacter))) || UnmarkedUtf16(unmarked) != coding) {
    const std::string_view markBytes = MarkOf(coding);
    bytes.prepend(markBytes.data(), qsizetype(markBytes.size()));
  }
  return bytes;
}

// A text that starts with the mark's character gets the mark too, so that reading drops the mark alone.
QByteArray Utf8Bytes(const QString& text, bool mark)
{
  QByteArray bytes = text.toUtf8();
  if (mark || text.startsWith(QChar(char16_t(kMarkCharacter))))
    bytes.prepend(kUtf8Mark.data(), qsizetype(kUtf8Mark.size()));
  return bytes;
}

// The line ends of a text of 8-bit or of 16-bit characters.
template <typename Text>
void FormLineEnds(const Text& text, TFileForm& form)
{
  form.Ends = LineEndsOf(text);
  const auto first = std::find_if(form.Ends.begin(), form.Ends.end(), IsFileLineEnd);
  form.LineEnd = first == form.Ends.end() ? "\r\n" : std::string(LineEndBytes(*first));
  form.FinalLineEnd = form.Ends.empty() || form.Ends.back() != TLineEnd::None;
}

}  // namespace

bool ReadsAsCodePage(std::string_view bytes)
{
  return Detected(bytes).Coding == TFileCoding::CodePage;
}

void ReadLineEnds(std::string_view text, TFileForm& form)
{
  FormLineEnds(text, form);
}

TFileText DecodedFileText(std::string_view bytes)
{
  TFileText result;
  TFileForm& form = result.Form;
  const TDetected detected = Detected(bytes);
  form.Coding = detected.Coding;
  form.Mark = detected.Mark > 0;
  const std::string_view body = bytes.substr(detected.Mark);
  switch (detected.Coding) {
  case TFileCoding::Utf8:
    result.Text = Utf8Text(body);
    break;
  case TFileCoding::CodePage:
    result.Text = FromCodePage(bytes);
    if (bytes.size() % 2 == 0 && bytes.find('\0') != std::string_view::npos)
      result.Unreadable = TUnreadable::NulBytes;
    break;
  case TFileCoding::Utf16LE:
  case TFileCoding::Utf16BE:
  case TFileCoding::Utf32LE:
  case TFileCoding::Utf32BE:
    if (std::optional<QString> text = WideText(body, detected.Coding)) {
      result.Text = std::move(*text);
    } else {
      result.Unreadable = IsUtf32(detected.Coding) ? TUnreadable::NoUtf32AfterMark : TUnreadable::NoUtf16AfterMark;
      result.Text = FromCodePage(bytes);
    }
    break;
  }
  FormLineEnds(result.Text, form);
  return result;
}

QByteArray FormBytes(const QString& text, const TFileForm& form)
{
  switch (form.Coding) {
  case TFileCoding::Utf16LE:
  case TFileCoding::Utf16BE:
  case TFileCoding::Utf32LE:
  case TFileCoding::Utf32BE:
    return WideBytes(text, form.Coding, form.Mark);
  case TFileCoding::Utf8:
    return Utf8Bytes(text, form.Mark);
  case TFileCoding::CodePage:
    break;
  }
  const TCodePageText eightBit = ToCodePage(text);
  if (!eightBit.Held() || !ReadsAsCodePage(eightBit.Text))
    return Utf8Bytes(text, false);
  return QByteArray(eightBit.Text.data(), qsizetype(eightBit.Text.size()));
}

TEightBitFileText EightBitFromFileBytes(std::string_view bytes)
{
  TFileText text = DecodedFileText(bytes);
  TEightBitFileText result;
  result.Form = std::move(text.Form);
  result.Unreadable = text.Unreadable;
  TCodePageText eightBit;
  if (text.Valid() && result.Form.Coding == TFileCoding::CodePage)
    eightBit.Text = std::string(bytes);
  else if (text.Valid())
    eightBit = ToCodePage(text.Text);
  result.AsBytes = !text.Valid() || !eightBit.Held();
  if (result.AsBytes) {
    result.Text = std::string(bytes);
    result.NotHeld = eightBit.NotHeld;
    ReadLineEnds(result.Text, result.Form);
  } else {
    result.Text = std::move(eightBit.Text);
  }
  return result;
}

std::string EightBitFormBytes(std::string_view text, const TFileForm& form, bool asBytes)
{
  if (asBytes || (form.Coding == TFileCoding::CodePage && ReadsAsCodePage(text)))
    return std::string(text);
  const QByteArray encoded = FormBytes(FromCodePage(text), form);
  return std::string(encoded.constData(), std::size_t(encoded.size()));
}

QString HeldAsBytesReason(char32_t notHeld, TUnreadable unreadable)
{
  switch (unreadable) {
  case TUnreadable::NoUtf16AfterMark:
    return QStringLiteral("The file is marked as UTF-16 text, but its bytes are no UTF-16");
  case TUnreadable::NoUtf32AfterMark:
    return QStringLiteral("The file is marked as UTF-32 text, but its bytes are no UTF-32");
  case TUnreadable::NulBytes:
    return QStringLiteral("The file holds NUL bytes as UTF-16 or UTF-32 text does, but can't be read as either");
  case TUnreadable::No:
    break;
  }
  return QStringLiteral("The file holds the character ") + DescribedCharacter(notHeld) +
         QStringLiteral(", which the text can't hold");
}

}  // namespace platform
