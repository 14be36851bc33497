#pragma once
// The Gantt editor: bar height, connecting lines and colour. Adds the "Point" tab.

#include "chart/editor/forms/FormControls.h"
#include "chart/editor/forms/SeriesFormBase.h"

class QCheckBox;
class QPushButton;

namespace chart {

class TGanttSeries;

class TGanttSeriesEditor : public TSeriesKindForm<TGanttSeries> {
 public:
  explicit TGanttSeriesEditor(QWidget* owner);

 protected:
  void FillControls() override;

 private:
  void RefreshColor();
  void EditGanttColor();

  TSpinEdit vertSize_;
  QPushButton* BConnLines;
  QCheckBox* CBColorEach;
  QPushButton* BitBtn1;
  TColorSwatch* SHColor;
};

}  // namespace chart
