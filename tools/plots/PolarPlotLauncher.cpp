#include "tools/plots/PolarPlotLauncher.h"

#include "tools/plots/PolarPlotWindow.h"

#include "chart/series/PolarSeries.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools {

TPolarPlotLauncher::TPolarPlotLauncher(TPolarForm& window, TPolarPlotRequest request)
    : window_(window), request_(std::move(request)), series_(std::make_unique<chart::TPolarSeries>())
{
  chart::TPolarSeries& series = *series_;
  series.Pointer().SetVisible(false);
  series.SetSeriesColor(request_.ColorChosen ? request_.Color : platform::clDefault);
  series.SetColorEachPoint(false);
  series.SetCircleLabels(true);
  series.SetTitle(request_.Legend);
}

TPolarPlotLauncher::~TPolarPlotLauncher() = default;

TPlotOutcome TPolarPlotLauncher::Evaluate(engine::EngineHost& host, QProgressBar& gauge)
{
  const double toDegrees = request_.Degrees ? 1.0 : 180.0 / std::numbers::pi;
  TLineWalk walk(request_.X0, request_.X1, request_.Steps, TLineEnd::LastPoint);
  const TPlotOutcome outcome = walk.Run(host, gauge, request_.Expression, [this, toDegrees](double x, double r) {
    series_->AddPolar(x * toDegrees, r);
  });
  walk.LeaveInCalculator();
  return outcome;
}

namespace {

// The largest |r| of the chart's polar series: a negative radius is drawn on the opposite side, as
// far out as its size.
double LargestRadius(const TPolarForm& window)
{
  double largest = 0;
  for (const chart::TPolarSeries* series : window.PolarSeries())
    for (int i = 0; i < series->Count(); ++i)
      largest = std::max(largest, std::abs(series->YValueAt(i)));
  return largest;
}

}  // namespace

void TPolarPlotLauncher::Show()
{
  if (!request_.Title.isEmpty())
    window_.SetTitle(request_.Title);
  chart::TPolarSeries& added = window_.AddSeries(std::move(series_));
  // Round, and on the chart: every polar series there follows, so their shared rings are round
  // too, also those the chart editor made of another kind.
  added.SetCircled(true);
  // Both ends at once: setting the minimum alone fails while the maximum is below it.
  window_.Chart1->LeftAxis().SetMinMax(0, LargestRadius(window_));
  window_.miView3DClick();
  window_.Chart1->View3DOptions().SetElevation(window_.scbElev->value());
  window_.Show();
}

}  // namespace tools
