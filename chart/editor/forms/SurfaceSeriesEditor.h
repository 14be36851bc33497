#pragma once
// The surface editor: drawing mode, pen and brush. Adds the "Grid 3D" tab.

#include "chart/editor/forms/FormControls.h"
#include "chart/editor/forms/SeriesFormBase.h"

class QPushButton;

namespace chart {

class TSurfaceSeries;

class TSurfaceSeriesEditor : public TSeriesKindForm<TSurfaceSeries> {
 public:
  explicit TSurfaceSeriesEditor(QWidget* owner);

 protected:
  void FillControls() override;

 private:
  platform::RadioGroup* RadioGroup1;
  QPushButton* Button2;
  QPushButton* Button3;
};

}  // namespace chart
