/*
 * Plots y = f(x) by stepping engine variable 1 from X0 to X1 and evaluating the request's
 * expression at each point. The results go into a series that the constructor builds and styles on
 * the plot window's chart. Evaluate fills that series under a TPlotLoop, which reports progress
 * and decides when to stop. Show then moves the series into the chart, so Show comes after
 * Evaluate.
 */
#include "tools/FxPlotLauncher.h"

#include "tools/EngineText.h"
#include "tools/Plot2DWindow.h"

#include "engine/PointEvaluation.h"
#include "engine/Variables.h"
#include "plotui/series/Series.h"
#include "plotui/series/SeriesLegend.h"

namespace tools {

TFxPlotLauncher::TFxPlotLauncher(TfmPlot2D& window, TFxPlotRequest request)
    : window_(window), request_(std::move(request))
{
  plotui::TPlot& chart = *window_.Chart;
  // A colour of -1, whether chosen or returned by GetFreeColor, is replaced by black.
  color_ = request_.ColorChosen ? request_.Color : chart.GetFreeColor();
  if (color_ == static_cast<platform::TColor>(-1))
    color_ = platform::clBlack;
  series_ = std::make_unique<plotui::TSeries>(*chart.Graph, request_.Legend, plot::kStyleLineAndPoint, color_);
  series_->SetStyle(plot::kStyleLineAndPoint);
  series_->SetMarkerStyle(chart.Graph->GetFreeMarkerStyle());
  series_->SetMarkerColor(color_);
  chart.YAxis->SetName(request_.YName);
  chart.XAxis->SetName(request_.XName);
  chart.Title->SetText(request_.Title);
  series_->Name = QStringLiteral("f(") + request_.Expression + QStringLiteral(")");
  // One marker every Steps/20 points, so 200 steps give a marker every 10th point; fewer than 20
  // steps give an interval of 0.
  series_->SetMarkerInterval(request_.Steps / 20);
}

TFxPlotLauncher::~TFxPlotLauncher() = default;

TPlotOutcome TFxPlotLauncher::Evaluate(engine::EngineHost& host, QProgressBar& gauge)
{
  const double x0 = request_.X0;
  const double x1 = request_.X1;
  const int nx = request_.Steps;
  // hx places each point as a double; stepX, in extended precision, is used only to track the x
  // that variable 1 is left at.
  const double hx = (x1 - x0) / nx;
  const engine::Extended stepX = (engine::Extended(x1) - x0) / nx;
  const int length = int(request_.Expression.size());
  engine::Extended leftX = x0;
  TPlotOutcome outcome;
  {
    TPlotLoop loop(host, gauge);
    const engine::TPointEvaluation evaluation(ToEngineText(request_.Expression).Text);
    const int count = nx + 1;
    // Steps gives nx + 1 points, one per x. With nx = 4 over [0, 1] the points are 0, 0.25, 0.5,
    // 0.75 and 1. Step is asked before each point, so stopping keeps the points already added.
    for (int i = 1; i <= count && loop.Step(i, count); ++i) {
      // The last point takes x1 exactly rather than x0 + nx*hx, which can miss it by rounding.
      const double x = i == count ? x1 : x0 + (i - 1) * hx;
      engine::VarValues[1] = x;
      engine::Extended y = 0;
      const bool ok = evaluation.Evaluate(y);
      if (!loop.Check(ok, y, length, [x] { return PointText(x); }))
        break;
      series_->AddPoint(x, double(y), color_, QString());
      // After point i this is the next x. A refusal or stop at point i therefore leaves variable 1
      // at that point's x, and a full run leaves it one step past x1.
      leftX = x0 + i * stepX;
    }
    outcome = loop.Outcome;
  }
  engine::VarValues[1] = leftX;
  return outcome;
}

void TFxPlotLauncher::Show(const QString& title)
{
  plotui::TPlot& chart = *window_.Chart;
  // The reference is taken before the move, because series_ is empty afterwards.
  plotui::TSeries& added = *series_;
  chart.AddLayer(std::move(series_));
  auto entry = std::make_unique<plotui::TSeriesLegend>(*chart.Graph);
  added.UpdateLegend(*entry);
  chart.Legend->Add(std::move(entry));
  chart.Title->SetText(title);
  window_.Show();
  chart.Redraw();
}

}  // namespace tools
