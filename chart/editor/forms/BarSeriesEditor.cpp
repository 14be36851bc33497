/*
 * Edits a bar or horizontal bar series in place. Most controls pass a setter lambda to Change,
 * while the pen, brush and colour buttons open dialogs on series_ directly. FillControls loads the
 * controls from the tag's series, and RefreshColor keeps the swatch and colour button in step with
 * the color-each setting.
 */
#include "chart/editor/forms/BarSeriesEditor.h"

#include "chart/canvas/ChartPen.h"
#include "chart/editor/EditDialogs.h"
#include "chart/series/CustomBarSeries.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace chart {

TBarSeriesEditor::TBarSeriesEditor(QWidget* owner) : TSeriesKindForm(owner)
{
  TFormGrid grid(this);
  // On change the item index is cast straight to TBarStyle, so these items must keep that enum's
  // order.
  CBBarStyle = grid.Combo("CBBarStyle", QStringLiteral("St&yle:"),
                          {QStringLiteral("Rectangle"), QStringLiteral("Pyramid"), QStringLiteral("Invert. Pyramid"),
                           QStringLiteral("Cylinder"), QStringLiteral("Ellipse"), QStringLiteral("Arrow"),
                           QStringLiteral("Rect.Gradient")});
  barWidth_ = grid.Spin("SEBarwidth", "UDBarWidth", QStringLiteral("% Bar &Width:"), 1, 100, 5);
  // The offset runs from -100 to 100 percent and the width from 1 to 100.
  barOffset_ = grid.Spin("SEBarOffset", "UDBarOffset", QStringLiteral("% Bar O&ffset:"), -100, 100, 5);
  BBarPen = grid.Button("BBarPen", QStringLiteral("&Border..."));
  BBarBrush = grid.Button("BBarBrush", QStringLiteral("&Pattern..."));
  CBYOrigin = grid.Check("CBYOrigin", QStringLiteral("Use &Origin:"));
  EYOrigin = grid.Edit("EYOrigin", QString(), QStringLiteral("0"));
  RGMultiBar = grid.Radios("RGMultiBar", QStringLiteral("&Multiple Bar:"),
                           {QStringLiteral("None"), QStringLiteral("Side"), QStringLiteral("Stacked"),
                            QStringLiteral("Stacked 100%")});
  CBDarkBar = grid.Check("CBDarkBar", QStringLiteral("&Dark Bar 3D Sides"));
  CBBarSideMargins = grid.Check("CBBarSideMargins", QStringLiteral("Bar S&ide Margins"));
  CBMarksAutoPosition = grid.Check("CBMarksAutoPosition", QStringLiteral("&Auto Mark Position"));
  CBColorEach = grid.Check("CBColorEach", QStringLiteral("Color &Each"));
  BBarColor = grid.Button("BBarColor", QStringLiteral("&Color..."));
  SHBarColor = grid.Swatch("SHBarColor");

  connect(CBBarStyle, &QComboBox::activated, this, [this](int index) {
    // A negative index, meaning no row, changes nothing.
    if (index >= 0) Change([index](TCustomBarSeries& s) { s.SetBarStyle(TBarStyle(index)); });
  });
  barWidth_.OnValue([this](int percent) { Change([percent](TCustomBarSeries& s) { s.SetBarWidthPercent(percent); }); });
  barOffset_.OnValue([this](int percent) { Change([percent](TCustomBarSeries& s) { s.SetOffsetPercent(percent); }); });
  connect(BBarPen, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { EditChartPen(this, series_->BarPen()); });
  });
  connect(BBarBrush, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { EditChartBrush(this, series_->BarBrush()); });
  });
  connect(CBYOrigin, &QCheckBox::clicked, this, [this](bool on) {
    Change([on](TCustomBarSeries& s) { s.SetUseYOrigin(on); });
    // Enabling and focusing the origin edit follow only a user click; FillControls sets the
    // enabled state itself.
    if (Filling() || !series_) return;
    EYOrigin->setEnabled(on);
    if (on) EYOrigin->setFocus();
  });
  // Text on the way to a number ("-", "1e", ".") is ignored like empty text: the origin keeps its value.
  connect(EYOrigin, &QLineEdit::textChanged, this, [this](const QString& text) {
    double value = 0;
    if (TypedNumber(text, value)) Change([value](TCustomBarSeries& s) { s.SetYOrigin(value); });
  });
  RGMultiBar->OnClick = [this] {
    const int index = RGMultiBar->ItemIndex();
    if (index >= 0) Change([index](TCustomBarSeries& s) { s.SetMultiBar(TMultiBar(index)); });
  };
  connect(CBDarkBar, &QCheckBox::clicked, this, [this](bool on) {
    Change([on](TCustomBarSeries& s) { s.SetDark3D(on); });
  });
  connect(CBBarSideMargins, &QCheckBox::clicked, this, [this](bool on) {
    Change([on](TCustomBarSeries& s) { s.SetSideMargins(on); });
  });
  connect(CBMarksAutoPosition, &QCheckBox::clicked, this, [this](bool on) {
    // The auto mark position is set on series_ directly rather than through Change.
    if (series_) series_->SetAutoMarkPosition(on);
  });
  connect(CBColorEach, &QCheckBox::clicked, this, [this](bool on) {
    Change([on](TCustomBarSeries& s) { s.SetColorEachPoint(on); });
    // The swatch refresh is skipped while filling, because FillControls calls RefreshColor at its
    // end.
    if (!Filling() && series_) RefreshColor();
  });
  ConnectColorPicker(BBarColor, SHBarColor, [this] { EditBarColor(); });
}

void TBarSeriesEditor::FillControls()
{
  if (!TakeTagSeries()) return;
  // The style and stacking indexes are the enum values cast to int, the reverse of the handlers'
  // casts.
  CBBarStyle->setCurrentIndex(int(series_->BarStyle()));
  barWidth_.SetPosition(series_->BarWidthPercent());
  barOffset_.SetPosition(series_->OffsetPercent());
  CBYOrigin->setChecked(series_->UseYOrigin());
  // Shows up to 15 significant digits, so 0.5 appears as 0.5 and most origins appear in full.
  EYOrigin->setText(QString::number(series_->YOrigin(), 'g', 15));
  EYOrigin->setEnabled(series_->UseYOrigin());
  RGMultiBar->SetItemIndex(int(series_->MultiBar()));
  CBDarkBar->setChecked(series_->Dark3D());
  CBBarSideMargins->setChecked(series_->SideMargins());
  CBMarksAutoPosition->setChecked(series_->AutoMarkPosition());
  CBColorEach->setChecked(series_->ColorEachPoint());
  RefreshColor();
}

void TBarSeriesEditor::RefreshColor()
{
  const bool single = !series_->ColorEachPoint();
  SHBarColor->setVisible(single);
  BBarColor->setEnabled(single);
  SHBarColor->SetColor(series_->SeriesColor());
}

void TBarSeriesEditor::EditBarColor()
{
  if (!series_) return;
  PickSeriesColor(*series_, *CBColorEach);
  RefreshColor();
}

}  // namespace chart
