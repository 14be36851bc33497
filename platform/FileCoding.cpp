#include "platform/FileCoding.h"

#include "platform/CodePage.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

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

bool StartsWithUtf16Mark(std::string_view bytes)
{
  return bytes.substr(0, 2) == kUtf16LEMark || bytes.substr(0, 2) == kUtf16BEMark;
}

}  // namespace

bool ReadsAsCodePage(std::string_view bytes)
{
  return !StartsWithUtf16Mark(bytes) && !ReadsAsUtf8(bytes);
}

namespace {

// The text of UTF-16 bytes (after the mark); nothing for an odd length or a surrogate without its pair.
std::optional<QString> Utf16Text(std::string_view bytes, bool bigEndian)
{
  if (bytes.size() % 2 != 0)
    return std::nullopt;
  QString text(qsizetype(bytes.size() / 2), Qt::Uninitialized);
  QChar* out = text.data();
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    *out++ = QChar(char16_t(bigEndian ? (first << 8) | second : (second << 8) | first));
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
      ++i;
    else if (text[i].isSurrogate())
      return std::nullopt;
  }
  return text;
}

QByteArray Utf16Bytes(const QString& text, bool bigEndian)
{
  QByteArray bytes;
  bytes.reserve(text.size() * 2 + 2);
  bytes += bigEndian ? QByteArray(kUtf16BEMark.data(), 2) : QByteArray(kUtf16LEMark.data(), 2);
  for (const QChar c : text) {
    const auto high = char(c.unicode() >> 8);
    const auto low = char(c.unicode() & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

// A text that starts with the mark's character gets the mark too, so that reading drops the mark alone.
QByteArray Utf8Bytes(const QString& text, bool mark)
{
  QByteArray bytes = text.toUtf8();
  if (mark || text.startsWith(QChar(0xFEFF)))
    bytes.prepend(kUtf8Mark.data(), qsizetype(kUtf8Mark.size()));
  return bytes;
}

// The first line end and whether the text ends with one; a text of 8-bit or of 16-bit characters.
template <typename Text>
void LineEndsOf(const Text& text, TFileForm& form)
{
  const auto size = text.size();
  const auto isEnd = [&text](decltype(text.size()) i) { return text[i] == u'\r' || text[i] == u'\n'; };
  decltype(text.size()) end = 0;
  while (end < size && !isEnd(end))
    ++end;
  if (end == size)
    form.LineEnd = "\r\n";
  else if (text[end] == u'\n')
    form.LineEnd = "\n";
  else
    form.LineEnd = end + 1 < size && text[end + 1] == u'\n' ? "\r\n" : "\r";
  form.FinalLineEnd = size == 0 || isEnd(size - 1);
}

}  // namespace

bool IsUtf16(TFileCoding coding)
{
  return coding == TFileCoding::Utf16LE || coding == TFileCoding::Utf16BE;
}

void ReadLineEnds(std::string_view text, TFileForm& form)
{
  LineEndsOf(text, form);
}

TFileText DecodedFileText(std::string_view bytes)
{
  TFileText result;
  TFileForm& form = result.Form;
  const bool littleEndian = bytes.substr(0, 2) == kUtf16LEMark;
  if (StartsWithUtf16Mark(bytes)) {
    form.Coding = littleEndian ? TFileCoding::Utf16LE : TFileCoding::Utf16BE;
    form.Mark = true;
    std::optional<QString> text = Utf16Text(bytes.substr(2), !littleEndian);
    result.Valid = text.has_value();
    result.Text = text ? std::move(*text) : FromCodePage(bytes);
  } else if (bytes.substr(0, 3) == kUtf8Mark && ReadsAsUtf8(bytes)) {
    form.Coding = TFileCoding::Utf8;
    form.Mark = true;
    bytes.remove_prefix(3);
    result.Text = Utf8Text(bytes);
  } else if (ReadsAsUtf8(bytes)) {
    form.Coding = TFileCoding::Utf8;
    result.Text = Utf8Text(bytes);
  } else {
    result.Text = FromCodePage(bytes);
  }
  LineEndsOf(result.Text, form);
  return result;
}

QByteArray EncodedFileText(const QString& text, const TFileForm& form)
{
  switch (form.Coding) {
  case TFileCoding::Utf16LE:
  case TFileCoding::Utf16BE:
    return Utf16Bytes(text, form.Coding == TFileCoding::Utf16BE);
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
  result.Form = text.Form;
  TCodePageText eightBit;
  if (text.Valid && text.Form.Coding == TFileCoding::CodePage)
    eightBit.Text = std::string(bytes);
  else if (text.Valid)
    eightBit = ToCodePage(text.Text);
  if (!text.Valid || !eightBit.Held()) {
    result.Text = std::string(bytes);
    result.AsBytes = true;
    result.NotHeld = eightBit.NotHeld;
  } else {
    result.Text = std::move(eightBit.Text);
  }
  if (!text.Valid)
    ReadLineEnds(result.Text, result.Form);
  return result;
}

std::string FileBytesFromEightBit(std::string_view text, const TFileForm& form, bool asBytes)
{
  if (asBytes || (form.Coding == TFileCoding::CodePage && ReadsAsCodePage(text)))
    return std::string(text);
  const QByteArray encoded = EncodedFileText(FromCodePage(text), form);
  return std::string(encoded.constData(), std::size_t(encoded.size()));
}

QString HeldAsBytesReason(char32_t notHeld)
{
  if (notHeld != 0)
    return QStringLiteral("The file holds the character ") + DescribedCharacter(notHeld) +
           QStringLiteral(", which the text can't hold");
  return QStringLiteral("The file is marked as UTF-16 text, but its bytes are no UTF-16");
}

}  // namespace platform
