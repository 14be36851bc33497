/*
 * Builds the general page: a zoom group, a panning radio group, four margin edits laid out as a
 * cross, a clip-points check, and preview and export buttons. Each control is wired to a setter on
 * the chart it was given. FormShow copies the chart's current values into the controls. The edit
 * handlers return while Creating() is true and take only text that parses as a number.
 * MarginChange also uses snapping_ so that rewriting a margin edit from inside the handler isn't
 * read back as new input.
 */
#include "chart/editor/pages/GeneralPage.h"

#include "chart/output/ChartExport.h"
#include "chart/output/ChartPreview.h"
#include "chart/output/PreviewPage.h"
#include "chart/panel/CustomChart.h"
#include "platform/ExceptionBoundary.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace chart {

TFormTeeGeneral::TFormTeeGeneral(QWidget* owner, TCustomChart& chart) : TEditorPage(owner), chart_(chart)
{
  setObjectName(QStringLiteral("TeeGeneral"));
  auto* layout = new QGridLayout(this);

  auto* zoom = new QGroupBox(QStringLiteral("Zoom"), this);
  auto* zoomLayout = new QGridLayout(zoom);
  allowZoom_ = NewCheckBox(zoom, "CBAllowZoom", QStringLiteral("&Allow Zoom"));
  animatedZoom_ = NewCheckBox(zoom, "CBAnimatedZoom", QStringLiteral("Animated Z&oom"));
  // Steps range 0 to 100 and show 8 until FormShow loads the chart's value.
  aniZoomSteps_ = NewNumberEdit(zoom, "SEAniZoomSteps", "UDAniZoomSteps", 0, 100);
  aniZoomSteps_.SetPosition(8);
  zoomLayout->addWidget(allowZoom_, 0, 0, 1, 2);
  zoomLayout->addWidget(animatedZoom_, 1, 0, 1, 2);
  zoomLayout->addWidget(NewLabel(zoom, QStringLiteral("&Steps:"), aniZoomSteps_.Edit), 2, 0);
  zoomLayout->addWidget(aniZoomSteps_.Row(), 2, 1);
  layout->addWidget(zoom, 0, 0);

  panning_ = new platform::RadioGroup(this);
  panning_->setObjectName(QStringLiteral("RGPanning"));
  panning_->setTitle(QStringLiteral("Allow Scroll:"));
  panning_->SetItems({QStringLiteral("&None"), QStringLiteral("&Horizontal"), QStringLiteral("&Vertical"),
                      QStringLiteral("&Both")});
  layout->addWidget(panning_, 1, 0);

  auto* margins = new QGroupBox(QStringLiteral("Margins (%)"), this);
  margins->setObjectName(QStringLiteral("GBMargins"));
  auto* cross = new QGridLayout(margins);
  static constexpr const char* kEditNames[4] = {"SELeftMa", "SETopMa", "SERightMa", "SEBotMa"};
  static constexpr const char* kUpDownNames[4] = {"UDLeftMa", "UDTopMa", "UDRightMa", "UDBotMa"};
  // The cells place each margin by its chart index: left at (1,0), top at (0,1), right at (1,2)
  // and bottom at (2,1), so the centre cell stays empty; each edit runs 0 to 100 in steps of 5.
  static constexpr int kCells[4][2] = {{1, 0}, {0, 1}, {1, 2}, {2, 1}};  // row, column
  for (int side = 0; side < 4; ++side) {
    margins_[side] = NewNumberEdit(margins, kEditNames[side], kUpDownNames[side], 0, 100, 5);
    margins_[side].SetPosition(3);
    cross->addWidget(margins_[side].Row(), kCells[side][0], kCells[side][1]);
  }
  layout->addWidget(margins, 0, 1);

  auto* right = new QVBoxLayout;
  clipPoints_ = NewCheckBox(this, "CBClipPoints", QStringLiteral("&Clip Points"));
  print_ = NewButton(this, "BPrint", QStringLiteral("Print &Preview..."));
  export_ = NewButton(this, "BExport", QStringLiteral("&Export..."));
  right->addWidget(clipPoints_);
  right->addWidget(print_);
  right->addWidget(export_);
  right->addStretch();
  layout->addLayout(right, 1, 1);
  layout->setRowStretch(2, 1);

  connect(allowZoom_, &QCheckBox::toggled, this, platform::Guarded([this](bool on) { chart_.SetAllowZoom(on); }));
  connect(animatedZoom_, &QCheckBox::toggled, this,
          platform::Guarded([this](bool on) { chart_.SetAnimatedZoom(on); }));
  connect(clipPoints_, &QCheckBox::toggled, this, platform::Guarded([this](bool on) { chart_.SetClipPoints(on); }));
  // ItemIndex is negative when no item is chosen. Any other index is cast straight to
  // TPanningMode, so the four captions must keep that enum's order.
  panning_->OnClick = [this] {
    if (panning_->ItemIndex() >= 0)
      chart_.SetAllowPanning(TPanningMode(panning_->ItemIndex()));
  };
  connect(aniZoomSteps_.Edit, &QLineEdit::textChanged, this,
          platform::Guarded([this](const QString&) { SEAniZoomStepsChange(); }));
  // side is captured by value, so each of the four edits reports its own index to MarginChange.
  for (int side = 0; side < 4; ++side)
    connect(margins_[side].Edit, &QLineEdit::textChanged, this,
            platform::Guarded([this, side](const QString&) { MarginChange(side); }));
  connect(print_, &QPushButton::clicked, this, platform::Guarded([this](bool) { BPrintClick(); }));
  connect(export_, &QPushButton::clicked, this, platform::Guarded([this](bool) { BExportClick(); }));
}

void TFormTeeGeneral::FormShow()
{
  panning_->SetItemIndex(int(chart_.AllowPanning()));
  for (int side = 0; side < 4; ++side)
    margins_[side].SetPosition(chart_.Margin(side));
  allowZoom_->setChecked(chart_.AllowZoom());
  animatedZoom_->setChecked(chart_.AnimatedZoom());
  aniZoomSteps_.SetPosition(chart_.AnimatedZoomSteps());
  clipPoints_->setChecked(chart_.ClipPoints());
}

void TFormTeeGeneral::MarginChange(int side)
{
  // snapping_ is raised while this handler rewrites a margin edit. The textChanged that the
  // rewrite fires then returns here instead of handling its own echo.
  if (Creating() || snapping_)
    return;
  // Typed clamps to 0..100 and gives nothing for text such as "" or "-"; the stored margin then
  // stays as it is.
  const std::optional<int> position = margins_[side].Typed();
  if (!position)
    return;  // nothing to take yet
  // snapping_ stays raised for the rest of this call, across both SetPosition calls below.
  const TFlagScope snapping(snapping_);
  // (side + 2) % 4 is the opposite side: left pairs with right, top with bottom. With right at 40,
  // a typed left of 59 is taken (99). A left of 60 reaches 100, so it is refused and the edit is
  // set back to the stored left margin.
  if (*position + chart_.Margin((side + 2) % 4) < 100) {
    chart_.SetMargin(side, *position);
    // The edit is rewritten only when its text differs from the number taken. For example, "007"
    // shows as "7", and "-5" clamps to 0 and shows as "0".
    if (margins_[side].Edit->text() != QString::number(*position))
      margins_[side].SetPosition(*position);  // a number beyond the range shows as held to it
    return;
  }
  margins_[side].SetPosition(chart_.Margin(side));
}

void TFormTeeGeneral::SEAniZoomStepsChange()
{
  if (Creating())
    return;
  // Empty or non-numeric text leaves the chart's step count unchanged.
  if (const std::optional<int> steps = aniZoomSteps_.Typed())
    chart_.SetAnimatedZoomSteps(*steps);
}

void TFormTeeGeneral::BPrintClick() { ShowChartPreview(this, chart_); }

void TFormTeeGeneral::BExportClick() { RunChartExportDialog(this, chart_); }

}  // namespace chart
