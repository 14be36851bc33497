/*
 * Graph titles sit above or below the plot. ReserveSpace cuts a band of the lines' total height
 * from the layout rectangle and keeps it as TextRect, and SetHorizontalBounds then sets that
 * band's horizontal edges. Draw writes each line in the band with the chosen alignment and an
 * optional raised or lowered shadow. TFontKeeper undoes every change to the canvas font when each
 * call returns.
 */
#include "plot/parts/Title.h"

#include "plot/graph/Graph.h"

#include "platform/CanvasRounding.h"

namespace plot {

using platform::SafeRound;

namespace {

// Puts the canvas font back when the title is done with it.
class TFontKeeper {
public:
  explicit TFontKeeper(platform::TFont& font) : font_(font), saved_(font.Data()) {}
  ~TFontKeeper() { font_.SetData(saved_); }
  TFontKeeper(const TFontKeeper&) = delete;
  TFontKeeper& operator=(const TFontKeeper&) = delete;

private:
  platform::TFont& font_;
  platform::TFontData saved_;
};

// The title's font on the canvas, at half its size in the print preview.
void SelectTitleFont(platform::TFont& canvasFont, const platform::TFont& font, const TGraph& graph)
{
  // The title font is copied whole, then its size is halved in the preview; the charset always
  // comes from the graph.
  canvasFont.Assign(font);
  if (graph.PaintContext().Previewing())
    canvasFont.SetSize(SafeRound(font.Size() * 0.5));
  canvasFont.SetCharset(graph.Charset);
}

}  // namespace

TGraphTitle::TGraphTitle(TGraph& graph, bool atTop, int charset) : Graph(&graph), AtTop(atTop)
{
  Font.SetName(QStringLiteral("Arial"));
  Font.SetSize(8);
  Font.SetColor(platform::clBlack);
  Font.SetCharset(charset);
}

void TGraphTitle::ReserveSpace(platform::TRect& r)
{
  if (!Shown())
    return;
  platform::TCanvas& canvas = *Graph->Canvas;
  TFontKeeper keeper(canvas.Font());
  SelectTitleFont(canvas.Font(), Font, *Graph);
  const int h = canvas.TextHeight(QStringLiteral("()"));
  // The band is lines times text height times 1.07; two lines of height 14 give 29.96, which
  // rounds to 30.
  const int block = SafeRound(static_cast<long double>(h) * Lines.size() * 1.07L);
  TextRect = r;
  // A top title takes its band from r.Top and a bottom title from r.Bottom, so the order of calls
  // decides how titles stack.
  if (AtTop) {
    TextRect.Bottom = r.Top + block;
    r.Top += block;
  } else {
    TextRect.Top = r.Bottom - block;
    r.Bottom -= block;
  }
}

void TGraphTitle::SetHorizontalBounds(const platform::TRect& r)
{
  // A title without lines keeps its bounds unchanged.
  if (Lines.isEmpty())
    return;
  TextRect.Left = r.Left;
  TextRect.Right = r.Right;
}

void TGraphTitle::Draw()
{
  if (!Shown())
    return;
  platform::TCanvas& canvas = *Graph->Canvas;
  TFontKeeper keeper(canvas.Font());
  platform::TFont& font = canvas.Font();
  font.Assign(Font);
  // This offset is measured with the plain title font before the preview halving, while the step
  // below uses the selected font.
  int y = TextRect.Top + SafeRound(canvas.TextHeight(QStringLiteral("()")) * 0.01);
  SelectTitleFont(font, Font, *Graph);
  const int step = SafeRound(canvas.TextHeight(QStringLiteral("()")) * 1.01);
  font.SetSize(1);
  // u is the text height of "a" at size 1, so the shadow offset scales with the output resolution.
  const int u = canvas.TextHeight(QStringLiteral("a"));

  canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
  canvas.Pen().SetStyle(platform::TPenStyle::psSolid);
  // The title font is selected again after the size-1 measurement.
  SelectTitleFont(font, Font, *Graph);
  int x = TextRect.Left;
  switch (Alignment) {
  case taLeftJustify:
    canvas.SetTextAlign(platform::TA_LEFT);
    break;
  case taRightJustify:
    canvas.SetTextAlign(platform::TA_RIGHT);
    x = TextRect.Right;
    break;
  case taCenter:
    canvas.SetTextAlign(platform::TA_CENTER);
    x = (TextRect.Left + TextRect.Right) / 2;
    break;
  }

  const TPaintContext& context = Graph->PaintContext();
  const bool blackAndWhite = context.BlackAndWhiteApplies();
  for (const QString& line : Lines) {
    // No shadow is drawn in black-and-white output. The shadow is silver on paper and white on
    // screen; a lowered title's shadow goes down and to the right, and any other style's goes up
    // and to the left.
    if (!blackAndWhite && Style != tsNormal) {
      font.SetColor(context.OnPaper() ? platform::clSilver : platform::clWhite);
      const int shift = Style == tsLowered ? u : -u;
      canvas.TextOut(x + shift, y + shift, line);
    }
    platform::TColor color = blackAndWhite ? platform::clBlack : Font.Color();
    // White text on paper becomes black so that it stays visible.
    if (context.OnPaper() && color == platform::clWhite)
      color = platform::clBlack;
    font.SetColor(color);
    canvas.TextOut(x, y, line);
    // Lines are 1.01 text heights apart.
    y += step;
  }
}

}  // namespace plot
