/*
 * Plots z = f(x, y) as a contour or colour shade in two steps that must run in order: Evaluate
 * fixes the axes to the grid, fills the node coordinates and the z values through the plot loop,
 * and Trace then moves those three grids into a new contour bound to the window. Because Trace
 * moves the grids away, each Trace needs a fresh Evaluate before it.
 */
#include "tools/plots/ContourPlotLauncher.h"

#include "tools/plots/ContourPlotWindow.h"
#include "tools/EngineText.h"

#include "engine/state/StateView.h"
#include "platform/Application.h"

#include <utility>

namespace tools {

TContourPlotLauncher::TContourPlotLauncher(TfmContourPlot& window, TContourPlotRequest request)
    : window_(window), request_(std::move(request))
{
  plotui::TPlot& plot = *window_.Chart;
  plot.SetExaggerate(request_.Exaggerate);
  plot.YAxis->SetName(request_.YName);
  plot.XAxis->SetName(request_.XName);
  // In complex mode the bars mark the title as the modulus of the typed expression.
  plot.Title->SetText(request_.Complex ? QStringLiteral("|") + request_.Title + QStringLiteral("|") : request_.Title);
}

TPlotOutcome TContourPlotLauncher::Evaluate(engine::EngineHost& host, QProgressBar& gauge)
{
  const TPlotGrid& grid = request_.Grid;
  plotui::TPlot& plot = *window_.Chart;
  window_.ClearPlot();
  // Automatic scaling is turned off so the axes span exactly the grid's corners.
  for (plotui::TPlotAxis* axis : {plot.XAxis.get(), plot.YAxis.get()}) {
    axis->SetAutoMin(false);
    axis->SetAutoMax(false);
  }
  plot.XAxis->SetMinimum(grid.X0);
  plot.XAxis->SetMaximum(grid.X1);
  plot.YAxis->SetMinimum(grid.Y0);
  plot.YAxis->SetMaximum(grid.Y1);
  plot.SetClipMarkers(false);

  TGridWalk walk(grid);
  xs_.SetLength(walk.Xs().Count());
  ys_.SetLength(walk.Ys().Count());
  // The value grids are indexed from 1, hence i + 1 and j + 1 when filling them.
  zs_.Resize(walk.Xs().Count(), walk.Ys().Count());
  for (int i = 0; i < walk.Xs().Count(); ++i)
    xs_.SetValue(i + 1, walk.Xs().At(i));
  for (int j = 0; j < walk.Ys().Count(); ++j)
    ys_.SetValue(j + 1, walk.Ys().At(j));
  // In complex mode the modulus is plotted.
  const std::string expression = ToEngineText(request_.Expression).Text;
  // "abs(" is the four characters that PrefixLength reports.
  const std::string text = request_.Complex ? "abs(" + expression + ")" : expression;
  const TPlotOutcome outcome = walk.Run(host, gauge, text, request_.Complex,
                                        [this](int i, int j, double z) { zs_.SetValue(i + 1, j + 1, z); });
  walk.LeaveInCalculator();
  return outcome;
}

plot::TTraceEnd TContourPlotLauncher::Trace(engine::EngineHost& host, int levels)
{
  plotui::TPlot& plot = *window_.Chart;
  window_.Show();
  // Pumping lets the window appear before the possibly long trace starts.
  platform::PumpMessages();
  const bool shade = request_.ColorShade;
  auto contour = std::make_unique<plot::TContour>(*plot.Graph, std::move(xs_), std::move(ys_), std::move(zs_),
                                                   shade ? 1 : levels, shade, false, [&host] {
                                                     host.PumpMessages();
                                                     // The trace goes on until the stop flag is set and
                                                     // the user confirms stopping.
                                                     return !(engine::StopFlag != 0 && host.ConfirmStop());
                                                   });
  contour->Progress = nullptr;  // later tracing (edits, properties) runs without the launcher
  const plot::TTraceEnd end = contour->TraceEnd;
  if (end != plot::TTraceEnd::Done) {
    window_.ClearPlot();
    return end;
  }
  contour->Name = request_.Name;
  window_.SetContour(std::move(contour), shade);
  plot.Redraw();
  return end;
}

}  // namespace tools
