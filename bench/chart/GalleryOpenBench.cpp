// Opening the series gallery: the window with the eleven live samples of the "Standard" page,
// each drawn once as the screen gets it; and a switch to the "Extended" page and back.

#include "chart/editor/gallery/GalleryPanel.h"
#include "chart/editor/gallery/GalleryWindow.h"
#include "chart/panel/SeriesKinds.h"

#include <QTabBar>
#include <benchmark/benchmark.h>

namespace {

void OpenGallery(benchmark::State& state)
{
  chart::RegisterChartSeriesKinds();
  for (auto _ : state) {
    chart::TTeeGallery gallery;
    gallery.show();
    const QPixmap shown = gallery.grab();
    benchmark::DoNotOptimize(shown.cacheKey());
    if (gallery.Panel().ChartCount() != 11) state.SkipWithError("the Standard page has not eleven samples");
  }
  state.SetLabel("11 samples");
}
BENCHMARK(OpenGallery)->Unit(benchmark::kMillisecond);

void SwitchGalleryPages(benchmark::State& state)
{
  chart::RegisterChartSeriesKinds();
  chart::TTeeGallery gallery;
  gallery.show();
  for (auto _ : state) {
    gallery.TabControl().Tabs().setCurrentIndex(2);
    gallery.TabControl().Tabs().setCurrentIndex(0);
    const QPixmap shown = gallery.grab();
    benchmark::DoNotOptimize(shown.cacheKey());
  }
}
BENCHMARK(SwitchGalleryPages)->Unit(benchmark::kMillisecond);

}  // namespace
