/*
 * Reads and writes the history file as two counted lists: a count line, then that many entry
 * lines, with expressions first and results second. Reading stops at the first damaged list and
 * keeps the entries read so far. A damaged expression list means the results are never read.
 * Entries pass between QString and std::string as Latin-1, and read lines are cut to
 * MaxHistoryLine characters.
 */
#include "app/HistoryFile.h"

#include "platform/TextFile.h"

#include <QFileInfo>
#include <optional>
#include <string>
#include <vector>

namespace app {

namespace {

// A count line: a whole number, leading blanks allowed.
std::optional<int> ReadCount(const std::string& line)
{
  // Trimming lets blanks sit on either side of the number, so " 3 " reads as 3.
  const QString text = QString::fromLatin1(line.data(), qsizetype(line.size())).trimmed();
  bool ok = false;
  const int count = text.toInt(&ok);
  if (!ok || count < 0)
    return std::nullopt;
  return count;
}

QString HistoryLine(const std::string& line)
{
  // A 300-character line keeps its first 255 characters.
  return QString::fromLatin1(line.data(), qsizetype(std::min<std::size_t>(line.size(), MaxHistoryLine)));
}

// Reads one counted list from lines at next; false when the list is damaged.
bool ReadList(const std::vector<std::string>& lines, std::size_t& next, QStringList& list)
{
  if (next >= lines.size())
    return false;
  const std::optional<int> count = ReadCount(lines[next++]);
  if (!count)
    return false;
  // Entries appended before a short end stay in the list even when false is returned.
  for (int i = 0; i < *count; ++i) {
    if (next >= lines.size())
      return false;
    list << HistoryLine(lines[next++]);
  }
  return true;
}

}  // namespace

THistory ReadHistoryFile(const QString& path)
{
  THistory history;
  if (!QFileInfo::exists(path))
    return history;
  const std::vector<std::string> lines = platform::ReadTextLines(path);
  std::size_t next = 0;
  // Results start at the line after the last expression and are read only when the expression list
  // was whole.
  if (ReadList(lines, next, history.Expressions))
    ReadList(lines, next, history.Results);
  return history;
}

void WriteHistoryFile(const QString& path, const THistory& history)
{
  std::vector<std::string> lines;
  auto add = [&lines](const QStringList& list) {
    // The count goes first so that ReadList knows how many entry lines follow.
    lines.push_back(std::to_string(list.size()));
    for (const QString& entry : list)
      lines.push_back(entry.toLatin1().toStdString());
  };
  add(history.Expressions);
  add(history.Results);
  platform::WriteTextLines(path, lines);
}

}  // namespace app
