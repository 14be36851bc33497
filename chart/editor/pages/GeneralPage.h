#pragma once
// The chart editor's general page: zoom, animation, panning, clipping, margins, preview and export.

#include "chart/editor/EditorPage.h"
#include "chart/editor/pages/PageControls.h"

#include <array>

class QCheckBox;
class QPushButton;

namespace platform {
class RadioGroup;
}

namespace chart {

class TCustomChart;

class TFormTeeGeneral : public TEditorPage {
 public:
  TFormTeeGeneral(QWidget* owner, TCustomChart& chart);

 protected:
  void FormShow() override;

 private:
  // Margins by the chart's index: 0 left, 1 top, 2 right, 3 bottom.
  void MarginChange(int side);
  void SEAniZoomStepsChange();
  void BPrintClick();
  void BExportClick();

  TCustomChart& chart_;
  QCheckBox* allowZoom_;
  QCheckBox* animatedZoom_;
  TNumberEdit aniZoomSteps_;
  platform::RadioGroup* panning_;
  QCheckBox* clipPoints_;
  QPushButton* print_;
  QPushButton* export_;
  std::array<TNumberEdit, 4> margins_;
  bool snapping_ = false;  // a margin edit is being set back
};

}  // namespace chart
