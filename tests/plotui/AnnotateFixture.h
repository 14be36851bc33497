#pragma once
// A plot of two points in the corners, away from the figures, and its annotation layer.

#include "PlotFixture.h"

#include "plotui/annotate/GraphAnnotate.h"

#include "plot/graph/Graph.h"

namespace plotui::test {

struct TAnnotateFixture : TPlotFixture {
  TGraphAnnotate& layer;

  TAnnotateFixture() : layer(dynamic_cast<TGraphAnnotate&>(chart->Graph->GetAnnotations()))
  {
    AddSeries("s", plot::kStylePoints, platform::clBlue, {{0, 0}, {10, 10}});
    chart->Redraw();
  }
  plot::TGraph& graph() { return *chart->Graph; }
  platform::TPoint Centre() const
  {
    const platform::TRect r = chart->Graph->GetPlotRect();
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // A left-button drag through the graph's mouse events.
  void Drag(int x1, int y1, int x2, int y2)
  {
    graph().MouseDown(platform::mbLeft, platform::ssLeft, x1, y1);
    graph().MouseMove(platform::ssLeft, (x1 + x2) / 2, (y1 + y2) / 2);
    graph().MouseMove(platform::ssLeft, x2, y2);
    graph().MouseUp(platform::mbLeft, 0, x2, y2);
  }
};

}  // namespace plotui::test
