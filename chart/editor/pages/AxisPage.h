#pragma once
// The chart editor's axis page: the five axes' scales, title, labels, ticks and position.

#include "chart/editor/EditorPage.h"

namespace chart {

class TChartAxis;

class TFormTeeAxis : public TEditorPage {
 public:
  TFormTeeAxis(QWidget* owner, TChartAxis& axis);

 protected:
  void FormShow() override;

 private:
  TChartAxis& axis_;
};

}  // namespace chart
