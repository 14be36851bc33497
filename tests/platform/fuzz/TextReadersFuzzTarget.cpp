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

namespace {

// An end for each of count lines, taken from the bytes: CR LF, LF or CR, and none or one after the last.
platform::TLineEnds EndsFrom(std::string_view bytes, std::size_t count)
{
  static constexpr platform::TLineEnd kFileEnds[] = {platform::TLineEnd::CrLf, platform::TLineEnd::Lf,
                                                     platform::TLineEnd::Cr};
  platform::TLineEnds ends(count);
  for (std::size_t line = 0; line < count; ++line)
    ends[line] = kFileEnds[(line < bytes.size() ? std::size_t(static_cast<unsigned char>(bytes[line])) : line) % 3];
  if (bytes.size() % 2 == 1)
    ends.back() = platform::TLineEnd::None;
  return ends;
}

// The ends lines written with ends read back with (JoinedLines' own where an end alone would not read so).
template <typename Lines>
platform::TLineEnds ReadableEnds(const Lines& lines, const platform::TLineEnds& ends)
{
  std::vector<bool> empty;
  for (const auto& line : lines)
    empty.push_back(line.size() == 0);
  return platform::ReadableLineEnds(empty, ends);
}

}  // namespace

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

  // A line typed at the top and an empty one after it, every line with an end of its own: written in the
  // file's form, the text reads back as the lines edited, each with the end written.
  std::vector<std::string> edited = lines;
  edited.insert(edited.begin(), {"x", ""});
  const platform::TLineEnds ends = EndsFrom(bytes, edited.size());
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
  Require(platform::SplitLines(again.Text) == edited, "an edited 8-bit file reads back as the lines edited");
  Require(platform::LineEndsOf(again.Text) == ReadableEnds(edited, ends), "each 8-bit line reads back with its end");
  if (!text.Valid())
    return;

  // The same through the Unicode writer, from the text as read.
  QStringList unicodeEdited = platform::UnicodeLines(text.Text);
  unicodeEdited.insert(0, QString());
  unicodeEdited.insert(0, QStringLiteral("x"));
  const platform::TLineEnds unicodeEnds = EndsFrom(bytes, std::size_t(unicodeEdited.size()));
  const QByteArray written =
      platform::EncodedFileText(platform::JoinedLines(unicodeEdited, unicodeEnds), text.Form);
  const platform::TFileText read =
      platform::DecodedFileText(std::string_view(written.constData(), std::size_t(written.size())));
  Require(read.Valid() && platform::UnicodeLines(read.Text) == unicodeEdited,
          "an edited file reads back as the lines edited");
  Require(platform::LineEndsOf(read.Text) == ReadableEnds(unicodeEdited, unicodeEnds),
          "each line reads back with its end");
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
