#pragma once
// The grid chart double with what round series switch on a chart: axes and walls (given back when
// the last round series goes), the 3-D view and the back wall's colour; it paints a series as the
// chart does, flat.

#include "tests/chart/series/GridChartDouble.h"

#include <optional>

namespace chart::testing {

class TPolarChart : public TGridChart {
public:
  using TGridChart::TGridChart;

  // As the chart control: what it showed before round series came comes back after them.
  void BeginRoundSeries() override
  {
    if (!kept_) kept_ = TKept{AxesAndWalls, ClipPoints};
    AxesAndWalls = false;
    ClipPoints = false;
  }
  void EndRoundSeries() override
  {
    if (!kept_) return;
    AxesAndWalls = kept_->AxesAndWalls;
    ClipPoints = kept_->ClipPoints;
    kept_.reset();
  }
  TView3DOptions* View3DToSet() override { return &View; }
  platform::TColor BackWallColor() const override { return WallColor; }

  // A flat picture with the radius (left) axis over min..max.
  void BeginFlat(double radiusMin, double radiusMax)
  {
    Begin(0, 360, radiusMin, radiusMax, 0, 1, false);
  }
  // The chart's steps for one series: its preparation, visible range, background and values.
  static void PaintSeries(TChartSeries& series)
  {
    series.DoBeforeDrawChart();
    series.CalcVisibleRange();
    series.DoBeforeDrawValues();
    series.DrawAllValues();
  }

  bool AxesAndWalls = true;
  platform::TColor WallColor = platform::clDefault;

private:
  struct TKept {
    bool AxesAndWalls;
    bool ClipPoints;
  };
  std::optional<TKept> kept_;
};

using TRecordedPolarChart = TRecordedChart<TPolarChart>;

}  // namespace chart::testing
