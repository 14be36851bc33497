// Painting of the editor: margin and bookmarks, the rows of text with the selection, the borders.
#include "controls/editor/Editor.h"

#include "controls/editor/TextColumns.h"
#include "controls/editor/FillBox.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <array>
#include <climits>

namespace controls {

using namespace platform;

// ParaPosToLine gives the display line and writes the byte position within that line into col.
// PosToColumn then turns it into a display column of that line's text, which is what PaintRow and
// the offset compare against.
TOvcCustomEditor::TLineCol TOvcCustomEditor::DisplayPosition(TParaPos pos)
{
  TOvcParaList& list = core_.ParaList();
  int col = 1;
  const int line = list.ParaPosToLine(pos.Para, pos.Pos, col);
  std::string_view text;
  list.GetLine(line, text);
  return {line, list.PosToColumn(text, int(text.size()), col)};
}

// Order: the strips left and right of the text, then the margin, then every row, then the partial
// row below. The borders come last so that no fill covers them. After painting, the pending flag
// is cleared, the stale scroll state is applied and the caret is placed.
void TOvcCustomEditor::Paint(TCanvas& canvas)
{
  fixedFont_.ApplyTo(canvas.Font());
  const TRect area = TextArea();
  const int clientWidth = ClientWidth();
  const int clientHeight = ClientHeight();
  FillBox(canvas, Color(), {0, 0, leftMargin_, clientHeight});
  FillBox(canvas, Color(), {area.Right, 0, clientWidth, clientHeight});
  PaintMargin(canvas, 1, rows_);

  // The selection is drawn only when the control is enabled, a selection exists, and either
  // hideSelection_ is off or the control has focus. Otherwise both ends stay {0, 0} and PaintRow
  // gets selShown false.
  const bool selShown = isEnabled() && core_.HasSelection() && (!hideSelection_ || hasFocus());
  TLineCol selStart{0, 0};
  TLineCol selEnd{0, 0};
  if (selShown) {
    selStart = DisplayPosition(core_.SelStart());
    selEnd = DisplayPosition(core_.SelEnd());
  }
  for (int row = 1; row <= rows_; ++row)
    PaintRow(canvas, row, selStart, selEnd, selShown);
  // The partial row below the last full one.
  FillBox(canvas, Color(), {leftMargin_, area.Bottom, area.Right, clientHeight});

  repaintPending_ = false;
  ApplyStaleScrollState();
  PlaceCaret(false);
  PaintBorders(canvas);
}

// bookmarkGlyphs_ holds BookmarkCount glyphs side by side, so each is width / BookmarkCount wide.
// Glyphs are drawn only when that width is positive and fits the margin.
void TOvcCustomEditor::PaintMargin(TCanvas& canvas, int firstRow, int lastRow)
{
  std::array<int, BookmarkCount> bookmarkLines{};
  const int glyphWidth = bookmarkGlyphs_.width() / BookmarkCount;
  const bool glyphs = showBookmarks_ && glyphWidth > 0 && glyphWidth <= leftMargin_;
  if (glyphs) {
    TOvcParaList& list = core_.ParaList();
    for (int i = 0; i < BookmarkCount; ++i) {
      const TParaPos mark = list.Bookmark(i);
      int col = 0;
      bookmarkLines[std::size_t(i)] = mark.Para > 0 && mark.Para <= list.ParaCount()
                                          ? list.ParaPosToLine(mark.Para, std::max(mark.Pos, 1), col)
                                          : 0;
    }
  }
  const int glyphHeight = bookmarkGlyphs_.height();
  for (int row = firstRow; row <= lastRow; ++row) {
    const int y = (row - 1) * lineHeight_;
    FillBox(canvas, marginColor_, {0, y, leftMargin_, y + lineHeight_});
    if (!glyphs)
      continue;
    const int line = core_.TopLine() + row - 1;
    // When two bookmarks sit on one line, std::find picks the one with the lower index.
    const auto found = std::find(bookmarkLines.begin(), bookmarkLines.end(), line);
    if (found == bookmarkLines.end())
      continue;
    const int mark = int(found - bookmarkLines.begin());
    // The glyph is centred only when the row has at least 2 spare pixels, otherwise it is
    // top-aligned. Example: lineHeight_ 16 and glyph 12 give 16 >= 14, so it is drawn at y + 2.
    const int top = y + (lineHeight_ >= glyphHeight + 2 ? (lineHeight_ - glyphHeight) / 2 : 0);
    canvas.DrawImage({1, top, 1 + glyphWidth, top + glyphHeight}, bookmarkGlyphs_,
                     {mark * glyphWidth, 0, (mark + 1) * glyphWidth, glyphHeight});
  }
}

void TOvcCustomEditor::PaintRow(TCanvas& canvas, int row, const TLineCol& selStart, const TLineCol& selEnd,
                                bool selShown)
{
  const TRect area = TextArea();
  const int line = core_.TopLine() + row - 1;
  const int offset = core_.HorizontalOffset();
  const int top = (row - 1) * lineHeight_;
  const TRect box{area.Left, top, area.Right, top + lineHeight_};

  std::string_view text;
  std::string expanded;
  // Tabs are expanded before the offset is applied, so offset and columns_ count display columns,
  // not bytes.
  if (line <= GetLineCount()) {
    core_.ParaList().GetLine(line, text);
    if (HasTab(text, int(text.size()))) {
      expanded = DetabText(text, TabSize());
      text = expanded;
    }
  }
  // An offset at or past the end of the line leaves nothing visible, and substr is never called
  // with a start beyond the size.
  if (offset >= int(text.size()))
    text = {};
  const std::string_view visible = text.empty() ? text : text.substr(std::size_t(offset), std::size_t(columns_));

  // The handler gets the whole expanded line, not just the visible part. Setting wasDrawn skips
  // the default painting of this row.
  if (OnDrawLine) {
    TEditorDrawLine args{canvas, box, text, line, offset, columns_};
    if (selShown) {
      args.HBLine = selStart.Line;
      args.HBCol = selStart.Col;
      args.HELine = selEnd.Line;
      args.HECol = selEnd.Col;
    }
    bool wasDrawn = false;
    OnDrawLine(*this, args, wasDrawn);
    if (wasDrawn)
      return;
  }

  const int length = int(visible.size());
  // The selected part of the visible text: [from, to) in characters of visible.
  int from = length;
  int to = length;
  // Selection columns are 1-based display columns, so the offset and 1 are taken away. Example:
  // selStart.Col 5 and offset 2 give from 2. A line inside the selection, or one ending it past
  // the visible part, runs to length.
  if (selShown && line >= selStart.Line && line <= selEnd.Line) {
    const int first = line == selStart.Line ? selStart.Col : 1;
    const int last = line == selEnd.Line ? selEnd.Col : INT_MAX;
    from = std::clamp(first - 1 - offset, 0, length);
    to = last == INT_MAX ? length : std::clamp(last - 1 - offset, 0, length);
  }
  const TColor textColor = isEnabled() ? fixedFont_.Color() : clGrayText;
  struct Run {
    int begin, end;
    TColor text, back;
  };
  // The runs are the text before the selection, the selection, and the text after it.
  const Run runs[] = {{0, from, textColor, Color()},
                      {from, to, highlight_.TextColor(), highlight_.BackColor()},
                      {to, length, textColor, Color()}};
  for (const Run& run : runs) {
    const bool last = &run == &runs[2];
    // Empty runs are skipped, except the third. It is always drawn and stretched to area.Right, so
    // its opaque fill clears the rest of the row even for an empty line.
    if (run.end <= run.begin && !last)
      continue;
    const int left = area.Left + run.begin * charWidth_;
    const int right = last ? area.Right : area.Left + run.end * charWidth_;
    canvas.Font().SetColor(run.text);
    canvas.SetBkColor(run.back);
    const auto part = visible.substr(std::size_t(run.begin), std::size_t(std::max(run.end - run.begin, 0)));
    // ETO_OPAQUE fills the run's box in its back colour. Clipping keeps the glyphs inside that
    // box.
    canvas.ExtTextOut(left, top + 1, ETO_OPAQUE | ETO_CLIPPED, {left, top, right, box.Bottom},
                      UnicodeOf(part));
  }
}

void TOvcCustomEditor::PaintBorders(TCanvas& canvas)
{
  const int width = ClientWidth();
  const int height = ClientHeight();
  const auto line = [&](const TOvcBorder& border, int x1, int y1, int x2, int y2) {
    if (!border.Enabled())
      return;
    canvas.Pen().SetColor(border.PenColor());
    canvas.Pen().SetWidth(border.PenWidth());
    canvas.Pen().SetStyle(static_cast<TPenStyle>(border.PenStyle()));
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  // half and rest split the pen width so that each line lies fully inside the client area.
  // Example: with pen width 3, the left line at x 1 covers 0 to 2 and the right line at width − 2
  // covers width − 3 to width − 1.
  const auto half = [](const TOvcBorder& border) { return border.PenWidth() / 2; };
  const auto rest = [](const TOvcBorder& border) { return (border.PenWidth() + 1) / 2; };
  const TOvcBorder& l = borders_.LeftBorder;
  const TOvcBorder& r = borders_.RightBorder;
  const TOvcBorder& t = borders_.TopBorder;
  const TOvcBorder& b = borders_.BottomBorder;
  line(l, half(l), 0, half(l), height - l.PenWidth());
  line(r, width - rest(r), 0, width - rest(r), height - r.PenWidth());
  line(t, 0, half(t), width, half(t));
  line(b, 0, height - rest(b), width, height - rest(b));
}

}  // namespace controls
