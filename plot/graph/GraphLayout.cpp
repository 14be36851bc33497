/*
 * Works out where the graph draws and how world values map to pixels. UpdateTransform chooses the
 * target canvas, places the image rectangle, measures the unit height, computes the ranges from
 * the data extents and axis limits, then widens them by automatic margins. CalculatePlotRect
 * carves the plot rectangle out of the image rectangle. It reserves room for the title, legends,
 * foot, frame, 3-D depth and axis labels before computing the coefficients. AddAutoMargins
 * converts pixel margins with ScreenToX/ScreenToY, so it relies on coefficients already computed
 * for PlotRect.
 */
#include "plot/graph/Graph.h"

#include "plot/support/PixelGeometry.h"

#include "platform/CanvasRounding.h"
#include "platform/Printer.h"

#include <cmath>
#include <utility>

namespace plot {

using platform::SafeRound;
using platform::TRect;

int TGraph::GetUnitHeight()
{
  // The canvas font is switched to Arial at size 1 in the graph's charset and then restored, so
  // the measurement leaves the canvas font as it was.
  platform::TFont& font = TargetCanvas().Font();
  const QString name = font.Name();
  const int size = font.Size();
  const int charset = font.Charset();
  font.SetName(QStringLiteral("Arial"));
  font.SetCharset(Charset);
  font.SetSize(1);
  const int height = TargetCanvas().TextHeight(QStringLiteral("a"));
  font.SetName(name);
  font.SetCharset(charset);
  font.SetSize(size);
  return height;
}

namespace {

// Height of "a" at size 1 on the screen image in its current font.
int ScreenUnitHeight(TGraphImage& image)
{
  platform::TFont& font = image.Canvas().Font();
  const int size = font.Size();
  font.SetSize(1);
  const int height = image.Canvas().TextHeight(QStringLiteral("a"));
  font.SetSize(size);
  return height;
}

}  // namespace

// The preview places the image rectangle itself; the printer draws in the print rectangle.
void TGraph::PlaceImageRect()
{
  // While previewing, ImageRect keeps whatever the preview set.
  if (paintContext_.Previewing())
    return;
  ImageRect = paintContext_.Printing() ? PrintRect : TRect{0, 0, Image->Width(), Image->Height()};
}

void TGraph::CalculatePlotRect()
{
  TWText text(*this, XAxis->Font.Name());
  PlaceImageRect();
  TRect r = ImageRect;
  // With only the primary axes visible, the right edge moves to 99% and the top moves down by 1%
  // of the bottom: an 800×600 image gives Right 792 and Top 6.
  if (YAxis->GetVisible() && !YAxis2->GetVisible())
    r.Right = SafeRound(ImageRect.Right * 0.99);
  if (XAxis->GetVisible() && !XAxis2->GetVisible())
    r.Top = ImageRect.Top + SafeRound(ImageRect.Bottom * 0.01);
  // Depth is a share of the width: 792 pixels with View3D 0.1 gives 79.
  Depth = SafeRound((r.Right - r.Left) * View3D);

  Title->ReserveSpace(r);
  for (auto& legend : ColorLegends)
    legend->ReserveSpace(r);
  Foot->ReserveSpace(r);

  // The depth of the 3-D view is kept free on the right whatever the legend's place: beside the
  // legend in a row above or below the plot, else before a side legend takes its column.
  const bool legendAcross = Legend->Style == lsTop || Legend->Style == lsBottom;
  if (!legendAcross)
    r.Right -= Depth;
  Legend->ReserveSpace(r);
  if (legendAcross)
    r.Right -= Depth;

  if (Frame->GetVisible()) {
    // A 1-pixel frame takes no inset, and a 3-pixel frame takes 2 pixels on each side.
    const int inset = Frame->GetPixelWidth() - 1;
    InflateIntRect(r, -inset, -inset);
  }
  r.Top += Depth;

  XAxis->LabelSpace(r, text);
  XAxis2->LabelSpace(r, text);
  YAxis->LabelSpace(r, text);
  YAxis2->LabelSpace(r, text);

  if (Exaggerate != 0) {
    TRect fitted = r;
    FitRectToAspect(fitted, Range, Exaggerate);
    // The fitted rectangle is centred in the space left by the labels, offset by half the leftover
    // width and height.
    OffsetIntRect(fitted, (r.Width() - fitted.Width()) / 2, (r.Height() - fitted.Height()) / 2);
    r = fitted;
  }
  PlotRect = r;

  // A zero-width range is widened by 1 each way, so Left = Right = 5 becomes 4 to 6.
  if (Range.Left == Range.Right) {
    Range.Left -= 1;
    Range.Right += 1;
  }
  if (Range.Top == Range.Bottom) {
    Range.Top -= 1;
    Range.Bottom += 1;
  }
  ComputeCoefficients(r);
  if (Legend->Style == lsInside)
    Legend->PlaceInside(PlotRect);
  Title->SetHorizontalBounds(r);
  Foot->SetHorizontalBounds(r);
}

void TGraph::AddAutoMargins(TFloatRect& r, const TAxis& xAxis, const TAxis& yAxis, bool onSecond)
{
  // The guard sets the second-axis flags for this call and clears them on every exit, including an
  // exception.
  struct TSecondAxes {
    TGraph& graph;
    explicit TSecondAxes(TGraph& g, bool on) : graph(g)
    {
      graph.ActiveOnX2 = on;
      graph.ActiveOnY2 = on;
    }
    ~TSecondAxes()
    {
      graph.ActiveOnX2 = false;
      graph.ActiveOnY2 = false;
    }
  } second(*this, onSecond);

  platform::TCanvas& canvas = TargetCanvas();
  canvas.Font().SetSize(1);
  const int h = canvas.TextHeight(QStringLiteral("a"));
  // A printout reuses the height measured on screen, measuring the screen image once if none is
  // cached, so bar margins keep their screen proportions.
  if (!paintContext_.Printing())
    screenTextHeight_ = h;
  else if (screenTextHeight_ == 0)
    screenTextHeight_ = ScreenUnitHeight(*Image);

  const int n = GetMaxMarginWidth();
  const bool bars = GetBarSeriesCount() > 0;
  int w;
  if (GetBarSlotCount() > 0) {
    w = bars ? n * screenTextHeight_ : 0;
    const double barWidth = GetMaxBarWidth();
    // For clustered bars, n = 4 with a screen height of 10 and bar width 0.8 gives 40 / 1.6 = 25
    // pixels.
    if (BarStyle == bsClustered)
      w = barWidth > 0 ? SafeRound(w / (2 * barWidth)) : w;
    else
      w = w / 2;
  } else
    w = h * SafeRound(n / 2.0);

  // The pixel margin w becomes a world distance, with a fixed 3 pixels when no layer asks for a
  // margin.
  const double mx = n == 0 ? ScreenToX(3) - ScreenToX(0) : ScreenToX(w) - ScreenToX(0);
  if (xAxis.AutoMin) {
    // On an inverted axis the margin for the minimum goes on the other side of the range.
    if (!xAxis.Inverted)
      r.Left -= mx;
    else
      r.Right += mx;
  }
  if (xAxis.AutoMax) {
    if (!xAxis.Inverted)
      r.Right += mx;
    else
      r.Left -= mx;
  }

  double my = n == 0 ? std::fabs(ScreenToY(0) - ScreenToY(2)) : ScreenToY(0) - ScreenToY(w + 1);
  if (yAxis.AutoMin) {
    // Bars with a non-zero start get 5% of the range height below them, while a zero start or an
    // inverted axis gets none, so bars keep their base line.
    if (bars && !yAxis.Inverted && r.Top != 0)
      my = (r.Bottom - r.Top) * 0.05;
    else if (bars)
      my = 0;
    if (!yAxis.Inverted)
      r.Top -= my;
    else
      r.Bottom += my;
  }
  if (yAxis.AutoMax) {
    if (bars)
      my = (r.Bottom - r.Top) * 0.05;
    if (!yAxis.Inverted)
      r.Bottom += my;
    else {
      // On an inverted axis Top is raised by the margin's absolute size.
      my = -std::fabs(my);
      r.Top -= my;
    }
  }
}

void TGraph::ComputeRanges(bool forPaint)
{
  // While zoomed, only the nice ranges and plot rectangle are redone, and the data extents are not
  // read.
  if (Zoom.Active()) {
    XAxis->ApplyNiceRange();
    YAxis->ApplyNiceRange();
    CalculatePlotRect();
    return;
  }
  if (GetBarSeriesCount() >= 2 && (BarStyle == bsStacked || BarStyle == bs100Stacked)) {
    YAxis->AutoMin = false;
    if (forPaint)
      YAxis2->AutoMin = false;
  }
  TFloatRect a = ComputeExtents();
  // When painting, fixed axis limits keep the values already in Range.
  if (forPaint) {
    if (!XAxis->AutoMin)
      a.Left = Range.Left;
    if (!XAxis->AutoMax)
      a.Right = Range.Right;
    if (!YAxis->AutoMin)
      a.Top = Range.Top;
    if (!YAxis->AutoMax)
      a.Bottom = Range.Bottom;
  }
  const TFloatRect b = ComputeExtents2();
  Range = ApplyAxisLimits(*XAxis, *YAxis, a);
  Range2 = ApplyAxisLimits(*XAxis2, *YAxis2, b);
  SetRange(Range);
}

bool TGraph::MarginsWanted() const
{
  return !GetClipMarkers() && Zoom.Stack.empty() && !Layers.empty() && !(GetBarSeriesCount() > 0 && XAxis->Log);
}

void TGraph::AddMargins()
{
  if (!MarginsWanted())
    return;
  AddAutoMargins(Range, *XAxis, *YAxis, false);
  AddAutoMargins(Range2, *XAxis2, *YAxis2, true);
  // The coefficients are recomputed because the ranges grew.
  ComputeCoefficients(PlotRect);
}

void TGraph::UpdateTransform()
{
  Canvas = &TargetCanvas();
  PlaceImageRect();
  UnitHeight = GetUnitHeight();
  ComputeRanges(false);
  AddMargins();
}

}  // namespace plot
