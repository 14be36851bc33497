#pragma once
// The bar editor: style, width and offset, border and pattern, origin, stacking, sides and colours
// of a bar or horizontal bar series.

#include "chart/editor/forms/FormControls.h"
#include "chart/editor/forms/SeriesFormBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace chart {

class TCustomBarSeries;

class TBarSeriesEditor : public TSeriesKindForm<TCustomBarSeries> {
 public:
  explicit TBarSeriesEditor(QWidget* owner);

 protected:
  void FillControls() override;

 private:
  void RefreshColor();
  void EditBarColor();

  QComboBox* CBBarStyle;
  TSpinEdit barWidth_;
  TSpinEdit barOffset_;
  QPushButton* BBarPen;
  QPushButton* BBarBrush;
  QCheckBox* CBYOrigin;
  QLineEdit* EYOrigin;
  platform::RadioGroup* RGMultiBar;
  QCheckBox* CBDarkBar;
  QCheckBox* CBBarSideMargins;
  QCheckBox* CBMarksAutoPosition;
  QCheckBox* CBColorEach;
  QPushButton* BBarColor;
  TColorSwatch* SHBarColor;
};

}  // namespace chart
