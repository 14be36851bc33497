#pragma once
// "Pattern Color Editor": edits a brush in place (style and colour); Cancel gives the brush back
// its settings from when the dialog was shown.

#include "platform/Brush.h"
#include "platform/Form.h"

#include <optional>

class QGroupBox;
class QPushButton;

namespace platform {
class RadioGroup;
}

namespace chart {

class TColorSwatch;

class TBrushDialog : public platform::Form {
public:
  explicit TBrushDialog(QWidget* owner);
  ~TBrushDialog() override;

  void SetBrush(platform::TBrush& brush) { brush_ = &brush; }
  // Runs the dialog; any answer but OK gives the brush back its settings. True on OK.
  bool Execute();

  platform::RadioGroup* RGStyle;
  QGroupBox* GroupBox1;
  TColorSwatch* SHColor;
  QPushButton* BColor;
  QPushButton* Button2;
  QPushButton* Button3;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  void RGStyleClick();
  void BColorClick();
  void ShowColor();  // swatch and button only for a brush that fills

  platform::TBrush* brush_ = nullptr;
  std::optional<platform::TBrushData> backup_;
};

}  // namespace chart
