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

// A file's bytes as 8-bit text and back give the file's bytes, whatever its coding.
TEST(CodePage, FileBytesComeBackAsRead)
{
  struct Case {
    const char* name;
    std::string file, text;
    TFileCoding coding;
  };
  const Case cases[] = {
      {"code page", "1,50 \x80 \x93x\x94", "1,50 \x80 \x93x\x94", TFileCoding::CodePage},
      {"UTF-8", "1,50 \xE2\x82\xAC \xC3\xA4", "1,50 \x80 \xE4", TFileCoding::Utf8},
      {"UTF-8 beyond the code page", "a\xE2\x86\x92" "b", "a\xE2\x86\x92" "b", TFileCoding::AsRead},
      {"ASCII", "1+1", "1+1", TFileCoding::CodePage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TEightBitFileText text = EightBitFromFileBytes(c.file);
    EXPECT_EQ(text.Text, c.text);
    EXPECT_EQ(text.Coding, c.coding);
    EXPECT_EQ(FileBytesFromEightBit(text.Text, text.Coding), c.file);
  }
  // Code-page text that would read back as UTF-8 is written in UTF-8, so it reads back as itself.
  const std::string written = FileBytesFromEightBit("\xC3\xA9", TFileCoding::CodePage);
  EXPECT_EQ(EightBitFromFileBytes(written).Text, "\xC3\xA9");
}

}  // namespace CodePageTest
}  // namespace platform
