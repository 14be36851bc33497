/*
 * Provides a font scope that copies a legend font onto the graph's target canvas, at half size in
 * the print preview when asked, and puts the canvas font back when the scope ends. Legend entries
 * each hold a caption, a marker, an optional layer and a pixel position set by the layout. They
 * measure and draw their captions with the series legend's font through that scope.
 */
#include "plot/graph/Graph.h"
#include "plot/parts/Legend.h"
#include "plot/parts/LegendFont.h"

#include "platform/CanvasRounding.h"

namespace plot {

using platform::SafeRound;

TLegendFontScope::TLegendFontScope(const TGraph& graph, const platform::TFont& font, bool halfInPreview)
    : Canvas(graph.TargetCanvas()), saved_(Canvas.Font().Data())
{
  platform::TFont& target = Canvas.Font();
  target.SetName(font.Name());
  target.SetStyle(font.Style());
  target.SetColor(font.Color());
  // The charset comes from the graph, not from the given font.
  target.SetCharset(graph.Charset);
  const bool half = halfInPreview && graph.PaintContext().Previewing();
  // In the preview, a size of 8 becomes 4.
  target.SetSize(half ? SafeRound(font.Size() * 0.5) : font.Size());
}

TLegendFontScope::~TLegendFontScope() { Canvas.Font().SetData(saved_); }

TLegend::TLegend(TGraph& graph, const QString& caption)
    : Graph(&graph), Caption(caption), Marker(std::make_unique<TMarker>(graph, nullptr, 0, 4, platform::clBlack))
{
}

// An entry with a layer shows only when both the layer and the entry are visible.
bool TLegend::GetVisible() const { return Layer ? Layer->GetVisible() && Visible : Visible; }

int TLegend::GetWidth() const
{
  // An entry whose layer is hidden takes no width, and GetHeight gives it no height either.
  if (Layer && !Layer->GetVisible())
    return 0;
  TLegendFontScope font(*Graph, Graph->Legend->Font, true);
  return font.Canvas.TextWidth(Caption) + font.Canvas.TextWidth(kLegendSymbolText);
}

int TLegend::GetHeight() const
{
  if (Layer && !Layer->GetVisible())
    return 0;
  TLegendFontScope font(*Graph, Graph->Legend->Font, true);
  return font.Canvas.TextHeight(QStringLiteral("()"));
}

void TLegend::SetPosition(int x, int y)
{
  X = x;
  Y = y;
}

int TLegend::GetPenWidth() const
{
  // On screen the pen is LineWidth pixels wide. When printing, LineWidth is used as a font size
  // and converted to the width of "a", so the line scales with the printer's resolution.
  if (!Graph->PaintContext().Printing())
    return LineWidth;
  platform::TFont font;
  font.SetName(Graph->Legend->Font.Name());
  font.SetSize(LineWidth);
  TLegendFontScope scope(*Graph, font, true);
  return scope.Canvas.TextWidth(QStringLiteral("a"));
}

void TLegend::Draw()
{
  if (!GetVisible())
    return;
  DrawSymbol();
  const TWLegend& legend = *Graph->Legend;
  const int height = GetHeight();
  platform::TCanvas& canvas = Graph->TargetCanvas();
  canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
  TLegendFontScope font(*Graph, legend.Font, true);
  if (Graph->PaintContext().BlackAndWhiteApplies())
    canvas.Font().SetColor(platform::clBlack);
  const bool shadowRight = legend.Style == lsRight && legend.ShadowVisible;
  int x = X + canvas.TextWidth(kLegendSymbolText);
  // With a shadow on the right side, the text is pulled left by the shadow's thickness in units.
  if (shadowRight)
    x -= legend.ShadowThickness * Graph->UnitHeight;
  // The text sits an eighth of a line below Y. In the preview it sits a full line below, and with
  // a right-side shadow the eighth is truncated rather than rounded.
  int y = Y + SafeRound(height / 8.0);
  if (Graph->PaintContext().Previewing())
    y = Y + height;
  else if (shadowRight)
    y = Y + height / 8;
  canvas.TextOut(x, y, Caption);
}

}  // namespace plot
