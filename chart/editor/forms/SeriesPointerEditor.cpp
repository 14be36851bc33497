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
  CBPointStyle = grid.Combo("CBPointStyle", QStringLiteral("St&yle:"),
                            {QStringLiteral("Square"), QStringLiteral("Circle"), QStringLiteral("Triangle"),
                             QStringLiteral("Down Triangle"), QStringLiteral("Cross"),
                             QStringLiteral("Diagonal Cross"), QStringLiteral("Star"), QStringLiteral("Diamond"),
                             QStringLiteral("Small Dot")});
  BPoinPenCol = grid.Button("BPoinPenCol", QStringLiteral("B&order..."));
  BPointFillColor = grid.Button("BPointFillColor", QStringLiteral("B&ackground..."));
  CBDefBrushColor = grid.Check("CBDefBrushColor", QStringLiteral("&Default"));

  connect(CBDrawPoint, &QCheckBox::clicked, this, [this](bool on) { RunGuarded([&] { ApplyVisible(on); }); });
  connect(CB3dPoint, &QCheckBox::clicked, this, [this](bool on) {
    if (pointer_) pointer_->SetDraw3D(on);
  });
  connect(CBPoDark, &QCheckBox::clicked, this, [this](bool on) {
    if (pointer_) pointer_->SetDark3D(on);
  });
  connect(CBInflate, &QCheckBox::clicked, this, [this](bool on) {
    if (pointer_) pointer_->SetInflateMargins(on);
  });
  horizSize_.OnValue([this](int size) {
    if (!Filling() && pointer_) pointer_->SetHorizSize(size);
  });
  vertSize_.OnValue([this](int size) {
    if (!Filling() && pointer_) pointer_->SetVertSize(size);
  });
  connect(CBPointStyle, &QComboBox::activated, this, [this](int index) {
    if (!pointer_ || index < 0) return;
    pointer_->SetStyle(TSeriesPointerStyle(index));
    Apply3DRule();
  });
  connect(BPoinPenCol, &QPushButton::clicked, this, [this] {
    if (pointer_) RunGuarded([&] { EditChartPen(this, pointer_->Pen()); });
  });
  connect(BPointFillColor, &QPushButton::clicked, this, [this] { RunGuarded([&] { EditBackground(); }); });
  connect(CBDefBrushColor, &QCheckBox::clicked, this, [this](bool on) {
    if (pointer_ && on) pointer_->Brush().SetColor(platform::clDefault);
  });
}

void TSeriesPointerEditor::FillControls()
{
  pointer_ = Tag.Pointer ? Tag.Pointer : SeriesPointerOf(Tag.Series);
  if (!pointer_) return;
  ApplyVisible(pointer_->Visible());
  CBDrawPoint->setChecked(pointer_->Visible());
  CB3dPoint->setChecked(pointer_->Draw3D());
  Apply3DRule();
  if (!pointer_->Visible()) {
    CB3dPoint->setEnabled(false);
    CBPoDark->setEnabled(false);
  }
  horizSize_.SetPosition(pointer_->HorizSize());
  vertSize_.SetPosition(pointer_->VertSize());
  CBPointStyle->setCurrentIndex(int(pointer_->Style()));
  CBInflate->setChecked(pointer_->InflateMargins());
  CBPoDark->setChecked(pointer_->Dark3D());
  CBDefBrushColor->setChecked(pointer_->Brush().Color() == platform::clDefault);
  const bool sizes = pointer_->SizeEditable();
  horizSize_.SetVisible(sizes);
  vertSize_.SetVisible(sizes);
}

void TSeriesPointerEditor::ApplyVisible(bool visible)
{
  if (!pointer_) return;
  pointer_->SetVisible(visible);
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
  if (!pointer_) return;
  const TSeriesChart* chart = pointer_->Owner().ParentChart();
  const TSeriesPointerStyle style = pointer_->Style();
  const bool solid = style == TSeriesPointerStyle::psRectangle || style == TSeriesPointerStyle::psTriangle ||
                     style == TSeriesPointerStyle::psDownTriangle;
  const bool enable3D = chart && chart->View3D() && solid;
  CB3dPoint->setEnabled(enable3D);
  CBPoDark->setEnabled(enable3D);
}

void TSeriesPointerEditor::EditBackground()
{
  if (!pointer_) return;
  const platform::TColor start =
      pointer_->Brush().Color() == platform::clDefault ? pointer_->Owner().SeriesColor() : pointer_->Brush().Color();
  const platform::TColor chosen = EditColor(this, start);
  if (chosen == start) return;  // cancelled: a default colour stays the default
  pointer_->Brush().SetColor(chosen);
  CBDefBrushColor->setChecked(chosen == platform::clDefault);
}

}  // namespace chart
