/*
 * Edits a surface series. The drawing-mode radios map onto the series' wire-frame and dot-frame
 * flags, and the two buttons open the pen and brush dialogs. FillControls takes the series from
 * Tag, selects the radio for its current mode and asks for the "Grid 3D" tab.
 */
#include "chart/editor/forms/SurfaceSeriesEditor.h"

#include "chart/canvas/ChartPen.h"
#include "chart/editor/EditDialogs.h"
#include "chart/series/SurfaceSeries.h"
#include "platform/RadioGroup.h"

#include <QPushButton>

namespace chart {

TSurfaceSeriesEditor::TSurfaceSeriesEditor(QWidget* owner) : TSeriesKindForm(owner)
{
  TFormGrid grid(this);
  RadioGroup1 = grid.Radios("RadioGroup1", QStringLiteral("Drawing Mode:"),
                            {QStringLiteral("Solid"), QStringLiteral("WireFrame"), QStringLiteral("DotFrame")});
  RadioGroup1->SetColumns(3);
  Button2 = grid.Button("Button2", QStringLiteral("&Pen..."));
  Button3 = grid.Button("Button3", QStringLiteral("&Brush..."));

  RadioGroup1->OnClick = [this] {
    // Nothing is written while the fill runs or when no series is held.
    if (Filling() || !series_) return;
    switch (RadioGroup1->ItemIndex()) {
      // Solid turns both flags off; rows 1 and 2 each set just their own flag.
      case 0:
        series_->SetDotFrame(false);
        series_->SetWireFrame(false);
        break;
      case 1: series_->SetWireFrame(true); break;
      case 2: series_->SetDotFrame(true); break;
      default: break;
    }
  };
  connect(Button2, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { EditChartPen(this, series_->Pen()); });
  });
  connect(Button3, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { EditChartBrush(this, series_->Brush()); });
  });
}

void TSurfaceSeriesEditor::FillControls()
{
  if (!TakeTagSeries()) return;
  // When both flags are on, wire frame wins and row 1 is selected.
  RadioGroup1->SetItemIndex(series_->WireFrame() ? 1 : series_->DotFrame() ? 2 : 0);
  AddGrid3DTab(*series_);
}

}  // namespace chart
