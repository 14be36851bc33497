// A short, repeatable run of the text and settings file fuzz targets over hostile files.
#include "tests/platform/fuzz/TextReadersFuzzTarget.h"
#include "platform/IniFile.h"
#include "tests/support/HostileInputs.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/WideText.h"

#include <gtest/gtest.h>

namespace {

// The seed settings texts: the first has CR LF lines, a comment line, empty lines, a quoted value,
// signed and exponent numbers and a key with a blank in it; the second repeats section and key
// names in other letter case and ends its lines with LF and with a lone CR.
const std::vector<std::string> kSettingsFiles = {
    "[Calc Settings]\r\nNotation=0\r\nAngle=1\r\nDigits=12\r\nPrecison=9\r\n; comment\r\n\r\n"
    "[Graphics]\r\nXx min=-10\r\nTitle=\"f()\"\r\nStepX0=200\r\nScale=1.5E-3\r\n\r\n[Calc]\r\nLeft=$10\r\nTop=-0\r\n",
    "[a]\nk=1\n[A]\nK=2\n[b]\rx = 0x7FFFFFFF\ry=NaN\r",
};

TEST(TextReadersFuzz, HostileFilesReadAsLines)
{
  // The settings seeds serve here as plain text, so only their splitting into lines and their
  // mixed line ends are checked.
  for (const std::string& bytes : testsupport::HostileFiles(kSettingsFiles, 600))
    fuzz::TextFileTarget(bytes);
}

// Files of every coding, mark and line end.
TEST(TextReadersFuzz, HostileFilesOfEveryCodingWriteBackInIt)
{
  using namespace testsupport;
  // Seeds of each coding: code-page bytes with high values and mixed ends, UTF-8 with its byte
  // order mark, UTF-16 LE with and without its mark, UTF-16 BE without one, marked UTF-32 in both
  // byte orders (one with the line and paragraph separators), and NUL-filled bytes.
  const std::vector<std::string> files = {
      "1+1\r\ncaf\xE9\n\x80 2*3\r4",
      "\xEF\xBB\xBF" "d\xC3\xA9j\xC3\xA0\r\n\xE2\x82\xAC\n",
      "\xFF\xFE" + Utf16LE(U"1+1 \u00E9\r\n\u2192\n"),
      Utf16LE(U"a\r\nb\nc\rd \u00E9 \U0001F600"),
      Utf16BE(U"first 1+1\nlast \u20AC\r\n"),
      MarkedUtf32LE(U"1+1\n\u00E9\r\n\U0001F600"),
      MarkedUtf32BE(U"2*3\r\u2028\u2029x"),
      std::string("1+1\0\0\0\0\r\nabc\0\0\r\n", 16),
  };
  // Each input is decoded, written back, edited and read again by FileCodingTarget.
  for (const std::string& bytes : HostileFiles(files, 1500))
    fuzz::FileCodingTarget(bytes);
}

TEST(TextReadersFuzz, HostileSettingsFilesReadAndKeepWhatTheyHold)
{
  // Each hostile settings file is read whole, then written with a new section and a changed first
  // value, and read again.
  for (const std::string& bytes : testsupport::HostileFiles(kSettingsFiles, 600))
    fuzz::IniFileTarget(bytes);
}

}  // namespace

namespace {

// Lists of a file with a hundred thousand sections, or keys in one section, come in one pass.
TEST(TextReadersFuzz, HugeCountsOfSectionsAndKeysAreListedOnce)
{
  constexpr int kCount = 100000;
  std::string sections;
  std::string keys = "[Keys]\r\n";
  for (int i = 0; i < kCount; ++i) {
    sections += "[S" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
    keys += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  }
  // A section named again in other letter case is not listed twice: the count stays kCount and the
  // last name stays S99999.
  sections += "[s0]\r\n";
  // A key repeated in other case keeps its first value, as the front value checked below shows.
  keys += "KEY0=again\r\n";
  const platform::TIniFile manySections(testsupport::ScratchFile("sections.ini", sections));
  const QStringList names = manySections.ReadSections();
  ASSERT_EQ(names.size(), kCount);
  EXPECT_EQ(names.back(), QStringLiteral("S99999"));
  const platform::TIniFile manyKeys(testsupport::ScratchFile("keys.ini", keys));
  // The section is asked for in lower case, so this read also shows that section names match
  // without regard to case.
  const QStringList values = manyKeys.ReadSectionValues(QStringLiteral("keys"));
  ASSERT_EQ(values.size(), kCount);
  EXPECT_EQ(values.front(), QStringLiteral("Key0=0"));
  EXPECT_EQ(manyKeys.ReadSection(QStringLiteral("Keys")).back(), QStringLiteral("Key99999"));
}

}  // namespace

