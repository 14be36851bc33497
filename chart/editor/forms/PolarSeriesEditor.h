#pragma once
// The polar and radar editor: circle, rotation, radii, increments, pens, brush, back colour and the
// angle labels. A radar shows no rotation and no angle increment. Adds the "Point" tab.

#include "chart/editor/forms/FormControls.h"
#include "chart/editor/forms/SeriesFormBase.h"

class QCheckBox;
class QPushButton;

namespace chart {

class TCustomPolarSeries;

class TPolarSeriesEditor : public TSeriesKindForm<TCustomPolarSeries> {
 public:
  explicit TPolarSeriesEditor(QWidget* owner);

 protected:
  void FillControls() override;

 private:
  QCheckBox* CBCircled;
  QCheckBox* CheckBox1;
  TSpinEdit rotation_;
  TSpinEdit xRadius_;
  TSpinEdit yRadius_;
  TSpinEdit angleInc_;
  TSpinEdit radiusInc_;
  QPushButton* BPiePen;
  QPushButton* Button2;
  QPushButton* BBrush;
  QPushButton* BBackPieColor;
  QCheckBox* CBAngleLabels;
  QCheckBox* CBLabelsRot;
  QPushButton* Button1;
};

}  // namespace chart
