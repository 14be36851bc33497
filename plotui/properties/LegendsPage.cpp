/*
 * Builds the Legends page and binds it to whichever legend the Type group selects: the plot's
 * series legend at index 0 or its colour legend at index 1. Target is looked up again on every
 * read and write, so changing the type redirects every control at once, and the type click refills
 * the page under a forced Filling flag. Checkbox, position and style handlers pass through the
 * dialog's Change. Colour, font and thickness handlers write directly, then mark the change and
 * apply it when live.
 */
#include "plotui/properties/LegendsPage.h"

#include "plotui/Plot.h"
#include "plotui/properties/GraphProperties.h"
#include "plotui/properties/PropertiesWidgets.h"
#include "plotui/properties/SettingsPage.h"

#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace plotui {

namespace {

// Lowest thickness the step buttons reach; the highest is kMaxLegendThickness.
constexpr int kMinLegendThickness = 1;

// Builds one row with the caption, the thickness edit and the up button stacked over the down
// button; the rest of the row is left as stretch.
QLayout* Thickness(QWidget* parent, QLineEdit* edit, QToolButton* up, QToolButton* down)
{
  auto* row = new QHBoxLayout;
  row->addWidget(Caption(parent, QStringLiteral("Thickness")));
  row->addWidget(edit);
  auto* steps = new QVBoxLayout;
  steps->setSpacing(0);
  steps->addWidget(up);
  steps->addWidget(down);
  row->addLayout(steps);
  row->addStretch();
  return row;
}

}  // namespace

TLegendsPage::TLegendsPage(TfmGraphProperties& dialog, QWidget* parent) : QWidget(parent), d_(dialog)
{
  rgLType = NamedRadios(this, "rgLType", QStringLiteral("Type"),
                   {QStringLiteral("Lines Legend"), QStringLiteral("Color Legend")});
  // Index 0 makes the first Fill show the series legend.
  rgLType->SetItemIndex(0);
  chLegendVisible = NamedCheck(this, "chLegendVisible", QStringLiteral("Visible"));
  chTransparent = NamedCheck(this, "chTransparent", QStringLiteral("Transparent"));
  rgPosition = NamedRadios(this, "rgPosition", QStringLiteral("Position"),
                      {QStringLiteral("Right"), QStringLiteral("Left"), QStringLiteral("Bottom"), QStringLiteral("Top")});
  bbLegendColor = NamedButton(this, "bbLegendColor", QStringLiteral("Color..."));
  bbLegendFont = NamedButton(this, "bbLegendFont", QStringLiteral("Font..."));

  auto* frame = new QGroupBox(QStringLiteral("Frame"), this);
  chFrameVisible = NamedCheck(frame, "chFrameVisible", QStringLiteral("Visible"));
  BitBtn2 = NamedButton(frame, "BitBtn2", QStringLiteral("Color..."));
  cbFrameStyle = NamedCombo(frame, "cbFrameStyle",
                            {QStringLiteral("Solid"), QStringLiteral("Dash"), QStringLiteral("Dot"),
                             QStringLiteral("DashDot"), QStringLiteral("DashDotDot"), QStringLiteral("Transparent")});
  edFrameWidth = NamedEdit(frame, "edFrameWidth", QStringLiteral("1"));
  SpeedButton13 = StepButton(frame, "SpeedButton13", false);
  SpeedButton15 = StepButton(frame, "SpeedButton15", true);
  auto* fl = new QGridLayout(frame);
  fl->addWidget(chFrameVisible, 0, 0);
  fl->addWidget(BitBtn2, 0, 1);
  fl->addWidget(Caption(frame, QStringLiteral("Style")), 1, 0);
  fl->addWidget(cbFrameStyle, 1, 1);
  fl->addLayout(Thickness(frame, edFrameWidth, SpeedButton15, SpeedButton13), 2, 0, 1, 2);

  auto* shadow = new QGroupBox(QStringLiteral("Shadow"), this);
  chShadowVisible = NamedCheck(shadow, "chShadowVisible", QStringLiteral("Visible"));
  bbShadowColor = NamedButton(shadow, "bbShadowColor", QStringLiteral("Color..."));
  edShadowWidth = NamedEdit(shadow, "edShadowWidth", QStringLiteral("0"));
  SpeedButton14 = StepButton(shadow, "SpeedButton14", false);
  SpeedButton16 = StepButton(shadow, "SpeedButton16", true);
  auto* sl = new QGridLayout(shadow);
  sl->addWidget(chShadowVisible, 0, 0);
  sl->addWidget(bbShadowColor, 0, 1);
  sl->addLayout(Thickness(shadow, edShadowWidth, SpeedButton16, SpeedButton14), 1, 0, 1, 2);
  // The thickness edits are read-only. Only StepThickness changes them, and it writes the legend
  // in the same step.
  for (QLineEdit* edit : {edFrameWidth, edShadowWidth}) {
    edit->setReadOnly(true);
    edit->setMaximumWidth(40);
  }

  auto* left = new QVBoxLayout;
  left->addWidget(rgLType);
  left->addWidget(chLegendVisible);
  left->addWidget(chTransparent);
  left->addWidget(bbLegendColor);
  left->addWidget(bbLegendFont);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(rgPosition);
  right->addWidget(frame);
  right->addWidget(shadow);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(left);
  layout->addLayout(right, 1);
  Connect();
}

// Index 1 selects the colour legend; every other index, including none, falls back to the series
// legend.
TPlotLegendBase& TLegendsPage::Target() const
{
  if (rgLType->ItemIndex() == 1)
    return *d_.Plot->ColorLegend;
  return *d_.Plot->Legend;
}

void TLegendsPage::Connect()
{
  // Switching type refills the page from the other legend. Filling is forced on so the refilled
  // controls write nothing back, and the Settings page's bar style combo is reset from the plot at
  // the same time. The earlier Filling value is restored afterwards, so a switch made during the
  // dialog's own fill stays in filling.
  rgLType->OnClick = [this] {
    const bool filling = d_.Filling;
    d_.Filling = true;
    Fill();
    d_.Settings->cbBarStyle->setCurrentIndex(d_.Plot->BarStyle());
    d_.Filling = filling;
  };
  // The checkboxes react to clicked, which the setChecked calls in Fill do not emit.
  connect(chLegendVisible, &QCheckBox::clicked, this, [this](bool on) { d_.Change([&] { Target().SetVisible(on); }); });
  connect(chTransparent, &QCheckBox::clicked, this,
          [this](bool on) { d_.Change([&] { Target().SetTransparentBackGround(on); }); });
  // The position index is cast to TLegendStyle, so the order Right, Left, Bottom, Top has to
  // follow that enum; Fill sets it back from Style().
  rgPosition->OnClick = [this] {
    d_.Change([this] { Target().SetStyle(plot::TLegendStyle(rgPosition->ItemIndex())); });
  };
  connect(chFrameVisible, &QCheckBox::clicked, this,
          [this](bool on) { d_.Change([&] { Target().SetFrameVisible(on); }); });
  connect(chShadowVisible, &QCheckBox::clicked, this,
          [this](bool on) { d_.Change([&] { Target().SetShadowVisible(on); }); });
  // activated fires only for a user choice, not for Fill's setCurrentIndex. The index is cast to
  // TPenStyle, so the combo items follow that enum's order.
  connect(cbFrameStyle, &QComboBox::activated, this,
          [this](int index) { d_.Change([&] { Target().SetFrameStyle(platform::TPenStyle(index)); }); });
  // Colour and font buttons act also while the page fills.
  const auto colorButton = [this](QPushButton* button, auto get, auto set) {
    // get and set are captured by value, so each button keeps its own pair of accessors after the
    // helper returns. Target is read at click time, so the colour goes to the legend selected at
    // that moment.
    connect(button, &QPushButton::clicked, this, [this, get, set] {
      platform::TColor color = get(Target());
      if (!ChooseColor(color))
        return;
      set(Target(), color);
      d_.MarkChanged();
      d_.ApplyIfLive();
    });
  };
  colorButton(bbLegendColor, [](TPlotLegendBase& l) { return l.Color(); },
              [](TPlotLegendBase& l, platform::TColor c) { l.SetColor(c); });
  colorButton(BitBtn2, [](TPlotLegendBase& l) { return l.FrameColor(); },
              [](TPlotLegendBase& l, platform::TColor c) { l.SetFrameColor(c); });
  colorButton(bbShadowColor, [](TPlotLegendBase& l) { return l.ShadowColor(); },
              [](TPlotLegendBase& l, platform::TColor c) { l.SetShadowColor(c); });
  connect(bbLegendFont, &QPushButton::clicked, this, [this] {
    platform::TFont font;
    // The chooser edits a copy filled with Assign from the target's font; cancelling leaves the
    // legend unchanged.
    font.Assign(Target().Font());
    if (!ChooseFont(font))
      return;
    Target().SetFont(font);
    d_.MarkChanged();
    d_.ApplyIfLive();
  });
  // The last argument tells StepThickness which thickness to write: true for the frame, false for
  // the shadow.
  connect(SpeedButton13, &QToolButton::clicked, this, [this] { StepThickness(*edFrameWidth, -1, true); });
  connect(SpeedButton15, &QToolButton::clicked, this, [this] { StepThickness(*edFrameWidth, 1, true); });
  connect(SpeedButton14, &QToolButton::clicked, this, [this] { StepThickness(*edShadowWidth, -1, false); });
  connect(SpeedButton16, &QToolButton::clicked, this, [this] { StepThickness(*edShadowWidth, 1, false); });
}

void TLegendsPage::Fill()
{
  // Every control is set from the one legend Target picks, so Fill after a type switch shows the
  // other legend's values.
  TPlotLegendBase& legend = Target();
  chTransparent->setChecked(legend.TransparentBackGround());
  chLegendVisible->setChecked(legend.Visible());
  chFrameVisible->setChecked(legend.FrameVisible());
  chShadowVisible->setChecked(legend.ShadowVisible());
  edFrameWidth->setText(QString::number(legend.FrameThickness()));
  edShadowWidth->setText(QString::number(legend.ShadowThickness()));
  rgPosition->SetItemIndex(legend.Style());
  cbFrameStyle->setCurrentIndex(int(legend.FrameStyle()));
}

// Steps one thickness by delta, keeps it within kMinLegendThickness to kMaxLegendThickness and
// writes it to the target legend. Text that is not a number is reset to the bound in the step's
// direction and the legend is left alone. A step that would leave the range does nothing. Example:
// frame text 3 with delta +1 becomes 4, followed by SetFrameThickness(4).
void TLegendsPage::StepThickness(QLineEdit& edit, int delta, bool frame)
{
  if (d_.Filling)
    return;
  bool number = false;
  int value = TextToInt(edit.text(), 0, &number);
  if (!number) {
    edit.setText(QString::number(delta < 0 ? kMinLegendThickness : kMaxLegendThickness));
    return;
  }
  if ((delta < 0 && value <= kMinLegendThickness) || (delta > 0 && value >= kMaxLegendThickness))
    return;
  value += delta;
  edit.setText(QString::number(value));
  // While a larger thickness is written and applied the whole dialog is disabled; it is enabled
  // again at the end for either direction.
  if (delta > 0)
    d_.setEnabled(false);
  if (frame)
    Target().SetFrameThickness(value);
  else
    Target().SetShadowThickness(value);
  d_.MarkChanged();
  d_.ApplyIfLive();
  d_.setEnabled(true);
}

}  // namespace plotui
