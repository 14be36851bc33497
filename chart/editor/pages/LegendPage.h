#pragma once
// The chart editor's legend page.

#include "chart/editor/EditorPage.h"

namespace chart {

class TChartLegend;

class TFormTeeLegend : public TEditorPage {
 public:
  TFormTeeLegend(QWidget* owner, TChartLegend& legend);

 protected:
  void FormShow() override;

 private:
  TChartLegend& legend_;
};

}  // namespace chart
