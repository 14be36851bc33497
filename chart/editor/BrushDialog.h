#pragma once
// "Pattern Color Editor": edits a brush in place (style and colour); Cancel gives the brush back
// its settings from when the dialog was shown.

#include "platform/Brush.h"
#include "platform/Form.h"

#include <optional>

class QPushButton;

namespace platform {
class RadioGroup;
}

namespace chart {

class TColorGroup;

class TBrushDialog : public platform::Form {
public:
  explicit TBrushDialog(QWidget* owner);
  ~TBrushDialog() override;

  void SetBrush(platform::TBrush& brush) { brush_ = &brush; }
  // Runs the dialog; any answer but OK gives the brush back its settings. True on OK.
  bool Execute();

  platform::RadioGroup* RGStyle;
  TColorGroup* ColorGroup;
  QPushButton* OkButton;
  QPushButton* CancelButton;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  void RGStyleClick();
  void ColorClick();
  void ShowColor();  // swatch and button only for a brush that fills

  platform::TBrush* brush_ = nullptr;
  std::optional<platform::TBrushData> backup_;
};

}  // namespace chart
