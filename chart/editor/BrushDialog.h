#pragma once
// "Pattern Color Editor": edits a brush in place (style and colour); Cancel gives the brush back
// its settings from when the dialog was shown.

#include "chart/editor/ToolDialog.h"
#include "platform/Brush.h"

#include <optional>

namespace platform {
class RadioGroup;
}

namespace chart {

class TBrushDialog : public TToolDialog {
public:
  explicit TBrushDialog(QWidget* owner);
  ~TBrushDialog() override;

  void SetBrush(platform::TBrush& brush) { brush_ = &brush; }

  platform::RadioGroup* RGStyle;

private:
  void FormShow() override;
  void ColorClick() override;
  void RestoreTool() override;
  void ForgetKeptTool() override { backup_.reset(); }
  void RGStyleClick();
  void ShowColor();  // swatch and button only for a brush that fills

  platform::TBrush* brush_ = nullptr;
  std::optional<platform::TBrushData> backup_;
};

}  // namespace chart
