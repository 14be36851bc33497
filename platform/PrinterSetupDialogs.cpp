/*
 * Print set-up and page set-up dialogs over a TPrinter: the Target, or the program's printer when
 * none is given. Execute copies the printer's settings into the dialog's public fields, runs
 * ShowForReal through RunModal and writes the fields back only on mrOk. ShowForReal builds a
 * QDialog from the fields and reads them back on acceptance. PaperRows builds the paper list and
 * orientation buttons for both dialogs, and page set-up also checks that the margins leave room on
 * the sheet.
 */
#include "platform/PrinterSetupDialogs.h"

#include "platform/ModalFrame.h"
#include "platform/MessageDlg.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

namespace {

TPrinter& PrinterOrDefault(TPrinter* target)
{
  return target ? *target : Printer();
}

// The paper and orientation rows both dialogs show.
class PaperRows {
public:
  PaperRows(QWidget& owner, QFormLayout& form, QPageSize::PageSizeId paper, TPrinterOrientation orientation)
  {
    paper_ = new QComboBox(&owner);
    for (QPageSize::PageSizeId id : OfferedPapers())
      paper_->addItem(PaperName(id), int(id));
    // findData gives -1 for a paper that is not offered, which selects the first entry, A4.
    paper_->setCurrentIndex(std::max(0, paper_->findData(int(paper))));
    form.addRow(QStringLiteral("&Paper:"), paper_);
    auto* box = new QGroupBox(&owner);
    auto* row = new QHBoxLayout(box);
    portrait_ = new QRadioButton(QStringLiteral("P&ortrait"), box);
    landscape_ = new QRadioButton(QStringLiteral("&Landscape"), box);
    row->addWidget(portrait_);
    row->addWidget(landscape_);
    (orientation == TPrinterOrientation::poLandscape ? landscape_ : portrait_)->setChecked(true);
    form.addRow(QStringLiteral("Orientation:"), box);
  }
  // The paper id is stored as each item's int data in the constructor.
  QPageSize::PageSizeId Paper() const { return QPageSize::PageSizeId(paper_->currentData().toInt()); }
  TPrinterOrientation Orientation() const
  {
    return landscape_->isChecked() ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
  }

private:
  QComboBox* paper_;
  QRadioButton* portrait_;
  QRadioButton* landscape_;
};

QDialogButtonBox* AddButtons(QDialog& dialog, QVBoxLayout& layout)
{
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  // Only rejection is wired here; each dialog connects accepted itself, since page set-up checks
  // the margins before it closes.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout.addWidget(buttons);
  return buttons;
}

QSizeF PaperMillimetres(QPageSize::PageSizeId paper, TPrinterOrientation orientation)
{
  const QSizeF mm = QPageSize(paper).size(QPageSize::Millimeter);
  // Landscape swaps width and height, e.g. A4 becomes 297 × 210 mm.
  return orientation == TPrinterOrientation::poPortrait ? mm : mm.transposed();
}

}  // namespace

const std::vector<QPageSize::PageSizeId>& OfferedPapers()
{
  static const std::vector<QPageSize::PageSizeId> papers = {QPageSize::A4, QPageSize::A3,     QPageSize::A5,
                                                            QPageSize::B5, QPageSize::Letter, QPageSize::Legal,
                                                            QPageSize::Executive};
  return papers;
}

QString PaperName(QPageSize::PageSizeId paper)
{
  switch (paper) {
    case QPageSize::Letter: return QStringLiteral("Letter");
    case QPageSize::Legal: return QStringLiteral("Legal");
    case QPageSize::Executive: return QStringLiteral("Executive");
    // Other papers take the name QPageSize gives them.
    default: return QPageSize(paper).name();
  }
}

// Printer set-up

bool TPrinterSetupDialog::Execute()
{
  TPrinter& printer = PrinterOrDefault(Target);
  PrinterIndex = printer.PrinterIndex();
  PaperSize = printer.PaperSize();
  Orientation = printer.Orientation();
  Copies = printer.Copies();
  if (RunModal(*this, [this] { return ShowForReal(); }) != mrOk)
    return false;
  // Nothing reaches the printer unless the answer was OK; SetPrinterIndex turns an index out of
  // range into the default printer, and SetCopies raises anything below 1 to 1.
  printer.SetPrinterIndex(PrinterIndex);
  printer.SetPaperSize(PaperSize);
  printer.SetOrientation(Orientation);
  printer.SetCopies(Copies);
  return true;
}

TModalResult TPrinterSetupDialog::ShowForReal()
{
  QDialog dialog(ModalOwner());
  dialog.setWindowTitle(QStringLiteral("Print Setup"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  auto* printers = new QComboBox(&dialog);
  printers->addItems(PrinterOrDefault(Target).Printers());
  // PrinterIndex is -1 when the printer's name is no longer listed; the first entry is shown then.
  printers->setCurrentIndex(std::max(0, PrinterIndex));
  form->addRow(QStringLiteral("&Name:"), printers);
  const PaperRows paper(dialog, *form, PaperSize, Orientation);
  auto* copies = new QSpinBox(&dialog);
  copies->setRange(1, 999);
  copies->setValue(Copies);
  form->addRow(QStringLiteral("&Copies:"), copies);
  QObject::connect(AddButtons(dialog, *layout), &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  const TModalFrame frame(dialog);
  if (dialog.exec() != QDialog::Accepted)
    return mrCancel;
  PrinterIndex = printers->currentIndex();
  PaperSize = paper.Paper();
  Orientation = paper.Orientation();
  Copies = copies->value();
  return mrOk;
}

// Page set-up

bool TPageSetupDialog::MarginsFit() const
{
  const QSizeF mm = PaperMillimetres(PaperSize, Orientation);
  const TPageMargins& m = Margins;
  // E.g. A4 portrait is 210 mm wide: left 100 and right 110 sum to 210, which is not under it, so
  // they don't fit; in landscape the same margins fit the 297 mm width.
  return m.Left >= 0 && m.Top >= 0 && m.Right >= 0 && m.Bottom >= 0 && m.Left + m.Right < mm.width() &&
         m.Top + m.Bottom < mm.height();
}

bool TPageSetupDialog::Execute()
{
  TPrinter& printer = PrinterOrDefault(Target);
  PaperSize = printer.PaperSize();
  Orientation = printer.Orientation();
  // Kept so that a refused answer leaves the margins as they were.
  const TPageMargins before = Margins;
  if (RunModal(*this, [this] { return ShowForReal(); }) != mrOk)
    return false;
  if (!MarginsFit()) {  // a script's answer; the window itself lets no such answer through
    Margins = before;
    MessageDlg(QString::fromLatin1(kMarginsLeaveNoRoom), mtError, mbOK);
    return false;
  }
  // Only paper and orientation go to the printer; the margins stay in the dialog's field.
  printer.SetPaperSize(PaperSize);
  printer.SetOrientation(Orientation);
  return true;
}

TModalResult TPageSetupDialog::ShowForReal()
{
  QDialog dialog(ModalOwner());
  dialog.setWindowTitle(QStringLiteral("Page Setup"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  const PaperRows paper(dialog, *form, PaperSize, Orientation);
  const auto margin = [&](const QString& caption, double value) {
    auto* box = new QDoubleSpinBox(&dialog);
    // No value below 0 can be entered, so only the sums can fail MarginsFit here.
    box->setRange(0, 1000);
    box->setDecimals(1);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    form->addRow(caption, box);
    return box;
  };
  QDoubleSpinBox* left = margin(QStringLiteral("L&eft margin:"), Margins.Left);
  QDoubleSpinBox* top = margin(QStringLiteral("&Top margin:"), Margins.Top);
  QDoubleSpinBox* right = margin(QStringLiteral("&Right margin:"), Margins.Right);
  QDoubleSpinBox* bottom = margin(QStringLiteral("&Bottom margin:"), Margins.Bottom);
  // The accepted handler writes the fields before checking them, so these copies restore them on
  // cancel.
  const TPageMargins before = Margins;
  const QPageSize::PageSizeId paperBefore = PaperSize;
  const TPrinterOrientation orientationBefore = Orientation;
  QObject::connect(AddButtons(dialog, *layout), &QDialogButtonBox::accepted, &dialog, [&] {
    PaperSize = paper.Paper();
    Orientation = paper.Orientation();
    Margins = {left->value(), top->value(), right->value(), bottom->value()};
    if (MarginsFit()) {
      dialog.accept();
      return;
    }
    // The dialog stays open with the entered values for another try.
    MessageDlg(QString::fromLatin1(kMarginsLeaveNoRoom), mtError, mbOK);
  });
  const TModalFrame frame(dialog);
  if (dialog.exec() == QDialog::Accepted)
    return mrOk;
  Margins = before;
  PaperSize = paperBefore;
  Orientation = orientationBefore;
  return mrCancel;
}

}  // namespace platform
