/*
 * Wrappers that set the pen, brush and font of the graph's target canvas, applying the paint
 * context's black-and-white rule to pen, fill and text colours. TWPen resets the pen to solid
 * black width 1 in copy mode. TWBrush also makes the brush solid and sets it clear again when
 * destroyed. TWText sets baseline alignment, the font name and the graph's charset, and reapplies
 * its stored size before each text call. TWRText swaps in a rotated font for a nonzero Angle and
 * restores the saved font data afterwards. The canvas pointer is taken once, at construction.
 */
#include "plot/graph/CanvasWrappers.h"

#include "plot/graph/Graph.h"
#include "plot/support/RotatedFont.h"

namespace plot {

using platform::TColor;

TWPen::TWPen(TGraph& graph) : Graph(&graph), Canvas(&graph.TargetCanvas())
{
  // Qualified so that TWPen's own Reset runs, which is what a call from a constructor resolves to
  // in any case.
  TWPen::Reset();
}

void TWPen::Reset()
{
  platform::TPen& pen = Canvas->Pen();
  pen.SetColor(platform::clBlack);
  pen.SetStyle(platform::TPenStyle::psSolid);
  pen.SetMode(platform::TPenMode::pmCopy);
  pen.SetWidth(1);
}

// In black-and-white the pen is black whatever colour is asked for.
void TWPen::SetColor(TColor color) { Canvas->Pen().SetColor(Graph->PaintContext().BlackAndWhiteApplies() ? platform::clBlack : color); }

void TWPen::SetFillColor(TColor color)
{
  // In black-and-white the fill is white, and setting a fill colour always makes the brush solid
  // as well.
  Canvas->Brush().SetColor(Graph->PaintContext().BlackAndWhiteApplies() ? platform::clWhite : color);
  Canvas->Brush().SetStyle(platform::TBrushStyle::bsSolid);
}

// The pen keeps what it has: a brush wrapper only makes the brush solid.
TWBrush::TWBrush(TGraph& graph) : TWPen(graph) { TWBrush::Reset(); }

// Leaving the brush clear means shapes drawn after this wrapper is gone are not filled.
TWBrush::~TWBrush() { Canvas->Brush().SetStyle(platform::TBrushStyle::bsClear); }

// The colour is set as given; the black-and-white rule is not applied to it here.
void TWBrush::SetColor(TColor color) { Canvas->Brush().SetColor(color); }

void TWBrush::Reset() { Canvas->Brush().SetStyle(platform::TBrushStyle::bsSolid); }

TWText::TWText(TGraph& graph, const QString& fontName) : TWPen(graph)
{
  Canvas->SetTextAlign(platform::TA_BASELINE);
  TWText::SetFontName(fontName);
}

void TWText::SetColor(TColor color) { Canvas->Font().SetColor(Graph->PaintContext().BlackAndWhiteApplies() ? platform::clBlack : color); }

void TWText::SetSize(int size)
{
  Canvas->Font().SetSize(size);
  // Stored so ApplyFontSize can put it back; a size of 0 or less is never reapplied.
  FontSize = size;
}

void TWText::SetFontName(const QString& name)
{
  Canvas->Font().SetName(name);
  Canvas->Font().SetCharset(Graph->Charset);
}

// Another user of the canvas may have changed the size since it was set here.
void TWText::ApplyFontSize()
{
  if (FontSize > 0)
    Canvas->Font().SetSize(FontSize);
}

void TWText::TextOut(int x, int y, const QString& text)
{
  ApplyFontSize();
  Canvas->TextOut(x, y, text);
}

int TWText::TextWidth(const QString& text)
{
  ApplyFontSize();
  return Canvas->TextWidth(text);
}

void TWRText::TextOut(int x, int y, const QString& text)
{
  if (text.isEmpty())
    return;
  ApplyFontSize();
  if (Angle == 0) {
    Canvas->TextOut(x, y, text);
    return;
  }
  // The font data is saved by value so the rotated font can be swapped out after the call; empty
  // text returns before any font change.
  const platform::TFontData own = Canvas->Font().Data();
  Canvas->Font().SetData(CreateRotatedFont(Canvas->Font(), Angle, Graph->Charset));
  Canvas->TextOut(x, y, text);
  Canvas->Font().SetData(own);
}

}  // namespace plot
