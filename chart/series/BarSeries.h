#pragma once
// Vertical bars: spaced along the horizontal axis, their values on the vertical one.

#include "chart/series/CustomBarSeries.h"

namespace chart {

class TBarSeries : public TCustomBarSeries {
public:
  QStringList ClassChain() const override { return ClassChainOf("TBarSeries", TCustomBarSeries::ClassChain()); }
  TBarSeries();

  int CustomBarWidth() const { return customBarSize_; }
  void SetCustomBarWidth(int pixels) { SetIntegerProperty(customBarSize_, pixels); }

  double MaxYValue() const override { return MaxBarValue(TCustomBarSeries::MaxYValue()); }
  double MinYValue() const override { return MinBarValue(TCustomBarSeries::MinYValue()); }
  void DrawMark(int valueIndex, const QString& text, TSeriesMarkPosition& position) override;
  void CalcHorizMargins(int& left, int& right) const override;
  void CalcVerticalMargins(int& top, int& bottom) const override;
  // The mark's room above or below a bar.
  int MarkSize() const;

protected:
  bool BarsHorizontal() const override { return false; }
};

}  // namespace chart
