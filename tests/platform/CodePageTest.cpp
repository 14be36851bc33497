#include "platform/CodePage.h"
#include "platform/TextFile.h"
#include "tests/support/WideText.h"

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

// Wide text is read for what it is: UTF-32 after its mark (never as UTF-16), UTF-16 without a mark by the
// NUL bytes of mostly Latin text. NUL bytes in a file of even length that reads as neither (other text,
// binary bytes, NUL padding) hold it as its bytes; a file of odd length is no wide text and reads as the
// code page, NUL bytes and all.
TEST(CodePage, WideCodingsAreReadForWhatTheyAre)
{
  using namespace testsupport;
  using C = TFileCoding;
  using U = TUnreadable;
  struct Case {
    const char* name;
    std::string file;
    C coding;
    bool mark;
    U unreadable;
    QString text = {};
  };
  const Case cases[] = {
      {"UTF-16 LE without a mark", Utf16LE(U"1+1\r\n\u00E9\n"), C::Utf16LE, false, U::No,
       QStringLiteral("1+1\r\n\u00E9\n")},
      {"UTF-16 BE without a mark, a pair beyond U+FFFF", Utf16BE(U"ab \U0001F600\n"), C::Utf16BE, false, U::No,
       QStringLiteral("ab \U0001F600\n")},
      {"UTF-16 of one Latin letter", Utf16LE(U"\u00E9"), C::Utf16LE, false, U::No, QStringLiteral("\u00E9")},
      {"UTF-32 LE with its mark", MarkedUtf32LE(U"1\n\U0001F600"), C::Utf32LE, true, U::No,
       QStringLiteral("1\n\U0001F600")},
      {"UTF-32 BE with its mark", MarkedUtf32BE(U"\u00E9\r"), C::Utf32BE, true, U::No, QStringLiteral("\u00E9\r")},
      {"UTF-32 LE mark of no UTF-32", std::string("\xFF\xFE\0\0" "a\0", 6), C::Utf32LE, true, U::NoUtf32AfterMark},
      {"UTF-32 beyond U+10FFFF", std::string("\0\0\xFE\xFF\0\x11\0\0", 8), C::Utf32BE, true, U::NoUtf32AfterMark},
      {"UTF-32 of a surrogate", MarkedUtf32LE(U"a") + WideBytes(U"\xD800", 4, TOrder::Little), C::Utf32LE, true,
       U::NoUtf32AfterMark},
      {"UTF-16 of mostly Cyrillic text", Utf16LE(U"\u041F\u0440\u0438\u0432\u0435\u0442 \u043C\u0438\u0440\n"),
       C::CodePage, false, U::NulBytes},
      {"UTF-32 without a mark", WideBytes(U"ab\n", 4, TOrder::Little), C::CodePage, false, U::NulBytes},
      {"NUL padding", std::string("text\0\0\0\0", 8), C::CodePage, false, U::NulBytes},
      {"control characters between NULs", Utf16LE(U"a\x01" "b\x02"), C::CodePage, false, U::NulBytes},
      {"UTF-16 with an unpaired surrogate", Utf16LE(U"ab\n") + std::string("\0\xD8", 2), C::CodePage, false,
       U::NulBytes},
      {"two NULs", std::string("\0\0", 2), C::CodePage, false, U::NulBytes},
      {"a NUL in a file of odd length", std::string("1+1\r\nnul\0 2*3\r\n", 15), C::CodePage, false, U::No,
       QStringLiteral("1+1\r\nnul") + QChar(0) + QStringLiteral(" 2*3\r\n")},
      {"Latin letters of even length", "abcd", C::CodePage, false, U::No, QStringLiteral("abcd")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TFileText text = DecodedFileText(c.file);
    EXPECT_EQ(text.Form.Coding, c.coding);
    EXPECT_EQ(text.Form.Mark, c.mark);
    EXPECT_EQ(text.Unreadable, c.unreadable);
    const TEightBitFileText eightBit = EightBitFromFileBytes(c.file);
    EXPECT_EQ(eightBit.AsBytes, !text.Valid() || !ToCodePage(text.Text).Held());
    EXPECT_EQ(eightBit.Unreadable, c.unreadable);
    EXPECT_EQ(FileBytesFromEightBit(eightBit.Text, eightBit.Form, eightBit.AsBytes), c.file);
    if (!text.Valid())
      continue;
    EXPECT_EQ(text.Text, c.text);
    EXPECT_EQ(EncodedFileText(text.Text, text.Form).toStdString(), c.file);
  }
  EXPECT_EQ(HeldAsBytesReason(0, TUnreadable::NulBytes),
            QStringLiteral("The file holds NUL bytes as UTF-16 or UTF-32 text does, but can't be read as either"));
  EXPECT_EQ(HeldAsBytesReason(0, TUnreadable::NoUtf32AfterMark),
            QStringLiteral("The file is marked as UTF-32 text, but its bytes are no UTF-32"));
}

// An edited text is written in the coding it was read in; UTF-16 without a mark whose text would no longer
// read so gets the mark, and so does one that starts with the mark's character.
TEST(CodePage, EditedWideTextStaysInItsCoding)
{
  using namespace testsupport;
  struct Case {
    const char* name;
    std::string file;
    QString edited;
    std::string written;
  };
  const Case cases[] = {
      {"UTF-16 LE", Utf16LE(U"a\r\nb\n"), QStringLiteral("xa\r\nb\n"), Utf16LE(U"xa\r\nb\n")},
      {"UTF-16 BE, now mostly Cyrillic", Utf16BE(U"1\n"), QStringLiteral("\u0416\u0416\u0416\n"),
       "\xFE\xFF" + Utf16BE(U"\u0416\u0416\u0416\n")},
      {"UTF-16 LE, now starting with U+FEFF", Utf16LE(U"a"), QStringLiteral("\uFEFFa"), "\xFF\xFE" + Utf16LE(U"\uFEFFa")},
      {"UTF-32 BE", MarkedUtf32BE(U"a"), QStringLiteral("a\U0001F600\u2028"), MarkedUtf32BE(U"a\U0001F600\u2028")},
      {"UTF-32 LE emptied", MarkedUtf32LE(U"a\n"), QString(), MarkedUtf32LE(U"")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TFileText read = DecodedFileText(c.file);
    const QByteArray written = EncodedFileText(c.edited, read.Form);
    EXPECT_EQ(written.toStdString(), c.written);
    const TFileText again = DecodedFileText(written.toStdString());
    EXPECT_EQ(again.Form.Coding, read.Form.Coding);
    EXPECT_EQ(again.Text, c.edited);
  }
}

}  // namespace CodePageTest
}  // namespace platform
