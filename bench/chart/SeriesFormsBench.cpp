// The surface's two editor forms ("Format" and "Grid 3D") made and shown over a 500 x 500 surface on
// a shown chart, as the series page opens them when the surface is chosen.

#include "chart/editor/forms/Grid3DSeriesEditor.h"
#include "chart/editor/forms/SurfaceSeriesEditor.h"
#include "chart/panel/Chart.h"
#include "chart/series/SurfaceSeries.h"
#include "platform/Form.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

template <typename Form>
void OpenForm(QWidget& owner, chart::TSurfaceSeries& series)
{
  auto* form = new Form(&owner);
  form->Tag = {&series, nullptr};
  form->setGeometry(0, 0, 400, 500);
  form->show();
  QApplication::processEvents();
  delete form;
}

void BM_SurfaceFormsOpen500(benchmark::State& state)
{
  platform::Form window(nullptr, true);
  window.resize(800, 500);
  auto* chart = new chart::TChart(&window);
  chart->setGeometry(400, 0, 400, 500);
  chart::TSurfaceSeries series;
  series.FillSampleValues(500);
  chart->AddSeries(series);
  window.Show();
  QApplication::processEvents();
  for (auto _ : state) {
    OpenForm<chart::TSurfaceSeriesEditor>(window, series);
    OpenForm<chart::TGrid3DSeriesEditor>(window, series);
  }
}
BENCHMARK(BM_SurfaceFormsOpen500)->Unit(benchmark::kMillisecond);

}  // namespace
