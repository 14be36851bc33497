/*
 * Shared set-up and helpers for painting an axis. TAxisPainter's constructor gathers the graph,
 * canvas and rectangles, measures a unit height with the text at size 1, derives the tick lengths
 * and label offset from it, and only then sets the label font size. UseLabelFont and
 * UseCaptionFont switch the one text object between the two fonts. RestorePen puts the axis pen
 * back after a grid pen has been used.
 */
#include "plot/axes/AxisPaint.h"

#include "plot/graph/Graph.h"
#include "plot/support/PixelGeometry.h"

#include "platform/CanvasRounding.h"

namespace plot {

int PaintFontSize(const TPaintContext& context, int size)
{
  // Example: size 10 is drawn at 5 in the preview.
  return context.Previewing() ? platform::SafeRound(size / 2.0) : size;
}

int FramePixelWidth(TGraph& graph)
{
  const int width = graph.Frame->Width;
  // Widths 0 and 1 are taken as pixels.
  if (width < 2)
    return width;
  platform::TFont& font = graph.TargetCanvas().Font();
  const int size = font.Size();
  // The canvas font is set to size 1 to measure one unit and then restored, so the canvas keeps
  // its font.
  font.SetSize(1);
  const int unit = graph.TargetCanvas().TextHeight(QStringLiteral("a"));
  font.SetSize(size);
  // Example: width 3 with an "a" 2 pixels high at size 1 gives 6 pixels.
  return width * unit;
}

TAxisPainter::TAxisPainter(TAxis& axis)
    : Axis(axis),
      Graph(*axis.Graph),
      Canvas(axis.Graph->TargetCanvas()),
      Text(*axis.Graph, axis.Font.Name()),
      Pen(*axis.Graph),
      P(axis.Graph->PlotRect),
      R(axis.Graph->PlotRect),
      FrameWidth(FramePixelWidth(*axis.Graph)),
      Depth(axis.Graph->Depth),
      View3D(axis.Graph->View3D != 0)
{
  // R grows by the frame width on every side of the plot rectangle.
  InflateIntRect(R, FrameWidth, FrameWidth);
  Canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
  Text.SetSize(1);
  UnitHeight = Text.TextHeight(QStringLiteral("a"));
  const bool inward = axis.Ticks.Direction == tdIN;
  // Inward ticks get negative lengths. Example: length 4 with a unit of 2 gives 8 outward or -8
  // inward.
  MajorLength = axis.Ticks.MajorLength * UnitHeight * (inward ? -1 : 1);
  MinorLength = axis.Ticks.MinorLength * UnitHeight * (inward ? -1 : 1);
  // Outward ticks push the labels past their length; with inward ticks the labels start at the
  // line.
  Offset = inward ? 0 : MajorLength;
  RestorePen();
  Text.SetSize(PaintFontSize(Graph.PaintContext(), axis.Font.Size()));
  LineHeight = Text.TextHeight(QStringLiteral("Aj"));
}

platform::TColor TAxisPainter::PenColor() const
{
  const TPaintContext& context = Graph.PaintContext();
  if (context.OnPaper() && (Axis.Color == platform::clWhite || context.BlackAndWhite))
    return platform::clBlack;
  return Axis.Color;
}

void TAxisPainter::Line(int x1, int y1, int x2, int y2)
{
  Pen.MoveTo(x1, y1);
  Pen.LineTo(x2, y2);
}

void TAxisPainter::UseLabelFont()
{
  Text.SetFontName(Axis.Font.Name());
  Text.SetColor(Axis.Font.Color());
  Text.SetStyle(Axis.Font.Style());
  Text.SetSize(PaintFontSize(Graph.PaintContext(), Axis.Font.Size()));
}

void TAxisPainter::UseCaptionFont()
{
  Text.SetFontName(Axis.NameFont.Name());
  Text.SetColor(Axis.NameFont.Color());
  Text.SetStyle(Axis.NameFont.Style());
  Text.SetSize(PaintFontSize(Graph.PaintContext(), Axis.NameFont.Size()));
}

void TAxisPainter::GridLine(std::initializer_list<platform::TPoint> points)
{
  {
    // The inner block destroys the grid pen before RestorePen runs, so the axis pen is set up
    // again afterwards.
    TWPen grid(Graph);
    grid.SetColor(Axis.GridColor);
    bool first = true;
    for (const platform::TPoint& p : points) {
      if (first)
        grid.MoveTo(p.X, p.Y);
      else
        grid.LineTo(p.X, p.Y);
      first = false;
    }
  }
  RestorePen();
}

void TAxisPainter::RestorePen()
{
  Pen.SetColor(PenColor());
  Pen.SetStyle(platform::TPenStyle::psSolid);
  Pen.SetWidth(Axis.LineWidth);
}

}  // namespace plot
