/*
 * Each test builds one fixture, which owns the window and parents the plot to it, and then adds
 * data through AddSeries. The graph's after-draw event adds one to paints, so tests set it to zero
 * and compare counts after a change.
 */
#pragma once
// A plot named "Chart" in a window named "fmPlot2D", shown off screen, that counts its paints.

#include "plotui/Plot.h"
#include "plotui/series/Series.h"
#include "plotui/series/SeriesLegend.h"

#include <QWidget>
#include <memory>

namespace plotui::test {

struct TPlotFixture {
  QWidget window;
  TPlot* chart;
  int paints = 0;

  explicit TPlotFixture(int width = 480, int height = 360)
  {
    window.setObjectName(QStringLiteral("fmPlot2D"));
    window.resize(width, height);
    // The window is the plot's Qt parent and deletes it, so the raw pointer needs no delete.
    chart = new TPlot(&window);
    chart->setObjectName(QStringLiteral("Chart"));
    chart->setGeometry(0, 0, width, height);
    chart->Graph->ProcessMessages = [] {};
    chart->Graph->Events.OnAfterDraw = [this](plot::TGraph&) { ++paints; };
    window.show();
  }

  // The series is added to the chart first, and its legend entry is then filled from it by
  // UpdateLegend. The returned reference stays valid after the unique_ptr is moved, because moving
  // the pointer does not move the series.
  TSeries& AddSeries(const QString& name, plot::TSeriesStyle style, platform::TColor color,
                     std::initializer_list<std::pair<double, double>> points = {}, bool withLegend = false)
  {
    auto series = std::make_unique<TSeries>(*chart->Graph, name, style, color);
    TSeries& ref = *series;
    for (const auto& [x, y] : points)
      ref.AddPoint(x, y, color, QString());
    chart->AddLayer(std::move(series));
    if (withLegend) {
      auto entry = std::make_unique<TSeriesLegend>(*chart->Graph);
      ref.UpdateLegend(*entry);
      chart->Legend->Add(std::move(entry));
    }
    return ref;
  }
};

}  // namespace plotui::test
