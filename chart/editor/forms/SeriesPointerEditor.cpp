/*
 * Edits one series pointer, given either directly in Tag or found on the series that Tag holds.
 * FillControls resolves that pointer into edited_, copies its state into the controls and applies
 * the enabling rules; the handlers then write straight to Pointer(). Two rules decide which
 * controls are usable. ApplyVisible switches every control but the visible box on or off with the
 * pointer's visibility. Apply3DRule allows the 3D boxes only for solid styles in a 3D chart. Each
 * handler tests Pointer() first, so nothing happens before a fill finds a pointer.
 */
#include "chart/editor/forms/SeriesPointerEditor.h"

#include "chart/canvas/ChartPen.h"
#include "chart/editor/EditDialogs.h"
#include "chart/model/SeriesChart.h"
#include "chart/series/CustomPolarSeries.h"
#include "chart/series/CustomSeries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace chart {

TSeriesPointer* SeriesPointerOf(TChartSeries* series)
{
  // Joined series are tried before polar ones; a series of neither kind has no pointer and gets
  // null.
  if (auto* joined = dynamic_cast<TCustomSeries*>(series)) return &joined->Pointer();
  if (auto* polar = dynamic_cast<TCustomPolarSeries*>(series)) return &polar->Pointer();
  return nullptr;
}

TSeriesPointerEditor::TSeriesPointerEditor(QWidget* owner) : TSeriesFormBase(owner)
{
  TFormGrid grid(this);
  CBDrawPoint = grid.Check("CBDrawPoint", QStringLiteral("&Visible"));
  CB3dPoint = grid.Check("CB3dPoint", QStringLiteral("&3D"));
  CBPoDark = grid.Check("CBPoDark", QStringLiteral("Dar&k 3D"));
  CBInflate = grid.Check("CBInflate", QStringLiteral("Inflate &Margins"));
  horizSize_ = grid.Spin("SEPointHorizSize", "UDPointHorizSize", QStringLiteral("&Width:"), 1, 1000);
  vertSize_ = grid.Spin("SEPointVertSize", "UDPointVertSize", QStringLiteral("&Height:"), 1, 1000);
  // The items follow the order of TSeriesPointerStyle: the handler casts the row index straight to
  // a style, and the fill sets the row from the style's value.
  CBPointStyle = grid.Combo("CBPointStyle", QStringLiteral("St&yle:"),
                            {QStringLiteral("Square"), QStringLiteral("Circle"), QStringLiteral("Triangle"),
                             QStringLiteral("Down Triangle"), QStringLiteral("Cross"),
                             QStringLiteral("Diagonal Cross"), QStringLiteral("Star"), QStringLiteral("Diamond"),
                             QStringLiteral("Small Dot")});
  BPoinPenCol = grid.Button("BPoinPenCol", QStringLiteral("B&order..."));
  BPointFillColor = grid.Button("BPointFillColor", QStringLiteral("B&ackground..."));
  CBDefBrushColor = grid.Check("CBDefBrushColor", QStringLiteral("&Default"));

  // The box handlers react only to user clicks, since setChecked during the fill emits no clicked,
  // so they need no Filling test.
  connect(CBDrawPoint, &QCheckBox::clicked, this, [this](bool on) { RunGuarded([&] { ApplyVisible(on); }); });
  connect(CB3dPoint, &QCheckBox::clicked, this, [this](bool on) {
    if (Pointer()) Pointer()->SetDraw3D(on);
  });
  connect(CBPoDark, &QCheckBox::clicked, this, [this](bool on) {
    if (Pointer()) Pointer()->SetDark3D(on);
  });
  connect(CBInflate, &QCheckBox::clicked, this, [this](bool on) {
    if (Pointer()) Pointer()->SetInflateMargins(on);
  });
  // Unlike the boxes, the spins test Filling, so any value change made during the fill is not sent
  // to the pointer.
  horizSize_.OnValue([this](int size) {
    if (!Filling() && Pointer()) Pointer()->SetHorizSize(size);
  });
  vertSize_.OnValue([this](int size) {
    if (!Filling() && Pointer()) Pointer()->SetVertSize(size);
  });
  // activated fires only on a user's choice, not on setCurrentIndex. A new style can allow or
  // forbid the 3D boxes, so the rule runs again.
  connect(CBPointStyle, &QComboBox::activated, this, [this](int index) {
    if (!Pointer() || index < 0) return;
    Pointer()->SetStyle(TSeriesPointerStyle(index));
    Apply3DRule();
  });
  connect(BPoinPenCol, &QPushButton::clicked, this, [this] {
    if (Pointer()) RunGuarded([&] { EditChartPen(this, Pointer()->Pen()); });
  });
  connect(BPointFillColor, &QPushButton::clicked, this, [this] { RunGuarded([&] { EditBackground(); }); });
  // Only ticking the box acts, resetting the fill to the default colour; unticking leaves the
  // brush colour as it is.
  connect(CBDefBrushColor, &QCheckBox::clicked, this, [this](bool on) {
    if (Pointer() && on) Pointer()->Brush().SetColor(platform::clDefault);
  });
}

void TSeriesPointerEditor::FillControls()
{
  // A pointer in Tag wins over the series; with neither, edited_ holds null and the fill stops.
  edited_ = TEditorFormTag(nullptr, Tag.Pointer() ? Tag.Pointer() : SeriesPointerOf(Tag.Series()));
  if (!Pointer()) return;
  // The enabling is set for the current visibility first; this also writes the same visibility
  // back to the pointer.
  ApplyVisible(Pointer()->Visible());
  CBDrawPoint->setChecked(Pointer()->Visible());
  CB3dPoint->setChecked(Pointer()->Draw3D());
  Apply3DRule();
  // Apply3DRule looks only at the chart and the style, so it would give a hidden pointer its 3D
  // boxes back; they are disabled again here.
  if (!Pointer()->Visible()) {
    CB3dPoint->setEnabled(false);
    CBPoDark->setEnabled(false);
  }
  horizSize_.SetPosition(Pointer()->HorizSize());
  vertSize_.SetPosition(Pointer()->VertSize());
  CBPointStyle->setCurrentIndex(int(Pointer()->Style()));
  CBInflate->setChecked(Pointer()->InflateMargins());
  CBPoDark->setChecked(Pointer()->Dark3D());
  CBDefBrushColor->setChecked(Pointer()->Brush().Color() == platform::clDefault);
  // The sizes are shown only for pointers whose size can be edited.
  const bool sizes = Pointer()->SizeEditable();
  horizSize_.SetVisible(sizes);
  vertSize_.SetVisible(sizes);
}

void TSeriesPointerEditor::ApplyVisible(bool visible)
{
  if (!Pointer()) return;
  Pointer()->SetVisible(visible);
  if (visible) {
    Apply3DRule();
  } else {
    CB3dPoint->setEnabled(false);
    CBPoDark->setEnabled(false);
  }
  for (QWidget* control : {static_cast<QWidget*>(CBInflate), static_cast<QWidget*>(BPointFillColor),
                           static_cast<QWidget*>(CBPointStyle), static_cast<QWidget*>(BPoinPenCol),
                           static_cast<QWidget*>(CBDefBrushColor)})
    control->setEnabled(visible);
  horizSize_.SetEnabled(visible);
  vertSize_.SetEnabled(visible);
}

void TSeriesPointerEditor::Apply3DRule()
{
  if (!Pointer()) return;
  const TSeriesChart* chart = Pointer()->Owner().ParentChart();
  const TSeriesPointerStyle style = Pointer()->Style();
  // For example, a Circle in a 3D chart leaves both boxes disabled, while a Triangle there enables
  // them. With no parent chart, both stay disabled.
  const bool solid = style == TSeriesPointerStyle::psRectangle || style == TSeriesPointerStyle::psTriangle ||
                     style == TSeriesPointerStyle::psDownTriangle;
  const bool enable3D = chart && chart->View3D() && solid;
  CB3dPoint->setEnabled(enable3D);
  CBPoDark->setEnabled(enable3D);
}

void TSeriesPointerEditor::EditBackground()
{
  if (!Pointer()) return;
  // A default brush colour starts the dialog from the series colour: with a default brush on a red
  // series, the dialog opens on red.
  const platform::TColor start =
      Pointer()->Brush().Color() == platform::clDefault ? Pointer()->Owner().SeriesColor() : Pointer()->Brush().Color();
  const platform::TColor chosen = EditColor(this, start);
  if (chosen == start) return;  // cancelled: a default colour stays the default
  Pointer()->Brush().SetColor(chosen);
  // The box stays ticked only if the chosen colour is the default value itself.
  CBDefBrushColor->setChecked(chosen == platform::clDefault);
}

}  // namespace chart
