#pragma once
// The line editor: colour, border, pattern, stairs and dark sides of a line series; for the other
// joined kinds only the colours. Adds the "Point" tab.

#include "chart/editor/forms/FormControls.h"
#include "chart/editor/forms/SeriesFormBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace chart {

class TCustomSeries;

class TCustomSeriesEditor : public TSeriesKindForm<TCustomSeries> {
 public:
  explicit TCustomSeriesEditor(QWidget* owner);

 protected:
  void FillControls() override;

 private:
  void EditSeriesColor();

  QGroupBox* lineGroup_;
  TColorSwatch* ShColor;
  QPushButton* BLineColor;
  QPushButton* BLineBorder;
  QComboBox* CBLineBrush;
  QLabel* patternLabel_;
  QGroupBox* modeGroup_;
  QCheckBox* CBStairs;
  QCheckBox* CBInvStairs;
  QCheckBox* CBColorEach;
  QCheckBox* CBDark3D;
};

}  // namespace chart
