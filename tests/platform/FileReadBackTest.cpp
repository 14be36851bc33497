// A save writes only bytes that read back as its text: random texts of NUL characters, marks' bytes,
// the mark's character, surrogates and mixed line ends, in every form a file is read in.

#include "platform/CodePage.h"
#include "platform/FileCoding.h"
#include "platform/FileFormBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace platform {
namespace FileReadBackTest {

using namespace std::string_literals;

// Every coding with its mark and without.
std::vector<TFileForm> EveryForm()
{
  std::vector<TFileForm> forms;
  for (const TFileCoding coding : {TFileCoding::CodePage, TFileCoding::Utf8, TFileCoding::Utf16LE,
                                   TFileCoding::Utf16BE, TFileCoding::Utf32LE, TFileCoding::Utf32BE})
    for (const bool mark : {false, true})
      forms.push_back(TFileForm{coding, mark});
  return forms;
}

// A text of pieces drawn from the list, often starting with the first (NUL).
template <typename Text>
Text RandomText(std::mt19937& random, const std::vector<Text>& pieces)
{
  Text text;
  if (random() % 4 == 0)
    text += pieces.front();
  const std::size_t count = random() % 10;
  for (std::size_t i = 0; i < count; ++i)
    text += pieces[random() % pieces.size()];
  return text;
}

template <typename Bytes>
std::string_view View(const Bytes& bytes)
{
  return std::string_view(bytes.data(), std::size_t(bytes.size()));
}

bool ReadsBackAs(std::string_view bytes, const QString& text)
{
  const TFileText again = DecodedFileText(bytes);
  return again.Valid() && again.Text == text;
}

bool ReadsBackAsEightBit(std::string_view bytes, std::string_view text)
{
  const TEightBitFileText again = EightBitFromFileBytes(bytes);
  return !again.AsBytes && again.Text == text;
}

// Bytes held as they are read back as the bytes of the same coding.
bool ReadsBackAsBytesOf(std::string_view bytes, TFileCoding coding)
{
  const TEightBitFileText again = EightBitFromFileBytes(bytes);
  return again.AsBytes && again.Text == bytes && again.Form.Coding == coding;
}

// Unicode text (Tape calc's): the bytes written read back as the text, and are the form's own where
// those do, else bytes with a mark; refused exactly when the text holds half of a surrogate pair.
TEST(FileReadBack, UnicodeTextReadsBackOrIsRefused)
{
  const std::vector<QString> pieces = {
      QString(QChar(0)), QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("a"),
      QStringLiteral("1+1 "), QStringLiteral("\u00E9"), QStringLiteral("\u20AC"), QStringLiteral("\uFEFF"),
      QStringLiteral("\uFFFE"), QStringLiteral("\u00FF\u00FE"), QStringLiteral("\u00EF\u00BB\u00BF"),
      QStringLiteral("\u2192"), QStringLiteral("\U0001F600"), QString(QChar(0xD800)), QString(QChar(0xDC00)),
      QStringLiteral("\u0001"), QStringLiteral("\u001A"), QStringLiteral("\u0081"), QStringLiteral("\u2029"),
      QStringLiteral("\uFDD0")};
  std::mt19937 random(130);
  int refused = 0;
  int marked = 0;
  for (int round = 0; round < 3000; ++round) {
    const QString text = RandomText(random, pieces);
    for (const TFileForm& form : EveryForm()) {
      SCOPED_TRACE(::testing::Message() << round << " coding " << int(form.Coding) << " mark " << form.Mark);
      std::optional<QByteArray> written;
      try {
        written = EncodedFileText(text, form);
      } catch (const ETextNotWritable& error) {
        EXPECT_TRUE(error.Message().endsWith(QStringLiteral(": nothing was written")));
      }
      // Half of a surrogate pair: no coding writes it.
      ASSERT_EQ(!written, !text.isValidUtf16()) << text.toStdString();
      if (!written) {
        ++refused;
        continue;
      }
      ASSERT_TRUE(ReadsBackAs(View(*written), text)) << View(*written);
      const QByteArray own = FormBytes(text, form);
      if (ReadsBackAs(View(own), text)) {
        EXPECT_EQ(*written, own);
      } else {
        EXPECT_TRUE(DecodedFileText(View(*written)).Form.Mark);
        ++marked;
      }
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(marked, 0);
}

// 8-bit text ("Eval it"'s): always written so that it reads back, in the form's own bytes where those
// read back, else with a mark; text held as the file's bytes is written as it is or refused.
TEST(FileReadBack, EightBitTextReadsBackOrIsRefused)
{
  const std::vector<std::string> pieces = {"\0"s, "\r", "\n", "\r\n", "a", "2*3 ", "\xE9", "\xFF\xFE", "\xFE\xFF",
                                           "\xEF\xBB\xBF", "\xC3\xA9", "\x1A", "\x81", "\x80", "\0\0\xFE\xFF"s};
  std::mt19937 random(26);
  int marked = 0;
  int refusedBytes = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::string text = RandomText(random, pieces);
    for (const TFileForm& form : EveryForm()) {
      SCOPED_TRACE(::testing::Message() << round << " coding " << int(form.Coding) << " mark " << form.Mark);
      const std::string written = FileBytesFromEightBit(text, form);
      ASSERT_TRUE(ReadsBackAsEightBit(written, text)) << written;
      const std::string own = EightBitFormBytes(text, form, false);
      if (ReadsBackAsEightBit(own, text)) {
        EXPECT_EQ(written, own);
      } else {
        EXPECT_TRUE(EightBitFromFileBytes(written).Form.Mark);
        ++marked;
      }

      const bool asBytesReadBack = ReadsBackAsBytesOf(text, form.Coding);
      try {
        EXPECT_EQ(FileBytesFromEightBit(text, form, true), text);
        EXPECT_TRUE(asBytesReadBack);
      } catch (const ETextNotWritable&) {
        EXPECT_FALSE(asBytesReadBack);
        ++refusedBytes;
      }
    }
  }
  EXPECT_GT(marked, 0);
  EXPECT_GT(refusedBytes, 0);
}

// The faults met in use, and a refusal's reason.
TEST(FileReadBack, TextsThatWouldReadAsOtherTextTakeAMark)
{
  struct Case {
    const char* name;
    std::string file;
    std::string edited;  // 8-bit
    std::string written;
  };
  const Case cases[] = {
      {"code page, NUL bytes now in an even length", "a\0b"s, "a\0bx"s, "\xEF\xBB\xBF" "a\0bx"s},
      {"UTF-16 LE, now starting with U+0000", "\xFF\xFE\n\0\0\0a\0"s, "\0a"s, "\xEF\xBB\xBF\0a"s},
      {"UTF-8, now reading as UTF-16", "\xC3\xA9\0"s, "a\0b\0"s, "\xEF\xBB\xBF" "a\0b\0"s},
      {"code page, NUL bytes in an odd length", "a\0b"s, "a\0b\r\n\0\0"s, "a\0b\r\n\0\0"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TEightBitFileText read = EightBitFromFileBytes(c.file);
    ASSERT_FALSE(read.AsBytes);
    EXPECT_EQ(FileBytesFromEightBit(c.edited, read.Form), c.written);
    EXPECT_EQ(EncodedFileText(FromCodePage(c.edited), read.Form).toStdString(), c.written);
  }

  try {
    EncodedFileText(QStringLiteral("a") + QChar(0xDC00), TFileForm{TFileCoding::Utf16LE, true});
    ADD_FAILURE() << "written";
  } catch (const ETextNotWritable& error) {
    EXPECT_EQ(error.Message(), QStringLiteral("The text holds U+DC00, one half of a surrogate pair without the other, "
                                              "which no file coding writes: nothing was written"));
  }
}

}  // namespace FileReadBackTest
}  // namespace platform
