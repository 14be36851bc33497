/*
 * Draws the legend symbol for a series entry. DrawSymbol takes the legend font's canvas, sets the
 * pen from the entry's line style, colour and width, and picks an origin. It then draws by series
 * style: a line, steps or volume ticks itself, or bars and areas through DrawBarSymbol and
 * DrawAreaSymbol. Those two add depth faces through DrawDepthFaces when View3D is nonzero. Markers
 * are drawn last, and every pen colour goes through PenColor so black-and-white output stays
 * black.
 */
#include "plotui/series/SeriesLegend.h"

#include "plotui/series/Series.h"

#include "plot/graph/Graph.h"
#include "plot/parts/LegendFont.h"
#include "plot/support/ColorShades.h"

#include "platform/CanvasRounding.h"

#include <cmath>

namespace plotui {

using platform::SafeRound;
using platform::TColor;

namespace {

// The entry colour that draws the bar symbol as four colour bands.
constexpr TColor kRainbowEntryColor = 123456;

// Black while printing or previewing in black and white.
platform::TColor PenColor(const plot::TGraph& graph, platform::TColor color)
{
  return graph.PaintContext().BlackAndWhiteApplies() ? platform::clBlack : color;
}

}  // namespace

TSeriesLegend::TSeriesLegend(plot::TGraph& graph) : plot::TLegend(graph, QString())
{
  LineWidth = 1;
  Marker->HighlightMode = 3;
  Visible = true;
}

void TSeriesLegend::DrawSymbol()
{
  const plot::TWLegend& legend = *Graph->Legend;
  plot::TLegendFontScope font(*Graph, legend.Font, true);
  platform::TCanvas& canvas = font.Canvas;
  const int w = canvas.TextWidth(plot::kLegendSymbolText);
  // Symbol height is 0.65 of the text height, rounded; a text height of 20 gives h = 13.
  const int h = SafeRound(0.65 * canvas.TextHeight(QStringLiteral("()")));
  // The box stands left of its place by its shadow on the right-hand side; the symbol goes along.
  const int x0 = legend.Style == plot::lsRight && legend.ShadowVisible ? X - legend.ShadowThickness * Graph->UnitHeight : X;
  const bool side = legend.Style == plot::lsRight || legend.Style == plot::lsLeft;
  // On side legends h/3 is truncated first, so h = 13 gives y = Y + 8; otherwise the symbol sits
  // at half the line height.
  const int y = side ? Y + 2 * (h / 3) : Y + legend.GetLineHeight() / 2;
  platform::TPen& pen = canvas.Pen();
  pen.SetStyle(LineStyle);
  pen.SetColor(PenColor(*Graph, Color));
  pen.SetWidth(GetPenWidth());
  // Null when the layer is not a TSeries; the volume case then draws a plain fourth tick instead
  // of a marker.
  const TSeries* series = dynamic_cast<const TSeries*>(Layer);
  switch (SeriesStyle) {
  case plot::kStyleLine:
  case plot::kStyleLineAndPoint:
    canvas.MoveTo(x0 + w / 4, y);
    canvas.LineTo(x0 + 3 * w / 4, y);
    break;
  case plot::kStylePiecewiseConstant:
    // Steps from the lower left: up at a quarter width, across at mid height to half width, up to
    // y, then on to three quarters.
    canvas.MoveTo(x0 + 4 * w / 16, y + h);
    canvas.LineTo(x0 + 4 * w / 16, y + h / 2);
    canvas.LineTo(x0 + 4 * w / 8, y + h / 2);
    canvas.LineTo(x0 + 4 * w / 8, y);
    canvas.LineTo(x0 + 3 * w / 4, y);
    break;
  case plot::kStyleVolume: {
    pen.SetWidth(2);
    // With w = 32, step is 2, so the ticks stand at x0+4, x0+12, x0+20, and the fourth slot is at
    // x0+28.
    const int step = w / 16;
    const int tops[] = {y - h / 2, y - h / 3, y - h / 4};
    for (int k = 0; k < 3; ++k) {
      canvas.MoveTo(x0 + (2 + 4 * k) * step, y + h / 2);
      canvas.LineTo(x0 + (2 + 4 * k) * step, tops[k]);
    }
    if (!Marker || !series) {
      canvas.MoveTo(x0 + 14 * step, y + h / 2);
      canvas.LineTo(x0 + 14 * step, y - h / 5);
    } else if (series->GetShowMarkers()) {
      Marker->DrawAtPixel(x0 + 14 * step, y, Marker->Size + 1);
    }
    break;
  }
  case plot::kStyleBar:
  case plot::kStyleDepthBar:
    DrawBarSymbol(x0 + w / 2, y, h);
    break;
  case plot::kStyleArea:
    DrawAreaSymbol(x0 + w / 2, y, h);
    break;
  default:
    break;
  }
  // Reset so markers are outlined solid at width 1, whatever line style the series uses.
  pen.SetWidth(1);
  pen.SetStyle(platform::TPenStyle::psSolid);
  if (SeriesStyle == plot::kStylePoints || SeriesStyle == plot::kStyleLineAndPoint ||
      SeriesStyle == plot::kStyleMatrix) {
    Marker->DrawAtPixel(x0 + w / 2, y, Marker->Size + 1);
  }
}

void TSeriesLegend::DrawBarSymbol(int x, int y, int h)
{
  platform::TCanvas& canvas = Graph->TargetCanvas();
  // The box is h wide and reaches h/2 above y and 3h/4 below; h = 13 gives x-6..x+6 and y-6..y+9.
  const int left = x - h / 2, right = x + h / 2, top = y - h / 2, bottom = y + 3 * h / 4;
  canvas.Pen().SetColor(PenColor(*Graph, plot::DarkenColor(Color, 128)));
  if (Color == kRainbowEntryColor) {
    const TColor bands[] = {0x0000FF, 0x00FFFF, 0x00FF00, 0xFF0000};
    const int height = bottom - top;
    for (int k = 0; k < 4; ++k) {
      canvas.Brush().SetColor(bands[k]);
      // Each band edge is computed as k*height/4, so the bands tile without gaps; a height of 15
      // gives edges 0, 3, 7, 11, 15.
      canvas.FillRect({left, top + k * height / 4, right, top + (k + 1) * height / 4});
    }
    canvas.Pen().SetColor(PenColor(*Graph, 0x808080));
    // A clear brush makes Rectangle draw only the outline over the bands.
    canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
  } else {
    canvas.Brush().SetStyle(platform::TBrushStyle::bsSolid);
    canvas.Brush().SetColor(Color);
  }
  canvas.Rectangle(left, top, right, bottom);
  // Solid again for the depth faces and for later drawing.
  canvas.Brush().SetStyle(platform::TBrushStyle::bsSolid);
  if (Graph->View3D != 0)
    DrawDepthFaces(left, top, right, bottom, false);
}

void TSeriesLegend::DrawAreaSymbol(int x, int y, int h)
{
  platform::TCanvas& canvas = Graph->TargetCanvas();
  const int left = x - h / 2, right = x + h / 2, top = y - 3 * h / 4, bottom = y + 3 * h / 4;
  canvas.Pen().SetColor(PenColor(*Graph, plot::DarkenColor(Color, 128)));
  canvas.Brush().SetStyle(platform::TBrushStyle::bsSolid);
  canvas.Brush().SetColor(Color);
  // The left edge is full height, and the top slants down to y at the right edge.
  const std::vector<platform::TPoint> points{{left, top}, {right, y}, {right, bottom}, {left, bottom}};
  canvas.Polygon(points);
  if (Graph->View3D != 0)
    DrawDepthFaces(left, top, right, bottom, true);
}

// A right face and a top face of depth round(width * sqrt(2) / 4).
void TSeriesLegend::DrawDepthFaces(int left, int top, int right, int bottom, bool slanted)
{
  platform::TCanvas& canvas = Graph->TargetCanvas();
  // A width of 12 gives 12 * 1.414 / 4 = 4.24, so d = 4.
  const int d = SafeRound((right - left) * std::sqrt(2.0) / 4);
  // For the area symbol the right edge starts at (top+bottom)/2, which equals y, the polygon's
  // right-hand top.
  const int topRight = slanted ? (top + bottom) / 2 : top;
  canvas.Brush().SetColor(plot::DarkenColor(Color, 64));
  canvas.Polygon(std::vector<platform::TPoint>{
      {right, topRight}, {right + d, topRight - d}, {right + d, bottom - d}, {right, bottom}});
  canvas.Brush().SetColor(plot::DarkenColor(Color, 20));
  canvas.Polygon(std::vector<platform::TPoint>{{left, top}, {left + d, top - d}, {right + d, topRight - d}, {right, topRight}});
}

}  // namespace plotui
