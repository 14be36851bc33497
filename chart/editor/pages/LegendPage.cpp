/*
 * Builds the legend page and connects every control straight to the TChartLegend it was given. The
 * controls are visibility, resize and inverted checks; colour, font, frame, dividing-line and
 * shadow-colour buttons; two style combos; numeric edits for top position, colour width, shadow
 * size and margin; and four position radio buttons. FormShow copies the legend's state into the
 * controls. The single margin edit stands for HorizMargin or VertMargin depending on IsVertical,
 * so a position click shows the edit again.
 */
#include "chart/editor/pages/LegendPage.h"

#include "chart/editor/EditDialogs.h"
#include "chart/panel/ChartLegend.h"
#include "platform/ExceptionBoundary.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

namespace chart {

TFormTeeLegend::TFormTeeLegend(QWidget* owner, TChartLegend& legend) : TEditorPage(owner), legend_(legend)
{
  setObjectName(QStringLiteral("TeeLegend"));
  auto* layout = new QGridLayout(this);

  auto* left = new QGridLayout;
  show_ = NewCheckBox(this, "CBShow", QStringLiteral("&Visible"));
  // These checked states are only starting values until FormShow reads the legend.
  show_->setChecked(true);
  color_ = NewButton(this, "BColor", QStringLiteral("Bac&k Color..."));
  font_ = NewButton(this, "BFont", QStringLiteral("F&ont..."));
  frame_ = NewButton(this, "BFrame", QStringLiteral("&Frame..."));
  resizeChart_ = NewCheckBox(this, "CBResizeChart", QStringLiteral("Resi&ze Chart"));
  resizeChart_->setChecked(true);
  inverted_ = NewCheckBox(this, "CBInverted", QStringLiteral("&Inverted"));
  left->addWidget(show_, 0, 0);
  left->addWidget(color_, 1, 0);
  left->addWidget(font_, 2, 0);
  left->addWidget(frame_, 3, 0);
  left->addWidget(resizeChart_, 0, 1);
  left->addWidget(inverted_, 1, 1);
  layout->addLayout(left, 0, 0, 1, 2);

  auto* styles = new QGridLayout;
  legendStyle_ = new QComboBox(this);
  legendStyle_->setObjectName(QStringLiteral("CBLegendStyle"));
  // The combo index is cast straight to TLegendStyle, so these items must keep that enum's order.
  legendStyle_->addItems({QStringLiteral("Automatic"), QStringLiteral("Series Names"), QStringLiteral("Series Values"),
                          QStringLiteral("Last Values")});
  textStyle_ = new QComboBox(this);
  textStyle_->setObjectName(QStringLiteral("CBLegStyle"));
  // The index is cast straight to TLegendTextStyle, so the six items must keep that enum's order.
  textStyle_->addItems({QStringLiteral("Plain"), QStringLiteral("Left Value"), QStringLiteral("Right Value"),
                        QStringLiteral("Left Percent"), QStringLiteral("Right Percent"), QStringLiteral("X Value")});
  topPos_ = NewNumberEdit(this, "SETopPos", "UDTopPos", 0, 100);
  colorWidth_ = NewNumberEdit(this, "SEColWi", "UDColWi", 0, 100, 5);
  dividingLines_ = NewButton(this, "BDivLines", QStringLiteral("&Dividing Lines..."));
  styles->addWidget(NewLabel(this, QStringLiteral("Legend &Style:"), legendStyle_), 0, 0);
  styles->addWidget(legendStyle_, 0, 1);
  styles->addWidget(NewLabel(this, QStringLiteral("Text St&yle:"), textStyle_), 1, 0);
  styles->addWidget(textStyle_, 1, 1);
  styles->addWidget(NewLabel(this, QStringLiteral("% Top &Pos:"), topPos_.Edit), 2, 0);
  styles->addWidget(topPos_.Row(), 2, 1);
  styles->addWidget(NewLabel(this, QStringLiteral("% Color &Width:"), colorWidth_.Edit), 3, 0);
  styles->addWidget(colorWidth_.Row(), 3, 1);
  styles->addWidget(dividingLines_, 4, 0, 1, 2);
  layout->addLayout(styles, 1, 0);

  auto* shadow = new QGroupBox(QStringLiteral("Shadow:"), this);
  auto* shadowLayout = new QGridLayout(shadow);
  shadowColor_ = NewButton(shadow, "BShadow", QStringLiteral("&Color..."));
  shadowSize_ = NewNumberEdit(shadow, "SEShadowSize", "UDShadowSize", 0, 100);
  shadowLayout->addWidget(shadowColor_, 0, 0, 1, 2);
  shadowLayout->addWidget(NewLabel(shadow, QStringLiteral("Siz&e:"), shadowSize_.Edit), 1, 0);
  shadowLayout->addWidget(shadowSize_.Row(), 1, 1);
  layout->addWidget(shadow, 1, 1);

  auto* position = new QGroupBox(QStringLiteral("Position:"), this);
  auto* positionLayout = new QGridLayout(position);
  // The buttons follow the TLegendAlignment order. The index i passed to PositionClick is cast to
  // that enum, and FormShow checks positions_[Alignment()].
  static constexpr const char* kNames[4] = {"RBLeft", "RBRight", "RBTop", "RBBottom"};
  static const QString kCaptions[4] = {QStringLiteral("&Left"), QStringLiteral("&Right"), QStringLiteral("&Top"),
                                       QStringLiteral("&Bottom")};
  for (int i = 0; i < 4; ++i) {
    positions_[i] = new QRadioButton(kCaptions[i], position);
    positions_[i]->setObjectName(QString::fromLatin1(kNames[i]));
    positionLayout->addWidget(positions_[i], i, 0);
    connect(positions_[i], &QRadioButton::clicked, this, platform::Guarded([this, i](bool) { PositionClick(i); }));
  }
  // The margin runs to 1000, a wider range than the page's other edits.
  margin_ = NewNumberEdit(position, "SEMargin", "UDMargin", 0, 1000);
  positionLayout->addWidget(NewLabel(position, QStringLiteral("&Margin:"), margin_.Edit), 4, 0);
  positionLayout->addWidget(margin_.Row(), 5, 0);
  layout->addWidget(position, 0, 2, 2, 1);
  layout->setRowStretch(2, 1);

  // Connects a check box to a legend setter given as a member pointer; std::invoke calls it on
  // legend_ with the new state.
  const auto check = [this](QCheckBox* box, void (TChartLegend::*set)(bool)) {
    connect(box, &QCheckBox::toggled, this, platform::Guarded([this, set](bool on) { std::invoke(set, legend_, on); }));
  };
  check(show_, &TChartLegend::SetVisible);
  check(resizeChart_, &TChartLegend::SetResizeChart);
  check(inverted_, &TChartLegend::SetInverted);
  connect(legendStyle_, &QComboBox::currentIndexChanged, this, platform::Guarded([this](int index) {
            // currentIndexChanged gives -1 when the combo has no current item; only real indexes
            // are cast and stored.
            if (index >= 0)
              legend_.SetLegendStyle(TLegendStyle(index));
          }));
  connect(textStyle_, &QComboBox::currentIndexChanged, this, platform::Guarded([this](int index) {
            if (index >= 0)
              legend_.SetTextStyle(TLegendTextStyle(index));
          }));
  // edit is captured by value; the copy holds the same Edit and UpDown pointers as the member, so
  // NumberChange reads the live controls.
  const auto number = [this](const TNumberEdit& edit, void (TChartLegend::*set)(int)) {
    connect(edit.Edit, &QLineEdit::textChanged, this,
            platform::Guarded([this, edit, set](const QString&) { NumberChange(edit, set); }));
  };
  number(topPos_, &TChartLegend::SetTopPos);
  number(colorWidth_, &TChartLegend::SetColorWidth);
  number(shadowSize_, &TChartLegend::SetShadowSize);
  connect(margin_.Edit, &QLineEdit::textChanged, this, platform::Guarded([this](const QString&) { SEMarginChange(); }));
  // The colour that EditColor returns, started from the current one, is stored on the legend.
  connect(color_, &QPushButton::clicked, this,
          platform::Guarded([this](bool) { legend_.SetColor(EditColor(this, legend_.Color())); }));
  connect(font_, &QPushButton::clicked, this, platform::Guarded([this](bool) { EditFont(this, legend_.Font()); }));
  connect(frame_, &QPushButton::clicked, this, platform::Guarded([this](bool) { EditChartPen(this, legend_.Frame()); }));
  connect(dividingLines_, &QPushButton::clicked, this,
          platform::Guarded([this](bool) { EditChartPen(this, legend_.DividingLines()); }));
  connect(shadowColor_, &QPushButton::clicked, this,
          platform::Guarded([this](bool) { legend_.SetShadowColor(EditColor(this, legend_.ShadowColor())); }));
}

void TFormTeeLegend::FormShow()
{
  // Read first: each control set writes its value back.
  const int topPos = legend_.TopPos(), colorWidth = legend_.ColorWidth(), shadowSize = legend_.ShadowSize();
  const bool resize = legend_.ResizeChart(), inverted = legend_.Inverted(), visible = legend_.Visible();
  const TLegendStyle legendStyle = legend_.LegendStyle();
  const TLegendTextStyle textStyle = legend_.TextStyle();
  topPos_.SetPosition(topPos);
  colorWidth_.SetPosition(colorWidth);
  shadowSize_.SetPosition(shadowSize);
  resizeChart_->setChecked(resize);
  inverted_->setChecked(inverted);
  show_->setChecked(visible);
  legendStyle_->setCurrentIndex(int(legendStyle));
  textStyle_->setCurrentIndex(int(textStyle));
  // setChecked emits toggled but not clicked, so this doesn't reach PositionClick; that is why the
  // alignment can still be read here.
  positions_[int(legend_.Alignment())]->setChecked(true);
  // Runs after the alignment is known, because which margin the edit shows depends on it.
  ShowMargin();
}

void TFormTeeLegend::ShowMargin()
{
  margin_.SetPosition(legend_.IsVertical() ? legend_.HorizMargin() : legend_.VertMargin());
}

void TFormTeeLegend::PositionClick(int alignment)
{
  legend_.SetAlignment(TLegendAlignment(alignment));
  // A new alignment can switch between vertical and horizontal, so the edit then loads the other
  // margin's value.
  ShowMargin();
}

void TFormTeeLegend::NumberChange(const TNumberEdit& edit, void (TChartLegend::*set)(int))
{
  // During construction, text changes are not passed to the legend.
  if (Creating())
    return;
  // Text that isn't a number leaves the legend's value alone; a number is clamped to the edit's
  // range before the setter is called.
  if (const std::optional<int> value = edit.Typed())
    (legend_.*set)(*value);
}

void TFormTeeLegend::SEMarginChange()
{
  if (Creating())
    return;
  const std::optional<int> margin = margin_.Typed();
  if (!margin)
    return;
  // Picks the margin the same way as ShowMargin, so the edit always writes the same field it
  // displays.
  if (legend_.IsVertical())
    legend_.SetHorizMargin(*margin);
  else
    legend_.SetVertMargin(*margin);
}

}  // namespace chart
