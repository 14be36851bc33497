/*
 * Builds one new f(x) curve in three steps: the constructor makes the series and sets the axis
 * names and title, Evaluate fills the series point by point through a line walk, and Show hands
 * the series and a legend entry to the chart. The launcher owns the series until Show, so a
 * launcher dropped after a failed or stopped Evaluate takes the series with it.
 */
#include "tools/plots/FxPlotLauncher.h"

#include "tools/plots/Plot2DWindow.h"

#include "plotui/series/Series.h"
#include "plotui/series/SeriesLegend.h"

namespace tools {

TFxPlotLauncher::TFxPlotLauncher(TfmPlot2D& window, TFxPlotRequest request)
    : window_(window), request_(std::move(request))
{
  plotui::TPlot& chart = *window_.Chart;
  color_ = request_.ColorChosen ? request_.Color : chart.GetFreeColor();
  // A colour of -1, whether chosen or from the free-colour search, is replaced by black.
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
  // One marker per twentieth of the steps: 200 steps give one every 10 points, and fewer than 20
  // steps give an interval of 0.
  series_->SetMarkerInterval(request_.Steps / 20);
}

TFxPlotLauncher::~TFxPlotLauncher() = default;

TPlotOutcome TFxPlotLauncher::Evaluate(engine::EngineHost& host, QProgressBar& gauge)
{
  TLineWalk walk(request_.X0, request_.X1, request_.Steps, TLineEnd::PastTheLast);
  const TPlotOutcome outcome = walk.Run(host, gauge, request_.Expression, [this](double x, double y) {
    series_->AddPoint(x, y, color_, QString());
  });
  walk.LeaveInCalculator();
  return outcome;
}

void TFxPlotLauncher::Show(const QString& title)
{
  plotui::TPlot& chart = *window_.Chart;
  // Taken before the move because series_ is empty afterwards, which also means Show can run only
  // once.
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
