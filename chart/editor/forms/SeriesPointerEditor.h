#pragma once
// The pointer editor: the "Format" form of point and bubble series and the "Point" tab of the kinds
// that draw point symbols. Tag is the pointer itself or a series owning one.

#include "chart/editor/forms/FormControls.h"
#include "chart/editor/forms/SeriesFormBase.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace chart {

class TSeriesPointerEditor : public TSeriesFormBase {
 public:
  explicit TSeriesPointerEditor(QWidget* owner);

  // The pointer edited; null before the first fill and once its series is destroyed.
  TSeriesPointer* Pointer() const { return edited_.Pointer(); }

 protected:
  void FillControls() override;

 private:
  void ApplyVisible(bool visible);
  void Apply3DRule();
  void EditBackground();

  TEditorFormTag edited_;  // the pointer alone
  QCheckBox* CBDrawPoint;
  QCheckBox* CB3dPoint;
  QCheckBox* CBPoDark;
  QCheckBox* CBInflate;
  TSpinEdit horizSize_;
  TSpinEdit vertSize_;
  QComboBox* CBPointStyle;
  QPushButton* BPoinPenCol;
  QPushButton* BPointFillColor;
  QCheckBox* CBDefBrushColor;
};

// The pointer a series draws at its points; null for kinds without one.
TSeriesPointer* SeriesPointerOf(TChartSeries* series);

}  // namespace chart
