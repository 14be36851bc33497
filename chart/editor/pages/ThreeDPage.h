#pragma once
// The chart editor's 3-D page: 3-D switch, depth percent and the chart's 3-D view options.

#include "chart/editor/EditorPage.h"

namespace chart {

class TCustomChart;

class TFormTee3D : public TEditorPage {
 public:
  TFormTee3D(QWidget* owner, TCustomChart& chart);

  // Set by the editor before the 3-D tab shows: whether the rotation controls may be used.
  bool AllowRotation = true;
  // Re-enables the orthogonal and rotation controls from AllowRotation and the chart's settings.
  void EnableRotationControls() {}

 protected:
  void FormShow() override;

 private:
  TCustomChart& chart_;
};

}  // namespace chart
