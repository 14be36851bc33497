/*
 * Declares the point series as a TCustomSeries that adds its own copying from another series,
 * per-point colouring and gallery preparation, and opens in TSeriesPointerEditor.
 */
#pragma once
// A symbol at each point, without a line.

#include "chart/series/CustomSeries.h"

namespace chart {

class TPointSeries : public TCustomSeries {
public:
  QStringList ClassChain() const override { return ClassChainOf("TPointSeries", TCustomSeries::ClassChain()); }
  TPointSeries();

  void Assign(const TCustomSeries& source) override;
  QString GetEditorClassName() const override { return QStringLiteral("TSeriesPointerEditor"); }
  void SetColorEachPoint(bool on) override;
  void PrepareForGallery(bool isEnabled) override;
};

}  // namespace chart
