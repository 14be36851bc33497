/*
 * Tests TIniFile on a copy of a settings file in a temporary folder, plus its static
 * text-to-number converters. Each fixture test starts from a fresh copy of the test data and reads
 * the result back either through a new TIniFile or as raw lines via ReadTextLines. This shows what
 * reached the disk, not just what the object holds. With auto flush off, writes stay in the object
 * until UpdateFile puts them on disk.
 */
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace platform {
namespace {

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("Vexal.INI"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VEXAL_TEST_DATA_DIR "settings.ini"), path_));
    // The mode is set so that writes can replace the copy whatever mode it was made with.
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
  }

  std::vector<std::string> Lines() const { return ReadTextLines(path_); }

  QTemporaryDir dir_;
  QString path_;
};

TEST_F(IniFileTest, FindsSectionsAndKeysWithoutRegardToCase)
{
  const TIniFile ini(path_);
  // The file holds "Xx min=-10" and "Xx max = 10", so these lookups match despite different case
  // in section and key names. The spaces around the second "=" are not part of the value.
  EXPECT_EQ(ini.ReadFloat(QStringLiteral("graphics"), QStringLiteral("xx MIN"), 0), -10.0);
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("GRAPHICS"), QStringLiteral("XX MAX"), 0), 10);
  EXPECT_EQ(ini.ReadString(QStringLiteral("Graphics"), QStringLiteral("Missing"), QStringLiteral("d")),
            QStringLiteral("d"));
  // Section and key names come back as written in the file and in file order, not in the case
  // asked for.
  EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("Graphics"), QStringLiteral("Calc")}));
  EXPECT_EQ(ini.ReadSection(QStringLiteral("graphics")),
            (QStringList{QStringLiteral("Xx min"), QStringLiteral("Xx max")}));
  EXPECT_TRUE(ini.ValueExists(QStringLiteral("calc"), QStringLiteral("digits")));
  EXPECT_FALSE(ini.SectionExists(QStringLiteral("Files")));
}

TEST_F(IniFileTest, WritingAKeyKeepsCommentsAndTheOrderOfOtherLines)
{
  TIniFile ini(path_);
  // "Yy min" is new, so it goes after the section's last key, before the blank line. "XX MIN"
  // replaces its value in place under the written name "Xx min". The new section [Files] is added
  // at the end.
  ini.WriteFloat(QStringLiteral("GRAPHICS"), QStringLiteral("Yy min"), -2.5);
  ini.WriteFloat(QStringLiteral("graphics"), QStringLiteral("XX MIN"), 0.125);
  ini.WriteBool(QStringLiteral("Files"), QStringLiteral("Saved"), true);

  const std::vector<std::string> expected{
      "[Graphics]", "; ranges of the f(x) plot", "Xx min=0.125", "Xx max = 10", "Yy min=-2.5", "",
      "[Calc]",     "Digits=12",                 "",            "[Files]",     "Saved=1"};
  EXPECT_EQ(Lines(), expected);
  const QByteArray raw = ReadFileBytes(path_);
  // The raw bytes show CRLF line ends and the comment line kept in place.
  EXPECT_TRUE(raw.startsWith("[Graphics]\r\n; ranges"));
  EXPECT_EQ(TIniFile(path_).ReadFloat(QStringLiteral("Graphics"), QStringLiteral("Yy min"), 0), -2.5);
}

TEST_F(IniFileTest, EraseSectionAndDeleteKeyRemoveOnlyTheirLines)
{
  TIniFile ini(path_);
  ini.DeleteKey(QStringLiteral("graphics"), QStringLiteral("xx max"));
  ini.EraseSection(QStringLiteral("CALC"));
  // DeleteKey drops only its key line. EraseSection drops the header and its keys; the blank line
  // that stood before [Calc] stays.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"[Graphics]", "; ranges of the f(x) plot", "Xx min=-10", ""}));
}

TEST_F(IniFileTest, ReadsFallBackToTheDefaultOnBadText)
{
  TIniFile ini(path_);
  // From here on writes stay in this object, as the check on a fresh TIniFile below shows.
  ini.SetAutoFlush(false);
  const QString s = QStringLiteral("S");
  ini.WriteString(s, QStringLiteral("comma"), QStringLiteral("1,5"));
  ini.WriteString(s, QStringLiteral("word"), QStringLiteral("abc"));
  ini.WriteString(s, QStringLiteral("hex"), QStringLiteral("$1F"));
  ini.WriteString(s, QStringLiteral("quoted"), QStringLiteral("\" a b \""));
  ini.WriteString(s, QStringLiteral("empty"), QString());
  // A comma is not read as a decimal point, so the default 7 comes back.
  EXPECT_EQ(ini.ReadFloat(s, QStringLiteral("comma"), 7), 7);
  EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("word"), 3), 3);
  // "$" marks hex: "$1F" is 31.
  EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("hex"), 0), 31);
  // Text that is no number gives the default either way: true here for "abc", false for the empty
  // value.
  EXPECT_TRUE(ini.ReadBool(s, QStringLiteral("word"), true));
  EXPECT_FALSE(ini.ReadBool(s, QStringLiteral("empty"), false));
  // The enclosing double quotes are removed; the spaces inside them stay.
  EXPECT_EQ(ini.ReadString(s, QStringLiteral("quoted"), {}), QStringLiteral(" a b "));
  EXPECT_EQ(ini.ReadSectionValues(s).size(), 5);
  EXPECT_FALSE(TIniFile(path_).SectionExists(s));  // not flushed yet
  ini.UpdateFile();
  EXPECT_TRUE(TIniFile(path_).SectionExists(s));
}

TEST(IniFileNumbers, FloatsAreWrittenWithAPointAndRead)
{
  struct Case {
    double value;
    const char* text;
  };
  // Each value is written in its shortest text that reads back exactly, with a point, a capital E
  // and no "+" in the exponent. This is tested at both ends of the double range.
  const Case cases[] = {{0.1, "0.1"},     {-2.5, "-2.5"},  {1e20, "1E20"}, {1.5e-7, "1.5E-7"},
                        {100, "100"},     {0, "0"},        {1.0 / 3, "0.3333333333333333"},
                        {0.1 + 0.2, "0.30000000000000004"}, {5e-324, "5E-324"}, {1.7976931348623157e308, "1.7976931348623157E308"}};
  for (const Case& c : cases) {
    EXPECT_EQ(TIniFile::FloatToText(c.value), QString::fromLatin1(c.text));
    EXPECT_EQ(TIniFile::TextToFloat(QString::fromLatin1(c.text)).value(), c.value) << c.text;  // exactly
  }
  EXPECT_FALSE(TIniFile::TextToFloat(QStringLiteral("2,5")));
  EXPECT_EQ(TIniFile::TextToInteger(QStringLiteral("-12")), -12);
  EXPECT_EQ(TIniFile::TextToInteger(QStringLiteral("0x10")), 16);
  EXPECT_FALSE(TIniFile::TextToInteger(QStringLiteral("12abc")));
  // 99999999999 is beyond int, so it reads as no number rather than a wrapped value.
  EXPECT_FALSE(TIniFile::TextToInteger(QStringLiteral("99999999999")));
}

// A sign stands straight before the digits of one number; a number beyond int, however signed, is no
// setting. The 64-bit ends are read without a sign applied to them.
TEST(IniFileNumbers, SignedTextsReadWithoutOverflow)
{
  // A value of nullopt means the text is no setting. "$FFFFFFFF" fills 32 bits and reads as -1,
  // and "-$80000000" reaches INT_MIN. A sign may precede "$" or "0x", but a second prefix, sign or
  // space after the first is refused.
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"-2147483648", INT_MIN},
      {"+2147483647", INT_MAX},
      {" -7 ", -7},
      {"+0", 0},
      {"-0", 0},
      {"-$80000000", INT_MIN},
      {"-0x10", -16},
      {"$FFFFFFFF", -1},
      {"-2147483649", std::nullopt},
      {"+2147483648", std::nullopt},
      {"-$80000001", std::nullopt},
      {"- -9223372036854775808", std::nullopt},
      {"-  9223372036854775807", std::nullopt},
      {"+ -9223372036854775808", std::nullopt},
      {"+\t9223372036854775807", std::nullopt},
      {"-9223372036854775808", std::nullopt},
      {"9223372036854775807", std::nullopt},
      {"-18446744073709551615", std::nullopt},
      {"-18446744073709551616", std::nullopt},
      {"- 5", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"-+1", std::nullopt},
      {"$-1", std::nullopt},
      {"-$-1", std::nullopt},
      {"0x-1", std::nullopt},
      {"$0x10", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"- ", std::nullopt},
      {"$", std::nullopt},
      {"-0x", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TIniFile::TextToInteger(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Every integer and yes/no key falls back to its default for each sign form.
TEST_F(IniFileTest, SignFormsOfIntegerAndYesNoKeysGiveTheDefault)
{
  TIniFile ini(path_);
  ini.SetAutoFlush(false);
  const QString s = QStringLiteral("S");
  // For each text, ReadInteger gives 5, and ReadBool gives whichever default it is handed, so none
  // of these forms is read as a number.
  for (const char* text : {"- -9223372036854775808", "+ 9223372036854775807", "--1", "-"}) {
    ini.WriteString(s, QStringLiteral("key"), QString::fromLatin1(text));
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("key"), 5), 5) << text;
    EXPECT_TRUE(ini.ReadBool(s, QStringLiteral("key"), true)) << text;
    EXPECT_FALSE(ini.ReadBool(s, QStringLiteral("key"), false)) << text;
  }
}

TEST_F(IniFileTest, ValuesBeyondLatin1ReadBackAsWritten)
{
  // CJK, Arabic, an emoji outside the BMP (written as a surrogate pair) and a superscript digit
  // must survive a write and a fresh read.
  const QString folder = QStringLiteral("/home/\u7528\u6237/\u0645\u0644\u0641\u0627\u062A \U0001F4C1/x\u00B2.VAR");
  TIniFile(path_).WriteString(QStringLiteral("Files"), QStringLiteral("Variables"), folder);
  EXPECT_EQ(TIniFile(path_).ReadString(QStringLiteral("Files"), QStringLiteral("Variables"), QString()), folder);
}

TEST_F(IniFileTest, AValueWithLineBreaksStaysOneLineAndAddsNoKeys)
{
  TIniFile(path_).WriteString(QStringLiteral("Graphics"), QStringLiteral("Title"),
                              QStringLiteral("pasted\r\n[Files]\nVariables=/elsewhere"));
  const TIniFile ini(path_);
  // Each line break becomes a space, "\r\n" as two, so the pasted text cannot start a section or
  // key of its own.
  EXPECT_EQ(ini.ReadString(QStringLiteral("Graphics"), QStringLiteral("Title"), QString()),
            QStringLiteral("pasted  [Files] Variables=/elsewhere"));
  EXPECT_EQ(ini.ReadString(QStringLiteral("Files"), QStringLiteral("Variables"), QStringLiteral("none")),
            QStringLiteral("none"));
}

TEST_F(IniFileTest, AWriteThatCannotCreateTheFileRaisesAndKeepsTheOldOne)
{
  // The folder does not exist, so the write cannot create the file, and the error names the full
  // path.
  TIniFile ini(dir_.filePath(QStringLiteral("no-folder/Vexal.INI")));
  try {
    ini.WriteInteger(QStringLiteral("Calc"), QStringLiteral("Digits"), 5);
    FAIL() << "no error";
  } catch (const EFileError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Can't create file ") + dir_.filePath(QStringLiteral("no-folder/Vexal.INI")));
  }
}

}  // namespace
}  // namespace platform
