#pragma once
// The area editor: stacking, pattern, stairs, the area lines and border pens and the colour of an
// area series. Adds the "Point" tab.

#include "chart/editor/forms/FormControls.h"
#include "chart/editor/forms/SeriesFormBase.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace chart {

class TAreaSeries;

class TAreaSeriesEditor : public TSeriesKindForm<TAreaSeries> {
 public:
  explicit TAreaSeriesEditor(QWidget* owner);

 protected:
  void FillControls() override;

 private:
  void RefreshColor();
  void EditAreaColor();

  platform::RadioGroup* RGMultiArea;
  QComboBox* CBAreaBrush;
  QCheckBox* CBStairs;
  QCheckBox* CBInvStairs;
  QPushButton* BAreaLinesPen;
  QPushButton* BAreaLinePen;
  QCheckBox* CBColorEach;
  QPushButton* BAreaColor;
  TColorSwatch* SHAreaColor;
};

}  // namespace chart
