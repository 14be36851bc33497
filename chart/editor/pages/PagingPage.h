#pragma once
// The chart editor's paging page: points per page and moving between pages.

#include "chart/editor/EditorPage.h"

namespace chart {

class TCustomChart;

class TFormTeePage : public TEditorPage {
 public:
  TFormTeePage(QWidget* owner, TCustomChart& chart);

 protected:
  void FormShow() override;

 private:
  TCustomChart& chart_;
};

}  // namespace chart
