#pragma once
// "Border Color Editor": edits a pen in place (visibility, width, style, colour) so the chart shows
// each change at once; Cancel gives the pen back its settings from when the dialog was shown.

#include "chart/canvas/ChartPen.h"
#include "chart/editor/ToolDialog.h"

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace platform {
class RadioGroup;
class UpDown;
}  // namespace platform

namespace chart {

class TPenDialog : public TToolDialog {
public:
  explicit TPenDialog(QWidget* owner);
  ~TPenDialog() override;

  // The pen to edit: a platform pen, or a chart pen (visibility and small dots too).
  void SetPen(platform::TPen& pen);
  void SetPen(TChartPen& pen);

  QCheckBox* CBVisible;
  QLineEdit* SEWidth;
  platform::UpDown* UDWidth;
  QLabel* LWidth;
  platform::RadioGroup* RGStyle;

private:
  void FormShow() override;
  void ColorClick() override;
  void RestoreTool() override;
  void ForgetKeptTool() override { backup_.reset(); }
  void RGStyleClick();
  void SEWidthChange();
  void CBVisibleClick();

  platform::TPen* pen_ = nullptr;
  TChartPen* chartPen_ = nullptr;  // the same pen when it is a chart pen
  std::optional<TChartPen> backup_;
  bool showing_ = true;  // mutes the change handlers until the controls are filled
};

}  // namespace chart
