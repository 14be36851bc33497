#pragma once
// The chart editor's walls page: the left, bottom and back walls.

#include "chart/editor/EditorPage.h"
#include "chart/editor/pages/PageControls.h"

class QCheckBox;
class QPushButton;
class QTabBar;

namespace chart {

class TChartWall;
class TCustomChart;

class TFormTeeWall : public TEditorPage {
 public:
  TFormTeeWall(QWidget* owner, TChartWall& wall);

 protected:
  void FormShow() override;

 private:
  TCustomChart* Chart() const;
  void TabSubWallsChange(int index);
  void LoadWall();
  void BWallColorClick();
  void SEWallSizeChange();
  void CBWallTranspClick();

  TChartWall* wall_;
  QCheckBox* view3DWalls_;
  QTabBar* tabs_;
  QPushButton* color_;
  TColorSwatch* swatch_;
  QPushButton* pen_;
  QPushButton* brush_;
  TNumberEdit size_;
  QCheckBox* transparent_;
  QCheckBox* dark3D_;
  bool loading_ = false;  // the tab is being set from the edited wall
};

}  // namespace chart
