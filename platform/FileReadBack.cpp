// The checked writers of platform/FileCoding.h: a text's bytes are read back as the file would be opened
// (DecodedFileText for Unicode text, EightBitFromFileBytes for 8-bit text) before any is written, and
// bytes that would read as other text give way to a form that reads back, or to a refusal.

#include "platform/FileCoding.h"

#include "platform/CodePage.h"
#include "platform/FileFormBytes.h"

#include <optional>
#include <vector>

namespace platform {

namespace {

// The forms a text is tried in, in order: the file's own; its coding with the mark where it has none;
// UTF-8 with its mark, which holds every character and is read as nothing else.
std::vector<TFileForm> FormsToTry(const TFileForm& form)
{
  std::vector<TFileForm> forms{form};
  if (!form.Mark && form.Coding != TFileCoding::CodePage) {
    forms.push_back(form);
    forms.back().Mark = true;
  }
  if (form.Coding != TFileCoding::Utf8) {
    forms.push_back(form);
    forms.back().Coding = TFileCoding::Utf8;
    forms.back().Mark = true;
  }
  return forms;
}

// The bytes of the first form whose bytes read back as the text.
template <typename Write, typename ReadsBack>
auto FirstReadingBack(const std::vector<TFileForm>& forms, Write write, ReadsBack readsBack)
    -> std::optional<decltype(write(forms.front()))>
{
  for (const TFileForm& form : forms) {
    auto bytes = write(form);
    if (readsBack(std::string_view(bytes.data(), std::size_t(bytes.size()))))
      return bytes;
  }
  return std::nullopt;
}

// The first half of a surrogate pair without the other, 0 for none.
char16_t UnpairedSurrogate(const QString& text)
{
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
      ++i;
    else if (text[i].isSurrogate())
      return text[i].unicode();
  }
  return 0;
}

QString NotWritableReason(const QString& text)
{
  const QString nothing = QStringLiteral(": nothing was written");
  if (const char16_t half = UnpairedSurrogate(text))
    return QStringLiteral("The text holds U+") + QString::number(half, 16).toUpper() +
           QStringLiteral(", one half of a surrogate pair without the other, which no file coding writes") + nothing;
  return QStringLiteral("No file coding writes the text so that it reads back as it is") + nothing;
}

}  // namespace

ETextNotWritable::ETextNotWritable(const QString& reason) : EFileError(reason, QString()) {}

QByteArray EncodedFileText(const QString& text, const TFileForm& form)
{
  const std::optional<QByteArray> bytes = FirstReadingBack(
      FormsToTry(form), [&](const TFileForm& tried) { return FormBytes(text, tried); },
      [&](std::string_view written) {
        const TFileText again = DecodedFileText(written);
        return again.Valid() && again.Text == text;
      });
  if (!bytes)
    throw ETextNotWritable(NotWritableReason(text));
  return *bytes;
}

std::string FileBytesFromEightBit(std::string_view text, const TFileForm& form, bool asBytes)
{
  // Text held as the file's bytes is written as it is or not at all, and must read back as bytes of the
  // same coding (held as UTF-8, the bytes "Eval it" evaluates).
  const std::optional<std::string> bytes = FirstReadingBack(
      asBytes ? std::vector<TFileForm>{form} : FormsToTry(form),
      [&](const TFileForm& tried) { return EightBitFormBytes(text, tried, asBytes); },
      [&](std::string_view written) {
        const TEightBitFileText again = EightBitFromFileBytes(written);
        return again.AsBytes == asBytes && again.Text == text && (!asBytes || again.Form.Coding == form.Coding);
      });
  if (!bytes && asBytes)
    throw ETextNotWritable(QStringLiteral("The text shows the file's bytes, which would read back as text of another "
                                          "coding once written: nothing was written"));
  if (!bytes)
    throw ETextNotWritable(NotWritableReason(FromCodePage(text)));
  return *bytes;
}

}  // namespace platform
