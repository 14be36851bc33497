/*
 * Clips drawing on the graph's canvas to the plot area, to a world rectangle or to everything
 * above the plot bottom. Through clipped_, only one clip is set at a time: a request made before
 * ResetClip is ignored, and ResetClip removes the clipping only when one was set. ClipRect records
 * the last rectangle applied.
 */
#include "plot/graph/Graph.h"

#include "platform/Printer.h"

namespace plot {

void TGraph::ClipTo(const platform::TRect& r)
{
  if (clipped_)
    return;
  ClipRect = r;
  // In 3-D the clip grows upward and to the right by Depth; for example PlotRect (10,10,110,90)
  // with Depth 5 makes SetClip use (11,6,114,89).
  if (View3D > 0) {
    ClipRect.Top -= Depth;
    ClipRect.Right += Depth;
  }
  Canvas->IntersectClipRect(ClipRect);
  clipped_ = true;
}

void TGraph::SetClip()
{
  ClipTo({PlotRect.Left + 1, PlotRect.Top + 1, PlotRect.Right - 1, PlotRect.Bottom - 1});
}

void TGraph::SetClipWorld(double x1, double y1, double x2, double y2)
{
  // y2 gives the top pixel and y1 the bottom one.
  ClipTo({XToScreen(x1) + 1, YToScreen(y2) + 1, XToScreen(x2) - 1, YToScreen(y1) - 1});
}

void TGraph::SetClipAbovePlotBottom()
{
  if (clipped_)
    return;
  // When printing, the clip spans the full page width; otherwise the image width, with no 3-D
  // extension.
  const int width = paintContext_.Printing() ? platform::Printer().PageWidth() : Image->Width();
  ClipRect = {0, 0, width, PlotRect.Bottom};
  Canvas->IntersectClipRect(ClipRect);
  clipped_ = true;
}

void TGraph::ResetClip()
{
  if (!clipped_)
    return;
  Canvas->RemoveClipping();
  clipped_ = false;
}

}  // namespace plot
