/*
 * Edits an area series in place. Each control writes to series_ as soon as it changes, provided a
 * series is set, and FillControls loads the controls from the tag's series. RefreshColor links the
 * colour swatch and button to the color-each setting and must follow any change to that setting.
 */
#include "chart/editor/forms/AreaSeriesEditor.h"

#include "chart/canvas/ChartPen.h"
#include "chart/editor/EditDialogs.h"
#include "chart/editor/forms/BrushStyleItems.h"
#include "chart/series/AreaSeries.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace chart {

TAreaSeriesEditor::TAreaSeriesEditor(QWidget* owner) : TSeriesKindForm(owner)
{
  TFormGrid grid(this);
  RGMultiArea = grid.Radios("RGMultiArea", QStringLiteral("&Multiple Areas:"),
                            {QStringLiteral("None"), QStringLiteral("Stacked"), QStringLiteral("Stacked 100%")});
  CBAreaBrush = grid.Combo("CBAreaBrush", QStringLiteral("&Pattern:"), BrushStyleItems());
  CBStairs = grid.Check("CBStairs", QStringLiteral("&Stairs"));
  CBInvStairs = grid.Check("CBInvStairs", QStringLiteral("Inverted"));
  BAreaLinesPen = grid.Button("BAreaLinesPen", QStringLiteral("Area &Lines..."));
  BAreaLinePen = grid.Button("BAreaLinePen", QStringLiteral("&Border..."));
  TFormGrid color(grid.Group("GBColor", QStringLiteral("Color:")));
  CBColorEach = color.Check("CBColorEach", QStringLiteral("Color &Each Point"));
  BAreaColor = color.Button("BAreaColor", QStringLiteral("&Color..."));
  SHAreaColor = color.Swatch("SHAreaColor");

  RGMultiArea->OnClick = [this] {
    // The item index is cast straight to TMultiArea, so the radio items must follow that enum's
    // order.
    if (series_) RunGuarded([this] { series_->SetMultiArea(TMultiArea(RGMultiArea->ItemIndex())); });
  };
  connect(CBAreaBrush, &QComboBox::activated, this, [this](int index) {
    if (series_ && index >= 0) series_->SetAreaBrush(platform::TBrushStyle(index));
  });
  // ConnectStairs reads series_ through a callback, so each click reaches the series current at
  // that moment.
  ConnectStairs(CBStairs, CBInvStairs, [this] { return series_.Get(); });
  connect(BAreaLinesPen, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { EditChartPen(this, series_->AreaLinesPen()); });
  });
  connect(BAreaLinePen, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { EditChartPen(this, series_->LinePen()); });
  });
  connect(CBColorEach, &QCheckBox::clicked, this, [this](bool on) {
    if (!series_) return;
    series_->SetColorEachPoint(on);
    RefreshColor();
  });
  ConnectColorPicker(BAreaColor, SHAreaColor, [this] { EditAreaColor(); });
}

void TAreaSeriesEditor::FillControls()
{
  if (!TakeTagSeries()) return;
  RGMultiArea->SetItemIndex(int(series_->MultiArea()));
  CBColorEach->setChecked(series_->ColorEachPoint());
  // The pattern index is the brush style cast to int, which matches the order of BrushStyleItems.
  CBAreaBrush->setCurrentIndex(int(series_->AreaBrush()));
  CBStairs->setChecked(series_->Stairs());
  CBInvStairs->setChecked(series_->InvertedStairs());
  CBInvStairs->setEnabled(series_->Stairs());
  RefreshColor();
  AddPointTab(series_->Pointer());
}

void TAreaSeriesEditor::RefreshColor()
{
  const bool single = !series_->ColorEachPoint();
  SHAreaColor->setVisible(single);
  BAreaColor->setEnabled(single);
  const platform::TColor area = series_->AreaColor();
  // An area colour of clDefault shows the series colour instead.
  SHAreaColor->SetColor(area == platform::clDefault ? series_->SeriesColor() : area);
}

void TAreaSeriesEditor::EditAreaColor()
{
  if (!series_) return;
  series_->SetSeriesColor(EditColor(this, SHAreaColor->Color()));
  RefreshColor();
}

}  // namespace chart
