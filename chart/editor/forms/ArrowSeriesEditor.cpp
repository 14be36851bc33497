/*
 * Edits an arrow series in place. The spins and the check box write straight to series_, and the
 * buttons open pen, brush and colour dialogs. FillControls loads every control from the tag's
 * series.
 */
#include "chart/editor/forms/ArrowSeriesEditor.h"

#include "chart/canvas/ChartPen.h"
#include "chart/editor/EditDialogs.h"
#include "chart/series/ArrowSeries.h"

#include <QCheckBox>
#include <QPushButton>

namespace chart {

TArrowSeriesEditor::TArrowSeriesEditor(QWidget* owner) : TSeriesKindForm(owner)
{
  TFormGrid grid(this);
  // Width and height each range from 1 to 100.
  arrowWidth_ = grid.Spin("SEArrowWidth", "UDArrowWidth", QStringLiteral("&Width:"), 1, 100);
  arrowHeight_ = grid.Spin("SEArrowHeight", "UDArrowHeight", QStringLiteral("&Height:"), 1, 100);
  BPen = grid.Button("BPen", QStringLiteral("&Border..."));
  BBrush = grid.Button("BBrush", QStringLiteral("&Pattern..."));
  CBColorEach = grid.Check("CBColorEach", QStringLiteral("Color &Each Arrow"));
  BArrowColor = grid.Button("BArrowColor", QStringLiteral("&Color..."));
  SHArrowColor = grid.Swatch("SHArrowColor");

  arrowWidth_.OnValue([this](int width) {
    // Filling() stops the SetPosition calls in FillControls from writing the same values back to
    // the series.
    if (!Filling() && series_) series_->SetArrowWidth(width);
  });
  arrowHeight_.OnValue([this](int height) {
    if (!Filling() && series_) series_->SetArrowHeight(height);
  });
  connect(BPen, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { EditChartPen(this, series_->Pointer().Pen()); });
  });
  connect(BBrush, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { EditChartBrush(this, series_->Pointer().Brush()); });
  });
  connect(CBColorEach, &QCheckBox::clicked, this, [this](bool on) {
    if (!series_) return;
    series_->SetColorEachPoint(on);
    // Turning per-point colours on also resets the pointer brush colour to clDefault; turning them
    // off leaves the brush as it is.
    if (on) series_->Pointer().Brush().SetColor(platform::clDefault);
    RefreshColor();
  });
  ConnectColorPicker(BArrowColor, SHArrowColor, [this] { EditArrowColor(); });
}

void TArrowSeriesEditor::FillControls()
{
  if (!TakeTagSeries()) return;
  arrowWidth_.SetPosition(series_->ArrowWidth());
  arrowHeight_.SetPosition(series_->ArrowHeight());
  CBColorEach->setChecked(series_->ColorEachPoint());
  RefreshColor();
}

void TArrowSeriesEditor::RefreshColor()
{
  const bool single = !series_->ColorEachPoint();
  BArrowColor->setEnabled(single);
  SHArrowColor->setVisible(single);
  // The swatch shows the series colour, which is also where EditArrowColor starts the colour
  // dialog.
  SHArrowColor->SetColor(series_->SeriesColor());
}

void TArrowSeriesEditor::EditArrowColor()
{
  if (!series_) return;
  series_->SetSeriesColor(EditColor(this, series_->SeriesColor()));
  RefreshColor();
}

}  // namespace chart
