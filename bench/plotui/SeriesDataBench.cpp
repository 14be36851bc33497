// Series data of a million points: text-file columns into the import grid and its points, the
// export lines, and one hit test of the mouse over the series.
#include "plotui/data/ExportText.h"
#include "plotui/data/ImportText.h"
#include "plotui/data/TextFileLines.h"
#include "plotui/series/Series.h"

#include "bench/support/BenchGraph.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// One million rows, the size of every benchmark here.
constexpr int kRows = 1000000;

void BM_ImportColumnsOfAMillionLines(benchmark::State& state)
{
  QByteArray text;
  // Built once, before timing, with six decimals from std::to_string, e.g. i = 1 gives "0.001000
  // 1\r\n".
  for (int i = 0; i < kRows; ++i)
    text += QByteArray::fromStdString(std::to_string(i * 0.001) + " " + std::to_string(i % 977) + "\r\n");
  const plotui::TTextFileLines lines(text);
  std::size_t held = 0;
  for (auto _ : state) {
    plotui::TImportGrid grid;
    grid.ReadColumns(plotui::TDelimiterTable(), lines, 1, 2);
    // Only the last run's grid size is kept; it is reported as grid bytes per byte of file text.
    held = grid.MemoryUse();
    const plotui::TGridPoints points = plotui::ReadGridPoints(grid);
    benchmark::DoNotOptimize(points.X.size());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  state.counters["grid/file"] = double(held) / double(text.size());
}
BENCHMARK(BM_ImportColumnsOfAMillionLines)->Unit(benchmark::kMillisecond);

struct TMillionSeries : bench_support::TBenchGraph {
  // Base classes are built before members, so `graph` exists when the series is made from it.
  plotui::TSeries series{graph, "data", plot::kStyleLine, platform::clBlue};
  TMillionSeries() : TBenchGraph(640, 480)
  {
    for (int i = 0; i < kRows; ++i)
      series.AddPoint(i * 0.001, (i % 977) * 0.5, platform::clBlue, QString());
  }
};

void BM_ExportLinesOfAMillionPoints(benchmark::State& state)
{
  TMillionSeries data;
  const plotui::TExportOptions options;
  const plotui::TExportSource source{{}, {}, QStringLiteral("X"), QStringLiteral("Y")};
  for (auto _ : state) {
    QStringList lines;
    plotui::BuildExportLines({&data.series}, options, source, lines);
    benchmark::DoNotOptimize(lines.size());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ExportLinesOfAMillionPoints)->Unit(benchmark::kMillisecond);

void BM_HitTestOverAMillionPoints(benchmark::State& state)
{
  TMillionSeries data;
  // Painted once before the loop, so the timed hit tests run on a drawn graph; (320, 240) is the
  // centre of its 640 x 480 image.
  data.graph.Paint();
  for (auto _ : state) {
    data.series.MouseMoveActive(0, 320, 240);
    benchmark::DoNotOptimize(data.series.HitIndex);
  }
}
BENCHMARK(BM_HitTestOverAMillionPoints)->Unit(benchmark::kMillisecond);

}  // namespace
