/*
 * Evaluates z = f(x, y) at every grid node into the launcher's own buffer, and keeps the values
 * only when the walk ran to the end. Show then clears the surface window's series and loads it
 * from that buffer, so after a stop or a failure the buffer is empty and the window keeps its last
 * surface.
 */
#include "tools/plots/SurfacePlotLauncher.h"

#include "tools/EngineText.h"
#include "tools/plots/SurfacePlotWindow.h"

#include "chart/panel/CustomChart.h"
#include "chart/series/SurfaceSeries.h"

#include <utility>

namespace tools {

TSurfacePlotLauncher::TSurfacePlotLauncher(TfmSurfaceTee& window, TSurfacePlotRequest request)
    : window_(window), request_(std::move(request))
{
}

bool TSurfacePlotLauncher::Fits() const
{
  // With kMaxSteps at 499 a side has at most 500 nodes; 0 or 500 steps on either side is refused.
  const auto within = [](int steps) { return steps >= 1 && steps <= kMaxSteps; };
  return within(request_.Grid.StepsX) && within(request_.Grid.StepsY);
}

QString TSurfacePlotLauncher::EvaluatedText() const
{
  // In complex mode the text is wrapped in "abs(" and ")", which puts four characters in front of
  // the expression, the count PrefixLength reports.
  return request_.Complex ? QStringLiteral("abs(") + request_.Expression + QStringLiteral(")") : request_.Expression;
}

TPlotOutcome TSurfacePlotLauncher::Evaluate(engine::EngineHost& host, QProgressBar& gauge)
{
  values_.clear();
  TGridWalk walk(request_.Grid);
  std::vector<double> values;
  values.reserve(std::size_t(walk.Nodes()));
  // Every node evaluates the blank-free text, in complex mode its modulus.
  const TPlotOutcome outcome = walk.Run(host, gauge, ToEngineText(EvaluatedText()).Text, request_.Complex,
                                        [&values](int, int, double z) { values.push_back(z); });
  walk.LeaveInCalculator();
  // On a stop or a failure values_ stays as the clear above left it, empty, and the window is not
  // touched.
  if (!outcome.Stopped && !outcome.Failed)
    values_ = std::move(values);
  return outcome;
}

void TSurfacePlotLauncher::Show()
{
  TfmSurfaceTee& w = window_;
  chart::TChart& c = *w.Chart;
  chart::TSurfaceSeries& series = w.Surface();  // a new one when the editor deleted it
  const TPlotGrid& grid = request_.Grid;
  const int nx = grid.StepsX;
  const int ny = grid.StepsY;
  w.close();
  c.Title().SetText({request_.Title});
  c.Title().SetVisible(true);
  c.BottomAxis().Title().SetCaption(request_.XName);
  series.Pen().SetVisible(false);
  c.SetAllowZoom(false);
  c.BottomAxis().SetLabelStyle(chart::TAxisLabelStyle::talAuto);
  c.LeftAxis().SetLabelStyle(chart::TAxisLabelStyle::talAuto);
  series.SetNumXValues(nx + 1);
  series.SetNumZValues(ny + 1);
  w.Grid = grid;
  {
    // The lists grow once to the whole grid, and the chart repaints once at the end.
    const bool ready = c.IsReady();
    // Repaints are held while the points go in, and the chart's earlier state is restored
    // afterwards rather than simply set to true.
    c.SetReady(false);
    series.Clear();
    series.SetDefaultCapacity(int(values_.size()));
    std::size_t k = 0;
    // Nodes run from 1 to steps + 1 with X outermost, matching the buffer's order. With nx = ny =
    // 2 there are 9 values, and the fourth is node (2, 1). The k bound stops a short buffer from
    // being read past its end.
    for (int i = 1; i <= nx + 1; ++i)
      for (int j = 1; j <= ny + 1 && k < values_.size(); ++j)
        series.AddXYZ(i, values_[k++], j, QString(), platform::clBlack);
    c.SetReady(ready);
  }
  series.SetTitle(QStringLiteral("f(x,y)=") + EvaluatedText());
  series.SetPaletteSteps(10);
  c.Invalidate();
  w.Show();
}

}  // namespace tools
