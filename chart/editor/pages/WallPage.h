#pragma once
// The chart editor's walls page: the left, bottom and back walls.

#include "chart/editor/EditorPage.h"

namespace chart {

class TChartWall;

class TFormTeeWall : public TEditorPage {
 public:
  TFormTeeWall(QWidget* owner, TChartWall& wall);

 protected:
  void FormShow() override;

 private:
  TChartWall& wall_;
};

}  // namespace chart
