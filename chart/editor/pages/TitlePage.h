#pragma once
// The chart editor's titles page: the chart's title or foot.

#include "chart/editor/EditorPage.h"

namespace chart {

class TChartTitle;

class TFormTeeTitle : public TEditorPage {
 public:
  TFormTeeTitle(QWidget* owner, TChartTitle& title);

 protected:
  void FormShow() override;

 private:
  TChartTitle& title_;
};

}  // namespace chart
