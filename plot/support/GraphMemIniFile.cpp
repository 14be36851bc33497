/*
 * Holds a settings file in memory as its leading lines plus a list of named sections, each a list
 * of lines. The constructor parses the file once through Parse. The read methods find sections and
 * entries by case-insensitive name, where the first match wins, and they skip comment lines.
 * WriteString, EraseSection and DeleteKey edit the vectors and set modified_. Only UpdateFile
 * clears modified_. The destructor calls UpdateFile while modified_ is set and a file name exists,
 * and Text builds exactly the bytes that are written.
 */
#include "plot/support/GraphMemIniFile.h"

#include "platform/AtomicFile.h"
#include "platform/ExceptionBoundary.h"
#include "platform/FileReadScope.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace plot {

namespace {

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The name of an entry line (text before the first "="); none for a line without "=".
std::optional<QString> EntryName(const QString& line)
{
  // The first "=" splits the line, so "a=b=c" has the name "a" and the value "b=c".
  const int equals = int(line.indexOf(QLatin1Char('=')));
  if (equals < 0)
    return std::nullopt;
  return line.left(equals);
}

// Compared in place: a look-up copies no line.
bool IsEntry(const QString& line, const QString& ident)
{
  const qsizetype equals = line.indexOf(QLatin1Char('='));
  // The whole text before "=" must match the name, so "ab=1" is not the entry "a".
  return equals >= 0 && QStringView(line).left(equals).compare(ident, Qt::CaseInsensitive) == 0;
}

bool IsHeader(const QString& line)
{
  // Nothing is trimmed: " [x]" is an ordinary line, and "[]" is a section with an empty name.
  return line.size() >= 2 && line.front() == QLatin1Char('[') && line.back() == QLatin1Char(']');
}

}  // namespace

TGraphMemIniFile::TGraphMemIniFile(const QString& fileName) : TCustomGraphIniFile(fileName)
{
  // With no name or no file, the object starts empty.
  if (fileName.isEmpty() || !QFileInfo::exists(fileName))
    return;
  // Parsed once for every reader of an open TFileReadScope: the lines' text is shared, not copied.
  TContent content = platform::MadeFromFile<TContent>(fileName, &TGraphMemIniFile::Parse);
  leading_ = std::move(content.Leading);
  sections_ = std::move(content.Sections);
}

TGraphMemIniFile::~TGraphMemIniFile()
{
  if (modified_ && !FileName.isEmpty())
    platform::GuardDeferred([this] { UpdateFile(); });
}

TGraphMemIniFile::TContent TGraphMemIniFile::Parse(const QByteArray& bytes)
{
  TContent content;
  // Each byte is read as one Latin-1 character, and Text writes the lines back with toLatin1.
  for (const std::string_view raw : platform::SplitLineViews(std::string_view(bytes.constData(), bytes.size()))) {
    const QString line = QString::fromLatin1(raw.data(), qsizetype(raw.size()));
    // Empty lines are dropped here; Text writes one blank line after each section instead.
    if (line.isEmpty())
      continue;
    if (IsHeader(line)) {
      // A repeated header makes a second section with the same name, which FindSection never
      // reaches.
      content.Sections.push_back({line.mid(1, line.size() - 2), {}});
      continue;
    }
    // Only a ';' in the first column marks a comment.
    const bool comment = line.front() == QLatin1Char(';');
    // Entries before the first header go to the leading lines, and no read method sees them.
    if (content.Sections.empty())
      content.Leading.push_back(line);
    else
      content.Sections.back().Lines.push_back({line, comment});
  }
  return content;
}

TGraphMemIniFile::TSection* TGraphMemIniFile::FindSection(const QString& name)
{
  const auto it = std::find_if(sections_.begin(), sections_.end(),
                               [&](const TSection& s) { return SameName(s.Name, name); });
  return it == sections_.end() ? nullptr : &*it;
}

const TGraphMemIniFile::TSection* TGraphMemIniFile::FindSection(const QString& name) const
{
  // The mutable search only reads, so the const overload can share it.
  return const_cast<TGraphMemIniFile*>(this)->FindSection(name);
}

QString TGraphMemIniFile::ReadString(const QString& section, const QString& ident, const QString& defaultValue) const
{
  const TSection* s = FindSection(section);
  if (!s)
    return defaultValue;
  for (const TLine& line : s->Lines)
    if (!line.Comment && IsEntry(line.Text, ident))
      return line.Text.mid(line.Text.indexOf(QLatin1Char('=')) + 1);
  return defaultValue;
}

void TGraphMemIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
  TSection* s = FindSection(section);
  if (!s) {
    // A new section goes to the end; the pointer is taken after push_back so that reallocation
    // cannot leave it stale.
    sections_.push_back({section, {}});
    s = &sections_.back();
  }
  const QString text = ident + QLatin1Char('=') + value;
  const auto it = std::find_if(s->Lines.begin(), s->Lines.end(),
                               [&](const TLine& line) { return !line.Comment && IsEntry(line.Text, ident); });
  // A changed entry takes the ident as given, so the name's case follows the latest write. An
  // identical text returns before modified_ is set, so no write-back follows.
  if (it == s->Lines.end())
    s->Lines.push_back({text, false});
  else if (it->Text != text)
    it->Text = text;
  else
    return;
  modified_ = true;
}

void TGraphMemIniFile::ReadSection(const QString& section, QStringList& strings) const
{
  strings.clear();
  if (const TSection* s = FindSection(section))
    for (const TLine& line : s->Lines)
      if (!line.Comment)
        strings.append(EntryName(line.Text).value_or(QString()));
}

void TGraphMemIniFile::ReadSections(QStringList& strings) const
{
  strings.clear();
  for (const TSection& s : sections_)
    strings.append(s.Name);
}

void TGraphMemIniFile::ReadSectionValues(const QString& section, QStringList& strings) const
{
  strings.clear();
  if (const TSection* s = FindSection(section))
    for (const TLine& line : s->Lines)
      if (!line.Comment)
        strings.append(line.Text);
}

void TGraphMemIniFile::EraseSection(const QString& section)
{
  const TSection* s = FindSection(section);
  if (!s)
    return;
  // The pointer difference gives the index, so only the first section with the name is removed.
  sections_.erase(sections_.begin() + (s - sections_.data()));
  modified_ = true;
}

void TGraphMemIniFile::DeleteKey(const QString& section, const QString& ident)
{
  TSection* s = FindSection(section);
  if (!s)
    return;
  const auto it = std::find_if(s->Lines.begin(), s->Lines.end(),
                               [&](const TLine& line) { return !line.Comment && IsEntry(line.Text, ident); });
  if (it == s->Lines.end())
    return;
  // Only the first matching entry is removed; later duplicates stay.
  s->Lines.erase(it);
  modified_ = true;
}

QByteArray TGraphMemIniFile::Text() const
{
  QByteArray text;
  const auto put = [&text](const QString& line) {
    text += line.toLatin1();
    // Every line, including the blank separators, ends in CR LF.
    text += "\r\n";
  };
  for (const QString& line : leading_)
    put(line);
  if (!leading_.empty())
    put(QString());
  for (const TSection& s : sections_) {
    put(QLatin1Char('[') + s.Name + QLatin1Char(']'));
    for (const TLine& line : s.Lines)
      put(line.Text);
    put(QString());
  }
  return text;
}

void TGraphMemIniFile::UpdateFile()
{
  platform::WriteFileAtomic(FileName, Text());
  // modified_ is cleared only after the write returns, so a failed write keeps the changes pending
  // for the destructor.
  modified_ = false;
}

}  // namespace plot
