#pragma once
// The chart editor's general page: zoom, animation, panning, clipping, margins, preview and export.

#include "chart/editor/EditorPage.h"

namespace chart {

class TCustomChart;

class TFormTeeGeneral : public TEditorPage {
 public:
  TFormTeeGeneral(QWidget* owner, TCustomChart& chart);

 protected:
  void FormShow() override;

 private:
  TCustomChart& chart_;
};

}  // namespace chart
