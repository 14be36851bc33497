#pragma once
// A fixture for the joined kinds' pictures: the line test chart's canvas drawing on a white image of
// the plot's size (400 x 300; bottom axis 0..10, left axis 0..100).

#include "tests/chart/series/LineChart.h"

#include "platform/CanvasImage.h"

#include <QImage>
#include <gtest/gtest.h>

namespace chart::testing {

struct TLineChartImageTest : ::testing::Test {
  QImage Image{400, 300, QImage::Format_RGB32};
  platform::TImageCanvas Target{Image};
  TLineTestChart Chart;

  TLineChartImageTest()
  {
    Image.fill(Qt::white);
    Chart.Canvas().SetTargetCanvas(Target);
  }
  void Paint(TChartSeries& series, bool is3D = false)
  {
    Chart.Canvas().BeginDrawing(Target, &Chart.View, platform::clWhite, is3D, Chart.Plot);
    Chart.Canvas().SetProjection(is3D ? 100 : 0, Chart.Plot, Chart.Plot);
    series.CalcVisibleRange();
    series.DrawAllValues();
  }
  platform::TColor At(int x, int y) const { return platform::FromQColor(QColor(Image.pixel(x, y))); }
};

}  // namespace chart::testing
