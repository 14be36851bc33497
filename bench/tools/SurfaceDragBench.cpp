// Turning a 500 x 500 surface in the surface window as a user does: the mouse presses the thumb of
// the rotation bar, drags it across the bar and back and lets go, the events going through the
// application's event loop on the offscreen platform. "frames/s" counts the chart's paints per
// second of wall time.

#include "tools/plots/SurfacePlotWindow.h"
#include "tools/plots/SurfaceViewBars.h"

#include "chart/panel/CustomChart.h"
#include "chart/series/SurfaceSeries.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
  explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int Paints = 0;

protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() == QEvent::Paint)
      ++Paints;
    return false;
  }
};

QStyleOptionSlider BarOption(const QScrollBar& bar)
{
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar.orientation();
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  option.upsideDown = bar.invertedAppearance();
  return option;
}

// The bar's thumb and the groove it slides in, where the style puts them.
QRect BarPart(const QScrollBar& bar, QStyle::SubControl part)
{
  const QStyleOptionSlider option = BarOption(bar);
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

void BM_SurfaceDragRotation(benchmark::State& state)
{
  tools::TfmSurfaceTee window;
  window.resize(606, 469);
  window.SurfaceSeries1->FillSampleValues(500);
  window.Show();
  if (!QTest::qWaitForWindowExposed(&window))
    state.SkipWithError("the window is not shown");
  QScrollBar& bar = window.Panel2->Bar(0);
  bar.setValue(bar.minimum());
  QApplication::processEvents();
  TPaintCounter counter(*window.Chart);
  // Across the groove in steps of a few pixels, each a position of the bar or more, and back.
  const int travel = BarPart(bar, QStyle::SC_ScrollBarGroove).width() - BarPart(bar, QStyle::SC_ScrollBarSlider).width();
  const int step = std::max(1, (travel + bar.maximum() - bar.minimum() - 1) / (bar.maximum() - bar.minimum()));
  const int movesEachWay = std::max(1, travel / step);
  long long moves = 0;
  for (auto _ : state) {
    QPoint at = BarPart(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, at);
    for (int move = 0; move < 2 * movesEachWay; ++move) {
      at.rx() += move < movesEachWay ? step : -step;
      QTest::mouseMove(&bar, at);
      QApplication::processEvents();
      ++moves;
    }
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
  }
  state.counters["moves/s"] = benchmark::Counter(double(moves), benchmark::Counter::kIsRate);
  state.counters["frames/s"] = benchmark::Counter(double(counter.Paints), benchmark::Counter::kIsRate);
  state.counters["frames/move"] = benchmark::Counter(double(counter.Paints) / double(std::max(moves, 1LL)));
}
BENCHMARK(BM_SurfaceDragRotation)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
