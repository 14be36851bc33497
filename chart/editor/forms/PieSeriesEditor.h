#pragma once
// The pie editor: circled, 3-D, rotation, border, patterns, radii, explode, the "Other" slice and the
// order of the slices.

#include "chart/editor/forms/FormControls.h"
#include "chart/editor/forms/SeriesFormBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace chart {

class TPieSeries;

class TPieSeriesEditor : public TSeriesKindForm<TPieSeries> {
 public:
  explicit TPieSeriesEditor(QWidget* owner);

 protected:
  void FillControls() override;

 private:
  void EnableOther();

  QCheckBox* CBCircled;
  QCheckBox* CB3D;
  TSpinEdit rotation_;
  QPushButton* BPiePen;
  QCheckBox* CBPatterns;
  QPushButton* BBackPieColor;
  QCheckBox* CBDark3d;
  TSpinEdit xRadius_;
  QCheckBox* CBAutoXR;
  TSpinEdit yRadius_;
  QCheckBox* CBAutoYR;
  TSpinEdit expBig_;
  QComboBox* CBOther;
  QLineEdit* EOtherValue;
  QLineEdit* EOtherLabel;
  QComboBox* CBOrder;
};

}  // namespace chart
