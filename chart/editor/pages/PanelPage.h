#pragma once
// The chart editor's panel page: colour, bevels, border, gradient and back image.

#include "chart/editor/EditorPage.h"
#include "chart/editor/pages/PageControls.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace platform {
class RadioGroup;
}

namespace chart {

class TCustomChart;

// The filter of the back image's open dialog: the picture formats the chart can load.
extern const QString kBackImageFilter;

class TFormTeePanel : public TEditorPage {
 public:
  TFormTeePanel(QWidget* owner, TCustomChart& chart);

 protected:
  void FormShow() override;

 private:
  void RGBevelClick(bool inner);
  void NumberChange(const TNumberEdit& edit, int (TCustomChart::*get)() const, void (TCustomChart::*set)(int));
  void BGradientColorClick(bool start);
  void BBrowseImageClick();
  // Direction list, colour buttons and swatches enabled while the gradient is visible.
  void RefreshGradient();
  // Style and inside enabled while there is a picture; the button browses or clears.
  void RefreshImage();

  TCustomChart& chart_;
  QPushButton* panelColor_;
  platform::RadioGroup* bevelInner_;
  platform::RadioGroup* bevelOuter_;
  TNumberEdit bevelWidth_;
  QCheckBox* border_;
  TNumberEdit borderWidth_;
  QCheckBox* gradientVisible_;
  QPushButton* gradientStart_;
  TColorSwatch* startSwatch_;
  QPushButton* gradientEnd_;
  TColorSwatch* endSwatch_;
  QComboBox* direction_;
  platform::RadioGroup* imageMode_;
  QPushButton* browse_;
  QCheckBox* imageInside_;
};

}  // namespace chart
