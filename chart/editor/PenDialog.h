#pragma once
// "Border Color Editor": edits a pen in place (visibility, width, style, colour) so the chart shows
// each change at once; Cancel gives the pen back its settings from when the dialog was shown.

#include "chart/canvas/ChartPen.h"
#include "platform/Form.h"

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class RadioGroup;
class UpDown;
}  // namespace platform

namespace chart {

class TColorGroup;

class TPenDialog : public platform::Form {
public:
  explicit TPenDialog(QWidget* owner);
  ~TPenDialog() override;

  // The pen to edit: a platform pen, or a chart pen (visibility and small dots too).
  void SetPen(platform::TPen& pen);
  void SetPen(TChartPen& pen);
  // Runs the dialog; any answer but OK gives the pen back its settings. True on OK.
  bool Execute();

  QCheckBox* CBVisible;
  QLineEdit* SEWidth;
  platform::UpDown* UDWidth;
  QLabel* LWidth;
  platform::RadioGroup* RGStyle;
  TColorGroup* ColorGroup;
  QPushButton* OkButton;
  QPushButton* CancelButton;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  void RGStyleClick();
  void SEWidthChange();
  void CBVisibleClick();
  void ColorClick();
  void RestorePen();

  platform::TPen* pen_ = nullptr;
  TChartPen* chartPen_ = nullptr;  // the same pen when it is a chart pen
  std::optional<TChartPen> backup_;
  bool showing_ = true;  // mutes the change handlers until the controls are filled
};

}  // namespace chart
