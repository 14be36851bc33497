#pragma once
// The chart editor's 3-D page: 3-D switch, depth percent and the chart's 3-D view options.

#include "chart/editor/EditorPage.h"
#include "chart/editor/pages/PageControls.h"

class QCheckBox;
class QLabel;
class QScrollBar;

namespace chart {

class TCustomChart;

class TFormTee3D : public TEditorPage {
 public:
  TFormTee3D(QWidget* owner, TCustomChart& chart);

  // Set by the editor before the 3-D tab shows: whether the rotation controls may be used.
  bool AllowRotation = true;
  // Re-enables the orthogonal and rotation controls from AllowRotation and the chart's settings.
  void EnableRotationControls();

 protected:
  void FormShow() override;

 private:
  // A scroll bar with the label showing its position (and a suffix).
  struct TViewBar {
    QScrollBar* Bar = nullptr;
    QLabel* Value = nullptr;
    QString Suffix;
    void Show(int position) const;
  };
  TViewBar AddBar(int row, const char* barName, const char* labelName, const QString& caption, int min, int max,
                  const QString& suffix = {});
  void CBView3dClick();
  void CBOrthogonalClick();
  void SE3dChange();

  TCustomChart& chart_;
  class QGridLayout* grid_;
  QCheckBox* view3D_;
  TNumberEdit percent_;
  QCheckBox* orthogonal_;
  TViewBar zoom_, rotation_, elevation_, horizOffset_, vertOffset_, perspective_;
  QCheckBox* zoomText_;
};

}  // namespace chart
