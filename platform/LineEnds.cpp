#include "platform/LineEnds.h"

#include <cassert>

namespace platform {

namespace {

constexpr char16_t kParagraphSeparator = u'\u2029';

char16_t CodeOf(char c) { return char16_t(static_cast<unsigned char>(c)); }
char16_t CodeOf(QChar c) { return c.unicode(); }

// The ends of a text of 8-bit or 16-bit characters; with separators, U+2029 ends a line too, and a line
// follows it even at the end of the text.
template <typename Text, typename Line>
void SplitEnded(const Text& text, bool separators, const Line& line)
{
  using TIndex = decltype(text.size());
  const TIndex size = text.size();
  TIndex start = 0;
  bool lineFollows = false;  // the text ended here leaves a line still to come
  for (TIndex i = 0; i < size; ++i) {
    const char16_t c = CodeOf(text[i]);
    TLineEnd end = TLineEnd::None;
    TIndex length = 1;
    if (c == u'\r' && i + 1 < size && CodeOf(text[i + 1]) == u'\n') {
      end = TLineEnd::CrLf;
      length = 2;
    } else if (c == u'\r') {
      end = TLineEnd::Cr;
    } else if (c == u'\n') {
      end = TLineEnd::Lf;
    } else if (separators && c == kParagraphSeparator) {
      end = TLineEnd::ParagraphSeparator;
    } else {
      continue;
    }
    line(start, i - start, end);
    i += length - 1;
    start = i + 1;
    lineFollows = end == TLineEnd::ParagraphSeparator;
  }
  if (start < size || lineFollows)
    line(start, size - start, TLineEnd::None);
}

}  // namespace

bool IsFileLineEnd(TLineEnd end)
{
  return end == TLineEnd::CrLf || end == TLineEnd::Lf || end == TLineEnd::Cr;
}

TLineEnd LineEndOf(std::string_view end)
{
  if (end == "\r\n")
    return TLineEnd::CrLf;
  if (end == "\n")
    return TLineEnd::Lf;
  assert(end == "\r");
  return TLineEnd::Cr;
}

std::string_view LineEndBytes(TLineEnd end)
{
  switch (end) {
  case TLineEnd::CrLf:
    return "\r\n";
  case TLineEnd::Lf:
    return "\n";
  case TLineEnd::Cr:
    return "\r";
  case TLineEnd::ParagraphSeparator:
    assert(false && "8-bit text has no paragraph separator");
    break;
  case TLineEnd::None:
    break;
  }
  return {};
}

QString LineEndChars(TLineEnd end)
{
  if (end == TLineEnd::ParagraphSeparator)
    return QString(QChar(kParagraphSeparator));
  const std::string_view bytes = LineEndBytes(end);
  return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

TLineEnds LineEndsOf(std::string_view text)
{
  TLineEnds ends;
  SplitEnded(text, false, [&ends](std::size_t, std::size_t, TLineEnd end) { ends.push_back(end); });
  return ends;
}

TLineEnds LineEndsOf(const QString& text)
{
  TLineEnds ends;
  SplitEnded(text, false, [&ends](qsizetype, qsizetype, TLineEnd end) { ends.push_back(end); });
  return ends;
}

TEndedLines MemoLinesOf(const QString& text)
{
  TEndedLines lines;
  SplitEnded(text, true, [&](qsizetype start, qsizetype length, TLineEnd end) {
    lines.Lines << text.mid(start, length);
    lines.Ends.push_back(end);
  });
  return lines;
}

TLineEnds ReadableLineEnds(const std::vector<bool>& emptyLines, TLineEnds ends)
{
  assert(emptyLines.size() == ends.size());
  const std::size_t count = ends.size();
  // An empty last line without an end is no line to a reader where a file line end or a join is before it:
  // it ends as the nearest line above with a file line end.
  if (count > 1 && emptyLines[count - 1] && ends[count - 1] == TLineEnd::None &&
      ends[count - 2] != TLineEnd::ParagraphSeparator) {
    TLineEnd above = TLineEnd::CrLf;
    for (std::size_t line = count - 1; line-- > 0;)
      if (IsFileLineEnd(ends[line])) {
        above = ends[line];
        break;
      }
    ends[count - 1] = above;
  }
  // A CR before the LF of an empty line reads as one CR LF: it is written as CR LF itself.
  for (std::size_t line = 0; line + 1 < count; ++line)
    if (ends[line] == TLineEnd::Cr && emptyLines[line + 1] && ends[line + 1] == TLineEnd::Lf)
      ends[line] = TLineEnd::CrLf;
  return ends;
}

std::string JoinedLines(const std::vector<std::string>& lines, const TLineEnds& ends)
{
  assert(lines.size() == ends.size());
  std::vector<bool> empty(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    empty[i] = lines[i].empty();
  const TLineEnds readable = ReadableLineEnds(empty, ends);
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    text += LineEndBytes(readable[i]);
  }
  return text;
}

QString JoinedLines(const QStringList& lines, const TLineEnds& ends)
{
  assert(std::size_t(lines.size()) == ends.size());
  std::vector<bool> empty(ends.size());
  for (qsizetype i = 0; i < lines.size(); ++i)
    empty[std::size_t(i)] = lines[i].isEmpty();
  const TLineEnds readable = ReadableLineEnds(empty, ends);
  QString text;
  for (qsizetype i = 0; i < lines.size(); ++i)
    text += lines[i] + LineEndChars(readable[std::size_t(i)]);
  return text;
}

}  // namespace platform
