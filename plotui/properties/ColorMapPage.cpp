/*
 * Edits the colour-map layer of the graph, which is the first contour layer that has a colour map.
 * Fill finds that layer and loads its palette, quality, cut-off limits and transparency into the
 * controls. The handlers set up by Connect then write choices back to the layer. Palette and
 * quality take effect at once through RepaintBusy, transparency through the dialog's live-update
 * path, and the cut-off limits only when Apply is pressed. Each handler that touches the layer
 * returns early when Fill found none.
 */
#include "plotui/properties/ColorMapPage.h"

#include "plotui/properties/GraphProperties.h"
#include "plotui/properties/PropertiesWidgets.h"

#include "plot/contour/Contour.h"
#include "plot/graph/Graph.h"
#include "plot/support/GraphValidates.h"

#include "platform/Color.h"
#include "platform/HourglassCursor.h"
#include "platform/MessageDlg.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace plotui {

namespace {

// The preview strip is split into this many bands; with the strip 330 pixels wide, each band is 3
// pixels.
constexpr int kPreviewBands = 110;

// The number of a text as the standard conversion reads it.
bool ReadNumber(const QString& text, double& value)
{
  bool ok = false;
  value = text.trimmed().toDouble(&ok);
  // A conversion that succeeds but yields infinity or NaN still counts as a failure, so a cut-off
  // limit written to the layer is always finite; empty or non-numeric text fails too.
  return ok && std::isfinite(value);
}

}  // namespace

TColorMapPage::TColorMapPage(TfmGraphProperties& dialog, QWidget* parent) : QWidget(parent), d_(dialog)
{
  rgPalette = NamedRadios(this, "rgPalette", QStringLiteral("Palette"),
                     {QStringLiteral("Rainbow"), QStringLiteral("Black"), QStringLiteral("Red"), QStringLiteral("Blue"),
                      QStringLiteral("Yellow"), QStringLiteral("Green"), QStringLiteral("Aqua"),
                      QStringLiteral("Fuchsia")});
  // The eight palette names are laid out in two columns.
  rgPalette->SetColumns(2);
  // Defaults only: Fill replaces them with the layer's own palette and quality.
  rgPalette->SetItemIndex(0);
  rgQuality = NamedRadios(this, "rgQuality", QStringLiteral("Quality"),
                     {QStringLiteral("High"), QStringLiteral("Good"), QStringLiteral("Middle"), QStringLiteral("Poor"),
                      QStringLiteral("Low")});
  // Index 2 is "Middle", the third of the five qualities.
  rgQuality->SetItemIndex(2);
  auto* cut = new QGroupBox(QStringLiteral("Cut off Color  Shading for values"), this);
  ckLoColor = NamedCheck(cut, "ckLoColor", QStringLiteral("Greater than"));
  ckHiColor = NamedCheck(cut, "ckHiColor", QStringLiteral("Less than"));
  edLoColor = NamedEdit(cut, "edLoColor");
  edHiColor = NamedEdit(cut, "edHiColor");
  pnLoColor = new QLabel(cut);
  pnLoColor->setObjectName(QStringLiteral("pnLoColor"));
  pnHiColor = new QLabel(cut);
  pnHiColor->setObjectName(QStringLiteral("pnHiColor"));
  for (QLabel* l : {pnLoColor, pnHiColor})
    l->setFrameShape(QFrame::Panel);
  // Apply is the only path that writes the cut-off limits and their Fixed switches to the layer.
  Button2 = NamedButton(cut, "Button2", QStringLiteral("Apply"));
  auto* c = new QGridLayout(cut);
  c->addWidget(Caption(cut, QStringLiteral("Min")), 0, 1);
  c->addWidget(Caption(cut, QStringLiteral("Max")), 0, 2);
  c->addWidget(pnLoColor, 1, 1);
  c->addWidget(pnHiColor, 1, 2);
  c->addWidget(ckLoColor, 2, 0);
  c->addWidget(edLoColor, 2, 1);
  c->addWidget(ckHiColor, 3, 0);
  c->addWidget(edHiColor, 3, 2);
  c->addWidget(Button2, 4, 2);
  cbTransparent = NamedCheck(this, "cbTransparent", QStringLiteral("Transparent"));
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  // DrawPalette renders into an image of exactly this size, so the band width follows from it.
  Image1->setFixedSize(330, 20);

  auto* top = new QHBoxLayout;
  top->addWidget(rgPalette);
  top->addWidget(rgQuality);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top);
  layout->addWidget(Image1);
  layout->addWidget(cut);
  layout->addWidget(cbTransparent);
  layout->addStretch();
  Connect();
}

void TColorMapPage::Connect()
{
  // A new palette is stored, the preview strip is redrawn from it and the graph is painted at
  // once.
  rgPalette->OnClick = [this] {
    if (!ContourLayer)
      return;
    ContourLayer->Palette = rgPalette->ItemIndex();
    DrawPalette();
    RepaintBusy();
  };
  rgQuality->OnClick = [this] {
    if (d_.Filling || !ContourLayer)
      return;
    // The layer's Quality counts from 1: High, the first button, is 1 and Low is 5; Fill subtracts
    // the 1 again.
    ContourLayer->Quality = rgQuality->ItemIndex() + 1;
    RepaintBusy();
  };
  connect(ckLoColor, &QCheckBox::toggled, this, [this](bool on) {
    edLoColor->setEnabled(on);
    // Only the flag is raised: the switch reaches the layer when Apply is pressed, and the
    // dialog's Apply button is not enabled here.
    d_.Changed = true;
  });
  connect(ckHiColor, &QCheckBox::toggled, this, [this](bool on) {
    edHiColor->setEnabled(on);
    d_.Changed = true;
  });
  for (QLineEdit* edit : {edLoColor, edHiColor})
    connect(edit, &QLineEdit::textChanged, this, [this, edit] {
      if (d_.Filling)
        return;
      // The edit's validator filters what was typed; the value itself waits for Apply.
      d_.RealValidator(edit)->FilterInput();
      d_.Changed = true;
    });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(cbTransparent, &QCheckBox::clicked, this, [this](bool on) {
    if (d_.Filling || !ContourLayer)
      return;
    ContourLayer->Transparent = on;
    // Transparency goes through the dialog's usual path: it is marked as changed, then painted if
    // live update is on.
    d_.MarkChanged();
    d_.ApplyIfLive();
  });
}

bool TColorMapPage::Fill()
{
  // Cleared first, so a graph without a colour-map layer keeps no layer from an earlier call.
  ContourLayer = nullptr;
  for (const auto& layer : d_.Graph->Layers)
    if (auto* contour = dynamic_cast<plot::TContour*>(layer.get()); contour && contour->GetColorMap()) {
      ContourLayer = contour;
      break;
    }
  // False makes the dialog's Execute hide the Color Map tab.
  if (!ContourLayer)
    return false;
  cbTransparent->setChecked(ContourLayer->Transparent);
  // The group opens on the layer's own palette.
  rgPalette->SetItemIndex(ContourLayer->Palette);
  DrawPalette();
  edHiColor->setText(GeneralText(ContourLayer->ScaleMax, 7));
  edLoColor->setText(GeneralText(ContourLayer->ScaleMin, 7));
  ckHiColor->setChecked(ContourLayer->UpperFixed);
  ckLoColor->setChecked(ContourLayer->LowerFixed);
  edHiColor->setEnabled(ckHiColor->isChecked());
  edLoColor->setEnabled(ckLoColor->isChecked());
  // The panels show the data's own z range beside the editable limits.
  pnHiColor->setText(GeneralText(ContourLayer->GetZMax(), 7));
  pnLoColor->setText(GeneralText(ContourLayer->GetZMin(), 7));
  rgQuality->SetItemIndex(ContourLayer->Quality - 1);
  return true;
}

void TColorMapPage::DrawPalette()
{
  if (!ContourLayer)
    return;
  QImage image(Image1->size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // Band width in pixels, possibly fractional; each band's edges are rounded separately so that
  // neighbouring bands meet without gap or overlap. With 330 pixels, band 0 covers 0 to 3 and band
  // 109 covers 327 to 330.
  const double w = double(image.width()) / kPreviewBands;
  for (int i = 0; i < kPreviewBands; ++i) {
    const int left = int(std::lround(i * w));
    const int right = int(std::lround(i * w + w));
    painter.fillRect(QRect(left, 0, right - left, image.height()),
                     platform::ToQColor(ContourLayer->GetScaleColor(2 * i + 10)));
  }
  painter.end();
  Image1->setPixmap(QPixmap::fromImage(image));
}

void TColorMapPage::RepaintBusy()
{
  platform::HourglassCursor busy;
  d_.Graph->Paint();
  // Painting shows the pending state, so the flag is cleared; unlike ApplyIfLive, this path does
  // not call the plot's AfterChangeProperties.
  d_.Changed = false;
}

void TColorMapPage::Button2Click()
{
  if (!ContourLayer)
    return;
  // Both limits are read before either is assigned.
  double hi = 0, lo = 0;
  // The maximum is checked first; the first field that fails is named in the message and nothing
  // is written to the layer.
  for (auto [edit, value] : {std::pair{edHiColor, &hi}, {edLoColor, &lo}})
    if (!ReadNumber(edit->text(), *value)) {
      platform::MessageDlg(QStringLiteral("'%1' is not a valid floating point value").arg(edit->text()),
                           platform::mtError, platform::mbOK);
      return;
    }
  ContourLayer->ScaleMax = hi;
  ContourLayer->ScaleMin = lo;
  ContourLayer->UpperFixed = ckHiColor->isChecked();
  ContourLayer->LowerFixed = ckLoColor->isChecked();
  // Repainted only when something raised Changed since the last paint, such as a toggled switch or
  // a typed limit.
  if (d_.Changed)
    RepaintBusy();
}

}  // namespace plotui
