/*
 * Builds the Info page of the properties dialog and ties its controls to the plot's TPlotInfo.
 * Fill copies the info's style, position, digit count and six show switches into the controls.
 * Each control's handler goes through the dialog's Change, which leaves the plot untouched while
 * the dialog is filling; otherwise it writes the value, marks the change and applies it when live.
 * Colour, font and format help open their own modal choosers.
 */
#include "plotui/properties/InfoPage.h"

#include "plotui/Plot.h"
#include "plotui/dialogs/GraphFormatHelp.h"
#include "plotui/properties/GraphProperties.h"
#include "plotui/properties/PropertiesWidgets.h"

#include "plot/support/GraphValidates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace plotui {

TInfoPage::TInfoPage(TfmGraphProperties& dialog, QWidget* parent) : QWidget(parent), d_(dialog)
{
  // Both combos list their items in enum order, because a chosen index is cast to TInfoStyle or
  // TInfoPosition and Fill sets the index from the stored value.
  cmbStyle = NamedCombo(this, "cmbStyle",
                        {QStringLiteral("Round Rectangle"), QStringLiteral("Rectangle"), QStringLiteral("NoBubble")});
  cmbPosition = NamedCombo(this, "cmbPosition",
                           {QStringLiteral("RightTop"), QStringLiteral("TopCenter"), QStringLiteral("LeftTop"),
                            QStringLiteral("RightBottom"), QStringLiteral("BottomCenter"),
                            QStringLiteral("LeftBottom")});
  btnColor = NamedButton(this, "btnColor", QStringLiteral("Color..."));
  btnFont = NamedButton(this, "btnFont", QStringLiteral("Font..."));
  edGeneral = NamedEdit(this, "edGeneral", QStringLiteral("7"));
  Edit3 = NamedEdit(this, "Edit3");
  Edit4 = NamedEdit(this, "Edit4");
  Button13 = NamedButton(this, "Button13", QStringLiteral("&Help"));
  auto* bubble = new QGroupBox(QStringLiteral("Bubble Settings"), this);
  auto* b = new QGridLayout(bubble);
  b->addWidget(Caption(bubble, QStringLiteral("Style")), 0, 0);
  b->addWidget(cmbStyle, 0, 1);
  b->addWidget(Caption(bubble, QStringLiteral("Position ")), 1, 0);
  b->addWidget(cmbPosition, 1, 1);
  b->addWidget(btnColor, 2, 0);
  b->addWidget(btnFont, 2, 1);
  auto* formats = new QGroupBox(QStringLiteral("Formats"), this);
  auto* f = new QGridLayout(formats);
  f->addWidget(Caption(formats, QStringLiteral("Default Format (minimum digits )")), 0, 0);
  f->addWidget(edGeneral, 0, 1);
  f->addWidget(Caption(formats, QStringLiteral("Special X Values Format")), 1, 0);
  f->addWidget(Edit3, 1, 1);
  f->addWidget(Caption(formats, QStringLiteral("Special Y Values Format")), 2, 0);
  f->addWidget(Edit4, 2, 1);
  f->addWidget(Button13, 3, 1);

  auto* show = new QGroupBox(QStringLiteral("Show"), this);
  show->setObjectName(QStringLiteral("pnlInfoShow"));
  pnlInfoShow = show;
  chbPointName = NamedCheck(show, "chbPointName", QStringLiteral("Point Name as X Name"));
  chbSeriesName = NamedCheck(show, "chbSeriesName", QStringLiteral("Series Name as Y Name"));
  chbPointValue = NamedCheck(show, "chbPointValue", QStringLiteral("X as Point Name Value"));
  chbSeriesValue = NamedCheck(show, "chbSeriesValue", QStringLiteral("Y as Series Name Value"));
  chbPointVisible = NamedCheck(show, "chbPointVisible", QStringLiteral("X Info Visible"));
  chbSeriesVisible = NamedCheck(show, "chbSeriesVisible", QStringLiteral("Y Info Visible"));
  auto* s = new QGridLayout(show);
  s->addWidget(chbPointName, 0, 0);
  s->addWidget(chbSeriesName, 0, 1);
  s->addWidget(chbPointValue, 1, 0);
  s->addWidget(chbSeriesValue, 1, 1);
  s->addWidget(chbPointVisible, 2, 0);
  s->addWidget(chbSeriesVisible, 2, 1);

  auto* top = new QHBoxLayout;
  top->addWidget(bubble);
  top->addWidget(formats);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top);
  layout->addWidget(show);
  layout->addStretch();
  Connect();
}

// Fill does not set Filling itself. setCurrentIndex and setText emit currentIndexChanged and
// textChanged, and those handlers keep out of the plot only because the dialog's Filling is set
// while the pages fill. The checkboxes listen to clicked, which setChecked does not emit.
void TInfoPage::Fill()
{
  // d_.Plot must already point at the plot whose info is shown.
  const TPlotInfo& info = *d_.Plot->Info;
  cmbStyle->setCurrentIndex(info.Style());
  cmbPosition->setCurrentIndex(info.Position());
  edGeneral->setText(QString::number(info.NumberOfGeneralDigits()));
  chbPointName->setChecked(info.PointName());
  chbSeriesName->setChecked(info.SeriesName());
  chbPointValue->setChecked(info.PointValue());
  chbSeriesValue->setChecked(info.SeriesValue());
  chbPointVisible->setChecked(info.PointVisible());
  chbSeriesVisible->setChecked(info.SeriesVisible());
}

void TInfoPage::Connect()
{
  // Wraps a write to the plot's info in the dialog's Change, so every handler below shares its
  // filling check, its change mark and its live apply.
  const auto change = [this](const std::function<void(TPlotInfo&)>& write) {
    d_.Change([&] { write(*d_.Plot->Info); });
  };
  // currentIndexChanged also fires for programmatic index changes, including the ones Fill makes.
  connect(cmbStyle, &QComboBox::currentIndexChanged, this,
          [change](int i) { change([i](TPlotInfo& info) { info.SetStyle(plot::TInfoStyle(i)); }); });
  connect(cmbPosition, &QComboBox::currentIndexChanged, this,
          [change](int i) { change([i](TPlotInfo& info) { info.SetPosition(plot::TInfoPosition(i)); }); });
  // The chooser starts from the current colour and edits this copy; only an accepted choice is
  // written.
  connect(btnColor, &QPushButton::clicked, this, [this, change] {
    platform::TColor color = d_.Plot->Info->Color();
    if (ChooseColor(color))
      change([color](TPlotInfo& info) { info.SetColor(color); });
  });
  // The copy is filled with Assign from the info's font before the chooser edits it, and a
  // cancelled chooser writes nothing.
  connect(btnFont, &QPushButton::clicked, this, [this, change] {
    platform::TFont font;
    font.Assign(d_.Plot->Info->Font());
    if (ChooseFont(font))
      change([&font](TPlotInfo& info) { info.SetFont(font); });
  });
  // TypedInt yields the validator only once the typed text passes, so partial or out-of-range text
  // writes nothing. During filling it yields null, which keeps Fill's setText from writing back.
  connect(edGeneral, &QLineEdit::textChanged, this, [this, change] {
    if (plot::TIntValidate* v = d_.TypedInt(edGeneral))
      change([v](TPlotInfo& info) { info.SetNumberOfGeneralDigits(v->GetValue()); });
  });
  // Each checkbox is paired with the TPlotInfo setter it drives, and one loop connects all six;
  // std::invoke calls the member pointer on the info with the new checked state.
  const std::pair<QCheckBox*, void (TPlotInfo::*)(bool)> switches[] = {
      {chbPointName, &TPlotInfo::SetPointName},       {chbSeriesName, &TPlotInfo::SetSeriesName},
      {chbPointValue, &TPlotInfo::SetPointValue},     {chbSeriesValue, &TPlotInfo::SetSeriesValue},
      {chbPointVisible, &TPlotInfo::SetPointVisible}, {chbSeriesVisible, &TPlotInfo::SetSeriesVisible},
  };
  for (const auto& [box, setter] : switches)
    connect(box, &QCheckBox::clicked, this,
            [change, setter](bool on) { change([setter, on](TPlotInfo& info) { std::invoke(setter, info, on); }); });
  // The format help opens as its own modal dialog, created on the stack and destroyed when it
  // closes.
  connect(Button13, &QPushButton::clicked, this, [] {
    TfmGraphFormatHelp help;
    help.ShowModal();
  });
}

}  // namespace plotui
