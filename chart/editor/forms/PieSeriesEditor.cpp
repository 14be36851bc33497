/*
 * Edits a TPieSeries: circling, chart 3D view, rotation, border pen, patterns and back colour,
 * dark 3D, custom radii with Auto checks, explode-biggest, the grouped "other" slice and value
 * order. Most edits pass a lambda to Change, which applies it to the series; FillControls loads
 * every control and then enables the "other" edits to match the style. Spin edits fire their
 * handlers from FillControls too, because SetPosition sets the edit text.
 */
#include "chart/editor/forms/PieSeriesEditor.h"

#include "chart/canvas/ChartPen.h"
#include "chart/editor/EditDialogs.h"
#include "chart/model/SeriesChart.h"
#include "chart/model/ValueList.h"
#include "chart/series/PieSeries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace chart {

TPieSeriesEditor::TPieSeriesEditor(QWidget* owner) : TSeriesKindForm(owner)
{
  TFormGrid grid(this);
  CBCircled = grid.Check("CBCircled", QStringLiteral("&Circled Pie"));
  CB3D = grid.Check("CB3D", QStringLiteral("&3 Dimensions"));
  // Rotation steps by 5 degrees and wraps round the 0-360 range.
  rotation_ = grid.Spin("SERotation", "UDRotation", QStringLiteral("&Rotation:"), 0, 360, 5, true);
  BPiePen = grid.Button("BPiePen", QStringLiteral("&Pie Border..."));
  CBPatterns = grid.Check("CBPatterns", QStringLiteral("Pa&tterns"));
  BBackPieColor = grid.Button("BBackPieColor", QStringLiteral("&Back Color..."));
  // Back colour applies only to patterned pies; the Patterns check and FillControls enable it.
  BBackPieColor->setEnabled(false);
  CBDark3d = grid.Check("CBDark3d", QStringLiteral("&Dark 3D"));
  TFormGrid radius(grid.Group("GBRadius", QStringLiteral("Custom Pie Radius:")));
  xRadius_ = radius.Spin("SEXRadius", "UDXRadius", QStringLiteral("&X Radius:"), 0, 2000, 5);
  CBAutoXR = radius.Check("CBAutoXR", QStringLiteral("&Auto"));
  yRadius_ = radius.Spin("SEYRadius", "UDYRadius", QStringLiteral("&Y Radius:"), 0, 2000, 5);
  CBAutoYR = radius.Check("CBAutoYR", QStringLiteral("A&uto"));
  // Both radii start on Auto, matching a radius of 0.
  CBAutoXR->setChecked(true);
  CBAutoYR->setChecked(true);
  expBig_ = grid.Spin("SEExpBig", "UDExpBig", QStringLiteral("&Explode biggest:"), 0, 100, 5);
  TFormGrid other(grid.Group("GBOther", QStringLiteral("Group slices:")));
  CBOther = other.Combo("CBOther", QStringLiteral("&Style:"),
                        {QStringLiteral("None"), QStringLiteral("Below %"), QStringLiteral("Below Value")});
  EOtherValue = other.Edit("EOtherValue", QStringLiteral("&Value:"), QStringLiteral("0"));
  EOtherLabel = other.Edit("EOtherLabel", QStringLiteral("&Label:"), QStringLiteral("Other"));
  CBOrder = grid.Combo("CBOrder", QStringLiteral("&Order:"),
                       {QStringLiteral("Default"), QStringLiteral("Ascending"), QStringLiteral("Descending")});

  connect(CBCircled, &QCheckBox::clicked, this, [this](bool on) { Change([on](TPieSeries& s) { s.SetCircled(on); }); });
  connect(CB3D, &QCheckBox::clicked, this, [this](bool on) {
    Change([on](TPieSeries& s) {
      // 3D is the chart's view setting, not the series'; with no parent chart nothing happens, and
      // FillControls disables the box then.
      if (s.ParentChart()) s.ParentChart()->SetView3D(on);
    });
  });
  rotation_.OnValue([this](int degrees) { Change([degrees](TPieSeries& s) { s.SetRotationAngle(degrees); }); });
  connect(BPiePen, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { EditChartPen(this, series_->PiePen()); });
  });
  connect(CBPatterns, &QCheckBox::clicked, this, [this](bool on) {
    Change([on](TPieSeries& s) { s.SetUsePatterns(on); });
    BBackPieColor->setEnabled(on);
  });
  connect(BBackPieColor, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { series_->SetCircleBackColor(EditColor(this, series_->CircleBackColor())); });
  });
  connect(CBDark3d, &QCheckBox::clicked, this, [this](bool on) { Change([on](TPieSeries& s) { s.SetDark3D(on); }); });
  xRadius_.OnValue([this](int pixels) {
    Change([pixels](TPieSeries& s) { s.SetCustomXRadius(pixels); });
    // Typing 0 checks Auto and any other size unchecks it; while filling the check keeps its
    // state.
    if (!Filling()) CBAutoXR->setChecked(pixels == 0);
  });
  yRadius_.OnValue([this](int pixels) {
    Change([pixels](TPieSeries& s) { s.SetCustomYRadius(pixels); });
    if (!Filling()) CBAutoYR->setChecked(pixels == 0);
  });
  connect(CBAutoXR, &QCheckBox::clicked, this, [this](bool on) {
    // SetPosition(0) writes "0" into the edit, whose textChanged runs the xRadius_ handler and so
    // sets the custom radius to 0; unchecking Auto changes nothing.
    if (on) xRadius_.SetPosition(0);
  });
  connect(CBAutoYR, &QCheckBox::clicked, this, [this](bool on) {
    if (on) yRadius_.SetPosition(0);
  });
  expBig_.OnValue([this](int percent) { Change([percent](TPieSeries& s) { s.SetExplodeBiggest(percent); }); });
  connect(CBOther, &QComboBox::activated, this, [this](int index) {
    if (index < 0) return;
    // The index is cast straight to TPieOtherStyle, so the items must follow the enum order.
    Change([index](TPieSeries& s) { s.OtherSlice().SetStyle(TPieOtherStyle(index)); });
    EnableOther();
  });
  // Text on the way to a number ("-", "1e", ".") is ignored like empty text: the value stays.
  connect(EOtherValue, &QLineEdit::textChanged, this, [this](const QString& text) {
    double value = 0;
    if (TypedNumber(text, value)) Change([value](TPieSeries& s) { s.OtherSlice().SetValue(value); });
  });
  connect(EOtherLabel, &QLineEdit::textChanged, this, [this](const QString& text) {
    Change([&text](TPieSeries& s) { s.OtherSlice().SetText(text); });
  });
  connect(CBOrder, &QComboBox::activated, this, [this](int index) {
    // Ascending or Descending sets the order of the Y values, sorts them and repaints the pie.
    if (index <= 0) return;  // "Default" leaves the slices as they are
    const auto order = index == 1 ? TChartListOrder::loAscending : TChartListOrder::loDescending;
    Change([order](TPieSeries& s) {
      s.YValues().SetOrder(order);
      s.YValues().Sort();
      s.Repaint();
    });
  });
}

void TPieSeriesEditor::FillControls()
{
  if (!TakeTagSeries()) return;
  CBCircled->setChecked(series_->Circled());
  CB3D->setEnabled(series_->ParentChart() != nullptr);
  CB3D->setChecked(series_->ParentChart() && series_->ParentChart()->View3D());
  rotation_.SetPosition(series_->RotationAngle());
  CBPatterns->setChecked(series_->UsePatterns());
  BBackPieColor->setEnabled(series_->UsePatterns());
  CBDark3d->setChecked(series_->Dark3D());
  xRadius_.SetPosition(series_->CustomXRadius());
  yRadius_.SetPosition(series_->CustomYRadius());
  expBig_.SetPosition(series_->ExplodeBiggest());
  const TPieOtherSlice& other = series_->OtherSlice();
  CBOther->setCurrentIndex(int(other.Style()));
  // Up to 15 significant digits, so 0.1 shows as "0.1" rather than a long binary expansion.
  EOtherValue->setText(QString::number(other.Value(), 'g', 15));
  EOtherLabel->setText(other.Text());
  EnableOther();
  CBOrder->setCurrentIndex(int(series_->PieValues().Order()));
}

void TPieSeriesEditor::EnableOther()
{
  // Index 0 is "None": with no grouping, the value and label edits are disabled.
  const bool grouped = CBOther->currentIndex() > 0;
  EOtherValue->setEnabled(grouped);
  EOtherLabel->setEnabled(grouped);
}

}  // namespace chart
