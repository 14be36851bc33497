/*
 * Builds the panel page. It has the panel colour, inner and outer bevel groups, bevel and border
 * widths, and a border check. A gradient group holds colour buttons, swatches and a direction. A
 * back-image group holds a style, a browse/clear button and an inside check. Handlers write to the
 * TCustomChart. RefreshGradient and RefreshImage work out enabled states, swatch colours and the
 * button caption from the chart; FormShow calls them and so do the handlers that change those
 * parts. The browse button toggles: while the chart has a back image it clears it, otherwise it
 * opens a file dialog.
 */
#include "chart/editor/pages/PanelPage.h"

#include "chart/editor/EditDialogs.h"
#include "chart/panel/CustomChart.h"
#include "chart/panel/EnableControls.h"
#include "platform/ExceptionBoundary.h"
#include "platform/FileDialogs.h"
#include "platform/MessageDlg.h"
#include "platform/Picture.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace chart {

// The filter alternates a caption and its semicolon-separated patterns, joined by '|'.
// BBrowseImageClick assigns it to the open dialog.
const QString kBackImageFilter = QStringLiteral(
    "All pictures (*.bmp;*.png;*.jpg;*.jpeg)|*.bmp;*.png;*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|"
    "Portable network graphics (*.png)|*.png|JPEG images (*.jpg;*.jpeg)|*.jpg;*.jpeg");

namespace {

// RefreshImage switches browse_ between these two captions to show what the next click will do.
const QString kBrowse = QStringLiteral("B&rowse...");
const QString kClear = QStringLiteral("Clea&r");

// RGBevelClick casts the item index straight to TPanelBevel, so these three items must keep that
// enum's order.
platform::RadioGroup* NewBevelGroup(QWidget* parent, const char* name, const QString& caption)
{
  auto* group = new platform::RadioGroup(parent);
  group->setObjectName(QString::fromLatin1(name));
  group->setTitle(caption);
  group->SetItems({QStringLiteral("None"), QStringLiteral("Lowered"), QStringLiteral("Raised")});
  return group;
}

}  // namespace

TFormTeePanel::TFormTeePanel(QWidget* owner, TCustomChart& chart) : TEditorPage(owner), chart_(chart)
{
  setObjectName(QStringLiteral("TeePanel"));
  auto* layout = new QGridLayout(this);

  auto* frame = new QGridLayout;
  panelColor_ = NewButton(this, "BPanelColor", QStringLiteral("&Panel Color..."));
  bevelInner_ = NewBevelGroup(this, "RGBevelIn", QStringLiteral("Bevel &Inner:"));
  bevelOuter_ = NewBevelGroup(this, "RGBevelOut", QStringLiteral("Bevel &Outer:"));
  bevelWidth_ = NewNumberEdit(this, "SEPanelWi", "UDPanelWi", 0, 100);
  // Shows 1 until FormShow loads the chart's bevel width.
  bevelWidth_.SetPosition(1);
  border_ = NewCheckBox(this, "CBPanelBorder", QStringLiteral("&Border"));
  borderWidth_ = NewNumberEdit(this, "SEPanelBor", "UDPanelBor", 0, 100);
  frame->addWidget(panelColor_, 0, 0, 1, 2);
  frame->addWidget(bevelInner_, 1, 0);
  frame->addWidget(bevelOuter_, 1, 1);
  frame->addWidget(NewLabel(this, QStringLiteral("Widt&h:"), bevelWidth_.Edit), 2, 0);
  frame->addWidget(bevelWidth_.Row(), 2, 1);
  frame->addWidget(border_, 3, 0);
  frame->addWidget(NewLabel(this, QStringLiteral("&Width:"), borderWidth_.Edit), 4, 0);
  frame->addWidget(borderWidth_.Row(), 4, 1);
  layout->addLayout(frame, 0, 0, 2, 1);

  auto* gradient = new QGroupBox(QStringLiteral("Gradient"), this);
  auto* gradientLayout = new QGridLayout(gradient);
  gradientVisible_ = NewCheckBox(gradient, "CBGradVisible", QStringLiteral("&Visible"));
  gradientStart_ = NewButton(gradient, "BGradientStart", QStringLiteral("&Start Color..."));
  startSwatch_ = new TColorSwatch(gradient, "Shape1");
  gradientEnd_ = NewButton(gradient, "BGradientEnd", QStringLiteral("&End Color..."));
  endSwatch_ = new TColorSwatch(gradient, "Shape2");
  direction_ = new QComboBox(gradient);
  // The index is cast straight to TGradientDirection, so the seven items must keep that enum's
  // order.
  direction_->setObjectName(QStringLiteral("ComboBox1"));
  direction_->addItems({QStringLiteral("Top Bottom"), QStringLiteral("Bottom Top"), QStringLiteral("Left Right"),
                        QStringLiteral("Right Left"), QStringLiteral("From Center"), QStringLiteral("From Top Left"),
                        QStringLiteral("From Bottom Left")});
  gradientLayout->addWidget(gradientVisible_, 0, 0, 1, 2);
  gradientLayout->addWidget(gradientStart_, 1, 0);
  gradientLayout->addWidget(startSwatch_, 1, 1);
  gradientLayout->addWidget(gradientEnd_, 2, 0);
  gradientLayout->addWidget(endSwatch_, 2, 1);
  gradientLayout->addWidget(NewLabel(gradient, QStringLiteral("&Direction:"), direction_), 3, 0, 1, 2);
  gradientLayout->addWidget(direction_, 4, 0, 1, 2);
  layout->addWidget(gradient, 0, 1);

  auto* image = new QGroupBox(QStringLiteral("Back Image"), this);
  auto* imageLayout = new QGridLayout(image);
  imageMode_ = new platform::RadioGroup(image);
  imageMode_->setObjectName(QStringLiteral("RGBitmap"));
  imageMode_->setTitle(QStringLiteral("St&yle"));
  imageMode_->SetItems({QStringLiteral("Stretch"), QStringLiteral("Tile"), QStringLiteral("Center")});
  imageMode_->SetItemIndex(0);
  browse_ = NewButton(image, "BBrowseImage", kBrowse);
  imageInside_ = NewCheckBox(image, "CBImageInside", QStringLiteral("I&nside"));
  imageLayout->addWidget(imageMode_, 0, 0, 3, 1);
  imageLayout->addWidget(browse_, 0, 1);
  imageLayout->addWidget(imageInside_, 1, 1);
  layout->addWidget(image, 1, 1);
  layout->setRowStretch(2, 1);

  connect(panelColor_, &QPushButton::clicked, this, platform::Guarded([this](bool) {
            chart_.SetColor(EditColor(this, chart_.Color()));
            chart_.Invalidate();
          }));
  // Both bevel groups share one handler; the flag tells it which group was clicked and which
  // setter to use.
  bevelInner_->OnClick = [this] { RGBevelClick(true); };
  bevelOuter_->OnClick = [this] { RGBevelClick(false); };
  connect(bevelWidth_.Edit, &QLineEdit::textChanged, this, platform::Guarded([this](const QString&) {
            NumberChange(bevelWidth_, &TCustomChart::BevelWidth, &TCustomChart::SetBevelWidth);
          }));
  connect(borderWidth_.Edit, &QLineEdit::textChanged, this, platform::Guarded([this](const QString&) {
            NumberChange(borderWidth_, &TCustomChart::BorderWidth, &TCustomChart::SetBorderWidth);
          }));
  // The check maps to a frame width of 1 or 0. FormShow counts any non-zero width as checked, so a
  // width of 3 shows checked; unchecking sets 0, and checking again gives 1, not 3.
  connect(border_, &QCheckBox::toggled, this, platform::Guarded([this](bool on) { chart_.SetFrameWidth(on ? 1 : 0); }));
  connect(gradientVisible_, &QCheckBox::toggled, this, platform::Guarded([this](bool on) {
            chart_.Gradient().SetVisible(on);
            RefreshGradient();
          }));
  connect(gradientStart_, &QPushButton::clicked, this, platform::Guarded([this](bool) { BGradientColorClick(true); }));
  connect(gradientEnd_, &QPushButton::clicked, this, platform::Guarded([this](bool) { BGradientColorClick(false); }));
  // Clicking a swatch does the same as its colour button.
  startSwatch_->OnClick = [this] { BGradientColorClick(true); };
  endSwatch_->OnClick = [this] { BGradientColorClick(false); };
  connect(direction_, &QComboBox::currentIndexChanged, this, platform::Guarded([this](int index) {
            if (index >= 0)
              chart_.Gradient().SetDirection(TGradientDirection(index));
          }));
  imageMode_->OnClick = [this] {
    if (imageMode_->ItemIndex() >= 0)
      chart_.SetBackImageMode(TTeeBackImageMode(imageMode_->ItemIndex()));
  };
  connect(browse_, &QPushButton::clicked, this, platform::Guarded([this](bool) { BBrowseImageClick(); }));
  connect(imageInside_, &QCheckBox::toggled, this,
          platform::Guarded([this](bool on) { chart_.SetBackImageInside(on); }));
}

void TFormTeePanel::FormShow()
{
  bevelInner_->SetItemIndex(int(chart_.BevelInner()));
  bevelOuter_->SetItemIndex(int(chart_.BevelOuter()));
  border_->setChecked(chart_.FrameWidth() != 0);
  bevelWidth_.SetPosition(chart_.BevelWidth());
  borderWidth_.SetPosition(chart_.BorderWidth());
  gradientVisible_->setChecked(chart_.Gradient().Visible());
  // Also sets the direction combo and enables the gradient controls to match Visible.
  RefreshGradient();
  imageMode_->SetItemIndex(int(chart_.BackImageMode()));
  imageInside_->setChecked(chart_.BackImageInside());
  RefreshImage();
}

void TFormTeePanel::RGBevelClick(bool inner)
{
  const platform::RadioGroup& group = inner ? *bevelInner_ : *bevelOuter_;
  // No chosen item means there is nothing to store.
  if (group.ItemIndex() < 0)
    return;
  const auto bevel = TPanelBevel(group.ItemIndex());
  // The setter is called only when the bevel actually changes; choosing the current one makes no
  // call.
  if (inner && bevel != chart_.BevelInner())
    chart_.SetBevelInner(bevel);
  else if (!inner && bevel != chart_.BevelOuter())
    chart_.SetBevelOuter(bevel);
}

void TFormTeePanel::NumberChange(const TNumberEdit& edit, int (TCustomChart::*get)() const,
                                 void (TCustomChart::*set)(int))
{
  if (Creating())
    return;
  const std::optional<int> value = edit.Typed();
  // A chart setter is called only for a parsed number that differs from the chart's current value.
  // Text that isn't a number, or an unchanged number, makes no call.
  if (value && *value != (chart_.*get)())
    (chart_.*set)(*value);
}

void TFormTeePanel::BGradientColorClick(bool start)
{
  TChartGradient& gradient = chart_.Gradient();
  if (start)
    gradient.SetStartColor(EditColor(this, gradient.StartColor()));
  else
    gradient.SetEndColor(EditColor(this, gradient.EndColor()));
  // Both swatches are refreshed after either colour edit so they always match the gradient.
  startSwatch_->SetColor(gradient.StartColor());
  endSwatch_->SetColor(gradient.EndColor());
}

void TFormTeePanel::BBrowseImageClick()
{
  // With an image present the button reads "Clear": a default TPicture replaces the image and no
  // dialog opens.
  if (!chart_.BackImage().Empty()) {
    chart_.SetBackImage(platform::TPicture());
    RefreshImage();
    return;
  }
  platform::TOpenDialog dialog;
  dialog.Filter = kBackImageFilter;
  // A cancelled dialog leaves the chart and the page unchanged.
  if (!dialog.Execute())
    return;
  // Read apart, so a file that can't be read leaves the chart's picture as it was.
  platform::TPicture picture;
  try {
    picture.LoadFromFile(dialog.FileName);
  } catch (const platform::EInvalidGraphic&) {
    platform::ShowError(QStringLiteral("Can't read file ") + dialog.FileName);
    return;
  }
  chart_.SetBackImage(picture);
  RefreshImage();
}

void TFormTeePanel::RefreshGradient()
{
  const TChartGradient& gradient = chart_.Gradient();
  direction_->setCurrentIndex(int(gradient.Direction()));
  // The direction, colour buttons and swatches are enabled only while the gradient is visible; the
  // visible check itself stays enabled.
  EnableControls(gradient.Visible(), {direction_, gradientStart_, gradientEnd_, startSwatch_, endSwatch_});
  startSwatch_->SetColor(gradient.StartColor());
  endSwatch_->SetColor(gradient.EndColor());
}

void TFormTeePanel::RefreshImage()
{
  // The style and inside controls are enabled only while an image is set, and the button caption
  // flips between Browse and Clear.
  const bool present = !chart_.BackImage().Empty();
  EnableControls(present, {imageMode_, imageInside_});
  browse_->setText(present ? kClear : kBrowse);
}

}  // namespace chart
