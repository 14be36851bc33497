/*
 * Builds the polar and radar format form and keeps it in step with the series taken from Tag. The
 * constructor lays out the controls and wires each one. The boxes and spin edits go through
 * Change, which writes only when a series is held and no fill is running. The buttons open pen,
 * brush, colour or font dialogs on series_ under RunGuarded. FillControls runs on each show: it
 * takes the series, copies its values into the controls, hides the spins that only one kind uses
 * and asks for the "Point" tab.
 */
#include "chart/editor/forms/PolarSeriesEditor.h"

#include "chart/canvas/ChartPen.h"
#include "chart/editor/EditDialogs.h"
#include "chart/series/PolarSeries.h"
#include "platform/Font.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <cmath>

namespace chart {

TPolarSeriesEditor::TPolarSeriesEditor(QWidget* owner) : TSeriesKindForm(owner)
{
  TFormGrid grid(this);
  CBCircled = grid.Check("CBCircled", QStringLiteral("&Circled"));
  CheckBox1 = grid.Check("CheckBox1", QStringLiteral("C&lose Circle"));
  // Checked until the first fill replaces it with the series' own value.
  CheckBox1->setChecked(true);
  rotation_ = grid.Spin("SERotation", "UDRotation", QStringLiteral("&Rotation:"), 0, 360, 5, true);
  xRadius_ = grid.Spin("SEXRadius", "UDXRadius", QStringLiteral("&X Radius:"), 0, 2000);
  yRadius_ = grid.Spin("SEYRadius", "UDYRadius", QStringLiteral("&Y Radius:"), 0, 2000);
  angleInc_ = grid.Spin("SEAngleInc", "UDAngleInc", QStringLiteral("&Increment:"), 0, 360);
  radiusInc_ = grid.Spin("SERadiusInc", "UDRadiusInc", QStringLiteral("Increment:"), 0, 32767);
  BPiePen = grid.Button("BPiePen", QStringLiteral("Circle &Pen..."));
  Button2 = grid.Button("Button2", QStringLiteral("P&en..."));
  BBrush = grid.Button("BBrush", QStringLiteral("Pattern..."));
  BBackPieColor = grid.Button("BBackPieColor", QStringLiteral("Circle &Back Color..."));
  TFormGrid labels(grid.Group("GBLabels", QStringLiteral("Labels:")));
  CBAngleLabels = labels.Check("CBAngleLabels", QStringLiteral("&Visible"));
  CBLabelsRot = labels.Check("CBLabelsRot", QStringLiteral("R&otated"));
  Button1 = labels.Button("Button1", QStringLiteral("&Font..."));

  // clicked fires only on user clicks, not on setChecked, so the fill cannot echo values back
  // through these boxes; Change still checks for a fill and a series.
  connect(CBCircled, &QCheckBox::clicked, this, [this](bool on) { Change([on](TCustomPolarSeries& s) { s.SetCircled(on); }); });
  connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) { Change([on](TCustomPolarSeries& s) { s.SetCloseCircle(on); }); });
  rotation_.OnValue([this](int v) { Change([v](TCustomPolarSeries& s) { s.SetRotationAngle(v); }); });
  xRadius_.OnValue([this](int v) { Change([v](TCustomPolarSeries& s) { s.SetCustomXRadius(v); }); });
  yRadius_.OnValue([this](int v) { Change([v](TCustomPolarSeries& s) { s.SetCustomYRadius(v); }); });
  angleInc_.OnValue([this](int v) { Change([v](TCustomPolarSeries& s) { s.SetAngleIncrement(v); }); });
  radiusInc_.OnValue([this](int v) { Change([v](TCustomPolarSeries& s) { s.SetRadiusIncrement(v); }); });
  connect(BPiePen, &QPushButton::clicked, this, [this] {
    // The button handlers bypass Change, so they test series_ themselves: before any fill, or
    // after a fill that found no series, they do nothing.
    if (series_) RunGuarded([this] { EditChartPen(this, series_->CirclePen()); });
  });
  connect(Button2, &QPushButton::clicked, this, [this] {
    if (!series_) return;
    RunGuarded([this] {
      EditChartPen(this, series_->Pen());
      // The series colour is set from the pen's colour after the dialog, whether or not the dialog
      // changed it.
      series_->SetSeriesColor(series_->Pen().Color());
    });
  });
  connect(BBrush, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { EditChartBrush(this, series_->Brush()); });
  });
  connect(BBackPieColor, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { series_->SetCircleBackColor(EditColor(this, series_->CircleBackColor())); });
  });
  connect(CBAngleLabels, &QCheckBox::clicked, this, [this](bool on) { Change([on](TCustomPolarSeries& s) { s.SetCircleLabels(on); }); });
  connect(CBLabelsRot, &QCheckBox::clicked, this, [this](bool on) {
    Change([on](TCustomPolarSeries& s) { s.SetCircleLabelsRotated(on); });
  });
  connect(Button1, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { EditFont(this, series_->CircleLabelsFont()); });
  });
}

void TPolarSeriesEditor::FillControls()
{
  // With no series of this kind in Tag, the controls keep their previous values and no tab is
  // asked for.
  if (!TakeTagSeries()) return;
  CBCircled->setChecked(series_->Circled());
  CheckBox1->setChecked(series_->CloseCircle());
  rotation_.SetPosition(series_->RotationAngle());
  xRadius_.SetPosition(series_->CustomXRadius());
  yRadius_.SetPosition(series_->CustomYRadius());
  // The increments are floating-point on the series but whole numbers here; lround rounds halves
  // away from zero, so 22.5 shows as 23.
  angleInc_.SetPosition(int(std::lround(series_->AngleIncrement())));
  radiusInc_.SetPosition(int(std::lround(series_->RadiusIncrement())));
  CBAngleLabels->setChecked(series_->CircleLabels());
  CBLabelsRot->setChecked(series_->CircleLabelsRotated());
  // Only a TPolarSeries shows rotation and angle increment; any other TCustomPolarSeries hides
  // both spins.
  const bool polar = dynamic_cast<TPolarSeries*>(series_.Get()) != nullptr;
  rotation_.SetVisible(polar);
  angleInc_.SetVisible(polar);
  // This is asked on every fill, but the base adds the tab only once per form.
  AddPointTab(series_->Pointer());
}

}  // namespace chart
