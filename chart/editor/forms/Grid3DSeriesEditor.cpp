/*
 * Builds the grid-3D tab for a TCustom3DGridSeries: a colour-mode group of three radios with
 * swatches, then spins for palette steps, X and Z grid size and depth. Radios set the colour-mode
 * flags, swatches edit one colour each through EditSwatch, and the spins write their numbers
 * unless Filling() is true. FillControls loads everything, checks exactly one radio and enables
 * the grid-size spins only when the series can compute its values.
 */
#include "chart/editor/forms/Grid3DSeriesEditor.h"

#include "chart/editor/EditDialogs.h"
#include "chart/series/Custom3DGridSeries.h"
#include "platform/UpDown.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace chart {

namespace {

// The group must already carry a QGridLayout, as the static_cast assumes; the constructor gives it
// one first.
QRadioButton* AddRadio(QGroupBox* group, const char* name, const QString& caption, int row)
{
  auto* radio = new QRadioButton(caption, group);
  radio->setObjectName(QString::fromLatin1(name));
  static_cast<QGridLayout*>(group->layout())->addWidget(radio, row, 0);
  return radio;
}

TColorSwatch* AddSwatch(QGroupBox* group, const char* name, const QString& caption, int row, int column)
{
  auto* swatch = new TColorSwatch(group);
  swatch->setObjectName(QString::fromLatin1(name));
  auto* grid = static_cast<QGridLayout*>(group->layout());
  // The caption goes one column left of its swatch: Shape2 at column 2 gets "From:" at column 1,
  // Shape3 at column 4 gets "To:" at column 3; Shape1 has no caption, so column 1 of row 0 stays
  // empty.
  if (!caption.isEmpty()) grid->addWidget(new QLabel(caption, group), row, column - 1);
  grid->addWidget(swatch, row, column);
  return swatch;
}

}  // namespace

TGrid3DSeriesEditor::TGrid3DSeriesEditor(QWidget* owner) : TSeriesKindForm(owner)
{
  auto* column = new QVBoxLayout(this);
  auto* mode = new QGroupBox(QStringLiteral("Color Mode:"), this);
  mode->setObjectName(QStringLiteral("GBColorMode"));
  // The group owns this layout; the helpers fetch it back through layout().
  new QGridLayout(mode);
  column->addWidget(mode);
  RGColor = AddRadio(mode, "RGColor", QStringLiteral("&Series Color:"), 0);
  Shape1 = AddSwatch(mode, "Shape1", QString(), 0, 2);
  RGRange = AddRadio(mode, "RGRange", QStringLiteral("&Color Range:"), 1);
  Shape2 = AddSwatch(mode, "Shape2", QStringLiteral("From:"), 1, 2);
  Shape3 = AddSwatch(mode, "Shape3", QStringLiteral("To:"), 1, 4);
  RGPalette = AddRadio(mode, "RGPalette", QStringLiteral("&Use Palette:"), 2);
  auto* rest = new QWidget(this);
  column->addWidget(rest);
  TFormGrid grid(rest);
  palette_ = grid.Spin("SEPalette", "UDPalette", QStringLiteral("S&teps:"), 1, 100);
  TFormGrid size(grid.Group("GBGridSize", QStringLiteral("Grid size:")));
  xGrid_ = size.Spin("SEXGrid", "UDXGrid", QStringLiteral("&X:"), 1, 100);
  zGrid_ = size.Spin("SEZGrid", "UDZGrid", QStringLiteral("&Z:"), 1, 100);
  depth_ = grid.Spin("EDepth", "UDDepth", QStringLiteral("&Depth:"), 1, 100);
  column->addStretch();

  connect(RGColor, &QRadioButton::clicked, this, [this] { RunGuarded([this] { ChooseSeriesColor(); }); });
  connect(RGRange, &QRadioButton::clicked, this, [this] { RunGuarded([this] { ChooseColorRange(); }); });
  connect(RGPalette, &QRadioButton::clicked, this, [this] { RunGuarded([this] { ChoosePalette(); }); });
  Shape1->OnClick = [this] { EditSwatch(Shape1, &TCustom3DGridSeries::SeriesColor, &TCustom3DGridSeries::SetSeriesColor); };
  Shape2->OnClick = [this] { EditSwatch(Shape2, &TCustom3DGridSeries::StartColor, &TCustom3DGridSeries::SetStartColor); };
  Shape3->OnClick = [this] { EditSwatch(Shape3, &TCustom3DGridSeries::EndColor, &TCustom3DGridSeries::SetEndColor); };
  palette_.OnValue([this](int steps) {
    if (Filling() || !series_) return;
    series_->SetPaletteSteps(steps);
    // The repaint makes a new step count show at once.
    series_->Repaint();
  });
  // Both size spins call RecreateValues, which reads both edits, so either change rebuilds the
  // grid from the two current numbers.
  xGrid_.OnValue([this](int) { RecreateValues(); });
  zGrid_.OnValue([this](int) { RecreateValues(); });
  depth_.OnValue([this](int times) {
    if (!Filling() && series_) series_->SetTimesZOrder(times);
  });
}

void TGrid3DSeriesEditor::FillControls()
{
  if (!TakeTagSeries()) return;
  xGrid_.SetPosition(series_->NumXValues());
  zGrid_.SetPosition(series_->NumZValues());
  const bool computable = series_->CanComputeValues();
  xGrid_.SetEnabled(computable);
  zGrid_.SetEnabled(computable);
  depth_.SetPosition(series_->TimesZOrder());
  palette_.SetPosition(series_->PaletteSteps());
  // Colour range takes precedence over palette: with both flags set only RGRange is checked, and
  // RGColor is checked only when both are off.
  RGRange->setChecked(series_->UseColorRange());
  RGPalette->setChecked(!series_->UseColorRange() && series_->UsePalette());
  RGColor->setChecked(!series_->UseColorRange() && !series_->UsePalette());
  Shape1->SetColor(series_->SeriesColor());
  Shape2->SetColor(series_->StartColor());
  Shape3->SetColor(series_->EndColor());
}

void TGrid3DSeriesEditor::ChooseSeriesColor()
{
  if (!series_) return;
  // Colours given to points go; null cells stay null.
  series_->SetColorEachPoint(true);
  series_->SetColorEachPoint(false);
  series_->SetUseColorRange(false);
  series_->SetUsePalette(false);
}

void TGrid3DSeriesEditor::ChooseColorRange()
{
  if (!series_) return;
  series_->SetUseColorRange(true);
  series_->SetUsePalette(false);
}

void TGrid3DSeriesEditor::ChoosePalette()
{
  if (!series_) return;
  series_->SetUsePalette(true);
  // The palette flag is set before the range flag is cleared, the reverse of ChooseColorRange.
  series_->SetUseColorRange(false);
}

void TGrid3DSeriesEditor::RecreateValues()
{
  if (Filling() || !series_) return;
  int numX = 0;
  int numZ = 0;
  // Both sizes must be whole numbers: X "12" with Z "" creates nothing.
  if (!TypedInteger(xGrid_.Edit->text(), numX) || !TypedInteger(zGrid_.Edit->text(), numZ)) return;
  series_->CreateValues(numX, numZ);
}

// One handler for all three swatches: the member pointers pick which colour is read and written,
// and the swatch reads the colour back through get.
void TGrid3DSeriesEditor::EditSwatch(TColorSwatch* swatch, platform::TColor (TCustom3DGridSeries::*get)() const,
                                     void (TCustom3DGridSeries::*set)(platform::TColor))
{
  TCustom3DGridSeries* series = series_.Get();
  if (series == nullptr) return;
  (series->*set)(EditColor(this, (series->*get)()));
  swatch->SetColor((series->*get)());
}

}  // namespace chart
