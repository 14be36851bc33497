/*
 * Declares the arrow kind as a point series whose inherited X and Y lists hold each arrow's start
 * and whose two further value lists hold its end. The arrow head's size is not stored separately:
 * ArrowWidth and ArrowHeight read and write the inherited pointer's horizontal and vertical sizes.
 * AddFromTo adds one arrow as a start and an end pair.
 */
#pragma once
// One arrow per point, from its start point to its end point.

#include "chart/series/PointSeries.h"

namespace chart {

class TArrowSeries : public TPointSeries {
public:
  QStringList ClassChain() const override { return ClassChainOf("TArrowSeries", TPointSeries::ClassChain()); }
  TArrowSeries();

  // The start lists are the inherited X and Y lists, so code that reads XValues or YValues sees
  // the arrows' start points.
  TChartValueList& StartXValues() { return XValues(); }
  const TChartValueList& StartXValues() const { return XValues(); }
  void SetStartXValues(const TChartValueList& source) { SetXValues(source); }
  TChartValueList& StartYValues() { return YValues(); }
  const TChartValueList& StartYValues() const { return YValues(); }
  void SetStartYValues(const TChartValueList& source) { SetYValues(source); }
  // Dereferenced without a check, so endXValues_ and endYValues_ must point to live lists before
  // any call to these accessors.
  TChartValueList& EndXValues() { return *endXValues_; }
  const TChartValueList& EndXValues() const { return *endXValues_; }
  void SetEndXValues(const TChartValueList& source);
  TChartValueList& EndYValues() { return *endYValues_; }
  const TChartValueList& EndYValues() const { return *endYValues_; }
  void SetEndYValues(const TChartValueList& source);
  // The head's size: the pointer's half sizes (below 1 raises).
  int ArrowWidth() const { return Pointer().HorizSize(); }
  void SetArrowWidth(int width) { Pointer().SetHorizSize(width); }
  int ArrowHeight() const { return Pointer().VertSize(); }
  void SetArrowHeight(int height) { Pointer().SetVertSize(height); }

  int AddFromTo(double x0, double y0, double x1, double y1, const QString& label = {},
                TColor color = platform::clDefault);

  void DrawValue(int valueIndex) override;
  void FillSampleValues(int numValues) override;
  bool CanCopyFrom(const TChartSeries& source) const override;
  double MaxXValue() const override;
  double MaxYValue() const override;
  double MinXValue() const override;
  double MinYValue() const override;
  void PrepareForGallery(bool isEnabled) override;
  QString GetEditorClassName() const override { return QStringLiteral("TArrowSeriesEditor"); }

private:
  TChartValueList* endXValues_;
  TChartValueList* endYValues_;
};

}  // namespace chart
