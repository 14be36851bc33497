#pragma once
// How each line of a text ends, so that a save writes every line's own end again (CR LF, LF and CR in one
// file), and lines joined with their ends so that they read back as the same lines.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// ParagraphSeparator is U+2029, which ends a line of Unicode text only where a reader takes it so (the
// lines of a memo); None, before the last line, joins a line to the next in the file (the pieces of a
// line too long for one paragraph).
enum class TLineEnd : std::uint8_t { None, CrLf, Lf, Cr, ParagraphSeparator };
using TLineEnds = std::vector<TLineEnd>;

// CR LF, LF or CR ends a line.
bool IsFileLineEnd(TLineEnd end);
TLineEnd LineEndOf(std::string_view end);          // of "\r\n", "\n" or "\r"
std::string_view LineEndBytes(TLineEnd end);       // the 8-bit characters of an end (none for U+2029)
QString LineEndChars(TLineEnd end);

// One end per line as platform::SplitLines splits the text (CR LF, LF, CR): the last None when the text
// does not end with a line end; an empty text has no line.
TLineEnds LineEndsOf(std::string_view text);
TLineEnds LineEndsOf(const QString& text);

// The lines of a text and how each ends.
struct TEndedLines {
  QStringList Lines;
  TLineEnds Ends;
};
// The lines of a text as a memo shows them: split at CR LF, LF and CR, and at U+2029 too, after which a
// line follows even at the end of the text.
TEndedLines MemoLinesOf(const QString& text);

// The ends to write after lines (empty or not) so that the text reads back as the same lines: a CR
// before an empty line that ends LF becomes CR LF, and an empty last line without an end after a file
// line end or a join ends as the nearest line above.
TLineEnds ReadableLineEnds(const std::vector<bool>& emptyLines, TLineEnds ends);
// The text of lines, each followed by its end as ReadableLineEnds writes it.
std::string JoinedLines(const std::vector<std::string>& lines, const TLineEnds& ends);
QString JoinedLines(const QStringList& lines, const TLineEnds& ends);

}  // namespace platform
