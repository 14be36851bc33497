// Filling an f(x) series: 100000 points added one by one to a new series, as the function plot
// adds its samples.
#include "plotui/series/Series.h"

#include "bench/support/BenchGraph.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

void BM_AddPoints100000(benchmark::State& state)
{
  constexpr int kPoints = 100000;
  bench_support::TBenchGraph bench(640, 480);
  plot::TGraph& graph = bench.graph;
  for (auto _ : state) {
    plotui::TSeries series(graph, "f(x)", plot::kStyleLineAndPoint, platform::clBlue);
    series.SetMarkerStyle(3);
    for (int i = 0; i < kPoints; ++i) {
      const double x = -10 + 20.0 * i / kPoints;
      series.AddPoint(x, std::sin(x) * x, platform::clBlue, QString());
    }
    benchmark::DoNotOptimize(series.GetCount());
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_AddPoints100000)->Unit(benchmark::kMillisecond);

}  // namespace
