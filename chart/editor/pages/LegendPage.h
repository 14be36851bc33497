#pragma once
// The chart editor's legend page.

#include "chart/editor/EditorPage.h"
#include "chart/editor/pages/PageControls.h"

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace chart {

class TChartLegend;

class TFormTeeLegend : public TEditorPage {
 public:
  TFormTeeLegend(QWidget* owner, TChartLegend& legend);

 protected:
  void FormShow() override;

 private:
  // HorizMargin for a legend at the left or right, else VertMargin.
  void ShowMargin();
  void SEMarginChange();
  void PositionClick(int alignment);
  void NumberChange(const TNumberEdit& edit, void (TChartLegend::*set)(int));

  TChartLegend& legend_;
  QCheckBox* show_;
  QPushButton* color_;
  QPushButton* font_;
  QPushButton* frame_;
  QCheckBox* resizeChart_;
  QCheckBox* inverted_;
  QComboBox* legendStyle_;
  QComboBox* textStyle_;
  TNumberEdit topPos_;
  TNumberEdit colorWidth_;
  QPushButton* dividingLines_;
  QPushButton* shadowColor_;
  TNumberEdit shadowSize_;
  std::array<QRadioButton*, 4> positions_{};  // by TLegendAlignment
  TNumberEdit margin_;
};

}  // namespace chart
