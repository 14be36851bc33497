#include "platform/CodePage.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

namespace platform {
namespace CodePageTest {

TEST(CodePage, EveryByteReadsAsOneCharacterAndWritesBackAsItself)
{
  std::string all;
  for (int b = 1; b < 256; ++b)
    all.push_back(static_cast<char>(b));
  const QString text = FromCodePage(all);
  ASSERT_EQ(text.size(), qsizetype(all.size()));
  const TCodePageText back = ToCodePage(text);
  EXPECT_TRUE(back.Held());
  EXPECT_EQ(back.Text, all);

  struct Case {
    unsigned char byte;
    char16_t character;
  };
  const Case cases[] = {{0x80, u'\u20AC'}, {0x85, u'\u2026'}, {0x91, u'\u2018'}, {0x92, u'\u2019'},
                        {0x93, u'\u201C'}, {0x94, u'\u201D'}, {0x95, u'\u2022'}, {0x96, u'\u2013'},
                        {0x97, u'\u2014'}, {0x99, u'\u2122'}, {0x9F, u'\u0178'}, {0x81, u'\u0081'},
                        {0x9D, u'\u009D'}, {0xA0, u'\u00A0'}, {0xB2, u'\u00B2'}, {0xBD, u'\u00BD'},
                        {0xE4, u'\u00E4'}, {'a', u'a'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.byte));
    EXPECT_EQ(CodePageChar(c.byte).unicode(), c.character);
    EXPECT_EQ(CodePageByte(c.character), c.byte);
  }
  int defined = 0;
  for (int b = 0x80; b < 0xA0; ++b)
    defined += CodePageChar(static_cast<unsigned char>(b)).unicode() >= 0x100;
  EXPECT_EQ(defined, 27);
}

// The conversion stops at the first character without a byte and names it; a control character of
// 0x80-0x9F whose byte is a sign has none.
TEST(CodePage, ACharacterWithoutAByteIsNamedNeverReplaced)
{
  struct Case {
    QString text;
    qsizetype at;
    char32_t character;
    std::string before;
  };
  const Case cases[] = {
      {QStringLiteral("a\u2192b"), 1, U'\u2192', "a"},
      {QStringLiteral("\u20AC \U0001F600"), 2, U'\U0001F600', "\x80 "},
      {QStringLiteral("x\u0080"), 1, U'\u0080', "x"},
      {QStringLiteral("\u6570"), 0, U'\u6570', ""},
  };
  for (const Case& c : cases) {
    const TCodePageText result = ToCodePage(c.text);
    EXPECT_EQ(result.NotHeldAt, c.at);
    EXPECT_EQ(result.NotHeld, c.character);
    EXPECT_EQ(result.Text, c.before);
  }
  EXPECT_EQ(DescribedCharacter(U'\u2192'), QStringLiteral("\"\u2192\" (U+2192)"));
  EXPECT_EQ(DescribedCharacter(U'\U0001F600'), QStringLiteral("\"\U0001F600\" (U+1F600)"));
}

// A file's bytes as 8-bit text and back give the file's bytes, whatever its coding, mark and line ends;
// a text the code page can't hold stays the file's bytes.
TEST(CodePage, FileBytesComeBackAsRead)
{
  using C = TFileCoding;
  struct Case {
    const char* name;
    std::string file, text;
    C coding;
    bool mark = false, asBytes = false;
    std::string lineEnd = "\r\n";
    bool finalLineEnd = true;
    char32_t notHeld = 0;
  };
  const Case cases[] = {
      {"code page", "1,50 \x80 \x93x\x94\n", "1,50 \x80 \x93x\x94\n", C::CodePage, false, false, "\n"},
      {"UTF-8", "1,50 \xE2\x82\xAC \xC3\xA4", "1,50 \x80 \xE4", C::Utf8, false, false, "\r\n", false},
      {"UTF-8 with its mark", "\xEF\xBB\xBFx\r2\r", "x\r2\r", C::Utf8, true, false, "\r"},
      {"a mark alone", "\xEF\xBB\xBF", "", C::Utf8, true},
      {"a mark before no UTF-8", "\xEF\xBB\xBF\xE9\r\n", "\xEF\xBB\xBF\xE9\r\n", C::CodePage},
      {"UTF-8 beyond the code page", "a\xE2\x86\x92" "b\n", "a\xE2\x86\x92" "b\n", C::Utf8, false, true, "\n", true,
       U'\u2192'},
      {"UTF-16 LE", std::string("\xFF\xFE" "3\0*\0\xAC\x20\r\0\n\0", 12), "3*\x80\r\n", C::Utf16LE, true},
      {"UTF-16 BE", std::string("\xFE\xFF\0\xE9\0\n", 6), "\xE9\n", C::Utf16BE, true, false, "\n"},
      {"UTF-16 beyond the code page", std::string("\xFF\xFE\x92\x21", 4), std::string("\xFF\xFE\x92\x21", 4),
       C::Utf16LE, true, true, "\r\n", false, U'\u2192'},
      {"UTF-16 of odd length", std::string("\xFF\xFE" "a\0b", 5), std::string("\xFF\xFE" "a\0b", 5), C::Utf16LE, true,
       true, "\r\n", false},
      {"UTF-16 with a lone surrogate", std::string("\xFE\xFF\xD8\x00\x00" "a", 6),
       std::string("\xFE\xFF\xD8\x00\x00" "a", 6), C::Utf16BE, true, true, "\r\n", false},
      {"ASCII", "1+1", "1+1", C::CodePage, false, false, "\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TEightBitFileText text = EightBitFromFileBytes(c.file);
    EXPECT_EQ(text.Text, c.text);
    EXPECT_EQ(text.Form.Coding, c.coding);
    EXPECT_EQ(text.Form.Mark, c.mark);
    EXPECT_EQ(text.AsBytes, c.asBytes);
    EXPECT_EQ(text.NotHeld, c.notHeld);
    EXPECT_EQ(text.Form.LineEnd, c.lineEnd);
    EXPECT_EQ(text.Form.FinalLineEnd, c.finalLineEnd);
    EXPECT_EQ(FileBytesFromEightBit(text.Text, text.Form, text.AsBytes), c.file);
    const TFileText unicode = DecodedFileText(c.file);
    if (unicode.Valid()) {
      const QByteArray back = EncodedFileText(unicode.Text, unicode.Form);
      EXPECT_EQ(std::string(back.constData(), std::size_t(back.size())), c.file);
    }
  }
  // Code-page text that would read back as UTF-8 is written in UTF-8, so it reads back as itself; so is
  // Unicode text with a character the code page lacks.
  const std::string written = FileBytesFromEightBit("\xC3\xA9", TFileForm{});
  EXPECT_EQ(EightBitFromFileBytes(written).Text, "\xC3\xA9");
  EXPECT_EQ(EncodedFileText(QStringLiteral("\u20AC \u2192"), TFileForm{}), QByteArray("\xE2\x82\xAC \xE2\x86\x92"));
  EXPECT_EQ(EncodedFileText(QStringLiteral("\u20AC \u00A0"), TFileForm{}), QByteArray("\x80 \xA0"));
}

}  // namespace CodePageTest
}  // namespace platform
