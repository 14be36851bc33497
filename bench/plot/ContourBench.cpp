// Tracing of twenty contour levels over grids of sin(x) * cos(y) on [-3, 3] x [-3, 3] (a few long
// lines per level) and of uniform noise (many short chains per level), each beside a plain marching
// squares pass over the same grid and levels that only makes segments (the native reference of the
// ratio), with the chains, points and heap the tracing leaves; the noise grid of 500 x 500 nodes at the
// layer's own limits; the interpolation a colour shade of an 800 x 600 plot area does per 3 x 3 cell;
// and how soon a stop asked while 2000 x 2000 nodes of noise are traced ends the tracing.
#include "HeapUse.h"
#include "bench/support/ContourGrids.h"

#include "plot/contour/Contour.h"
#include "plot/graph/Graph.h"

#include "platform/CanvasRecording.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <time.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class TBenchImage : public plot::TGraphImage {
public:
  platform::TCanvas& Canvas() override { return canvas_; }
  int Width() const override { return 800; }
  int Height() const override { return 600; }

private:
  platform::TRecordingCanvas canvas_;
};

using bench_support::NoiseGrid;
using bench_support::TGrid;

// sin(x) * cos(y) on n x n nodes of [-3, 3] x [-3, 3].
TGrid SineGrid(int nodes)
{
  TGrid grid(nodes);
  for (int i = 1; i <= nodes; ++i) {
    grid.x.SetValue(i, -3 + 6.0 * (i - 1) / (nodes - 1));
    grid.y.SetValue(i, -3 + 6.0 * (i - 1) / (nodes - 1));
  }
  for (int r = 1; r <= nodes; ++r)
    for (int c = 1; c <= nodes; ++c)
      grid.z.SetValue(r, c, std::sin(grid.x.GetValue(r)) * std::cos(grid.y.GetValue(c)));
  return grid;
}

// The native reference: every level of Calculate's twenty crossed cell by cell, each crossed cell
// giving its one or two segments by the corners' case, nothing joined.
std::size_t MarchingSquares(const TGrid& grid, double lower, double upper, int levels,
                            std::vector<plot::TFloatPoint>& segments)
{
  const std::vector<double>& xs = grid.x.Values();
  const std::vector<double>& ys = grid.y.Values();
  const double* z = grid.z.Data().data();
  const std::size_t rows = xs.size(), cols = ys.size();
  const auto along = [](double a, double b, double za, double zb, double level) {
    return a + (b - a) * (level - za) / (zb - za);
  };
  std::size_t count = 0;
  for (int k = 0; k < levels; ++k) {
    const double level = lower + k * (upper - lower) / levels;
    segments.clear();
    for (std::size_t r = 0; r + 1 < rows; ++r)
      for (std::size_t c = 0; c + 1 < cols; ++c) {
        const double z0 = z[r * cols + c], z1 = z[(r + 1) * cols + c], z2 = z[(r + 1) * cols + c + 1],
                     z3 = z[r * cols + c + 1];
        const int index = (z0 > level) | (z1 > level) << 1 | (z2 > level) << 2 | (z3 > level) << 3;
        if (index == 0 || index == 15)
          continue;
        plot::TFloatPoint cut[4];
        int n = 0;
        if ((z0 > level) != (z1 > level))
          cut[n++] = {along(xs[r], xs[r + 1], z0, z1, level), ys[c]};
        if ((z1 > level) != (z2 > level))
          cut[n++] = {xs[r + 1], along(ys[c], ys[c + 1], z1, z2, level)};
        if ((z2 > level) != (z3 > level))
          cut[n++] = {along(xs[r + 1], xs[r], z2, z3, level), ys[c + 1]};
        if ((z3 > level) != (z0 > level))
          cut[n++] = {xs[r], along(ys[c + 1], ys[c], z3, z0, level)};
        segments.insert(segments.end(), cut, cut + n);
      }
    count += segments.size() / 2;
  }
  return count;
}

// CPU seconds of this thread: the machine may be busy with others.
double CpuSeconds()
{
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Twenty levels traced over the grid with no limit on chains or segments, against the native pass;
// counters: chains and points left, the native pass's CPU time and the ratio of the fastest tracing's
// to it, the first tracing's time (into memory fresh from the system), the heap the tracing took at
// its most against the points it left.
void TraceTwentyLevels(benchmark::State& state, const TGrid& grid)
{
  TBenchImage image;
  plot::TGraph graph(nullptr, image, nullptr);
  plot::TContour contour(graph, grid.x, grid.y, grid.z, 20, true, false);
  contour.SetColorMap(false);
  contour.MaxChains = std::numeric_limits<std::size_t>::max();
  contour.MaxSegments = std::numeric_limits<long long>::max();
  std::vector<plot::TFloatPoint> segments;
  double native = std::numeric_limits<double>::infinity();
  for (int run = 0; run < 3; ++run) {
    const double start = CpuSeconds();
    benchmark::DoNotOptimize(MarchingSquares(grid, contour.GetZMin(), contour.GetZMax(), 20, segments));
    native = std::min(native, CpuSeconds() - start);
  }
  segments = {};
  double fastest = std::numeric_limits<double>::infinity();
  double first = 0;
  std::size_t points = 0, heap = 0;
  // Calculate releases the chains of the run before: the heap counted is all the layer holds at most.
  const std::size_t before = bench::HeapInUse();
  for (auto _ : state) {
    bench::ResetHeapPeak();
    const double start = CpuSeconds();
    contour.Calculate();
    const double took = CpuSeconds() - start;
    if (fastest == std::numeric_limits<double>::infinity())
      first = took;
    fastest = std::min(fastest, took);
    heap = bench::HeapPeak() - before;
    points = 0;
    for (const auto& chain : contour.Chains)
      points += chain.Points.size();
    benchmark::DoNotOptimize(points);
  }
  const double pointBytes = static_cast<double>(points * sizeof(plot::TFloatPoint));
  state.counters["chains"] = static_cast<double>(contour.Chains.size());
  state.counters["points"] = static_cast<double>(points);
  state.counters["native_ms"] = native * 1000;
  state.counters["x_native"] = fastest / native;
  state.counters["first_ms"] = first * 1000;
  state.counters["heap_MB"] = static_cast<double>(heap) / 1e6;
  state.counters["heap/points"] = pointBytes > 0 ? static_cast<double>(heap) / pointBytes : 0;
}

void BM_TraceSmooth(benchmark::State& state) { TraceTwentyLevels(state, SineGrid(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_TraceSmooth)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_TraceNoise(benchmark::State& state)
{
  TraceTwentyLevels(state, NoiseGrid(static_cast<int>(state.range(0)), 5));
}
BENCHMARK(BM_TraceNoise)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
// Six times each: the fastest (x_native) is a tracing into memory the process already holds, as for
// the smaller grids, the first (first_ms) one into memory fresh from the system, and the mean weighs
// the first as a run of several would.
BENCHMARK(BM_TraceNoise)->Arg(500)->Arg(1000)->Iterations(6)->Unit(benchmark::kMillisecond);

// Twenty levels over 500 x 500 nodes of noise at the layer's own limits on chains and segments: the
// time until Calculate has drawn the chains or said there are too many (end 2).
void BM_NoiseAtTheLimits(benchmark::State& state)
{
  const TGrid grid = NoiseGrid(500, 5);
  TBenchImage image;
  plot::TGraph graph(nullptr, image, nullptr);
  plot::TContour contour(graph, grid.x, grid.y, grid.z, 20, true, false);
  contour.SetColorMap(false);
  for (auto _ : state)
    contour.Calculate();
  state.counters["end"] = static_cast<double>(contour.TraceEnd);
  state.counters["chains"] = static_cast<double>(contour.Chains.size());
}
BENCHMARK(BM_NoiseAtTheLimits)->Iterations(1)->Unit(benchmark::kMillisecond);

// Ten levels over 2000 x 2000 nodes of noise; a stop is asked from another thread 50 ms into the
// tracing, as a click on Stop arrives while the events are pumped. The time measured is from the
// stop to the end of Calculate; the counter is the longest stretch between two progress calls.
void BM_StopWhileTracingNoise(benchmark::State& state)
{
  const TGrid grid = NoiseGrid(2000, 11);
  const auto& [x, y, z] = grid;
  TBenchImage image;
  plot::TGraph graph(nullptr, image, nullptr);
  plot::TContour contour(graph, x, y, z, 10, true, false);
  contour.SetColorMap(false);
  double longestGap = 0;
  for (auto _ : state) {
    std::atomic<bool> stop{false};
    Clock::time_point asked{};
    Clock::time_point lastCall = Clock::now();
    contour.Progress = [&] {
      const Clock::time_point now = Clock::now();
      longestGap = std::max(longestGap, std::chrono::duration<double>(now - lastCall).count());
      lastCall = now;
      return !stop.load();
    };
    std::thread stopper([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      asked = Clock::now();
      stop = true;
    });
    contour.Calculate();
    const Clock::time_point ended = Clock::now();
    stopper.join();
    if (contour.TraceEnd != plot::TTraceEnd::Stopped) {
      state.SkipWithError("the tracing ended before the stop");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(ended - asked).count());
  }
  state.counters["longest_gap_ms"] = longestGap * 1000;
}
BENCHMARK(BM_StopWhileTracingNoise)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ShadeInterpolation(benchmark::State& state)
{
  static const TGrid g = SineGrid(500);
  for (auto _ : state) {
    double sum = 0;
    for (int px = 0; px < 800; px += 3)
      for (int py = 0; py < 600; py += 3)
        sum += plot::InterpolateGrid(g.x, g.y, g.z, -3 + 6.0 * px / 800, 3 - 6.0 * py / 600);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ShadeInterpolation)->Unit(benchmark::kMillisecond);

}  // namespace
