#pragma once
// The arrow editor: head width and height, the pointer's border and pattern, and the colours.

#include "chart/editor/forms/FormControls.h"
#include "chart/editor/forms/SeriesFormBase.h"

class QCheckBox;
class QPushButton;

namespace chart {

class TArrowSeries;

class TArrowSeriesEditor : public TSeriesKindForm<TArrowSeries> {
 public:
  explicit TArrowSeriesEditor(QWidget* owner);

 protected:
  void FillControls() override;

 private:
  void RefreshColor();
  void EditArrowColor();

  TSpinEdit arrowWidth_;
  TSpinEdit arrowHeight_;
  QPushButton* BPen;
  QPushButton* BBrush;
  QCheckBox* CBColorEach;
  QPushButton* BArrowColor;
  TColorSwatch* SHArrowColor;
};

}  // namespace chart
