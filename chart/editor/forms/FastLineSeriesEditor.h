#pragma once
// The fast line editor: the series colour and the line pen.

#include "chart/editor/forms/FormControls.h"
#include "chart/editor/forms/SeriesFormBase.h"

class QPushButton;

namespace chart {

class TFastLineSeries;

class TFastLineSeriesEditor : public TSeriesKindForm<TFastLineSeries> {
 public:
  explicit TFastLineSeriesEditor(QWidget* owner);

 protected:
  void FillControls() override;

 private:
  void EditLinePen();

  TColorSwatch* SHColor;
  QPushButton* BLinePen;
};

}  // namespace chart
