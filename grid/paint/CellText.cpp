// Line fitting and layout of cell text; the drawing is in CellTextDraw.cpp.
#include "grid/paint/CellText.h"

#include "grid/model/TextRoutines.h"
#include "grid/paint/TextWords.h"
#include "platform/Canvas.h"

#include <QString>
#include <algorithm>

namespace grid {
namespace {

int FirstLineBreak(std::string_view text, int length)
{
  for (int i = 0; i < length; ++i)
    if (IsLineBreakAt(text, i))
      return i;
  return -1;
}

// The measured width as the line fitting sees it: the overhang is added to any visible width.
int FittedWidth(const platform::TCanvas& canvas, const TtsTextMetrics& metrics, std::string_view text)
{
  // TextWidth has already subtracted the overhang, so for text wider than the overhang this gives
  // back the canvas width itself.
  const int width = TextWidth(canvas, metrics, text);
  return width > 0 ? width + metrics.Overhang : width;
}

bool EndsWithLineBreak(std::string_view text) { return !text.empty() && IsLineBreakAt(text, int(text.size()) - 1); }

}  // namespace

TtsTextMetrics ReadTextMetrics(const platform::TCanvas& canvas)
{
  const platform::TTextMetric tm = canvas.TextMetrics();
  TtsTextMetrics metrics;
  metrics.Height = tm.Height;
  metrics.AveCharWidth = tm.AveCharWidth;
  metrics.ExternalLeading = tm.ExternalLeading;
  // MultiByteText is false, so this is always 0.
  metrics.ExtraLineSpacing = MultiByteText && tm.ExternalLeading > 0 ? 1 : 0;
  return metrics;
}

int TextWidth(const platform::TCanvas& canvas, const TtsTextMetrics& metrics, std::string_view text)
{
  if (text.empty())
    return 0;
  const int width = canvas.TextWidth(QString::fromLatin1(text.data(), qsizetype(text.size())));
  // The overhang is removed and the result clamped at 0; a zero or negative canvas width passes
  // through unchanged.
  return width > 0 ? std::max(0, width - metrics.Overhang) : width;
}

int MeasureText(const platform::TCanvas& canvas, const TtsTextMetrics& metrics, std::string_view text,
                bool addOverhang, bool multiLine)
{
  std::string shown;
  shown.reserve(text.size());
  // A line break, pair or single, becomes one blank when measuring a single line. In multi-line
  // measuring breaks are dropped, so the width is that of all the lines joined.
  for (int i = 0; i < int(text.size());) {
    if (SkipLineBreak(text, i)) {
      if (!multiLine)
        shown += ' ';
    } else {
      shown += text[std::size_t(i++)];
    }
  }
  const int width = TextWidth(canvas, metrics, shown);
  return addOverhang && width > 0 ? width + metrics.Overhang : width;
}

bool FitLine(const platform::TCanvas& canvas, const TtsTextMetrics& metrics, std::string_view text,
             TtsHorzAlignment alignment, int maxWidth, int& length)
{
  // False only for empty text. Otherwise length counts what the line consumes, including skipped
  // leading blanks under right alignment, trailing blanks under other alignments, and the line
  // break, and it is never 0.
  length = 0;
  const int size = int(text.size());
  if (size == 0)
    return false;
  int start = 0;
  if (alignment == htaRight)
    start = SkipBlanks(text, 0);
  const std::string_view rest = text.substr(std::size_t(start));
  const int restSize = size - start;

  // Estimate from the average character width, then move one character at a time.
  int n = std::min(restSize, maxWidth / std::max(1, metrics.AveCharWidth));
  if (const int lineBreak = FirstLineBreak(rest, n); lineBreak >= 0)
    n = lineBreak;
  int width = FittedWidth(canvas, metrics, rest.substr(0, std::size_t(n)));
  while (width < maxWidth && n < restSize && !IsLineBreakAt(rest, n)) {
    const int next = n + CharLenAt(rest, n);
    const int nextWidth = FittedWidth(canvas, metrics, rest.substr(0, std::size_t(next)));
    if (nextWidth > maxWidth)
      break;
    n = next;
    width = nextWidth;
  }
  // Shrinks by whole characters, a break pair counting as one, until the width fits or nothing is
  // left.
  while (width > maxWidth && n > 0) {
    n -= CharLenBefore(rest, n);
    width = FittedWidth(canvas, metrics, rest.substr(0, std::size_t(n)));
  }

  // A cut inside a word moves back to the last blank; a line without one breaks the word.
  if (n < restSize && !IsBlank(CharOrNul(rest, n)) && !IsLineBreakAt(rest, n))
    if (const int blank = LastBlank(rest, n); blank >= 0)
      n = blank + 1;

  if (alignment == htaRight) {
    // A right-aligned line ends at its last nonblank, and the next right-aligned call skips the
    // left-over blanks as leading blanks. Other alignments swallow the blanks after the cut, so
    // the next line starts at a word.
    while (n > 0 && IsBlank(CharOrNul(rest, n - 1)))
      --n;
  } else {
    while (n < restSize && IsBlank(CharOrNul(rest, n)))
      ++n;
  }
  int end = n;
  const bool lineBreak = SkipLineBreak(rest, end);
  // A first character wider than maxWidth is still taken on its own, so each call consumes text
  // and the layout loops end.
  if (end == 0 && !lineBreak && restSize > 0)
    end = CharLenAt(rest, 0);
  length = start + end;
  return true;
}

// Example: with lineHeight 15, a third is 5, so a height of 20 holds several lines and 19 does
// not.
bool IsMultiLineHeight(int height, int lineHeight) { return height - lineHeight >= lineHeight / 3; }

void LayoutLines(const platform::TCanvas& canvas, const TtsTextMetrics& metrics, std::string_view text, int height,
                 int maxLines, TtsLineStarts& lines, bool wrap, TtsHorzAlignment alignment, int width)
{
  lines.clear();
  // One pixel is kept off the width. Wrapping happens only when the height, less the extra
  // spacing, holds more than one line.
  if (wrap && IsMultiLineHeight(height - metrics.ExtraLineSpacing, metrics.LineHeight())) {
    int position = 0;
    int length = 0;
    bool stoppedEarly = false;
    while (FitLine(canvas, metrics, text.substr(std::size_t(position)), alignment, width - 1, length)) {
      lines.push_back(position);
      position += length;
      // A maxLines of 0 or less means no limit.
      if (maxLines > 0 && int(lines.size()) >= maxLines) {
        stoppedEarly = true;
        break;
      }
    }
    // Text ending in a break gets an empty last line starting at the text's end, unless maxLines
    // cut the layout short.
    if (!lines.empty() && !stoppedEarly && EndsWithLineBreak(text))
      lines.push_back(int(text.size()));
  }
  // The result always holds at least one start, and a single start is 0.
  if (lines.empty())
    lines.push_back(0);
}

TtsTextHeight MeasureTextHeight(const platform::TCanvas& canvas, const TtsTextMetrics& metrics, std::string_view text,
                                int width, bool wrap, TtsHorzAlignment alignment)
{
  // Counts the same lines as LayoutLines, but without the height test or maxLines. Unwrapped text
  // always counts as one line.
  int count = 1;
  if (wrap) {
    count = 0;
    int position = 0;
    int length = 0;
    while (FitLine(canvas, metrics, text.substr(std::size_t(position)), alignment, width - 1, length)) {
      ++count;
      position += length;
    }
    count = std::max(count, 1);
    if (EndsWithLineBreak(text))
      ++count;
  }
  return {count, count * metrics.LineHeight()};
}

int FirstLineTop(int top, const platform::TRect& rect, const TtsLineStarts* lines, const TtsTextMetrics& metrics,
                 TtsVertAlignment alignment)
{
  if (!lines || lines->empty() || alignment == vtaTop || alignment == vtaDefault)
    return top;
  const int count = int(lines->size());
  const int h = std::max(1, metrics.LineHeight());
  if (alignment == vtaBottom) {
    // Example: top 0, Bottom 50, Height 13, LineHeight 15 and 3 lines give lastTop 37 and 2 lines
    // above, so the first line's top is 37 - 30 = 7.
    const int lastTop = rect.Bottom - metrics.Height;
    if (lastTop < top)
      return top;
    const int linesAbove = std::min(count - 1, (lastTop - top) / h);
    return lastTop - linesAbove * h;
  }
  const int space = rect.Bottom - top;
  // Centering only happens when the lines plus one pixel fit. Example: top 0, Bottom 50 and 2
  // lines of 15 give 0 + (50 - 30) / 2 = 10.
  if (count * h + 1 >= space)
    return top;
  return top + (space - count * h) / 2;
}

}  // namespace grid
