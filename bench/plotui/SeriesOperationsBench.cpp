// Series made from series: the sum of two 100000-point series, and a degree 10 polynomial fitted
// to 10^6 points.
#include "plotui/series/FitSeries.h"
#include "plotui/series/SeriesOperations.h"

#include "bench/support/BenchGraph.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// Points from -10 up to but not including 10, with y = sin(x + phase); e.g. a count of 4 gives x =
// -10, -5, 0, 5.
void Fill(plotui::TSeries& series, int count, double phase)
{
  for (int i = 0; i < count; ++i) {
    const double x = -10 + 20.0 * i / count;
    series.AddPoint(x, std::sin(x + phase), 0, QString());
  }
}

void BM_AddTwoSeries100000(benchmark::State& state)
{
  constexpr int kPoints = 100000;
  bench_support::TBenchGraph bench(640, 480);
  plot::TGraph& graph = bench.graph;
  plotui::TSeries a(graph, "a", plot::kStyleLine, platform::clBlue);
  plotui::TSeries b(graph, "b", plot::kStyleLine, platform::clRed);
  Fill(a, kPoints, 0);
  Fill(b, kPoints + 7, 1);  // the places of a fall inside b's segments
  for (auto _ : state) {
    // The sum is rebuilt from both series in every run.
    const plotui::TCombinedPoints sum = plotui::CombineSeries(a, b, plotui::TSeriesOperator::Add);
    benchmark::DoNotOptimize(sum.Points.data());
  }
  // Counted by a's points only, not b's.
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_AddTwoSeries100000)->Unit(benchmark::kMillisecond);

void BM_FitDegree10Of1000000(benchmark::State& state)
{
  constexpr int kPoints = 1000000;
  bench_support::TBenchGraph bench(640, 480);
  plot::TGraph& graph = bench.graph;
  plotui::TSeries source(graph, "s", plot::kStyleLine, platform::clBlue);
  Fill(source, kPoints, 0);
  for (auto _ : state) {
    // Each run builds the fit afresh from the million source points; reading its count keeps the
    // work from being optimised away.
    plotui::TFitSeries fit(source, 10, 200);
    benchmark::DoNotOptimize(fit.GetCount());
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_FitDegree10Of1000000)->Unit(benchmark::kMillisecond);

}  // namespace
