#pragma once
// The chart editor's paging page: points per page and moving between pages.

#include "chart/editor/EditorPage.h"
#include "chart/editor/pages/PageControls.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace chart {

class TCustomChart;

class TFormTeePage : public TEditorPage {
 public:
  TFormTeePage(QWidget* owner, TCustomChart& chart);

 protected:
  void FormShow() override;

 private:
  void SEPointsPerPageChange();
  void ButtonPreviousClick();
  void ButtonNextClick();
  // "page/total" and the four moves enabled by where the page is.
  void Refresh();

  TCustomChart& chart_;
  TNumberEdit pointsPerPage_;
  QCheckBox* scaleLast_;
  QLabel* pages_;
  QPushButton* first_;
  QPushButton* previous_;
  QPushButton* next_;
  QPushButton* last_;
};

}  // namespace chart
