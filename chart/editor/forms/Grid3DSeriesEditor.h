#pragma once
// The "Grid 3D" tab of the surface: colour mode (series colour, colour range or palette), palette
// steps, the grid size of a computed surface and the depth.

#include "chart/editor/forms/FormControls.h"
#include "chart/editor/forms/SeriesFormBase.h"

class QRadioButton;

namespace chart {

class TCustom3DGridSeries;

class TGrid3DSeriesEditor : public TSeriesKindForm<TCustom3DGridSeries> {
 public:
  explicit TGrid3DSeriesEditor(QWidget* owner);

 protected:
  void FillControls() override;

 private:
  void ChooseSeriesColor();
  void ChooseColorRange();
  void ChoosePalette();
  void RecreateValues();
  void EditSwatch(TColorSwatch* swatch, platform::TColor (TCustom3DGridSeries::*get)() const,
                  void (TCustom3DGridSeries::*set)(platform::TColor));

  QRadioButton* RGColor;
  TColorSwatch* Shape1;
  QRadioButton* RGRange;
  TColorSwatch* Shape2;
  TColorSwatch* Shape3;
  QRadioButton* RGPalette;
  TSpinEdit palette_;
  TSpinEdit xGrid_;
  TSpinEdit zGrid_;
  TSpinEdit depth_;
};

}  // namespace chart
