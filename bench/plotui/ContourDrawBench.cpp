// Painting a traced contour on an 800 x 600 picture as the contour window does: the labels placed clear
// of one another, then the lines opened around them. Ten levels over 500 x 500 nodes of uniform noise
// (about 200,000 short chains, a few long enough for a label) and twenty over a smooth 300 x 300 grid
// (long lines, their labels crowding one another); and a click that deletes a level of the noise.
#include "plot/contour/Contour.h"
#include "plot/graph/Graph.h"

#include "bench/support/BenchGraph.h"
#include "bench/support/ContourGrids.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <memory>

namespace {

using bench_support::NoiseGrid;
using bench_support::TBenchGraph;
using bench_support::TGrid;

// Bumps of sin * cos, four across each way, on a slope.
TGrid Bumps(int nodes)
{
  TGrid grid(nodes);
  for (int i = 1; i <= nodes; ++i) {
    grid.x.SetValue(i, i);
    grid.y.SetValue(i, i);
  }
  const double step = 8 * M_PI / nodes;
  for (int r = 1; r <= nodes; ++r)
    for (int c = 1; c <= nodes; ++c)
      grid.z.SetValue(r, c, std::sin(r * step) * std::cos(c * step) + r / (4.0 * nodes));
  return grid;
}

// The layer traced and labelled past its own limits, as a larger plot window may draw it.
plot::TContour& AddContour(plot::TGraph& graph, const TGrid& grid, int levels)
{
  auto layer = std::make_unique<plot::TContour>(graph, grid.x, grid.y, grid.z, levels, false, false);
  plot::TContour& contour = *layer;
  contour.MaxChains = std::numeric_limits<std::size_t>::max();
  contour.MaxSegments = std::numeric_limits<long long>::max();
  contour.Calculate();
  contour.CreateLabels();
  graph.AddLayer(std::move(layer));
  return contour;
}

void PaintContour(benchmark::State& state, const TGrid& grid, int levels)
{
  TBenchGraph picture(800, 600);
  const plot::TContour& contour = AddContour(picture.graph, grid, levels);
  picture.graph.Paint();
  for (auto _ : state)
    picture.graph.Paint();
  int drawn = 0;
  for (const auto& label : contour.Labels)
    drawn += label->Hidden ? 0 : 1;
  state.counters["chains"] = static_cast<double>(contour.Chains.size());
  state.counters["labels"] = static_cast<double>(contour.Labels.size());
  state.counters["drawn"] = drawn;
}

void BM_PaintNoiseContour(benchmark::State& state) { PaintContour(state, NoiseGrid(500, 5), 10); }
BENCHMARK(BM_PaintNoiseContour)->Unit(benchmark::kMillisecond);

void BM_PaintCrowdedContour(benchmark::State& state) { PaintContour(state, Bumps(300), 20); }
BENCHMARK(BM_PaintCrowdedContour)->Unit(benchmark::kMillisecond);

// The middle level of the noise deleted, as a click in the window's delete mode does (without its
// repaint); each run deletes it from a layer traced afresh.
void BM_DeleteNoiseLevel(benchmark::State& state)
{
  const TGrid grid = NoiseGrid(500, 5);
  std::unique_ptr<TBenchGraph> picture;
  std::size_t before = 0, after = 0;
  for (auto _ : state) {
    state.PauseTiming();
    picture.reset();
    picture = std::make_unique<TBenchGraph>(800, 600);
    plot::TContour& contour = AddContour(picture->graph, grid, 10);
    before = contour.Chains.size();
    const double level = std::next(contour.Chains.begin(), static_cast<std::ptrdiff_t>(before / 2))->Level;
    state.ResumeTiming();
    contour.DeleteLevel(level);
    after = contour.Chains.size();
  }
  state.counters["chains"] = static_cast<double>(before);
  state.counters["deleted"] = static_cast<double>(before - after);
}
BENCHMARK(BM_DeleteNoiseLevel)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
