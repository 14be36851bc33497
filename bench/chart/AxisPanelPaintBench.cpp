// A 640 x 480 2-D chart with four axes and their grids and a 16001-point line series, drawn on an
// image, against the plot library's paint of a 16001-point line series on an image of that size.
#include "chart/model/ChartSeries.h"
#include "chart/panel/CustomAxisPanel.h"
#include "bench/support/BenchGraph.h"
#include "plotui/series/Series.h"

#include "platform/Bitmap.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

// Each run uses i from 0 to kSteps inclusive, which gives the 16001 points named in both
// benchmarks.
constexpr int kSteps = 16000;

// Maps step i linearly onto [-10, 10] and returns x·sin x, handing x back through the reference so
// both benchmarks add the same points; for example, i = 8000 gives x = 0 and y = 0, and i = 16000
// gives x = 10.
double Curve(int i, double& x)
{
  x = -10 + 20.0 * i / kSteps;
  return std::sin(x) * x;
}

// A series drawn as a line through its points.
class TLineBenchSeries : public chart::TChartSeries {
public:
  // The first visible value sets the pen once and moves to its point; every later value draws a
  // segment from the previous point, so the series paints as one connected line at the middle
  // depth.
  void DrawValue(int valueIndex) override
  {
    chart::TTeeCanvas3D& canvas = ParentChart()->Canvas();
    const int x = CalcXPos(valueIndex);
    const int y = CalcYPos(valueIndex);
    if (valueIndex == FirstVisibleIndex()) {
      platform::TPen& pen = canvas.Pen();
      pen.SetColor(SeriesColor());
      pen.SetWidth(1);
      pen.SetStyle(platform::TPenStyle::psSolid);
      pen.SetMode(platform::TPenMode::pmCopy);
      canvas.MoveToPoint3D(x, y, DepthMiddle);
    } else {
      canvas.LineToPoint3D(x, y, DepthMiddle);
    }
  }
};

class TBenchAxisPanel : public chart::TCustomAxisPanel {};

void BM_AxisPanelPaintLine16001(benchmark::State& state)
{
  TBenchAxisPanel panel;
  panel.resize(640, 480);
  panel.SetView3D(false);
  TLineBenchSeries series;
  // Binding to both horizontal and both vertical axes puts the series on all four axes, so every
  // axis and its grid is drawn.
  series.SetHorizAxis(chart::THorizAxis::aBothHorizAxis);
  series.SetVertAxis(chart::TVertAxis::aBothVertAxis);
  for (int i = 0; i <= kSteps; ++i) {
    double x = 0;
    const double y = Curve(i, x);
    series.AddXY(x, y);
  }
  panel.AddSeries(series);
  platform::TBitmap image(640, 480);
  panel.Canvas().SetBuffered(false);
  for (auto _ : state)
    panel.Draw(image.Canvas(), panel.GetRectangle());
  // Items are the points drawn, iterations × 16001, so items per second compares the two paints
  // directly.
  state.SetItemsProcessed(state.iterations() * (kSteps + 1));
}

void BM_PlotPaintLine16001(benchmark::State& state)
{
  bench_support::TBenchGraph bench(640, 480);
  plot::TGraph& graph = bench.graph;
  // The plot series is a red line named f(x) and gets the same 16001 points; the graph takes
  // ownership when the layer is added.
  auto series = std::make_unique<plotui::TSeries>(graph, "f(x)", plot::kStyleLine, platform::clRed);
  for (int i = 0; i <= kSteps; ++i) {
    double x = 0;
    const double y = Curve(i, x);
    series->AddPoint(x, y, platform::clRed, {});
  }
  graph.AddLayer(std::move(series));
  for (auto _ : state)
    graph.Paint();
  state.SetItemsProcessed(state.iterations() * (kSteps + 1));
}

BENCHMARK(BM_AxisPanelPaintLine16001)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotPaintLine16001)->Unit(benchmark::kMillisecond);

}  // namespace
