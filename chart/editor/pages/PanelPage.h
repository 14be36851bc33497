#pragma once
// The chart editor's panel page: colour, bevels, border, gradient and back image.

#include "chart/editor/EditorPage.h"

namespace chart {

class TCustomChart;

class TFormTeePanel : public TEditorPage {
 public:
  TFormTeePanel(QWidget* owner, TCustomChart& chart);

 protected:
  void FormShow() override;

 private:
  TCustomChart& chart_;
};

}  // namespace chart
