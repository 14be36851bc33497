/*
 * Builds the chart editor's 3-D tab and keeps it in step with the chart. The controls are a 3-D
 * switch, a depth-percent edit, an orthogonal box, six labelled scroll bars for the view options
 * and a zoom-text box. Each control writes straight into the chart or its View3DOptions as it
 * changes, through handlers wrapped by platform::Guarded. FormShow copies the chart's values into
 * the controls and decides which controls are enabled. The click handlers and
 * EnableRotationControls recompute that enabling from View3D, Orthogonal and AllowRotation.
 */
#include "chart/editor/pages/ThreeDPage.h"

#include "chart/panel/CustomChart.h"
#include "chart/panel/EnableControls.h"
#include "platform/ExceptionBoundary.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <functional>

namespace chart {

// The label reads the position followed by the suffix, so a zoom of 100 with the "%" suffix shows
// "100%".
void TFormTee3D::TViewBar::Show(int position) const { Value->setText(QString::number(position) + Suffix); }

TFormTee3D::TFormTee3D(QWidget* owner, TCustomChart& chart) : TEditorPage(owner), chart_(chart)
{
  setObjectName(QStringLiteral("Tee3D"));
  auto* outer = new QVBoxLayout(this);
  auto* group = new QGroupBox(this);
  outer->addWidget(group);
  outer->addStretch();
  grid_ = new QGridLayout(group);

  view3D_ = NewCheckBox(group, "CBView3d", QStringLiteral("&3 Dimensions"));
  view3D_->setChecked(true);
  percent_ = NewNumberEdit(group, "SE3d", "UD3D", 1, 100, 5);
  // The edit starts at 15 until FormShow puts in the chart's own percent; SE3dChange ignores this
  // fill because the page is still being created.
  percent_.SetPosition(15);
  orthogonal_ = NewCheckBox(group, "CBOrthogonal", QStringLiteral("&Orthogonal"));
  grid_->addWidget(view3D_, 0, 0, 1, 3);
  grid_->addWidget(NewLabel(group, QStringLiteral("3&D %:"), percent_.Edit), 1, 0);
  grid_->addWidget(percent_.Row(), 1, 1, 1, 2);
  grid_->addWidget(orthogonal_, 2, 0, 1, 3);
  zoom_ = AddBar(3, "SBZoom", "LZoom", QStringLiteral("&Zoom:"), 1, 500, QStringLiteral("%"));
  // The bars' handlers are connected only at the end of the constructor, so this setValue fires
  // nothing and the label has to be refreshed by hand.
  zoom_.Bar->setValue(100);
  zoom_.Show(100);
  // Rotation and elevation start at 270..360; FormShow lowers both minimums to 1 when the canvas
  // can rotate freely.
  rotation_ = AddBar(4, "SBRotation", "LRotation", QStringLiteral("&Rotation:"), 270, 360);
  elevation_ = AddBar(5, "SBElevation", "LElevation", QStringLiteral("E&levation:"), 270, 360);
  horizOffset_ = AddBar(6, "SBHOffset", "LHOffset", QStringLiteral("&Horiz. Offset:"), -1500, 1500);
  vertOffset_ = AddBar(7, "SBVOffset", "LVOffset", QStringLiteral("&Vert. Offset:"), -1500, 1500);
  perspective_ = AddBar(8, "SBPerspec", "LPerspec", QStringLiteral("&Perspective:"), 0, 100);
  zoomText_ = NewCheckBox(group, "CBZoomText", QStringLiteral("Zoom &Text"));
  grid_->addWidget(zoomText_, 9, 0, 1, 3);
  grid_->setColumnStretch(1, 1);

  connect(view3D_, &QCheckBox::toggled, this, platform::Guarded([this](bool) { CBView3dClick(); }));
  connect(orthogonal_, &QCheckBox::toggled, this, platform::Guarded([this](bool) { CBOrthogonalClick(); }));
  connect(zoomText_, &QCheckBox::toggled, this,
          platform::Guarded([this](bool on) { chart_.View3DOptions().SetZoomText(on); }));
  connect(percent_.Edit, &QLineEdit::textChanged, this, platform::Guarded([this](const QString&) { SE3dChange(); }));
  // Each bar's handler captures a copy of the TViewBar, which holds the same bar, label and
  // suffix, together with the option's setter. std::invoke calls that setter on the chart's
  // View3DOptions, and then the label is updated.
  const auto bind = [this](const TViewBar& bar, void (TView3DOptions::*set)(int)) {
    connect(bar.Bar, &QScrollBar::valueChanged, this, platform::Guarded([this, bar, set](int position) {
              std::invoke(set, chart_.View3DOptions(), position);
              bar.Show(position);
            }));
  };
  bind(zoom_, &TView3DOptions::SetZoom);
  bind(rotation_, &TView3DOptions::SetRotation);
  bind(elevation_, &TView3DOptions::SetElevation);
  bind(horizOffset_, &TView3DOptions::SetHorizOffset);
  bind(vertOffset_, &TView3DOptions::SetVertOffset);
  bind(perspective_, &TView3DOptions::SetPerspective);
}

// Puts the caption in column 0, the bar in column 1 and the value label in column 2 of the given
// grid row, inside the grid's group box.
TFormTee3D::TViewBar TFormTee3D::AddBar(int row, const char* barName, const char* labelName, const QString& caption,
                                        int min, int max, const QString& suffix)
{
  QWidget* group = grid_->parentWidget();
  TViewBar bar;
  bar.Bar = new QScrollBar(Qt::Horizontal, group);
  bar.Bar->setObjectName(QString::fromLatin1(barName));
  bar.Bar->setRange(min, max);
  bar.Bar->setSingleStep(1);
  bar.Bar->setPageStep(20);
  bar.Bar->setInvertedControls(false);  // the arrow keys go the way they point
  bar.Bar->setMinimumWidth(120);
  bar.Value = new QLabel(group);
  bar.Value->setObjectName(QString::fromLatin1(labelName));
  bar.Value->setMinimumWidth(40);
  bar.Suffix = suffix;
  // After setRange the bar's value is clamped into the range. A rotation bar therefore starts by
  // showing "270", and an offset bar, whose range holds 0, shows "0".
  bar.Show(bar.Bar->value());
  grid_->addWidget(NewLabel(group, caption, bar.Bar), row, 0);
  grid_->addWidget(bar.Bar, row, 1);
  grid_->addWidget(bar.Value, row, 2);
  return bar;
}

void TFormTee3D::FormShow()
{
  view3D_->setChecked(chart_.View3D());
  percent_.Edit->setEnabled(chart_.View3D());
  percent_.UpDown->setEnabled(chart_.View3D());
  percent_.SetPosition(chart_.Chart3DPercent());
  // Without free rotation the rotation and elevation bars can only reach 270..360.
  const int lowest = chart_.Canvas().CanRotateFreely() ? 1 : 270;
  rotation_.Bar->setMinimum(lowest);
  elevation_.Bar->setMinimum(lowest);
  orthogonal_->setEnabled(chart_.View3D() && AllowRotation);
  const TView3DOptions& view = chart_.View3DOptions();
  // Read every value first: each bar set writes its option back.
  const int zoom = view.Zoom(), rotation = view.Rotation(), elevation = view.Elevation();
  const int horizOffset = view.HorizOffset(), vertOffset = view.VertOffset(), perspective = view.Perspective();
  const bool orthogonal = view.Orthogonal(), zoomText = view.ZoomText();
  // Each pair holds a copy of a TViewBar, whose pointers still reach the page's widgets. setValue
  // signals only when the value changes, so Show is called again. Show reads the clamped value
  // back from the bar: a rotation of 200 against a minimum of 270 shows "270".
  for (const auto& [bar, position] : {std::pair{zoom_, zoom}, std::pair{rotation_, rotation},
                                      std::pair{elevation_, elevation}, std::pair{horizOffset_, horizOffset},
                                      std::pair{vertOffset_, vertOffset}, std::pair{perspective_, perspective}}) {
    bar.Bar->setValue(position);
    bar.Show(bar.Bar->value());
  }
  // Setting the box fires CBOrthogonalClick, which writes the same value back and refreshes the
  // elevation and perspective enabling.
  orthogonal_->setChecked(orthogonal);
  zoomText_->setChecked(zoomText);
  // Rotation is usable only while the orthogonal box is enabled, which needs 3-D on and
  // AllowRotation, and while the view is not orthogonal.
  rotation_.Bar->setEnabled(orthogonal_->isEnabled() && !chart_.View3DOptions().Orthogonal());
}

// Repeats the enabling rules at the end of FormShow, so a change to AllowRotation can be applied
// without reloading the page.
void TFormTee3D::EnableRotationControls()
{
  orthogonal_->setEnabled(chart_.View3D() && AllowRotation);
  rotation_.Bar->setEnabled(orthogonal_->isEnabled() && !chart_.View3DOptions().Orthogonal());
}

void TFormTee3D::CBView3dClick()
{
  // The enabling below is taken from the chart's View3D as read back after the set, not from the
  // box.
  chart_.SetView3D(view3D_->isChecked());
  const bool on = chart_.View3D();
  // The elevation and perspective bars need 3-D on and a non-orthogonal view; the rotation bar
  // also needs AllowRotation.
  const bool free = on && !chart_.View3DOptions().Orthogonal();
  EnableControls(on, {percent_.Edit, percent_.UpDown, horizOffset_.Bar, vertOffset_.Bar, zoom_.Bar, zoomText_});
  orthogonal_->setEnabled(on && AllowRotation);
  EnableControls(free, {elevation_.Bar, perspective_.Bar});
  rotation_.Bar->setEnabled(free && AllowRotation);
}

void TFormTee3D::CBOrthogonalClick()
{
  chart_.View3DOptions().SetOrthogonal(orthogonal_->isChecked());
  // Only the orthogonal setting decides here whether the rotation, elevation and perspective bars
  // are enabled; the 3-D switch is not consulted.
  const bool free = !chart_.View3DOptions().Orthogonal();
  rotation_.Bar->setEnabled(free && AllowRotation);
  EnableControls(free, {elevation_.Bar, perspective_.Bar});
}

void TFormTee3D::SE3dChange()
{
  // Returns while the page is being created, so the constructor's starting position of 15 is not
  // written into the chart.
  if (Creating())
    return;
  // Text that is not yet a number, such as an empty edit, leaves the chart's percent as it was.
  if (const std::optional<int> percent = percent_.Typed())
    chart_.SetChart3DPercent(*percent);
}

}  // namespace chart
