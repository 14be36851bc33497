/*
 * Print preview dialog for one panel. The constructor builds the controls and connects them, and
 * the panel must be attached through Page().SetImage before the dialog is shown, since Panel()
 * throws without one. On the first show, FormShow lists the printers, sets the printer to
 * landscape and copies the panel's print settings into the controls. Margins travel in both
 * directions: typed or stepped values go through MarginEdited into the panel, and changes reported
 * by the page go through MarginsChanged back into the up-downs. The flags loading_,
 * marginsUpdating_, propUpdating_ and listingPrinters_ keep handlers from reacting to the dialog's
 * own writes.
 */
#include "chart/output/ChartPreview.h"

#include "chart/output/PreviewPage.h"
#include "chart/support/FlagScope.h"
#include "platform/ExceptionBoundary.h"
#include "platform/HourglassCursor.h"
#include "platform/PrintJob.h"
#include "platform/Printer.h"
#include "platform/PrinterSetupDialogs.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace chart {

namespace {

// Sides 0 to 3 give Left, Top, Right and Bottom, and any other value gives Bottom, so (side + 2) %
// 4 pairs Left with Right and Top with Bottom.
int& SideOf(TRect& r, int side)
{
  switch (side) {
  case 0:
    return r.Left;
  case 1:
    return r.Top;
  case 2:
    return r.Right;
  default:
    return r.Bottom;
  }
}

QPushButton* PreviewButton(const QString& caption, const char* name, QWidget* parent)
{
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  // With autoDefault off, a button that has focus does not take Enter away from the default button
  // set later.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TChartPreview::TChartPreview(QWidget* owner) : platform::Form(owner)
{
  setObjectName(QStringLiteral("ChartPreview"));
  setWindowTitle(kPreviewCaption);
  resize(780, 560);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* top = new QHBoxLayout;
  top->setContentsMargins(6, 6, 6, 6);
  auto* printerLabel = new QLabel(QStringLiteral("P&rinter:"), this);
  printers_ = new QComboBox(this);
  printers_->setObjectName(QStringLiteral("Printers"));
  printers_->setMinimumWidth(220);
  printerLabel->setBuddy(printers_);
  setupPrinter_ = PreviewButton(QStringLiteral("Printer &Setup..."), "BSetupPrinter", this);
  close_ = PreviewButton(QStringLiteral("Close"), "BClose", this);
  print_ = PreviewButton(QStringLiteral("&Print"), "BPrint", this);
  top->addWidget(printerLabel);
  top->addWidget(printers_);
  top->addWidget(setupPrinter_);
  top->addStretch();
  top->addWidget(close_);
  top->addWidget(print_);
  layout->addLayout(top);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(6, 0, 0, 0);
  auto* left = new QVBoxLayout;
  orientation_ = new platform::RadioGroup(this);
  orientation_->setObjectName(QStringLiteral("Orientation"));
  orientation_->setTitle(QStringLiteral("Paper Orientation:"));
  orientation_->SetItems({QStringLiteral("P&ortrait"), QStringLiteral("&Landscape")});
  orientation_->SetItemIndex(1);
  left->addWidget(orientation_);

  marginsGroup_ = new QGroupBox(QStringLiteral("Margins (%)"), this);
  marginsGroup_->setObjectName(QStringLiteral("GBMargins"));
  auto* cross = new QGridLayout(marginsGroup_);
  static constexpr const char* kEditNames[4] = {"SELeftMa", "SETopMa", "SERightMa", "SEBotMa"};
  static constexpr const char* kUpDownNames[4] = {"UDLeftMa", "UDTopMa", "UDRightMa", "UDBotMa"};
  // The cells form a cross: top sits in the middle of row 0, left and right on row 1, and bottom
  // in the middle of row 2.
  static constexpr int kCells[4][2] = {{1, 0}, {0, 1}, {1, 2}, {2, 1}};  // row, column
  for (int side = 0; side < 4; ++side) {
    auto* edit = new QLineEdit(QStringLiteral("0"), marginsGroup_);
    edit->setObjectName(QString::fromLatin1(kEditNames[side]));
    edit->setFixedWidth(36);
    auto* upDown = new platform::UpDown(marginsGroup_);
    upDown->setObjectName(QString::fromLatin1(kUpDownNames[side]));
    upDown->SetMin(0);
    upDown->SetMax(100);
    upDown->SetAssociate(edit);
    // The up-down takes the edit's height so each pair lines up as one control.
    upDown->setFixedHeight(edit->sizeHint().height());
    auto* cell = new QHBoxLayout;
    cell->setSpacing(0);
    cell->addWidget(edit);
    cell->addWidget(upDown);
    cross->addLayout(cell, kCells[side][0], kCells[side][1]);
    edits_[side] = edit;
    upDowns_[side] = upDown;
    // Each edit reports its own side to MarginEdited, so typing in any of the four edits goes
    // through the same checks.
    connect(edit, &QLineEdit::textChanged, this,
            platform::Guarded([this, side](const QString&) { MarginEdited(TSide(side)); }));
  }
  left->addWidget(marginsGroup_);

  showMargins_ = new QCheckBox(QStringLiteral("&View Margins"), this);
  showMargins_->setObjectName(QStringLiteral("ShowMargins"));
  showMargins_->setChecked(true);
  left->addWidget(showMargins_);
  reset_ = PreviewButton(QStringLiteral("Reset &Margins"), "BReset", this);
  reset_->setEnabled(false);
  left->addWidget(reset_);

  detailGroup_ = new QGroupBox(QStringLiteral("Detail:"), this);
  detailGroup_->setObjectName(QStringLiteral("ChangeDetailGroup"));
  auto* detail = new QGridLayout(detailGroup_);
  resolution_ = new QScrollBar(Qt::Horizontal, detailGroup_);
  resolution_->setObjectName(QStringLiteral("Resolution"));
  // Positions run from -100 at "More" to 0 at "Normal", and ResolutionChange passes each one
  // unchanged to the panel's PrintResolution.
  resolution_->setRange(-100, 0);
  resolution_->setPageStep(10);
  resolution_->setInvertedControls(false);  // the arrow keys go the way they point: left is "More"
  resolution_->setValue(0);
  detail->addWidget(resolution_, 0, 0, 1, 2);
  detail->addWidget(new QLabel(QStringLiteral("More"), detailGroup_), 1, 0, Qt::AlignLeft);
  detail->addWidget(new QLabel(QStringLiteral("Normal"), detailGroup_), 1, 1, Qt::AlignRight);
  left->addWidget(detailGroup_);

  proportional_ = new QCheckBox(QStringLiteral("Proportional"), this);
  proportional_->setObjectName(QStringLiteral("CBProp"));
  proportional_->setChecked(true);
  left->addWidget(proportional_);
  left->addStretch();
  body->addLayout(left);

  page_ = new TTeePreviewPage(this);
  page_->setObjectName(QStringLiteral("Page"));
  // The page reports every margin change here, with fromDragging telling whether it came from a
  // drag.
  page_->OnChangeMargins = [this](TTeePreviewPage&, bool fromDragging, const TRect& margins) {
    MarginsChanged(fromDragging, margins);
  };
  body->addWidget(page_, 1);
  layout->addLayout(body, 1);

  BindModalButton(close_, platform::mrOk);
  SetDefaultButton(close_);
  SetCancelButton(close_);
  SetKeyPreview(true);

  // Refilling the combo in LoadPrinters fires currentIndexChanged; listingPrinters_ keeps those
  // refills from reaching PrintersChange.
  connect(printers_, &QComboBox::currentIndexChanged, this, platform::Guarded([this](int index) {
            if (!listingPrinters_)
              PrintersChange(index);
          }));
  connect(setupPrinter_, &QPushButton::clicked, this, platform::Guarded([this](bool) { BSetupPrinterClick(); }));
  orientation_->OnClick = [this] { OrientationClick(); };
  connect(showMargins_, &QCheckBox::toggled, this,
          platform::Guarded([this](bool on) { page_->SetShowMargins(on); }));
  connect(reset_, &QPushButton::clicked, this, platform::Guarded([this](bool) { BResetClick(); }));
  connect(resolution_, &QScrollBar::valueChanged, this,
          platform::Guarded([this](int position) { ResolutionChange(position); }));
  connect(proportional_, &QCheckBox::toggled, this, platform::Guarded([this](bool) { CBPropClick(); }));
  connect(print_, &QPushButton::clicked, this, platform::Guarded([this](bool) { BPrintClick(); }));
}

TChartPreview::~TChartPreview() = default;

// Every handler that reaches the panel goes through here, so each of them throws when no panel has
// been attached.
TCustomTeePanel& TChartPreview::Panel() const
{
  TCustomTeePanel* panel = page_->Image();
  if (!panel)
    throw std::logic_error("the chart preview has no chart");
  return *panel;
}

void TChartPreview::showEvent(QShowEvent* event)
{
  platform::Form::showEvent(event);
  // loading_ stays set until FormShow completes, so the setup runs on the first show and is
  // skipped on later ones.
  if (loading_)
    platform::Guard([this] { FormShow(); });
}

void TChartPreview::FormShow()
{
  if (const QScreen* shown = screen())
    move(shown->availableGeometry().center() - rect().center());
  LoadPrinters();
  // The printer is set to landscape on every first show, which matches the radio group's initial
  // index of 1.
  platform::Printer().SetOrientation(platform::TPrinterOrientation::poLandscape);
  TCustomTeePanel& panel = Panel();
  proportional_->setChecked(panel.PrintProportional());
  resolution_->setValue(panel.PrintResolution());
  // These margins are what Reset returns to; RecalcMargins replaces them with computed ones when
  // the panel prints proportionally.
  resetMargins_ = panel.PrintMargins();
  RecalcMargins();
  loading_ = false;
}

void TChartPreview::LoadPrinters()
{
  // The flag scope covers the whole refill, including setCurrentIndex, so selecting the printer's
  // current index does not count as a user choice.
  const TFlagScope listing(listingPrinters_, false);
  const platform::TPrinter& printer = platform::Printer();
  printers_->clear();
  printers_->addItems(printer.Printers());
  printers_->setCurrentIndex(printer.PrinterIndex());
}

void TChartPreview::UpdateOrientation()
{
  // Portrait selects item 0, and any other orientation selects item 1.
  orientation_->SetItemIndex(platform::Printer().Orientation() == platform::TPrinterOrientation::poPortrait ? 0 : 1);
}

void TChartPreview::PrintersChange(int index)
{
  // After a new printer is picked, its orientation is read back into the radio group and then
  // applied again, which also recalculates the margins.
  platform::Printer().SetPrinterIndex(index);
  UpdateOrientation();
  OrientationClick();
}

void TChartPreview::BSetupPrinterClick()
{
  platform::TPrinterSetupDialog dialog;
  dialog.Target = &platform::Printer();
  // A cancelled setup leaves the printer list, orientation and margins as they were.
  if (!dialog.Execute())
    return;
  LoadPrinters();
  UpdateOrientation();
  // Another paper or printer: the page and proportional margins follow it.
  RecalcMargins();
  page_->InvalidatePage();
}

void TChartPreview::OrientationClick()
{
  platform::Printer().SetOrientation(orientation_->ItemIndex() == 0 ? platform::TPrinterOrientation::poPortrait
                                                                     : platform::TPrinterOrientation::poLandscape);
  RecalcMargins();
  page_->InvalidatePage();
}

// A typed or stepped margin; refused when it and its opposite leave nothing between them.
void TChartPreview::MarginEdited(TSide side)
{
  // Ignored while loading, while the dialog writes positions itself, or when no panel is attached.
  if (loading_ || marginsUpdating_ || !page_->Image())
    return;
  bool ok = false;
  // Text that does not parse, such as an empty edit or a lone "-", is skipped until it becomes a
  // number.
  const int typed = edits_[side]->text().trimmed().toInt(&ok);
  if (!ok)
    return;  // nothing to take yet
  platform::UpDown& upDown = *upDowns_[side];
  // The value is clamped to the up-down's range, 0 to 100 as set in the constructor, so a typed
  // 150 becomes 100.
  const int position = std::clamp(typed, upDown.Min(), upDown.Max());
  TRect margins = Panel().PrintMargins();
  int& margin = SideOf(margins, side);
  const int opposite = SideOf(margins, (side + 2) % 4);
  {
    // Setting the position writes the edit again, and that re-entry into MarginEdited returns at
    // once because marginsUpdating_ is set.
    const TFlagScope updating(marginsUpdating_, false);  // the edit written back changes nothing more
    // With the right margin at 45, a typed left margin of 60 gives 105 and the up-down reverts to
    // the current left margin; with the right margin at 30 the sum is 90, so 60 is taken.
    if (opposite + position >= 100) {
      upDown.SetPosition(margin);
      return;
    }
    upDown.SetPosition(position);
  }
  // margin refers into the local copy, so the panel only changes when SetPrintMargins is called.
  margin = position;
  Panel().SetPrintMargins(margins);
  MarginsUpdated();
}

void TChartPreview::BResetClick()
{
  // Restores the margins recorded on the first show or by the last proportional recalculation.
  Panel().SetPrintMargins(resetMargins_);
  MarginsChanged(false, Panel().PrintMargins());
}

void TChartPreview::ResolutionChange(int position)
{
  if (loading_)
    return;
  Panel().SetPrintResolution(position);
  page_->InvalidatePage();
  UpdateOrientation();
}

void TChartPreview::CBPropClick()
{
  // propUpdating_ is set while MarginsChanged unchecks the box after a drag, and loading_ is set
  // while FormShow sets it, so neither change is written back to the panel.
  if (propUpdating_ || loading_)
    return;
  Panel().SetPrintProportional(proportional_->isChecked());
  RecalcMargins();
}

void TChartPreview::BPrintClick()
{
  const platform::HourglassCursor hourglass;
  platform::RunPrintJob(Panel().objectName(), QStringLiteral("The chart was printed to the file "),
                        [this] { page_->Print(); });
}

void TChartPreview::RecalcMargins()
{
  TCustomTeePanel& panel = Panel();
  // The computed proportional margins also become the reset target, so Reset keeps returning to
  // them until another recalculation.
  if (panel.PrintProportional()) {
    panel.CalcProportionalMargins();
    resetMargins_ = panel.PrintMargins();
  }
  UpdateOrientation();
  MarginsChanged(false, panel.PrintMargins());
}

void TChartPreview::MarginsChanged(bool fromDragging, const TRect& margins)
{
  {
    // Setting the up-downs rewrites the edits; marginsUpdating_ makes the MarginEdited calls this
    // causes return at once.
    const TFlagScope updating(marginsUpdating_, false);
    upDowns_[sdLeft]->SetPosition(margins.Left);
    upDowns_[sdRight]->SetPosition(margins.Right);
    upDowns_[sdTop]->SetPosition(margins.Top);
    upDowns_[sdBottom]->SetPosition(margins.Bottom);
    // Dragging a margin turns proportional printing off on the panel and clears the checkbox, and
    // propUpdating_ keeps CBPropClick from acting on that uncheck.
    if (fromDragging) {
      const TFlagScope proportional(propUpdating_, false);
      Panel().SetPrintProportional(false);
      proportional_->setChecked(false);
    }
  }
  // When the page reports DragImage, or the change did not come from a drag, the whole page is
  // invalidated; otherwise only the margin lines are redrawn.
  if (page_->DragImage() || !fromDragging) {
    MarginsUpdated();
    return;
  }
  page_->DrawMarginLines();
  UpdateResetButton();
}

void TChartPreview::MarginsUpdated()
{
  // No repaint happens while the dialog itself is writing margin positions.
  if (marginsUpdating_)
    return;
  page_->InvalidatePage();
  UpdateResetButton();
}

// Reset is enabled only while the panel's margins differ from the recorded reset margins.
void TChartPreview::UpdateResetButton() { reset_->setEnabled(Panel().PrintMargins() != resetMargins_); }

void ShowChartPreview(QWidget* owner, TCustomTeePanel& panel)
{
  // TRepaint is declared before the preview, so it is destroyed after it and the panel is
  // invalidated on every exit, including one through an exception.
  struct TRepaint {
    TCustomTeePanel& panel;
    ~TRepaint() { panel.Invalidate(); }
  } repaint{panel};
  TChartPreview preview(owner);
  preview.Page().SetImage(&panel);
  preview.ShowModal();
}

}  // namespace chart
