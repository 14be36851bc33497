/*
 * Builds the settings form for a TCustomSeries: a "Line" group holding the colour swatch, colour
 * and border buttons, pattern combo and a nested stairs group, then separate "Color Each" and
 * "Dark 3D" checks. The constructor wires each control to series_, and every handler does nothing
 * while no series is held. FillControls loads the controls from the series, hides the line-only
 * controls unless the series is a TLineSeries, and adds the point tab for the series pointer.
 */
#include "chart/editor/forms/CustomSeriesEditor.h"

#include "chart/canvas/ChartPen.h"
#include "chart/editor/EditDialogs.h"
#include "chart/editor/forms/BrushStyleItems.h"
#include "chart/series/LineSeries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace chart {

TCustomSeriesEditor::TCustomSeriesEditor(QWidget* owner) : TSeriesKindForm(owner)
{
  auto* column = new QVBoxLayout(this);
  lineGroup_ = new QGroupBox(QStringLiteral("Line:"), this);
  column->addWidget(lineGroup_);
  TFormGrid line(lineGroup_);
  ShColor = line.Swatch("ShColor");
  BLineColor = line.Button("BLineColor", QStringLiteral("&Color..."));
  BLineBorder = line.Button("BLineBorder", QStringLiteral("&Border..."));
  CBLineBrush = line.Combo("CBLineBrush", QStringLiteral("&Pattern:"), BrushStyleItems());
  // The label Combo just made for the pattern, kept so it can be hidden together with the combo.
  patternLabel_ = line.LastLabel();
  modeGroup_ = line.Group("GBLineMode", QStringLiteral("Line Mode:"));
  TFormGrid mode(modeGroup_);
  CBStairs = mode.Check("CBStairs", QStringLiteral("&Stairs"));
  CBInvStairs = mode.Check("CBInvStairs", QStringLiteral("&Inverted"));
  // TFormGrid installs a grid layout on its parent, and this form already has the column layout,
  // so the second grid needs its own child widget.
  TFormGrid rest(new QWidget(this));
  column->addWidget(rest.Parent());
  CBColorEach = rest.Check("CBColorEach", QStringLiteral("Color &Each"));
  CBDark3D = rest.Check("CBDark3D", QStringLiteral("&Dark 3D"));
  column->addStretch();

  ConnectColorPicker(BLineColor, ShColor, [this] { EditSeriesColor(); });
  connect(BLineBorder, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { EditChartPen(this, series_->LinePen()); });
  });
  // The index is cast straight to TBrushStyle, so BrushStyleItems must list the styles in enum
  // order; activated fires only on a user choice, so setCurrentIndex in FillControls writes
  // nothing back.
  connect(CBLineBrush, &QComboBox::activated, this, [this](int index) {
    if (series_ && index >= 0) series_->SetLineBrush(platform::TBrushStyle(index));
  });
  ConnectStairs(CBStairs, CBInvStairs, [this] { return series_.Get(); });
  // Uses clicked rather than toggled: setChecked in FillControls does not emit clicked, so loading
  // the form does not write back to the series.
  connect(CBColorEach, &QCheckBox::clicked, this, [this](bool on) {
    if (series_) series_->SetColorEachPoint(on);
  });
  connect(CBDark3D, &QCheckBox::clicked, this, [this](bool on) {
    if (series_) series_->SetDark3D(on);
  });
}

void TCustomSeriesEditor::FillControls()
{
  if (!TakeTagSeries()) return;
  CBColorEach->setChecked(series_->ColorEachPoint());
  ShColor->SetColor(series_->SeriesColor());
  CBLineBrush->setCurrentIndex(int(series_->LineBrush()));
  CBStairs->setChecked(series_->Stairs());
  CBInvStairs->setChecked(series_->InvertedStairs());
  // "Inverted" only means something with stairs on, so it is disabled otherwise.
  CBInvStairs->setEnabled(series_->Stairs());
  CBDark3D->setChecked(series_->Dark3D());
  // Any series that is not a TLineSeries keeps only the colour swatch, colour button and "Color
  // Each".
  const bool isLine = dynamic_cast<TLineSeries*>(series_.Get()) != nullptr;
  if (!isLine) lineGroup_->setTitle(QString());
  for (QWidget* control : {static_cast<QWidget*>(BLineBorder), static_cast<QWidget*>(patternLabel_),
                           static_cast<QWidget*>(CBLineBrush), static_cast<QWidget*>(modeGroup_),
                           static_cast<QWidget*>(CBDark3D)})
    control->setVisible(isLine);
  AddPointTab(series_->Pointer());
}

void TCustomSeriesEditor::EditSeriesColor()
{
  if (!series_) return;
  // The chosen colour goes to the series first, and the swatch then reads it back, so it shows
  // what the series kept.
  series_->SetSeriesColor(EditColor(this, series_->SeriesColor()));
  ShColor->SetColor(series_->SeriesColor());
}

}  // namespace chart
