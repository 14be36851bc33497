#include "tests/platform/fuzz/TextReadersFuzzTarget.h"

#include "platform/FileCoding.h"
#include "platform/IniFile.h"
#include "platform/LineEnds.h"
#include "platform/TextFile.h"
#include "tests/support/FuzzCheck.h"
#include "tests/support/ScratchFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace fuzz {

using testsupport::Require;

void TextFileTarget(std::string_view bytes)
{
  const std::vector<std::string> lines = platform::SplitLines(bytes);
  std::string joined;
  for (const std::string& line : lines) {
    Require(line.find_first_of("\r\n") == std::string::npos, "a line holds no line end");
    joined += line + '\n';
  }
  Require(platform::SplitLines(joined) == lines, "lines joined by line ends split the same");
  Require(platform::ReadTextLines(testsupport::ScratchFile("fuzz.txt", bytes)) == lines,
          "a file reads as its bytes split");
  const QString copy = testsupport::ScratchPath("fuzz-copy.txt");
  platform::WriteTextLines(copy, lines);
  Require(platform::ReadTextLines(copy) == lines, "written lines read back");
}

void FileCodingTarget(std::string_view bytes)
{
  const platform::TFileText text = platform::DecodedFileText(bytes);
  Require(text.Form.Ends.size() == std::size_t(platform::UnicodeLines(text.Text).size()), "each line has its end");
  if (text.Valid()) {
    const QByteArray written = platform::EncodedFileText(text.Text, text.Form);
    Require(std::string_view(written.constData(), std::size_t(written.size())) == bytes,
            "a text as read is written as the file's bytes");
  }
  const platform::TEightBitFileText eightBit = platform::EightBitFromFileBytes(bytes);
  Require(platform::FileBytesFromEightBit(eightBit.Text, eightBit.Form, eightBit.AsBytes) == bytes,
          "8-bit text as read is written as the file's bytes");
  const std::vector<std::string> lines = platform::SplitLines(eightBit.Text);
  Require(platform::JoinedLines(lines, eightBit.Form.Ends) == eightBit.Text, "the lines with their ends are the text");
  if (eightBit.AsBytes)
    return;

  // A line typed at the top: every line read keeps its end, and the file its coding.
  std::vector<std::string> edited = lines;
  edited.insert(edited.begin(), "x");
  const platform::TLineEnds ends = platform::CarriedLineEnds(
      eightBit.Form.Ends, platform::LineEndOf(eightBit.Form.LineEnd), eightBit.Form.FinalLineEnd, edited.size(),
      [&](std::size_t before, std::size_t after) { return lines[before] == edited[after]; });
  Require(std::equal(ends.begin() + 1, ends.end(), eightBit.Form.Ends.begin(), eightBit.Form.Ends.end()),
          "a line typed leaves every other line's end");
  const std::string editedText = platform::JoinedLines(edited, ends);
  const std::string saved = platform::FileBytesFromEightBit(editedText, eightBit.Form);
  const bool codePage = eightBit.Form.Coding == platform::TFileCoding::CodePage;
  const platform::TEightBitFileText again = platform::EightBitFromFileBytes(saved);
  // Code-page text with NUL bytes may read as UTF-16 once edited, and UTF-16 that comes to start with
  // U+0000 after its mark as UTF-32: such text is written in UTF-8 with its mark.
  Require(again.Form.Coding == eightBit.Form.Coding || (codePage && again.Form.Coding == platform::TFileCoding::Utf8) ||
              (again.Form.Coding == platform::TFileCoding::Utf8 && again.Form.Mark),
          "an edited file keeps its coding or takes UTF-8 with its mark");
  Require(!again.AsBytes && again.Text == editedText, "an edited file reads back as the text typed");
}

namespace {

// Every value of every section, as the reads give them; numbers through each typed read.
using Snapshot = std::map<QString, QStringList>;

Snapshot Values(const platform::TIniFile& ini)
{
  Snapshot snapshot;
  for (const QString& section : ini.ReadSections()) {
    QStringList& values = snapshot[section.toLower()];
    values = ini.ReadSectionValues(section);
    for (const QString& key : ini.ReadSection(section)) {
      const double number = ini.ReadFloat(section, key, 0.5);
      Require(std::isfinite(number), "a number read is finite");
      values << QString::number(ini.ReadInteger(section, key, -7)) << QString::number(ini.ReadBool(section, key, true))
             << QString::number(number, 'g', 17);
    }
  }
  return snapshot;
}

// The snapshot without one section.
Snapshot Without(Snapshot snapshot, const QString& section)
{
  snapshot.erase(section.toLower());
  return snapshot;
}

}  // namespace

void IniFileTarget(std::string_view bytes)
{
  const QString path = testsupport::ScratchFile("fuzz.ini", bytes);
  const Snapshot before = Values(platform::TIniFile(path));

  // A value of a new section: the first line of the bytes, whatever it holds, in brackets (a value's
  // blanks at the ends and a pair of quotes around it are not read).
  const std::vector<std::string> lines = platform::SplitLines(bytes);
  const QString first = lines.empty() ? QString() : QString::fromLatin1(lines[0].data(), qsizetype(lines[0].size()));
  const QString value = QLatin1Char('<') + first + QLatin1Char('>');
  const QString added = QStringLiteral("Fuzz Section");
  platform::TIniFile(path).WriteString(added, QStringLiteral("Key"), value);
  const platform::TIniFile withNew(path);
  Require(withNew.ReadString(added, QStringLiteral("Key"), QStringLiteral("-")) == value, "a new value reads back");
  Require(Without(Values(withNew), added) == Without(before, added), "a new value keeps every other");

  // A value of the first section of the file.
  const QStringList sections = withNew.ReadSections();
  const QStringList keys = sections.front() == added ? QStringList() : withNew.ReadSection(sections.front());
  if (keys.isEmpty())
    return;
  platform::TIniFile(path).WriteString(sections.front(), keys.front(), QStringLiteral("w"));
  const platform::TIniFile changed(path);
  Require(changed.ReadString(sections.front(), keys.front(), QString()) == QStringLiteral("w"),
          "a changed value reads back");
  Require(Without(Values(changed), sections.front()) == Without(Values(withNew), sections.front()),
          "a changed value keeps the other sections");
  Require(changed.ReadSection(sections.front()) == keys, "a changed value keeps the section's keys");
}

}  // namespace fuzz
