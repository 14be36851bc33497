/*
 * Edits a TGanttSeries: bar height via the pointer's vertical size, connecting-line pen,
 * colour-each flag and series colour. RefreshColor shows the series colour in the swatch and hides
 * the swatch while each point has its own colour; both the colour-each check and the colour picker
 * call it after changing the series. FillControls loads the controls and adds the point tab.
 */
#include "chart/editor/forms/GanttSeriesEditor.h"

#include "chart/canvas/ChartPen.h"
#include "chart/editor/EditDialogs.h"
#include "chart/series/GanttSeries.h"

#include <QCheckBox>
#include <QPushButton>

namespace chart {

TGanttSeriesEditor::TGanttSeriesEditor(QWidget* owner) : TSeriesKindForm(owner)
{
  TFormGrid grid(this);
  vertSize_ = grid.Spin("SEPointVertSize", "UDPointVertSize", QStringLiteral("&Height:"), 1, 1000);
  BConnLines = grid.Button("BConnLines", QStringLiteral("Co&nnecting Lines..."));
  CBColorEach = grid.Check("CBColorEach", QStringLiteral("Color &Each"));
  BitBtn1 = grid.Button("BitBtn1", QStringLiteral("&Color..."));
  SHColor = grid.Swatch("SHColor");

  vertSize_.OnValue([this](int size) {
    // Skipped while Filling(): SetPosition in FillControls fires this handler through textChanged.
    if (!Filling() && series_) series_->Pointer().SetVertSize(size);
  });
  connect(BConnLines, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { EditChartPen(this, series_->ConnectingPen()); });
  });
  connect(CBColorEach, &QCheckBox::clicked, this, [this](bool on) {
    if (!series_) return;
    series_->SetColorEachPoint(on);
    RefreshColor();
  });
  ConnectColorPicker(BitBtn1, SHColor, [this] { EditGanttColor(); });
}

void TGanttSeriesEditor::FillControls()
{
  if (!TakeTagSeries()) return;
  vertSize_.SetPosition(series_->Pointer().VertSize());
  CBColorEach->setChecked(series_->ColorEachPoint());
  RefreshColor();
  AddPointTab(series_->Pointer());
}

// Needs a held series; every caller checks series_ first.
void TGanttSeriesEditor::RefreshColor()
{
  SHColor->SetColor(series_->SeriesColor());
  SHColor->setVisible(!series_->ColorEachPoint());
}

void TGanttSeriesEditor::EditGanttColor()
{
  if (!series_) return;
  PickSeriesColor(*series_, *CBColorEach);
  RefreshColor();
}

}  // namespace chart
