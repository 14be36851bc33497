// The native chart file of a chart with a 500 x 500 surface (250000 points of X, Y and Z, 24 bytes
// each): building the bytes and saving the file, against writing the same bytes with WriteFileAtomic.

#include "chart/output/NativeChartFile.h"
#include "chart/panel/CustomChart.h"
#include "chart/series/SurfaceSeries.h"
#include "platform/AtomicFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct TSurfaceChart {
  chart::TCustomChart Chart;
  chart::TSurfaceSeries Series;
  TSurfaceChart()
  {
    Series.SetParentChart(&Chart);
    Series.SetUseColorRange(false);
    for (int x = 0; x < 500; ++x)
      for (int z = 0; z < 500; ++z) Series.AddXYZ(x, (x * 7 + z * 3) % 101 * 0.5, z);
  }
  ~TSurfaceChart() { Series.SetParentChart(nullptr); }
};

void NativeFileOfSurface(benchmark::State& state)
{
  TSurfaceChart surface;
  const QTemporaryDir folder;
  const QString path = folder.filePath("surface.tee");
  for (auto _ : state) chart::SaveChartFile(surface.Chart, path);
  QByteArray bytes;
  chart::WriteChartStream(surface.Chart, bytes);
  state.SetBytesProcessed(state.iterations() * bytes.size());
  state.SetLabel(std::to_string(bytes.size()) + " bytes");
}
BENCHMARK(NativeFileOfSurface)->Unit(benchmark::kMillisecond);

void AtomicWriteOfTheSameBytes(benchmark::State& state)
{
  TSurfaceChart surface;
  QByteArray bytes;
  chart::WriteChartStream(surface.Chart, bytes);
  const QTemporaryDir folder;
  const QString path = folder.filePath("same.bin");
  for (auto _ : state) platform::WriteFileAtomic(path, bytes);
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(AtomicWriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
