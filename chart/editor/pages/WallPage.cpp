/*
 * Builds the walls tab, which edits one TChartWall at a time; the tab bar picks the owning chart's
 * left, bottom or back wall. Every handler writes straight into the wall that wall_ points at.
 * LoadWall refills the controls from that wall. loading_ keeps the tab change made by FormShow,
 * and the size fill, from being treated as user edits. The transparent box switches the brush
 * style between clear and solid.
 */
#include "chart/editor/pages/WallPage.h"

#include "chart/editor/EditDialogs.h"
#include "chart/panel/CustomChart.h"
#include "platform/ExceptionBoundary.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace chart {

TFormTeeWall::TFormTeeWall(QWidget* owner, TChartWall& wall) : TEditorPage(owner), wall_(&wall)
{
  setObjectName(QStringLiteral("TeeWall"));
  auto* layout = new QGridLayout(this);
  view3DWalls_ = NewCheckBox(this, "CBView3dWalls", QStringLiteral("&Visible Walls"));
  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("TabSubWalls"));
  tabs_->addTab(QStringLiteral("Left Wall"));
  tabs_->addTab(QStringLiteral("Bottom Wall"));
  tabs_->addTab(QStringLiteral("Back Wall"));
  tabs_->setAttribute(Qt::WA_Hover);  // hot-tracked
  tabs_->setExpanding(false);
  color_ = NewButton(this, "BWallColor", QStringLiteral("&Background..."));
  swatch_ = new TColorSwatch(this, "SHWallColor");
  pen_ = NewButton(this, "BWallPen", QStringLiteral("B&order..."));
  brush_ = NewButton(this, "BWallBrush", QStringLiteral("&Pattern..."));
  size_ = NewNumberEdit(this, "SEWallSize", "UDWallSize", 0, 100);
  transparent_ = NewCheckBox(this, "CBWallTransp", QStringLiteral("&Transparent"));
  dark3D_ = NewCheckBox(this, "CBDark3D", QStringLiteral("&Dark 3D"));
  layout->addWidget(view3DWalls_, 0, 0, 1, 3);
  layout->addWidget(tabs_, 1, 0, 1, 3);
  layout->addWidget(color_, 2, 0);
  layout->addWidget(swatch_, 2, 1);
  layout->addWidget(pen_, 3, 0);
  layout->addWidget(brush_, 4, 0);
  layout->addWidget(NewLabel(this, QStringLiteral("Siz&e:"), size_.Edit), 2, 2);
  layout->addWidget(size_.Row(), 2, 3);
  layout->addWidget(transparent_, 3, 2, 1, 2);
  layout->addWidget(dark3D_, 4, 2, 1, 2);
  layout->setRowStretch(5, 1);
  layout->setColumnStretch(4, 1);

  // The 3-D walls setting belongs to the chart, not to the edited wall; with no chart the tick is
  // ignored.
  connect(view3DWalls_, &QCheckBox::toggled, this, platform::Guarded([this](bool on) {
            if (TCustomChart* chart = Chart())
              chart->SetView3DWalls(on);
          }));
  // currentChanged also fires for setCurrentIndex calls made in code. FormShow sets loading_ so
  // its tab change does not re-point the wall, and it calls LoadWall itself instead.
  connect(tabs_, &QTabBar::currentChanged, this, platform::Guarded([this](int index) {
            if (!loading_)
              TabSubWallsChange(index);
          }));
  connect(color_, &QPushButton::clicked, this, platform::Guarded([this](bool) { BWallColorClick(); }));
  // A click on the swatch opens the same colour dialog as the Background button.
  swatch_->OnClick = [this] { BWallColorClick(); };
  connect(pen_, &QPushButton::clicked, this, platform::Guarded([this](bool) { EditChartPen(this, wall_->Pen()); }));
  connect(brush_, &QPushButton::clicked, this, platform::Guarded([this](bool) { EditChartBrush(this, wall_->Brush()); }));
  connect(size_.Edit, &QLineEdit::textChanged, this, platform::Guarded([this](const QString&) { SEWallSizeChange(); }));
  connect(transparent_, &QCheckBox::toggled, this, platform::Guarded([this](bool) { CBWallTranspClick(); }));
  connect(dark3D_, &QCheckBox::toggled, this, platform::Guarded([this](bool on) { wall_->SetDark3D(on); }));
}

// Null when the wall's parent is not a TCustomChart; then the tabs cannot switch walls.
TCustomChart* TFormTeeWall::Chart() const { return dynamic_cast<TCustomChart*>(wall_->ParentChart()); }

void TFormTeeWall::FormShow()
{
  if (const TCustomChart* chart = Chart()) {
    const TFlagScope loading(loading_);
    // Any wall that is neither the left nor the bottom one selects the Back Wall tab.
    if (wall_ == &chart->LeftWall())
      tabs_->setCurrentIndex(0);
    else if (wall_ == &chart->BottomWall())
      tabs_->setCurrentIndex(1);
    else
      tabs_->setCurrentIndex(2);
  }
  LoadWall();
}

void TFormTeeWall::TabSubWallsChange(int index)
{
  TCustomChart* chart = Chart();
  if (!chart || index < 0)
    return;
  // Tab 0 is the left wall, tab 1 the bottom wall and any other tab the back wall, following the
  // order of the tabs in the constructor.
  wall_ = index == 0 ? &chart->LeftWall() : index == 1 ? &chart->BottomWall() : &chart->BackWall();
  LoadWall();
}

void TFormTeeWall::LoadWall()
{
  // The values are taken before any control is set. Setting the dark-3D box fires its handler,
  // which writes the value it was given back into the wall.
  const TChartWall& wall = *wall_;
  const int size = wall.Size();
  const bool dark3D = wall.Dark3D();
  const bool clear = wall.Brush().Style() == platform::TBrushStyle::bsClear;
  if (const TCustomChart* chart = Chart())
    view3DWalls_->setChecked(chart->View3DWalls());
  {
    // Filling the edit must not write this size into the wall the page edited before.
    const TFlagScope loading(loading_);
    size_.SetPosition(size);
  }
  // Ticking follows the brush: a clear brush is already clear, so nothing changes on the wall.
  transparent_->blockSignals(true);
  transparent_->setChecked(clear);
  transparent_->blockSignals(false);
  dark3D_->setChecked(dark3D);
  // Dark 3D is offered only for a wall with thickness: a size of 0 disables it.
  dark3D_->setEnabled(size > 0);
  swatch_->SetColor(wall.Color());
}

void TFormTeeWall::BWallColorClick()
{
  wall_->SetColor(EditColor(this, wall_->Color()));
  // The swatch shows the colour read back from the wall after the set.
  swatch_->SetColor(wall_->Color());
}

void TFormTeeWall::SEWallSizeChange()
{
  // Writes are skipped during construction and during LoadWall's fill, so loading one wall never
  // resizes another.
  if (Creating() || loading_)
    return;
  const std::optional<int> size = size_.Typed();
  if (!size)
    return;
  wall_->SetSize(*size);
  // The enabling follows the typed size, for example typing 0 disables dark 3D.
  dark3D_->setEnabled(*size > 0);
}

void TFormTeeWall::CBWallTranspClick()
{
  // The brush's style alone: a bitmap it holds stays.
  platform::TBrushData brush = wall_->Brush().Data();
  brush.Style = transparent_->isChecked() ? platform::TBrushStyle::bsClear : platform::TBrushStyle::bsSolid;
  wall_->Brush().SetData(brush);
  // A wall made solid while its colour is the default gets silver, and the swatch shows it. Making
  // the brush clear leaves the colour alone.
  if (wall_->Brush().Style() == platform::TBrushStyle::bsSolid && wall_->Color() == platform::clDefault) {
    wall_->SetColor(platform::clSilver);
    swatch_->SetColor(wall_->Color());
  }
}

}  // namespace chart
