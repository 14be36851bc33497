/*
 * Edits a TFastLineSeries through a colour swatch and a border button. Clicking the swatch picks
 * the series colour; the border button edits the line pen. Both paths end by showing the series
 * colour in the swatch, and FillControls only loads that colour.
 */
#include "chart/editor/forms/FastLineSeriesEditor.h"

#include "chart/canvas/ChartPen.h"
#include "chart/editor/EditDialogs.h"
#include "chart/series/FastLineSeries.h"

#include <QPushButton>

namespace chart {

TFastLineSeriesEditor::TFastLineSeriesEditor(QWidget* owner) : TSeriesKindForm(owner)
{
  TFormGrid grid(this);
  SHColor = grid.Swatch("SHColor");
  BLinePen = grid.Button("BLinePen", QStringLiteral("&Border..."));
  SHColor->OnClick = [this] {
    if (!series_) return;
    series_->SetSeriesColor(EditColor(this, series_->SeriesColor()));
    SHColor->SetColor(series_->SeriesColor());
  };
  connect(BLinePen, &QPushButton::clicked, this, [this] { RunGuarded([this] { EditLinePen(); }); });
}

void TFastLineSeriesEditor::FillControls()
{
  if (TakeTagSeries()) SHColor->SetColor(series_->SeriesColor());
}

void TFastLineSeriesEditor::EditLinePen()
{
  if (!series_) return;
  // The pen dialog opens with the series colour, and the colour chosen in it becomes the series
  // colour, so the pen and the series stay the same colour.
  series_->LinePen().SetColor(series_->SeriesColor());
  EditChartPen(this, series_->LinePen());
  series_->SetSeriesColor(series_->LinePen().Color());
  SHColor->SetColor(series_->SeriesColor());
}

}  // namespace chart
